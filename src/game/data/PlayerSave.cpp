// Saving and loading the record, and its plain members. The packed members are in PlayerPacking.cpp.

#include "game/data/Player.h"

#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "game/data/Card.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/util/JSONHelper.h"
#include "game/util/Util.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <limits>
#include <optional>
#include <variant>

#include <unistd.h>

namespace vexmoor {

namespace {

constexpr int STARTING_COINS = 2000, STARTING_DIAMONDS = 10;

// Limits for what a record may hold. Play never reaches them; they keep a damaged record from overflowing a formula.
constexpr int MAX_COUNTER = 1'000'000'000, MAX_CHANCES = 9999, MAX_LEVEL_EXP = 100'000, MAX_BUILDING_LEVEL = 999;

// A number and its limits. readMember clamps the fallback as well as the stored value, so a
// missing that lies below min loads as min.
struct NumberMember {
    int Player::*field;
    int missing = 0, min = 0, max = MAX_COUNTER;
};
/// Seconds since the epoch. Older versions stored the same numbers in 32 bits.
struct TimeMember {
    std::int64_t Player::*field;
};
/// Seconds that may be negative, and none where absent; none is not written.
struct OffsetMember {
    std::optional<std::int64_t> Player::*field;
};
struct FlagMember {
    bool Player::*field;
    // What the flag loads as when the record has no such key. FirstTimeLost is the member that
    // sets it to true.
    bool missing = false;
};
struct TextMember {
    std::string Player::*field;
    // If true, the record holds the Util::encodeText form of the string, and readMember has to
    // turn it back with Util::decodeText.
    bool base64 = false;
};
// Ties a name in JSON_TAG to a field of Player. The name decides the stored key and may differ
// from the field: "Rank" is kept in LV and "PvPScore" in Score. The type held in form selects the
// writeMember and readMember overloads.
struct Member {
    std::string_view name;
    std::variant<NumberMember, TimeMember, OffsetMember, FlagMember, TextMember> form;
};

// Raises the upper limit from MAX_COUNTER to INT_MAX, so a balance above 1,000,000,000 loads
// unchanged. The lower limit is still 0, so a negative balance loads as 0.
constexpr NumberMember unlimited(int Player::*field)
{
    return {.field = field, .max = INT_MAX};
}

// A record without the key loads DAILY_TRIAL_CHANCES instead of 0, so an absent count does not
// read as chances used up.
constexpr NumberMember trialChances(int Player::*field)
{
    return {.field = field, .missing = Player::DAILY_TRIAL_CHANCES, .max = MAX_CHANCES};
}

// Leaves missing at 0, which the clamp in readMember then lifts to min. An absent "FortLevel",
// with limits 1 and 999, therefore loads as 1.
constexpr NumberMember between(int Player::*field, int min, int max)
{
    return {.field = field, .min = min, .max = max};
}

/// In the order in which they are written.
constexpr Member PLAIN_MEMBERS[]{
    {"Version", TextMember{&Player::Version}},
    {"PvPScore", NumberMember{&Player::Score}},
    {"PvPRank", NumberMember{&Player::PvPRank}},
    {"Name", TextMember{&Player::Name}},
    {"ID", TextMember{&Player::ID}},
    {"Icon", TextMember{&Player::Icon}},
    {"Rank", between(&Player::LV, 1, Player::MAX_STORED_LEVEL)},
    {"GearScore", NumberMember{&Player::GearScore}},
    {"Diamond", unlimited(&Player::Diamond)},
    {"Coin", unlimited(&Player::Coin)},
    {"CurrentLvExp", between(&Player::CurrentLvExp, 0, MAX_LEVEL_EXP)},
    {"FortLevel", between(&Player::FortLevel, 1, MAX_BUILDING_LEVEL)},
    {"MineLevel", between(&Player::MineLevel, 1, MAX_BUILDING_LEVEL)},
    {"CardSlot", between(&Player::CardSlot, 1, Player::MAX_CARD_SLOTS)},
    {"PvPChanceNum", between(&Player::PvPChanceNum, 0, MAX_CHANCES)},
    {"PvPRcvStartTime", TimeMember{&Player::PvPRcvStartTime}},
    {"TrialFootmanChance", trialChances(&Player::TrialFootmanChance)},
    {"TrialRiderChance", trialChances(&Player::TrialRiderChance)},
    {"TrialShooterChance", trialChances(&Player::TrialShooterChance)},
    {"TrialNoEndChance", trialChances(&Player::TrialNoEndChance)},
    {"CoinDrawTime", TimeMember{&Player::CoinDrawTime}},
    {"DiamondDrawTime", TimeMember{&Player::DiamondDrawTime}},
    {"LastRefreshDay", NumberMember{&Player::LastRefreshDay}},
    {"LastRefreshDate", NumberMember{&Player::LastRefreshDate}},
    {"SpecialDrawType", between(&Player::SpecialDrawType, Player::FIVE_STAR_DRAW, Player::SAME_CAMP_DRAW)},
    // -1 is the turn of any camp; lower values, which older versions stored, are read as that turn.
    {"SameUnitCamp",
     NumberMember{
         .field = &Player::SameUnitCamp, .missing = CAMP_COUNT - 1, .min = Player::ANY_CAMP, .max = CAMP_COUNT - 1}},
    {"PvPTotalWinTimes", NumberMember{&Player::PvPTotalWinTimes}},
    {"PvPTotalLoseTimes", NumberMember{&Player::PvPTotalLoseTimes}},
    {"PvPWeeklyScore", NumberMember{&Player::PvPWeeklyScore}},
    {"PvPRecoverTime", TimeMember{&Player::PvPRecoverTime}},
    {"PvPSpeed", NumberMember{.field = &Player::PvPSpeed, .missing = 1, .min = 1, .max = 3}},
    {"AutoFight", FlagMember{&Player::AutoFight}},
    {"NoEndTrialBestTime", NumberMember{&Player::NoEndTrialBestTime}},
    {"LoginCounter", between(&Player::LoginCounter, 0, Player::SIGN_IN_DAYS)},
    {"LoginID", TextMember{&Player::LoginID}},
    {"LoginTime", TimeMember{&Player::LoginTime}},
    {"SignInOwed", FlagMember{&Player::SignInOwed}},
    {"SignInClaimTime", TimeMember{&Player::SignInClaimTime}},
    {"LoginClockOffset", OffsetMember{&Player::LoginClockOffset}},
    {"TutorialStep", NumberMember{&Player::TutorialStep}},
    {"FirstCardIndex", between(&Player::FirstCardIndex, 0, 2)},
    {"FirstTimeLost", FlagMember{.field = &Player::FirstTimeLost, .missing = true}},
    {"AutoFightTip", FlagMember{&Player::AutoFightTip}},
    {"ShowPvPTip", FlagMember{&Player::ShowPvPTip}},
    {"ShowTrialTip", FlagMember{&Player::ShowTrialTip}},
    {"DrawCardTip", FlagMember{&Player::DrawCardTip}},
    {"ExchangedGiftCodeType", TextMember{.field = &Player::ExchangedGiftCodeType, .base64 = true}},
    {"PendingGiftCode", TextMember{.field = &Player::PendingGiftCode, .base64 = true}},
    {"IsMusicOn", FlagMember{&Player::IsMusicOn}},
    {"IsSoundOn", FlagMember{&Player::IsSoundOn}},
    {"ShowHardStageTip", FlagMember{&Player::ShowHardStageTip}},
    {"HasChangedName", FlagMember{&Player::HasChangedName}},
};

JSONNode writeMember(const Player& player, const NumberMember& member)
{
    return player.*member.field;
}

JSONNode writeMember(const Player& player, const TimeMember& member)
{
    return player.*member.field;
}

JSONNode writeMember(const Player& player, const OffsetMember& member)
{
    const std::optional<std::int64_t>& offset = player.*member.field;
    // An empty node tells writeInto that there is nothing to write. An offset of 0 is a value of
    // its own and is written.
    return offset ? JSONNode(*offset) : JSONNode();
}

JSONNode writeMember(const Player& player, const FlagMember& member)
{
    return player.*member.field;
}

JSONNode writeMember(const Player& player, const TextMember& member)
{
    return member.base64 ? Util::encodeText(player.*member.field) : player.*member.field;
}

void readMember(Player& player, const NumberMember& member, const JSONNode& record, const std::string& key)
{
    // For "PvPSpeed", with limits 1 and 3 and a fallback of 1, a stored 7 loads as 3, a stored 0
    // as 1 and an absent key as 1.
    player.*member.field = std::clamp(JSONHelper::optInt(record, key, member.missing), member.min, member.max);
}

/// A time that 32 bits hold reads as older versions read it, a negative one as 0; a later one, which only this version
/// writes, reads whole.
void readMember(Player& player, const TimeMember& member, const JSONNode& record, const std::string& key)
{
    player.*member.field = std::clamp<std::int64_t>(JSONHelper::optLong(record, key, 0), 0, Util::LATEST_TIME);
}

void readMember(Player& player, const OffsetMember& member, const JSONNode& record, const std::string& key)
{
    // An absent key and a null value both load as no offset. Falling back to 0 instead would make
    // an unknown offset look like a known offset of zero.
    const std::optional<JSONNode> value = record.find(key);
    player.*member.field =
        value && !value->isNull()
            ? std::optional(std::clamp<std::int64_t>(value->asLong(), -Util::LATEST_TIME, Util::LATEST_TIME))
            : std::nullopt;
}

void readMember(Player& player, const FlagMember& member, const JSONNode& record, const std::string& key)
{
    player.*member.field = JSONHelper::optBool(record, key, member.missing);
}

void readMember(Player& player, const TextMember& member, const JSONNode& record, const std::string& key)
{
    const std::string text = JSONHelper::optString(record, key);
    player.*member.field = member.base64 ? Util::decodeText(text) : text;
}

/// Sets the member in the record, or leaves it out where it has no value.
void writeInto(JSONNode& record, const Player& player, const Member& member)
{
    // The generic lambda is instantiated for each form in the variant, so a new form needs its own
    // writeMember and readMember overloads or this does not compile.
    const JSONNode value = std::visit([&](const auto& form) { return writeMember(player, form); }, member.form);
    if (!value.isNull())
        record.set(Player::TAG(member.name), value);
}

/// A stored count or time: never negative, and no larger than its field holds.
template <typename Number>
Number storedCount(std::string_view name, Number fallback)
{
    // The clamp works in 64 bits and comes before the cast, so an oversized value cannot wrap.
    // With a 32-bit Number, a stored 3,000,000,000 gives 2,147,483,647, and -5 gives 0.
    return static_cast<Number>(std::clamp<std::int64_t>(Settings::getInteger(Player::TAG(name), fallback), 0,
                                                        std::numeric_limits<Number>::max()));
}

// Returns true only when the bytes were written, flushed, synced and the file closed without an
// error. On false, a partly written file may remain at the path.
bool writeDurably(const std::string& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // fflush has to come before fsync: fsync acts on what has reached the descriptor, not on bytes
    // still in the stdio buffer. A short write skips both.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    // fclose stands first in the condition so that the file is closed even when the write failed.
    return std::fclose(file) == 0 && written;
}

/// The next save replaces a record that was not accepted, so a copy is kept for whoever can mend it. It is named after
/// its content: a second rejected record never overwrites the first.
void keepRejectedRecord(const Player& player, const std::string& text, const std::string& digest)
{
    // The digest goes on the first line and the record's text after it, so both halves of the
    // failed comparison are kept.
    const std::string copy = digest + '\n' + text;
    // The same rejected record yields the same name at every start, so the comparison with the
    // file's content below can skip writing it again.
    const std::string name = "rejected-record-" + player.EncodeMD5String(copy) + ".txt";
    const std::string path = FileUtils::getWritablePath() + name;
    // Failing that, it goes into the settings, where it is stored in one piece with the save that replaces it.
    if (FileUtils::readFile(path) != copy && !writeDurably(path, copy))
        Settings::setString(name, copy);
}

} // namespace

// Builds the stored key from the name's position in JSON_TAG: "Player" becomes "_0", "Coin"
// becomes "_16" and "StaminaCountedTo" becomes "_77". A new member therefore needs an entry in
// that table.
std::string Player::TAG(std::string_view name)
{
    return "_" + Util::TtoS(Util::indexOfVector(JSON_TAG, name));
}

// Appends the salt, takes the MD5 and returns it as 32 lower-case hex digits. Deserialize compares
// this text exactly, so a change to the salt, its place or the digits' case would make it reject
// the records already stored.
std::string Player::EncodeMD5String(const std::string& json) const
{
    constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
    const std::string salted = json + std::string(m_strMD5Salt);
    std::array<unsigned char, 16> digest{};
    EVP_Digest(salted.data(), salted.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    std::string text;
    // Each byte gives two digits, the high half first: 175 is 10 * 16 + 15 and becomes "af".
    for (const unsigned char byte : digest)
        text += {HEX_DIGITS[byte / 16], HEX_DIGITS[byte % 16]};
    return text;
}

std::string Player::Serialize() const
{
    JSONNode record = JSONNode::object();
    SerializeBasicInfo(record);
    SerializeDailyMissions(record);
    SerializePrimeMissions(record);
    SerializeStar(record, Chapter::NORMAL);
    SerializeStar(record, Chapter::HARD);
    SerializeClearChanceNum(record);
    SerializeChapter(record);
    SerializeCards(record);
    SerializeResearchState(record);
    return record.write();
}

// Stores the whole state as it is in memory, including steps that are only half done. storeAnswer
// is the way to store a single result without the rest.
bool Player::save2Flash()
{
    return storeRecord(Serialize());
}

// Patches the text stored last instead of serializing the player, so changes in memory that the
// caller does not name stay unstored. Returns whether the settings were flushed.
bool Player::storeAnswer(const AnswerChange& change)
{
    JSONNode record = JSONNode::parse(m_strStoredRecord);
    if (!record.isObject()) // nothing stored yet that a step could be half done against
        return save2Flash();
    const auto changed = [&change](std::string_view name) {
        return std::ranges::find(change.members, name) != change.members.end();
    };
    // Named members are stored with their present value in memory, unlike the diamonds and coins
    // below, which are stored as differences.
    for (const Member& member : PLAIN_MEMBERS)
        if (changed(member.name))
            writeInto(record, *this, member);
    // The research levels are packed and have no entry in PLAIN_MEMBERS, so the loop above cannot
    // reach them.
    if (changed("Research"))
        SerializeResearchState(record);
    // Adds to the stored amount, not to the one in memory. If 500 diamonds are stored, 50 have
    // been spent but not saved, and the change brings 20, the record gets 520 and the spending
    // stays unsaved.
    const auto addToStored = [&record](std::string_view name, int delta) {
        if (delta != 0)
            record.set(TAG(name), Util::addClamped(JSONHelper::optInt(record, TAG(name), 0), delta));
    };
    addToStored("Diamond", change.diamonds);
    addToStored("Coin", change.coins);
    // The stored cards are copied as they are and the new ones appended, so unsaved changes to
    // cards the player already had do not slip in.
    if (!change.cards.empty()) {
        JSONNode cards = JSONNode::array();
        for (const JSONNode& card : JSONHelper::optArray(record, TAG("CardInBox")).children())
            cards.append(card);
        for (const Card* card : change.cards)
            cards.append(card->Serialize());
        record.set(TAG("CardInBox"), cards);
    }
    return storeRecord(record.write());
}

// Every save of the record ends here. The text and its digest are set before the one flush,
// because a text stored with another text's digest would be rejected at the next load. The kept
// copy is what storeAnswer builds on.
bool Player::storeRecord(const std::string& json)
{
    m_strStoredRecord = json;
    Settings::setString(TAG("Player"), json);
    Settings::setString(TAG("PlayerMD5"), EncodeMD5String(json));
    return Settings::flush();
}

// With nothing stored, a new record is made; an accepted record is read into the members. Both
// then go on to the cloud login and the pending gift code, while a rejected record ends the load
// early.
void Player::Deserialize()
{
    const std::string text = Settings::getString(TAG("Player"));
    if (text.empty()) {
        createNewRecord();
    } else {
        const std::string digest = Settings::getString(TAG("PlayerMD5"));
        // The text is parsed only if its digest matches. A mismatch gives an empty node, which
        // fails the object test below just as unparsable text does, so both are handled in one
        // place.
        const JSONNode record = digest == EncodeMD5String(text) ? JSONNode::parse(text) : JSONNode();
        if (!record.isObject()) {
            keepRejectedRecord(*this, text, digest);
            // Leaves before any member is read or m_strStoredRecord is set, and without starting
            // the login or settling a gift code.
            return;
        }
        readRecord(record);
        // Keeps the text as stored, not a new serialization, since loading may have clamped
        // members and storeAnswer must patch what storage really holds.
        m_strStoredRecord = text;
    }
    // The lambda captures this, so the player must still exist when the login calls back.
    cloudLogin([this](bool ok, void* data) { cloudLoginCallback(ok, data); }, nullptr);
    // A gift code whose delete went unanswered when the game last ended; its reward is paid if the delete was ours,
    // and the town tells it.
    settleGiftCode(MainMenuScene::giftCodeSettled, nullptr);
}

void Player::createNewRecord()
{
    updateCoin(STARTING_COINS);
    updateDiamond(STARTING_DIAMONDS);
    genInitialCards();
    Name = createPlayerName();
    // This also fills m_strStoredRecord through storeRecord, so Deserialize need not do so for a
    // new record.
    save2Flash();
}

void Player::readRecord(const JSONNode& record)
{
    DeserializeBasicInfo(record);
    DeserializeDailyMissions(record);
    DeserializePrimeMissions(record);
    DeserializeStar(record, Chapter::NORMAL);
    DeserializeStar(record, Chapter::HARD);
    DeserializeClearChanceNum(record);
    DeserializeChapter(record);
    DeserializeCards(record);
    DeserializeResearchState(record); // applies to the cards, so it comes after them
    // Stamina and its times are read from settings entries of their own, not from the record, so
    // the record's digest does not cover them.
    Stamina = storedCount("Stamina", INITIAL_STAMINA);
    StaminaReviveTime = storedCount<std::int64_t>("StaminaReviveTime", 0);
    // The fallback of -1 tells an absent key from a stored 0. Without the newer key, the time
    // under the older one is handed to adoptOlderStaminaClock.
    if (Settings::getInteger(TAG("StaminaCountedTo"), -1) >= 0)
        StaminaCountedTime = storedCount<std::int64_t>("StaminaCountedTo", 0);
    else
        adoptOlderStaminaClock(storedCount<std::int64_t>("StaminaCountedTime", 0));
    limitStaminaLead();
    // Copied last, so that it matches whatever the branch above and limitStaminaLead have left in
    // StaminaCountedTime.
    m_nStoredCountedTime = StaminaCountedTime;
}

void Player::SerializeBasicInfo(JSONNode& record) const
{
    for (const Member& member : PLAIN_MEMBERS)
        writeInto(record, *this, member);
}

// Visits every plain member even if the record lacks its key, so a record stored before a member
// existed loads with that member's fallback.
void Player::DeserializeBasicInfo(const JSONNode& record)
{
    for (const Member& member : PLAIN_MEMBERS)
        std::visit([&](const auto& form) { readMember(*this, form, record, TAG(member.name)); }, member.form);
    // Text members have no limits in the table, so the name is passed through printableText here,
    // after the loop has loaded it.
    Name = Util::printableText(Name, MAX_NAME_CHARACTERS);
}

} // namespace vexmoor
