/*
 * Carries out a change of scene by counting arrivals. `loading` adds the layer to the scene that
 * is leaving, `start` builds the bar and chooses the scene to load, and `load` requests the
 * armatures, the atlas pages and, for the hub, the large pictures. The callbacks of these requests
 * only register frames and keep counts. `update` compares the counts with what is expected in each
 * frame, moves the bar and finally replaces the scene.
 */
#include "game/frontend/VexmoorLoading.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "game/battle/MainGame.h"
#include "game/battle/arena/PvPLayer.h"
#include "game/battle/units/Unit.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/util/GameConstants.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <algorithm>

namespace vexmoor {
namespace {

/// The large pictures of the screens that are opened most, which would stall the frame that first shows them.
constexpr const char* SCREEN_PICTURES[] = {
    "UI/CommonBG/WoodBG.png",
    "UI/CommonBG/stones.png",
    "UI/MainMenu/BagLayer/BagLayer_10.png",
    "UI/MainMenu/CardDisplayLayer/CardDisplayLayer_10.png",
    "UI/BattlePreparing/BattlePreparingLayer/BattlePreparingLayer_10.png",
    "UI/MainMenu/bg_gray_layer.png",
    "UI/MainMenu/ResourceDlgLayer/ResourceDlgLayer_10.png",
    "UI/MainMenu/ResourceDlgLayer/digits.png",
    "Game/card_level_number.png",
};

using LoadingArmature = VexmoorLoading::LoadingArmature;

// Serves both for the layer within its parent and for the children within the layer. The bars go
// one lower, so the frame, the unit and the tip lie over them.
constexpr int Z_TOP = 9979312;
constexpr Size BAR_SIZE{684, 26};
constexpr int PROGRESS_FULL = 100;
constexpr int PROGRESS_LEAST_SHOWN = 5;
/// Added each frame, on top of the usual 1, once nothing is awaited any more.
constexpr int PROGRESS_HURRY = 3;
constexpr Director::SlideIn SLIDE_IN{0.4f, Director::SlideIn::From::Right};

Vec2 barCentre()
{
    return {visibleSize().width / 2, visibleSize().height / 3};
}

// "UI/CommonBG/Stone.png" becomes "UI/CommonBG/Stone.plist".
std::string atlasOf(std::string page)
{
    Util::StringReplace(page, ".png", ".plist");
    return page;
}

/// "UnitArmature/Foot/SwordMan/jianshi.ExportJson" holds the armature "jianshi".
std::string animationNameOf(const std::string& file)
{
    return Util::split(Util::split(file, '/').back(), '.').front();
}

template <class Items>
const auto& pickAny(const Items& items)
{
    // `items` must not be empty, or the range would run from 0 to -1.
    return Util::getSetElement(items, Util::random(0, static_cast<int>(items.size()) - 1));
}

/// A callback for a background load, which may outlive the layer when the game quits.
template <class Argument>
auto whileAlive(VexmoorLoading* layer, void (VexmoorLoading::*callback)(Argument))
{
    return [self = WeakPtr(layer), callback](Argument argument) {
        if (self)
            (self.get()->*callback)(argument);
    };
}

/// The player's own armatures came with the hub, so a battle needs only the enemy's.
CardRange cardsOf(LoadingArmature scene)
{
    if (scene == LoadingArmature::MainMenu)
        return Player::getInstance()->CardInBox;
    if (scene == LoadingArmature::Arena)
        return Player::getInstance()->m_lEnemyCards;
    MainMenuScene* hub = MainMenuScene::s_ptrMainMenu;
    // Without the hub or its preparing layer the range is empty, and the battle's loading fetches
    // no armatures.
    if (hub && hub->m_ptrBattlePreparingLayer)
        return hub->m_ptrBattlePreparingLayer->getPvEEnemyCards();
    return {};
}

bool everyCardHasPicture()
{
    // Comparing sizes is enough because the pictures are built in the order of the box, one for
    // each card.
    return CardView::s_lCardViews.size() >= Player::getInstance()->CardInBox.size();
}

} // namespace

void VexmoorLoading::loading(LoadingLayer target, Node* parent)
{
    if (s_ptrLoading)
        return;
    VexmoorLoading* layer = create();
    parent->addChild(layer, Z_TOP);
    // The arena's layer is centred on the screen; the others start at its corner.
    layer->setPosition(parent->convertToNodeSpace({}));
    layer->start(target);
}

void VexmoorLoading::releaseFrames(const std::vector<std::string>& pages)
{
    for (const std::string& page : pages)
        SpriteFrameCache::removeSpriteFramesFromFile(atlasOf(page));
}

VexmoorLoading::~VexmoorLoading()
{
    // Clearing the pointer lets `loading` accept the next change of scene. Only the layer that the
    // pointer names may do so.
    if (s_ptrLoading == this)
        s_ptrLoading = nullptr;
}

bool VexmoorLoading::init()
{
    LayerColor::init(withAlpha(Color::BLACK));
    s_ptrLoading = this;
    Director::getInstance()->setDesignResolution(GameConstants::DESIGN_SIZE);
    Screen::addTouchShield(this, visibleSize());
    scheduleUpdate();
    return true;
}

void VexmoorLoading::start(LoadingLayer target)
{
    Sprite* frame = Sprite::create("LoadingBarBG.png");
    frame->setPosition(barCentre());
    addChild(frame, Z_TOP);
    // Added before the progress bar at the same order, so it lies beneath it, one unit further
    // left.
    placeLoadingBar(LoadingBar::create("LoadingShader.png"), 1);
    m_ptrProgressBar = LoadingBar::create("LoadingBar.png");
    m_ptrProgressBar->setPercent(PROGRESS_LEAST_SHOWN);
    placeLoadingBar(m_ptrProgressBar, 0);

    // Must be set before the switch, since `showArmatureInLoading` reads it to choose the kind of
    // tip. It also lets `update` begin its work.
    m_eTarget = target;
    switch (target) {
    // The title music was stopped on the way into the battle or the arena, so it is started again
    // before the hub loads.
    case LoadingLayer::BattleToMainMenu:
    case LoadingLayer::ArenaToMainMenu:
        playTitleMusic();
        [[fallthrough]];
    case LoadingLayer::CoverToMainMenu:
        return enterMainMenu();
    case LoadingLayer::MainMenuToBattle:
        return enterBattleField();
    case LoadingLayer::MainMenuToArena:
        return enterPvPBattleField();
    case LoadingLayer::None:
        return;
    }
}

void VexmoorLoading::placeLoadingBar(LoadingBar* bar, float xOffset)
{
    bar->setScale9Enabled(true);
    bar->setContentSize(BAR_SIZE);
    bar->setPosition(barCentre() - Vec2(xOffset, 0));
    addChild(bar, Z_TOP - 1);
}

void VexmoorLoading::playTitleMusic()
{
    Util::playMusic(Sounds::TITLE_MUSIC);
}

VexmoorLoading::Needs VexmoorLoading::needsOf(LoadingArmature scene)
{
    using Self = VexmoorLoading;
    if (scene == LoadingArmature::MainMenu)
        return {s_vMainMenuResource, &Self::mainmenuResourceLoaded, &Self::armatureInMainMenuLoaded};
    if (scene == LoadingArmature::Battle)
        return {s_vBattleFieldResource, &Self::battleFieldResourceLoaded, &Self::armatureInBattleLoaded};
    return {s_vPvPBattleFieldResource, &Self::battleFieldPvPResourceLoaded, &Self::armatureInPvPBattleLoaded};
}

void VexmoorLoading::load(LoadingArmature scene)
{
    m_eScene = scene;
    // Settles `s_ToBeLoadedArmatureFiles`, which `loadingFinished` needs to know how many arrivals
    // to expect.
    loadCardsArmature(scene);
    const Needs needs = needsOf(scene);
    for (const std::string& page : needs.pages)
        TextureCache::addImageAsync(page, whileAlive(this, needs.pageLoaded));
    if (scene == LoadingArmature::MainMenu)
        preloadScreenPictures();
}

void VexmoorLoading::preloadScreenPictures()
{
    for (const char* picture : SCREEN_PICTURES) {
        // Counted before the request, so a callback that runs at once can't take the count below
        // zero.
        ++m_nScreenPicturesAwaited;
        TextureCache::addImageAsync(picture, [self = WeakPtr(this)](Texture*) {
            if (self)
                --self->m_nScreenPicturesAwaited;
        });
    }
}

void VexmoorLoading::createSpriteFrameFromTexture2D(const Texture* texture, const std::vector<std::string>& pages)
{
    // The callback receives a texture but no path, so its page is found by comparing it with the
    // cached texture of each page. A null texture matches none.
    for (const std::string& page : pages)
        if (texture && TextureCache::find(page) == texture)
            SpriteFrameCache::addSpriteFramesWithFile(atlasOf(page));
}

void VexmoorLoading::resourceLoaded(LoadingArmature scene, const Texture* texture)
{
    createSpriteFrameFromTexture2D(texture, needsOf(scene).pages);
    // A page counts even if its texture is null, so a failed load does not hold up the change of
    // scene.
    ++completionsOf(scene);
}

void VexmoorLoading::armatureLoaded(LoadingArmature scene, float progress)
{
    // Reports below 1 are passed over, as `loadingFinished` expects a single completion for all
    // the files together.
    if (progress >= 1)
        ++completionsOf(scene);
}

void VexmoorLoading::loadCardsArmature(LoadingArmature scene)
{
    // The hub may have asked for files that are still on their way.
    std::set<std::string> arrived = s_LoadedArmatureFiles;
    std::erase_if(arrived, [](const std::string& file) { return !ArmatureCache::isLoaded(file); });

    // The set is static and may still hold the files of an earlier loading.
    s_ToBeLoadedArmatureFiles.clear();
    for (const Card* card : cardsOf(scene))
        card->m_ptrUnit->add2ToBeLoadedArmature();
    // A file that was loaded on the spot for the walking unit leaves the set here, so it is
    // neither fetched again nor awaited.
    s_ToBeLoadedArmatureFiles.erase(showArmatureInLoading(arrived));

    for (const std::string& file : s_ToBeLoadedArmatureFiles)
        ArmatureCache::addFileAsync(file, whileAlive(this, needsOf(scene).armatureLoaded));
}

std::string VexmoorLoading::showArmatureInLoading(const std::set<std::string>& loaded)
{
    // With no file at hand and none to come there is no unit to show, and a general tip stands
    // alone.
    if (loaded.empty() && s_ToBeLoadedArmatureFiles.empty()) {
        showTip(pickAny(s_strGameTips));
        return {};
    }
    // A file that has arrived is preferred, since it costs nothing to show. Otherwise one of the
    // awaited files is loaded at once, blocking, because the unit must appear now.
    std::string file = pickAny(loaded.empty() ? s_ToBeLoadedArmatureFiles : loaded);
    if (loaded.empty())
        ArmatureCache::addFile(file);
    const std::string name = animationNameOf(file);
    const UnitKind kind = getLoadingUnitInfor(name);

    // The draws 7 to 10 choose a general tip, 4 in 10. On the way to a battle the tip is about the
    // unit on show in every case.
    const bool general = Util::random(1, 10) >= 7 && m_eTarget != LoadingLayer::MainMenuToBattle;
    showTip(general ? pickAny(s_strGameTips)
                    : s_strUnitTips[static_cast<std::size_t>(kind.camp)][static_cast<std::size_t>(kind.index)]);

    Armature* armature = Armature::create(name);
    armature->getBone(Unit::ARMATURE_SHADOWNAME[kind])->setDisplayVisible(false);
    armature->setScale(Card::UNIT_ARMATURE_SCALE[kind] * 1.5f);
    armature->setPosition(barCentre() + Vec2(0, 30));
    armature->play(Unit::movementName(Unit::UnitState::Walk));
    addChild(armature, Z_TOP);
    return file;
}

UnitKind VexmoorLoading::getLoadingUnitInfor(const std::string& animationName)
{
    // The whole name is compared, since one kind's name may be part of another's.
    const auto found = std::ranges::find(Kinds::ALL, animationName, &Unit::armatureName);
    // A name that no kind has falls back to the first kind, so the tables looked up by kind still
    // get a key.
    return found != Kinds::ALL.end() ? *found : Kinds::ALL.front();
}

void VexmoorLoading::showTip(const std::wstring& tip)
{
    Label* label = Screen::createLabel(tip, 25);
    label->setDimensions(2 * BAR_SIZE.width, 30);
    label->setPosition(barCentre() - Vec2(0, 55));
    addChild(label, Z_TOP);
}

void VexmoorLoading::createCardView4CardBox()
{
    // The number of pictures is also the index of the next card: with 3 built, the card at index 3
    // follows. One call builds one picture, which spreads the work over the frames.
    if (!everyCardHasPicture())
        CardView::s_lCardViews.emplace_back(
            CardView::create(Player::getInstance()->CardInBox[CardView::s_lCardViews.size()]));
}

void VexmoorLoading::update(float /*dt*/)
{
    // Updates are scheduled in `init`, before `start` has set a target.
    if (m_eTarget != LoadingLayer::None)
        loadingFinished(m_eScene);
}

void VexmoorLoading::loadingFinished(LoadingArmature scene)
{
    // Only the way from the cover builds and awaits the card pictures.
    const bool buildsPictures = m_eTarget == LoadingLayer::CoverToMainMenu;
    if (buildsPictures)
        createCardView4CardBox();
    // The battle has 6 pages, so 7 completions are expected with armatures to fetch and 6 without,
    // as no report would then come.
    const auto expected = std::ssize(needsOf(scene).pages) + (s_ToBeLoadedArmatureFiles.empty() ? 0 : 1);
    const bool arrived = completionsOf(scene) >= expected && m_nScreenPicturesAwaited == 0;
    if (arrived && !m_bFinished && (!buildsPictures || everyCardHasPicture()))
        finishLoadingStep();
    ++m_nProgress;
    // The counter may run past 100 while loads are pending; the bar then stays full.
    m_ptrProgressBar->setPercent(static_cast<float>(std::clamp(m_nProgress, PROGRESS_LEAST_SHOWN, PROGRESS_FULL)));
}

void VexmoorLoading::finishLoadingStep()
{
    // The caller adds 1 more after this, so a counter at 60 goes to 64 and reaches 100 after ten
    // such frames. The frame after that switches the scene.
    if (m_nProgress < PROGRESS_FULL) {
        m_nProgress += PROGRESS_HURRY;
        return;
    }
    // Keeps later updates of this layer from replacing the scene a second time.
    m_bFinished = true;
    Director* director = Director::getInstance();
    if (m_eScene == LoadingArmature::Battle)
        director->replaceScene(MainGame::createScene());
    else if (m_eScene == LoadingArmature::Arena)
        director->replaceScene(PvPLayer::createScene(), SLIDE_IN);
    else
        director->replaceScene(MainMenuScene::createScene(), SLIDE_IN);
}

void VexmoorLoading::onExitTransitionDidStart()
{
    LayerColor::onExitTransitionDidStart();
    // The title music plays on into the hub and stops only for a battle or the arena.
    if (m_eScene != LoadingArmature::MainMenu)
        Audio::stopBackgroundMusic();
}

} // namespace vexmoor
