/*
 * Shows the settings menu as a grid of tiles, which lead to sub-pages, web pages and other views.
 * Each tile pairs a button with a function that returns its content, and `update()` calls these
 * functions again, so a change of user or volume shows only after `update()`. `open()` makes a
 * sub-page at its first use and ties its outcome event to a reaction such as `update()` or
 * `logout()`.
 */
#include "app/view/setting/SettingsPage.h"

#include <array>

#include "app/SceneRoot.h"
#include "app/view/setting/ChangeCurriculumPage.h"
#include "app/view/setting/ChangeNicknamePage.h"
#include "app/view/setting/ChangeStartDate.h"
#include "app/view/setting/DeleteAccountPage.h"
#include "app/view/setting/IconButton.h"
#include "app/view/setting/VerifyManagerPage.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace velko {
namespace {

using Content = MetroButton::Content;

constexpr std::string_view SETTING_BG_NAME = "kids_bg";
constexpr std::array<Color, 9> METRO_COLORS{0x60A917, 0x008A00, 0x1BA1E2, 0x3E65FF, 0x0050EF,
                                            0x6A00FF, 0xAA00FF, 0xF472D0, 0x00ABA9};
constexpr double METRO_PADDING = 128;
// The side margin equals the side of the back button, so that the button in the corner does not
// cover a tile.
constexpr TileLayout GRID{.columns = 4, .cell = MetroButton::SIZE, .gap = 32, .margin = {METRO_PADDING, 16}};
constexpr Corners VEIL = Corners::vertical({BLACK, 0.5}, {BLACK, 0.2});
constexpr double ZOOM = 1.25;
constexpr Seconds ZOOM_TIME = 2s;

bool isSoundOn() {
    return audio().volume() > 0;
}

}  // namespace

SettingsPage::SettingsPage(SceneRoot& root) : _root(root), _props(root.resources().textSet("settings")) {}

const User& SettingsPage::user() const {
    return _root.resources().user();
}

void SettingsPage::showAnalysis() {
    const std::string password = _root.resources().savedPassword().value_or("");
    _root.showWebView(_root.cloud().analysisPage(user().email, password));
}

void SettingsPage::build() {
    // The order matters from here on: the background goes in first to lie beneath the rest,
    // `_grid` has to be set before a tile is made, since making one counts the grid's children,
    // and `tile()` lays out the grid once it is full.
    addBackground();
    _grid = &add<ScrollView>(engine().stageSize())->body();
    addServiceTiles();
    addAccountTiles();
    tile(*_grid, GRID);
    listen(*add<IconButton>("metro_back", METRO_PADDING), TRIGGERED, [this] { removeFromParent(); });
    // The tiles are made without content; this first call fills them.
    update();
}

void SettingsPage::addBackground() {
    Node& picture = *add<Image>({.at = stageCenter(), .anchor = CENTER}, SETTING_BG_NAME);
    add<Quad>(engine().stageSize(), VEIL);

    // The cycle ends at scale 1, where it began, so the repeat shows no jump.
    Timeline& breathing = timeline();
    breathing.add(picture, ZOOM_TIME).scaleTo(ZOOM).ease(ease::cubicIn);
    breathing.add(picture, ZOOM_TIME).scaleTo(1).ease(ease::cubicOut);
    breathing.repeat();
}

void SettingsPage::addServiceTiles() {
    // Counted once, when the page is built; `update()` shows the same number again.
    const std::string gameCount = std::to_string(_root.resources().catalogue().games.size());
    addTile(
        [=, this] {
            return Content{"metro_allgames", text("allgames", 0), gameCount, text("allgames", 1)};
        },
        [this] { showAllGames(); });
    addTile(
        [this] {
            return Content{"metro_guide", text("guide", 0), "", text("guide", 1)};
        },
        [this] { _root.showWebView(_root.cloud().hosts().guidePage); });
    addTile(
        [this] {
            return Content{"metro_analyzer", text("analyzer", 0), "", text("analyzer", 1)};
        },
        [this] { showAnalysis(); });
    addTile(
        [this] {
            return Content{"metro_avatar", user().email, user().nickname, text("nickname", 1)};
        },
        [this] { open<ChangeNicknamePage>(_nicknamePage, CHANGE, [this] { update(); }); });
    addTile(
        [this] {
            return isSoundOn()
                       ? Content{"metro_soundon", text("sound", 0), text("sound", 1), text("sound", 3)}
                       : Content{"metro_soundoff", text("sound", 0), text("sound", 2), text("sound", 4)};
        },
        [this] { toggleSound(); });
}

