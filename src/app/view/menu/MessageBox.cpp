/*
 * Builds a centred box over a veil and runs it from showing to closing. A subclass adds its
 * buttons after build(); update() then sets the colours and texts and takes the keyboard's focus.
 * A button or the Enter key leads to press(), which closes the box, gives the focus back and runs
 * the button's action. The button specs are kept, because a change of colours makes the buttons
 * anew from them.
 */
#include "app/view/menu/MessageBox.h"

#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/ui/Button.h"

namespace velko {
namespace {

constexpr int BOX_WIDTH = 640;
constexpr int HEADER_HEIGHT = 64;
constexpr int PADDING = 16;
constexpr int TEXT_WIDTH = BOX_WIDTH - 2 * PADDING;
constexpr int FONT_SIZE = 24;

// Half the screen, and the box starts a quarter of the way down, so it is centred: on a height of
// 720 it runs from 180 to 540.
int boxHeight() {
    return scaledHeight() / 2;
}

TextStyle whiteText(double height, Anchor align) {
    return {
        .font = Font::label, .size = FONT_SIZE, .color = WHITE, .box = {TEXT_WIDTH, height}, .align = align};
}

}  // namespace

Ptr<Node> makeDialogVeil() {
    return make<Quad>(engine().stageSize(), Corners::vertical({BLACK, 0.9}, {BLACK, 0.6}));
}

void MessageBox::build() {
    addChild(makeDialogVeil());
    _container = add<Node>({.at = {stageCenter().x - BOX_WIDTH / 2, scaledHeight() / 4}});
    _header = _container->add<Quad>(Size{BOX_WIDTH, HEADER_HEIGHT}, _colors.header);
    _body = _container->add<Quad>({.at = {0, HEADER_HEIGHT}}, Size{BOX_WIDTH, boxHeight() - HEADER_HEIGHT},
                                  _colors.body);

    // The three paddings lie above the message, between it and the buttons, and below the buttons.
    // A box 360 high with buttons of 64 leaves 360 - 64 - 64 - 48 = 184 for the message.
    const double messageHeight = boxHeight() - HEADER_HEIGHT - _buttonSize.height - 3 * PADDING;
    _txtTitle =
        _container->add<Text>({.at = {PADDING, PADDING}}, "", whiteText(HEADER_HEIGHT - 2 * PADDING, CENTER));
    _txtDesc = _container->add<Text>({.at = {PADDING, HEADER_HEIGHT + PADDING}}, "",
                                     whiteText(messageHeight, CENTER_LEFT));
}

void MessageBox::addButton(double x, const std::string& label, Action onClosed) {
    _buttons.push_back({x, label, std::move(onClosed), nullptr});
    placeButton(_buttons.back());
    // One listener serves the whole box. It looks up the first button when Enter is pressed, so
    // later buttons need none of their own.
    if (_enterKey.active()) return;
    _enterKey = listen(KEY_PRESSED, [this](const KeyPress& pressed) {
        if (pressed.key == Key::enter) press(_buttons.front().onClosed);
    });
}

// A button's caption takes the colour of the title bar, so a box of other colours has buttons made anew.
void MessageBox::placeButton(ButtonSpec& spec) {
    if (spec.button) spec.button->removeFromParent();
    spec.button = _container->add<Button>({.at = {spec.x, boxHeight() - PADDING - _buttonSize.height}},
                                          ButtonStyle{.size = _buttonSize,
                                                      .color = WHITE,
                                                      .cornerRadius = _buttonSize.height / 4,
                                                      .label = spec.label,
                                                      .fontSize = FONT_SIZE,
                                                      .labelColor = _colors.header,
                                                      .raised = false});
    // The handler holds its own copy of the action, since a reference into the specs would dangle
    // when the vector grows.
    listen(*spec.button, TRIGGERED, [this, onClosed = spec.onClosed] { press(onClosed); });
}

void MessageBox::press(const Action& onClosed) {
    // Closing comes first, so that an action which shows another box finds the former focus
    // restored, and that box does not remember this one.
    close();
    if (onClosed) onClosed();
}

void MessageBox::paint(const BoxColors& colors) {
    if (colors == _colors) return;
    _colors = colors;
    _header->setColor(colors.header);
    _body->setColor(colors.body);
    for (ButtonSpec& spec : _buttons) placeButton(spec);
}

void MessageBox::close() {
    removeFromParent();
    // The weak pointer yields null if the former node has gone, or if nothing had the focus; the
    // focus is then cleared.
    engine().keyboard().setFocus(_formerFocus.lock().get());
}

void MessageBox::update(const std::string& message, const std::string& title, const BoxColors& colors) {
    paint(colors);
    _txtDesc->setText(message);
    _txtTitle->setText(title);
    // A second update() while the box is showing finds the box itself in focus. The node
    // remembered earlier is kept then, or closing would hand the focus back to the box.
    if (Node* focus = engine().keyboard().focus(); focus != this) {
        _formerFocus = focus ? focus->shared_from_this() : nullptr;
    }
    engine().keyboard().setFocus(this);
}

}  // namespace velko
