#pragma once

#include <string>

#include "engine/display/Node.h"

namespace velko {

class Text;

/// A modal box with a title bar, a message and a row of buttons, each of which closes it. Enter presses
/// the first.
class MessageBox : public Node {
public:
    /// Before each showing. It borrows the keyboard's focus until it closes.
    void update(const std::string& message, const std::string& title);

protected:
    explicit MessageBox(Size buttonSize) : _buttonSize(buttonSize) {}

    void build() override;
    /// `x` counts from the box's left edge. `onClosed` runs once the box has left the screen.
    void addButton(double x, const std::string& label, Action onClosed = {});

private:
    void close();

    Size _buttonSize;
    Ptr<Node> _container;
    Ptr<Text> _txtTitle;
    Ptr<Text> _txtDesc;
    Task _enterKey;
    std::weak_ptr<Node> _formerFocus;
};

/// Darkens the whole stage under a dialog, and takes every touch.
Ptr<Node> makeDialogVeil();

}  // namespace velko
