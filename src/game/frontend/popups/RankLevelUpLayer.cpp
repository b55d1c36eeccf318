/*
 * Takes the player's level, stamina, stamina limit and castle cap twice, before and after a gain
 * of experience, and shows the two sets side by side. The sets live in static members:
 * getPreStatus() fills the first, and showRankLvUpLayer() fills the second, then creates the
 * pop-up, writes its labels and adds it above a gray layer. Without a getPreStatus() before the
 * gain, the old values shown are zeros or those of an earlier snapshot. ROWS ties each pair of
 * members to its labels.
 */
#include "game/frontend/popups/RankLevelUpLayer.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/battle/field/Fort.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"
#include "platform/Analytics.h"

#include <utility>

namespace vexmoor {
namespace {

constexpr int Z_POP_UP = 9999;
constexpr Rgba PLAIN_OUTLINE{131, 88, 12, 255};
constexpr Rgba NEW_VALUE_OUTLINE{19, 91, 7, 255};

/// One line of the comparison: the names of its three labels, and its two values.
struct Row {
    const char *caption, *preLabel, *currentLabel;
    // References, not copies: the table is constant, yet each read sees what takeStatus() last
    // stored.
    const int &pre, &current;
};

using Self = RankLevelUpLayer;
constexpr Row ROWS[]{
    {"RankLvLabel", "PreLvLabel", "CurrentLvLabel", Self::s_nPreRankLv, Self::s_nCurrentRankLv},
    {"StaminaLabel", "PreStaminaLabel", "CurrentStaminaLabel", Self::s_nPreStamina, Self::s_nCurrentStamina},
    {"StaminaLimitLabel", "PreStaminaLimitLabel", "CurrentStaminaLimitLabel", Self::s_nPreStaminaLimit,
     Self::s_nCurrentStaminaLimit},
    {"CityLvLabel", "PreCityLvLimitLabel", "CurrentCityLimitLabel", Self::s_nPreCityLv, Self::s_nCurrentCityLv},
};

// Both snapshots are read here, so that each old value is compared with a new one from the same
// source.
void takeStatus(int& rank, int& stamina, int& staminaLimit, int& cityLevel)
{
    const Player* player = Player::getInstance();
    rank = player->LV;
    stamina = player->Stamina;
    staminaLimit = player->getFullStamina();
    cityLevel = Fort::getMaxLv();
}

} // namespace

void RankLevelUpLayer::getPreStatus()
{
    takeStatus(s_nPreRankLv, s_nPreStamina, s_nPreStaminaLimit, s_nPreCityLv);
}

void RankLevelUpLayer::showRankLvUpLayer(Layer* layer)
{
    // Must come before setAllLabelStrings(), which reads these members through ROWS.
    takeStatus(s_nCurrentRankLv, s_nCurrentStamina, s_nCurrentStaminaLimit, s_nCurrentCityLv);
    RankLevelUpLayer* popUp = create();
    popUp->setAllLabelStrings();
    popUp->setPosition(Screen::visibleCentre(layer) - popUp->getContentSize().center());
    layer->addChild(popUp, Z_POP_UP);
    // One below the pop-up, at 9998, so that the pop-up stays on top. The pointer is kept because
    // closing removes the gray layer separately.
    popUp->m_ptrGrayLayer = Util::showGrayLayer(layer, Z_POP_UP - 1, true, false);
    Util::showPopAction(popUp, 0.01f, 1);
}

bool RankLevelUpLayer::init()
{
    BackkeyInterface::init();
    Util::playSound(Sounds::TEAM_UPGRADE);
    initWidgets();
    platform::Analytics::setUserLevel(Util::TtoS(Player::getInstance()->LV));
    return true;
}

void RankLevelUpLayer::initWidgets()
{
    m_ptrRoot = Screen::loadLayout(this, "UI/MainMenu/RankLevelUpLayer/RankLevelUpLayer_1.ExportJson");
    Screen::bind(m_ptrRoot, "Button_close", this, &RankLevelUpLayer::rankLvUpCloseButtonCallback);

    const auto style = [this](const char* name, Rgba outline) {
        auto* label = Screen::find<Text>(m_ptrRoot, name);
        Util::setFontNameAndSize(label, 24);
        label->enableOutline(outline, 2);
    };
    for (const Row& row : ROWS) {
        style(row.caption, PLAIN_OUTLINE);
        style(row.preLabel, PLAIN_OUTLINE);
        style(row.currentLabel, NEW_VALUE_OUTLINE);
    }
    style("UnlockLabel", PLAIN_OUTLINE);
    style("UnlockDetailLabel", PLAIN_OUTLINE);
}

void RankLevelUpLayer::setAllLabelStrings()
{
    for (const Row& row : ROWS) {
        Screen::setNumber(Screen::find(m_ptrRoot, row.preLabel), row.pre);
        Screen::setNumber(Screen::find(m_ptrRoot, row.currentLabel), row.current);
    }
    Widget* unlocked = Screen::find(m_ptrRoot, "UnlockDetailLabel");
    // At other levels the label keeps the layout's own text.
    if (s_nCurrentRankLv == MainMenuScene::ARENA_RANK)
        Screen::setText(unlocked, L"竞技场");
    else if (s_nCurrentRankLv == MainMenuScene::TRIAL_RANK)
        Screen::setText(unlocked, L"英雄的试炼");
}

void RankLevelUpLayer::rankLvUpCloseButtonCallback(Ref* /*sender*/, TouchEventType type)
{
    // The type is tested first, so an unfinished touch does not set m_bClosing; the first finished
    // touch or back key closes the pop-up, and repeats do nothing.
    if (type != TouchEventType::Ended || std::exchange(m_bClosing, true))
        return;
    Util::playSound(Sounds::BACK_CLICK);
    // The pointer is weak, so the gray layer may already have been destroyed.
    if (m_ptrGrayLayer)
        m_ptrGrayLayer->removeFromParent();
    Util::hideLayer(this, nullptr);
}

} // namespace vexmoor
