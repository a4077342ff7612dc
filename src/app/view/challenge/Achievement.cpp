/*
 * Lays three empty marks in a row or a column, puts a full mark over each, and gives the cell
 * after them to the number. The children are made once in build(); upate() then changes only the
 * text and which full marks can be seen. Since upate() works on those children, the node has to be
 * built before it is called.
 */
#include "app/view/challenge/Achievement.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

constexpr int NUM_MARKS = 3;
constexpr double NUMBER_WIDTH_IN_MARKS = 1.5;
constexpr double FONT_SIZE = 24;
/// Keeps the white figures readable on sand and ice.
constexpr Shade PLATE{0x1B4020, 0.6};
constexpr double PLATE_MARGIN = 3;

}  // namespace

void Achievement::build() {
    const Texture emptyMark = texture("complete_none");
    const Size mark = emptyMark.size();
    const Point step = _place.horizontalMarks ? Point{mark.width, 0} : Point{0, mark.height};
    for (int i = 0; i < NUM_MARKS; ++i) {
        add<Image>({.at = step * i}, emptyMark);
        _fullMarks.push_back(
            add<Image>({.at = step * i}, _place.redMarks ? "complete_red" : "complete_yellow"));
    }

    const Size box{mark.width * NUMBER_WIDTH_IN_MARKS, mark.height};
    // The cell after the last mark: in a row of marks 40 wide it starts at x = 120 and is 60 wide.
    const Rect cell{step * NUM_MARKS, _place.horizontalMarks ? box : mark};
    _number = add<Text>({.at = cell.center(), .anchor = CENTER}, "",
                        TextStyle{.font = Font::label, .size = FONT_SIZE, .color = WHITE, .box = box});
    _number->setFilter(Filter::dropShadow({1, 2}, 2));

    // Measured before the plate is added, so that the plate has no part in its own size.
    const Rect area = localBounds().inflated(PLATE_MARGIN);
    const auto plate = add<Shape>();
    plate->fill(Path::rect(area, mark.height / 2 + PLATE_MARGIN),
                {.color = PLATE.color, .alpha = PLATE.alpha});
    plate->sendToBack();
    upate(0);
}

void Achievement::upate(std::size_t numPlay) {
    _number->setText(std::to_string(numPlay));
    // A count of 2 shows the first two full marks; from 3 on all are shown and only the number
    // grows.
    for (std::size_t i = 0; i < _fullMarks.size(); ++i) _fullMarks[i]->setVisible(i < numPlay);
}

}  // namespace velko
