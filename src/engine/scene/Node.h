#pragma once

#include "engine/core/Color.h"
#include "engine/core/Forward.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Task;

/// What a node shows, for tools that inspect a scene.
struct NodeDescription {
    std::string frame;
    std::optional<std::string> text;
    bool touch = false;
};

/// An element of the scene graph. A node owns its children, actions, timers and listeners; all of them work only while
/// it is in the running scene. A child's position counts from the bottom left corner of its parent's content box.
class Node : public Ref {
public:
    static constexpr int NO_TAG = -1;
    using Children = std::vector<RefPtr<Node>>;

    static Node* create() { return make<Node>(); }
    Node();
    bool init() { return true; }

    // Place and shape.
    void setPosition(Vec2 value);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, node.position.y}); }
    void setPositionY(float y) { setPosition({node.position.x, y}); }
    Vec2 getPosition() const { return node.position; }
    float getPositionX() const { return node.position.x; }
    float getPositionY() const { return node.position.y; }
    void setAnchorPoint(Vec2 value);
    Vec2 getAnchorPoint() const { return node.anchor; }
    /// When set (layers and scenes), the position is that of the bottom left corner, and the anchor is only the centre
    /// of scaling and turning.
    void setIgnoreAnchorPointForPosition(bool ignore);
    virtual void setContentSize(Size value);
    /// Virtual so that a label can lay its text out when it is first measured.
    virtual Size getContentSize() const { return node.size; }
    void setScale(float value) { setScale(value, value); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, node.scale.y); }
    void setScaleY(float y) { setScale(node.scale.x, y); }
    float getScale() const { return node.scale.x; }
    float getScaleX() const { return node.scale.x; }
    float getScaleY() const { return node.scale.y; }
    /// Degrees clockwise.
    void setRotation(float degrees);
    float getRotation() const { return node.rotation; }
    /// Turns the node's x axis alone, so 180 mirrors it.
    void setRotationSkewY(float degrees);
    float getRotationSkewY() const { return node.skewY; }

    // Spaces.
    const Affine& getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorldTransform().inverse().apply(world); }
    /// What the node covers in its own space: its content box, unless it draws around its origin.
    virtual Rect getLocalBounds() const { return {{}, getContentSize()}; }
    /// In the parent's space.
    Rect getBoundingBox() const { return getNodeToParentTransform().apply(getLocalBounds()); }
    Rect getWorldBox() const { return getNodeToWorldTransform().apply(getLocalBounds()); }

    // Looks.
    void setVisible(bool value) { node.visible = value; }
    bool isVisible() const { return node.visible; }
    bool isVisibleWithAncestors() const;
    void setColor(Color value) { node.tint = withAlpha(value, node.tint.a); }
    Color getColor() const { return node.tint.rgb(); }
    /// 0 to 255.
    void setOpacity(int value);
    int getOpacity() const { return node.tint.a; }
    /// Whether the children take on this node's opacity or colour. Off for plain nodes, layers and sprites.
    void setCascadeOpacityEnabled(bool value) { node.cascadeOpacity = value; }
    void setCascadeColorEnabled(bool value) { node.cascadeColor = value; }

    // The tree.
    void setTag(int value) { node.tag = value; }
    int getTag() const { return node.tag; }
    void setName(std::string value) { node.name = std::move(value); }
    const std::string& getName() const { return node.name; }
    /// Children are drawn by rising z, those below 0 behind their parent; among equals the latest is on top.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return node.z; }
    /// Above 0, the node itself (not its children) is drawn after the whole scene, by rising global z.
    void setGlobalZOrder(float z) { node.globalZ = z; }
    float getGlobalZOrder() const { return node.globalZ; }

    /// A null child is ignored; one that has a parent is moved here.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// With `cleanup` the actions and timers of the child and all below it end; without, they wait. A removed node
    /// lives at least until the end of the frame.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true) { removeChild(getChildByTag(tag), cleanup); }
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getParent() const { return node.parent; }
    /// In drawing order. Copy the list before adding or removing while walking it.
    const Children& getChildren() const { return contentHolder().node.children; }
    int getChildrenCount() const { return static_cast<int>(getChildren().size()); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    /// The node's very own children, also where `contentHolder` redirects the calls above.
    const Children& getOwnChildren() const { return node.children; }

    // Life in a scene. Overrides call the base's handler.
    bool isRunning() const { return node.running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Ends the actions and timers, the per-frame update among them, of this node and all below it.
    virtual void cleanup();

    // Actions: see engine/actions/Actions.h.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    // Timers, in game time. Each frame runs actions, then updates, then timers, each in the order they were started.
    virtual void update(float /*dt*/) {}
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Calls back every `interval` seconds (every frame for 0) with the time passed. Scheduling a key that is in use
    /// changes that timer's interval and callback but keeps its phase.
    void schedule(std::string_view key, float interval, std::function<void(float)> callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void(float)> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    /// Holds this node's actions, timers and listeners, not its children's.
    void pause() { node.paused = true; }
    void resume() { node.paused = false; }
    /// In the running scene and not paused.
    bool isActive() const { return node.running && !node.paused; }

    // Listeners: see engine/input/EventListener.h.
    void addListener(EventListener* listener);
    void removeListener(EventListener* listener);
    const std::vector<RefPtr<EventListener>>& getListeners() const { return node.listeners; }

    // Drawing.
    /// Draws this node and all below it. `parentMoved` says that `parentWorld` differs from the last visit's.
    void visit(Renderer& renderer, const Affine& parentWorld, bool parentMoved, Rgba inherited);
    /// Draws the node's own picture. `tint` is its colour and opacity with what it inherits; its alpha is not 0.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*world*/, Rgba /*tint*/) {}
    virtual void describe(NodeDescription& description) const;
    /// Calls `visitor(node, depth)` for this node and all below it in drawing order, leaving out hidden branches
    /// if `visibleOnly`. The visitor must not change the tree.
    void walk(const std::function<void(Node&, int)>& visitor, bool visibleOnly, int depth = 0);

protected:
    ~Node() override;

    /// The node that `addChild`, `getChildren` and the like work on: a scroll view answers with its moving content.
    virtual const Node& contentHolder() const { return *this; }
    /// Adds to this very node, whatever `contentHolder` says.
    void addOwnChild(Node* child, int z);

    /// Around the drawing of this node and all below it: the place to clip. Returning false skips them, and `endVisit`.
    virtual bool beginVisit(Renderer& /*renderer*/, const Affine& /*world*/) { return true; }
    virtual void endVisit(Renderer& /*renderer*/) {}

private:
    void insertSorted(RefPtr<Node> child);
    void forEachChild(bool wanted(const Node&), void (Node::*handler)());
    void startTask(Task* task);
    void endTasks(const std::function<bool(const Task&)>& which);
    Task* findTimer(std::string_view key) const;
    void invalidateTransform() { node.localStale = node.worldStale = true; }

    /// Under one name, which leaves the everyday words free for subclasses.
    struct State {
        // First, beside the reference count: the scheduler reads these of every node that has a task, each frame.
        bool running = false, paused = false;
        bool visible = true, ignoreAnchor = false, cascadeOpacity = false, cascadeColor = false;
        bool settled = false, leaving = false, exiting = false, worldStale = true;
        mutable bool localStale = true;
        Vec2 position, anchor, scale{1, 1};
        Size size;
        float rotation = 0, skewY = 0, globalZ = 0;
        int z = 0, tag = NO_TAG;
        Rgba tint;
        mutable Affine local;
        Affine world;
        Node* parent = nullptr;
        Children children;
        std::vector<RefPtr<Task>> tasks;
        std::vector<RefPtr<EventListener>> listeners;
        std::string name;
    } node;
};

} // namespace engine
