/*
 * Builds the card details and fills them from one card view. init loads the layout and binds the
 * buttons; setCardView then stores the view, and refreshCardDisplayLayer writes values,
 * experience, stars and skills and sets up previous and next. The armature comes from the hub's
 * cache and can stand in only one screen at a time, so it is taken down before another is put up.
 * On exit it goes back to details that are still open further down and were left without it.
 */
#include "game/cards/bag/CardDisplayLayer.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextAtlas.h"
#include "game/battle/units/LeaderSkill.h"
#include "game/battle/units/Unit.h"
#include "game/cards/CardScreens.h"
#include "game/cards/bag/BagLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/util/Util.h"

namespace vexmoor {
namespace {

constexpr Rgba NAME_EDGE{93, 64, 34, 255};
/// The range that is shown counts from the unit's middle, not from its front.
constexpr int SHOWN_RANGE_BONUS = 20;
/// What both experience numbers show once a card can grow no further.
constexpr int FULL_EXPERIENCE = 5000;
constexpr int EXPERIENCE_BAR_WIDTH = 175;

std::string describeNormalSkill(const Unit& unit)
{
    // The text is a format string with the chance left open: with a chance of 25, "%d%%" becomes
    // "25%%" and then "25%".
    std::string text = Util::ws2Utf8(Unit::NORMAL_SKILL_DES[unit.getKind()]);
    Util::StringReplace(text, "%d", Util::TtoS(unit.m_nSkillChance));
    Util::StringReplace(text, "%%", "%");
    return text;
}

} // namespace

bool CardDisplayLayer::init(BagLayer* bag)
{
    if (!BackkeyInterface::init())
        return false;
    owningBag = bag;
    initWidgets();

    // A card that is being revealed, or may be about to evolve in a screen further down, must stay as it is.
    const auto* hub = MainMenuScene::s_ptrMainMenu;
    // Comes after initWidgets, as lockActions works on the buttons that are bound there.
    if (hub->m_ptrDrawCardEffectLayer || (hub->m_bBattlePreparingOpen && hub->m_ptrCardEvolveLayer))
        lockActions();
    return true;
}

void CardDisplayLayer::onExit()
{
    BackkeyInterface::onExit();
    // Has to come first: both screens may hold the same armature, and the test below only hands it
    // over once it has no parent.
    returnArmature();

    // The team selection's details may have taken the armature from the hub's own, which are open further down.
    const auto* hub = MainMenuScene::s_ptrMainMenu;
    CardDisplayLayer* below = hub ? hub->m_ptrCardDisplayLayer.get() : nullptr;
    if (below && below != this && below->isRunning() && below->armature && !below->armature->getParent())
        below->addArmatureBack(below->armature);
}

void CardDisplayLayer::setButtonFontSizeColor(Button* button)
{
    CardScreens::setButtonLabelFontSizeColor(button);
}

void CardDisplayLayer::setLabelFontSizeColor(Text* label)
{
    Util::setFontNameAndSize(label, 20);
}

void CardDisplayLayer::initWidgets()
{
    using Self = CardDisplayLayer;
    // Every lookup below searches this root by name, so the names must match those in the exported
    // layout.
    root = Screen::loadLayout(this, "UI/MainMenu/CardDisplayLayer/CardDisplayLayer_1.ExportJson");
    background = Screen::find(root, "CardDisplay_BackGround");

    for (const char* name : {"CardDisplay_HPAtlas", "CardDisplay_ATKAtlas", "CardDisplay_DefenceAtlas",
                             "CardDisplay_SpeedAtlas", "CardDisplay_RangeAtlas", "CardDisplay_LevelAtlas",
                             "CardDisplay_CurrentExpAtlas", "CardDisplay_NextExpAtlas"})
        Screen::find<TextAtlas>(root, name)->setCharacterOffset(-2);
    Screen::find<TextAtlas>(root, "CardDisplay_GSAtlas")->setCharacterOffset(-4);
    setLabelFontSizeColor(Screen::find<Text>(root, "CardDisplay_NormalSkill"));
    setLabelFontSizeColor(Screen::find<Text>(root, "CardDisplay_LeaderSkill"));

    auto* name = Screen::find<Text>(root, "CardDisplay_UnitNameLabel");
    Util::setFontNameAndSize(name, 30);
    name->enableOutline(NAME_EDGE, 1);
    name->enableShadow(NAME_EDGE, {1, -1});

    closeButton = Screen::bind(root, "CardDisplay_CloseButton", this, &Self::closeCardDisplayLayerButtonCallBack);
    upgradeButton = Screen::bind(root, "CardDisplay_UpgradeButton", this, &Self::upgradeButtonCallBack);
    evolveButton = Screen::bind(root, "CardDisplay_EvolveButton", this, &Self::evolveButtonCallBack);
    sellButton = Screen::bind(root, "CardDisplay_SellButton", this, &Self::sellButtonCallBack);
    Screen::bind(root, "CardDisplay_ArmatureButton", this, &Self::armatureButtonCallBack);
    for (auto* button : {upgradeButton, evolveButton, sellButton})
        setButtonFontSizeColor(button);

    previousButton = Screen::bind(root, "CardDisplay_PreCardButton", this, &Self::NavagateCardButtonCallBack);
    nextButton = Screen::bind(root, "CardDisplay_NextCardButton", this, &Self::NavagateCardButtonCallBack);
    for (auto* button : {previousButton, nextButton})
        button->runAction(act::repeatForever(act::sequence({act::fadeOut(1), act::fadeIn(0.8f)})));
}

// Only stores the view; nothing on the screen changes until refreshCardDisplayLayer. That method
// and the buttons reach the card through this view, so it must be set before they are used.
void CardDisplayLayer::setCardView(CardView* view)
{
    shownView = view;
}

Card* CardDisplayLayer::getCard() const
{
    return shownView->m_pCard;
}

bool CardDisplayLayer::isFullyGrown() const
{
    return getCard()->m_nStars >= getCard()->getMaxStars() && getCard()->isMaxLevel();
}

void CardDisplayLayer::lockActions()
{
    // Nothing in this class sets it back, so later refreshes keep previous and next hidden as
    // well.
    locked = true;
    for (auto* button : {upgradeButton, evolveButton, sellButton}) {
        button->setTouchEnabled(false);
        button->setColor(Color::GREY);
    }
    hideNavigation();
}

void CardDisplayLayer::hideNavigation()
{
    Screen::setOffered(previousButton, false);
    Screen::setOffered(nextButton, false);
}

void CardDisplayLayer::refreshCardDisplayLayer(bool navigation, bool withArmature)
{
    showProperties();
    showExperience();
    showStarsAndSkills();
    if (withArmature) {
        // The old armature is taken down before addArmatureBack overwrites the field, or it would
        // stay on the background with nothing pointing to it. If the next card gets the same
        // cached armature, it also has to be free of its parent before it is added again.
        returnArmature();
        addArmatureBack(MainMenuScene::s_ptrMainMenu->getCachedArmature(getCard()->m_ptrUnit));
    }
    if (navigation && !locked)
        showNavigation();
    else
        hideNavigation();
}

void CardDisplayLayer::showProperties()
{
    const Unit& unit = *getCard()->m_ptrUnit;
    Screen::setText(Screen::find(root, "CardDisplay_UnitNameLabel"), unit.getUnitName());
    const std::pair<const char*, int> numbers[] = {
        {"CardDisplay_HPAtlas", unit.m_nMaxHP},
        {"CardDisplay_ATKAtlas", unit.m_nATK},
        {"CardDisplay_DefenceAtlas", unit.m_nDEF},
        {"CardDisplay_SpeedAtlas", unit.m_nMoveSpeed},
        {"CardDisplay_RangeAtlas", Unit::UINT_ATK_RANGE[unit.getKind()] + SHOWN_RANGE_BONUS},
        {"CardDisplay_GSAtlas", unit.getGearScore()},
        {"CardDisplay_LevelAtlas", unit.m_nLevel},
    };
    for (const auto& [name, value] : numbers)
        Screen::setNumber(Screen::find(root, name), value);
}

void CardDisplayLayer::showExperience()
{
    // Fully grown needs both stars and level at their maximum; until then the card's own numbers
    // are shown.
    const int current = isFullyGrown() ? FULL_EXPERIENCE : getCard()->m_nExp;
    const int next = isFullyGrown() ? FULL_EXPERIENCE : getCard()->getNextLevelExp();
    Screen::setNumber(Screen::find(root, "CardDisplay_CurrentExpAtlas"), current);
    Screen::setNumber(Screen::find(root, "CardDisplay_NextExpAtlas"), next);

    auto* bar = Screen::find(root, "CardView_ProgressImage");
    // Multiplied before dividing, since the division drops fractions: 300 of 1200 gives 52500 /
    // 1200 = 43, whereas 300 / 1200 would already be 0. The min keeps the bar within 175 when the
    // experience exceeds the next level's, and a fully grown card gets exactly 175. next must not
    // be zero.
    const int width = std::min(current, next) * EXPERIENCE_BAR_WIDTH / next;
    bar->setContentSize({static_cast<float>(width), bar->getContentSize().height});
}

void CardDisplayLayer::showStarsAndSkills()
{
    const Card& card = *getCard();
    CardScreens::showStars(root, "CardDisplay_", card);
    Screen::setText(Screen::find(root, "CardDisplay_NormalSkill"), describeNormalSkill(*card.m_ptrUnit));
    // The leader skill is read without a check, so a card shown here must have one.
    Screen::setText(Screen::find(root, "CardDisplay_LeaderSkill"), card.m_ptrLeaderSkill->m_strDescription);
}

void CardDisplayLayer::showNavigation()
{
    // A team card may belong to a tab other than the selected one, and then has no neighbours.
    const int index = owningBag ? owningBag->indexOf(getCard()) : -1;
    Screen::setOffered(previousButton, index > 0);
    // Testing the index first also protects owningBag, which may be null when the index is -1.
    // Among five cards, index 0 offers only next, index 4 only previous, and a single card
    // neither.
    Screen::setOffered(nextButton, index >= 0 && index + 1 < static_cast<int>(owningBag->getShownViews().size()));
}

// Null is accepted and leaves the circle empty. Any other armature must have no parent at this
// point.
void CardDisplayLayer::addArmatureBack(Armature* returned)
{
    armature = returned;
    if (!armature)
        return;
    // Position, scale and animation are all set anew, because the armature may come back from a
    // screen that changed them. The scale depends on the card's kind.
    background->addChild(armature, 1);
    armature->setPosition(Screen::find(root, "CardDisplay_Circle")->getPosition());
    armature->setScale(ARMATURE_IN_DISPLAY_SCALE[getCard()->getKind()]);
    armature->setVisible(true);
    armature->play(Unit::movementName(Unit::UnitState::Idle));
}

void CardDisplayLayer::returnArmature()
{
    // It may have moved on to another screen meanwhile.
    if (armature && armature->getParent() == background) {
        // Undone by the setVisible(true) in addArmatureBack. The armature field keeps its
        // reference, which onExit of details further up relies on to put the armature back here.
        armature->setVisible(false);
        armature->removeFromParent();
    }
}

} // namespace vexmoor
