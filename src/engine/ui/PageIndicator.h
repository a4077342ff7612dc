#pragma once

#include "engine/display/Image.h"

namespace velko {

struct PageIndicatorStyle {
    Texture current;
    Texture other;
    Color currentTint = WHITE;
    Color otherTint = WHITE;
    double gap = 12;
};

/// A row of dots that shows which page is the current one. It takes no touches.
class PageIndicator : public Node {
public:
    PageIndicator(int pageCount, PageIndicatorStyle style)
        : _pageCount(pageCount), _style(std::move(style)) {}

    void setPage(int page);

private:
    void build() override;

    int _pageCount;
    PageIndicatorStyle _style;
};

}  // namespace velko
