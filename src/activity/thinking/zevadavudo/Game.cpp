/*
 * Puts a Board on the screen: it feeds the board with touches and frames and shows what the board
 * decides. The layers are built once, and each prepare empties them and fills them from one level.
 * A finger's points go to the board, and those it keeps are stroked on the canvas. When a finger
 * lifts and every avatar has a path, the walks start; from then on each frame advances the board,
 * moves the figures, judges and shows the verdicts. Entry i of _avatars and of _houses belongs to
 * entry i of the board's own lists, so they must be filled in the same order.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "app/Constants.h"
#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::zevadavudo {
namespace {

constexpr double LINE_THICKNESS = 12;
constexpr Seconds RESULT_DELAY = 2s;
constexpr Seconds LEAVE_DELAY = 0.2s;
constexpr double SWAY_MIN = 0.75;  // seconds, and up to a second more

}  // namespace

Ptr<Avatar> Game::addAvatar(Node& parent, AvatarType type, Point feet, Orientation pose) {
    const auto avatar = parent.add<Avatar>({.at = feet}, type);
    avatar->setOrientation(pose);
    return avatar;
}

Ptr<House> Game::addHouse(Node& parent, AvatarType type, Point bottomLeft) {
    return parent.add<House>({.at = bottomLeft}, type);
}

Ptr<Tree> Game::addTree(Node& parent, int kind, Point foot) {
    const auto tree = parent.add<Tree>({.at = foot, .anchor = BOTTOM_CENTER}, kind);
    // A random period for each tree keeps a row of them from swaying in step.
    tree->sway(Seconds{SWAY_MIN + rng().uniform()});
    return tree;
}

void Game::build() {
    _levels = readLevels();
    // 1280 / 64 gives 20 columns. Rows round up, so a height of 720 (11.25 cells) gives 12, and
    // the row cut by the lower edge still belongs to the grid.
    const int cols = static_cast<int>(std::ceil(1280.0 / TILE_SIZE));
    const int rows = static_cast<int>(std::ceil(scaledHeight() / static_cast<double>(TILE_SIZE)));
    _board = Board(cols, rows);

    _bgContainer = add<Node>();
    const auto catcher = addTouchCatcher(*_bgContainer);
    // The ground's diamonds repeat every 128 by 64 units, so one tile of them covers it all.
    _bgContainer->add<Image>({.touchable = false}, "iso_tile")->tile(stageRect().size());
    // Flowers, a fence and a pond about the ground, lying under the paths.
    _bgContainer->add<Image>({.touchable = false}, "meadow");
    // The order of adding is the order of drawing: border, paths, pieces, then avatars that have
    // entered a house. None of these is touchable, so touches pass through to the catcher beneath.
    _border = _bgContainer->add<Node>({.touchable = false});
    _canvas = _bgContainer->add<Shape>({.touchable = false});
    _itemContainer = add<Node>({.touchable = false});
    _symbolContainer = add<Node>({.touchable = false});

    // Points are turned into the game's own coordinates, so they match the cells even where the
    // tutorial draws the board enlarged.
    listen(*catcher, TOUCH_BEGAN, [this](const Touch& touch) { touchBegan(touch.in(*this)); });
    listen(*catcher, TOUCH_MOVED, [this](const Touch& touch) { touchMoved(touch.in(*this)); });
    listen(*catcher, TOUCH_ENDED, [this](const Touch& /*touch*/) { touchEnded(); });
    // A cancelled touch counts as a lifted finger: the path so far stands, and the walks may
    // start.
    listen(*catcher, TOUCH_CANCELLED, [this](const Touch& /*touch*/) { touchEnded(); });
    eachFrame([this] { onEnterFrame(); });
}

void Game::prepare(int level) {
    // Must come first: a result still waiting from the last round would otherwise clear the new
    // board and report the old outcome.
    _round.cancel();
    clearGame();
    setPlaying(false);
    _accepting = false;
    _currAvatar.reset();
    // Levels count from 1, so level 0 becomes 1 and, with ten levels, 11 becomes 10.
    _level = std::clamp(level, 1, static_cast<int>(_levels.size()));
    const Level& data = _levels[_level - 1];
    _board.setUp(data);
    _avatars.clear();
    _houses.clear();
    for (const Board::Avatar& avatar : _board.avatars())
        _avatars.push_back(addAvatar(*_itemContainer, avatar.type, avatar.position, avatar.pose));
    for (const Board::House& house : _board.houses())
        _houses.push_back(addHouse(*_itemContainer, house.type,
                                   {house.cell.col * 1.0 * TILE_SIZE, (house.cell.row + 1.0) * TILE_SIZE}));
    // The kinds go round in turn, so the fifth tree is of kind 0 again. A tree of kind 1 in column
    // 3, row 2 has its foot at (192 + 80, 128 + 48) = (272, 176), already 16 units into the next
    // column.
    for (int i = 0; i < std::ssize(data.trees); ++i) {
        const Cell cell = data.trees[i];
        const int kind = i % Tree::KINDS;
        addTree(*_itemContainer, kind,
                Point{cell.col * 1.0 * TILE_SIZE, cell.row * 1.0 * TILE_SIZE} + Tree::OFFSETS[kind]);
    }
    for (int i = 0; i < std::ssize(data.rocks); ++i) {
        const Cell cell = data.rocks[i];
        _itemContainer->add<Rock>({.at = {cell.col * 64.0 + 32, cell.row * 64.0 + 32}, .anchor = CENTER},
                                  i % Rock::ROCK_TYPES);
    }
    for (const Cell cell : data.walls) {
        _itemContainer->add<Wall>(
            {.at = Point{cell.col * 64.0, cell.row * 64.0} + Wall::OFFSET, .anchor = BOTTOM_CENTER});
    }
    sortAllItems();
}

