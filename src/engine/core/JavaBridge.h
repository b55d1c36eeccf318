#pragma once

#include <atomic>

struct JavaVM_;

namespace engine {

/// Keeps the Java virtual machine that loaded the game's library; null on the desktop.
struct JavaBridge {
    static inline std::atomic<JavaVM_*> machine = nullptr;
};

} // namespace engine
