/*
 * Runs a level in stages: `prepare` makes a clock above the screen, `init` slides it in and the
 * old one out, and `buildLevel` fills it and lays out the examples once it has arrived. After
 * that, a tap on an example goes through `place`, which puts a copy on the selected seat; the
 * third filled seat brings up Submit, and its press leads to `judge`. The twelve marks are made
 * once and handed from clock to clock. Taps on examples count only while the game is playing and
 * `_built` is set.
 */
#include "Game.h"

#include <algorithm>

#include "activity/common/Areas.h"
#include "app/view/base/BaseDashBoard.h"
#include "engine/assets/DataError.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"
#include "engine/input/Touch.h"

namespace velko::watchmaster {
namespace {

constexpr std::array<Color, NO_COLORS> PATTERN_COLORS{0xB01B86, 0x316FB7};
constexpr double EXAMPLE_SCALE = 0.8;
constexpr Seconds SLIDE_TIME = 0.5s;
constexpr Seconds FADE_TIME = 0.5s;
constexpr Seconds ROW_DELAY = 0.05s;
constexpr double CLOCK_X = 320;
constexpr double SUBMIT_X = 960;
constexpr double SUBMIT_MARGIN = 20;
constexpr double SUBMIT_FONT_SIZE = 36;
constexpr double TRAY_MARGIN = 16;
constexpr double TRAY_PADDING = 14;
constexpr double TRAY_ALPHA = 0.55;
/// The width kept clear at the right edge for the tutorial's Next arrow, and a little air before it.
constexpr double NEXT_ARROW_ROOM = 64 + 8;

/// The Submit label of the current language, or else the English one.
std::string submitLabel() {
    return Json::parse(localizedChild(dataXML(), "props").text(), "the props")["submit"].text();
}

}  // namespace

void Game::build() {
    _symbolNames = assets().textureNames("symbol_");
    // `Pattern` makes the same demand, but checking here stops the game before `front()` below is
    // called on an empty list.
    if (std::ssize(_symbolNames) < NO_HIDDEN) throw DataError("a clock needs at least three symbols");
    addTouchCatcher(*this);
    _board = add<Node>({.touchable = false});
    _clockLayer = _board->add<Node>();
    _exampleLayer = _board->add<Node>();
    // The first symbol is only a placeholder; `buildLevel` gives each mark its texture and tint
    // for the level.
    for (int position = 0; position < NO_INDEX; ++position) {
        _indices.push_back(make<Image>(_symbolNames.front()));
        _indices.back()->place({.anchor = CENTER, .scale = MARK_SCALE});
    }

    const Texture face = texture("icon_submit");
    const auto button = make<Node>();
    button->add<Image>(face);
    button->add<Text>(
        submitLabel(),
        TextStyle{.font = Font::label, .size = SUBMIT_FONT_SIZE, .color = BLACK, .box = face.size()});
    _btnSubmit = _board->add<Button>(button);
    _btnSubmit->place(
        {.at = {SUBMIT_X, scaledHeight() - SUBMIT_MARGIN}, .anchor = BOTTOM_CENTER, .visible = false});
    _btnSubmit->setFilter(Filter::dropShadow());
    listen(*_btnSubmit, TRIGGERED, [this] {
        // Button and board are shut before judging, so one level is submitted once; `init` makes
        // the board touchable again.
        _btnSubmit->setVisible(false);
        _board->setTouchable(false);
        judge();
    });
}

void Game::prepare(int /*level*/) {
    // A previous clock is still here if its slide out has not finished; it is removed before the
    // current one takes its place.
    if (_prevClock) _prevClock->dispose();
    _prevClock = std::exchange(_currClock, _clockLayer->add<Clock>());
    const double room = scaledHeight() - BaseDashBoard::BOARD_HEIGHT;
    // A dial taller than the space below the dashboard is scaled down to fit; a smaller one keeps
    // its size.
    if (_currClock->dialHeight() > room) _currClock->setScale(room / _currClock->dialHeight());
    // The position is the dial's centre, so a full height above the edge leaves the dial wholly
    // out of sight.
    _currClock->setPosition({CLOCK_X, -_currClock->height()});
    _placedSymbols.clear();
    _built = false;
    _btnSubmit->setVisible(false);
}

// Must follow `prepare`, which supplies the clock that slides in. On the first level there is no
// previous clock to send off.
void Game::init(int level) {
    if (_prevClock) {
        _exampleLayer->removeChildren();
        _examples.clear();
        Clock& old = *_prevClock;
        tween(old, SLIDE_TIME).to(Y, scaledHeight() + old.height()).then([this, &old] {
            // A later `prepare` may have stored another clock here by now, and that one must be
            // kept.
            if (_prevClock.get() == &old) _prevClock = nullptr;
            old.dispose();
        });
    }
    // The centre of the area below the dashboard band, rounded down to a whole unit.
    const double middle = DASHBOARD_BAND + std::floor((scaledHeight() - DASHBOARD_BAND) / 2);
    tween(*_currClock, SLIDE_TIME).to(Y, middle).then([this, level] { buildLevel(level); });
    _board->setTouchable(true);
}

void Game::buildLevel(int level) {
    // This empties the example layer, old trays included, so it has to come before the new trays
    // are added.
    addExamples();
    _pattern.emplace(level, std::ssize(_symbolNames), rng());
    for (int position = 0; position < NO_INDEX; ++position) {
        const Answer answer = _pattern->at(position);
        Image& mark = *_indices[position];
        mark.setTexture(texture(_symbolNames.at(answer.symbol)));
        mark.setTint(PATTERN_COLORS.at(answer.color));
    }
    _currClock->prepare(_indices, *_pattern);

    // The examples in rows of one colour each, spread over the right half of the screen. In the tutorial
    // they spread only as far as the Next arrow's place, so that the arrow hides none of them.
    const int rows = _pattern->colors();
    const int cols = std::ssize(_symbolNames);
    // The first example's size stands for all, so the layout counts on symbols of equal size.
    const Size shown = _examples.front().image->bounds().size();
    const double spread = isInstruction() ? stageRect().width / 2 - NEXT_ARROW_ROOM : stageRect().width / 2;
    // There is a gap before each column and one after the last. Four symbols 80 wide in a spread
    // of 640 leave (640 - 320) / 5 = 64 for each gap.
    const double gapX = std::trunc((spread - cols * shown.width) / (cols + 1));
    const double gapY = std::trunc((scaledHeight() - rows * shown.height) / (rows + 1));
    // Each row lies on a soft tray, so that the examples read clearly on the shop behind them. In the
    // tutorial the tray stops short of the Next arrow's place at the right edge, which keeps its own dark
    // ground.
    const double trayLeft = stageRect().width / 2 + TRAY_MARGIN / 2;
    const double trayRight =
        isInstruction() ? stageRect().width - NEXT_ARROW_ROOM : stageRect().width - TRAY_MARGIN / 2;
    for (int row = 0; row < rows; ++row) {
        // The centre line of the row: with gaps of 100 and symbols 80 high, the rows lie at 140
        // and 320.
        const double y = gapY + (gapY + shown.height) * row + shown.height / 2;
        const Rect tray{trayLeft, y - shown.height / 2 - TRAY_PADDING, trayRight - trayLeft,
                        shown.height + 2 * TRAY_PADDING};
        const auto shape = _exampleLayer->add<Shape>({.alpha = 0});
        // The radius is half the tray's height, which makes its ends round: symbols 80 high give a
        // tray of 108 and a radius of 54.
        shape->fill(Path::rect(tray, TRAY_PADDING + shown.height / 2), {.color = WHITE, .alpha = TRAY_ALPHA});
        // The examples were added earlier, so without this the tray would cover them.
        shape->sendToBack();
        tween(*shape, FADE_TIME).to(ALPHA, 1).delay(ROW_DELAY * row);
    }
    for (const Example& example : _examples) {
        const int row = example.answer.color;
        const int col = example.answer.symbol;
        Image& image = *example.image;
        // At level 1 there is one row, so examples of the second colour stay invisible and
        // `example` returns null for them.
        if (row >= rows) continue;
        image.setPosition({stageRect().width / 2 + gapX + (gapX + shown.width) * col + shown.width / 2,
                           gapY + (gapY + shown.height) * row + shown.height / 2});
        image.setAlpha(0);
        image.setVisible(true);
        tween(image, FADE_TIME).to(ALPHA, 1).delay(ROW_DELAY * row);
    }
    // Set last, so no tap counts before pattern, marks and examples are in place. Taps count from
    // here on, even while the examples fade in.
    _built = true;
}

void Game::addExamples() {
    _exampleLayer->removeChildren();
    _examples.clear();
    for (int color = 0; color < NO_COLORS; ++color) {
        for (int symbol = 0; symbol < std::ssize(_symbolNames); ++symbol) {
            const auto image = _exampleLayer->add<Image>({.anchor = CENTER,
                                                          .scale = EXAMPLE_SCALE,
                                                          .tint = PATTERN_COLORS.at(color),
                                                          .visible = false},
                                                         _symbolNames[symbol]);
            const Answer answer{symbol, color};
            _examples.push_back({image, answer});
            // A touch that began on the example but ended elsewhere places nothing.
            image->listen(TOUCH_ENDED, [this, &shown = *image, answer](const Touch& touch) {
                if (touch.isOver(shown)) place(shown, answer);
            });
        }
    }
}

void Game::place(const Image& example, Answer answer) {
    if (!isPlaying() || !_built) return;
    const std::optional<int> position = _currClock->selected();
    // Without a selected seat there is nowhere to put the symbol, so the player just hears the
    // wrong sound.
    if (!position) return playSound(SOUND_WRONG);
    playSound(SOUND_SHUFFLE);
    const auto copy = _exampleLayer->add<Image>(
        {.at = example.position(), .anchor = CENTER, .scale = MARK_SCALE, .tint = example.tint()},
        _symbolNames.at(answer.symbol));
    // The copy is turned like the mark of its position, so it stands as the other symbols on the
    // dial do.
    copy->setRotation(rotationOf(*position));
    // Each position has at most one placement. A new symbol for a filled seat replaces the old
    // entry, and the old copy leaves the clock before its pointer is overwritten.
    const auto filled = std::ranges::find(_placedSymbols, *position, &Placement::position);
    if (filled != _placedSymbols.end()) {
        _currClock->takeOff(*filled->copy);
        *filled = {copy, answer, *position};
    } else {
        _placedSymbols.push_back({copy, answer, *position});
    }
    _currClock->put(copy, *position);
    // Only hidden positions have visible seats and none is counted twice, so three placements mean
    // that all are filled. Replacing a symbol keeps the count at three and fades the button in
    // again.
    if (std::ssize(_placedSymbols) == NO_HIDDEN) showSubmit();
}

void Game::showSubmit() {
    _btnSubmit->setAlpha(0);
    _btnSubmit->setVisible(true);
    tween(*_btnSubmit, FADE_TIME).to(ALPHA, 1);
}

void Game::judge() {
    setPlaying(false);
    _currClock->reveal();
    int right = 0;
    // Symbol and colour must both match. A position left empty gets no wrong sign but still keeps
    // `right` below three, so the level fails.
    for (const int position : _pattern->hidden()) {
        const auto filled = std::ranges::find(_placedSymbols, position, &Placement::position);
        if (filled != _placedSymbols.end()) {
            if (filled->answer == _pattern->at(position)) {
                ++right;
            } else {
                _currClock->fail(position);
            }
        }
        // The true mark appears nearer the centre than the player's symbol, so both can be
        // compared.
        _indices[position]->setVisible(true);
    }
    report(resultOf(right == NO_HIDDEN));
}

// The pointer is only borrowed: `addExamples` drops the images when the next level is built.
const Image* Game::example(Answer answer) const {
    const auto found = std::ranges::find(_examples, answer, &Example::answer);
    return found == _examples.end() || !found->image->visible() ? nullptr : found->image.get();
}

}  // namespace velko::watchmaster