// Drawing opens only here; prepare leaves it shut while the board is laid out.
void Game::init(int /*level*/) {
    _accepting = true;
}

void Game::clearGame() {
    _itemContainer->removeChildren();
    _symbolContainer->removeChildren();
    _canvas->clear();
}

// A touch that lands on no avatar leaves _currAvatar empty, so its moves and its end do nothing
// and cannot start the walks.
void Game::touchBegan(Point point) {
    _currAvatar.reset();
    if (!takesPaths()) return;
    _currAvatar = _board.avatarAt(cellOf(point));
    if (!_currAvatar) return;
    _board.beginPath(*_currAvatar, point);
}

void Game::touchMoved(Point point) {
    if (!_currAvatar || !takesPaths()) return;
    // Copied before the path grows, since afterwards the last point would be the new one and the
    // stroke would have no length. Distance counts from the last kept point, so small moves add up
    // until one is kept.
    const Point last = _board.avatars()[*_currAvatar].coords.back();
    if (!_board.extendPath(*_currAvatar, point)) return;
    _canvas->stroke(Path::line(last, point),
                    {.color = lineColor(_board.avatars()[*_currAvatar].type), .width = LINE_THICKNESS});
}

void Game::touchEnded() {
    if (!_currAvatar) return;
    _currAvatar.reset();
    if (takesPaths()) startAvatarsToHome();
}

void Game::startAvatarsToHome() {
    // Stays false once the walks start, so no path can change under a walking avatar until the
    // next init.
    _accepting = false;
    if (!_board.everyoneHasAPath()) {
        _accepting = true;
        return;
    }
    _board.startWalks();
    for (int i = 0; i < std::ssize(_avatars); ++i) _avatars[i]->setOrientation(_board.avatars()[i].pose);
}

void Game::onEnterFrame() {
    // Walks move on even when the game is not playing, but only a playing game is judged. Once
    // there is a result they stop where they are.
    if (_board.walking() && !_board.decided()) {
        _board.advance(FRAME_TIME);
        for (int i = 0; i < std::ssize(_avatars); ++i) {
            const Board::Avatar& avatar = _board.avatars()[i];
            if (!avatar.moveDone) _avatars[i]->setPosition(avatar.position);
        }
    }
    if (!isPlaying()) return;
    sortAllItems();
    if (!_board.walking()) return;
    show(_board.judge());
}

void Game::show(const Board::Verdicts& verdicts) {
    for (const Board::Verdicts::Entry& entry : verdicts.housed) {
        Avatar& avatar = *_avatars[entry.avatar];
        // The frame loop skips avatars that are done, so the board's final position is taken over
        // here.
        avatar.setPosition(_board.avatars()[entry.avatar].position);
        // Leaves the sorted pieces for the layer above them, so the house cannot cover the avatar.
        avatar.reparent(*_symbolContainer);
        if (_board.avatars()[entry.avatar].type == _board.houses()[entry.house].type) {
            reportStep(SUCCESS);
            // The timer holds a bare reference, so the avatar must outlive it: prepare cancels
            // _round before clearing, and the clearing after a result comes at 2 s, well past
            // these 0.2 s.
            _round.after(LEAVE_DELAY, [&avatar] { avatar.setVisible(false); });
            _houses[entry.house]->flick();
        }
    }
    for (int i = 0; i < std::ssize(_avatars); ++i) {
        const Board::Avatar& avatar = _board.avatars()[i];
        if (avatar.moveDone || avatar.walk) _avatars[i]->setOrientation(avatar.pose);
    }
    if (!verdicts.result) return;
    // Ends judging and drawing at once, while the last picture stays for two seconds. The result
    // is copied because the verdicts are gone by the time the timer fires.
    setPlaying(false);
    const Result result = *verdicts.result;
    _round.after(RESULT_DELAY, [this, result] {
        clearGame();
        report(result);
    });
}

void Game::sortAllItems() {
    // Pieces lower on the screen are drawn later, in front. In row 2 an avatar's feet are at 128 +
    // 46 = 174 and the foot of a tree of kind 0 at 171, so the avatar covers the tree.
    _itemContainer->sortChildren([](const Node& item) { return item.y(); });
}

}  // namespace velko::zevadavudo
