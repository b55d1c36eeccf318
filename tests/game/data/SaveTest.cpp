/*
 * Checks that a player's record survives being stored, loaded, damaged and replaced. The tests put
 * a JSON text and its digest into Settings, either with store() or by letting the game save, then
 * call restart() to load the player anew and compare single fields or the text that Serialize()
 * returns. Stamina lives outside that text, in settings of its own, so tests that need a given
 * stamina write those settings between store() and restart(). The random tests at the end draw
 * from fixed seeds, so a failing round comes up again, and they judge loaded cards with
 * expectUsable().
 */
#include "game/GameTest.h"

#include "engine/core/Clock.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "game/battle/units/Unit.h"
#include "game/util/JSONNode.h"
#include "game/util/Util.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <random>

namespace vexmoor {
namespace {

using Json = nlohmann::ordered_json;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

class SaveTest : public GameTest {
protected:
    // Puts a text in place as if the game had saved it. The digest is computed for exactly this
    // text, so even a damaged text gets past the digest check and reaches the parser. A test that
    // wants the digest itself to fail must write "_1" on its own.
    static void store(const std::string& text)
    {
        Settings::setString("_0", text);
        Settings::setString("_1", player().EncodeMD5String(text));
    }

    /// A record in which every member differs from both its default and its neighbours.
    static Json playedRecord()
    {
        // Json is the ordered kind, which keeps members in the order written here. Tests compare
        // dump() with Serialize() character by character, so this order must stay the one in which
        // the player writes its members.
        return Json::parse(
            R"({"_7":"1.1","_8":8,"_9":9,"_10":"勇者","_11":"id","_12":"icon","_13":13,"_14":14,"_15":15,"_16":16,)"
            R"("_17":17,"_18":18,"_19":19,"_20":4,"_21":7,"_31":31,"_33":1,"_34":2,"_35":3,"_36":4,"_22":22,"_23":23,)"
            R"("_32":30,"_73":20454,"_37":1,"_38":2,"_39":39,"_40":40,"_41":41,"_72":72,"_46":2,"_49":true,"_42":42,"_43":15,)"
            R"("_44":"login","_45":45,"_74":true,"_78":78,"_79":-10800,"_48":19,"_50":2,"_52":false,"_56":true,"_57":false,"_58":true,"_61":false,)"
            R"("_66":"MCw3AA==","_75":"e30A","_67":false,"_68":true,"_69":true,"_70":false,"_24":"FQQAAAAAAAEA",)"
            R"("_51":"QQoAgAAAAAAjAAAAgQwAABgAAAAAAAAAoAEAAA==","_26":"CwE=","_27":"Ag==","_30":"Aw4=",)"
            R"("_29":"50464006","_28":["21151744","132196607177"],"_25":[8192,12996]})");
    }

    // Returns the contents of the copies, not their names. A directory is listed in no particular
    // order, so a test that expects more than one copy must compare without regard to order.
    std::vector<std::string> rejectedCopies() const
    {
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path()))
            if (entry.path().filename().string().starts_with("rejected-record"))
                copies.push_back(FileUtils::readFile(entry.path().string()).value());
        return copies;
    }
};

TEST_F(SaveTest, TheDigestIsTheMd5OfTheTextAndTheFixedEnding)
{
    // The value is pinned because stored records depend on it: with another ending or hash, the
    // digests already stored would no longer match and their records would be rejected.
    EXPECT_EQ(player().EncodeMD5String("{}"), "af58eec6913ed5a0feef848d56e42ecd");
}

