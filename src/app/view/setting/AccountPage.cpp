#include "app/view/setting/AccountPage.h"

#include "app/Constants.h"
#include "app/SceneManager.h"
#include "engine/Engine.h"
#include "engine/display/Shape.h"
#include "engine/ui/Layout.h"

namespace velko {
namespace {

// A pale card keeps the captions legible wherever the scenery lies.
constexpr double CARD_MARGIN = 36;
constexpr double CARD_RADIUS = 32;
constexpr double CARD_ALPHA = 0.62;

}  // namespace

void AccountPage::build() {
    add<Image>({.at = stageCenter(), .anchor = CENTER}, Constants::START_BG_NAME);
    const auto card = add<Shape>();
    _column = add<Node>();
    addControls();
    stackDown(*_column, forms::GAP);
    _column->place({.at = {_columnX, stageCenter().y}, .anchor = CENTER});
    card->fill(Path::rect(_column->bounds().inflated(CARD_MARGIN), CARD_RADIUS), {WHITE, CARD_ALPHA});
    listen(SUBMITTED, [this] { submit(); });
}

TextInputStyle AccountPage::inputStyle(const Json& hint) {
    TextInputStyle style{.size = forms::CONTROL_SIZE,
                         .hint = hint.text(),
                         .focusColor = SceneManager::instance().themeProps().mainColor};
    style.hintText.color = forms::PROMPT_COLOR;
    return style;
}

Ptr<TextInput> AccountPage::addInput(const TextInputStyle& style) {
    auto input = _column->add<TextInput>(style);
    if (_column->children().size() == 1) input->focus();
    return input;
}

Ptr<TextInput> AccountPage::addPasswordInput() {
    TextInputStyle style = inputStyle(_props["promptPassword"]);
    style.masked = true;
    return addInput(style);
}

void AccountPage::addSubmitButton(const Json& caption) {
    addButton(forms::barStyle(caption), [this] { submit(); });
}

void AccountPage::addButton(const ButtonStyle& style, Action action) {
    listen(*_column->add<Button>(style), TRIGGERED, std::move(action));
}

void AccountPage::addLink(const Json& caption, Action action) {
    ButtonStyle style = forms::barStyle(caption);
    style.labelColor = style.color;
    style.alpha = 0;
    style.raised = false;
    addButton(style, std::move(action));
}

bool AccountPage::checkEmail(const std::string& email) const {
    const bool valid = ValidationUtils::isValidEmail(email);
    if (!valid) forms::warn(_props["invalidEmail"][4], _props["invalidEmail"][0]);
    return valid;
}

void AccountPage::storeAccount(const User& user, const std::string& password) {
    ResourceManager& resources = ResourceManager::getInstance();
    resources.setSavedPassword(password);
    resources.storeUser(user);
}

}  // namespace velko
