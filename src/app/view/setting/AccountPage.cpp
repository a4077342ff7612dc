/*
 * Sets up a page as scenery, a card and a column of controls, which the subclass fills through
 * addControls(). The column is stacked and placed before the card is drawn, because the card is
 * measured from it. The submit button and the page's SUBMITTED event both end in the subclass's
 * submit(), which can use checkEmail() before a request and storeAccount() after the reply.
 */
#include "app/view/setting/AccountPage.h"

#include "app/Constants.h"
#include "app/SceneRoot.h"
#include "engine/Engine.h"
#include "engine/display/Shape.h"
#include "engine/ui/Layout.h"

namespace velko {
namespace {

// A pale card keeps the captions legible wherever the scenery lies.
constexpr double CARD_MARGIN = 36;
constexpr double CARD_RADIUS = 32;
constexpr Color CARD_COLOR = 0xEAF5FD;
constexpr Stroke CARD_RIM{WHITE, 6};
constexpr Filter CARD_SHADOW = Filter::dropShadow({0, 8}, 20, 0.16);
/// How far a crest reaches down over the card.
constexpr double CREST_OVERLAP = 20;

}  // namespace

// The crest's name is copied into a string, so the view passed in need not outlive the
// constructor.
AccountPage::AccountPage(SceneRoot& root, double columnX, std::string_view crest)
    : _root(root), _props(root.resources().textSet("startpage")), _columnX(columnX), _crest(crest) {}

void AccountPage::build() {
    add<Image>({.at = stageCenter(), .anchor = CENTER}, Constants::START_BG_NAME);
    // An empty layer holds the card's place beneath the column, as the card can be drawn only once
    // the column has its size.
    const auto backdrop = add<Node>();
    _column = add<Node>();
    addControls();
    stackDown(*_column, forms::GAP);
    // Centring follows stacking, since the column's height depends on how its controls are spaced.
    _column->place({.at = {_columnX, stageCenter().y}, .anchor = CENTER});
    addCard(*backdrop);
    listen(SUBMITTED, [this] { submit(); });
}

void AccountPage::addCard(Node& backdrop) const {
    const Rect area = _column->bounds().inflated(CARD_MARGIN);
    const Path outline = Path::rect(area, CARD_RADIUS);
    backdrop.add<Shape>()->fill(outline, {CARD_COLOR}).stroke(outline, CARD_RIM).setFilter(CARD_SHADOW);
    if (_crest.empty()) return;
    // The crest's foot lies 20 units below the card's top edge, so the rest of the picture stands
    // above the card.
    backdrop.add<Image>({.at = area.at(TOP_CENTER) + Point{0, CREST_OVERLAP}, .anchor = BOTTOM_CENTER},
                        _crest);
}

TextInputStyle AccountPage::inputStyle(const Json& hint) const {
    TextInputStyle style{
        .size = forms::CONTROL_SIZE, .hint = hint.text(), .focusColor = _root.themeProps().mainColor};
    style.hintText.color = forms::PROMPT_COLOR;
    return style;
}

Ptr<TextInput> AccountPage::addInput(const TextInputStyle& style) {
    auto input = _column->add<TextInput>(style);
    // Counted after the input has been added: it gets the focus only as the column's very first
    // child. An input that follows some other control does not.
    if (_column->children().size() == 1) input->focus();
    return input;
}

Ptr<TextInput> AccountPage::addPasswordInput() {
    TextInputStyle style = inputStyle(_props["promptPassword"]);
    style.masked = true;
    return addInput(style);
}

void AccountPage::addSubmitButton(const Json& caption) {
    addButton(forms::barStyle(_root, caption), [this] { submit(); });
}

void AccountPage::addButton(const ButtonStyle& style, Action action) {
    listen(*_column->add<Button>(style), TRIGGERED, std::move(action));
}

void AccountPage::addLink(const Json& caption, Action action) {
    ButtonStyle style = forms::barStyle(_root, caption);
    // The fill is made transparent below, so its colour passes to the caption, which would
    // otherwise stand in a colour meant to be read on the bar.
    style.labelColor = style.color;
    style.alpha = 0;
    style.raised = false;
    addButton(style, std::move(action));
}

bool AccountPage::checkEmail(const std::string& email) const {
    const bool valid = ValidationUtils::isValidEmail(email);
    // The warning is shown here, so a caller that gets false has only to stop.
    if (!valid) forms::warn(_root, _props["invalidEmail"][4], _props["invalidEmail"][0]);
    return valid;
}

// Does not look at whether the reply succeeded; the caller must have settled that, or the stored
// user would be replaced by whatever the reply holds.
void AccountPage::storeAccount(const CloudReply& reply, const std::string& password) const {
    ResourceManager& resources = _root.resources();
    resources.setSavedPassword(password);
    resources.setSavedSession(reply.session);
    resources.storeUser(reply.user);
}

}  // namespace velko
