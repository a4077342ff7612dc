/*
 * Runs a turn of listening and repeating. prepare sets the level and the notes that init reads, so
 * it has to come first; init then schedules the drums, and waitForPlay opens the turn after the
 * last note. From there onSelectDrum checks each tap against the next note until the turn is won
 * or lost. Everything timed here hangs on _sequence, so cancelling it drops the notes, pauses and
 * reports still to come.
 */
#include "Game.h"

#include <numeric>

#include "activity/common/Areas.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"
#include "engine/display/Shape.h"
#include "engine/input/Touch.h"

namespace velko::memoryartist {
namespace {

constexpr int ROUNDS = 10;
/// Drums a row, from the bottom.
constexpr std::array NO_DRUMS_A_ROW{2, 1, 2};
constexpr double DRUM_X = 960;
constexpr double DRUM_SPREAD = 160;
constexpr Seconds LISTEN_PAUSE = 1s;
constexpr Seconds NOTE_STEP = 1s;
constexpr Seconds TAP_PAUSE = 0.2s;
constexpr Seconds SIGN_TIME = 1s;
constexpr double SIGN_RISE = 200;
constexpr Color SKY_MIDDLE = 0xB6BDE0;
constexpr Color SKY_RIM = 0x5393BC;

// Blends each 8-bit channel by itself, so that none spills into the next. Share 0 gives from and 1
// gives to; halfway between 0xB6 (182) and 0x53 (83) lies 132.5, which rounds to 133.
Color mix(Color from, Color to, double share) {
    const auto channel = [&](int shift) {
        const double a = (from >> shift) & 0xFF;
        const double b = (to >> shift) & 0xFF;
        return static_cast<Color>(std::lround(a + (b - a) * share)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

}  // namespace

// Ten rounds of five make 50 notes. A drum comes once in a round, so the same note can follow
// itself only where two rounds meet.
std::vector<int> makeNotes(Random& random) {
    std::vector<int> notes;
    for (int round = 0; round < ROUNDS; ++round) {
        std::vector<int> drums(NO_DRUMS);
        std::iota(drums.begin(), drums.end(), 0);
        random.shuffle(drums);
        notes.insert(notes.end(), drums.begin(), drums.end());
    }
    return notes;
}

void Game::build() {
    const Json props = Json::parse(localizedChild(dataXML(), "ui").text(), "ui");
    _listen = props["listen"].text();
    _repeat = props["repeat"].text();

    const double height = scaledHeight();
    Node& ground = *add<Node>({.touchable = false});
    // A pale sky about the middle of the tower's half, deepening to its rim.
    const double radius = height / 2;
    std::vector<Shade> shades{{SKY_MIDDLE}, {SKY_MIDDLE}};
    for (const double share : {1.0 / 3, 2.0 / 3, 1.0}) shades.push_back({mix(SKY_MIDDLE, SKY_RIM, share)});
    ground.add<Shape>()->fill(
        Path::rect({0, 0, stageRect().width, height}),
        {.gradient = Gradient{
             .from = {radius, radius}, .to = {2 * radius, radius}, .shades = shades, .radial = true}});
    // The tutorial dresses the tower's sky and the drums' stage, which the veil dims as in play.
    const double half = stageRect().width / 2;
    if (isInstruction()) {
        ground.add<Image>({.at = {0, height}, .anchor = BOTTOM_LEFT}, "demo_sky");
        ground.add<Image>({.at = {half, height}, .anchor = BOTTOM_LEFT},
                          height < TALL_HEIGHT ? "demo_stage_short" : "demo_stage");
    }
    ground.add<Quad>({.at = {half, 0}}, Size{half, height}, Corners::all({BLACK, 0.5}));

    _items = add<Node>();
    _playground = _items->add<PlayGround>();
    _notice =
        _items->add<Text>({.at = {stageRect().width / 2, 100}, .touchable = false}, _listen,
                          TextStyle{.size = 64, .color = 0xFFFF00, .box = {stageRect().width / 2, 100}});
    _notice->setVisible(false);
    // Drums 0 and 1 stand at x 800 and 1120, drum 2 above them at 960, and 3 and 4 on top at 800
    // and 1120. Adding them in index order lets a note serve directly as a place in _drums.
    for (int row = 0, index = 0; row < std::ssize(NO_DRUMS_A_ROW); ++row) {
        for (int i = 0; i < NO_DRUMS_A_ROW[row]; ++i, ++index) {
            const auto drum = _items->add<Drum>(index);
            const double x =
                NO_DRUMS_A_ROW[row] == 1 ? DRUM_X : DRUM_X + (i == 0 ? -DRUM_SPREAD : DRUM_SPREAD);
            drum->setPosition({x, height - row * drum->height()});
            Drum& played = *drum;
            drum->listen(TOUCH_ENDED, [this, &played] { onSelectDrum(played); });
            _drums.push_back(drum);
        }
    }
    _wrong = add<Image>({.anchor = CENTER, .visible = false, .touchable = false}, "icon_wrong");
}

void Game::prepare(int level) {
    setTouchable(false);
    _sequence.cancel();
    _turnOpen = false;
    _level = level;
    // On later levels of a play the list stays, so level 4 plays the three notes of level 3 and
    // one more.
    if (level == 1 || isInstruction()) _notes = makeNotes(rng());
}

void Game::init(int /*level*/) {
    setPlaying(false);
    _turnOpen = false;
    _notice->setText(_listen);
    _notice->setVisible(true);
    // From level 50 on the tune stays at the full 50 notes.
    const int length = std::min<int>(_level, std::ssize(_notes));
    for (int i = 0; i < length; ++i) {
        // Level 3 sounds at 1, 2 and 3 seconds and opens the turn at 4. The step is longer than a
        // drum's half-second beam, so a drum is at rest again even when its note comes twice
        // running.
        _sequence.after(LISTEN_PAUSE + NOTE_STEP * i, [this, i] {
            Drum& drum = *_drums.at(_notes[i]);
            drum.bringToFront();
            drum.play();
        });
    }
    _sequence.after(LISTEN_PAUSE + NOTE_STEP * length, [this] { waitForPlay(); });
}

void Game::waitForPlay() {
    _notice->setText(_repeat);
    // Cleared only here, so repeated() keeps the last turn's count while the new tune plays.
    _input.clear();
    _turnOpen = true;
    setPlaying(true);
    setTouchable(true);
}

void Game::onSelectDrum(Drum& drum) {
    if (!isTurnOpen()) return;
    // The board takes touches again after TAP_PAUSE, but the struck drum stays closed until its
    // own beam ends.
    setTouchable(false);
    drum.bringToFront();
    drum.play();
    // The number of right taps so far is the index of the note awaited.
    if (drum.index() != _notes.at(_input.size())) {
        // An earlier showing left the sign risen and transparent, so its place and alpha are set
        // afresh.
        _wrong->place({.at = drum.position() - Point{0, drum.height() / 2}, .alpha = 1, .visible = true});
        _sequence.tween(*_wrong, SIGN_TIME).by(Y, -SIGN_RISE).to(ALPHA, 0);
        reportStep(FAIL);
        _turnOpen = false;
        _sequence.after(TAP_PAUSE, [this] { report(FAIL); });
        return;
    }
    _playground->jump();
    _input.push_back(drum.index());
    reportStep(SUCCESS);
    if (std::ssize(_input) < std::min<int>(_level, std::ssize(_notes))) {
        _sequence.after(TAP_PAUSE, [this] { setTouchable(true); });
        return;
    }
    _turnOpen = false;
    _sequence.after(TAP_PAUSE, [this] { report(SUCCESS); });
}

void Game::stop() {
    BaseGame::stop();
    _sequence.cancel();
    _turnOpen = false;
}

void Game::clearGame() {
    _sequence.cancel();
    _turnOpen = false;
    _notice->setVisible(false);
    _wrong->setVisible(false);
    _playground->removeFromParent();
    _playground = make<PlayGround>();
    // Index 0 keeps the new tower behind the drums and the notice.
    _items->addChildAt(_playground, 0);
}

}  // namespace velko::memoryartist
