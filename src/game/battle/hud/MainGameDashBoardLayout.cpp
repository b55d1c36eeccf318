// The HUD's set-up: its widgets, and their places on screens of different widths.

#include "game/battle/hud/MainGameDashBoard.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/TextAtlas.h"
#include "game/battle/BattleWidgets.h"
#include "game/battle/MainGame.h"
#include "game/battle/hud/UnitRadar.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/ui/Screen.h"
#include "game/util/Util.h"

#include <algorithm>

namespace vexmoor {

using namespace BattleWidgets;

namespace {

constexpr float LAYOUT_WIDTH = 960;
// The ore in hand with the stage's name, and the skill with the diamonds: the bar's two ends.
constexpr const char* MINE_WIDGETS[] = {"Image_mine_board", "AtlasLabel_mine_num",   "Image_mine",
                                        "Label_mine_level", "AtlasLabel_mine_level", "Image_title_board"};
constexpr const char* SKILL_WIDGETS[] = {"Image_skill_fire", "Image_skill_price", "Image_diamond_board",
                                         "Image_diamond", "AtlasLabel_total_diamond_num"};
constexpr Color CLOCK_COLOR{252, 252, 178};
constexpr Color TITLE_COLOR{251, 183, 38};
enum ZOrder { Z_RADAR = -1, Z_CARD = 1, Z_FIGHT_ANIMATION = 1 };

void shift(Node* node, Vec2 offset)
{
    node->setPosition(node->getPosition() + offset);
}

} // namespace

// Half of the width beyond the layout's 960, and 0 on narrower screens: a visible width of 1136
// leaves 88 on either side.
float MainGameDashBoard::getSideMargin()
{
    return std::max(0.0f, visibleSize().width - LAYOUT_WIDTH) / 2;
}

// The order counts. The radar is placed by a widget of the loaded layout, fitToScreen moves the
// widgets and the radar has to exist for it, and parkPanels comes last because it records the
// places it finds as the ones on screen.
bool MainGameDashBoard::init()
{
    ArmatureCache::addFile(FIGHT_ANIMATION_FILE);
    initWidgets();
    initRadar();
    fitToScreen();
    parkPanels();
    return true;
}

void MainGameDashBoard::onExit()
{
    Layer::onExit();
    ArmatureCache::removeFile(FIGHT_ANIMATION_FILE);
}

void MainGameDashBoard::initWidgets()
{
    m_pRoot = Screen::loadLayout(this, "Game/GameUI/GameUI_1.ExportJson");
    m_pPauseButton = Screen::bind(m_pRoot, "Button_pause", this, &MainGameDashBoard::buttonClicked);
    m_pSpeedButton = Screen::bind(m_pRoot, "Button_speed_up", this, &MainGameDashBoard::buttonClicked);
    m_pUnitRelation = Screen::find(m_pRoot, "Image_unit_relation");
    initFortPanels();
    initClock();
    initBottomPanel();
    // The buttons stay hidden until the first slide in has ended, when runShowAction shows them.
    showButtons(false);

    m_pFightAnimation = addFightAnimation(this, getContentSize().center(), Z_FIGHT_ANIMATION);
    m_pFightAnimation->setFrameEventCallback(
        [this](Bone* bone, const std::string& name, int, int) { frameEvent(bone, name); });
}

void MainGameDashBoard::initFortPanels()
{
    constexpr float SPACING = -4;
    m_myFort = {.panel = Screen::find(m_pRoot, "Panel_my_fort"),
                .button = Screen::bind(m_pRoot, "Button_my_fort", this, &MainGameDashBoard::buttonClicked),
                .healthImage = Screen::find(m_pRoot, "Image_my_fort_health"),
                .bar = Screen::find<LoadingBar>(m_pRoot, "ProgressBar_my_fort"),
                .hp = findDigits(m_pRoot, "AtlasLabel_my_fort_hp", SPACING),
                .maxHp = findDigits(m_pRoot, "AtlasLabel_my_fort_current_hp", SPACING)};
    m_enemyFort = {.panel = Screen::find(m_pRoot, "Panel_enemy_fort"),
                   .button = Screen::bind(m_pRoot, "Button_enemy_fort", this, &MainGameDashBoard::buttonClicked),
                   .healthImage = Screen::find(m_pRoot, "Image_enemy_fort_health"),
                   .bar = Screen::find<LoadingBar>(m_pRoot, "ProgressBar_enemy_fort"),
                   .hp = findDigits(m_pRoot, "AtlasLabel_enemy_fort_hp", SPACING),
                   .maxHp = findDigits(m_pRoot, "AtlasLabel_enemy_fort_total_hp", SPACING)};
    m_myFort.bar->setPercent(100);
}

void MainGameDashBoard::initClock()
{
    m_pTimeBoard = Screen::find(m_pRoot, "Panel_time_board");
    m_pMinuteLabel = findDigits(m_pRoot, "AtlasLabel_minute", -2);
    m_pSecondLabel = findDigits(m_pRoot, "AtlasLabel_second", -2);
    // The board's colour would otherwise tint its digits a second time.
    m_pTimeBoard->setCascadeColorEnabled(false);
    for (const char* name :
         {"Panel_time_board", "AtlasLabel_minute", "AtlasLabel_second", "Image_minute", "Image_second"})
        Screen::find(m_pRoot, name)->setColor(CLOCK_COLOR);
}

void MainGameDashBoard::initBottomPanel()
{
    const Player* player = Player::getInstance();
    m_pBottomPanel = Screen::find(m_pRoot, "Image_bottom");
    findDigits(m_pRoot, "AtlasLabel_mine_level", -8, player->MineLevel);
    findDigits(m_pRoot, "AtlasLabel_skill_diamond_num", -3, Skill::getSkillNeedDiamond());
    m_pMineLabel = findDigits(m_pRoot, "AtlasLabel_mine_num", -5);
    m_pDiamondLabel = findDigits(m_pRoot, "AtlasLabel_total_diamond_num", -3, player->getDiamond());

    // A slot's picture is its lock.
    for (int slot = 1; slot <= Player::MAX_CARD_SLOTS; ++slot) {
        m_vCardSlotImages.push_back(Screen::find(m_pRoot, "Image_card_" + Util::TtoS(slot)));
        // With a CardSlot of 4, slots 5 and up show their lock. The pictures of open slots are
        // hidden but still used: initChosenCardRects takes the cards' touch areas from them, so
        // they can't be removed.
        m_vCardSlotImages.back()->setVisible(slot > player->CardSlot);
    }

    m_pSkillImage = Screen::find(m_pRoot, "Image_skill_fire");
    m_pSkillImage->setLocalZOrder(1);
    updateSkillTint();

    const std::string stage = MainGame::getStageId();
    // The id is widened one char at a time, which gives the right text only for plain ASCII ids.
    const std::wstring title = MainGame::isTrial() ? L"关卡:试炼" : L"关卡:" + std::wstring(stage.begin(), stage.end());
    m_pStageTitle = Screen::createLabel(title, 20, TITLE_COLOR);
    m_pStageTitle->setPosition(70, 12);
    // As a child of the bottom panel the title slides and scales with it, and its position counts
    // from the panel's corner.
    m_pBottomPanel->addChild(m_pStageTitle);
}

void MainGameDashBoard::initRadar()
{
    // The radar is a child of the HUD and not of the layout, so the centre of the map picture is
    // taken to screen coordinates and then into the HUD's own.
    m_radarAnchor = convertToNodeSpace(Screen::find(m_pRoot, "Image_map")->getWorldBox().center());
    m_pUnitRadar = UnitRadar::create();
    m_pUnitRadar->setPosition(m_radarAnchor);
    addChild(m_pUnitRadar, Z_RADAR);
}

void MainGameDashBoard::fitToScreen()
{
    // On a wide screen nothing is scaled; the outer parts only move apart by the side margin. With
    // a margin of 88, the player's castle panel goes 88 to the left and the enemy's 88 to the
    // right.
    if (!isNarrowScreen()) {
        const Vec2 outwards{getSideMargin(), 0};
        for (Node* left : std::initializer_list<Node*>{m_myFort.panel, m_pPauseButton, m_pSpeedButton})
            shift(left, -outwards);
        for (Node* right : {m_enemyFort.panel, m_pUnitRelation})
            shift(right, outwards);
        // The card bar's two ends keep to the corners too; its planks reach across the widest screen.
        for (const char* name : MINE_WIDGETS)
            shift(Screen::find(m_pRoot, name), -outwards);
        shift(m_pStageTitle, -outwards);
        for (const char* name : SKILL_WIDGETS)
            shift(Screen::find(m_pRoot, name), outwards);
        return;
    }

    // A narrow screen has no margin to give away, so here the parts shrink, and the castle panels
    // and buttons move towards the middle.
    m_pUnitRadar->setScale(0.8f);
    m_pUnitRadar->hideRangeTip();
    shift(m_pMinuteLabel, {0, 10});
    shift(m_pSecondLabel, {0, 10});
    for (const char* name : {"Image_minute", "Image_second"}) {
        Widget* image = Screen::find(m_pRoot, name);
        shift(image, {0, 10});
        image->setScale(0.8f);
    }
    m_myFort.panel->setScale(0.9f);
    m_enemyFort.panel->setScale(0.9f);
    shift(m_myFort.panel, {40, 10});
    shift(m_enemyFort.panel, {-40, 10});
    shift(m_pUnitRelation, {-70, 5});
    shift(m_pPauseButton, {50, 5});
    shift(m_pSpeedButton, {50, 5});
    // The card views are not children of this panel, so its scale doesn't reach them;
    // initChosenCardViews gives them a smaller scale of their own.
    m_pBottomPanel->setScale(Screen::narrowScale());
    shift(m_pBottomPanel, {0, -5});
}

void MainGameDashBoard::parkPanels()
{
    // The position is stored before the shift, so it is the one that a slide in returns to. With a
    // distance of 200, a panel resting at y = 500 waits at 700, and the bottom panel goes 200 down
    // instead.
    const auto park = [this](Node* node, float rise) {
        m_vSliders.push_back({node, node->getPosition(), {0, rise}});
        shift(node, {0, rise});
    };
    park(m_myFort.panel, m_fSlideDistance);
    park(m_enemyFort.panel, m_fSlideDistance);
    park(m_pUnitRadar, m_fSlideDistance);
    park(m_pBottomPanel, -m_fSlideDistance);
}

// The areas come first because the views take their number and places from them. All three steps
// expect the bar to be parked still, so this has to run before the first slide.
void MainGameDashBoard::initChosenCard()
{
    initChosenCardRects();
    initSkillRect();
    initChosenCardViews();
}

void MainGameDashBoard::initChosenCardRects()
{
    // Cards beyond the number of slots get no area and therefore no view, and spare slots are left
    // out. This also runs on each update until the cards have arrived.
    const std::size_t count = std::min(MainGame::getInstance()->getChosenCards().size(), m_vCardSlotImages.size());
    m_vChosenCardRects.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        m_vChosenCardRects[i] = m_vCardSlotImages[i]->getWorldBox();
}

void MainGameDashBoard::initSkillRect()
{
    // The skill's area is measured once and not tracked, so the distance that the parked bar still
    // has to rise is added now. Called with the bar already up, this would put the area 200 too
    // high.
    const Vec2 centre = m_pSkillImage->getWorldBox().center() + Vec2{0, m_fSlideDistance};
    const Size size = m_pSkillImage->getContentSize() * 1.2f;
    // The area is a fifth larger than the picture's content size, about the same centre: a content
    // width of 100 gives an area 120 wide that starts 60 left of the centre.
    m_skillRect = {centre - size.center(), size};
}

void MainGameDashBoard::initChosenCardViews()
{
    const Vec2 away{0, -m_fSlideDistance};
    for (std::size_t i = 0; i < m_vChosenCardRects.size(); ++i) {
        CardView* view = MainGame::getInstance()->getChosenCards()[i]->createCardView(CardViewType::Battle);
        view->setPosition(convertToNodeSpace(m_vChosenCardRects[i].center()));
        view->setScale(isNarrowScreen() ? 0.75f : 0.85f);
        addChild(view, Z_CARD);
        m_vChosenCardViews.push_back(view);
        // Unlike in parkPanels, the view already stands at its place off screen, so taking `away`
        // off gives the place on screen: parked at y = -150, it rests at -150 + 200 = 50.
        m_vSliders.push_back({view, view->getPosition() - away, away});
    }
}

Vec2 MainGameDashBoard::getCardPlace(int index) const
{
    // The resting place is read from the slider and not from the view, so the answer is the same
    // during a slide. Each view got its slider when it was built, so the search finds one for an
    // index within m_vChosenCardViews.
    return convertToWorldSpace(std::ranges::find(m_vSliders, m_vChosenCardViews[index], &Slider::node)->shown);
}

} // namespace vexmoor
