#include "app/view/menu/Warning.h"

#include "app/ResourceManager.h"

namespace velko {
namespace {

constexpr Size BUTTON_SIZE{384, 64};
constexpr double OK_X = 128;

}  // namespace

Warning::Warning() : MessageBox(BUTTON_SIZE) {}

void Warning::build() {
    MessageBox::build();
    addButton(OK_X, ResourceManager::getInstance().catalogue().alert.alertOK);
}

}  // namespace velko
