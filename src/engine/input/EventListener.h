#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {

/// The one finger, in world space.
class Touch {
public:
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
    Vec2 getDelta() const { return location - previous; }

    Vec2 location, previous, start;
};

/// Touch and key listeners belong to a node (`Node::addListener`) and hear events while it is in the running scene,
/// hidden or not, topmost first.
class EventListener : public Ref {
public:
    void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }

private:
    friend class Node;
    friend class EventDispatcher;

    bool enabled = true;
    Node* owner = nullptr;
};

class TouchListener : public EventListener {
public:
    static TouchListener* create() { return make<TouchListener>(); }
    bool init() { return true; }

    /// Whether listeners further down are kept from a touch that this one claims.
    void setSwallowTouches(bool value) { swallows = value; }
    bool isSwallowTouches() const { return swallows; }

    /// Returns true to claim the touch, and so to hear the rest of it.
    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved, onTouchEnded, onTouchCancelled;

private:
    bool swallows = false;
};

class KeyEvent {
public:
    /// Keeps the key from the listeners further down, which otherwise all hear it.
    void stopPropagation() { stopped = true; }
    bool isStopped() const { return stopped; }

private:
    bool stopped = false;
};

class KeyListener : public EventListener {
public:
    using Handler = std::function<void(KeyCode, KeyEvent*)>;

    static KeyListener* create(Handler released) { return make<KeyListener>(std::move(released)); }
    bool init(Handler released)
    {
        onKeyReleased = std::move(released);
        return true;
    }

    Handler onKeyReleased;
};

/// Hears a named event. It belongs to no node: see `EventDispatcher::addListener`.
class CustomListener : public EventListener {
public:
    static CustomListener* create(std::string event, std::function<void()> handler)
    {
        return make<CustomListener>(std::move(event), std::move(handler));
    }
    bool init(std::string event, std::function<void()> handler)
    {
        eventName = std::move(event);
        onEvent = std::move(handler);
        return true;
    }

    std::string eventName;
    std::function<void()> onEvent;
};

} // namespace engine
