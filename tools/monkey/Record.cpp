/*
 * Reads the player held in memory and throws `Fault` at the first rule it breaks. One check judges
 * the values themselves, the numbering of both teams and, once there is a hub, the card pictures.
 * The other serializes the player and compares the result, field by field, with the JSON text kept
 * in the settings.
 */
#include "engine/storage/Settings.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "monkey/Monkey.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace monkey {

using namespace vexmoor;

namespace {

/// Nothing is lost with these: every battle clears the first, the clock restores the arena's chances, and the rank
/// comes from the cloud again.
constexpr std::array SAVED_LATER{"AutoFight", "PvPChanceNum", "PvPRcvStartTime", "PvPRank"};

void require(bool holds, const char* what)
{
    if (!holds)
        throw Fault(std::string("the record is unsound: ") + what);
}

// Relies on `getTeam` giving the cards in slot order. Slots count from 1, so three cards must say
// 1, 2, 3, while 1, 3 fails at the second card. An empty team passes.
void checkTeam(const Player& player, BattlePreparingType type)
{
    const std::vector<Card*> team = player.getTeam(type);
    require(std::ssize(team) <= player.CardSlot, "a team is larger than its slots");
    for (int slot = 0; const Card* card : team)
        require(card->getSlotIndexByType(type) == ++slot, "a team is not numbered 1 to n");
}

} // namespace

void checkRecord()
{
    const Player& player = *Player::getInstance();
    // Testing the smallest amount tests them all; zero is still sound.
    require(std::min({player.Coin, player.Diamond, player.Stamina, player.CurrentLvExp, player.Score,
                      player.PvPChanceNum, player.TrialFootmanChance, player.TrialRiderChance,
                      player.TrialShooterChance, player.TrialNoEndChance}) >= 0,
            "an amount is negative");
    require(std::ranges::all_of(player.ClearChance,
                                [](int left) { return left >= 0 && left <= Player::DAILY_CLEAR_CHANCES; }),
            "a stage's clears are out of range");
    for (const Card* card : player.CardInBox) {
        require(card->m_nExp >= 0 && card->m_nLevel >= 1 && card->m_nLevel <= Card::getLevelCap(Card::MAX_STARS),
                "a card's level or experience is out of range");
    }
    checkTeam(player, BattlePreparingType::Story);
    checkTeam(player, BattlePreparingType::Arena);

    // The loading screen makes the pictures that a hub needs.
    if (MainMenuScene::s_ptrMainMenu) {
        // Compares addresses, not contents: each picture must show the very card at its place in
        // the bag, so a different order or length fails too.
        require(std::ranges::equal(CardView::s_lCardViews, player.CardInBox,
                                   [](const CardView* view, const Card* card) { return view->m_pCard == card; }),
                "the pictures do not match the cards");
    }
}

void checkRecordIsStored()
{
    const Player& player = *Player::getInstance();
    auto held = nlohmann::json::parse(player.Serialize());
    auto stored = nlohmann::json::parse(Settings::getString(Player::TAG("Player")));
    // The order of the cards follows the bag's sorting.
    for (auto* record : {&held, &stored})
        if (const auto cards = record->find(Player::TAG("CardInBox")); cards != record->end())
            std::sort(cards->begin(), cards->end());
    for (const std::string_view name : Player::JSON_TAG) {
        const std::string key = Player::TAG(name);
        // A field that the stored text lacks is passed over. One that is stored but no longer
        // serialized does fail, since `held[key]` then yields null, unless null is stored as well.
        if (stored.contains(key) && held[key] != stored[key] && std::ranges::count(SAVED_LATER, name) == 0)
            throw Fault(std::string(name) + " is " + held[key].dump() + " but is stored as " + stored[key].dump());
    }
}

} // namespace monkey
