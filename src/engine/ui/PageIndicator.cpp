/*
 * Rebuilds the whole row of images on each page change, then stacks them, so that dots of
 * different sizes stay evenly spaced. An index outside the row leaves no dot marked.
 */
#include "engine/ui/PageIndicator.h"

#include "engine/ui/Layout.h"

namespace velko {

void PageIndicator::build() {
    setTouchable(false);
    setPage(0);
}

void PageIndicator::setPage(int page) {
    removeChildren();
    for (int index = 0; index < _pageCount; ++index) {
        const bool current = index == page;
        add<Image>({.tint = current ? _style.currentTint : _style.otherTint},
                   current ? _style.current : _style.other);
    }
    stackAcross(*this, _style.gap);
}

}  // namespace velko
