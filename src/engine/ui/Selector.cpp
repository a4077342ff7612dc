/*
 * Keeps the chosen index, stored before showSelection reads it, and reports only real changes. Tap
 * listeners capture the selector, so options must not outlive it.
 */
#include "engine/ui/Selector.h"

#include "engine/input/Touch.h"

namespace velko {

void Selector::select(int index) {
    if (index == _selected) return;
    _selected = index;
    showSelection();
    emit(SELECTION_CHANGED, index);
}

void Selector::selectOnTap(Node& option, int index) {
    option.listen(TOUCH_ENDED, [this, &option, index](const Touch& touch) {
        if (touch.isOver(option)) select(index);
    });
}

}  // namespace velko
