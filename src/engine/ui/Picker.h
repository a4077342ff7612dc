#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Selector.h"

namespace velko {

struct PickerStyle {
    ButtonStyle button;  ///< the list's rows take its size and font
    Color listColor = BLACK;
    Color itemColor = WHITE;
    Color selectedItemColor = WHITE;
};

/// A button that shows the chosen option, and opens a list of all of them over the rest of the screen. There
/// must be at least one.
class Picker : public Selector {
public:
    Picker(std::vector<std::string> labels, PickerStyle style)
        : Selector(std::move(labels)), _style(std::move(style)) {}
    ~Picker() override;

private:
    void build() override;
    void showSelection() override;
    void openList();
    void addRow(Node& list, int index);
    void closeList();

    PickerStyle _style;
    Ptr<Button> _button;
    Ptr<Node> _popup;
};

}  // namespace velko
