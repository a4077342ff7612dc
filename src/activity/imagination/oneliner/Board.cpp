/*
 * Draws a figure as points, flames and lines and, in draw mode, turns touches into steps of a
 * Stroke. Each layout by init resets the layers and the Stroke together. Every touch phase then
 * runs through follow, which looks up the point under the finger, asks the Stroke what it means,
 * and draws a lasting line or a loose one to the finger. The last line emits STROKE_DONE at once
 * and LEVEL_CLEAR after a delay.
 */
#include "Board.h"

#include "app/view/base/GameFolder.h"
#include "engine/Random.h"

namespace velko::oneliner {
namespace {

constexpr double FRAME_OPACITY = 0.5;
constexpr double FLAME_FPS = 12;
constexpr Seconds CLEAR_DELAY = 0.5s;

}  // namespace

void Board::build() {
    _frame = add<Quad>({.alpha = FRAME_OPACITY, .visible = _mode == Mode::draw}, Size{}, WHITE);
    _lines = add<Shape>();
    _drawn = add<Shape>();
    _finger = add<Shape>({.touchable = false});
    _points = add<Node>();
    _flames = add<Node>();
    // A face gets no touch listeners, so its stroke never leaves the start.
    if (_mode == Mode::item) {
        setTouchable(false);
        return;
    }
    for (const auto* phase : {&TOUCH_BEGAN, &TOUCH_MOVED, &TOUCH_ENDED}) {
        listen(*phase, [this](const Touch& touch) { follow(touch); });
    }
}

void Board::init(const Figure& figure, int level) {
    _figure = figure;
    _level = level;
    _stroke = Stroke(figure);
    _points->removeChildren();
    _flames->removeChildren();
    // Points are added in the order of the locations, so a child's index is its point's index;
    // pointAt relies on this.
    for (const Cell location : figure.locations) {
        const Point center = centerOf(location);
        _points->add<Image>({.at = center, .anchor = CENTER}, "point");
        const auto flame =
            _flames->add<Clip>({.at = center + Point{0, TILE_SIZE / 2.0}, .anchor = BOTTOM_CENTER}, "flame_",
                               Playback{.fps = FLAME_FPS});
        // A random first frame keeps the flames from flickering in step.
        flame->setFrame(rng().below(flame->frameCount()));
    }
    const Cell extent = figure.extent();
    _frame->setSize(Size{extent.col, extent.row} * TILE_SIZE);
    _lines->clear();
    _drawn->clear();
    _finger->clear();
    for (const auto& [a, b] : figure.links) {
        drawLine(centerOf(figure.locations[a]), centerOf(figure.locations[b]), LINE_COLOR, *_lines);
    }
}

double Board::offsetY() const {
    return texture("flame_00").size().height;
}

void Board::follow(const Touch& touch) {
    if (_stroke.isDone()) return;
    const Point at = touch.in(*this);
    const std::optional<int> point = pointAt(at);
    // Read before the stroke is touched, because a drawn line moves the current point and the last
    // one clears it.
    const std::optional<int> from = _stroke.current();
    if (!point) {
        if (from) drawLine(centerOf(_figure.locations[*from]), at, DRAW_COLOR, _finger->clear());
        return;
    }
    switch (_stroke.touch(*point)) {
        case Stroke::Step::none:
        case Stroke::Step::begun: return;
        case Stroke::Step::stray:
            // A stray step implies a current point, so from holds a value here.
            return drawLine(centerOf(_figure.locations[*from]), at, DRAW_COLOR, _finger->clear());
        case Stroke::Step::drawn: break;
    }
    playSound(SOUND_SELECT);
    _finger->clear();
    drawLine(centerOf(_figure.locations[*from]), centerOf(_figure.locations[*point]), DRAW_COLOR, *_drawn);
    if (!_stroke.isDone()) return;
    // init does not turn touch back on; PlayGround::choose does when it places the board.
    setTouchable(false);
    emit(STROKE_DONE);
    after(CLEAR_DELAY, [this] { emit(LEVEL_CLEAR); });
}

std::optional<int> Board::pointAt(Point at) const {
    const auto& points = _points->children();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i]->bounds().contains(at)) return static_cast<int>(i);
    }
    return std::nullopt;
}

void Board::drawLine(Point from, Point to, Color color, Shape& layer) const {
    layer.stroke(Path::line(from, to), {.color = color, .width = LINE_THICKNESS});
}

}  // namespace velko::oneliner
