/*
 * Deals the boards of owls and judges the taps on them. prepare picks the target and then fills
 * the photo around it, init drops the target into the panel, and from then on each tap runs from
 * onTouchOwl through judge to either spinAway or endBoard. _judging shuts out further taps while
 * one is being judged, and _round holds the board's pending steps, so that the next prepare can
 * cancel them together.
 */
#include "Game.h"

#include <algorithm>
#include <numbers>
#include <numeric>

#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::findthepug {
namespace {

constexpr double TOP = BaseDashBoard::BOARD_HEIGHT;
constexpr int EMPTY_ROWS = 2;
constexpr Seconds MOVE_TIME = 0.1s;
constexpr double MOVE_AMOUNT = 32;
constexpr double TARGET_Y = 54;
constexpr Seconds JUDGED_FOR = 2s;
constexpr Seconds WRONG_SHOWN_FOR = 1s;
constexpr Seconds SPIN_TIME = 1s;
constexpr Seconds CLEAR_STAGGER = 0.01s;
constexpr double SPUN_SCALE = 0.1;
constexpr Color PAPER_TINT = 0xFFF4DC;
constexpr Borders FRAME_BORDERS{14, 14, 14, 14};

int seatsOn(int row) {
    return row % 2 == 0 ? Game::OWLS_ON_EVEN_ROW : Game::OWLS_ON_ODD_ROW;
}

}  // namespace

// A row that does not fit whole is cut off: 650 units below TOP give 10 rows, as 650 / 64 is
// 10.16.
int owlRows(int height) {
    return static_cast<int>((height - TOP) / Game::OWL_SEAT_HEIGHT);
}

// With 10 rows, rows 2 to 9 count, four of 7 and four of 6, which makes 52 owls.
int owlCount(int height) {
    int count = 0;
    for (int row = EMPTY_ROWS; row < owlRows(height); ++row) count += seatsOn(row);
    return count;
}

// Candidates 3, 0, 2, 1 with a count of 6 and one twin give 1, 3, 0, 2, 3, 0. The index wraps one
// short of the end, so the target's kind never comes in again as a filler. At least two candidates
// are needed, as the remainder is taken by their number less one.
std::vector<int> owlKinds(const std::vector<int>& candidates, int count, int twins) {
    std::vector<int> kinds(twins, candidates.back());
    for (std::size_t i = 0; std::ssize(kinds) < count; i = (i + 1) % (candidates.size() - 1)) {
        kinds.push_back(candidates[i]);
    }
    return kinds;
}

void Game::build() {
    add<Quad>({.alpha = 0}, stageRect().size());
    _candidates.resize(sharedByActivity<OwlPictures>().textures.size());
    std::iota(_candidates.begin(), _candidates.end(), 0);
    // Shuffled just once; later boards only rotate the list, so every kind has its turn as target
    // before one returns.
    rng().shuffle(_candidates);

    _panel = add<Node>({.touchable = false});
    _safari = _panel->add<Image>("safari");
    _safari->setPosition({std::floor((SAFARI_WIDTH - _safari->width()) / 2),
                          std::floor((scaledHeight() - _safari->height()) / 2)});
    _owlContainer = add<Node>({.at = {SAFARI_WIDTH, 0}});
}

bool Game::takesTaps() const {
    return isPlaying() && !_judging && _owlContainer->takesTouches();
}

bool Game::targetArrived() const {
    return _targetArrived;
}

void Game::prepare(int /*level*/) {
    // The last board's pending steps refer to owls that fillPhoto is about to dispose of, so they
    // are cancelled first.
    _round.cancel();
    _trials = 0;
    _judging = false;
    _targetArrived = false;
    // Has to come before fillPhoto, which takes the last candidate for the target.
    dealTarget();
    fillPhoto();
}

void Game::dealTarget() {
    if (_targetOwl) _targetOwl->dispose();
    // 3, 0, 2, 1 becomes 0, 2, 1, 3: kind 3 is the new target, and the old target 1 is a filler
    // again.
    std::rotate(_candidates.begin(), _candidates.begin() + 1, _candidates.end());
    const int kind = _candidates.back();
    _targetOwl = _panel->add<Owl>({.at = {SAFARI_WIDTH / 2, 0}},
                                  sharedByActivity<OwlPictures>().textures.at(kind), kind);
    _targetOwl->show();
}

