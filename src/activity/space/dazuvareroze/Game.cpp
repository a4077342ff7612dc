/*
 * Runs a level as a chain of timed steps. prepare deals a kind, fills the left shelf and makes
 * hidden objects, showItems flies them onto the right shelf, and after init shuffleItems sends
 * them to the table and opens play. A drag passes through pick, drag and drop; drop updates
 * _arrangement at once and then starts the flight, whose landing frees the hand or has a full
 * shelf judged. Flights and delays belong to _round, which must be cancelled before the objects
 * are disposed of, since its callbacks refer to them.
 */
#include "Game.h"

#include <numbers>

#include "activity/common/Areas.h"
#include "app/util/Strings.h"
#include "app/view/base/GameFolder.h"
#include "engine/Engine.h"
#include "engine/input/Touch.h"

namespace velko::dazuvareroze {
namespace {

constexpr Seconds SHOW_AFTER = 0.6s;
constexpr Seconds SHUFFLE_AFTER = 1s;
constexpr Seconds REPORT_AFTER = 2s;
/// Whole units nearest to a ninth of the width, so that the nine objects share the table evenly.
constexpr int TABLE_STEP = 142;
/// The planks of the table's picture, above its front edge.
constexpr double TABLE_PLANKS = 230;
/// Between the foot of the row where the objects wait and the tutorial's rug in front of it.
constexpr double RUG_GAP = 24;

std::vector<std::string> kindsIn(std::string_view text) {
    std::vector<std::string> kinds = splitTrimmed(text);
    // With the empty pieces gone, a blank list yields no kinds at all and build can refuse it.
    std::erase(kinds, std::string());
    return kinds;
}

}  // namespace

void Game::build() {
    std::vector<std::string> kinds = kindsIn(dataXML().text("candidates"));
    if (kinds.empty()) throw DataError("the data file names no kind of object");
    for (const std::string& kind : kinds) {
        if (assets().textureNames(kind).empty())
            throw DataError("no picture shows the kind \"" + kind + "\"");
    }
    _assetList = Ring(rng().shuffled(std::move(kinds)));
    _places = Places::read(dataXML().text("locations"), dataXML().text("grid"));

    _table = add<Image>({.touchable = false}, "wood_table");
    if (isInstruction()) _rug = add<Image>({.anchor = TOP_CENTER, .touchable = false}, "tutorial_rug");
    _field = add<Node>();
    _playLayer = _field->add<Node>();
    _leftBoard = _playLayer->add<Board>({.touchable = false});
    _rightBoard = _playLayer->add<Board>({.touchable = false});
    const double width = _leftBoard->size().width;
    _leftBoard->setPosition({std::floor((640 - width) / 2), TOP});
    _rightBoard->setPosition({640 + std::floor((640 - width) / 2), TOP});
    layOut();
}

void Game::layOut() {
    // The shelves' tops stay on the line below the dashboard, or below the tutorial's band; a screen too
    // short for the rest shrinks the field towards that line.
    const double top = isInstruction() ? demoArea(0).y : belowDashboard().y;
    // FIELD_HEIGHT - TOP is 553 + 106 + 20 = 679. With 600 units left below the line the scale is
    // about 0.88; with 679 or more it stays 1. The field is then placed TOP * scale above the
    // line, so that its own TOP falls exactly on it.
    const double scale = std::min(1.0, (scaledHeight() - top) / static_cast<double>(FIELD_HEIGHT - TOP));
    _field->place({.at = {std::round((stageRect().width - stageRect().width * scale) / 2), top - TOP * scale},
                   .scale = scale});
    // The table spans the screen whatever the field's scale, and reaches down to its bottom edge.
    const double tableTop = std::round(top + BOARD_OFFSET * scale);
    _table->setPosition({0, tableTop});
    _table->tile({stageRect().width, std::min(_table->texture().size().height, scaledHeight() - tableTop)});
    if (!_rug) return;
    // The tutorial's rug lies on the planks in front of the objects' row, where the screen leaves it room.
    const double rugTop = tableTop + (ITEM_OFFSET + RUG_GAP) * scale;
    _rug->setPosition({stageRect().width / 2, rugTop});
    _rug->setVisible(rugTop + _rug->height() <= std::min<double>(scaledHeight(), tableTop + TABLE_PLANKS));
}

void Game::prepare(int /*level*/) {
    _round.cancel();
    clearItems();
    std::vector<std::string> pictures = rng().shuffled(assets().textureNames(_assetList.next()));
    Arrangement::Names target;
    // build has refused kinds without pictures, so the remainder is never taken by zero.
    for (std::size_t i = 0; i < target.size(); ++i) target[i] = pictures[i % pictures.size()];
    _arrangement = Arrangement(target);
    // The objects are made in an order of their own, which is also their order on the table, so
    // the row there does not follow the target's.
    std::vector<std::string> order(target.begin(), target.end());
    rng().shuffle(order);
    for (const std::string& name : order) addItem(name);
    _leftBoard->init(target, _places);
    // The left shelf's last row starts after 0.1 s and pops for 0.3 s, so it is complete before
    // the objects fly in.
    _round.after(SHOW_AFTER, [this] { showItems(); });
}

void Game::addItem(const std::string& name) {
    const auto item =
        _playLayer->add<Item>({.anchor = BOTTOM_CENTER, .visible = false, .touchable = false}, name);
    Item& piece = *item;
    listen(piece, TOUCH_BEGAN, [this, &piece](const Touch& touch) { pick(piece, touch); });
    listen(piece, TOUCH_MOVED, [this, &piece](const Touch& touch) { drag(piece, touch); });
    listen(piece, TOUCH_ENDED, [this, &piece](const Touch& touch) {
        // Touches on objects other than the one picked up are ignored, so a second finger cannot
        // drop anything.
        if (_currItem != &piece) return;
        // The last stretch of the finger's way is followed first, so that the drop is judged where
        // the touch ended.
        drag(piece, touch);
        drop(piece);
    });
    // A drag cut short, as when a dialog covers the game, lets the object go where it is.
    listen(piece, TOUCH_CANCELLED, [this, &piece] {
        if (_currItem == &piece) drop(piece);
    });
    _items.push_back(item);
}

void Game::showItems() {
    // The player's shelf shows the target first, so that the objects' later way to the table can be followed.
    std::vector<bool> taken(_items.size(), false);
    for (int place = 0; place < Arrangement::PLACES; ++place) {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (taken[i] || _items[i]->name() != _arrangement.target().at(place)) continue;
            taken[i] = true;
            _items[i]->setPosition(placePoint(place));
            break;
        }
    }
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Item& item = *_items[i];
        // The position set above is the goal of the flight; it must be read before the object is
        // moved off the right edge.
        const Point place = item.position();
        item.place({.at = {stageRect().width + item.width(), 0}, .visible = true});
        _round.tween(item, ANIM_TIME)
            .moveTo(place)
            .from(ROTATION, -TURN)
            .delay(DELAY_TIME * static_cast<double>(i));
    }
}

