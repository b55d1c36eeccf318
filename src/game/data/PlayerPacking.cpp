// The packed members of the stored record. Whatever they hold, reading leaves every list at a length, and every
// number in a range, that the game's tables can take.

#include "game/data/Player.h"

#include "game/data/Card.h"
#include "game/util/BitField.h"
#include "game/util/JSONHelper.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

using Bytes = std::vector<unsigned char>;

// A daily mission: one byte.
constexpr BitField DAILY_REWARDED{0, 1}, DAILY_PROGRESS{1, 7};

// A prime mission: four bytes, lowest first. The two stage missions have more steps than four bits hold, so they take
// the top bit of their progress for a fifth.
constexpr std::size_t PRIME_BYTES = 4;
// Each layout fills the four bytes exactly: 4 + 1 + 27 bits, or 4 + 1 + 26 + 1 for a stage
// mission. Moving a field would make records already stored read wrongly.
constexpr BitField PRIME_STEP{0, 4}, PRIME_FINISHED{4, 1}, PRIME_PROGRESS{5, 27};
constexpr BitField STAGE_PROGRESS{5, 26}, STAGE_STEP_HIGH{31, 1};

// Stars and clear chances: two stages to a byte.
constexpr BitField FIRST_OF_PAIR{0, 2}, SECOND_OF_PAIR{2, 2};

constexpr BitField NORMAL_CHAPTER{0, 8}, NORMAL_MISSION{8, 8}, HARD_CHAPTER{16, 8}, HARD_MISSION{24, 8};
// A research entry takes 16 bits, so it fits a plain int. Group and effect values must stay below
// 64 and levels below 16.
constexpr BitField RESEARCH_GROUP{0, 6}, RESEARCH_EFFECT{6, 6}, RESEARCH_LEVEL{12, 4};

