#pragma once

#include "engine/input/EventListener.h"

#include <string_view>
#include <vector>

namespace engine {

/// Routes the finger, the keys and named events to their listeners. A handler may change the scene and its listeners
/// freely: one that is added hears the next event, one that is removed hears nothing more.
class EventDispatcher {
public:
    /// A finger that is already down is cancelled first.
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    void keyReleased(KeyCode key);

    /// Lower priorities hear first.
    void addListener(CustomListener* listener, int priority);
    void removeListener(CustomListener* listener);
    void dispatchCustomEvent(std::string_view name);

    void clear();

private:
    using TouchHandler = std::function<void(Touch*)> TouchListener::*;

    struct Subscription {
        RefPtr<CustomListener> listener;
        int priority;
    };

    static bool isListening(const EventListener& listener);
    void finishTouch(TouchHandler handler);

    Touch touch;
    std::vector<RefPtr<TouchListener>> claimants;
    std::vector<Subscription> subscriptions;
};

} // namespace engine
