#include "app/view/menu/Decision.h"

#include "app/ResourceManager.h"

namespace velko {
namespace {

constexpr Size BUTTON_SIZE{256, 48};
constexpr double OK_X = 48;
constexpr double CANCEL_X = 336;

}  // namespace

Decision::Decision() : MessageBox(BUTTON_SIZE) {}

void Decision::build() {
    MessageBox::build();
    const auto& labels = ResourceManager::getInstance().catalogue().alert;
    addButton(OK_X, labels.alertOK, [this] { emit(RESPONSE_OK); });
    addButton(CANCEL_X, labels.alertCancel, [this] { emit(RESPONSE_CANCEL); });
}

}  // namespace velko
