#include "app/view/menu/MessageBox.h"

#include "app/Locale.h"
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
constexpr Color HEADER_COLOR = 0xBF360C;
constexpr Color BODY_COLOR = 0xFF5722;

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
    _container->add<Quad>(Size{BOX_WIDTH, HEADER_HEIGHT}, HEADER_COLOR);
    _container->add<Quad>({.at = {0, HEADER_HEIGHT}}, Size{BOX_WIDTH, boxHeight() - HEADER_HEIGHT},
                          BODY_COLOR);

    const double messageHeight = boxHeight() - HEADER_HEIGHT - _buttonSize.height - 3 * PADDING;
    _txtTitle =
        _container->add<Text>({.at = {PADDING, PADDING}}, "", whiteText(HEADER_HEIGHT - 2 * PADDING, CENTER));
    _txtDesc = _container->add<Text>({.at = {PADDING, HEADER_HEIGHT + PADDING}}, "",
                                     whiteText(messageHeight, CENTER_LEFT));
}

void MessageBox::addButton(double x, const std::string& label, Action onClosed) {
    const auto button = _container->add<Button>({.at = {x, boxHeight() - PADDING - _buttonSize.height}},
                                                ButtonStyle{.size = _buttonSize,
                                                            .color = WHITE,
                                                            .cornerRadius = _buttonSize.height / 4,
                                                            .label = label,
                                                            .fontSize = FONT_SIZE,
                                                            .labelColor = HEADER_COLOR,
                                                            .raised = false});
    const auto press = [this, onClosed] {
        close();
        if (onClosed) onClosed();
    };
    listen(*button, TRIGGERED, press);
    if (_enterKey.active()) return;
    _enterKey = listen(KEY_PRESSED, [press](const KeyPress& pressed) {
        if (pressed.key == Key::enter) press();
    });
}

void MessageBox::close() {
    removeFromParent();
    engine().keyboard().setFocus(_formerFocus.lock().get());
}

void MessageBox::update(const std::string& message, const std::string& title) {
    _txtDesc->setText(message);
    _txtTitle->setText(title);
    if (Node* focus = engine().keyboard().focus(); focus != this) {
        _formerFocus = focus ? focus->shared_from_this() : nullptr;
    }
    engine().keyboard().setFocus(this);
}

}  // namespace velko
