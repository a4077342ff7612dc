#pragma once

#include <string>

#include "engine/display/Node.h"

namespace velko {

class Text;

/// A modal box with a title bar, a message and a row of buttons, each of which closes it.
class MessageBox : public Node {
public:
    void update(const std::string& message, const std::string& title);

protected:
    explicit MessageBox(Size buttonSize) : _buttonSize(buttonSize) {}

    void build() override;
    /// `x` counts from the box's left edge. `onClosed` runs once the box has left the screen.
    void addButton(double x, const std::string& label, Action onClosed = {});

private:
    Size _buttonSize;
    Ptr<Node> _container;
    Ptr<Text> _txtTitle;
    Ptr<Text> _txtDesc;
};

/// Darkens the whole stage under a dialog, and takes every touch.
Ptr<Node> makeDialogVeil();

}  // namespace velko
