/*
 * Keeps the display tree in order and answers questions of place, size and touch on it. A parent
 * owns its children through shared pointers, while a child has only a bare pointer back, so each
 * tree edit must keep the two in step. Space conversions and bounds are built from transform(),
 * chained up the parents. A change of looks raises a revision count that climbs through
 * invalidate() towards the root.
 */
#include "engine/display/Node.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Ambient.h"

namespace velko {

Node::~Node() {
    // A child that is held elsewhere outlives this node, and would be left pointing at a destroyed
    // parent.
    for (const auto& child : _children) child->_parent = nullptr;
}

void Node::drop(Node* node) {
    dropAfterFrame(node);
    node->cancel();
}

void Node::addChild(Ptr<Node> child) {
    addChildAt(std::move(child), _children.size());
}

void Node::addChildAt(Ptr<Node> child, std::size_t index) {
    if (child->contains(*this)) throw std::logic_error("a node cannot be put under itself");
    // Taken out before the index is clamped, as the child may already be in this list: moving A to
    // index 3 in A, B, C leaves two, so 3 becomes 2 and the order is B, C, A.
    child->removeFromParent();
    child->_parent = this;
    _children.insert(_children.begin() + std::min(index, _children.size()), std::move(child));
    invalidate();
}

void Node::reparent(Node& newParent) {
    const Matrix m = transformTo(newParent);
    const bool mirrored = m.determinant() < 0;
    // A mirror always goes to the x scale, and the angle is read from the y axis to match: without
    // skew, a scale of (1, -1) comes out as (-1, 1) turned by π, the same picture.
    const double scaleX = Point{m.a, m.b}.length() * (mirrored ? -1 : 1);
    setPosition(m.map(_pivot));
    setScale(scaleX, Point{m.c, m.d}.length());
    setRotation(Point{m.d, -m.c}.angle());
    newParent.addChild(shared_from_this());
}

void Node::bringToFront() {
    if (_parent && _parent->_children.back().get() != this) _parent->addChild(shared_from_this());
}

void Node::sendToBack() {
    if (_parent) _parent->addChildAt(shared_from_this(), 0);
}

void Node::sortChildren(const std::function<double(const Node&)>& depth) {
    const auto depthOf = [&](const Ptr<Node>& child) { return depth(*child); };
    if (std::ranges::is_sorted(_children, {}, depthOf)) return;
    std::ranges::stable_sort(_children, {}, depthOf);
    invalidate();
}

void Node::removeFromParent() {
    if (!_parent) return;
    // Erasing may let go of the last other holder, so this one keeps the node until the method
    // ends.
    const Ptr<Node> self = shared_from_this();
    Node& parent = *std::exchange(_parent, nullptr);
    std::erase(parent._children, self);
    parent.invalidate();
}

void Node::removeChildren() {
    if (_children.empty()) return;
    for (const auto& child : _children) child->_parent = nullptr;
    // The old list is kept until the return, so whatever runs as children are released finds this
    // node already empty.
    [[maybe_unused]] const auto removed = std::exchange(_children, {});
    invalidate();
}

void Node::dispose() {
    visit([](Node& node) { node.cancel(); });
    removeFromParent();
}

void Node::cancelPendingInTree() {
    cancelPending();
    // Loops over a copy, because dispose() erases the child from _children.
    for (const auto& child : std::vector(_children)) {
        child->_transient ? child->dispose() : child->cancelPendingInTree();
    }
}

bool Node::contains(const Node& other) const {
    return &other == this || (other._parent && contains(*other._parent));
}

bool Node::onStage() const {
    return _parent ? _parent->onStage() : _isStage;
}

bool Node::showing() const {
    return _visible && (_parent ? _parent->showing() : _isStage);
}

bool Node::takesTouches() const {
    return _visible && _touchable && (_parent ? _parent->takesTouches() : _isStage);
}

void Node::visit(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    for (const auto& child : _children) child->visit(visitor);
}

std::vector<Node*> Node::pathToRoot() {
    std::vector<Node*> path;
    for (Node* node = this; node; node = node->_parent) path.push_back(node);
    return path;
}

void Node::place(const Placement& placement) {
    setPosition(placement.at);
    if (placement.anchor) setAnchor(*placement.anchor);
    if (placement.scale) setScale(*placement.scale);
    if (placement.rotation) setRotation(*placement.rotation);
    if (placement.alpha) setAlpha(*placement.alpha);
    if (placement.tint) setTint(*placement.tint);
    if (placement.visible) setVisible(*placement.visible);
    if (placement.touchable) setTouchable(*placement.touchable);
}

void Node::setPivot(Point pivot) {
    // Otherwise the next contentResized() would put the pivot back on the anchor.
    _anchor.reset();
    change(_pivot, pivot);
}

// Remembered for contentResized(). Adding children does not apply it again, so a container's pivot
// stays where its bounds put it at this call.
void Node::setAnchor(Anchor anchor) {
    _anchor = anchor;
    change(_pivot, localBounds().at(anchor));
}

void Node::setTurn(double angle) {
    change(_turn, angle);
    onTurned();
}

Matrix Node::transform() const {
    Matrix m = Matrix::scaling(_scale.x, _scale.y);
    if (_rotation != 0 || _skewX != 0) {
        const Point across = Point::polar(_scale.x, _rotation);
        const Point down = Point::polar(_scale.y, _rotation + _skewX);
        m = {across.x, across.y, -down.y, down.x};
    }
    // Makes the pivot land on the position: with scale 2, pivot (10, 10) and position (100, 50),
    // the shift is (80, 30).
    const Point shift = _position - m.map(_pivot);
    m.tx = shift.x;
    m.ty = shift.y;
    return m;
}

// Leaves out the ancestor's own transform; null takes in the root too. Otherwise the ancestor must
// be this node or lie above it, or the climb runs off the tree.
Matrix Node::transformUpTo(const Node* ancestor) const {
    Matrix m;
    for (const Node* node = this; node != ancestor; node = node->_parent) m = node->transform() * m;
    return m;
}

// Through the nearest common ancestor, so that whole numbers stay whole whatever is done further up.
Matrix Node::transformTo(const Node& space) const {
    // Without a common ancestor this ends as null, and both sides go up to their own roots.
    const Node* common = &space;
    while (common && !common->contains(*this)) common = common->_parent;
    return space.transformUpTo(common).inverted() * transformUpTo(common);
}

Point Node::toStage(Point local) const {
    return transformUpTo(nullptr).map(local);
}

Point Node::fromStage(Point onStage) const {
    return transformUpTo(nullptr).inverted().map(onStage);
}

void Node::addBounds(const Matrix& toSpace, std::optional<Rect>& sum) const {
    if (const auto own = content()) {
        const Rect box = toSpace.map(*own);
        sum = sum ? sum->united(box) : box;
    }
    for (const auto& child : _children) child->addBounds(toSpace * child->transform(), sum);
}

Rect Node::boundsUnder(const Matrix& toSpace) const {
    std::optional<Rect> sum;
    addBounds(toSpace, sum);
    return sum.value_or(Rect{toSpace.map(Point{}), {}});
}

Rect Node::boundsIn(const Node& space) const {
    return boundsUnder(transformTo(space));
}

Rect Node::bounds() const {
    return boundsUnder(transform());
}

Rect Node::stageBounds() const {
    return boundsUnder(transformUpTo(nullptr));
}

void Node::setWidth(double width) {
    const double own = localBounds().width;
    // Keeps a mirrored node mirrored: an own width of 50 at x scale -1, set to 100, gives -2.
    if (own > 0) setScale(std::copysign(width / own, _scale.x), _scale.y);
}

void Node::setHeight(double height) {
    const double own = localBounds().height;
    if (own > 0) setScale(_scale.x, std::copysign(height / own, _scale.y));
}

void Node::fitInto(const Rect& area, double maxScale) {
    const Rect own = localBounds();
    if (!own.empty()) setScale(std::min({maxScale, area.width / own.width, area.height / own.height}));
    // Measured after scaling, which shifts the centre unless the pivot is there.
    moveBy(area.center() - bounds().center());
}

void Node::setVisible(bool visible) {
    // change() would miss the hiding, as it tells the parent only while _visible is set.
    if (std::exchange(_visible, visible) != visible && _parent) _parent->invalidate();
}

void Node::setAlpha(double alpha) {
    change(_alpha, std::clamp(alpha, 0.0, 1.0));
}

void Node::setClipRect(const std::optional<Rect>& clip) {
    if (std::exchange(_clipRect, clip) != clip) invalidate();
}

void Node::setMask(std::optional<Path> mask) {
    if (mask == _mask) return;
    _mask = std::move(mask);
    invalidate();
}

void Node::setFilter(const std::optional<Filter>& filter) {
    if (std::exchange(_filter, filter) != filter) invalidate();
}

Node* Node::hitTest(Point local) {
    if (!_visible || !_touchable) return nullptr;
    // Clip, mask and children lie in the flat space, so the turn is undone first.
    if (_turn != 0) local = perspective().unproject(local);
    if ((_clipRect && !_clipRect->contains(local)) || (_mask && !_mask->contains(local))) return nullptr;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (Node* hit = (*child)->hitTest((*child)->transform().inverted().map(local))) return hit;
    }
    return hitsContent(local) ? this : nullptr;
}

bool Node::hitsContent(Point local) const {
    const auto own = content();
    return own && own->contains(local);
}

void Node::invalidate() {
    ++_revision;
    // Changes under a hidden or transparent node do not alter its parent's look; the parent is
    // told when the node shows again.
    if (_parent && _visible && _alpha > 0) _parent->invalidate();
}

void Node::contentResized() {
    if (_anchor) setAnchor(*_anchor);
    invalidate();
}

}  // namespace velko
