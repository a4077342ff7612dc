#include "app/view/setting/MetroButton.h"

namespace velko {
namespace {

struct Line {
    double y;
    double height;
    double fontSize;
    Color color;
};

constexpr Point ICON_CENTER{128, 64};
constexpr Line PROP{128, 32, 18, WHITE};
constexpr Line VALUE{160, 32, 21, WHITE};
/// Too low for two lines, so that a long title shrinks rather than wraps.
constexpr Line TITLE{204, 40, 28, 0xFFFF00};
constexpr double TEXT_MARGIN = 10;
/// Darkens the foot of the tile, or yellow and white would not read on the lighter colours.
constexpr Corners SHADE = Corners::vertical({BLACK, 0}, {BLACK, 0.32});
constexpr Filter SHADOW = Filter::dropShadow({2, 0});

Ptr<Quad> makePlate(Color color) {
    auto plate = make<Quad>(MetroButton::SIZE, color);
    plate->add<Quad>(MetroButton::SIZE, SHADE);
    plate->setFilter(SHADOW);
    return plate;
}

Ptr<Text> addLine(Node& plate, const Line& line) {
    const Size box{MetroButton::SIZE.width - 2 * TEXT_MARGIN, line.height};
    return plate.add<Text>({.at = {TEXT_MARGIN, line.y}}, "",
                           TextStyle{Font::label, line.fontSize, line.color, box});
}

}  // namespace

MetroButton::MetroButton(Color color) : MetroButton(makePlate(color)) {}

MetroButton::MetroButton(const Ptr<Quad>& plate)
    : Button(plate),
      _icon(plate->add<Image>({.at = ICON_CENTER, .anchor = CENTER}, Texture{})),
      _txtProp(addLine(*plate, PROP)),
      _txtValue(addLine(*plate, VALUE)),
      _txtTitle(addLine(*plate, TITLE)) {}

void MetroButton::show(const Content& content) {
    _icon->setTexture(content.icon);
    _txtProp->setText(content.prop);
    _txtValue->setText(content.value);
    _txtTitle->setText(content.title);
}

}  // namespace velko
