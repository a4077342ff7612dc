/*
 * Runs the shadow-matching board: `build` reads levels and categories, `prepare` makes the figures
 * and silhouettes of a level, and `init` flies them in. A drag ends in `checkCorrectShadow`, which
 * sends the silhouette home or settles it on its figure; `checkForLevelEnd` then reopens the board
 * or clears it and reports. `_currItem` stays set from the first touch until the animation after
 * the drop has ended, which keeps a second drag out, and `_arriving` counts the pieces still
 * flying in.
 */
#include "Game.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "activity/common/Areas.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"
#include "engine/input/Touch.h"

namespace velko::myshadow {
namespace {

constexpr Seconds ANIM_TIME = 0.5s;
constexpr Seconds LEVEL_REPORT_AFTER = 1s;
constexpr double STAGE_BOTTOM = 16;
constexpr int TOP = DASHBOARD_ROW;
constexpr double TURN = 2 * std::numbers::pi;
/// Kept clear between a figure and the screen's left edge, and between neighbours on the stage.
constexpr double SEAT_MARGIN = 12;
constexpr double SEAT_GAP = 24;

/// How wide a figure of a group of `count` may stand: whole on the screen and apart from its neighbours, as
/// three figures of full size would not be.
double seatWidth(int count) {
    double width = Item::MAX_SIZE;
    // The groups lie one after another in `SEAT_POSITIONS`: one figure at index 0, two from 1,
    // three from 3.
    const int first = count * (count - 1) / 2;
    for (int i = first; i < first + count; ++i) {
        const Point seat = Game::SEAT_POSITIONS.at(i);
        // A figure stands centred on its seat, so the room to its left counts twice. For two
        // figures the seats allow 352, 894 and, between neighbours, 459 - 188 - 24 = 247; the
        // least holds for both.
        width = std::min(width, 2 * (seat.x - SEAT_MARGIN));
        if (i > first) width = std::min(width, seat.x - Game::SEAT_POSITIONS.at(i - 1).x - SEAT_GAP);
    }
    return width;
}

}  // namespace

std::vector<LevelParams> LevelParams::readAll(XmlNode data) {
    std::vector<LevelParams> levels;
    for (const XmlNode level : data.children("level")) {
        const Json json = Json::parse(level.text(), "a shadow level");
        const LevelParams params{json["target"].as<int>(), json["shadow"].as<int>(), json["type"].as<int>(),
                                 json["color"].as<int>()};
        // The order matters: `type` is known to be at least 1 before `perType` divides by it. Six
        // categories with five silhouettes give 0 pictures each and are refused.
        if (params.target < 1 || params.target > 3 || params.type < params.target || params.type > 6 ||
            params.color < 1 || params.color > static_cast<int>(Game::TINT_COLORS.size()) ||
            params.perType() < 1) {
            throw DataError("a shadow level asks for what the board cannot show");
        }
        levels.push_back(params);
    }
    if (levels.empty()) throw DataError("there is no shadow level");
    return levels;
}

void Game::build() {
    const XmlNode data = dataXML();
    _levels = LevelParams::readAll(data);
    std::string words = data.child("candidates").text();
    // Splits at the commas without trimming, so a blank beside a comma becomes part of the name.
    // The last name ends at the end of the text, and the step past it ends the loop.
    for (std::size_t start = 0; start <= words.size();) {
        const std::size_t comma = std::min(words.find(',', start), words.size());
        _candidates.push_back(words.substr(start, comma - start));
        start = comma + 1;
    }
    // Any category can turn up in any level, so every pair is checked here; `prepare` then indexes
    // the names without a test.
    for (const std::string& category : _candidates) {
        const std::size_t pictures = assets().textureNames(category).size();
        for (const LevelParams& level : _levels) {
            if (static_cast<int>(pictures) < level.perType())
                throw DataError("the category " + category + " has too few pictures");
        }
    }
    rng().shuffle(_candidates);
    Node& back = *add<Node>({.touchable = false});
    _stage = back.add<Image>({}, "stage");
    _stage->setPosition({0, scaledHeight() - _stage->height() - STAGE_BOTTOM});
    _stage->setFilter(Filter::dropShadow());
    _itemLayer = add<Node>();
}

const std::string& Game::nextCategory() {
    // The front category moves to the back and is returned: a, b, c becomes b, c, a and gives a.
    // None repeats before the cycle is through. The reference names the last slot, whose content
    // changes with the next call.
    std::rotate(_candidates.begin(), _candidates.begin() + 1, _candidates.end());
    return _candidates.back();
}

std::vector<std::string> Game::shuffledPictures(const std::string& category) {
    std::vector<std::string> names = assets().textureNames(category);
    rng().shuffle(names);
    return names;
}

Point Game::ringCenter() const {
    return {960, TOP + std::floor((scaledHeight() - TOP) / 2)};
}

void Game::addShadow(const std::string& id) {
    // Not on the layer yet: `init` adds it once the ring's order is drawn.
    const auto shadow = make<Item>(id, true);
    listenToDrag(*shadow);
    _shadows.push_back(shadow);
}

void Game::prepare(int level) {
    // Levels count from 1, and those past the end repeat the last: with four levels, level 6 reads
    // index 3.
    _params = _levels.at(std::min<std::size_t>(level, _levels.size()) - 1);
    _itemLayer->removeChildren();
    _targets.clear();
    _shadows.clear();
    // A plain pointer into the silhouettes just released, so it must not outlive them.
    _currItem = nullptr;
    const int n = _params.target;
    const int perType = _params.perType();
    for (int i = 0; i < n; ++i) {
        const std::vector<std::string> names = shuffledPictures(nextCategory());
        const Point seat = SEAT_POSITIONS.at(n * (n - 1) / 2 + i);
        const auto figure =
            _itemLayer->add<Item>({.at = _stage->position() + seat, .visible = false}, names[0], false);
        // Only ever shrinks: a seat width of 186 and a picture 248 wide give 0.75.
        figure->setScale(std::min(1.0, seatWidth(n) / figure->pictureWidth()));
        _targets.push_back(figure);
        // The figure's own picture, `names[0]`, comes first and the rest are decoys of its
        // category.
        for (int k = 0; k < perType; ++k) addShadow(names[k]);
    }
    for (int extra = n; extra < _params.type; ++extra) {
        const std::vector<std::string> names = shuffledPictures(nextCategory());
        // Categories without a figure give one silhouette fewer. With `target` 2, `shadow` 6 and
        // `type` 3 there are 2 * 2 + 1 = 5 on the ring.
        for (int k = 0; k < perType - 1; ++k) addShadow(names[k]);
    }
}

void Game::init(int /*level*/) {
    setTouchable(true);
    _arriving = 0;
    const auto arrived = [this] { --_arriving; };
    for (const Ptr<Item>& target : _targets) {
        Item& figure = *target;
        // Read before `place` moves the figure off the left edge, as the tween has to bring it
        // back here.
        const double x = figure.x();
        figure.place({.at = {-2 * figure.width(), figure.y()}, .rotation = 0, .visible = true});
        ++_arriving;
        tween(figure, ANIM_TIME).to(X, x).from(ROTATION, -TURN).then(arrived);
    }
    std::vector<Color> colors;
    // Draws again on a repeat, which ends only because `readAll` limits `color` to the number of
    // tints.
    while (static_cast<int>(colors.size()) < _params.color) {
        const Color color = rng().pick(TINT_COLORS);
        if (std::ranges::find(colors, color) == colors.end()) colors.push_back(color);
    }
    rng().shuffle(_shadows);
    const double step = TURN / static_cast<double>(_shadows.size());
    const Point center = ringCenter();
    for (std::size_t k = 0; k < _shadows.size(); ++k) {
        Item& shadow = *_shadows[k];
        const double angle = static_cast<double>(k) * step;
        // The colours take turns along the shuffled ring, so they give no hint of which silhouette
        // belongs to a figure.
        shadow.setShadowColor(colors[k % colors.size()]);
        // Also the place that a refused or cancelled drag returns to.
        shadow.origin = center + Point{RING_RADIUS * std::cos(angle), RING_RADIUS * std::sin(angle)};
        _itemLayer->addChild(_shadows[k]);
        shadow.place(
            {.at = {1280 + 2 * shadow.width(), shadow.origin.y}, .scale = RING_SCALE, .rotation = angle});
        ++_arriving;
        // One turn back from a full turn to its angle, whichever way the angle is kept.
        tween(shadow, ANIM_TIME)
            .to(X, shadow.origin.x)
            .from(ROTATION, shadow.rotation() - angle + TURN)
            .then(arrived);
    }
}

bool Game::isReady() const {
    return isPlaying() && takesTouches() && _arriving == 0 && !_targets.empty() && _currItem == nullptr;
}

void Game::listenToDrag(Item& shadow) {
    shadow.listen(TOUCH_BEGAN, [this, &shadow](const Touch& touch) {
        // On a silhouette, `hasShadow` means that it has been placed.
        if (!isPlaying() || _currItem || shadow.hasShadow) return;
        playSound(SOUND_SELECT);
        _currItem = &shadow;
        _startPosition = touch.in(*_itemLayer);
        shadow.bringToFront();
    });
    shadow.listen(TOUCH_MOVED, [this, &shadow](const Touch& touch) {
        if (_currItem != &shadow) return;
        const Point now = touch.in(*_itemLayer);
        shadow.moveBy(now - _startPosition);
        _startPosition = now;
    });
    shadow.listen(TOUCH_ENDED, [this, &shadow](const Touch& touch) {
        if (_currItem != &shadow) return;
        const Point now = touch.in(*_itemLayer);
        shadow.moveBy(now - _startPosition);
        checkCorrectShadow(shadow);
    });
    // A drag that the board cuts short, as when the time runs out, takes the silhouette home.
    shadow.listen(TOUCH_CANCELLED, [this, &shadow] {
        if (_currItem != &shadow) return;
        _currItem = nullptr;
        tween(shadow, ANIM_TIME).moveTo(shadow.origin).ease(ease::elasticOut);
    });
}

Point Game::centerOf(const Item& item) {
    // Taken from the bounds because a figure's position is at its feet. Halves are cut to whole
    // units, so a width of 95 counts as 47.
    const Rect box = item.bounds();
    return {box.x + std::trunc(box.width / 2), box.y + std::trunc(box.height / 2)};
}

void Game::checkCorrectShadow(Item& shadow) {
    setTouchable(false);
    const Point dropped = centerOf(shadow);
    // The figure must still be free, nearer than 64 and of the same picture: an offset of (40, 48)
    // is about 62.5 and passes, (48, 48) is about 67.9 and fails.
    const auto taker = std::ranges::find_if(_targets, [&](const Ptr<Item>& figure) {
        return !figure->hasShadow && (centerOf(*figure) - dropped).length() < THRESHOLD &&
               figure->id() == shadow.id();
    });
    if (taker == _targets.end()) {
        playSound(SOUND_WRONG);
        reportStep(FAIL);
        tween(shadow, ANIM_TIME).moveTo(shadow.origin).ease(ease::elasticOut).then([this] {
            continueGame();
        });
        return;
    }
    Item& figure = **taker;
    playSound(SOUND_SHUFFLE);
    reportStep(SUCCESS);
    // Set before the animation, so the figure is taken from this moment on.
    figure.hasShadow = true;
    // A placed silhouette is done with: it takes no more touches.
    shadow.hasShadow = true;
    shadow.setTouchable(false);
    tween(shadow, ANIM_TIME)
        .moveTo(figure.position())
        .to(ROTATION, 0)
        .scaleTo(figure.scaleX())
        .then([this, &shadow, &figure] {
            shadow.setPosition(figure.position());
            shadow.setScale(figure.scaleX());
            figure.reveal();
            // The board reopens only after this fade, through `checkForLevelEnd`.
            tween(shadow, ANIM_TIME).to(ALPHA, 0).then([this] { checkForLevelEnd(); });
        });
}

void Game::checkForLevelEnd() {
    if (!std::ranges::all_of(_targets, [](const Ptr<Item>& figure) { return figure->hasShadow; }))
        return continueGame();
    slideAway();
    // The pieces need 0.5 s to slide out, so the report finds the stage empty. `_currItem` stays
    // set until the next `prepare`.
    after(LEVEL_REPORT_AFTER, [this] { report(SUCCESS); });
}

void Game::continueGame() {
    _currItem = nullptr;
    // After the time-out the board stays shut until the next play starts it.
    if (isPlaying()) setTouchable(true);
}

void Game::slideAway() {
    for (const Ptr<Item>& figure : _targets) {
        // The arrival in reverse: figures leave to the left, silhouettes to the right, each with a
        // full turn.
        tween(*figure, ANIM_TIME).to(X, -2 * figure->width()).to(ROTATION, TURN);
    }
    for (const Ptr<Item>& shadow : _shadows) {
        tween(*shadow, ANIM_TIME).to(X, 1280 + 2 * shadow->width()).to(ROTATION, -TURN);
    }
}

void Game::stop() {
    BaseGame::stop();
    setTouchable(false);
}

void Game::clearGame() {
    _currItem = nullptr;
    setTouchable(false);
    // The pieces only leave the screen; the next `prepare` removes them from the layer.
    slideAway();
}

}  // namespace velko::myshadow
