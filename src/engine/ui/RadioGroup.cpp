/*
 * Builds a row per label with its mark switched off, then lets showSelection switch on the chosen
 * one, as it does after each later choice.
 */
#include "engine/ui/RadioGroup.h"

#include "engine/display/Text.h"
#include "engine/ui/Layout.h"

namespace velko {

void RadioGroup::build() {
    for (int index = 0; const std::string& label : labels()) {
        const auto row = add<Node>();
        _marks.push_back(row->add<Image>(_style.off));
        row->add<Text>(label, _style.text);
        // Must come before the backing quad is added: the quad takes its size from the finished
        // row, and would otherwise be stacked as a third item.
        stackAcross(*row, _style.gap);
        // The gap between mark and label takes touches too.
        row->add<Quad>({.alpha = 0}, row->localBounds().size())->sendToBack();
        selectOnTap(*row, index++);
    }
    stackDown(*this, _style.gap, 0);
    showSelection();
}

void RadioGroup::showSelection() {
    for (int index = 0; const auto& mark : _marks)
        mark->setTexture(index++ == selected() ? _style.on : _style.off);
}

}  // namespace velko
