/*
 * Reads the levels and the bear's layer offsets once, in `build`, and then takes each level
 * through `prepare`, `init` and `startLevel`, in that order. `prepare` deals the lineup from which
 * the cards take their clues, `init` places the cards by the layout's number of answers, and
 * `startLevel` runs the timed look at the bears. The timers and the fades of the cards belong to
 * `_round`, which `prepare` and `clearGame` cancel so that nothing left from one board acts on the
 * next.
 */
#include "Game.h"

#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"

namespace velko::scratchsniff {
namespace {

constexpr double TOP = BaseDashBoard::BOARD_HEIGHT;
constexpr double CARD_SPACING = 256;

std::vector<Layout> readLayouts() {
    std::vector<Layout> layouts;
    for (const XmlNode level : dataXML().children("level")) {
        const Json json = Json::parse(level.text(), "level");
        const Layout& layout = layouts.emplace_back(
            Layout{json["cols"].as<int>(), json["rows"].as<int>(), json["answers"].as<int>()});
        // `Lineup` makes at least two bears and there are two clue cards, so a board of 1 by 1 or
        // a level with three answers is refused, while 2 by 1 with one answer passes.
        if (layout.cols < 1 || layout.rows < 1 || layout.cells() < 2 || layout.answers < 1 ||
            layout.answers > 2) {
            throw DataError("a level needs two bears or more, and one or two to find");
        }
    }
    if (layouts.empty()) throw DataError("the data file has no levels");
    return layouts;
}

Point readPoint(const Json& json, std::string_view key) {
    const Json point = json[key];
    return {point[0].as<double>(), point[1].as<double>()};
}

}  // namespace

BearOffsets readBearOffsets() {
    const Json json = Json::parse(dataXML().text("character"), "character");
    return {readPoint(json, "deco1"), readPoint(json, "deco2"), readPoint(json, "overlay")};
}

void Game::build() {
    _layouts = readLayouts();
    _offsets = readBearOffsets();
    add<Quad>({.alpha = 0}, Size{stageRect().width, static_cast<double>(scaledHeight())}, BLACK);
    _playground = add<PlayGround>({.touchable = false}, _offsets);
    const auto symbols = add<Node>({.touchable = false});
    // The cards are drawn about their own centre, so this is the middle of the room below the
    // dashboard, in whole units.
    const double y = TOP + std::floor((scaledHeight() - TOP) / 2);
    for (Ptr<MemoryTarget>& card : _cards)
        card = symbols->add<MemoryTarget>({.at = {0, y}, .visible = false});
}

void Game::prepare(int level) {
    _round.cancel();
    PlayGround& board = *_playground;
    board.setTouchable(false);
    // Levels count from 1, and those past the last layout repeat it: with five layouts, level 7
    // takes index 4.
    board.init(_layouts.at(std::min<std::size_t>(level, _layouts.size()) - 1));
    // By its cells: the bears hidden below the photos lie outside the board.
    const Size size{board.layout().cols * PlayGround::CELL, board.layout().rows * PlayGround::CELL};
    const double room = scaledHeight() - TOP;
    // Height alone decides the scale, and a board is never enlarged: four rows are 1024 units, so
    // 768 units of room give 0.75.
    const double scale = size.height > room ? room / size.height : 1;
    board.place({.at = {std::floor((stageRect().width - size.width * scale) / 2),
                        TOP + std::floor((room - size.height * scale) / 2)},
                 .scale = scale});
    // There are two clues even when one answer is asked for, so both cards can be filled; `init`
    // then decides how many show.
    const std::vector<Clue> clues = board.lineup().clues();
    for (int i = 0; i < std::ssize(_cards); ++i) {
        _cards[i]->killTweens();
        _cards[i]->setVisible(false);
        _cards[i]->update(clues.at(i));
    }
}

void Game::init(int /*level*/) {
    setPlaying(false);
    const bool one = _playground->layout().answers == 1;
    const double middle = stageRect().width / 2;
    for (int i = 0; i < (one ? 1 : 2); ++i) {
        MemoryTarget& card = *_cards[i];
        // A pair stands 128 units to either side of the middle, a single card on it.
        card.place({.at = {one ? middle : middle + (i - 0.5) * CARD_SPACING, card.y()},
                    .alpha = 0,
                    .visible = true});
        _round.tween(card, TRANSITION_TIME).to(ALPHA, 1);
    }
}

void Game::startLevel() {
    for (const Ptr<MemoryTarget>& card : _cards) _round.tween(*card, TRANSITION_TIME).to(ALPHA, 0);
    _playground->show();
    // Touches open as the bears start to sink, not once they are gone. `_round` holds the wait, so
    // clearing the game in these three seconds keeps the board shut.
    _round.after(SHOW_TIME, [this] {
        for (const Ptr<MemoryTarget>& card : _cards) card->setVisible(false);
        _playground->hide();
        _playground->setTouchable(true);
        setPlaying(true);
    });
}

void Game::clearGame() {
    _round.cancel();
    _playground->clearGame();
    for (const Ptr<MemoryTarget>& card : _cards) card->setVisible(false);
}

}  // namespace velko::scratchsniff
