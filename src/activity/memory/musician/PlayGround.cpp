/*
 * Runs a listen-and-repeat round as chains of tweens and delayed calls. A round is dealt first,
 * then revealed: the animals drop in, the sequence is sung, and answering opens. From there each
 * release of the raccoon leads through a jump, a bump at its top and a verdict on landing, which
 * either reopens touch or reports the level's end. Animal types double as indices into the singers
 * and as the entries of the problem list. Three scopes keep the pending result, the sequence and
 * the jump apart, so that they can be cancelled separately.
 */
#include "PlayGround.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/view/base/BaseGame.h"
#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::musician {
namespace {

constexpr std::string_view PLOP_PREFIX = "plop0";
/// How far a bumped ceiling tile rises.
constexpr double TILE_BUMP = 48;
constexpr Seconds SONG_PAUSE = 0.5s;
constexpr Seconds BANNER_FADE = 0.5s;
constexpr Seconds REPEAT_SHOWN = 1.5s;
constexpr Seconds RESULT_DELAY = 0.5s;
constexpr Seconds DROP_STAGGER = 0.01s;
constexpr Borders BANNER_BORDERS{10, 10, 10, 10};
constexpr double BANNER_PADDING = 64;

// build() indexes this list by TileKind, up to WALL_RIGHT_DOWN at 8, so fewer than nine names
// would read past its end.
std::vector<std::string> tileNames() {
    std::vector<std::string> found = assets().textureNames("wall_");
    if (found.size() < 9) throw DataError("the stage needs nine tile pictures");
    return found;
}

}  // namespace

SongDeck::SongDeck(Random& random) : _random(random) {}

// The ring position survives between calls: with _front at 5, a draw of four takes slots 5, 6, 0
// and 1. Type 0 is not in the ring, so that animal stands on the ceiling but is never part of a
// sequence.
std::vector<int> SongDeck::draw(int length) {
    std::vector<int> sequence;
    for (int drawn = 0; drawn < length; ++drawn) {
        if (drawn % 8 == 0) _random.shuffle(_songs);
        sequence.push_back(_songs[_front]);
        _front = (_front + 1) % _songs.size();
    }
    return sequence;
}

void PlayGround::build() {
    // 1280 / 96 is 13.3, which gives 14 columns, the last one cut off by the screen's edge. A
    // scaled height of 720 gives 8 rows, two of them floor, and puts the raccoon on row 6.
    _cols = static_cast<int>(std::ceil(1280 / TILE_SIZE));
    _rows = static_cast<int>(std::ceil(scaledHeight() / TILE_SIZE));
    const int floorRows = _rows > MIN_ROWS ? 2 : 1;
    _avatarRow = _rows - floorRows;
    const std::vector<std::string> tiles = tileNames();
    const auto kindAt = [this](int col, TileKind left, TileKind middle, TileKind right) {
        return col == 0 ? left : col == _cols - 1 ? right : middle;
    };
    for (int col = 0; col < _cols; ++col) {
        _ceils.push_back(add<Image>({.at = {TILE_SIZE * col, CEILING_Y}, .touchable = false},
                                    tiles[kindAt(col, WALL_LEFT, WALL_MIDDLE, WALL_RIGHT)]));
    }
    for (int row = 0; row < floorRows; ++row) {
        for (int col = 0; col < _cols; ++col) {
            const TileKind kind = row == 0 ? kindAt(col, WALL_LEFT_UP, WALL_MIDDLE_UP, WALL_RIGHT_UP)
                                           : kindAt(col, WALL_LEFT_DOWN, WALL_MIDDLE_DOWN, WALL_RIGHT_DOWN);
            add<Image>({.at = {TILE_SIZE * col, TILE_SIZE * (_avatarRow + row)}, .touchable = false},
                       tiles[kind]);
        }
    }
    _board = add<Node>({.touchable = false});
    _avatar = add<Avatar>({.at = {stageRect().center().x, TILE_SIZE * _avatarRow}});
    listen(*_avatar, TOUCH_BEGAN, [this](const Touch& touch) { _lastX = touch.in(*this).x; });
    listen(*_avatar, TOUCH_MOVED, [this](const Touch& touch) { onDrag(touch); });
    listen(*_avatar, TOUCH_ENDED, [this] { startJump(); });
    for (int type = 0; type < NO_SINGERS; ++type) {
        _singers.push_back(add<Singer>({.visible = false, .touchable = false}, type));
    }
    _listen = addBanner("잘 들어보세요");
    _repeat = addBanner("똑같이 반복하세요");
    // Holds the columns 1 to 12 of 14, so no animal stands in an edge column. Shuffling this list
    // and taking its first eight entries gives every animal a column of its own.
    _positions.resize(_cols - 2);
    std::iota(_positions.begin(), _positions.end(), 1);
    _deck.emplace(rng());
}

