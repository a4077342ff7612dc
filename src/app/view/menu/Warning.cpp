/*
 * Adds a single button to the message box, centred in its width: 128 + 384 + 128 = 640.
 */
#include "app/view/menu/Warning.h"

namespace velko {
namespace {

constexpr Size BUTTON_SIZE{384, 64};
constexpr double OK_X = 128;

}  // namespace

Warning::Warning(Catalogue::AlertTexts labels) : MessageBox(BUTTON_SIZE), _labels(std::move(labels)) {}

void Warning::build() {
    // The base goes first, because addButton() needs its container.
    MessageBox::build();
    addButton(OK_X, _labels.alertOK);
}

}  // namespace velko
