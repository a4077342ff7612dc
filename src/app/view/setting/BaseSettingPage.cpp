/*
 * Frames a settings page and runs its showings. build() calls initContainer() and then
 * initInputs(), and stacks the column if there is one. slideIn() puts the page on its opener,
 * starts the descent and calls update(); onCloseWindow() reverses the slide and takes the page
 * off. The page may be shown many times but is built apart from that, so whatever changes between
 * showings belongs in update().
 */
#include "app/view/setting/BaseSettingPage.h"

#include "app/SceneRoot.h"
#include "app/view/setting/IconButton.h"
#include "engine/Engine.h"
#include "engine/ui/Layout.h"

namespace velko {
namespace {

constexpr double OPACITY = 0.9;
constexpr double PANEL_WIDTH = 640;
constexpr double INPUT_FILL_ALPHA = 0.1;
constexpr Seconds ANIM_TIME = 0.3s;

}  // namespace

BaseSettingPage::BaseSettingPage(SceneRoot& root)
    : _root(root), _props(root.resources().textSet("settings")) {}

// Fetched from the store at each call, so a page kept between showings sees the present user.
const User& BaseSettingPage::currentUser() const {
    return _root.resources().user();
}

void BaseSettingPage::build() {
    _veil = add<Quad>({.alpha = OPACITY}, engine().stageSize(), BLACK);
    initContainer();
    initInputs();
    // An override of initContainer() may make no column. Such a page places its own controls, and
    // must not call column(), addInput() or addHelpText(), which need one.
    if (_container) {
        stackDown(*_container, forms::GAP);
        alignIn(*_container, stageRect().inflated(-forms::GAP), TOP_CENTER);
    }
    // Added after the controls, so that it lies on top of them.
    listen(*add<IconButton>("icon_close"), TRIGGERED, [this] { onCloseWindow(); });
    listen(SUBMITTED, [this] { onSubmit(); });
}

void BaseSettingPage::initContainer() {
    const Placement atFoot{.at = stageRect().at(BOTTOM_CENTER), .anchor = BOTTOM_CENTER};
    add<Quad>(atFoot, Size{PANEL_WIDTH, scaledHeight()});
    add<Image>(atFoot, "panel_meadow");
    _container = add<Node>();
}

void BaseSettingPage::slideIn(Node& opener) {
    // The page is moved out of sight before it joins the opener, or it could appear in place
    // before sliding. On a screen 720 high it travels from -720 to 0.
    setY(-scaledHeight());
    opener.addChild(shared_from_this());
    tween(*this, ANIM_TIME).to(Y, 0);
    update();
}

void BaseSettingPage::update() {
    // A page without inputs leaves the focus where it was.
    if (_firstInput) _firstInput->focus();
}

void BaseSettingPage::onCloseWindow() {
    // Removal waits for the end of the slide, or the page would vanish at once.
    tween(*this, ANIM_TIME).to(Y, -scaledHeight()).then([this] { removeFromParent(); });
}

TextInputStyle BaseSettingPage::inputStyle(const std::string& hint) const {
    const ThemeProps& theme = _root.themeProps();
    TextInputStyle style{.size = forms::CONTROL_SIZE,
                         .hint = hint,
                         .fill = {theme.disabledColor, INPUT_FILL_ALPHA},
                         .focusColor = theme.mainColor};
    style.text.font = Font::sans;
    return style;
}

Ptr<TextInput> BaseSettingPage::addInput(const TextInputStyle& style) {
    auto input = _container->add<TextInput>(style);
    // The first input is only remembered here; update() focuses it at each showing, not just once.
    if (!_firstInput) _firstInput = input;
    return input;
}

Ptr<Button> BaseSettingPage::makeSubmitButton(const Json& caption) {
    auto button = make<Button>(forms::barStyle(_root, caption));
    listen(*button, TRIGGERED, [this] { onSubmit(); });
    return button;
}

void BaseSettingPage::addHelpText(const std::string& text) {
    _container->add<Text>(text, TextStyle{.font = Font::label,
                                          .size = forms::FONT_SIZE,
                                          .box = {forms::CONTROL_SIZE.width, 0},
                                          .align = TOP_LEFT});
}

}  // namespace velko
