#pragma once

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace host {

class Session;

/// Plays the phone in a window: the mouse is the finger, Escape the back key, and minimising goes to the background.
class Desktop {
public:
    explicit Desktop(Session& running) : session(running) {}

    /// Returns when the window is closed or the game ends itself.
    void run();

private:
    void runFrame(float dt);
    bool isAsleep() const;
    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& event);
    void followTextFocus();

    Session& session;
    bool closing = false, typing = false, composing = false, backspaceEdits = false;
};

} // namespace host
