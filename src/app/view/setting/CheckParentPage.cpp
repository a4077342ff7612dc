/*
 * Asks a random multiplication and opens the settings on the right answer. `update()` draws the
 * question and keeps its product in `_answer`, with which `onSubmit()` compares the input, so
 * `update()` has to run before the page is used.
 */
#include "app/view/setting/CheckParentPage.h"

#include "app/SceneRoot.h"
#include "app/util/Strings.h"
#include "engine/Random.h"
#include "engine/audio/Audio.h"

namespace velko {
namespace {

constexpr Color HELP_BUTTON_COLOR = 0x808080;

}  // namespace

void CheckParentPage::initInputs() {
    _txtQuiz = column().add<Text>("", TextStyle{Font::label, forms::FONT_SIZE, BLACK, forms::CONTROL_SIZE});
    TextInputStyle style = inputStyle();
    style.limits.digitsOnly = true;
    _txtInput = addInput(style);
    column().addChild(makeSubmitButton(_props["parentPage"]));

    ButtonStyle help = forms::barStyle(_root, _props["guide"][2]);
    help.color = HELP_BUTTON_COLOR;
    listen(*column().add<Button>(help), TRIGGERED, [this] { restoreGuide(); });
}

void CheckParentPage::update() {
    // Rounding makes 10 and 20 half as likely as the numbers between: 10 comes only from 10 to
    // 10.5, but 11 from 10.5 to 11.5.
    const int a = static_cast<int>(std::round(rng().uniform(10, 20)));
    const int b = rng().between(2, 10);
    _answer = a * b;
    _txtQuiz->setText(std::to_string(a) + "×" + std::to_string(b) + "=");
    _txtInput->setText("");
    BaseSettingPage::update();
}

void CheckParentPage::onSubmit() {
    if (parseInt(_txtInput->text()) != _answer) {
        // The question stays as it is, so the next try is at the same product.
        audio().play(*this, "boing_gong");
        return;
    }
    removeFromParent();
    _root.showSettingPage();
}

void CheckParentPage::restoreGuide() {
    SettingsStore& settings = _root.resources().appSO();
    // The count goes back to 0 before the root is asked whether the guide is due.
    settings->numberOfPlays = 0;
    settings.flush();
    removeFromParent();
    _root.showUserManualIfNeeded();
}

}  // namespace velko
