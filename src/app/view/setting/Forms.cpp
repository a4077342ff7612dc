/*
 * Gives the form pages a common bar style and short calls to the dialogs of the scene root.
 * Callers pass elements of their text sets, which are turned into strings here. `whileLoading()`
 * and `ask()` also wrap a callback, so that the loading dialog or the listeners are cleared away
 * with it.
 */
#include "app/view/setting/Forms.h"

#include "app/ResourceManager.h"
#include "app/SceneRoot.h"
#include "app/view/menu/Decision.h"
#include "text/Names.h"

namespace velko::forms {

ButtonStyle barStyle(const SceneRoot& root, const Json& caption) {
    return {.size = CONTROL_SIZE,
            .color = root.themeProps().mainColor,
            .label = caption.text(),
            .fontSize = FONT_SIZE};
}

void warn(SceneRoot& root, const Json& message, const Json& title) {
    root.showWarning(message.text(), title.text());
}

void tell(SceneRoot& root, const std::string& message, const Json& title) {
    root.showNews(message, title.text());
}

void warnOfLength(SceneRoot& root, const Json& texts, int firstPiece,
                  const ValidationUtils::LengthRange& range) {
    // With limits of 2 and 10 and a `firstPiece` of 1, this is element 1, "2", element 2, "10",
    // element 3.
    const std::string message = texts[firstPiece].text() + std::to_string(range.min) +
                                texts[firstPiece + 1].text() + std::to_string(range.max) +
                                texts[firstPiece + 2].text();
    root.showWarning(message, texts[0].text());
}

bool warnOfUnshownNickname(SceneRoot& root, const std::string& nickname, const Json& title) {
    const std::optional<text::NameFault> fault = text::faultOf(nickname);
    if (!fault) return false;
    // The fault's number is the index of its text, so the texts must stand in the order of
    // `text::NameFault`.
    warn(root, root.resources().textSet("startpage")["unshownNickname"][static_cast<std::size_t>(*fault)],
         title);
    return true;
}

void warnOfNoConnection(SceneRoot& root, const Json& title) {
    warn(root, root.resources().textSet("startpage")["noConnection"], title);
}

Cloud::Handler whileLoading(SceneRoot& root, const Json& message, Cloud::Handler onReply) {
    root.showLoading(message.text());
    return [&root, onReply = std::move(onReply)](const CloudReply& reply) {
        // The dialog closes before the reply is passed on. In the other order, a handler that
        // starts a further request would have its new loading dialog closed at once.
        root.closeLoading();
        onReply(reply);
    };
}

void ask(SceneRoot& scene, Scope& question, const Json& message, const Json& title, Action onOk) {
    // Drops an earlier question that got no answer, or its `onOk` would run on this answer as
    // well.
    question.cancel();
    question.listen(scene.decision(), RESPONSE_CANCEL, [&question] { question.cancel(); });
    question.listen(scene.decision(), RESPONSE_OK, [&question, onOk = std::move(onOk)] {
        onOk();
        question.cancel();
    });
    scene.showDecision(message.text(), title.text());
}

}  // namespace velko::forms
