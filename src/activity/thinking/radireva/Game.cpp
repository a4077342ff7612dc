/*
 * Ties the board to the inventory and the two buttons. A tap on a card selects it, a tap on free
 * ground then spends one of its items there, and cancel stops the run and takes back one item at a
 * time. `prepare` deals a level with the board untouchable, and `init` opens it to the player.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "engine/input/Touch.h"

namespace velko::radireva {
namespace {

/// The entries lie in groups of these sizes, and each level is one of its group.
constexpr std::array<int, NO_LEVELS> GROUP_SIZES{3, 1, 1, 1, 3, 2, 2};
constexpr double BANNER_HEIGHT = 100;
constexpr double NEXT_ARROW_WIDTH = 64;

}  // namespace

void Game::build() {
    initLevels();
    _playground = add<PlayGround>();
    listen(*_playground, SELECT_TILE, [this](Cell cell) { onSelectTile(cell); });
    addButtons();
    addBanner();
}

void Game::addButtons() {
    // In the tutorial they make room for its arrow.
    const Point between =
        belowDashboard().at(CENTER_RIGHT) - Point{isInstruction() ? NEXT_ARROW_WIDTH : 0, 0};
    _btnPlay = add<Button>({.at = between, .anchor = BOTTOM_RIGHT}, texture("icon_play"));
    _btnCancel = add<Button>({.at = between, .anchor = TOP_RIGHT}, texture("icon_cancel"));
    listen(*_btnPlay, TRIGGERED, [this] { onPlay(); });
    listen(*_btnCancel, TRIGGERED, [this] { onCancel(); });
}

void Game::addBanner() {
    const Size size{stageRect().width, BANNER_HEIGHT};
    _instruction = add<Node>({.at = {0, scaledHeight() - BANNER_HEIGHT}, .touchable = false});
    _instruction->add<Quad>({.alpha = 0.5}, size, BLACK);
    _message =
        _instruction->add<Text>("", TextStyle{.font = Font::label, .size = 36, .color = WHITE, .box = size});
}

void Game::initLevels() {
    _levels.clear();
    int first = 0;
    for (const int size : GROUP_SIZES) {
        // `first` is the index at which the group starts: the fifth level, after groups of 3, 1, 1
        // and 1, draws entry 6, 7 or 8.
        _levels.push_back(first + rng().below(size));
        first += size;
    }
    // By now `first` is the sum of the group sizes, 13, so a shorter data file fails here and not
    // at an index in `prepare`.
    if (first > std::ssize(_entries)) throw DataError("there are too few levels");
}

void Game::prepare(int level) {
    // Levels count from 1, the drawn list from 0.
    const Level& entry = _entries[_levels.at(level - 1)];
    _playground->init(entry);
    _playground->place({.at = belowDashboard().center(), .anchor = CENTER});
    initStuffs(entry.stuffs);
    _instruction->setVisible(!entry.help.empty());
    _message->setText(entry.help);
}

void Game::initStuffs(const std::vector<Level::Supply>& supplies) {
    // The member list is emptied before the old cards are disposed of. The history goes with them,
    // as its cells belong to the previous board.
    for (const auto& stuff : std::exchange(_stuffs, {})) stuff->dispose();
    _stuffHistory.clear();

    // Centres the column of cards on the area: three cards are 480 tall, so the first starts 240
    // above the middle.
    double y = belowDashboard().center().y - Stuff::STUFF_SIZE * supplies.size() / 2;
    for (const auto [type, quantity] : supplies) {
        Stuff& stuff = *_stuffs.emplace_back(add<Stuff>({.at = {0, y}}, type, quantity));
        // The captured reference is to the card itself, not to its slot in the vector, so it stays
        // valid as the vector grows.
        stuff.listen(TOUCH_ENDED, [this, &stuff] { onSelectStuff(stuff); });
        y += Stuff::STUFF_SIZE;
    }
}

void Game::init(int /*level*/) {
    _playground->setTouchable(true);
    _btnPlay->setEnabled(true);
}

void Game::clearGame() {
    _playground->stop();
    initLevels();
}

void Game::onSelectStuff(Stuff& tapped) {
    if (!isPlaying()) return;
    playSound(SOUND_SELECT);
    // The tapped card toggles and the others are cleared, so at most one is selected.
    for (const auto& stuff : _stuffs) stuff->setSelected(stuff.get() == &tapped && !stuff->selected());
}

void Game::onSelectTile(Cell cell) {
    const auto selected = std::ranges::find_if(_stuffs, &Stuff::selected);
    if (selected == _stuffs.end() || (*selected)->quantity() == 0) return;
    Stuff& stuff = **selected;
    playSound(SOUND_SHUFFLE);
    _playground->addItem(stuff.type(), cell);
    stuff.setQuantity(stuff.quantity() - 1);
    _stuffHistory.push_back(cell);
}

void Game::onPlay() {
    // The board is untouchable before `init` and after a win or loss, and then the button does
    // nothing.
    if (!_playground->touchable()) return;
    _btnPlay->setEnabled(false);
    _playground->play();
}

void Game::onCancel() {
    if (!_playground->touchable()) return;
    // The run ends even when there is no item to take back.
    _playground->stop();
    _btnPlay->setEnabled(true);
    if (_stuffHistory.empty()) return;

    playSound(SOUND_SELECT);
    const Cell cell = _stuffHistory.front();
    _stuffHistory.pop_front();
    // The grid still holds the item's code here, which finds the card it came from. `removeItem`
    // overwrites that code with ground, so it has to come after.
    Stuff& stuff = **std::ranges::find(_stuffs, _playground->grid()[cell], &Stuff::type);
    stuff.setQuantity(stuff.quantity() + 1);
    _playground->removeItem(cell);
}

}  // namespace velko::radireva
