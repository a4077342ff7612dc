#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Scope.h"
#include "engine/display/Effects.h"
#include "engine/display/Path.h"
#include "engine/display/Perspective.h"

namespace velko {

class Node;
class Painter;

template <class T>
using Ptr = std::shared_ptr<T>;

/// The one way to make a node: constructs it, then runs its `build`. When its last holder lets go, what it
/// has scheduled ends at once, and the object itself is destroyed after the frame.
template <std::derived_from<Node> T, class... Args>
Ptr<T> make(Args&&... args);

/// The usual first settings of a node, in one expression. What is left out stays as it is, but for `at`.
struct Placement {
    Point at;
    std::optional<Anchor> anchor;
    std::optional<double> scale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<Color> tint;
    std::optional<bool> visible;
    std::optional<bool> touchable;
};

/// A member of the display tree; on its own, a container. Later children lie on top of earlier ones.
class Node : public Scope, public EventSource, public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    ~Node() override;

    // The tree

    /// Makes a node and puts it on top: `add<Image>({.at = spot, .anchor = CENTER}, "fish")`.
    template <std::derived_from<Node> T, class... Args>
    Ptr<T> add(const Placement& placement, Args&&... args) {
        auto child = add<T>(std::forward<Args>(args)...);
        child->place(placement);
        return child;
    }
    template <std::derived_from<Node> T, class... Args>
    requires std::constructible_from<T, Args...> Ptr<T> add(Args&&... args) {
        auto child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    /// Puts a node on top, taking it from where it was.
    void addChild(Ptr<Node> child);
    void addChildAt(Ptr<Node> child, std::size_t index);
    /// Moves under another parent without moving on the screen.
    void reparent(Node& newParent);
    void bringToFront();
    void sendToBack();
    /// Reorders the children by rising depth; equal ones keep their order.
    void sortChildren(const std::function<double(const Node&)>& depth);
    /// A node that somebody still holds lives on, and can be added again.
    void removeFromParent();
    void removeChildren();
    /// Removes the node for good, ending all that it and its descendants have scheduled or listen to.
    void dispose();
    /// Ends the tweens and delayed calls of the node and of its descendants.
    void cancelPendingInTree();
    /// Marks a passing effect, such as a rising label, which `cancelPendingInTree` removes rather than leave
    /// it frozen half-way.
    void setTransient() { _transient = true; }
    bool isTransient() const { return _transient; }

    Node* parent() const { return _parent; }
    const std::vector<Ptr<Node>>& children() const { return _children; }
    /// Whether `other` is this node or lies somewhere under it.
    bool contains(const Node& other) const;
    bool onStage() const;
    /// On the stage, and visible like all its ancestors.
    bool showing() const;
    /// Visits this node and all under it, in drawing order. The visitor must not change the tree.
    void visit(const std::function<void(Node&)>& visitor);

    // Placement, in the parent's space

    void place(const Placement& placement);
    Point position() const { return _position; }
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    void setPosition(Point position) { change(_position, position); }
    void setX(double x) { setPosition({x, _position.y}); }
    void setY(double y) { setPosition({_position.x, y}); }
    void moveBy(Point offset) { setPosition(_position + offset); }

    /// The point of the node's own space that stands at its position, and about which it turns and scales.
    Point pivot() const { return _pivot; }
    void setPivot(Point pivot);
    /// Puts the pivot on a spot of the node's bounds. A picture or text keeps it there when its size changes.
    void setAnchor(Anchor anchor);

    /// A negative scale mirrors.
    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y) { change(_scale, {x, y}); }
    /// Radians, clockwise; reads back within ±π.
    double rotation() const { return _rotation; }
    void setRotation(double angle) { change(_rotation, normalizedAngle(angle)); }
    /// Radians by which the node's vertical axis leans: a positive skew moves what lies above the pivot to
    /// the right, and leaves the horizontal axis as it is.
    double skewX() const { return _skewX; }
    void setSkewX(double angle) { change(_skewX, angle); }
    /// Radians about the vertical line through the pivot, in perspective. It is drawn and hit so, but its
    /// bounds and its space stay as they were.
    double turn() const { return _turn; }
    void setTurn(double angle);
    bool facesViewer() const { return std::cos(_turn) > 0; }
    Perspective perspective() const { return {_pivot, _turn}; }

    /// From the node's own space to its parent's.
    Matrix transform() const;
    /// From the node's own space to that of any other node in the same tree.
    Matrix transformTo(const Node& space) const;
    Point toStage(Point local = {}) const;
    Point fromStage(Point onStage) const;
    Point toSpace(const Node& space, Point local = {}) const { return transformTo(space).map(local); }

