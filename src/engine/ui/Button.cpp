/*
 * A button is a touch area with a face inside it. The constructors settle `_area` and wrap
 * whatever is shown in `_face`; `build` then puts the face in place and listens for touches.
 * Pressing and disabling change only `_face`, so the area that takes touches stays the same.
 */
#include "engine/ui/Button.h"

#include "engine/display/Image.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"
#include "engine/input/Touch.h"

namespace velko {
namespace {

constexpr double PRESSED_SCALE = 0.95;
constexpr double DISABLED_ALPHA = 0.5;
constexpr double RIM = 6;
constexpr double LABEL_MARGIN = 8;

Ptr<Node> makePlate(const ButtonStyle& style) {
    auto plate = make<Shape>();
    const auto outline = [&](double height) {
        return Path::rect({0, 0, style.size.width, height}, style.cornerRadius);
    };
    if (!style.raised) {
        plate->fill(outline(style.size.height), {.color = style.color, .alpha = style.alpha});
        return plate;
    }
    const Gradient sheen{.to = {0, style.size.height},
                         .shades = {{mix(style.color, WHITE, 0.14)}, {style.color}}};
    // The dark plate has the full height and the lighter one lies over it, `RIM` shorter, so the
    // dark one shows as a strip along the bottom.
    plate->fill(outline(style.size.height), {.color = mix(style.color, BLACK, 0.25)});
    plate->fill(outline(style.size.height - RIM), {.gradient = sheen});
    plate->setAlpha(style.alpha);
    plate->setFilter(Filter::dropShadow({0, 3}, 6, 0.3));
    return plate;
}

}  // namespace

// The bounds are read here, before the body moves `face` away.
Button::Button(Ptr<Node> face) : _face(make<Node>()), _area(face->bounds()) {
    _face->addChild(std::move(face));
}

Button::Button(const Texture& picture) : Button(make<Image>(picture)) {}

Button::Button(const ButtonStyle& style) : Button(makePlate(style)) {
    // Has to come before `addCaption`, which lays the caption out in `_area`.
    _area = {{}, style.size};
    addCaption(style);
}

void Button::addCaption(const ButtonStyle& style) {
    // Leaving out the rim centres the caption on the lighter plate: at a height of 80 its middle
    // is at 37, not 40.
    const Rect room{0, 0, _area.width, _area.height - (style.raised ? RIM : 0)};
    const auto icon =
        style.icon ? _face->add<Image>({.at = room.center(), .anchor = CENTER}, style.icon) : nullptr;
    if (style.label.empty()) return;

    const Size box{room.width - style.icon.width() - 2 * LABEL_MARGIN, room.height};
    _label = _face->add<Text>(
        {.at = room.center(), .anchor = CENTER}, style.label,
        TextStyle{.font = style.font, .size = style.fontSize, .color = style.labelColor, .box = box});
    if (!icon) return;

    const double labelWidth = _label->textBounds().width;
    // Equal gaps before, between and after. In a room of 300, an icon of 40 and a label of 140
    // leave gaps of 40, with centres at 60 and 190.
    const double gap = std::floor((room.width - style.icon.width() - labelWidth) / 3);
    icon->setX(gap + style.icon.width() / 2);
    // The first box was wide enough to measure the text. Kept at the label's new place, it could
    // reach over the icon.
    _label->setStyle({.font = style.font,
                      .size = style.fontSize,
                      .color = style.labelColor,
                      .box = {labelWidth + LABEL_MARGIN, room.height}});
    _label->setX(2 * gap + style.icon.width() + labelWidth / 2);
}

void Button::build() {
    addChild(_face);
    // Pivot and position are both the centre, so the face stays where it was and shrinks towards
    // its middle.
    _face->setPivot(_area.center());
    _face->setPosition(_area.center());

    // Measured in the button's own space, which does not shrink with the face. `_enabled` is read
    // at every touch, so disabling a held button keeps it from triggering.
    const auto inside = [this](const Touch& touch) { return _enabled && _area.contains(touch.in(*this)); };
    const auto follow = [this, inside](const Touch& touch) { showPressed(inside(touch)); };
    listen(TOUCH_BEGAN, follow);
    // Sliding out lets the face up, and sliding back in presses it again.
    listen(TOUCH_MOVED, follow);
    listen(TOUCH_CANCELLED, [this] { showPressed(false); });
    listen(TOUCH_ENDED, [this, inside](const Touch& touch) {
        // Comes first, so that listeners find the face at rest.
        showPressed(false);
        if (inside(touch)) emit(TRIGGERED);
    });
}

void Button::setLabel(std::string label) {
    _label->setText(std::move(label));
}

void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    _face->setAlpha(enabled ? 1 : DISABLED_ALPHA);
}

Node* Button::hitTest(Point local) {
    // `_enabled` is left out on purpose: `inside` asks for it, and a disabled button must still
    // catch the touch.
    return visible() && touchable() && _area.contains(local) ? this : nullptr;
}

void Button::showPressed(bool pressed) {
    _face->setScale(pressed ? PRESSED_SCALE : 1);
}

}  // namespace velko