TEST_F(SaveTest, ANewRecordIsStoredAtOnceAndComesBackEqual)
{
    // With nothing stored, the load makes a new player and gives it the starting currencies and
    // four cards checked below. Other tests build on these amounts, such as 2000 coins and 10
    // diamonds.
    restart();
    EXPECT_EQ(player().getCoin(), 2000);
    EXPECT_EQ(player().getDiamond(), 10);
    ASSERT_EQ(player().CardInBox.size(), 4u);
    EXPECT_EQ(player().GearScore, Networker::getTeamGearScore(player().CardInBox));
    const std::string text = player().Serialize();
    EXPECT_THAT(text, testing::EndsWith(R"("_24":"AAAAAAAAAAAA","_51":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAIAAAAA==",)"
                                        R"("_29":"16843009","_28":["21102592","21103104","21103616","21151744"]})"));
    // Reopening the settings on the same folder makes the second load depend on what reached the
    // folder, without any explicit save in this test.
    Settings::close();
    ASSERT_EQ(Settings::open(dataFolder.path()), "");
    restart();
    EXPECT_EQ(player().Serialize(), text);
}

TEST_F(SaveTest, EveryMemberIsReadIntoItsFieldAndWrittenBackTheSame)
{
    store(playedRecord().dump());
    restart();
    const Player& p = player();
    EXPECT_EQ(p.Serialize(), playedRecord().dump());

    // The round trip alone would also pass if two members were read into each other's fields and
    // written back from there, so a selection of fields is checked by name.
    EXPECT_THAT((std::array{p.Score, p.LV, p.Diamond, p.Coin, p.FortLevel, p.MineLevel}),
                ElementsAre(8, 13, 15, 16, 18, 19));
    EXPECT_EQ(p.PvPRecoverTime, 72);
    EXPECT_EQ(p.ExchangedGiftCodeType, "0,7");
    EXPECT_EQ(p.LastRefreshDate, 20454);
    EXPECT_TRUE(p.SignInOwed);
    EXPECT_EQ(p.SignInClaimTime, 78);
    EXPECT_EQ(p.LoginClockOffset, -10800);
    EXPECT_EQ(p.PendingGiftCode, "{}");
    EXPECT_THAT(p.NormalStar, ElementsAre(3, 2, 1));
    EXPECT_THAT(p.ClearChance, ElementsAre(3, 0, 2, 3));
    EXPECT_EQ(p.getNormalStage(), 80);
    EXPECT_EQ(p.getHardStage(), 18);
    EXPECT_TRUE(p.m_vDailyMissions[0].m_bRewarded);
    EXPECT_EQ(p.m_vDailyMissions[0].m_nProgress, 10);
    EXPECT_EQ(p.m_vPrimeMissions[0].m_nLevel, 17);
    EXPECT_EQ(p.m_vPrimeMissions[0].m_nProgress, 82);
    EXPECT_EQ(p.CardInBox[1]->m_nExp, 123);
    EXPECT_EQ(p.Research.at(ResearchItem::CASTLE_AND_MINE).at(ResearchItem::MINING_SPEED), 3);
}

TEST_F(SaveTest, ARecordWrittenBeforeTheNewestMembersLoadsWithTheirDefaults)
{
    Json record = playedRecord();
    // The day in "_32" stays in the record, so LastRefreshDay still reads 30 while the date added
    // later falls back to 0. PvPRecoverTime and the coins show that missing members do not disturb
    // the rest.
    for (const char* newer : {"_73", "_74", "_75", "_78", "_79"})
        record.erase(newer);
    store(record.dump());
    restart();
    EXPECT_EQ(player().LastRefreshDay, 30);
    EXPECT_EQ(player().LastRefreshDate, 0);
    EXPECT_FALSE(player().SignInOwed);
    EXPECT_EQ(player().SignInClaimTime, 0);
    EXPECT_EQ(player().LoginClockOffset, std::nullopt) << "none known";
    EXPECT_EQ(player().PendingGiftCode, "");
    EXPECT_EQ(player().PvPRecoverTime, 72);
    EXPECT_EQ(player().getCoin(), 16);
}

