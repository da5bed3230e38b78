#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/scene/action.h"
#include "engine/scene/schedule.h"
#include "engine/scene/touch.h"

namespace velmora {

class Image;
class Painter;
struct Brush;

using PictureVisitor = std::function<void(const Image&)>;

inline constexpr int kNoTag = -1;
inline constexpr Vec2 kAnchorCenter{0.5f, 0.5f};
inline constexpr Vec2 kAnchorBottomLeft{0, 0};

/// An element of the scene graph: a place, children, and the actions, timers and listeners that work on it.
/// Children are placed from the node's bottom left corner, in its unscaled points.
class Node : public Object {
public:
    Node() = default;
    ~Node() override;

    // The tree. Equal z draws in insertion order, negative z behind the parent.

    template <class T>
    T& add(const Ref<T>& child) {
        adopt(*child);
        return *child;
    }
    template <class T>
    T& add(const Ref<T>& child, int z) {
        child->setZ(z);
        return add(child);
    }
    template <class T>
    T& add(const Ref<T>& child, int z, int tag) {
        child->setTag(tag);
        return add(child, z);
    }

    /// Also cancels the actions, timers, updates and listeners of the whole subtree. Safe inside any callback.
    void removeFromParent();
    /// Removes the first child with that tag, if there is one.
    void removeChild(int tag);
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In drawing order. Copy the list before adding or removing children in a loop over it.
    const std::vector<Ref<Node>>& children() const { return container().children_; }
    /// The first direct child with that tag, or null.
    Node* child(int tag) const;
    template <class T>
    T* child(int tag) const {
        return dynamic_cast<T*>(child(tag));
    }
    /// This node or the first descendant with that name, or null.
    Node* find(std::string_view name);
    /// The same for a node that must be there. A missing one is logged as an error, and a loose stand-in is returned.
    template <class T = Node>
    T& get(std::string_view name) {
        if (T* found = dynamic_cast<T*>(find(name))) return *found;
        reportMissing(name);
        return *make<T>();
    }
    /// A deep copy, with names, tags and widget handlers but no actions, timers or listeners.
    Ref<Node> clone() const;

    int tag() const { return look_.tag; }
    void setTag(int tag) { look_.tag = tag; }
    const std::string& name() const { return look_.name; }
    void setName(std::string name) { look_.name = std::move(name); }
    int z() const { return look_.z; }
    void setZ(int z);

    // Placement.

    Vec2 position() const { return look_.position; }
    void setPosition(Vec2 position) { look_.position = position; }
    float x() const { return look_.position.x; }
    float y() const { return look_.position.y; }
    void setX(float x) { look_.position.x = x; }
    void setY(float y) { look_.position.y = y; }
    void moveBy(Vec2 offset) { look_.position += offset; }
    Vec2 scale() const { return look_.scale; }
    void setScale(float scale) { look_.scale = {scale, scale}; }
    void setScale(Vec2 scale) { look_.scale = scale; }
    float rotation() const { return look_.rotation; }
    void setRotation(float clockwiseDegrees) { look_.rotation = clockwiseDegrees; }
    Vec2 anchor() const { return look_.anchor; }
    void setAnchor(Vec2 anchor) { look_.anchor = anchor; }
    Size size() const { return look_.size; }
    virtual void setSize(Size size) { look_.size = size; }

    Transform toParent() const;
    Transform toWindow() const;
    /// Where the anchor lies in the window.
    Vec2 worldPosition() const;
    /// In the parent's coordinates, scale and rotation included.
    Rect boundingBox() const { return toParent().bounds(localBox()); }
    Rect worldBox() const { return toWindow().bounds(localBox()); }
    /// What the node itself covers, in its own coordinates.
    virtual Rect localBox() const { return Rect::of(size()); }

    // Appearance.

    virtual bool clipsChildren() const { return false; }
    bool isVisible() const { return look_.visible; }
    void setVisible(bool visible) { look_.visible = visible; }
    /// In the running scene, and visible with all its ancestors.
    bool isShown() const;
    int opacity() const { return look_.tint.alpha; }
    void setOpacity(int opacity);
    Color color() const { return look_.tint.color; }
    void setColor(Color color) { look_.tint.color = color; }
    /// Whether opacity and colour reach the children. They do by default for widgets and armatures only.
    void setCascading(bool cascading) { look_.cascading = cascading; }

