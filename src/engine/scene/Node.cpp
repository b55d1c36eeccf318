/*
 * Keeps a node's place, look and links, and draws the tree below it. Setters that move or reshape
 * a node only mark its transforms stale; `getNodeToParentTransform` rebuilds the local one on
 * demand, and `visit` the world one on its way down. `visit` and `walk` rely on children being
 * sorted by z: they take those below 0, then the node, then the rest.
 */
#include "engine/scene/Node.h"

#include "engine/input/EventListener.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

Node::Node() = default;

Node::~Node()
{
    for (const auto& task : node.tasks)
        task->end();
    // Listeners and children may be held elsewhere and outlive this node, so their raw pointers to
    // it are cleared.
    for (const auto& listener : node.listeners)
        listener->owner = nullptr;
    for (const auto& child : node.children)
        child->node.parent = nullptr;
}

void Node::setPosition(Vec2 value)
{
    if (node.position == value)
        return;
    node.position = value;
    invalidateTransform();
}

void Node::setAnchorPoint(Vec2 value)
{
    node.anchor = value;
    invalidateTransform();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    node.ignoreAnchor = ignore;
    invalidateTransform();
}

void Node::setContentSize(Size value)
{
    if (node.size == value)
        return;
    node.size = value;
    invalidateTransform();
}

void Node::setScale(float x, float y)
{
    node.scale = {x, y};
    invalidateTransform();
}

void Node::setRotation(float degrees)
{
    node.rotation = degrees;
    invalidateTransform();
}

void Node::setRotationSkewY(float degrees)
{
    node.skewY = degrees;
    invalidateTransform();
}

void Node::setOpacity(int value)
{
    node.tint.a = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

const Affine& Node::getNodeToParentTransform() const
{
    const Size size = getContentSize(); // first, since measuring may change the size
    if (!node.localStale)
        return node.local;

    const Vec2 pivot{node.anchor.x * size.width, node.anchor.y * size.height};
    // The pivot is the anchor in points. For a 100 by 50 box anchored at its centre and placed at
    // (200, 100), it is (50, 25), which puts the bottom left corner at (150, 75). With the anchor
    // ignored the pivot is added first, and the corner lands on (200, 100).
    Affine map = Affine::place(node.ignoreAnchor ? node.position + pivot : node.position, node.rotation, node.scale);
    if (node.skewY == 180) { // exact, so that a mirrored picture stays upright
        map.a = -map.a;
        map.b = -map.b;
    } else if (node.skewY != 0) {
        const Affine xAxis = Affine::place({}, node.rotation + node.skewY, node.scale);
        map.a = xAxis.a;
        map.b = xAxis.b;
    }
    node.local = map * Affine{1, 0, 0, 1, -pivot.x, -pivot.y};
    node.localStale = false;
    return node.local;
}

Affine Node::getNodeToWorldTransform() const
{
    // Climbs through the parents instead of using `node.world`, which is only as fresh as the last
    // visit.
    Affine map = getNodeToParentTransform();
    for (const Node* above = node.parent; above; above = above->node.parent)
        map = above->getNodeToParentTransform() * map;
    return map;
}

bool Node::isVisibleWithAncestors() const
{
    return node.visible && (!node.parent || node.parent->isVisibleWithAncestors());
}

void Node::addListener(EventListener* listener)
{
    // A listener that already has an owner is left where it is; remove it there first.
    if (!listener || listener->owner)
        return;
    listener->owner = this;
    node.listeners.emplace_back(listener);
}

void Node::removeListener(EventListener* listener)
{
    if (!listener || listener->owner != this)
        return;
    // Cleared before the erase, which may drop the last reference to the listener.
    listener->owner = nullptr;
    std::erase_if(node.listeners, [listener](const auto& held) { return held == listener; });
}

void Node::visit(Renderer& renderer, const Affine& parentWorld, bool parentMoved, Rgba inherited)
{
    // Added to the flag rather than replacing it, so a move missed while the node was hidden is
    // still handed on later.
    node.worldStale |= parentMoved;
    const Rgba tint = inherited == Rgba{} ? node.tint : node.tint * inherited;
    // A fully transparent node hides its branch only if it cascades opacity; otherwise its
    // children are still drawn.
    if (!node.visible || (tint.a == 0 && node.cascadeOpacity))
        return;

    const Affine& local = getNodeToParentTransform();
    const bool moved = node.worldStale;
    if (moved)
        node.world = parentWorld * local;
    if (!beginVisit(renderer, node.world))
        return; // still stale, so the children hear of the move when they are next drawn
    node.worldStale = false;

    // White and 255 take the place of what does not cascade, so the children keep their own.
    const Rgba handedDown =
        withAlpha(node.cascadeColor ? tint.rgb() : Color::WHITE, node.cascadeOpacity ? tint.a : 255);
    std::size_t next = 0;
    for (; next < node.children.size() && node.children[next]->node.z < 0; ++next)
        node.children[next]->visit(renderer, node.world, moved, handedDown);
    // Only the node's own picture is put off; its children are still visited in their usual turn.
    if (tint.a > 0 && node.globalZ > 0)
        renderer.defer(*this, node.world, tint);
    else if (tint.a > 0)
        draw(renderer, node.world, tint);
    for (; next < node.children.size(); ++next)
        node.children[next]->visit(renderer, node.world, moved, handedDown);
    endVisit(renderer);
}

void Node::describe(NodeDescription& description) const
{
    description.touch = !node.paused && std::ranges::any_of(node.listeners, [](const auto& listener) {
        return listener->isEnabled() && dynamic_cast<const TouchListener*>(listener.get());
    });
}

// Follows the order of `visit` but takes no account of global z. A hidden node leaves out its
// whole branch when `visibleOnly` is set.
void Node::walk(const std::function<void(Node&, int)>& visitor, bool visibleOnly, int depth)
{
    if (visibleOnly && !node.visible)
        return;
    auto child = node.children.begin();
    for (; child != node.children.end() && (*child)->node.z < 0; ++child)
        (*child)->walk(visitor, visibleOnly, depth + 1);
    visitor(*this, depth);
    for (; child != node.children.end(); ++child)
        (*child)->walk(visitor, visibleOnly, depth + 1);
}

} // namespace engine
