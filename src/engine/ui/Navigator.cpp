/*
 * Holds the current page and, during a slide, the one it replaces. Both ways of changing the page
 * first call finishSlide, so at most two pages exist at once and a new slide can start while
 * another is under way.
 */
#include "engine/ui/Navigator.h"

#include <utility>

#include "engine/display/Image.h"

namespace velko {

void Navigator::build() {
    setClipRect(Rect{{}, _size});
    // Keeps touches from what lies below while the pages let them through.
    add<Quad>({.alpha = 0}, _size);
}

void Navigator::show(Ptr<Node> page) {
    finishSlide();
    if (_page) _page->dispose();
    _page = std::move(page);
    addChild(_page);
}

void Navigator::slideTo(Ptr<Node> page, Direction direction, Seconds duration, Action then) {
    finishSlide();
    // With a unit vector of (1, 0) and a width of 400, the old page moves from 0 to 400 while the
    // new one comes from -400 to 0.
    const Point way{unitVector(direction).x * _size.width, unitVector(direction).y * _size.height};
    _leaving = std::exchange(_page, std::move(page));
    if (_leaving) {
        _leaving->setTouchable(false);
        _slide.tween(*_leaving, duration).moveTo(way).ease(ease::cubicOut);
    }
    _page->place({.at = -way, .touchable = false});
    addChild(_page);
    _slide.tween(*_page, duration).moveTo({}).ease(ease::cubicOut).then([this, then = std::move(then)] {
        finishSlide();
        if (then) then();
    });
}

// Also serves slides cut short. Clearing `_leaving` as it is disposed of makes a repeated call
// harmless.
void Navigator::finishSlide() {
    _slide.cancel();
    if (_leaving) std::exchange(_leaving, nullptr)->dispose();
    if (_page) _page->place({.touchable = true});
}

}  // namespace velko
