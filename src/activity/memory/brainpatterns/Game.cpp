/*
 * Runs a level on one reused board. `prepare` deals the level's layout and parks the board,
 * locked, above the screen; `init` then slides it in, turns the pattern over and back and unlocks
 * it. All timed steps live in `_round`, which `prepare` cancels, so a new deal also stops a reveal
 * or a slide out that is still running.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"

namespace velko::brainpatterns {
namespace {

constexpr Seconds DROP_TIME = 0.4s;
/// The smallest board shows its pattern for two drops; a larger one longer, by its cards.
constexpr int MIN_CARDS = 9;
constexpr int TOP = DASHBOARD_BAND;

std::vector<Layout> readLayouts() {
    std::vector<Layout> layouts;
    for (const XmlNode level : dataXML().children("level")) {
        const Json json = Json::parse(level.text(), "level");
        layouts.push_back({json["cols"].as<int>(), json["rows"].as<int>(), json["targets"].as<int>()});
        const Layout& layout = layouts.back();
        // The sides are checked one by one, as -3 by -3 would pass for 9 cells.
        if (layout.cols < 1 || layout.rows < 1 || layout.targets < 1 || layout.targets > layout.cells()) {
            throw DataError("a level whose targets do not fit its board");
        }
    }
    if (layouts.empty()) throw DataError("the data file has no levels");
    return layouts;
}

}  // namespace

void Game::build() {
    _layouts = readLayouts();
    _playground = add<PlayGround>();
    listen(*_playground, LEVEL_COMPLETE,
           [this] { _round.tween(*_playground, DROP_TIME).to(Y, scaledHeight()); });
}

void Game::prepare(int level) {
    _round.cancel();
    PlayGround& board = *_playground;
    board.setScale(1);
    // Levels count from 1, and those past the last layout repeat it; level 0 would wrap round and
    // throw.
    board.init(_layouts.at(std::min<std::size_t>(level, _layouts.size()) - 1));
    const int room = scaledHeight() - TOP;
    const double height = board.bounds().height;
    if (room < height) board.setScale(room / height);
    const Size size = board.bounds().size();
    board.setPosition(
        {static_cast<double>((static_cast<int>(stageRect().width) - static_cast<int>(size.width)) >> 1),
         -size.height});
    board.setTouchable(false);
}

void Game::init(int /*level*/) {
    PlayGround& board = *_playground;
    playSound(SOUND_SHUFFLE);
    const int height = static_cast<int>(board.bounds().height);
    _round.tween(board, DROP_TIME).to(Y, TOP + ((scaledHeight() - TOP - height) >> 1));
    // 9 cards show for 0.8 s, 16 for about 1.42 s. The second `show` turns the same targets back,
    // and touches wait for it.
    const Seconds shown = 2 * DROP_TIME * board.layout().cells() / MIN_CARDS;
    _round.after(2 * DROP_TIME, [&board] { board.show(); });
    _round.after(2 * DROP_TIME + shown, [this, &board] {
        board.show();
        board.setTouchable(true);
        setTouchable(true);
    });
}

}  // namespace velko::brainpatterns