    // Bounds are axis-aligned, follow rotation, count hidden and transparent children, and never an effect.

    Rect boundsIn(const Node& space) const;
    Rect localBounds() const { return boundsIn(*this); }
    /// In the parent's space.
    Rect bounds() const;
    Rect stageBounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// These scale the node so that, unrotated, it has that size.
    void setWidth(double width);
    void setHeight(double height);
    /// Scales evenly, to at most `maxScale`, and moves so that the node lies centred in `area`.
    void fitInto(const Rect& area, double maxScale = 1);

    // Looks

    bool visible() const { return _visible; }
    void setVisible(bool visible);
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    /// Multiplies the colours of the node and of all under it.
    Color tint() const { return _tint; }
    void setTint(Color tint) { change(_tint, tint); }
    const ColorMode& colorMode() const { return _colorMode; }
    void setColorMode(const ColorMode& mode) { change(_colorMode, mode); }
    const std::optional<Filter>& filter() const { return _filter; }
    void setFilter(const std::optional<Filter>& filter);
    /// In the node's own space. What lies outside is neither drawn nor hit.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(const std::optional<Rect>& clip);
    /// Like a clip rectangle, of any outline. It costs a layer; to cut out one picture, fill a `Shape` with
    /// it.
    const std::optional<Path>& mask() const { return _mask; }
    void setMask(std::optional<Path> mask);

    // Touches; the events are in input/Touch.h

    /// Touches pass through an untouchable node and all under it. Transparent nodes are hit, hidden ones not.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    /// Showing, and touchable like all its ancestors.
    bool takesTouches() const;
    /// The topmost node, this or under it, at a point of this node's space.
    virtual Node* hitTest(Point local);

    // Events

    using Scope::listen;
    /// Listens to this node's own events and to those that bubble through it.
    template <class Payload, class Handler>
    Task listen(const Event<Payload>& event, Handler handler) {
        return listen(*this, event, std::move(handler));
    }
    /// Emits here and then at each ancestor, until a handler stops it.
    template <class Payload>
    void bubble(const Event<Payload>& event, const std::type_identity_t<Payload>& payload = {}) {
        for (Node* node : pathToRoot()) {
            if (node->emit(event, payload) == Propagation::stop) return;
        }
    }

    void killTweens() { Tween::killAll(*this); }
    bool isTweening() const { return Tween::anyOn(*this); }
    bool takesFrames() const override { return onStage(); }

    // For classes that draw

    /// The box of what the node itself draws, under its children; a container has none.
    virtual std::optional<Rect> content() const { return std::nullopt; }
    virtual void draw(Painter& /*painter*/) const {}
    /// Grows whenever the look of the node changes in its own space.
    std::uint64_t revision() const { return _revision; }

protected:
    /// Where a node makes its children and listeners: unlike in a constructor, virtual calls work here.
    virtual void build() {}
    /// Whether a point of the node's space is on what the node itself draws.
    virtual bool hitsContent(Point local) const;
    virtual void onTurned() {}
    /// To be called when `draw` would draw something else.
    void invalidate();
    /// To be called instead when `content` has changed too.
    void contentResized();

private:
    template <std::derived_from<Node> T, class... Args>
    friend Ptr<T> make(Args&&...);
    friend class Engine;

    static void drop(Node* node);
    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        if (_parent && _visible) _parent->invalidate();
    }
    std::vector<Node*> pathToRoot();
    Matrix transformUpTo(const Node* ancestor) const;
    void addBounds(const Matrix& toSpace, std::optional<Rect>& sum) const;
    Rect boundsUnder(const Matrix& toSpace) const;

    Node* _parent = nullptr;
    std::vector<Ptr<Node>> _children;
    Point _position;
    Point _pivot;
    Point _scale{1, 1};
    double _rotation = 0;
    double _skewX = 0;
    double _turn = 0;
    double _alpha = 1;
    std::optional<Anchor> _anchor;
    std::optional<Rect> _clipRect;
    std::optional<Path> _mask;
    std::optional<Filter> _filter;
    ColorMode _colorMode;
    Color _tint = WHITE;
    std::uint64_t _revision = 0;
    bool _visible = true;
    bool _touchable = true;
    bool _transient = false;
    bool _isStage = false;
};

template <std::derived_from<Node> T, class... Args>
Ptr<T> make(Args&&... args) {
    Ptr<T> node(std::make_unique<T>(std::forward<Args>(args)...).release(), &Node::drop);
    static_cast<Node&>(*node).build();
    return node;
}

}  // namespace velko
