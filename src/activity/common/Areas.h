#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Constants.h"
#include "app/view/base/BaseDashBoard.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"

namespace velko {

/// The height of the taller of the two screens a play is laid out for: from it on, a game has room for more
/// round its pieces, and may lay out its margins anew.
inline constexpr int TALL_HEIGHT = 960;
/// The dashboard's row in whole units, for plays that share out the room below it in whole units.
inline constexpr int DASHBOARD_ROW = static_cast<int>(BaseDashBoard::BOARD_HEIGHT);
/// The band at the top of a play that the boards laid out below the dashboard keep clear: its row, which
/// holds the back control too, and a line more.
inline constexpr int DASHBOARD_BAND = DASHBOARD_ROW + 1;

/// Exactly what the dashboard and the back control leave of the screen, for boards that bring their own
/// margin.
inline Rect belowDashboard() {
    const double top = std::max({BaseDashBoard::BOARD_HEIGHT, BaseDashBoard::backControlBox(true).bottom(),
                                 BaseDashBoard::backControlBox(false).bottom()});
    return Rect::between({0, top}, stageRect().at(BOTTOM_RIGHT));
}

/// The screen below the dashboard and the back control, less a margin all round:
/// `board->fitInto(boardArea())`.
inline Rect boardArea(double margin = 16) {
    return belowDashboard().inflated(-margin);
}

/// The screen below a tutorial's message band of two lines, less a margin all round.
inline Rect demoArea(double margin = 16) {
    constexpr double BAND_HEIGHT = 96;
    return Rect::between({0, BAND_HEIGHT}, stageRect().at(BOTTOM_RIGHT)).inflated(-margin);
}

/// Shrinks a demo that fills the screen into the screen below a tutorial's message band of two lines, in the
/// middle, and hides what it has beyond its own screen.
inline void placeBelowBand(Node& demo) {
    const Rect area = demoArea(0);
    const double scale = area.height / stageRect().height;
    demo.place({.at = {area.width * (1 - scale) / 2, area.y}, .scale = scale});
    demo.setClipRect(stageRect());
}

/// The top quarter of the screen, where the title shows its picture clearly, edge to edge: for scenery, which
/// runs on under the back control.
inline Rect titleQuarter() {
    const Rect stage = stageRect();
    return {0, 0, stage.width, std::floor(stage.height / 4)};
}

/// Where a title lays its pieces out: the top quarter, less the back control's corner and as much at the
/// right, so that the picture stays in the middle, and less a margin all round.
inline Rect titleArea(double margin = 0) {
    const double side = BaseDashBoard::backControlBox().right() + BaseDashBoard::backControlBox().x;
    return titleQuarter().inflated(-side, 0).inflated(-margin);
}

/// Shrinks one piece of a title's picture from the scale it has, if need be, to lie whole in the top quarter
/// less the margin, with its middle at `across`.
inline void fitInTitle(Node& piece, double across, double margin = 12) {
    const Rect area = titleArea(margin);
    const double half = std::min(across - area.x, area.right() - across);
    piece.fitInto(Rect{across - half, area.y, 2 * half, area.height}, piece.scaleX());
}

/// Makes a node take the touches of the whole screen, wherever nothing above this catcher does.
inline Ptr<Node> addTouchCatcher(Node& node) {
    return node.add<Quad>({.alpha = 0}, stageRect().size());
}

}  // namespace velko
