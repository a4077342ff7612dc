/*
 * Takes an e-mail address, checks it and requests a password reset for it. The reply decides what
 * is shown: after a success the notice also names the outbox if the cloud has one, and a lost
 * request gives the warning of no connection.
 */
#include "app/view/setting/FindPasswordPage.h"

#include "app/SceneRoot.h"
#include "app/util/Strings.h"
#include "engine/Engine.h"

namespace velko {

FindPasswordPage::FindPasswordPage(SceneRoot& root) : AccountPage(root, stageCenter().x, "crest_letter") {}

void FindPasswordPage::addControls() {
    TextInputStyle style = inputStyle(_props["promptEmail"]);
    style.hintText.font = Font::label;
    style.hintText.size = forms::PROMPT_FONT_SIZE;
    _txtEmail = addInput(style);
    addSubmitButton(_props["promptSendEmail"]);
    addLink(_props["promptLogin"], [this] { bubble(LOGIN); });
}

// The embedded back end sends no mail: the parent has to know where the message waits.
std::string FindPasswordPage::sentMessage(const std::string& sent) const {
    const std::filesystem::path& outbox = _root.cloud().hosts().outbox;
    // An empty path leaves the notice as it is. Otherwise it grows by two lines, the hint and then
    // the path.
    if (outbox.empty()) return sent;
    return sent + "\n" + _props["findPasswordOutbox"].text() + "\n" + outbox.string();
}

void FindPasswordPage::submit() {
    const std::string email = trimmed(_txtEmail->text());
    if (!checkEmail(email)) return;
    const Json texts = _props["findPassword"];
    const auto onRequestComplete = [this, texts](const CloudReply& reply) {
        // A reply that is neither a success nor lost shows nothing more; the loading dialog has
        // closed by then.
        if (reply.succeeded()) forms::tell(_root, sentMessage(texts[2].text()), texts[0]);
        if (reply.lost()) forms::warnOfNoConnection(_root, texts[0]);
    };
    _root.cloud().appRequestPasswordReset(*this, email,
                                          forms::whileLoading(_root, texts[1], onRequestComplete));
}

}  // namespace velko
