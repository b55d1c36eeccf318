#pragma once

#include "engine/render/View.h"

#include <memory>
#include <string>

namespace engine {

/// The engine's life from start to shutdown: its folders, stored settings, view and sound. One at a time.
class Runtime {
public:
    struct Options {
        std::string assetFolder, dataFolder;
        View::Options view;
        bool sound = false;
    };

    /// Null when the engine cannot start, with the reason in `error`.
    static std::unique_ptr<Runtime> start(const Options& options, std::string& error);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Abandons loads and requests and exits the scene. The application lets go of its own objects after this.
    void endScene();

private:
    Runtime() = default;
};

} // namespace engine