void Game::fillPhoto() {
    for (const Ptr<Owl>& owl : _owls) owl->dispose();
    _owls.clear();
    // Takes off the paper and the frame too, which are not in _owls.
    _owlContainer->removeChildren();

    const int rows = owlRows(scaledHeight());
    const Size photo{OWL_CONTAINER_WIDTH, rows * OWL_SEAT_HEIGHT};
    // Centres the photo in the room below TOP: 650 units with 640 of rows leave 5 above it.
    _owlContainer->setY(TOP + std::floor((scaledHeight() - TOP - photo.height) / 2));
    _owlContainer->add<Image>({.tint = PAPER_TINT}, "paper")->tile(photo);

    std::vector<int> kinds = owlKinds(_candidates, owlCount(scaledHeight()));
    rng().shuffle(kinds);
    const std::vector<Texture>& pictures = sharedByActivity<OwlPictures>().textures;
    // Runs through kinds in step with the seats. These loops visit the same rows and seats as
    // owlCount, so it never passes the end; a change to one needs the same change to the other.
    auto kind = kinds.begin();
    for (int row = EMPTY_ROWS; row < rows; ++row) {
        for (int seat = 0; seat < seatsOn(row); ++seat, ++kind) {
            // Odd rows are shifted by half a seat: their first owl stands at 128 and their sixth
            // at 768, between those of the even rows, which run from 64 to 832.
            const Point feet{OWL_SEAT_WIDTH * seat + OWL_SEAT_WIDTH / 2 + (row % 2) * OWL_SEAT_WIDTH / 2,
                             OWL_SEAT_HEIGHT * row + OWL_OFFSET};
            const Ptr<Owl> owl = _owlContainer->add<Owl>({.at = feet}, pictures.at(*kind), *kind);
            Owl& touched = *owl;
            owl->listen(TOUCH_ENDED, [this, &touched] { onTouchOwl(touched); });
            _owls.push_back(owl);
        }
    }
    // Added last, it lies over the owls, and so it must not take their touches.
    _owlContainer->add<Image>({.touchable = false}, "tex_frame")->nineSlice(photo, FRAME_BORDERS);
}

void Game::init(int /*level*/) {
    _round.tween(*_targetOwl, 2 * MOVE_TIME).to(Y, _safari->y() + TARGET_Y).then([this] {
        _targetArrived = true;
    });
}

void Game::onTouchOwl(Owl& owl) {
    if (!takesTaps()) return;
    _judging = true;
    ++_trials;
    _round.tween(owl, MOVE_TIME).by(Y, -MOVE_AMOUNT).then([this, &owl] { judge(owl); });
}

void Game::judge(Owl& owl) {
    owl.show();
    // The twin is another node than the target, so the kinds are compared. After a hit _judging
    // stays set until the next prepare, which keeps taps out while the board ends.
    if (owl.kind() == _targetOwl->kind()) {
        playSound(SOUND_CORRECT);
        _round.after(JUDGED_FOR, [this] { endBoard(); });
        return;
    }
    playSound(SOUND_WRONG);
    // Both delays count from the verdict: the owl shows its colour for 1 s and spins for 1 s, and
    // taps count again at 2 s, when it is gone.
    _round.after(WRONG_SHOWN_FOR, [this, &owl] { spinAway(owl); });
    _round.after(JUDGED_FOR, [this] { _judging = false; });
}

void Game::spinAway(Owl& owl) {
    // Rocking turns the owl as well, so it has to stop before the spin takes over the rotation.
    owl.hide();
    owl.tween(owl, SPIN_TIME)
        .scaleTo(SPUN_SCALE)
        .to(ROTATION, 2 * std::numbers::pi)
        .to(ALPHA, 0)
        .then([this, &owl] {
            // Found by address, since an owl's index shifts when others leave.
            std::erase_if(_owls, [&owl](const Ptr<Owl>& each) { return each.get() == &owl; });
            owl.dispose();
        });
}

// The owls vanish in the shuffled order, the last dealt first.
void Game::endBoard() {
    const std::size_t count = _owls.size();
    for (std::size_t i = 0; i < count; ++i) {
        Owl& owl = *_owls[i];
        owl.hide();
        owl.tween(owl, 2 * MOVE_TIME)
            .scaleTo(SPUN_SCALE)
            .to(ROTATION, -2 * std::numbers::pi)
            .to(ALPHA, 0)
            .delay(CLEAR_STAGGER * static_cast<double>(count - i))
            .then([this, &owl] {
                std::erase_if(_owls, [&owl](const Ptr<Owl>& each) { return each.get() == &owl; });
                owl.dispose();
            });
    }
    _targetOwl->hide();
    _targetArrived = false;
    tween(*_targetOwl, 2 * MOVE_TIME).to(Y, 0);
    // Goes out at once, while the owls are still vanishing.
    report(SUCCESS);
}

}  // namespace velko::findthepug
