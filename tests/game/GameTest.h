#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/app/Start.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/ui/BackkeyInterface.h"
#include "game/ui/Screen.h"
#include "game/ui/Tutorial.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace vexmoor {

/// The engine with the game's resident atlases, a blank player record (no cards, no money, nothing stored), the
/// tutorial finished, and UTC as the local time zone.
class GameTest : public EngineTest {
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
        EngineTest::SetUp();
        for (const char* atlas : {"Game/cardview.plist", "tutorial.plist", "UI/CommonBG/Stone.plist"})
            SpriteFrameCache::addSpriteFramesWithFile(atlas);
        Tutorial::s_tutorialStep = Tutorial::FINISHED;
        BackkeyInterface::s_bBackkeyHandled = BackkeyInterface::s_bTutorialShield = false;
    }

    void TearDown() override
    {
        Director::getInstance()->reset();
        stopGame();
        EngineTest::TearDown();
    }

    static Player& player() { return *Player::getInstance(); }

    /// Forgets the record in memory and loads the stored one, as a new run does; the first time, that makes a new one.
    static void restart()
    {
        CardView::s_lCardViews.clear();
        Player::destroyInstance();
        player().Deserialize();
    }

    /// Adds a card, with its picture, to the collection.
    static Card* own(UnitKind kind, int level = 1, int stars = 1)
    {
        return Screen::giveCard(Card::createMyCard(kind.camp, kind.index, level, stars))->m_pCard;
    }

    /// The texts, and the pictures, that are visible at or below a node, in drawing order.
    static std::vector<std::string> textsIn(Node* root)
    {
        return describeAll(root, [](const NodeDescription& shown) { return shown.text.value_or(""); });
    }
    static std::vector<std::string> picturesIn(Node* root)
    {
        return describeAll(root, [](const NodeDescription& shown) { return shown.frame; });
    }

private:
    static std::vector<std::string> describeAll(Node* root, std::string pick(const NodeDescription&))
    {
        std::vector<std::string> found;
        const auto collect = [&](Node& node, int) {
            NodeDescription description;
            node.describe(description);
            if (std::string value = pick(description); !value.empty())
                found.push_back(std::move(value));
        };
        root->walk(collect, true);
        return found;
    }
};

/// The same with GL, for pixels and screenshots.
class DrawingGameTest : public GameTest {
protected:
    DrawingGameTest() { options.view.kind = View::Kind::Offscreen; }
};

} // namespace vexmoor
