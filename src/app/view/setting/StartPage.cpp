/*
 * Lays out the log-in page, with the brand in the left half, and offers two ways in that both end
 * in the root's onLoginComplete(). Submitting sends the trimmed e-mail address and the password to
 * the cloud, and the account is stored before the root is told. Automatic log-in sends nothing
 * from here, but needs a stored user and a confirmed question. Sign-up and password reset are only
 * bubbled up as events.
 */
#include "app/view/setting/StartPage.h"

#include "app/Constants.h"
#include "app/SceneRoot.h"
#include "app/util/Strings.h"
#include "engine/Engine.h"
#include "engine/ui/Layout.h"

namespace velko {
namespace {

constexpr double HALF_WIDTH = Constants::DEFAULT_WIDTH / 2;
constexpr Size TEXT_BOX{480, 0};
constexpr double PRODUCT_FONT_SIZE = 36;
/// The theme's second colour is too strong to carry a caption in its first.
constexpr double SIGN_UP_PALENESS = 0.82;

}  // namespace

StartPage::StartPage(SceneRoot& root) : AccountPage(root, HALF_WIDTH * 1.5) {}

void StartPage::build() {
    AccountPage::build();
    const auto brand = add<Node>();
    brand->add<Image>("logo_marlo");
    brand->add<Text>(_props["product"][0].text(), TextStyle{Font::label, PRODUCT_FONT_SIZE, BLACK, TEXT_BOX});
    brand->add<Text>(_props["product"][1].text(), TextStyle{Font::label, forms::FONT_SIZE, BLACK, TEXT_BOX});
    stackDown(*brand, forms::GAP);
    alignIn(*brand, {0, 0, HALF_WIDTH, scaledHeight()});
}

void StartPage::addControls() {
    _txtEmail = addInput(inputStyle(_props["promptEmail"]));
    _txtPassword = addPasswordInput();
    addSubmitButton(_props["promptLogin"]);

    ButtonStyle signUp = forms::barStyle(_root, _props["promptEnroll"]);
    // The label takes the bar's own colour before the pale mix overwrites it; in the reverse order
    // label and bar would share one colour and the caption would vanish.
    signUp.labelColor = signUp.color;
    signUp.color = mix(_root.themeProps().subColor, WHITE, SIGN_UP_PALENESS);
    addButton(signUp, [this] { bubble(ENROLL); });
    addLink(_props["autoLogin"][0], [this] { checkAutoLogin(); });
    addLink(_props["promptFindPassword"], [this] { bubble(FIND_PASSWORD); });
}

void StartPage::submit() {
    const std::string password = _txtPassword->text();
    // The password is captured by value, since the reply may come after submit() has returned, and
    // storeAccount() needs the one that was sent, whatever the field holds by then.
    const auto onReply = [this, password](const CloudReply& reply) { onGetUserComplete(reply, password); };
    _root.cloud().appLoginUser(*this, {.email = trimmed(_txtEmail->text())}, password,
                               forms::whileLoading(_root, _props["loginLoading"], onReply));
}

void StartPage::onGetUserComplete(const CloudReply& reply, const std::string& password) {
    const Json title = _props["loginTitle"];
    switch (reply.result) {
        case CloudReply::Result::succeeded: storeAccount(reply, password); return _root.onLoginComplete();
        case CloudReply::Result::none: return forms::warn(_root, _props["loginNone"], title);
        case CloudReply::Result::fail: return forms::warn(_root, _props["loginFail"], title);
        // An answer that cannot be understood says no more than none at all.
        case CloudReply::Result::garbled:
        case CloudReply::Result::lost: return forms::warnOfNoConnection(_root, title);
        default: return;
    }
}

void StartPage::checkAutoLogin() {
    const Json texts = _props["autoLogin"];
    // The first of these texts is both the link's label and the title of either dialog.
    if (!_root.resources().hasUser()) return forms::warn(_root, texts[2], texts[0]);
    forms::ask(_root, _question, texts[1], texts[0], [this] { _root.onLoginComplete(); });
}

}  // namespace velko