Ptr<Node> PlayGround::addBanner(const std::string& text) {
    const auto banner = make<Node>();
    banner->place({.at = {stageRect().center().x, scaledHeight() / 2.0}, .touchable = false});
    auto label = make<Text>(text, TextStyle{.font = Font::label, .size = FONT_SIZE, .color = WHITE});
    const Size size = label->localBounds().size();
    banner->add<Image>({.anchor = CENTER}, "workshop")
        ->nineSlice({size.width + BANNER_PADDING, size.height + BANNER_PADDING}, BANNER_BORDERS);
    label->setAnchor(CENTER);
    banner->addChild(label);
    return banner;
}

// Cancels all three scopes before touching any state, so that no callback of the previous round
// can act on the new one. This is also the only place that drops a pending level result.
void PlayGround::init(int noProblems) {
    _round.cancel();
    _sequence.cancel();
    _jumpScope.cancel();
    setTouchable(false);
    _answering = false;
    rng().shuffle(_positions);
    _problems = _deck->draw(noProblems);
    _answers.clear();
    _currProblem = 0;
    _listen->removeFromParent();
    _repeat->removeFromParent();
    // A play that ended in the middle of a jump leaves the raccoon in the air.
    _avatar->setY(TILE_SIZE * _avatarRow);
    _avatar->idle();
    for (const auto& ceiling : _ceils) ceiling->setY(CEILING_Y);
    for (const auto& singer : _singers) singer->idle();
}

// Needs the columns and problems that init() has just dealt. The songs are scheduled only once the
// banner has faded in, and all of them go through _sequence, so one cancel ends the whole
// performance.
void PlayGround::reveal() {
    for (int type = 0; type < NO_SINGERS; ++type) {
        Singer& singer = *_singers[type];
        singer.setCol(_positions[type]);
        singer.place({.at = {TILE_SIZE * singer.col() + TILE_SIZE / 2, 0}, .visible = true});
        singer.bringToFront();
        _sequence.tween(singer, REVEAL_TIME).to(Y, CEILING_Y).delay(DROP_STAGGER * type);
    }
    _listen->setAlpha(0);
    addChild(_listen);
    _sequence.tween(*_listen, BANNER_FADE).to(ALPHA, 1).delay(BANNER_FADE).then([this] {
        Seconds at{};
        for (const int song : _problems) {
            Singer& singer = *_singers[song];
            _sequence.after(at, [this, &singer] {
                sing(singer);
                _sequence.tween(singer, JUMP_TIME).to(Y, CEILING_Y - TILE_SIZE).then([this, &singer] {
                    _sequence.tween(singer, JUMP_TIME).to(Y, CEILING_Y);
                });
            });
            // Each song takes 2 * 0.25 s of hopping and a 0.5 s pause, so three songs start at 0,
            // 1 and 2 s and answering opens at 3 s.
            at += 2 * JUMP_TIME + SONG_PAUSE;
        }
        _sequence.after(at, [this] { startAnswering(); });
    });

    _board->removeChildren();
    _markers.clear();
    double x = 0;
    for (std::size_t song = 0; song < _problems.size(); ++song) {
        Node& marker = *_markers.emplace_back(_board->add<Node>({.at = {x, 0}}));
        marker.add<Image>("icon_unfinished");
        // judge() shows the notes by taking the marker's last child, so this image must stay the
        // last one added.
        marker.add<Image>({.at = {10, 10}, .visible = false}, "icon_notes");
        x += marker.width();
    }
    const Rect row = _board->localBounds();
    // Subtracting the row's own centre puts the middle of the markers at mid-screen, half a tile
    // below the floor's top edge, however many songs there are.
    _board->setPosition(Point{stageRect().center().x, TILE_SIZE * _avatarRow + TILE_SIZE / 2} - row.center());
}

void PlayGround::sing(Singer& singer) {
    singer.jump();
    // Sound names count from one: type 1 plays "plop02". The prefix already holds the zero, so
    // this works for single digits only.
    playSound(std::string(PLOP_PREFIX) + std::to_string(singer.type() + 1));
    _sequence.after(JUMP_TIME, [&singer] { singer.idle(); });
}

