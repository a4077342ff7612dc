/*
 * Turns touches into straight cuts, and the cuts into pieces. A touch begins, stretches and ends
 * _stroke; the finished stroke joins _cuts, and once there are enough of them onSlash() has the
 * food sliced. _drawable is the gate for new strokes: it closes as judging starts, and
 * resetDrawing() opens it again, from init() or after a refused cut.
 */
#include "PlayGround.h"

#include "Shares.h"
#include "SlicedImage.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Image.h"
#include "engine/input/Touch.h"

namespace velko::chefslash {
namespace {

constexpr double LINE_THICKNESS = 4;
constexpr double STROKE_SIZE = 2;
constexpr double POINT_RADIUS = 10;
/// How long refused cuts stay to be seen.
constexpr Seconds LOCK_TIME = 1s;
/// How long the pieces lie together, and then how long they take to part.
constexpr Seconds PARTING_TIME = 1s;

}  // namespace

void PlayGround::build() {
    // The unseen quad gives the node its touch area. The drawing is added after the dish, so that
    // the lines lie over the food.
    add<Quad>({.anchor = CENTER, .alpha = 0}, _size);
    _dish = add<Node>({.touchable = false});
    _drawing = add<Shape>({.touchable = false});
    listen(TOUCH_BEGAN, [this](const Touch& touch) { beginStroke(touch.in(*this)); });
    listen(TOUCH_MOVED, [this](const Touch& touch) { extendStroke(touch.in(*this)); });
    listen(TOUCH_ENDED, [this](const Touch& touch) { endStroke(touch.in(*this)); });
    listen(TOUCH_CANCELLED, [this] { dropStroke(); });
}

void PlayGround::init(std::string_view source, int requiredPieces) {
    _picture = texture(source);
    // A point counts as food where the picture is not fully transparent. _picture must be set
    // before this, since its size is read here.
    _food.emplace(_picture.size(), [this](Point point) { return _picture.alphaAt(point) > 0; });
    _requiredPieces = requiredPieces;
    _dish->removeChildren();
    _dish->add<Image>({.anchor = CENTER}, _picture);
    resetDrawing();
}

void PlayGround::beginStroke(Point at) {
    if (!_drawable) return;
    playSound(SOUND_SELECT);
    _stroke = Cut{at, at};
    redraw();
}

void PlayGround::extendStroke(Point to) {
    if (!_stroke) return;
    _stroke->to = to;
    redraw();
}

void PlayGround::endStroke(Point at) {
    if (!_stroke) return;
    extendStroke(at);
    drawEnd(at);
    // The exchange empties _stroke as it joins _cuts, so a late move or cancel finds nothing to
    // change.
    _cuts.push_back(*std::exchange(_stroke, std::nullopt));
    // Two pieces take one cut, three or four take two. With 3 required, the first stroke leaves
    // one cut and the player draws on; the second brings the judging.
    if (_requiredPieces == 2 || _cuts.size() == 2) onSlash();
}

void PlayGround::dropStroke() {
    if (std::exchange(_stroke, std::nullopt)) redraw();
}

void PlayGround::redraw() {
    const auto drawLine = [this](const Cut& cut) {
        _drawing->stroke(Path::line(cut.from, cut.to), {.color = BLACK, .width = LINE_THICKNESS});
    };
    // Drawn afresh each time, or a moving stroke would leave its earlier lines behind.
    _drawing->clear();
    for (const Cut& cut : _cuts) drawLine(cut);
    if (!_stroke) return;
    drawLine(*_stroke);
    drawEnd(_stroke->from);
}

void PlayGround::drawEnd(Point at) {
    const Path circle = Path::circle(at, POINT_RADIUS);
    _drawing->fill(circle, {.color = BLACK}).stroke(circle, {.color = WHITE, .width = STROKE_SIZE});
}

void PlayGround::onSlash() {
    _drawable = false;
    const std::vector<Piece> pieces = _food->slice(_cuts, _requiredPieces);
    if (!pieces.empty()) return showPieces(pieces);
    playSound(SOUND_WRONG);
    bubble(UPDATE_SCORE, {FAIL});
    after(LOCK_TIME, [this] { resetDrawing(); });
}

void PlayGround::showPieces(const std::vector<Piece>& pieces) {
    const Shares shares(pieces);
    _drawing->clear();
    _dish->removeChildren();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto slice = _dish->add<SlicedImage>(_picture, pieces[i], shares.label(i));
        tween(*slice, PARTING_TIME).moveBy(pieces[i].parting).delay(PARTING_TIME);
    }
    after(PARTING_TIME, [] { playSound(SOUND_CORRECT); });
    // The pieces lie still for 1 s and move for 1 s, so the level completes at 2 s, as they come
    // to rest. The score is captured by value because shares ends with this call.
    after(2 * PARTING_TIME, [this, score = shares.score()] { bubble(LEVEL_COMPLETE, {SUCCESS, score}); });
}

void PlayGround::resetDrawing() {
    _cuts.clear();
    _drawing->clear();
    _drawable = true;
}

}  // namespace velko::chefslash