void SettingsPage::addAccountTiles() {
    // These two work, but are kept out of the grid: a parent is not meant to restart the programme.
    createMetroButton(
        [this] {
            return Content{"metro_startdate", text("startDate", 0), user().startDate, text("startDate", 1)};
        },
        [this] { openStartDatePage(); });
    // Neither this button nor the one before takes a place in the grid, so both get the colour at
    // index 5, as does the log-out tile that follows.
    createMetroButton(
        [this] {
            return Content{"metro_curriculum", text("curriculum", 0), user().curriculum.nickname,
                           text("curriculum", 1)};
        },
        [this] { openManagerPage(); });

    addTile(
        [this] {
            return Content{"metro_logout", text("logout", 0), user().email, text("logout", 2)};
        },
        [this] { logout(); });
    addTile(
        [this] {
            return Content{"metro_support", text("support", 1), "", text("support", 0)};
        },
        [this] { _root.showWebView(_root.cloud().hosts().supportPage); });
    // A deletion leads to a log-out and not to `update()`, because the stored user has been
    // forgotten by the time `CHANGE` arrives.
    addTile(
        [this] {
            return Content{"metro_id", text("account", 0), user().email, text("account", 1)};
        },
        [this] { open<DeleteAccountPage>(_deletionPage, CHANGE, [this] { logout(); }); });
}

Ptr<MetroButton> SettingsPage::createMetroButton(std::function<Content()> content, Action onPress) {
    // The number of tiles already in the grid is the index of the colour, so the first tile gets
    // index 0. `at()` throws once nine are placed: a tenth tile needs a further colour.
    auto button = make<MetroButton>(METRO_COLORS.at(_grid->children().size()));
    listen(*button, TRIGGERED, std::move(onPress));
    // This entry keeps the button alive and up to date even if the caller does not put it in the
    // grid.
    _tiles.push_back({button, std::move(content)});
    return button;
}

void SettingsPage::addTile(std::function<Content()> content, Action onPress) {
    _grid->addChild(createMetroButton(std::move(content), std::move(onPress)));
}

void SettingsPage::update() {
    for (const auto& [button, content] : _tiles) button->show(content());
}

template <class Page>
void SettingsPage::open(Ptr<BaseSettingPage>& page, const Event<>& outcome, Action onOutcome) {
    // The listener is added only when the page is made. Adding it at each opening would run the
    // reaction several times for one event. The `onOutcome` of later calls is therefore dropped,
    // and has to be the same for a given page.
    if (!page) {
        page = make<Page>(_root);
        if (onOutcome) listen(*page, outcome, std::move(onOutcome));
    }
    page->slideIn(*this);
}

void SettingsPage::openStartDatePage() {
    open<ChangeStartDate>(_startDatePage, CHANGE, [this] { update(); });
}

void SettingsPage::openManagerPage() {
    open<VerifyManagerPage>(_managerPage, MANAGER_VERIFIED, [this] { openCurriculumPage(); });
}

void SettingsPage::openCurriculumPage() {
    // No reaction is given, so `open()` adds no listener to this page.
    open<ChangeCurriculumPage>(_curriculumPage);
}

void SettingsPage::showAllGames() {
    removeFromParent();
    _root.showAllGames();
}

void SettingsPage::toggleSound() {
    // The volume switches between 0 and 1, and a level between them is not restored: 0.4 becomes
    // 0, and the next press makes it 1.
    audio().setVolume(isSoundOn() ? 0 : 1);
    update();
}

void SettingsPage::logout() {
    removeFromParent();
    _root.logout();
}

}  // namespace velko
