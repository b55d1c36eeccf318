/*
 * Searches the mission table for stages led by the card's kind and lists them as buttons in a
 * scroll view. Stage numbers and buttons sit in two vectors in the same order, so a pressed
 * button's index gives its stage. An open stage closes this list and opens the stage map at that
 * stage, on hard or normal; a closed one brings a toast.
 */
#include "game/frontend/stages/DropCardLayer.h"

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <cmath>

namespace vexmoor {
namespace {

constexpr int Z_TOAST = 20;
constexpr Color NAME_COLOR{102, 61, 31}, DETAIL_COLOR{153, 51, 1}, LOCKED_TINT{166, 166, 166};
constexpr float PRESSED_SCALE = 0.95f;

// The list grows by a little more for each extra row than the step between rows, so the last row
// keeps some room beneath it.
constexpr int ROWS_IN_VIEW = 3;
/// Each row beyond those in view adds `ROW_ROOM` to the list.
constexpr float ROW_ROOM = 54, ROW_PITCH = 51, FIRST_ROW_DEPTH = 30, ROW_X = 188;

/// Cards of this many stars are sought on the hard stages, which open with the second chapter.
constexpr int HARD_DROP_STARS = 2, HARD_OPENS_AT_STAGE = Chapter::stageOf(2, 1);

// Judged by normal progress alone, and inclusive: with the normal stage at 7, stage 7 is open and
// 8 is not.
bool isOpen(int stage)
{
    return stage <= Player::getInstance()->getNormalStage();
}

// The position is the caption's bottom left corner, so texts of different lengths start at the
// same place on each button.
void addCaption(Button* button, const std::string& text, float fontSize, Vec2 position)
{
    Label* label = Label::create(FontConfig{DropCardLayer::FONTNAME, fontSize}, text, TextAlign::Center);
    label->setTextColor(NAME_COLOR);
    label->setAnchorPoint(Anchor::BOTTOM_LEFT);
    label->setPosition(position);
    button->addChild(label);
}

// Both button states use the same picture; the feedback for a press is the scaling in
// DropStageCardButtonCallBack. A closed stage is only tinted and stays touchable, so that a tap
// can explain itself. The name lookup counts from 0, hence `stage - 1`.
Button* createStageButton(int stage)
{
    Button* button = Button::create("DropCard_StageButton.png", "DropCard_StageButton.png");
    const int chapter = Chapter::convertStage2ChapterAndMission(stage).first;
    addCaption(button, "第" + Util::TtoS(chapter) + "章:", 30, {15, 16});
    addCaption(button, Chapter::getStageNameByStageNumber(stage - 1), 26, {130, 18});
    if (!isOpen(stage))
        button->setColor(LOCKED_TINT);
    return button;
}

} // namespace

// The order matters: the search needs the card, and the buttons need both the widgets and the
// stages found.
bool DropCardLayer::init(Card* card)
{
    BackkeyInterface::init();
    m_ptrCard = card;
    initWidgets();
    findCardInChapter();
    createDropStageButtons();
    return true;
}

void DropCardLayer::initWidgets()
{
    Widget* root = Screen::loadLayout(this, "UI/MainMenu/DropCardLayer/DropCardLayer_1.ExportJson");
    m_ptrBackground = Screen::find(root, "DropCard_background");
    m_ptrScrollView = Screen::find<ScrollView>(root, "DropCard_ScrollView");
    Screen::onTap(Screen::find<Button>(root, "DropCard_CancelButton"), [] {
        Util::playSound(Sounds::BACK_CLICK);
        MainMenuScene::s_ptrMainMenu->hideDropCardStageLayer();
    });

    for (const char* name : {"DropCard_DropDetailLabel1", "DropCard_DropDetailLabel2"}) {
        auto* detail = Screen::find<Text>(root, name);
        detail->setFontName(FONTNAME);
        detail->setTextColor(DETAIL_COLOR);
    }
    m_ptrNameLabel = Screen::find<Text>(root, "DropCard_NameLabel");
    Util::setFontNameAndSize(m_ptrNameLabel, 36);
    m_ptrNameLabel->setTextColor(NAME_COLOR);
}

// Only the first enemy of each row counts as its leader. Row 0 is stage 1, so a kind that leads
// rows 0 and 7 gives stages 1 and 8. A kind that leads no row leaves the list empty, and no
// buttons are made.
void DropCardLayer::findCardInChapter()
{
    for (int stage = 1; const std::vector<UnitKind>& enemies : Chapter::MISSION_ENEMY) {
        if (enemies.front() == m_ptrCard->getKind())
            m_vStages.push_back(stage);
        ++stage;
    }
}

void DropCardLayer::createDropStageButtons()
{
    CardView* view = m_ptrCard->createCardView(CardViewType::Collection);
    view->setPosition(115, 400);
    m_ptrBackground->addChild(view);
    m_ptrNameLabel->setString(m_ptrCard->m_ptrUnit->getUnitName());

    for (const int stage : m_vStages) {
        // Appended in the order of m_vStages; the callback relies on equal indices in both
        // vectors.
        Button* button = m_vStageButtons.emplace_back(createStageButton(stage));
        Screen::bind(button, this, &DropCardLayer::DropStageCardButtonCallBack);
    }
    addButton2ScrollView();
}

// Sizes the inner container and lays the rows from its top down. Five buttons are 2 beyond the
// view and add 108: a view 200 high becomes 308, with rows at 278, 227, 176, 125 and 74.
void DropCardLayer::addButton2ScrollView()
{
    const Size view = m_ptrScrollView->getContentSize();
    // The size is made signed before the subtraction; unsigned, two buttons less 3 would wrap to a
    // huge number instead of being raised to 0.
    const int rowsBeyond = std::max(0, static_cast<int>(m_vStageButtons.size()) - ROWS_IN_VIEW);
    const Size inner{std::trunc(view.width), std::trunc(view.height + ROW_ROOM * static_cast<float>(rowsBeyond))};
    m_ptrScrollView->setInnerContainerSize(inner);

    float y = inner.height - FIRST_ROW_DEPTH;
    for (Button* button : m_vStageButtons) {
        button->setPosition(ROW_X, y);
        m_ptrScrollView->addChild(button);
        y -= ROW_PITCH;
    }
}

void DropCardLayer::DropStageCardButtonCallBack(Ref* sender, TouchEventType type)
{
    auto* button = static_cast<Button*>(sender);
    // Any event but Began restores the full size, so the button springs back as soon as the finger
    // moves.
    button->setScale(type == TouchEventType::Began ? PRESSED_SCALE : 1);
    if (type != TouchEventType::Ended)
        return;
    Util::playSound(Sounds::BUTTON_CLICK);
    const int stage = m_vStages[static_cast<std::size_t>(Util::indexOfVector(m_vStageButtons, button))];
    if (isOpen(stage))
        goToStage(stage);
    else
        Screen::toast(this, Z_TOAST, ToastLayer::STAGE_NOT_PASS);
}

// Chooses hard only if the card has enough stars, the hard stages are open and hard progress has
// reached this stage. For example, stage 4 with hard progress at 3 opens on normal.
void DropCardLayer::goToStage(int stage)
{
    // Worked out before the list is hidden, as it reads the card that this layer holds. After the
    // hiding only locals are used.
    const bool hard = m_ptrCard->m_nStars >= HARD_DROP_STARS && isOpen(HARD_OPENS_AT_STAGE) &&
                      stage <= Player::getInstance()->getHardStage();
    MainMenuScene* hub = MainMenuScene::s_ptrMainMenu;
    hub->hideDropCardStageLayer();
    hub->showStageSelectLayer(stage, hard ? Chapter::HARD : Chapter::NORMAL, StageSelectType::Jump);
}

} // namespace vexmoor