void Game::init(int /*level*/) {
    setPlaying(false);
    _round.after(SHUFFLE_AFTER, [this] { shuffleItems(); });
}

void Game::shuffleItems() {
    playSound("sound_start");
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Item& item = *_items[i];
        // Feet stand at the middle of each step: 71 for the first object, 142 * 8 + 71 = 1207 for
        // the ninth, in a field 1280 wide.
        item.origin = {TABLE_STEP * static_cast<double>(i) + TABLE_STEP / 2,
                       BOARD_OFFSET + TOP + ITEM_OFFSET};
        item.setTouchable(true);
        _round.tween(item, ANIM_TIME)
            .moveTo(item.origin)
            .to(ROTATION, TURN)
            .delay(DELAY_TIME * static_cast<double>(i));
    }
    // Play opens while the objects are still flying, which works because pick stops the flight of
    // the one it takes.
    setPlaying(true);
}

void Game::pick(Item& item, const Touch& touch) {
    if (!isPlaying() || _currItem) return;
    // An object may still be on its way to the table; the finger takes it where it is.
    item.killTweens();
    // A spin stopped halfway would leave the object tilted in the hand.
    item.setRotation(0);
    playSound(SOUND_SELECT);
    _currItem = &item;
    _startPosition = touch.in(*_playLayer);
    item.bringToFront();
}

void Game::drag(Item& item, const Touch& touch) {
    if (_currItem != &item || !isPlaying()) return;
    const Point point = touch.in(*_playLayer);
    // Moving by the finger's step and not to its point keeps the object from jumping to the
    // finger. Both points are in the play layer's space, so the field's scale does not matter.
    item.moveBy(point - _startPosition);
    _startPosition = point;
}

