/*
 * Walks the running scene's node tree to find what a touch could reach, and answers questions
 * about the state the game is in. `take` gathers the targets in the order of the walk, which
 * decides what a backdrop shields. The questions combine the game's global pointers with a search
 * of the same tree for a type of node, and `isAskedToQuit` builds on `isAtPlainHub`.
 */
#include "monkey/Sight.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/battle/MainGame.h"
#include "game/battle/arena/PvPLayer.h"
#include "game/battle/result/GameCompleteLayer.h"
#include "game/data/CardView.h"
#include "game/frontend/CoverScene.h"
#include "game/frontend/VexmoorLoading.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/PopDialogLayer.h"
#include "monkey/Monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>

namespace monkey {

using namespace vexmoor;

namespace {

/// A target this large is a backdrop that shields whatever lies beneath it.
constexpr float BACKDROP_SHARE = 0.9f;
constexpr std::array WAYS_OUT{"close", "back", "continue", "quit", "cancel", "ok"};

// Finds the words anywhere in the name, after lowering its case because the list is in lower case:
// "BtnClose" matches "close".
bool isWayOut(const Node& node)
{
    std::string name = node.getName();
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(WAYS_OUT, [&name](const char* word) { return name.find(word) != std::string::npos; });
}

// Leaves out the position, so that equal buttons on one layer share a kind. The search for the
// layer starts at the parent, and its part stays empty if there is none.
std::string kindOf(const Node& node, const NodeDescription& shown)
{
    const Node* screen = node.getParent();
    while (screen && !dynamic_cast<const Layer*>(screen))
        screen = screen->getParent();
    return std::string(screen ? typeid(*screen).name() : "") + typeid(node).name() + node.getName() + shown.frame;
}

// Matches the exact type only; a class derived from `Kind` does not count.
template <class Kind>
bool isShown()
{
    bool found = false;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        scene->walk([&found](Node& node, int) { found = found || typeid(node) == typeid(Kind); }, true);
    return found;
}

} // namespace

Sight Sight::take()
{
    const Rect screen{{}, visibleSize()};
    Sight sight;
    const auto look = [&](Node& node, int) {
        // One test covers three numbers, since an infinity or NaN in any of them keeps the sum
        // from being finite.
        if (!std::isfinite(node.getPosition().x + node.getPosition().y + node.getRotation()))
            throw Fault(std::string("a node is nowhere: ") + typeid(node).name());
        NodeDescription shown;
        node.describe(shown);
        // Noted before the test for listening, as the circle need not take touches itself.
        if (shown.frame == "tutorial_circle.png")
            sight.pointedAt = node.getWorldBox();
        // The battle takes the touches of the cards in its bar itself.
        const bool listens = shown.touch || (MainGame::getInstance() && typeid(node) == typeid(CardView));
        // Clipping to the screen empties the box of a target that lies wholly outside, which drops
        // it below.
        const Rect box = listens ? node.getWorldBox().intersection(screen) : Rect{};
        if (box.size.isEmpty())
            return;
        // On a screen of 1000 by 500, a box over 450,000 in area shields all targets found so far.
        // It is added only afterwards, so it does not shield itself.
        if (box.size.width * box.size.height > BACKDROP_SHARE * screen.size.width * screen.size.height) {
            for (Target& beneath : sight.targets)
                beneath.isShielded = true;
        }
        sight.targets.push_back({.box = box, .kind = kindOf(node, shown), .isWayOut = isWayOut(node)});
    };
    Director::getInstance()->getRunningScene()->walk(look, true);
    return sight;
}

bool isAtTitle()
{
    return !MainMenuScene::s_ptrMainMenu && isShown<CoverScene>();
}

bool isAtPlainHub()
{
    const MainMenuScene* hub = MainMenuScene::s_ptrMainMenu;
    return hub && !hub->hasOpenScreen() && !VexmoorLoading::s_ptrLoading;
}

bool isAskedToQuit()
{
    return isAtPlainHub() && isShown<PopDialogLayer>();
}

bool isBattleRunning()
{
    // The result layer ends the battle here even while its objects still exist.
    return (MainGame::getInstance() || PvPLayer::s_ptrPvPLayer) && !Director::getInstance()->isPaused() &&
           !isShown<GameCompleteLayer>();
}

bool isArenaFighting()
{
    return PvPLayer::s_ptrPvPLayer && PvPLayer::s_ptrPvPLayer->m_eGameState == PvPLayer::GameState::Fighting;
}

} // namespace monkey
