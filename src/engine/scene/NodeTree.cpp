// A node's children, and its way into and out of the running scene.

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {

// The child must be in the list, since the place found is used unchecked. The returned reference
// keeps the child alive after its slot is erased.
RefPtr<Node> takeOut(Node::Children& children, const Node* child)
{
    const auto place = std::ranges::find(children, child, &RefPtr<Node>::get);
    RefPtr<Node> taken = std::move(*place);
    children.erase(place);
    return taken;
}

} // namespace

void Node::insertSorted(RefPtr<Node> child)
{
    const auto zOf = [](const RefPtr<Node>& sibling) { return sibling->node.z; };
    // The upper bound puts a child after its equals: z 1 added to 0, 1, 1, 2 lands just before the
    // 2. Siblings of equal z so keep the order they were added in.
    const auto place = std::ranges::upper_bound(node.children, child->node.z, {}, zOf);
    node.children.insert(place, std::move(child));
}

void Node::setLocalZOrder(int z)
{
    if (node.z == z)
        return;
    node.z = z;
    // The child is found by pointer and taken out before the new place is searched, so its changed
    // z never upsets the search.
    if (node.parent)
        node.parent->insertSorted(takeOut(node.parent->node.children, this));
}

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->node.z);
}

void Node::addChild(Node* child, int z)
{
    // The holder may be another node than this one, and it then becomes the child's parent.
    // removeChild accepts either as parent for that reason.
    const_cast<Node&>(contentHolder()).addOwnChild(child, z);
}

void Node::addChild(Node* child, int z, int tag)
{
    if (child)
        child->setTag(tag);
    addChild(child, z);
}

void Node::addOwnChild(Node* child, int z)
{
    if (!child)
        return;
    // Leaving the old parent must come before the parent pointer is overwritten. Without cleanup,
    // a child that moves keeps its actions and timers.
    child->removeFromParent(false);
    child->node.parent = this;
    child->node.z = z;
    child->node.worldStale = true;
    insertSorted(child);

    if (node.running)
        child->onEnter();
    // The child's state is asked afresh, because its onEnter may have taken it out of the scene
    // again.
    if (node.settled && child->node.running && !child->node.settled)
        child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || (child->node.parent != this && child->node.parent != &contentHolder()))
        return;
    // The caller is often the child itself, in the middle of one of its own functions.
    child->retain();
    child->autorelease();

    Node* parent = child->node.parent;
    if (child->node.running && !child->node.leaving)
        child->onExitTransitionDidStart();
    // The flag is set before the handler, so a removal called from inside onExit does not call
    // onExit again. That inner call completes the removal, and the outer one stops at the parent
    // check below.
    if (child->node.running && !child->node.exiting) {
        child->node.exiting = true;
        child->onExit();
    }
    if (child->node.parent != parent)
        return; // a handler has removed it already
    if (cleanup)
        child->cleanup();
    child->node.parent = nullptr;
    takeOut(parent->node.children, child);
}

void Node::removeAllChildren(bool cleanup)
{
    // The loop runs over a copy because removeChild takes entries out of the list.
    for (const auto& child : Children(getChildren()))
        removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup)
{
    if (node.parent)
        node.parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const
{
    const auto& children = getChildren();
    const auto found = std::ranges::find_if(children, [tag](const auto& child) { return child->node.tag == tag; });
    return found == children.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const
{
    const auto& children = getChildren();
    const auto found = std::ranges::find_if(children, [name](const auto& child) { return child->node.name == name; });
    return found == children.end() ? nullptr : found->get();
}

void Node::forEachChild(bool wanted(const Node&), void (Node::*handler)())
{
    // Over a copy, and asking anew for each, because a handler may add, remove or enter its siblings.
    for (const auto& child : Children(node.children)) {
        if (child->node.parent == this && wanted(*child))
            (child->*handler)();
    }
}

void Node::onEnter()
{
    // Running is set before the children enter, so a child added by a handler is entered by
    // addOwnChild and then skipped here. The test of the parent stops further entries once a
    // handler has taken this node out of the scene.
    node.running = true;
    node.leaving = node.exiting = false;
    forEachChild([](const Node& child) { return !child.node.running && child.node.parent->node.running; },
                 &Node::onEnter);
}

void Node::onEnterTransitionDidFinish()
{
    node.settled = true;
    forEachChild([](const Node& child) { return child.node.running && !child.node.settled; },
                 &Node::onEnterTransitionDidFinish);
}

void Node::onExitTransitionDidStart()
{
    node.leaving = true;
    forEachChild([](const Node& child) { return child.node.running && !child.node.leaving; },
                 &Node::onExitTransitionDidStart);
}

void Node::onExit()
{
    // Cleared before the children exit, so that a child added by one of their handlers is not
    // entered.
    node.running = node.settled = false;
    forEachChild([](const Node& child) { return child.node.running; }, &Node::onExit);
}

void Node::cleanup()
{
    // Tasks end through the whole subtree, whether or not its nodes are running.
    endTasks([](const Task&) { return true; });
    forEachChild([](const Node&) { return true; }, &Node::cleanup);
}

} // namespace engine
