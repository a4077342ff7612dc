#pragma once

#include "engine/display/Text.h"
#include "engine/ui/Selector.h"

namespace velko {

struct TabStyle {
    Size size;  ///< of the whole bar
    Color color = BLACK;
    Color pressedColor = BLACK;
    TextStyle text;
    Color selectedTextColor = WHITE;
};

/// Tabs of equal width, side by side.
class TabBar : public Selector {
public:
    TabBar(std::vector<std::string> labels, const TabStyle& style)
        : Selector(std::move(labels)), _style(style) {}

private:
    void build() override;
    void showSelection() override;

    TabStyle _style;
    std::vector<Ptr<Text>> _captions;
};

}  // namespace velko
