/*
 * Moves the body inside a clipped window. Drags, the wheel, coasting and scrollTo all end in
 * setOffset, which limits the offset, tells the subclass and redraws the thumb. Touch listeners
 * only move the body and set flags; advance, run each frame, measures the drag's speed, coasts
 * after release and reacts to a changed body.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/display/Shape.h"

namespace velko {
namespace {

constexpr double DRAG_THRESHOLD = 12;
/// The share of its speed that a coasting view keeps from frame to frame.
constexpr double GLIDE = 0.92;
constexpr double RESTING_SPEED = 1;
/// The weight of the latest frame in the speed of a drag.
constexpr double SPEED_RESPONSE = 0.6;

constexpr double THUMB_WIDTH = 6;
constexpr double THUMB_INSET = 3;
constexpr double THUMB_MIN_LENGTH = 40;
constexpr Shade THUMB_SHADE{0x808080, 0.6};

}  // namespace

void ScrollView::build() {
    setClipRect(content());
    _body = add<Node>();
    _thumb = add<Shape>({.touchable = false});

    listen(TOUCH_BEGAN, [this] { _speed = 0; });
    listen(TOUCH_MOVED, [this](const Touch& touch) { drag(touch); });
    listen(TOUCH_ENDED, [this] { _dragging = false; });
    listen(TOUCH_CANCELLED, [this] { _dragging = false; });
    listen(WHEEL_TURNED, [this](Point distance) {
        scrollTo(offset() - distance.y);
        return Propagation::stop;
    });
    eachFrame([this] { advance(); });
}

void ScrollView::scrollTo(double offset) {
    // Otherwise a coasting view would move on from the new offset in the next frame.
    _speed = 0;
    setOffset(offset);
}

Node* ScrollView::hitTest(Point local) {
    Node* hit = Node::hitTest(local);
    // While the view moves, its children get no hits, so the press that stops it does not also tap
    // a row.
    return hit && isScrolling() ? this : hit;
}

double ScrollView::bodyHeight() const {
    return _body->localBounds().bottom() + _bottomMargin;
}

double ScrollView::maxOffset() const {
    return std::max(0.0, bodyHeight() - _size.height);
}

void ScrollView::setOffset(double offset) {
    _body->setY(-std::clamp(offset, 0.0, maxOffset()));
    onScrolled();
    showThumb();
    // Read last, because onScrolled may itself add or remove children, which advance would then
    // take for a new change.
    _measuredRevision = _body->revision();
}

void ScrollView::drag(const Touch& touch) {
    const double y = touch.in(*this).y;
    if (!_dragging) {
        if (std::abs(y - fromStage(touch.start).y) < DRAG_THRESHOLD || maxOffset() == 0) return;
        engine().pointer().takeOver(*this);
        _dragging = true;
        _lastOffset = offset();
    }
    // Only the step since the previous touch counts, so the view does not jump by the threshold
    // when the drag starts.
    setOffset(offset() + fromStage(touch.previous).y - y);
}

void ScrollView::advance() {
    if (_dragging) {
        // At a steady 10 a frame the speed goes 6, 8.4, 9.36. A finger held still before release
        // lets it sink again, so the view hardly coasts.
        _speed = std::lerp(_speed, offset() - _lastOffset, SPEED_RESPONSE);
        _lastOffset = offset();
    } else if (_speed != 0) {
        const double wanted = offset() + _speed;
        setOffset(wanted);
        // An offset that differs from the wanted one was clamped at an end, and the glide stops
        // there.
        const bool glides = offset() == wanted && std::abs(_speed) > RESTING_SPEED;
        _speed = glides ? _speed * GLIDE : 0;
    } else if (_measuredRevision != _body->revision()) {
        setOffset(offset());
    }
}

void ScrollView::showThumb() {
    const double range = maxOffset();
    _thumb->setVisible(range > 0);
    // Without a range there is nothing to show, and the division below would be by zero.
    if (range == 0) return;
    const double track = _size.height - 2 * THUMB_INSET;
    // A view of 306 with a body of 612 has a track of 300 and a thumb of 150, which travels from 3
    // to 153.
    const double length = std::max(THUMB_MIN_LENGTH, track * _size.height / bodyHeight());
    const Rect thumb{_size.width - THUMB_INSET - THUMB_WIDTH,
                     THUMB_INSET + (track - length) * offset() / range, THUMB_WIDTH, length};
    _thumb->clear().fill(Path::rect(thumb, THUMB_WIDTH / 2), {THUMB_SHADE.color, THUMB_SHADE.alpha});
}

}  // namespace velko