void Game::drop(Item& item) {
    // Play stays closed until the flight begun below has landed, and _currItem stays set as long.
    setPlaying(false);
    // An object's position is its foot, while the areas take its middle, measured from the shelf's
    // corner. An object 120 high at (900, 400) over a shelf at (700, 100) gives (200, 240).
    const Point middle{std::trunc(item.x() - _rightBoard->x()),
                       std::trunc(item.y() - std::floor(item.height() / 2) - _rightBoard->y())};
    const int place = _places.placeAt(middle);
    if (place < 0) {
        playSound(SOUND_WRONG);
        // The object may have been lifted from a place of the shelf, which is now free again.
        _arrangement.remove(item.name());
        item.seat = -1;
        return sendToTable(item, [this] {
            _currItem = nullptr;
            setPlaying(true);
        });
    }
    // The rules are settled before anything flies, so the callbacks below already see the new
    // state of the shelf.
    const std::string occupant = _arrangement.put(item.name(), place);
    if (occupant != Arrangement::EMPTY) {
        for (const Ptr<Item>& other : _items) {
            if (other->name() != occupant || other.get() == &item) continue;
            other->seat = -1;
            sendToTable(*other, [this] {
                _currItem = nullptr;
                // On a full shelf play must not reopen here; judging it decides what follows.
                if (!_arrangement.isFull()) setPlaying(true);
            });
            break;
        }
    }
    lockToShelf(item, place);
}

void Game::sendToTable(Item& item, Action then) {
    _round.tween(item, ANIM_TIME).moveTo(item.origin).ease(ease::elasticOut).then(std::move(then));
}

void Game::lockToShelf(Item& item, int place) {
    item.seat = place;
    _round.tween(item, ANIM_TIME).moveTo(placePoint(place)).then([this] {
        _currItem = nullptr;
        // Judging waits for the landing, so the last object is seen on its place before the shelf
        // is scored or emptied.
        if (_arrangement.isFull()) return checkForLevelEnd();
        setPlaying(true);
    });
}

void Game::checkForLevelEnd() {
    const int answers = _arrangement.matches();
    // Six objects in place send a score of 6, for which the activity awards 5 * 6 = 30 points. One
    // match is enough for a good result.
    emit(UPDATE_SCORE, {.result = resultOf(answers > 0), .score = answers});
    if (_arrangement.isSolved()) {
        playSound(SOUND_SUCCESS);
        _leftBoard->clear();
        for (std::size_t i = 0; i < _items.size(); ++i) {
            Item& item = *_items[i];
            item.setTouchable(false);
            _round.tween(item, ANIM_TIME)
                .scaleTo(VANISHED)
                .to(ROTATION, -TURN)
                .delay(DELAY_TIME * static_cast<double>(i))
                .then([&item] { item.setVisible(false); });
        }
        // The ninth object has vanished after 8 * 0.05 + 0.3 = 0.7 s, well before the level is
        // reported.
        _round.after(REPORT_AFTER, [this] { report(SUCCESS); });
        return;
    }
    playSound(SOUND_WRONG);
    // The target stays the same for another try; only the seats are emptied, and all objects
    // return to their old spots on the table.
    _arrangement.clear();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Item& item = *_items[i];
        item.seat = -1;
        Tween& back = _round.tween(item, ANIM_TIME)
                          .moveTo(item.origin)
                          .to(ROTATION, -TURN)
                          .delay(DELAY_TIME * static_cast<double>(i));
        // The first object has no delay and lands after 0.3 s. Play reopens then, though the ninth
        // lands at 0.7 s.
        if (i == 0) back.then([this] { setPlaying(true); });
    }
}

bool Game::isSettled() const {
    // Without the check for an empty list, none_of would call a game without objects settled.
    if (!isPlaying() || _currItem || _items.empty()) return false;
    return std::ranges::none_of(_items, [](const Ptr<Item>& item) { return item->isTweening(); });
}

void Game::clearItems() {
    for (const Ptr<Item>& item : _items) item->dispose();
    _items.clear();
    // This is a bare pointer into the objects just released, so it must not outlive them.
    _currItem = nullptr;
    _arrangement = Arrangement();
}

void Game::clearGame() {
    _round.cancel();
    clearItems();
    _leftBoard->clear();
    setPlaying(false);
}

}  // namespace velko::dazuvareroze
