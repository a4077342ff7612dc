#include "app/view/setting/Forms.h"

#include "app/ResourceManager.h"
#include "app/SceneRoot.h"
#include "app/view/menu/Decision.h"
#include "text/Names.h"

namespace velko::forms {

ButtonStyle barStyle(const Json& caption) {
    return {.size = CONTROL_SIZE,
            .color = SceneRoot::instance().themeProps().mainColor,
            .label = caption.text(),
            .fontSize = FONT_SIZE};
}

void warn(const Json& message, const Json& title) {
    SceneRoot::instance().showWarning(message.text(), title.text());
}

void tell(const std::string& message, const Json& title) {
    SceneRoot::instance().showNews(message, title.text());
}

void warnOfLength(const Json& texts, int firstPiece, const ValidationUtils::LengthRange& range) {
    const std::string message = texts[firstPiece].text() + std::to_string(range.min) +
                                texts[firstPiece + 1].text() + std::to_string(range.max) +
                                texts[firstPiece + 2].text();
    SceneRoot::instance().showWarning(message, texts[0].text());
}

bool warnOfUnshownNickname(const std::string& nickname, const Json& title) {
    const std::optional<text::NameFault> fault = text::faultOf(nickname);
    if (!fault) return false;
    warn(ResourceManager::getInstance().textSet(
             "startpage")["unshownNickname"][static_cast<std::size_t>(*fault)],
         title);
    return true;
}

void warnOfNoConnection(const Json& title) {
    warn(ResourceManager::getInstance().textSet("startpage")["noConnection"], title);
}

Cloud::Handler whileLoading(const Json& message, Cloud::Handler onReply) {
    SceneRoot::instance().showLoading(message.text());
    return [onReply = std::move(onReply)](const CloudReply& reply) {
        SceneRoot::instance().closeLoading();
        onReply(reply);
    };
}

void ask(Scope& question, const Json& message, const Json& title, Action onOk) {
    SceneRoot& scene = SceneRoot::instance();
    question.cancel();
    question.listen(scene.decision(), RESPONSE_CANCEL, [&question] { question.cancel(); });
    question.listen(scene.decision(), RESPONSE_OK, [&question, onOk = std::move(onOk)] {
        onOk();
        question.cancel();
    });
    scene.showDecision(message.text(), title.text());
}

}  // namespace velko::forms
