#include "app/view/setting/FindPasswordPage.h"

#include "app/util/Strings.h"
#include "engine/Engine.h"

namespace velko {

FindPasswordPage::FindPasswordPage() : AccountPage(stageCenter().x, "crest_letter") {}

void FindPasswordPage::addControls() {
    TextInputStyle style = inputStyle(_props["promptEmail"]);
    style.hintText.font = Font::label;
    style.hintText.size = forms::PROMPT_FONT_SIZE;
    _txtEmail = addInput(style);
    addSubmitButton(_props["promptSendEmail"]);
    addLink(_props["promptLogin"], [this] { bubble(LOGIN); });
}

void FindPasswordPage::submit() {
    const std::string email = trimmed(_txtEmail->text());
    if (!checkEmail(email)) return;
    const Json texts = _props["findPassword"];
    const auto onRequestComplete = [texts](const CloudReply& reply) {
        if (reply.succeeded()) forms::warn(texts[2], texts[0]);
        if (reply.lost()) forms::warnOfNoConnection(texts[0]);
    };
    Cloud::instance().appRequestPasswordReset(*this, email, forms::whileLoading(texts[1], onRequestComplete));
}

}  // namespace velko
