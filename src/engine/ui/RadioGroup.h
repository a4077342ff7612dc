#pragma once

#include "engine/display/Image.h"
#include "engine/display/TextStyle.h"
#include "engine/ui/Selector.h"

namespace velko {

struct RadioStyle {
    Texture on;
    Texture off;
    TextStyle text;
    double gap = 8;  ///< between the rows, and between a mark and its label
};

/// Radio buttons in a column, each a mark with its label to the right.
class RadioGroup : public Selector {
public:
    RadioGroup(std::vector<std::string> labels, RadioStyle style)
        : Selector(std::move(labels)), _style(std::move(style)) {}

private:
    void build() override;
    void showSelection() override;

    RadioStyle _style;
    std::vector<Ptr<Image>> _marks;
};

}  // namespace velko