    // Time. What is set before the node enters the running scene waits for it.

    /// Actions run side by side and never cancel each other.
    void run(Action action) { schedule_.addAction(std::move(action)); }
    void stopActions() { schedule_.stopActions(); }
    bool hasActions() const { return schedule_.hasActions(); }

    /// A repeating timer; the callback gets the seconds since it last fired.
    /// Setting a key that is running changes its interval and callback, and keeps the elapsed time.
    void every(std::string_view key, float interval, std::function<void(float elapsed)> callback);
    /// A one-shot timer, keyed in the same way. It may set itself again.
    void after(std::string_view key, float delay, std::function<void()> callback);
    void stopTimer(std::string_view key) { schedule_.stopTimer(key); }
    bool hasTimer(std::string_view key) const { return schedule_.hasTimer(key); }
    /// Stops every timer and the per-step update.
    void stopTimers();

    /// Switches the per-step call of `update` on or off.
    void setUpdating(bool updating) { updating_ = updating; }

    /// Holds this node's actions, timers, update and animation; not its children's.
    void setSuspended(bool suspended) { suspended_ = suspended; }
    bool isSuspended() const { return suspended_; }
    bool isRunning() const { return running_; }
    /// Running, not suspended, and in a scene that is not leaving.
    bool isAdvancing() const;

    // Input. Listeners last until the node is removed.

    void listen(TouchListener listener);
    void listenForKeys(std::function<void(Key)> onRelease) { onKey_ = std::move(onRelease); }
    void stopListening();

    /// Draws the subtree; `outer` is the parent's brush.
    void render(Painter& painter, const Brush& outer);
    /// Visits every picture that the subtree holds, shown now or not, and those that it can bring out later.
    void eachPicture(const PictureVisitor& visit) const;

protected:
    /// Copies the look alone; `clone` adds the children.
    Node(const Node& other) : Object(other), look_(other.look_), animated_(other.animated_) {}

    virtual void onEnter() {}
    /// Follows `onEnter` as soon as the scene has faded in.
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}
    virtual void update(float /*dt*/) {}

    // For the engine's own kinds of node.

    virtual void draw(Painter&, const Brush&) {}
    /// Those of `eachPicture` that belong to the node itself.
    virtual void eachOwnPicture(const PictureVisitor&) const {}
    /// Called each step once `setAnimated` has been; unlike `update`, it survives removal.
    virtual void animate() {}
    void setAnimated() { animated_ = true; }
    virtual void onChildrenChanged() {}
    virtual Ref<Node> copy() const { return new Node(*this); }
    /// From now on, children are added to, found in and removed from `inner`, which becomes a child itself.
    void keepChildrenIn(const Ref<Node>& inner);
    /// Like `listen`, but `stopListening` leaves it alone.
    void listenAsWidget(TouchListener listener);

private:
    friend class Director;
    friend class Input;

    struct Look {
        std::string name;
        int tag = kNoTag;
        int z = 0;
        Vec2 position;
        Vec2 scale{1, 1};
        float rotation = 0;
        Vec2 anchor;
        Size size;
        Tint tint;
        bool visible = true;
        bool cascading = false;
    };

    const Node& container() const { return inner_ ? *inner_ : *this; }
    Node& container() { return inner_ ? *inner_ : *this; }
    void adopt(Node& child);
    void insertInOrder(Ref<Node> child);
    void notifyChildrenChanged();
    void enter();
    void finishEntering();
    void leave();
    void reportMissing(std::string_view name) const;

    Look look_;
    Node* parent_ = nullptr;
    Node* inner_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::uint64_t arrival_ = 0;
    Schedule schedule_;
    std::vector<std::shared_ptr<TouchListener>> listeners_;
    std::shared_ptr<TouchListener> widgetListener_;
    std::function<void(Key)> onKey_;
    bool running_ = false;
    bool entered_ = false;
    bool suspended_ = false;
    bool updating_ = false;
    bool animated_ = false;
};

/// A plain node as large as the window.
class Layer : public Node {
public:
    Layer();
};

/// The root of what the director runs.
class Scene : public Layer {};

}  // namespace velmora