void PlayGround::startAnswering() {
    _listen->removeFromParent();
    _repeat->setAlpha(0);
    addChild(_repeat);
    _sequence.tween(*_repeat, BANNER_FADE).to(ALPHA, 1).then([this] {
        _sequence.tween(*_repeat, BANNER_FADE).to(ALPHA, 0).delay(REPEAT_SHOWN - BANNER_FADE).then([this] {
            _repeat->removeFromParent();
        });
    });
    // Answering opens at once, while the banner is still fading in over the stage.
    _answering = true;
    setTouchable(true);
}

// The raccoon stays on the screen, so that every jump lands under one of the ceiling's columns.
void PlayGround::onDrag(const Touch& touch) {
    const double x = touch.in(*this).x;
    // Moves by the finger's step, not to the finger, so the raccoon does not leap when grabbed
    // off-centre. Since _lastX follows the finger even at the edge, turning back moves the raccoon
    // immediately.
    _avatar->setX(std::clamp(_avatar->x() + x - _lastX, 0.0, stageRect().width - 1));
    _lastX = x;
}

void PlayGround::startJump() {
    if (!_answering) return;
    // Touch stays off until judge() turns it on again, so there is only one jump at a time.
    setTouchable(false);
    _avatar->jump();
    // Brings the top of the jump picture to the lower edge of the ceiling tiles. On row 6 the
    // ground is at 576 and the pivot peaks at 288 plus the jump height, which leaves the picture's
    // top at 288, or CEILING_Y + TILE_SIZE.
    const double rise = (3 - _avatarRow) * TILE_SIZE + _avatar->jumpHeight();
    const double ground = TILE_SIZE * _avatarRow;
    Avatar& avatar = *_avatar;
    _jumpScope.tween(avatar, 2 * JUMP_TIME).to(Y, ground + rise).then([this, &avatar, ground] {
        // The column is fixed at the top of the jump and passed on to judge(), so the animal
        // bumped is the one judged; x = 500 gives column 5.
        const int col = std::clamp(static_cast<int>(std::floor(avatar.x() / TILE_SIZE)), 0, _cols - 1);
        bump(col);
        _jumpScope.tween(avatar, 2 * JUMP_TIME).to(Y, ground).then([this, &avatar, col] {
            avatar.idle();
            judge(col);
        });
    });
}

void PlayGround::bump(int col) {
    Node& tile = *_ceils[col];
    _jumpScope.tween(tile, JUMP_TIME).to(Y, CEILING_Y - TILE_BUMP).then([this, &tile] {
        _jumpScope.tween(tile, JUMP_TIME).to(Y, CEILING_Y);
    });
    const Singer* standing = singerOn(col);
    if (!standing) return;
    // singerOn() returns a const pointer, so the same animal is fetched again by its type to be
    // animated.
    Singer& singer = *_singers[standing->type()];
    sing(singer);
    _jumpScope.tween(singer, JUMP_TIME).to(Y, CEILING_Y - TILE_SIZE).then([this, &singer] {
        _jumpScope.tween(singer, JUMP_TIME).to(Y, CEILING_Y).then([&singer] { singer.idle(); });
    });
}

const Singer* PlayGround::singerOn(int col) const {
    for (const auto& singer : _singers) {
        // Animals not yet revealed still have the default column 0, so hidden ones must not count.
        if (singer->visible() && singer->col() == col) return singer.get();
    }
    return nullptr;
}

// For the problems 3, 5, a jump under animal 3 marks the first song and reopens touch; one under
// animal 5 brings _currProblem to 2, the list's size, and completes the level. An empty column
// costs a step but leaves _currProblem where it was.
void PlayGround::judge(int col) {
    const Singer* singer = singerOn(col);
    if (!singer) {
        bubble(UPDATE_SCORE, {FAIL});
        setTouchable(true);
        return;
    }
    if (singer->type() != _problems.at(_currProblem)) {
        bubble(UPDATE_SCORE, {FAIL});
        // Touch is not turned on again here, so no further jump can follow before the result is
        // reported.
        _round.after(RESULT_DELAY, [this] { bubble(LEVEL_COMPLETE, {FAIL}); });
        return;
    }
    bubble(UPDATE_SCORE, {SUCCESS});
    _answers.push_back(singer->type());
    _markers.at(_currProblem)->children().back()->setVisible(true);
    if (++_currProblem < std::ssize(_problems)) {
        setTouchable(true);
        return;
    }
    _answering = false;
    _round.after(RESULT_DELAY, [this] { bubble(LEVEL_COMPLETE, {SUCCESS}); });
}

// A result already on its way still comes.
void PlayGround::stop() {
    // Cancelled tweens leave figures and banners as they are; init() puts them back before the
    // next round.
    _sequence.cancel();
    _jumpScope.cancel();
    _answering = false;
    setTouchable(false);
}

}  // namespace velko::musician
