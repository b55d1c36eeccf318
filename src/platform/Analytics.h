#pragma once

#include <string>

namespace platform {

/// Usage analytics. Nothing leaves the machine: each event becomes one line in the engine's journal.
class Analytics {
public:
    /// The load hook's hand-over; the events need nothing of Java.
    static void setJavaVM(void* machine);

    static void start(const std::string& applicationKey, const std::string& channel);
    /// To be called every frame; it times the session, whose length the background and end events carry.
    static void update(float dt);
    static void enterBackground();
    static void enterForeground();
    static void end();

    static void startLevel(const std::string& level);
    static void finishLevel(const std::string& level);
    static void failLevel(const std::string& level);
    /// Something was bought with the game's own money.
    static void spend(const std::string& item, int amount, double price);
    static void setUserInfo(const std::string& userId, int sex, int age, const std::string& source);
    static void setUserLevel(const std::string& level);
};

} // namespace platform
