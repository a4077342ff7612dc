/*
 * Lays each piece of pipe as strokes on three stacked shapes and carries `_run` from piece to
 * piece, so that couplings keep their spacing however the line is cut up. Pieces add to what is
 * already drawn, and `begin` resets only the spacing.
 */
#include "Pipework.h"

namespace velko::zavidarid {
namespace {

constexpr Stroke PIPE{.color = WHITE, .width = 8};
constexpr Color CASING_COLOR = 0x37474F;
constexpr double CASING_WIDTH = 13;
constexpr Stroke SHADE{.color = 0xB4C3CC, .width = 2.5};
constexpr double SHADE_OFFSET = 2;
constexpr double COUPLING_SPACING = 72;
constexpr Size COUPLING_SIZE{7, 16};  ///< along the pipe and across it
constexpr Color COUPLING_COLOR = 0xD5DEE3;

}  // namespace

void Pipework::build() {
    _casing = add<Shape>();
    _pipe = add<Shape>();
    _trim = add<Shape>();
}

void Pipework::extend(Point from, Point to) {
    const double length = distance(from, to);
    // A piece without length has no direction, and dividing by it would spoil every point below.
    if (length == 0) return;
    const Point along = (to - from) / length;
    // The side that faces down, or the right side of a pipe that runs straight up or down.
    Point across{-along.y, along.x};
    // Without the flip, a pipe drawn from right to left would be shaded on top.
    if (across.y < 0 || (across.y == 0 && across.x < 0)) across = -across;

    _casing->stroke(Path::line(from, to), {.color = CASING_COLOR, .width = CASING_WIDTH});
    _pipe->stroke(Path::line(from, to), PIPE);
    _trim->stroke(Path::line(from + across * SHADE_OFFSET, to + across * SHADE_OFFSET), SHADE);

    // Couplings sit 36, 108, 180 and so on along the whole pipe. With 50 already laid, `at` starts
    // at -14, which belongs to the piece before, and moves on to 58.
    for (double at = COUPLING_SPACING / 2 - _run; at < length; at += COUPLING_SPACING) {
        if (at < 0) continue;
        const Point middle = from + along * at;
        const Point halfAlong = along * (COUPLING_SIZE.width / 2),
                    halfAcross = across * (COUPLING_SIZE.height / 2);
        const Path band = Path::polygon({middle - halfAlong - halfAcross, middle + halfAlong - halfAcross,
                                         middle + halfAlong + halfAcross, middle - halfAlong + halfAcross});
        _trim->fill(band, {.color = COUPLING_COLOR});
        _trim->stroke(band, {.color = CASING_COLOR, .width = 2});
    }
    _run = std::fmod(_run + length, COUPLING_SPACING);
}

}  // namespace velko::zavidarid
