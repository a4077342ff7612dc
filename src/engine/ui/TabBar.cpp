/*
 * Divides the bar's width evenly among the labels and gives each tab two independent states: the
 * background follows the press, the caption's colour follows the selection.
 */
#include "engine/ui/TabBar.h"

#include "engine/display/Image.h"
#include "engine/input/Touch.h"

namespace velko {

void TabBar::build() {
    const Size size{_style.size.width / labels().size(), _style.size.height};
    _style.text.box = size;
    for (int index = 0; const std::string& label : labels()) {
        Quad& tab = *add<Quad>({.at = {index * size.width, 0}}, size, _style.color);
        _captions.push_back(tab.add<Text>(label, _style.text));
        tab.listen(TOUCH_BEGAN, [this, &tab] { tab.setColor(_style.pressedColor); });
        // A cancelled touch must restore the colour too, or the tab would stay in its pressed
        // look.
        for (const auto* end : {&TOUCH_ENDED, &TOUCH_CANCELLED}) {
            tab.listen(*end, [this, &tab] { tab.setColor(_style.color); });
        }
        selectOnTap(tab, index++);
    }
    showSelection();
}

void TabBar::showSelection() {
    for (int index = 0; const auto& caption : _captions) {
        caption->setColor(index++ == selected() ? _style.selectedTextColor : _style.text.color);
    }
}

}  // namespace velko
