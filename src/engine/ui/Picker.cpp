/*
 * Shows the choice on a button and builds the list afresh in a popup at each opening. The popup is
 * a child of the stage, not of the picker, so it covers everything and must be closed explicitly.
 * A tap on a row first selects through the row's listener, then reaches the popup, which closes.
 */
#include "engine/ui/Picker.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"
#include "engine/ui/ScrollView.h"

namespace velko {
namespace {

constexpr double ARROW_INSET = 18;
constexpr double ARROW_RADIUS = 6;
/// The half row shows that the list goes on.
constexpr double MAX_ROWS = 6.5;

}  // namespace

Picker::~Picker() {
    // The popup's listeners hold `this`, so it must not outlive the picker.
    closeList();
}

void Picker::build() {
    _style.button.label = labels().front();
    _button = add<Button>(_style.button);
    listen(*_button, TRIGGERED, [this] { openList(); });

    const Size size = _style.button.size;
    add<Shape>({.at = {size.width - ARROW_INSET, (size.height - ARROW_RADIUS) / 2}, .touchable = false})
        ->fill(Path::polygon({{-ARROW_RADIUS, 0}, {ARROW_RADIUS, 0}, {0, ARROW_RADIUS}}),
               {_style.button.labelColor});
}

void Picker::showSelection() {
    _button->setLabel(labels().at(selected()));
}

void Picker::openList() {
    _popup = engine().stage().add<Quad>(engine().stageSize(), Corners::all({BLACK, 0}));
    _popup->listen(TOUCH_ENDED, [this](const Touch& touch) {
        // The end of a drag has the list itself as its target.
        if (!dynamic_cast<ScrollView*>(touch.target)) closeList();
    });

    const Size row = _style.button.size;
    // With rows 40 high, three options give a list of 120 and ten give 260.
    const Size size{row.width, row.height * std::min<double>(labels().size(), MAX_ROWS)};
    const Point below = toStage({0, row.height});
    // Near the bottom the list moves up until it fits: on a stage ending at 600, a list of 260
    // starts at 340 at the lowest.
    const Point origin{below.x, std::min(below.y, stageRect().bottom() - size.height)};
    const auto list = _popup->add<ScrollView>({.at = origin}, size);
    for (int index = 0; index < std::ssize(labels()); ++index) addRow(list->body(), index);
    // Needs the rows in place, since their height limits the offset. Row 5 of ten, 40 high, gives
    // 200 - 130 = 70, which puts its top at mid-height.
    list->scrollTo(row.height * selected() - size.height / 2);
}

void Picker::addRow(Node& list, int index) {
    const ButtonStyle& button = _style.button;
    const auto row = list.add<Quad>({.at = {0, index * button.size.height}}, button.size, _style.listColor);
    row->add<Text>(labels()[index],
                   TextStyle{.font = button.font,
                             .size = button.fontSize,
                             .color = index == selected() ? _style.selectedItemColor : _style.itemColor,
                             .box = button.size});
    selectOnTap(*row, index);
}

void Picker::closeList() {
    if (_popup) std::exchange(_popup, nullptr)->dispose();
}

}  // namespace velko
