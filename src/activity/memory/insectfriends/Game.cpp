#include "Game.h"

#include <numbers>

#include "activity/common/Areas.h"
#include "app/view/base/GameFolder.h"

namespace velko::insectfriends {
namespace {

constexpr Seconds SLIDE_TIME = 1s;
constexpr Seconds LEAVE_DELAY = 0.1s;
constexpr Seconds ARRIVE_DELAY = 1s;
constexpr Seconds SIGN_TIME = 0.5s;
constexpr double SIGN_START_SCALE = 0.1;
constexpr int TURNS = 12;
/// Where the cloth lies in the pictures of the sunlight and the picnic round it.
constexpr double PICNIC_CLOTH_TOP = 224;
/// The picnic's strips above and below, laid only where the screen shows them whole below a tutorial's band:
/// the one above ends this far over the cloth, the one below starts this far under it.
constexpr double ABOVE_GAP = 4;
constexpr double BELOW_GAP = 110;
constexpr Filter CLOTH_SHADOW = Filter::dropShadow({0, 8}, 14, 0.35);

double tableTop() {
    return std::floor((scaledHeight() - Game::ROWS * Game::TILE_SIZE) / 2.0);
}

}  // namespace

void Game::build() {
    // Sunlight on the lawn and the picnic round the cloth stay on the grass while the cloths slide over it.
    const double top = tableTop();
    const double bottom = top + ROWS * TILE_SIZE;
    add<Image>({.at = {0, top - PICNIC_CLOTH_TOP}, .touchable = false}, "picnic_light");
    const Texture above = texture("picnic_above");
    const Texture below = texture("picnic_below");
    const bool roomAbove = top - ABOVE_GAP - above.height() >= demoArea(0).y;
    const bool roomBelow = bottom + BELOW_GAP + below.height() <= scaledHeight();
    // Where neither strip fits, the margins are narrow and the picnic is set out as a scene of its own.
    add<Image>({.at = {0, top - PICNIC_CLOTH_TOP}, .touchable = false},
               roomAbove || roomBelow ? "picnic" : "picnic_short");
    if (roomAbove) add<Image>({.at = {0, top - ABOVE_GAP}, .anchor = BOTTOM_LEFT, .touchable = false}, above);
    if (roomBelow) add<Image>({.at = {0, bottom + BELOW_GAP}, .touchable = false}, below);
    _items = add<Node>();
    Node& signs = *add<Node>({.touchable = false});
    _correct = signs.add<Image>({.anchor = CENTER, .visible = false}, "icon_correct");
    _wrong = signs.add<Image>({.anchor = CENTER, .visible = false}, "icon_wrong");
}

void Game::prepare(int level) {
    if (level != 1) return;
    Shared& shared = sharedByActivity<Shared>();
    rng().shuffle(shared.insects);
    rng().shuffle(shared.tables);
    shared.selectedInsect.clear();
    shared.tableIndex = 0;
}

void Game::init(int level) {
    if (!isInstruction()) playSound(SOUND_SHUFFLE);
    if (_board) {
        Node& old = *_board;
        tween(old, SLIDE_TIME).to(Y, scaledHeight()).delay(LEAVE_DELAY).then([&old] {
            old.removeFromParent();
        });
    }
    _board = _items->add<Node>({.at = {0, -static_cast<double>(scaledHeight())}});
    createTable(*_board);
    createInsects(*_board, level + 2);
    setTouchable(true);
    tween(*_board, SLIDE_TIME).to(Y, 0).delay(ARRIVE_DELAY);
}

void Game::createTable(Node& board) {
    Shared& shared = sharedByActivity<Shared>();
    const Texture& cloth = shared.tables.at(shared.tableIndex);
    shared.tableIndex = (shared.tableIndex + 1) % shared.tables.size();
    const auto table = board.add<Image>({.at = {TILE_SIZE, tableTop()}, .touchable = false}, cloth);
    table->tile({COLS * TILE_SIZE, ROWS * TILE_SIZE});
    table->setFilter(CLOTH_SHADOW);
}

void Game::createInsects(Node& board, int count) {
    const std::vector<Texture>& pictures = sharedByActivity<Shared>().insects;
    std::vector<Cell> cells = Grid<bool>(COLS, ROWS).cells();
    rng().shuffle(cells);
    _insects.clear();
    for (int insect = 0; insect < count; ++insect) {
        const Cell cell = cells.at(insect);
        const auto button = board.add<Button>(pictures.at(insect % pictures.size()));
        button->setAnchor(CENTER);
        // A soft shadow lifts each guest off the cloth.
        button->setFilter(Filter::dropShadow());
        button->place(
            {.at = {TILE_SIZE + (cell.col + 0.5) * TILE_SIZE, tableTop() + (cell.row + 0.5) * TILE_SIZE},
             .rotation = rng().below(TURNS) * 2 * std::numbers::pi / TURNS});
        listen(*button, TRIGGERED, [this, insect] { onSelectInsect(insect); });
        _insects.push_back(button);
    }
}

bool Game::isSettled() const {
    return _board && !_board->isTweening() && _board->y() == 0;
}

void Game::onSelectInsect(int insect) {
    setTouchable(false);
    std::set<int>& history = sharedByActivity<Shared>().selectedInsect;
    const bool fresh = history.insert(insect).second;
    const Point at = _insects[insect]->toSpace(*this);
    report(resultOf(fresh));
    showSign(fresh ? *_correct : *_wrong, at);
}

void Game::showSign(Image& sign, Point at) {
    sign.killTweens();
    sign.place({.at = at, .scale = SIGN_START_SCALE, .alpha = 0, .visible = true});
    Timeline& steps = timeline();
    steps.add(sign, SIGN_TIME).scaleTo(1).to(ALPHA, 1);
    steps.wait(SIGN_TIME);
    steps.add(sign, SIGN_TIME).to(ALPHA, 0);
    steps.call([&sign] { sign.setVisible(false); });
}

void Game::clearGame() {
    _items->removeChildren();
    _board = nullptr;
    _insects.clear();
    _correct->setVisible(false);
    _wrong->setVisible(false);
}

}  // namespace velko::insectfriends
