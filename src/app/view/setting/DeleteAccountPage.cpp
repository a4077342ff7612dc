/*
 * Compares the typed password with the saved one, asks the cloud to delete the account, and clears
 * the device only once the cloud reports success. `CHANGE` comes after the clearing, so its
 * listeners run when the user has already been forgotten.
 */
#include "app/view/setting/DeleteAccountPage.h"

#include "app/SceneRoot.h"
#include "app/controller/SQLController.h"

namespace velko {

void DeleteAccountPage::initInputs() {
    TextInputStyle style = inputStyle(_texts[3].text());
    style.hintText.font = Font::label;
    style.hintText.size = forms::PROMPT_FONT_SIZE;
    style.masked = true;
    _txtInput = addInput(style);
    column().addChild(makeSubmitButton(_texts[1]));
    addHelpText(_texts[2].text());
}

void DeleteAccountPage::onSubmit() {
    const std::string password = _txtInput->text();
    // An empty optional differs from every string, so nothing is sent when no password is saved.
    if (password != _root.resources().savedPassword()) return forms::warn(_root, _texts[4], _texts[1]);

    const std::string email = currentUser().email;
    const auto onReply = [this, email](const CloudReply& reply) { onDeleteAccountComplete(reply, email); };
    _root.cloud().Delete_Account(*this, email, password, forms::whileLoading(_root, _texts[5], onReply));
}

void DeleteAccountPage::onDeleteAccountComplete(const CloudReply& reply, const std::string& email) {
    if (reply.garbled()) return;
    if (!reply.succeeded()) return forms::warn(_root, _texts[7], _texts[1]);
    _root.records().Delete_Records(email);
    ResourceManager& resources = _root.resources();
    resources.appSO()->email.clear();
    resources.forgetUser();

    emit(CHANGE);
    // The settings keep this page for later openings, so the password must not stay in the field.
    _txtInput->setText("");
    removeFromParent();
    forms::tell(_root, _texts[6].text(), _texts[1]);
}

}  // namespace velko
