/*
 * Collects a nickname, an e-mail address and a password, checks them in that order and asks the
 * cloud for a new account. The first check that fails shows its warning and stops, so nothing is
 * sent until all have passed. On success the account is stored and the main menu starts; after
 * other replies the user can try again.
 */
#include "app/view/setting/EnrollPage.h"

#include "app/SceneRoot.h"
#include "app/util/Strings.h"
#include "engine/Engine.h"

namespace velko {

EnrollPage::EnrollPage(SceneRoot& root) : AccountPage(root, stageCenter().x, "crest_friends") {}

void EnrollPage::addControls() {
    _txtNickname = addInput(inputStyle(_props["promptNickname"]));
    _txtEmail = addInput(inputStyle(_props["promptEmail"]));
    _txtPassword = addPasswordInput();
    addSubmitButton(_props["promptEnroll"]);
    addLink(_props["promptLogin"], [this] { bubble(LOGIN); });
}

void EnrollPage::submit() {
    using namespace ValidationUtils;
    const SettingsStore& settings = _root.resources().appSO();
    // Only the e-mail address is trimmed. Spaces around the nickname or the password are kept as
    // typed, and go into the checks that way.
    const Cloud::Enrolment enrolment{.email = trimmed(_txtEmail->text()),
                                     .password = _txtPassword->text(),
                                     .nickname = _txtNickname->text(),
                                     .clientId = settings->clientId,
                                     .deviceId = settings->deviceId};
    if (!NICKNAME_LENGTH.admits(enrolment.nickname)) {
        // Elements 1 to 3 of the text surround the two limits; element 0 is the title of this
        // warning and of the next.
        return forms::warnOfLength(_root, _props["invalidNickname"], 1, NICKNAME_LENGTH);
    }
    if (forms::warnOfUnshownNickname(_root, enrolment.nickname, _props["invalidNickname"][0])) return;
    if (!checkEmail(enrolment.email)) return;
    if (!isValidPassword(enrolment.password)) {
        return forms::warn(_root, _props["invalidPassword"][3], _props["invalidPassword"][0]);
    }
    // The handler holds its own copy of the enrolment, because the password has to be stored with
    // the account when the reply comes.
    const auto onReply = [this, enrolment](const CloudReply& reply) {
        onEnrollUserComplete(reply, enrolment.password);
    };
    _root.cloud().appEnrollUser(*this, enrolment,
                                forms::whileLoading(_root, _props["promptLoading"], onReply));
}

void EnrollPage::onEnrollUserComplete(const CloudReply& reply, const std::string& password) {
    switch (reply.result) {
        // The account is stored first, so that the menu starts with it in place.
        case CloudReply::Result::succeeded: storeAccount(reply, password); return _root.startMainMenu();
        case CloudReply::Result::duplicated:
            return forms::warn(_root, _props["promptDuplicated"], _props["failTitle"]);
        case CloudReply::Result::fail:
        case CloudReply::Result::garbled:
        case CloudReply::Result::lost: return forms::warn(_root, _props["promptFail"], _props["failTitle"]);
        // Any other result shows no dialog here; the loading dialog has already closed.
        default: return;
    }
}

}  // namespace velko
