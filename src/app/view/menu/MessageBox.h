#pragma once

#include <string>
#include <vector>

#include "engine/display/Node.h"

namespace velko {

class Button;
class Quad;
class Text;

/// The colours of a box: its title bar, its body, and the captions of its white buttons.
struct BoxColors {
    Color header;
    Color body;

    bool operator==(const BoxColors&) const = default;
};

/// A problem's box, orange and red.
inline constexpr BoxColors ALARM_COLORS{.header = 0xBF360C, .body = 0xFF5722};

/// A modal box with a title bar, a message and a row of buttons, each of which closes it. Enter presses
/// the first.
class MessageBox : public Node {
public:
    /// Before each showing. It borrows the keyboard's focus until it closes.
    void update(const std::string& message, const std::string& title, const BoxColors& colors = ALARM_COLORS);
    const BoxColors& colors() const { return _colors; }

protected:
    explicit MessageBox(Size buttonSize) : _buttonSize(buttonSize) {}

    void build() override;
    /// `x` counts from the box's left edge. `onClosed` runs once the box has left the screen.
    void addButton(double x, const std::string& label, Action onClosed = {});

private:
    struct ButtonSpec {
        double x;
        std::string label;
        Action onClosed;
        Ptr<Button> button;
    };

    void press(const Action& onClosed);
    void close();
    void paint(const BoxColors& colors);
    void placeButton(ButtonSpec& spec);

    Size _buttonSize;
    BoxColors _colors = ALARM_COLORS;
    std::vector<ButtonSpec> _buttons;
    Ptr<Node> _container;
    Ptr<Quad> _header;
    Ptr<Quad> _body;
    Ptr<Text> _txtTitle;
    Ptr<Text> _txtDesc;
    Task _enterKey;
    std::weak_ptr<Node> _formerFocus;
};

/// Darkens the whole stage under a dialog, and takes every touch.
Ptr<Node> makeDialogVeil();

}  // namespace velko
