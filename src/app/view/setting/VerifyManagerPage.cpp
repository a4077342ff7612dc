/*
 * Asks for an administrator's ID and PIN, checks their lengths on the device and only then sends
 * them to the cloud. A confirmed pair removes the page and emits MANAGER_VERIFIED; any other
 * outcome shows a warning and leaves the page open for another try.
 */
#include "app/view/setting/VerifyManagerPage.h"

#include "app/SceneRoot.h"

namespace velko {
namespace {

constexpr ValidationUtils::LengthRange ID_LENGTH{11, 30};
constexpr std::size_t PIN_LENGTH = 4;
constexpr TextStyle PROMPT_STYLE{Font::label, forms::PROMPT_FONT_SIZE, forms::PROMPT_COLOR};

}  // namespace

void VerifyManagerPage::initInputs() {
    TextInputStyle style = inputStyle(_texts[0].text());
    style.hintText = PROMPT_STYLE;
    _txtInput = addInput(style);

    // The PIN field starts from the ID field's style, prompt included, and adds masking, centring
    // and the digit limits.
    style.hint = _texts[1].text();
    style.text.font = Font::label;
    style.text.align = CENTER;
    style.masked = true;
    style.limits = {.digitsOnly = true, .maxLength = PIN_LENGTH};
    _txtPassword = addInput(style);
    column().addChild(makeSubmitButton(_texts[2]));
}

void VerifyManagerPage::update() {
    _txtInput->setText("");
    _txtPassword->setText("");
    BaseSettingPage::update();
}

void VerifyManagerPage::onSubmit() {
    const Json logInTexts = _root.resources().textSet("startpage");
    const std::string id = _txtInput->text();
    const std::string pin = _txtPassword->text();
    if (!ID_LENGTH.admits(id)) return forms::warnOfLength(_root, logInTexts["invalidEmail"], 1, ID_LENGTH);
    // The field's limit stops a fifth digit but not a short entry, so a PIN of three digits is
    // caught here.
    if (pin.size() != PIN_LENGTH) {
        const Json pieces = logInTexts["invalidPassword"];
        return _root.showWarning(pieces[1].text() + std::to_string(PIN_LENGTH) + pieces[2].text(),
                                 pieces[0].text());
    }
    const auto onReply = [this](const CloudReply& reply) { onGetManagerComplete(reply); };
    _root.cloud().Get_Manager(*this, id, pin, forms::whileLoading(_root, _texts[5], onReply));
}

void VerifyManagerPage::onGetManagerComplete(const CloudReply& reply) {
    // An unusable answer is told apart from a refusal first, so that a failed connection is not
    // reported as a wrong ID or PIN.
    if (reply.lost() || reply.garbled()) return forms::warnOfNoConnection(_root, _texts[3]);
    if (!reply.succeeded()) return forms::warn(_root, _texts[4], _texts[3]);
    removeFromParent();
    emit(MANAGER_VERIFIED);
}

}  // namespace velko