TEST_F(SaveTest, TimesReadAsEarlierVersionsReadThemAndGoOnWholePast32Bits)
{
    // Pointers to members let one loop set, read and compare the five times, so each value below
    // is tried on all of them at once.
    const std::pair<const char*, std::int64_t Player::*> times[]{
        {"_31", &Player::PvPRcvStartTime}, {"_22", &Player::CoinDrawTime}, {"_23", &Player::DiamondDrawTime},
        {"_72", &Player::PvPRecoverTime},  {"_45", &Player::LoginTime},
    };
    // (stored, read)
    const std::pair<Json, std::int64_t> values[]{
        // within what earlier versions held, read as they read them
        {45, 45},
        {-1, 0},
        {INT_MAX, INT_MAX},
        {"1800000000", 1'800'000'000},
        // beyond what they could hold
        {std::int64_t{INT_MAX} + 1, std::int64_t{INT_MAX} + 1},
        {4'107'499'200, 4'107'499'200}, // 2100-02-28 12:00 UTC
        {Util::LATEST_TIME, Util::LATEST_TIME},
        {Util::LATEST_TIME + 1, Util::LATEST_TIME},
        {1e300, Util::LATEST_TIME},
    };
    // Negative times become 0 and times past Util::LATEST_TIME stop there: 1e300 reads as
    // LATEST_TIME, while INT_MAX + 1 comes through unchanged. A number stored as text is read as
    // its number.
    for (const auto& [stored, read] : values) {
        SCOPED_TRACE(stored.dump());
        Json record = playedRecord();
        for (const auto& [key, field] : times)
            record[key] = stored;
        store(record.dump());
        restart();
        for (const auto& [key, field] : times)
            EXPECT_EQ(player().*field, read) << key;

        player().save2Flash();
        const Json written = Json::parse(Settings::getString("_0"));
        // Whatever form the value had when stored, the save must write a whole number. The text
        // "1800000000" and the floating-point 1e300 would fail here if they were passed through as
        // they came.
        for (const auto& [key, field] : times)
            EXPECT_TRUE(written[key].is_number_integer() && written[key].get<std::int64_t>() == read) << key;
        restart(); // which takes the record only with its digest
        EXPECT_EQ(player().getCoin(), 16);
        for (const auto& [key, field] : times)
            EXPECT_EQ(player().*field, read) << key;
    }
}

/// A record's stamina as the version before counted time was kept stored it, and what it must come to.
struct OlderStaminaClock {
    // Also names the test in the suite, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int reviveTime;           ///< from now
    // 0 means that no counted time is stored, not that it equals the present.
    std::int64_t countedTime; ///< from now
    int stamina, secondsLeft;
};

class OlderStaminaClockTest : public SaveTest, public testing::WithParamInterface<OlderStaminaClock> {};

TEST_P(OlderStaminaClockTest, GoesOnAsItDid)
{
    const OlderStaminaClock& stored = GetParam();
    const int now = static_cast<int>(Clock::now());
    // The stamina settings are written after the record and before the restart, because the load
    // reads them together. "_2" holds the stamina, "_3" the revive time and "_76" the counted
    // time.
    store(playedRecord().dump());
    Settings::setInteger("_2", 0);
    Settings::setInteger("_3", now + stored.reviveTime);
    Settings::setInteger("_76", stored.countedTime ? now + stored.countedTime : 0);
    restart();
    player().restoreCurrentStamina();
    EXPECT_EQ(player().Stamina, stored.stamina);
    EXPECT_EQ(player().secondsToNextStaminaPoint(), stored.secondsLeft);

    // After a battle's cost, play pays.
    player().Stamina = 5;
    player().updateStamina(-5, false);
    // A point takes 250 s, so 1000 s of play give 4, whatever stored times the case began with.
    Clock::elapse(1000);
    player().restoreCurrentStamina();
    EXPECT_EQ(player().Stamina, 4);
}

// With 250 s to a point, 1100 s waited give 4 points and leave 150 s. Time already counted is not
// paid again: with a counted time 600 s ago, only those 600 s pay, giving 2 points and 150 s left,
// although the revive time is 9000 s back. A revive time still ahead gives nothing and a whole
// wait of 250 s. A counted time beyond 32 bits changes nothing: the result is that of the first
// case.
INSTANTIATE_TEST_SUITE_P(Save, OlderStaminaClockTest,
                         testing::Values(OlderStaminaClock{"NoClockSetBack", -1100, 0, 4, 150},
                                         OlderStaminaClock{"TheClockBehindWhatWasCounted", -300, 5000, 1, 200},
                                         OlderStaminaClock{"TheClockPastWhatWasCountedAgain", -9000, -600, 2, 150},
                                         OlderStaminaClock{"TheClockBehindTheWaitsStart", 100, 5000, 0, 250},
                                         OlderStaminaClock{"ACountedTimeBeyond32Bits", -1100, 1'000'000'000'000, 4,
                                                           150}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SaveTest, TheLongestNameComesBackWhole)
{
    // Each of these characters takes three bytes in UTF-8, so the name is 600 bytes long. A limit
    // counted in bytes, or a cut inside a character, would show.
    const std::string name = Util::ws2Utf8(std::wstring(200, L'名'));
    player().Name = name;
    player().save2Flash();
    restart();
    EXPECT_EQ(player().Name, name);
}

TEST_F(SaveTest, TheSpecialDrawsTurnOfAnyCampOutlivesALoadAndASave)
{
    Json record = playedRecord();
    record["_38"] = Player::ANY_CAMP;
    store(record.dump());
    restart();
    EXPECT_EQ(player().SameUnitCamp, Player::ANY_CAMP);
    player().save2Flash();
    restart();
    EXPECT_EQ(player().SameUnitCamp, Player::ANY_CAMP);
    EXPECT_EQ(player().Serialize(), record.dump());
}

TEST_F(SaveTest, UsedUpClearsStayUsedUp)
{
    // The first two and last two of the 90 stages. The changes add up over the loop, and stage 3,
    // which is never touched, must keep its full 3 clears.
    for (const int stage : {1, 2, 89, 90}) {
        player().setClearChance(stage, 0);
        player().save2Flash();
        restart();
        EXPECT_EQ(player().getClearChance(stage), 0) << stage;
        EXPECT_EQ(player().getClearChance(3), 3);
    }
}

TEST_F(SaveTest, AnAnswerStoresItsOwnChangeOverTheRecordAsLastStoredAndNoHalfDoneStep)
{
    restart();
    Card* leader = player().CardInBox[0];
    const int storedSlot = leader->m_nStorySlot;
    const int storedStep = player().TutorialStep;
    // A step half done: picked for the team, and a currency and the tutorial moved on, all unstored.
    leader->m_nStorySlot = storedSlot + 1;
    player().updateCoin(-500);
    ++player().TutorialStep;
    // The answer's own change.
    player().LoginTime = 1'800'000'000;
    player().LoginCounter = 3;
    player().updateDiamond(30);
    Card* gift = Card::createMyCard(UnitCamp::Rider, 1, 5, 2);
    player().CardInBox.push_back(gift);
    // The answer is applied to the record as last stored, not to the player in memory. Members are
    // named and copied, while currencies are given as differences: 700 coins go onto the stored
    // 2000, making 2700, although memory holds 1500 after the unstored spend.
    ASSERT_TRUE(player().storeAnswer(
        {.members = {"LoginTime", "LoginCounter"}, .diamonds = 30, .coins = 700, .cards = {gift}}));

    restart();
    EXPECT_EQ(player().LoginTime, 1'800'000'000);
    EXPECT_EQ(player().LoginCounter, 3);
    EXPECT_EQ(player().getDiamond(), 10 + 30);
    EXPECT_EQ(player().getCoin(), 2000 + 700) << "the unstored spend is not stored";
    EXPECT_EQ(player().TutorialStep, storedStep);
    ASSERT_EQ(player().CardInBox.size(), 5u);
    EXPECT_EQ(player().CardInBox[0]->m_nStorySlot, storedSlot);
    EXPECT_EQ(player().CardInBox[4]->m_nLevel, 5);

    // A save of the whole record after it stores what is in memory, as ever.
    player().CardInBox[0]->m_nStorySlot = storedSlot + 1;
    // This save makes the new slot part of the stored record, so the answer stored next must build
    // on it and leave the slot as it is.
    player().save2Flash();
    player().LoginCounter = 4;
    ASSERT_TRUE(player().storeAnswer({.members = {"LoginCounter"}}));
    restart();
    EXPECT_EQ(player().LoginCounter, 4);
    EXPECT_EQ(player().CardInBox[0]->m_nStorySlot, storedSlot + 1);
}

TEST_F(SaveTest, ARejectedRecordIsKeptAsideAndOnlyASaveReplacesIt)
{
    const std::string text = playedRecord().dump();
    Settings::setString("_0", text);
    Settings::setString("_1", "edited");
    restart();
    // The second load meets the same rejected record again and must not add another copy, since
    // exactly one is expected below.
    restart();
    // Not the 2000 coins and four cards of a new player: a rejected record leaves the player
    // empty, and the stored text stays where it was.
    EXPECT_EQ(player().getCoin(), 0);
    EXPECT_TRUE(player().CardInBox.empty());
    EXPECT_TRUE(DailyMission::checkDailyMission(DailyMission::EVOLVE_CARD, 1));
    EXPECT_FALSE(BackkeyInterface::s_bBackkeyHandled) << "no login is sent";
    EXPECT_EQ(Settings::getString("_0"), text);
    EXPECT_THAT(rejectedCopies(), ElementsAre("edited\n" + text));

    // The digest fits this time, so it is the parser that turns the record down. It is kept aside
    // as well, next to the first copy.
    store("not JSON");
    restart();
    EXPECT_THAT(rejectedCopies(), testing::UnorderedElementsAre("edited\n" + text, testing::EndsWith("\nnot JSON")));
}

TEST_F(SaveTest, WhatNamesNothingIsSkippedAndTeamsAreRenumbered)
{
    Json record = playedRecord();
    record["_38"] = -7;
    // No such camp; no seventh rider; two swordmen that both claim story slot 5.
    record["_28"] = {"2048", "50176", "21102597", "21102597"};
    // None of these numbers names a research that exists, so the list must come out empty rather
    // than hold an entry that later lookups would trip over.
    record["_25"] = {4096 + 4 * 64, 4 * 4096, 63};
    store(record.dump());
    restart();
    EXPECT_EQ(player().SameUnitCamp, Player::ANY_CAMP);
    ASSERT_EQ(player().CardInBox.size(), 2u);
    // Both cards stay in the team, but their shared slot 5 becomes 1 and 2, in the order of the
    // box.
    EXPECT_EQ(player().CardInBox[0]->m_nStorySlot, 1);
    EXPECT_EQ(player().CardInBox[1]->m_nStorySlot, 2);
    EXPECT_TRUE(player().Research.empty());
}

// The fuzzing: most of its worth is in running under the sanitizers. VEXMOOR_FUZZ_SCALE multiplies the rounds for a
// longer search than the one every test run makes.

int fuzzRounds(int rounds)
{
    const char* scale = std::getenv("VEXMOOR_FUZZ_SCALE");
    // atoi gives 0 for text that is no number, and the lower bound of 1 then keeps the usual
    // rounds, so a bad setting cannot turn the search off.
    return scale ? rounds * std::max(1, std::atoi(scale)) : rounds;
}

// Returns one of five kinds of value: a fixed awkward one, a number, a number as text, random
// bytes in base64, or an array mixing numbers and text. All five are built on every call, so
// adding or reordering them changes every later draw from the same seed.
Json hostileValue(std::mt19937_64& chance)
{
    static const Json FIXED = Json::parse(R"([null,true,-1,0,2147483647,-2147483648,18446744073709551615,1e308,-0.5,)"
                                          R"("","=","-1","\u0000",[],{},[[1]],{"a":"b"}])");
    std::vector<unsigned char> bytes(chance() % 80);
    // Passed by reference, because a copy of the generator would leave the original where it was
    // and its next draws would repeat these.
    std::ranges::generate(bytes, std::ref(chance));
    // The random shift spreads the numbers over all sizes. Unshifted 64-bit draws would nearly all
    // be huge, and small values near the real limits would hardly occur.
    const auto number = [&] { return chance() >> chance() % 64; };
    const Json made[]{FIXED[chance() % FIXED.size()], number(), std::to_string(number()), Util::base64EncodeFunc(bytes),
                      Json::array({number(), std::to_string(number()), number() % 16384, number() % 16384})};
    return made[chance() % std::size(made)];
}

void expectUsable(Card& card)
{
    // A failed ASSERT leaves only this function, so the later checks are not run on a card whose
    // kind is invalid. The callers' loops notice the failure through HasFailure() and stop before
    // the next round.
    ASSERT_TRUE(card.getKind().isValid());
    ASSERT_THAT(card.m_nStars, AllOf(Ge(1), Le(card.isEnemy() ? 5 : card.getMaxStars())));
    ASSERT_THAT(card.m_nLevel, AllOf(Ge(1), Le(220)));
    ASSERT_LE(std::max({card.m_nStorySlot, card.m_nPvPSlot, card.m_nPvPPosition}), 6);
    ASSERT_GT(card.m_ptrUnit->getGearScore(), 0);
    ASSERT_GE(card.upgradeCard({&card}).second, 0);
}

TEST_F(SaveTest, NoDamagedRecordLeadsOutsideATable)
{
    std::mt19937_64 chance(1);
    for (int round = 0; round < fuzzRounds(600) && !HasFailure(); ++round) {
        Json record = playedRecord();
        // About a third of the members are replaced, so most of the record stays sound and the
        // damaged values are met together with good ones.
        for (Json& value : record)
            if (chance() % 3 == 0)
                value = hostileValue(chance);
        if (round % 4 == 1) // as from an older version, or edited by hand
            record.erase(std::next(record.begin(), static_cast<std::ptrdiff_t>(chance() % record.size())).key());
        std::string text = record.dump();
        // One random byte may break the JSON, or only alter a name or value in it. The digest is
        // computed after this, in store(), so the parser has to deal with the result.
        if (round % 5 == 0)
            text[chance() % text.size()] = static_cast<char>(chance());
        SCOPED_TRACE(text);
        store(text);
        // The shift comes after the cast to a signed type and keeps the sign, so both negative and
        // positive values of every size are tried.
        Settings::setInteger("_2", static_cast<std::int64_t>(chance()) >> chance() % 64);
        Settings::setInteger("_3", static_cast<std::int64_t>(chance()) >> chance() % 64);
        restart();

        Player& p = player();
        p.restoreCurrentStamina();
        EXPECT_GE(p.Stamina, 0);
        EXPECT_THAT((std::array{p.getNormalStage(), p.getHardStage()}), testing::Each(AllOf(Ge(1), Le(90))));
        EXPECT_THAT(p.SameUnitCamp, AllOf(Ge(Player::ANY_CAMP), Le(3)));
        EXPECT_LE(std::ssize(p.getTeam(BattlePreparingType::Story)), p.CardSlot);
        for (const PrimeMission& mission : p.m_vPrimeMissions)
            EXPECT_GT(mission.getMissionGoal(), 0);
        EXPECT_TRUE(JSONNode::parse(p.Serialize()).isObject());
        for (Card* card : p.CardInBox)
            expectUsable(*card);
        step();
    }
}

TEST_F(SaveTest, AnyNumberReadsAsAUsableCardOrAsNone)
{
    std::mt19937_64 chance(2);
    int accepted = 0;
    for (int round = 0; round < fuzzRounds(20000) && !HasFailure(); ++round) {
        const std::string text = std::to_string(static_cast<std::int64_t>(chance()) >> chance() % 64);
        SCOPED_TRACE(text);
        Card* card = Card::create();
        // Odd rounds read the number as a stored card and even ones as a card from the cloud. Only
        // a card whose reading succeeded has to be usable.
        if (round % 2 ? card->Deserialize(text) : card->DeserializeFromCloud(text)) {
            ++accepted;
            expectUsable(*card);
        }
        // Releases the round's card, which would otherwise pile up with thousands of others. It
        // must follow the checks, as nothing here keeps the card alive.
        Ref::drainReleasePool();
    }
    // Without this, the test would also pass if every number were refused and no card were ever
    // checked.
    EXPECT_GT(accepted, 1000);
}

} // namespace
} // namespace vexmoor
