/*
 * Builds a bag's widgets, fits them to one of its three uses and answers the tabs and the close
 * button. init() takes its own list of the shared card pictures, loads the layout and puts a new
 * scroll view over the layout's template; the team selection then gets a compact form and the
 * other two a wide one. A tap on a tab marks it, lays out that camp's cards and returns to the
 * top. The pictures outlive the bag, so onExit() has to let go of them.
 */
#include "game/cards/bag/BagLayer.h"

#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/ui/TScrollView.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

namespace vexmoor {
namespace {

/// In the order of the tabs.
constexpr const char* TAB_SOUNDS[] = {Sounds::ALL_UNIT_TAB, Sounds::FOOTMAN_UNIT_TAB, Sounds::SHOOTER_UNIT_TAB,
                                      Sounds::RIDER_UNIT_TAB, Sounds::CHARIOT_UNIT_TAB};

constexpr int ROOT_TAG = 4321;
constexpr int Z_GRID = 2;
constexpr int Z_TAB = 5;
/// Leaves room for the badges that stick out of the last column.
constexpr float GRID_OVERHANG = 18;

// UnitCamp::None stands for all cards and lands on index 0, Foot on 1. The same index serves
// `tabs` and TAB_SOUNDS, so both must keep this order.
int tabIndex(UnitCamp camp)
{
    return static_cast<int>(camp) + 1;
}

void adjust(Node* node, Vec2 move, Size growth = {})
{
    const Size size = node->getContentSize();
    // Without growth the size is left alone, so a plain move does not trigger a resize.
    if (growth != Size{})
        node->setContentSize({size.width + growth.width, size.height + growth.height});
    node->setPosition(node->getPosition() + move);
}

} // namespace

bool BagLayer::init(BagLayerType type)
{
    if (!BackkeyInterface::init())
        return false;
    bagType = type;
    // A list of the bag's own, so cards gained later are missing from it until
    // refreshView4DropCards() takes them in.
    allViews = CardView::s_lCardViews;
    shownViews = allViews;
    initWidgets();
    if (type == BagLayerType::TeamSelection) {
        setup4BattlePrepareLayer();
    } else {
        expandAllWidgetsAndResetPostition();
        addCommonFrame(root->getLocalZOrder(), true, true);
    }
    if (type == BagLayerType::Fodder)
        initSelectNumbers();
    return true;
}

void BagLayer::onExit()
{
    BackkeyInterface::onExit();
    // The pictures outlive the bag, and must not keep its listeners and marks.
    detachAll();
    // The slots are filled for a fodder bag alone and are null in the others. A number may still
    // sit on a picture, which would carry it into the next bag.
    for (const auto& number : selectNumbers) {
        if (number)
            number->removeFromParent();
    }
}

void BagLayer::bagLayerCloseCallback(Ref*, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    auto* hub = MainMenuScene::s_ptrMainMenu;
    if (bagType == BagLayerType::MainMenu)
        hub->setCampHasCardCanEvolveSpot();
    hub->hideBagLayer();
}

void BagLayer::initWidgets()
{
    root = Screen::loadLayout(this, "UI/MainMenu/BagLayer/BagLayer_1.ExportJson");
    root->setTag(ROOT_TAG);
    scrollTemplate = Screen::find<ScrollView>(root, "BagLayer_ScrollView");
    scrollTemplate->setTouchEnabled(false);

    // The tutorial points at cards, which must stay where they are.
    const bool lively = Tutorial::isFinished();
    scrollView = TScrollView::create();
    scrollView->setDirection(ScrollView::Direction::Vertical);
    scrollView->setBounceEnabled(lively);
    scrollView->setInertiaScrollEnabled(lively);
    // The size must be set before adjust(), which reads it and adds the overhang. The new view
    // starts at the origin, so moving it by the template's position puts it exactly there.
    scrollView->setContentSize(scrollTemplate->getContentSize());
    adjust(scrollView, scrollTemplate->getPosition(), {GRID_OVERHANG, 0});
    scrollView->setAutoHidden(false);
    scrollView->setIsShowBar(false);
    Screen::find(root, "BagLayer_Panel")->addChild(scrollView, Z_GRID);
    scrollView->addEventListener([this](Ref*, ScrollView::EventType) { scrollViewCallback(); });

    // In the order tabIndex() expects: all cards first, then the camps.
    tabs = {Screen::bind(root, "Bag_AllCardsButton", this, &BagLayer::allCardsButtonCallback),
            Screen::bind(root, "Bag_FootManButton", this, &BagLayer::footmanButtonCallback),
            Screen::bind(root, "Bag_ShooterButton", this, &BagLayer::shooterButtonCallback),
            Screen::bind(root, "Bag_RiderButton", this, &BagLayer::riderButtonCallback),
            Screen::bind(root, "Bag_ChariotButton", this, &BagLayer::chariotButtonCallback)};
    for (int i = tabIndex(UnitCamp::Foot); i < TAB_COUNT; ++i)
        tabs[i]->setLocalZOrder(Z_TAB);
    Screen::find(root, "Bag_ScrollViewBack")->setVisible(false);
    // Marks the first tab without laying out any cards; that waits for refreshCardView().
    setBagButtonFocusAndZorder(UnitCamp::None);
}

/// Widens the layout from three columns to five.
void BagLayer::expandAllWidgetsAndResetPostition()
{
    // These steps are relative to the loaded layout, so they may run once only, after
    // initWidgets(); a second run would move and widen everything again.
    constexpr float WIDER = 220;
    constexpr Vec2 RECENTRE{-115, -22};
    adjust(Screen::find(root, "BagLayer_BackGround"), RECENTRE, {WIDER, 50});
    adjust(Screen::find(root, "BagLayer_Panel"), RECENTRE);
    adjust(scrollTemplate, {}, {WIDER, 0});
    adjust(scrollView, {10, 0}, {WIDER, 40});
    adjust(Screen::find(root, "Bag_ShaderImage"), {0, -20}, {WIDER, 0});
    for (auto* tab : tabs)
        adjust(tab, {232, 17});
    adjust(Screen::find(root, "Bag_BannerImage"), {110, 15});
    adjust(Screen::find(root, "Bag_ScrollViewBack"), {WIDER, 0});
    adjust(Screen::find(root, "Bag_StickImage"), {232, 20});
}

/// Strips the layout down to the grid and small tabs, to fit beside the team selection's panel.
void BagLayer::setup4BattlePrepareLayer()
{
    constexpr float TAB_SCALE = 0.7f, TOP_TAB_Y = 455, TAB_STEP = 70;
    setScaleY(0.99f);
    for (const char* name : {"Bag_BannerImage", "BagLayer_BackGround", "Bag_ShaderImage"})
        Screen::find(root, name)->setVisible(false);
    auto* stick = Screen::find(root, "Bag_StickImage");
    stick->setScaleY(0.72f);
    adjust(stick, {-10, 7});
    adjust(scrollView, {35, 38}, {0, -50});
    // The tabs are spaced afresh from the top, at heights 455, 385, 315, 245 and 175.
    for (int i = 0; i < TAB_COUNT; ++i) {
        tabs[i]->setScale(TAB_SCALE);
        tabs[i]->setPositionY(TOP_TAB_Y - TAB_STEP * static_cast<float>(i));
    }
}

void BagLayer::buttonCallback(UnitCamp camp, TouchEventType type)
{
    // Raised as soon as the finger goes down, before the check below decides whether the tap
    // counts.
    if (type == TouchEventType::Began)
        tabs[tabIndex(camp)]->setLocalZOrder(Z_TAB);
    if (type != TouchEventType::Ended || !acceptsTouches())
        return;
    // Cuts off sounds still playing, so quick changes of tab do not pile up.
    Util::stopAllEffects();
    Util::playSound(TAB_SOUNDS[tabIndex(camp)]);
    setBagButtonFocusAndZorder(camp);
    showCardsByCamp(camp);
    scrollView->jumpToPercentVertical(0);
}

void BagLayer::setBagButtonFocusAndZorder(UnitCamp camp)
{
    selectedCamp = camp;
    for (int i = 0; i < TAB_COUNT; ++i) {
        const bool selected = i == tabIndex(camp);
        // The selected tab takes no touches, so tapping it again cannot lay out the same cards a
        // second time.
        tabs[i]->setTouchEnabled(!selected);
        tabs[i]->setSelected(selected);
    }
}

} // namespace vexmoor
