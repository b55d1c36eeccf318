#pragma once

namespace engine {

/// The game's side of the lifecycle. Constructing one makes it the application that the host calls.
class Application {
public:
    Application() { instance = this; }
    virtual ~Application()
    {
        if (instance == this)
            instance = nullptr;
    }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance() { return instance; }

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

private:
    static inline Application* instance = nullptr;
};

} // namespace engine
