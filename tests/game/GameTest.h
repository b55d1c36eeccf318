#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/app/Start.h"
#include "game/battle/EnemyCreateManager.h"
#include "game/battle/MainGame.h"
#include "game/battle/field/Fort.h"
#include "game/battle/field/Mine.h"
#include "game/battle/result/GameCompleteLayer.h"
#include "game/cards/bag/BagLayer.h"
#include "game/cards/draw/DrawCardEffectLayer.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Chapter.h"
#include "game/data/Player.h"
#include "game/data/ResearchCenter.h"
#include "game/frontend/VexmoorLoading.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/frontend/popups/RankLevelUpLayer.h"
#include "game/frontend/popups/SettingLayer.h"
#include "game/net/Networker.h"
#include "game/progression/TheTrialLayer.h"
#include "game/ui/BackkeyInterface.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/ui/Tutorial.h"
#include "game/util/Util.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace vexmoor {

/// The engine with the game's resident atlases, a blank player record (no cards, no money, nothing stored), the
/// tutorial finished, the game's statics as a new run has them (the first story stage chosen), and UTC as the local
/// time zone.
class GameTest : public EngineTest {
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
        EngineTest::SetUp();
        for (const char* atlas : {"Game/cardview.plist", "tutorial.plist", "UI/CommonBG/Stone.plist"})
            SpriteFrameCache::addSpriteFramesWithFile(atlas);
        startAsANewRun();
        Tutorial::s_tutorialStep = Tutorial::FINISHED;
    }

    void TearDown() override
    {
        Director::getInstance()->reset();
        stopGame();
        EngineTest::TearDown();
    }

    static Player& player() { return *Player::getInstance(); }

    /// Loads the frames of the loading scene's picture pages, as it does before a scene that needs them.
    static void loadFrames(const std::vector<std::string>& pages)
    {
        for (std::string page : pages) {
            Util::StringReplace(page, ".png", ".plist");
            SpriteFrameCache::addSpriteFramesWithFile(page);
        }
    }

    /// Makes a new town, as the loading scene does, and lets what it opens by itself pop in.
    static MainMenuScene* makeTown()
    {
        // The earlier town leaves, and takes its pictures with it, before the next one is made.
        show(Scene::create());
        loadFrames(VexmoorLoading::s_vMainMenuResource);
        show(MainMenuScene::createScene());
        step(60);
        return MainMenuScene::s_ptrMainMenu;
    }

    /// Forgets the record in memory and loads the stored one, as a new run does; the first time, that makes a new one.
    static void restart()
    {
        CardView::s_lCardViews.clear();
        Player::destroyInstance();
        forgetResearch();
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
    /// The research multipliers that a stored record builds on, as a new run starts them.
    static void forgetResearch() { Fort::s_fResearchEffect = Mine::s_fResearchEffect = 1; }

    /// Every test binary runs its tests one after another in one process, so whatever an earlier test left in the
    /// game's statics (the chosen battle, the tutorial, counters kept for the session) is put back here.
    static void startAsANewRun()
    {
        MainGame::s_mainGameType = MainGame::STORY;
        MainGame::s_eControlStyle = MainGame::DRAG_CARD;
        Chapter::s_nCurChapter = Chapter::s_nCurMission = 1;
        Chapter::s_gameDifficulty = Chapter::NORMAL;
        TheTrialLayer::s_trailType = TheTrialLayer::NONE;
        TheTrialLayer::s_trailDifficulty = 0;
        // Its own reset keeps the size of the last group, which a new battle goes on from.
        *EnemyCreateManager::getInstance() = {};
        EnemyCreateManager::getInstance()->reset();
        GameCompleteLayer::s_nLoseTimes = GameCompleteLayer::s_noPvEDropTimes =
            GameCompleteLayer::s_noPvEDropHardTimes = GameCompleteLayer::s_noTrialDropTimes =
                GameCompleteLayer::s_noTrialNoEndDropTimes = 0;
        forgetResearch();
        ResearchCenter::s_researchState = ResearchCenter::IDLE;
        ResearchCenter::s_nResearchingIndex = ResearchCenter::s_nResearchPeriod = ResearchCenter::s_nResearchStartTime =
            ResearchCenter::s_nResearchTimeTick = 0;

        Tutorial::m_vImageTags.clear();
        BackkeyInterface::s_bBackkeyHandled = BackkeyInterface::s_bTutorialShield = false;
        ToastLayer::s_isShowingToastLayer = false;
        MainMenuScene::s_showLayerType = MainMenuScene::ShowLayerType::None;
        MainMenuScene::s_settledGift.reset();
        DrawCardEffectLayer::s_DrawCardType = DrawCardEffectLayer::DrawCardType::TenCards;
        BagLayer::s_bNeedRefresh = false;
        BattlePreparingLayer::s_nTeamGS = 0;
        SettingLayer::s_nCoinCount = SettingLayer::s_nDiamondCount = 0;
        SettingLayer::s_strCardName.clear();
        RankLevelUpLayer::s_nPreRankLv = RankLevelUpLayer::s_nCurrentRankLv = RankLevelUpLayer::s_nPreStamina =
            RankLevelUpLayer::s_nCurrentStamina = RankLevelUpLayer::s_nPreStaminaLimit =
                RankLevelUpLayer::s_nCurrentStaminaLimit = RankLevelUpLayer::s_nPreCityLv =
                    RankLevelUpLayer::s_nCurrentCityLv = 0;
        Networker::s_timeStamp = 0;
        Networker::s_strGiftCode.clear();
        // The engine's caches were emptied when the last test's runtime ended.
        VexmoorLoading::s_LoadedArmatureFiles.clear();
        VexmoorLoading::s_ToBeLoadedArmatureFiles.clear();
    }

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
