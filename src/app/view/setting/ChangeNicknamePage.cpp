/*
 * Lets the user edit the nickname and sends it to the cloud once it has passed the checks. The
 * stored user changes only after the cloud has accepted, and then `CHANGE` tells the listeners.
 */
#include "app/view/setting/ChangeNicknamePage.h"

#include "app/SceneRoot.h"

namespace velko {

void ChangeNicknamePage::initInputs() {
    _txtInput = addInput(inputStyle());
    column().addChild(makeSubmitButton(_props["nickname"][1]));
}

void ChangeNicknamePage::update() {
    _txtInput->setText(currentUser().nickname);
    BaseSettingPage::update();
}

void ChangeNicknamePage::onSubmit() {
    using ValidationUtils::NICKNAME_LENGTH;
    const std::string nickname = _txtInput->text();
    const Json warnings = _props["nicknameWarning"];
    if (nickname == currentUser().nickname) return forms::warn(_root, warnings[1], warnings[0]);
    if (!NICKNAME_LENGTH.admits(nickname)) return forms::warnOfLength(_root, warnings, 2, NICKNAME_LENGTH);
    if (forms::warnOfUnshownNickname(_root, nickname, warnings[0])) return;

    // The name is captured by value: the reply must store the one that was sent, whatever the
    // field holds by then.
    const auto onReply = [this, nickname](const CloudReply& reply) { onUpdateUserComplete(reply, nickname); };
    _root.cloud().updateNickname(*this, currentUser().email, nickname,
                                 forms::whileLoading(_root, _props["nicknameLoading"], onReply));
}

void ChangeNicknamePage::onUpdateUserComplete(const CloudReply& reply, const std::string& nickname) {
    const Json texts = _props["nickname"];
    if (reply.garbled()) return;
    if (!reply.succeeded()) return forms::warn(_root, texts[3], texts[1]);
    // This must come before `CHANGE`, whose listener in the settings redraws its tiles from the
    // stored user.
    _root.resources().editUser([&nickname](User& user) { user.nickname = nickname; });
    emit(CHANGE);
    removeFromParent();
    forms::tell(_root, texts[2].text(), texts[1]);
}

}  // namespace velko