// The length of the result is whatever the record holds, so callers must bound their loops by it.
Bytes readBytes(const JSONNode& record, std::string_view name)
{
    const std::string text = JSONHelper::optString(record, Player::TAG(name));
    return Util::base64DecodeFunc(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

bool countsStages(const PrimeMission& mission)
{
    return mission.m_type == PrimeMission::NORMAL_STAGES || mission.m_type == PrimeMission::HARD_STAGES;
}

std::uint64_t packPrimeMission(const PrimeMission& mission)
{
    // Progress is cut to the largest value its field holds. Without that, a stage mission's
    // progress could run into the top bit, which belongs to its step. Step 17 is stored as 1 in
    // the low four bits and 1 in that top bit.
    const BitField progress = countsStages(mission) ? STAGE_PROGRESS : PRIME_PROGRESS;
    return PRIME_STEP.pack(mission.m_nLevel) | PRIME_FINISHED.pack(mission.m_bFinished) |
           progress.pack(std::min(mission.m_nProgress, progress.largest())) |
           (countsStages(mission) ? STAGE_STEP_HIGH.pack(mission.m_nLevel >> PRIME_STEP.width) : 0);
}

// The mission's type must be set beforehand, since it selects the layout; the packed value does
// not contain it.
void unpackPrimeMission(PrimeMission& mission, std::uint64_t packed)
{
    mission.m_nLevel = PRIME_STEP.unpack(packed);
    if (countsStages(mission))
        mission.m_nLevel |= STAGE_STEP_HIGH.unpack(packed) << PRIME_STEP.width;
    mission.m_nProgress = (countsStages(mission) ? STAGE_PROGRESS : PRIME_PROGRESS).unpack(packed);
    // A step at or past the type's last one counts as finished even if the stored flag is clear.
    // The lower limit of 1 keeps step 0 from being finished by this test, whatever the table says.
    const bool pastLastStep = mission.m_nLevel >= std::max(1, PrimeMission::PRIME_MISSION_MAX_LV[mission.m_type]);
    mission.m_bFinished = PRIME_FINISHED.unpack(packed) || pastLastStep;
}

std::string_view starListName(Chapter::GameDifficulty difficulty)
{
    return difficulty == Chapter::HARD ? "HardStar" : "NormalStar";
}

} // namespace

void Player::SerializeDailyMissions(JSONNode& record) const
{
    Bytes bytes;
    // The type is not stored; a byte's position stands for it. A rewarded mission with progress 10
    // becomes 1 + 10 * 2 = 21. Seven bits hold up to 127, well above the largest goal.
    for (const DailyMission& mission : m_vDailyMissions)
        bytes.push_back(DAILY_REWARDED.pack(mission.m_bRewarded) | DAILY_PROGRESS.pack(mission.m_nProgress));
    record.set(TAG("Mission"), Util::base64EncodeFunc(bytes));
}

void Player::DeserializeDailyMissions(const JSONNode& record)
{
    const Bytes bytes = readBytes(record, "Mission");
    // Surplus bytes are ignored, and missions without a byte keep the state they had. Progress
    // above a goal may be read here; `checkIfMissionDone` caps it later.
    for (std::size_t i = 0; i < std::min(bytes.size(), m_vDailyMissions.size()); ++i) {
        m_vDailyMissions[i].m_bRewarded = DAILY_REWARDED.unpack(bytes[i]);
        m_vDailyMissions[i].m_nProgress = DAILY_PROGRESS.unpack(bytes[i]);
    }
}

void Player::SerializePrimeMissions(JSONNode& record) const
{
    Bytes bytes;
    for (const PrimeMission& mission : m_vPrimeMissions)
        for (std::size_t i = 0; i < PRIME_BYTES; ++i)
            bytes.push_back(static_cast<unsigned char>(packPrimeMission(mission) >> 8 * i));
    record.set(TAG("PrimeMission"), Util::base64EncodeFunc(bytes));
}

void Player::DeserializePrimeMissions(const JSONNode& record)
{
    const Bytes bytes = readBytes(record, "PrimeMission");
    // The division drops an incomplete last group: 9 bytes give two missions, and the ninth byte
    // is ignored.
    for (std::size_t type = 0; type < std::min(bytes.size() / PRIME_BYTES, m_vPrimeMissions.size()); ++type) {
        std::uint64_t packed = 0;
        // Widening to 64 bits before the shift keeps a high fourth byte from being shifted into
        // the sign bit of an int.
        for (std::size_t i = 0; i < PRIME_BYTES; ++i)
            packed |= std::uint64_t{bytes[type * PRIME_BYTES + i]} << 8 * i;
        unpackPrimeMission(m_vPrimeMissions[type], packed);
    }
}

void Player::Serialize4Bits(JSONNode& record, std::string_view name, const std::vector<int>& values)
{
    if (values.empty())
        return;
    // Rounded up, so an odd list leaves the second half of its last byte 0. The list 3, 1, 2
    // becomes the bytes 7 (3 + 1 * 4) and 2. Each value has two bits, so it must lie in 0 to 3.
    Bytes bytes((values.size() + 1) / 2);
    for (std::size_t i = 0; i < values.size(); ++i)
        bytes[i / 2] |= (i % 2 == 0 ? FIRST_OF_PAIR : SECOND_OF_PAIR).pack(values[i]);
    record.set(TAG(name), Util::base64EncodeFunc(bytes));
}

std::vector<int> Player::Deserialize4Bits(const JSONNode& record, std::string_view name)
{
    std::vector<int> values;
    for (const unsigned char byte : readBytes(record, name))
        values.insert(values.end(), {FIRST_OF_PAIR.unpack(byte), SECOND_OF_PAIR.unpack(byte)});
    // The length is not stored: a last 0 is taken for the padding of an odd list.
    if (!values.empty() && values.back() == 0)
        values.pop_back();
    // A longer stored list is cut to the number of stages, while a shorter one stays short.
    values.resize(std::min<std::size_t>(values.size(), Chapter::STAGE_COUNT));
    return values;
}

void Player::SerializeStar(JSONNode& record, Chapter::GameDifficulty difficulty) const
{
    Serialize4Bits(record, starListName(difficulty), difficulty == Chapter::HARD ? HardStar : NormalStar);
}

void Player::DeserializeStar(const JSONNode& record, Chapter::GameDifficulty difficulty)
{
    getStars(difficulty) = Deserialize4Bits(record, starListName(difficulty));
}

void Player::SerializeClearChanceNum(JSONNode& record) const
{
    // A last 0 that looked like padding would give the stage its chances back, so an untouched stage follows it.
    std::vector<int> chances = ClearChance;
    // The list 3, 0 would be read back as 3 alone. With the extra 3 it is stored as 3, 0, 3 plus
    // padding, and only the padding is dropped. An odd list needs no help, because its own padding
    // 0 is the one removed. If the extra entry goes past the last stage, the cut to the stage
    // count takes it off again.
    if (!chances.empty() && chances.size() % 2 == 0 && chances.back() == 0)
        chances.push_back(DAILY_CLEAR_CHANCES);
    Serialize4Bits(record, "ClearChance", chances);
}

void Player::DeserializeClearChanceNum(const JSONNode& record)
{
    ClearChance = Deserialize4Bits(record, "ClearChance");
}

void Player::SerializeChapter(JSONNode& record) const
{
    // Four bytes, lowest first: normal chapter 2, mission 3 and hard chapter 1, mission 1 give 2 +
    // 768 + 65536 + 16777216 = 16843522.
    record.set(TAG("Chapter"),
               Util::TtoS(NORMAL_CHAPTER.pack(m_nNormalChapter) | NORMAL_MISSION.pack(m_nNormalMission) |
                          HARD_CHAPTER.pack(m_nHardChapter) | HARD_MISSION.pack(m_nHardMission)));
}

void Player::DeserializeChapter(const JSONNode& record)
{
    const auto packed = static_cast<std::uint64_t>(JSONHelper::optLong(record, TAG("Chapter"), 0));
    // A missing value unpacks to zeros, which the clamps raise to chapter 1, mission 1. A byte can
    // hold up to 255, so the upper limits matter as well.
    m_nNormalChapter = std::clamp(NORMAL_CHAPTER.unpack(packed), 1, Chapter::CHAPTER_COUNT);
    m_nNormalMission = std::clamp(NORMAL_MISSION.unpack(packed), 1, Chapter::MISSIONS_PER_CHAPTER);
    m_nHardChapter = std::clamp(HARD_CHAPTER.unpack(packed), 1, Chapter::CHAPTER_COUNT);
    m_nHardMission = std::clamp(HARD_MISSION.unpack(packed), 1, Chapter::MISSIONS_PER_CHAPTER);
}

void Player::SerializeCards(JSONNode& record) const
{
    JSONNode cards = JSONNode::array();
    for (const Card* card : CardInBox)
        cards.append(card->Serialize());
    record.set(TAG("CardInBox"), cards);
}

void Player::DeserializeCards(const JSONNode& record)
{
    // Cards are added to those already in the box, so it should be empty beforehand. A card that
    // cannot be read is left out.
    for (const JSONNode& node : JSONHelper::optArray(record, TAG("CardInBox")).children())
        if (Card* card = Card::create(); card->Deserialize(node))
            CardInBox.push_back(card);
    // Closes the gaps that left-out cards leave in the teams and settles repeated slot numbers. It
    // takes cards beyond `CardSlot` out of their team, so that number must be read before the
    // cards.
    renumberTeams();
}

void Player::SerializeResearchState(JSONNode& record) const
{
    if (Research.empty())
        return;
    JSONNode entries = JSONNode::array();
    // One number per effect of a group: group 1, effect 2, level 3 give 1 + 128 + 12288 = 12417.
    for (const auto& [group, levels] : Research)
        for (const auto& [effect, level] : levels)
            entries.append(static_cast<int>(RESEARCH_GROUP.pack(group) | RESEARCH_EFFECT.pack(effect) |
                                            RESEARCH_LEVEL.pack(level)));
    record.set(TAG("Research"), entries);
}

// Must run after the cards are read, because each entry is applied to the cards in the box at that
// moment.
void Player::DeserializeResearchState(const JSONNode& record)
{
    for (const JSONNode& entry : JSONHelper::optArray(record, TAG("Research")).children()) {
        const auto packed = static_cast<std::uint64_t>(entry.asLong());
        const auto group = static_cast<ResearchItem::ResearchType>(RESEARCH_GROUP.unpack(packed));
        const auto effect = static_cast<ResearchItem::EffectType>(RESEARCH_EFFECT.unpack(packed));
        const int level = RESEARCH_LEVEL.unpack(packed);
        // The lookup comes before `Research` is touched, so a combination that the item table
        // lacks does not even create an empty group. When an effect is repeated, the first level
        // read stands.
        const int index = ResearchItem::getIndexOfItems(group, effect, level);
        // A repeated entry would apply its multiplier again and again.
        if (index == ResearchItem::NO_INDEX || !Research[group].emplace(effect, level).second)
            continue;
        research4Cards(ResearchItem::AllItems[index], true);
        ResearchItem::AllItems[index].applyResearch2Fort(true);
    }
}

} // namespace vexmoor
