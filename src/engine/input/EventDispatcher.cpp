/*
 * Turns one finger's events, key releases and named events into calls on listeners. A touch is
 * offered from the topmost node down; the listeners that claim it are kept in `claimants` and
 * alone hear its moves and its end, while a key searches the scene afresh. Named events go through
 * `subscriptions` by priority, apart from the scene. Loops run over copies, so handlers may change
 * the live lists, and each listener is checked again before its call.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <algorithm>

namespace engine {

namespace {

/// The running scene's listeners of one kind, topmost first.
template <class Listener>
std::vector<RefPtr<Listener>> listenersFromTop()
{
    std::vector<RefPtr<Listener>> found;
    const Director* director = Director::getInstance();
    if (!director->getRunningScene() || director->isInTransition())
        return found;
    director->getRunningScene()->walk(
        [&found](Node& node, int) {
            // Backwards, so that after the reversal a node's own listeners keep the order they were added in.
            const auto& listeners = node.getListeners();
            std::for_each(listeners.rbegin(), listeners.rend(), [&found](EventListener* listener) {
                if (auto* wanted = dynamic_cast<Listener*>(listener))
                    found.emplace_back(wanted);
            });
        },
        false);
    std::ranges::reverse(found);
    return found;
}

} // namespace

bool EventDispatcher::isListening(const EventListener& listener)
{
    return listener.enabled && listener.owner && listener.owner->isActive();
}

void EventDispatcher::touchBegan(Vec2 location)
{
    // Runs before `touch` is overwritten, so the old claimants are cancelled with the old finger's
    // positions.
    touchCancelled();
    touch = {location, location, location};
    for (const auto& listener : listenersFromTop<TouchListener>()) {
        if (!isListening(*listener) || !listener->onTouchBegan)
            continue;
        // Holds the node while its handler runs, as the handler may remove it from the scene.
        const RefPtr<Node> owner = listener->owner;
        if (!listener->onTouchBegan(&touch))
            continue;
        claimants.push_back(listener);
        if (listener->isSwallowTouches())
            break;
    }
}

void EventDispatcher::touchMoved(Vec2 location)
{
    // The old location becomes `previous`: a move from (10, 10) to (13, 14) gives a delta of (3,
    // 4).
    touch.previous = std::exchange(touch.location, location);
    for (const auto& listener : std::vector(claimants)) {
        const RefPtr<Node> owner = listener->owner;
        // An earlier handler may have cancelled the touch, which empties `claimants`; the rest of
        // the copy must then hear no move.
        if (!claimants.empty() && isListening(*listener) && listener->onTouchMoved)
            listener->onTouchMoved(&touch);
    }
}

void EventDispatcher::touchEnded(Vec2 location)
{
    touch.previous = std::exchange(touch.location, location);
    finishTouch(&TouchListener::onTouchEnded);
}

void EventDispatcher::touchCancelled()
{
    finishTouch(&TouchListener::onTouchCancelled);
}

void EventDispatcher::finishTouch(TouchHandler handler)
{
    // Emptied before the first call, so a handler that starts or cancels a touch cannot finish
    // this one twice.
    for (const auto& listener : std::exchange(claimants, {})) {
        const RefPtr<Node> owner = listener->owner;
        if (!owner || !owner->isRunning())
            continue;
        // One that was switched off in mid-touch must not act on it, but must not be left pressed either.
        if (const auto& call = isListening(*listener) ? listener.get()->*handler : listener->onTouchCancelled)
            call(&touch);
    }
}

void EventDispatcher::keyReleased(KeyCode key)
{
    KeyEvent event;
    for (const auto& listener : listenersFromTop<KeyListener>()) {
        const RefPtr<Node> owner = listener->owner;
        if (isListening(*listener) && listener->onKeyReleased)
            listener->onKeyReleased(key, &event);
        if (event.isStopped())
            break;
    }
}

void EventDispatcher::addListener(CustomListener* listener, int priority)
{
    // Goes in after its equals: a new 2 among 1, 2, 2, 3 lands before the 3, so equal priorities
    // hear in the order they were added.
    subscriptions.insert(std::ranges::upper_bound(subscriptions, priority, {}, &Subscription::priority),
                         {listener, priority});
}

void EventDispatcher::removeListener(CustomListener* listener)
{
    std::erase_if(subscriptions, [listener](const Subscription& entry) { return entry.listener == listener; });
}

void EventDispatcher::dispatchCustomEvent(std::string_view name)
{
    for (const auto& entry : std::vector(subscriptions)) {
        const CustomListener* listener = entry.listener;
        // Looked up in the live list, since an earlier handler may have removed this listener
        // after the copy was made.
        const bool subscribed =
            std::ranges::any_of(subscriptions, [listener](const auto& other) { return other.listener == listener; });
        if (subscribed && listener->isEnabled() && listener->eventName == name)
            listener->onEvent();
    }
}

void EventDispatcher::clear()
{
    claimants.clear();
    std::vector<Subscription>().swap(subscriptions);
}

} // namespace engine
