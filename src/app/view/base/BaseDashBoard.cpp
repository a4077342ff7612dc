/*
 * Shows labelled numbers in a bar along the top edge and, if the layout asks for it, one more at
 * the bottom. The constructor stores each box with an empty text node; update() then calls the
 * boxes' functions and writes label, value and limit into those nodes.
 */
#include "app/view/base/BaseDashBoard.h"

#include "engine/Engine.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

constexpr Size BOX_SIZE{256, BaseDashBoard::BOARD_HEIGHT};
constexpr double LEFT_X = 128;
constexpr double CENTER_X = 512;
constexpr double RIGHT_X = 1024;
constexpr double CORNER_RADIUS = 16;
constexpr double TEXT_MARGIN = 8;
constexpr Size BACK_CONTROL_SIZE{56, 56};

}  // namespace

Rect BaseDashBoard::backControlBox(bool inCorner) {
    // With a bar of 64 and a control of 56 the margin is 4. The gap runs from 128 + 256 = 384 to
    // 512, so the control stands at x = 384 + (128 - 56) / 2 = 420.
    const double margin = (BOARD_HEIGHT - BACK_CONTROL_SIZE.height) / 2;
    if (inCorner) return {{margin, margin}, BACK_CONTROL_SIZE};
    const double gap = LEFT_X + BOX_SIZE.width;
    return {{gap + (CENTER_X - gap - BACK_CONTROL_SIZE.width) / 2, margin}, BACK_CONTROL_SIZE};
}

BaseDashBoard::BaseDashBoard(const DashBoardLayout& layout, Json labels) : _labels(std::move(labels)) {
    setTouchable(false);
    if (layout.left) addBox(*layout.left, LEFT_X, layout.opacity);
    if (layout.center) addBox(*layout.center, CENTER_X, layout.opacity);
    if (layout.right) addBox(*layout.right, RIGHT_X, layout.opacity);
    if (layout.bottom) addDisplay(*layout.bottom, {CENTER_X, scaledHeight() - BOX_SIZE.height});
}

void BaseDashBoard::addBox(const DashBox& box, double x, double opacity) {
    // The corners that meet an edge of the screen lie beyond it.
    const double overhang = x == RIGHT_X ? CORNER_RADIUS : 0;
    const Rect plate{x, -CORNER_RADIUS, BOX_SIZE.width + overhang, BOX_SIZE.height + CORNER_RADIUS};
    const auto shape = add<Shape>();
    shape->fill(Path::rect(plate, CORNER_RADIUS), {.color = BLACK, .alpha = opacity});
    shape->sendToBack();
    addDisplay(box, {x, 0});
}

void BaseDashBoard::addDisplay(const DashBox& box, Point at) {
    const Rect room = Rect{at, BOX_SIZE}.inflated(-TEXT_MARGIN);
    // The label is settled once, here, with the enum's number as the index into the labels;
    // update() reads only the numbers.
    _displays.push_back(
        {box, box.text.empty() ? _labels[static_cast<int>(box.label)].text() : box.text,
         add<Text>({.at = room.origin()}, "", TextStyle{.size = 32, .color = WHITE, .box = room.size()})});
}

void BaseDashBoard::update() {
    for (const auto& [box, label, text] : _displays) {
        // The value is called without a test, so it must be set, while an empty limit just leaves
        // out the second number.
        std::string shown = label + box.separator + std::to_string(box.value());
        if (box.limit) shown += " / " + std::to_string(box.limit());
        text->setText(shown);
    }
}

}  // namespace velko
