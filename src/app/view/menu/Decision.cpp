/*
 * Adds an OK and a Cancel button to the message box and turns a press on either into an event of
 * its own.
 */
#include "app/view/menu/Decision.h"

namespace velko {
namespace {

constexpr Size BUTTON_SIZE{256, 48};
constexpr double OK_X = 48;
constexpr double CANCEL_X = 336;

}  // namespace

Decision::Decision(Catalogue::AlertTexts labels) : MessageBox(BUTTON_SIZE), _labels(std::move(labels)) {}

void Decision::build() {
    MessageBox::build();
    addButton(OK_X, _labels.alertOK, [this] { emit(RESPONSE_OK); });
    addButton(CANCEL_X, _labels.alertCancel, [this] { emit(RESPONSE_CANCEL); });
}

}  // namespace velko
