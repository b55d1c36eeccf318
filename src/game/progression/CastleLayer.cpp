/*
 * Shows the levels, values and prices of the fort and the mine, and sells their upgrades, the
 * fort's for coins and the mine's for diamonds. A table pairs each number label with a static
 * getter, so a refresh reads the figures anew instead of keeping copies. A tap on a button runs a
 * check of price and level cap, then pays, raises the level, counts the missions, saves and
 * redraws. The widgets that these steps use are set up by init, which has to succeed first, and
 * refusals and redraws also go through the main menu scene, which must exist by then.
 */
#include "game/progression/CastleLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextAtlas.h"
#include "game/battle/field/Fort.h"
#include "game/battle/field/Mine.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

namespace vexmoor {
namespace {

constexpr int Z_LEVEL_UP_TIP = 1;
constexpr int Z_HUB_TOAST = 10000;

// One number label. The value is a plain function pointer, called at each refresh, so a getter
// listed here has to be static and take no arguments.
struct Readout {
    const char* widget;
    int (*value)();
    Color color = Color::WHITE;
};

// The names must match the widgets of the loaded layout. Green marks what the next level would
// give.
constexpr Readout READOUTS[]{
    {"AtlasLabel_fort_current_level", CastleLayer::getFortCurrentLevel},
    {"AtlasLabel_current_hp", CastleLayer::getFortCurrentHp},
    {"AtlasLabel_next_hp", CastleLayer::getFortNextLevelHp, Color::GREEN},
    {"AtlasLabel_castle_coin_needed", CastleLayer::getFortUpgradeCost},
    {"AtlasLabel_mine_current_level", CastleLayer::getMineCurrentLevel},
    {"AtlasLabel_current_speed", CastleLayer::getMineCurrentSpeed},
    {"AtlasLabel_next_speed", CastleLayer::getMineNextLevelSpeed, Color::GREEN},
    {"AtlasLabel_mine_coin_needed", CastleLayer::getMineUpgradeCost},
};

// A level equal to the cap is already refused. The reason ends in the player's LV plus one: at LV
// 7 it names 8.
CastleLayer::Verdict checkCap(int level, int cap)
{
    if (level >= cap)
        return {false, ToastLayer::RANK_NOT_ENOUGH + Util::TtoWS(Player::getInstance()->LV + 1)};
    return {true, {}};
}

void showRefusal(const std::wstring& reason)
{
    Screen::toast(MainMenuScene::s_ptrMainMenu, Z_HUB_TOAST, reason);
}

// Called once the price is paid and the level raised, so that the save at its end comes after both
// and after the mission checks.
void recordUpgrade(PrimeMission::PrimeMissionType ladder)
{
    DailyMission::checkDailyMission(DailyMission::UPGRADE_CASTLE_OR_MINE, 1);
    PrimeMission::checkPrimeMission(ladder, 1);
    Player::getInstance()->save2Flash();
}

} // namespace

bool CastleLayer::init()
{
    if (!BackkeyInterface::init())
        return false;
    initWidgets();
    return true;
}

void CastleLayer::initWidgets()
{
    root = Screen::loadLayout(this, "UI/MainMenu/CastleLayer/CastleLayer_1.ExportJson");
    // The frame is placed by the layout's z-order, so the layout has to be loaded before it.
    addCommonFrame(root->getLocalZOrder(), false, true);
    // The upper stone lies in front of the layout, and would hide its title.
    addChild(Screen::find(root, "Image_title"), m_ptrStoneUp->getLocalZOrder());

    // Spacing and colour are set once here; later refreshes change only the numbers.
    for (const Readout& readout : READOUTS) {
        auto* label = Screen::find<TextAtlas>(root, readout.widget);
        label->setCharacterOffset(-2);
        label->setColor(readout.color);
    }
    showNumbers();

    Screen::bind(root, "Button_upgrade_castle", this, &CastleLayer::upgradeFortButtonClicked);
    auto* mineButton = Screen::bind(root, "Button_upgrade_mine", this, &CastleLayer::upgradeMineButtonClicked);
    mineSpot = Sprite::create("CompleteSpot.png");
    // Relative to the button, which becomes the parent: 10 in from its top right corner, so (190,
    // 70) on a button of 200 by 80.
    mineSpot->setPosition(mineButton->getContentSize().width - 10, mineButton->getContentSize().height - 10);
    mineButton->addChild(mineSpot);
    // A new sprite is visible, so the spot needs its first check before the screen is shown.
    refreshMineCanUpgradeSpot();
}

void CastleLayer::showNumbers()
{
    for (const Readout& readout : READOUTS)
        Screen::setNumber(Screen::find<TextAtlas>(root, readout.widget), readout.value());
}

void CastleLayer::refreshUI()
{
    showNumbers();
    MainMenuScene::s_ptrMainMenu->refreshUI();
}

// The spot shows just when a tap would buy a level. refreshUI leaves it alone, so whatever changes
// the mine or the diamonds has to call this as well.
void CastleLayer::refreshMineCanUpgradeSpot()
{
    mineSpot->setVisible(couldUpgradeMine().first);
}

void CastleLayer::upgradeFortButtonClicked(Ref*, TouchEventType type)
{
    // One tap also reports its beginning; acting on the end alone keeps it to one purchase.
    if (type == TouchEventType::Ended)
        upgradeFort();
}

void CastleLayer::upgradeMineButtonClicked(Ref*, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    upgradeMine();
    // Runs after a refusal too, which does no harm, as the check only reads.
    refreshMineCanUpgradeSpot();
}

// The price is checked before the cap, so a player who fails both is told about the coins. Exactly
// the price is enough: at a cost of 500, 500 coins pass and 499 do not.
CastleLayer::Verdict CastleLayer::couldUpgradeFort()
{
    if (Player::getInstance()->getCoin() < getFortUpgradeCost())
        return {false, ToastLayer::COIN_NOT_ENOUGH};
    return checkCap(getFortCurrentLevel(), Fort::getMaxLv());
}

CastleLayer::Verdict CastleLayer::couldUpgradeMine()
{
    if (Player::getInstance()->getDiamond() < getMineUpgradeCost())
        return {false, ToastLayer::DIAMOND_NOT_ENOUGH};
    return checkCap(getMineCurrentLevel(), Mine::getMaxLv());
}

void CastleLayer::upgradeFort()
{
    // Nothing has changed yet at this point, so a refusal leaves the record as it was.
    if (const auto [allowed, reason] = couldUpgradeFort(); !allowed) {
        showRefusal(reason);
        return;
    }
    Util::playSound(Sounds::CASTLE_UPGRADE);
    auto* player = Player::getInstance();
    player->updateCoin(-getFortUpgradeCost()); // the price of the level being left
    ++player->FortLevel;
    recordUpgrade(PrimeMission::CASTLE_LEVEL);
    refreshUI();
    showLevelUpAction(Screen::find(root, "Image_castle_bg"), Screen::find(root, "Image_city_back"));
}

void CastleLayer::upgradeMine()
{
    if (const auto [allowed, reason] = couldUpgradeMine(); !allowed) {
        showRefusal(reason);
        return;
    }
    Util::playSound(Sounds::MINE_UPGRADE);
    auto* player = Player::getInstance();
    // Paid before the level goes up, so the cost is the one that the check has just compared with
    // the diamonds.
    player->updateDiamond(-getMineUpgradeCost());
    ++player->MineLevel;
    recordUpgrade(PrimeMission::MINE_LEVEL);
    refreshUI();
    showLevelUpAction(Screen::find(root, "Image_mine_bg"), Screen::find(root, "Image_mine_back"));
}

// The reference gives only a position, which is used inside the container, so both must share the
// same coordinates.
void CastleLayer::showLevelUpAction(Node* container, const Node* reference)
{
    auto* tip = Sprite::create("upgrade_tip.png");
    tip->setPosition(reference->getPosition());
    container->addChild(tip, Z_LEVEL_UP_TIP);
    // Rising and fading run together for one second, from (200, 100) to (200, 160) for example.
    // Then the tip removes itself; otherwise each upgrade would leave an invisible sprite behind.
    tip->runAction(act::sequence({act::spawn({act::moveBy(1, {0, 60}), act::fadeOut(1)}), act::removeSelf()}));
}

int CastleLayer::getFortCurrentLevel()
{
    return Player::getInstance()->FortLevel;
}

int CastleLayer::getFortCurrentHp()
{
    return Fort::getCurLvFortHealth();
}

// The level is not held to the cap: at level 9 this asks for level 10, even where 9 is the highest
// allowed.
int CastleLayer::getFortNextLevelHp()
{
    return Fort::getFortHealthByLv(getFortCurrentLevel() + 1);
}

// The label, the check and the payment all read the price here, so the player is charged what is
// shown.
int CastleLayer::getFortUpgradeCost()
{
    return Fort::getLvUpCost();
}

int CastleLayer::getMineCurrentLevel()
{
    return Player::getInstance()->MineLevel;
}

int CastleLayer::getMineCurrentSpeed()
{
    return Mine::getMineSpeedPerMin();
}

// Asks one level ahead without regard to the cap, as the fort's next health does.
int CastleLayer::getMineNextLevelSpeed()
{
    return Mine::getMineSpeedPerMinByLv(getMineCurrentLevel() + 1);
}

int CastleLayer::getMineUpgradeCost()
{
    return Mine::getMineLvUpCost();
}

} // namespace vexmoor
