#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/battle/units/UnitKind.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace vexmoor {

/// The black screen through which every change of scene passes. It covers the scene that is leaving, has the next
/// scene's atlases and armatures loaded in the background while a unit walks above the progress bar, and switches once
/// everything has arrived and the bar is full.
class VexmoorLoading : public LayerColor {
public:
    enum class LoadingLayer {
        None,
        CoverToMainMenu,
        MainMenuToBattle,
        BattleToMainMenu,
        MainMenuToArena,
        ArenaToMainMenu
    };
    /// What a target loads, and which scene it builds.
    enum class LoadingArmature { MainMenu, Battle, Arena };

    /// While it is set, every back-key handler does nothing.
    static inline VexmoorLoading* s_ptrLoading = nullptr;
    /// The unit armature files handed to the engine in this run, whether or not they have arrived yet.
    static inline std::set<std::string> s_LoadedArmatureFiles;
    /// The files that the running loading fetches in the background.
    static inline std::set<std::string> s_ToBeLoadedArmatureFiles;

    // The atlas pages of each scene; the frames are in the ".plist" of the same name.
    static const std::vector<std::string> s_vMainMenuResource;
    static const std::vector<std::string> s_vBattleFieldResource;
    static const std::vector<std::string> s_vPvPBattleFieldResource;

    static const std::vector<std::wstring> s_strGameTips;
    /// By camp, then by kind.
    static const std::vector<std::vector<std::wstring>> s_strUnitTips;

    /// Covers `parent` and starts the change of scene. Does nothing while another loading runs.
    static void loading(LoadingLayer target, Node* parent);
    /// Takes the frames of one of the lists above out of the frame cache.
    static void releaseFrames(const std::vector<std::string>& pages);

    static VexmoorLoading* create() { return make<VexmoorLoading>(); }
    ~VexmoorLoading() override;
    bool init();
    void update(float dt) override;
    void onExitTransitionDidStart() override;

    /// Builds the picture of the first owned card that has none.
    static void createCardView4CardBox();

private:
    /// What a scene needs loaded, and who hears of its arrival.
    struct Needs {
        const std::vector<std::string>& pages;
        void (VexmoorLoading::*pageLoaded)(Texture*);
        void (VexmoorLoading::*armatureLoaded)(float);
    };

    static Needs needsOf(LoadingArmature scene);
    int& completionsOf(LoadingArmature scene) { return m_nCompletions[static_cast<std::size_t>(scene)]; }

    void start(LoadingLayer target);
    void placeLoadingBar(LoadingBar* bar, float xOffset);
    static void playTitleMusic();

    void enterMainMenu() { load(LoadingArmature::MainMenu); }
    void enterBattleField() { load(LoadingArmature::Battle); }
    void enterPvPBattleField() { load(LoadingArmature::Arena); }
    void load(LoadingArmature scene);
    void loadCardsArmature(LoadingArmature scene);
    void preloadScreenPictures();

    /// Puts the frames of whichever of `pages` the texture is into the frame cache.
    static void createSpriteFrameFromTexture2D(const Texture* texture, const std::vector<std::string>& pages);
    void mainmenuResourceLoaded(Texture* texture) { resourceLoaded(LoadingArmature::MainMenu, texture); }
    void battleFieldResourceLoaded(Texture* texture) { resourceLoaded(LoadingArmature::Battle, texture); }
    void battleFieldPvPResourceLoaded(Texture* texture) { resourceLoaded(LoadingArmature::Arena, texture); }
    void resourceLoaded(LoadingArmature scene, const Texture* texture);
    void armatureInMainMenuLoaded(float progress) { armatureLoaded(LoadingArmature::MainMenu, progress); }
    void armatureInBattleLoaded(float progress) { armatureLoaded(LoadingArmature::Battle, progress); }
    void armatureInPvPBattleLoaded(float progress) { armatureLoaded(LoadingArmature::Arena, progress); }
    void armatureLoaded(LoadingArmature scene, float progress);

    /// Returns the file shown, or nothing when there is no armature to show.
    std::string showArmatureInLoading(const std::set<std::string>& loaded);
    static UnitKind getLoadingUnitInfor(const std::string& animationName);
    void showTip(const std::wstring& tip);

    void loadingFinished(LoadingArmature scene);
    void finishLoadingStep();

    LoadingLayer m_eTarget = LoadingLayer::None;
    LoadingArmature m_eScene = LoadingArmature::MainMenu;
    LoadingBar* m_ptrProgressBar = nullptr;
    int m_nProgress = 0;
    /// By scene: one for each page that has arrived, and one for all its armatures together.
    std::array<int, 3> m_nCompletions{};
    int m_nScreenPicturesAwaited = 0;
    bool m_bFinished = false;
};

} // namespace vexmoor
