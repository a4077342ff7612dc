/*
 * Deals stars among which one kind is single, and judges one tap per deal. prepare stops the taps
 * and sends the shown stars out; init makes a new deal, and placeStars flies it in and accepts
 * taps again. The star objects are kept and reused from deal to deal. Star i shows entry i of the
 * deal, so index 0 is the single star.
 */
#include "Game.h"

#include <algorithm>
#include <numbers>
#include <numeric>

#include "app/view/base/GameFolder.h"

namespace velko::twinklestar {
namespace {

constexpr std::array LEVELS{LevelRow{2, 1, 4},  LevelRow{1, 2, 4},  LevelRow{2, 2, 8},
                            LevelRow{2, 2, 12}, LevelRow{3, 2, 12}, LevelRow{3, 3, 18}};
constexpr double SKY_X = 128;
constexpr Seconds FLY_TIME = 0.5s;
constexpr double FLY_SPREAD = 0.2;
constexpr Seconds SIGN_TIME = 1s;
constexpr double SIGN_RISE = 200;
constexpr double TURN = 2 * std::numbers::pi;

}  // namespace

const LevelRow& levelRow(int level) {
    // Level 1 or less gives the first row; level 9 gives index 5, the last.
    return LEVELS.at(std::clamp(level - 1, 0, static_cast<int>(LEVELS.size()) - 1));
}

std::vector<StarKind> createStars(const LevelRow& row, int patternCount, Random& random) {
    // Taking the first few of a shuffled order gives distinct patterns and colours. The patterns
    // must number at least the row's, or the lookup below throws.
    const std::vector<int> patterns = random.shuffledIndices(patternCount);
    const std::vector<int> colors = random.shuffledIndices(static_cast<int>(COLORS.size()));
    std::vector<StarKind> kinds;
    for (int p = 0; p < row.patterns; ++p) {
        for (int c = 0; c < row.colors; ++c) kinds.push_back({patterns.at(p), colors.at(c)});
    }
    random.shuffle(kinds);

    // The single kind leaves the list, so the random filling cannot repeat it. The row {2, 2, 8}
    // makes 4 kinds: 1 single star, 3 pairs, then 1 extra to reach 8.
    std::vector<StarKind> stars{kinds.front()};
    kinds.erase(kinds.begin());
    for (const StarKind& kind : kinds) stars.insert(stars.end(), 2, kind);
    while (std::ssize(stars) < row.stars) stars.push_back(random.pick(kinds));
    return stars;
}

void Game::build() {
    _starContainer = add<Node>();
    Node& signs = *add<Node>({.touchable = false});
    for (Ptr<Image>* sign : {&_correct, &_wrong}) {
        *sign = signs.add<Image>({.anchor = CENTER, .alpha = 0},
                                 sign == &_correct ? "icon_correct" : "icon_wrong");
        (*sign)->setFilter(Filter::dropShadow());
    }
}

Point Game::cellCenter(int row, int col) const {
    // Centres the four rows vertically on the screen, at a whole coordinate.
    const double skyY = std::floor((scaledHeight() - ROWS * Star::TILE_SIZE) / 2);
    return {SKY_X + Star::TILE_SIZE * col + Star::TILE_SIZE / 2,
            skyY + Star::TILE_SIZE * row + Star::TILE_SIZE / 2};
}

std::vector<Star*> Game::stars() const {
    std::vector<Star*> dealt;
    // The kept stars can outnumber the deal; those beyond it are left out.
    for (std::size_t i = 0; i < _starList.size() && i < _stars.size(); ++i) dealt.push_back(_stars[i].get());
    return dealt;
}

bool Game::settled() const {
    return std::ranges::none_of(stars(), [](const Star* star) { return star->isTweening(); });
}

Point Game::offScreenCorner() const {
    // Each axis is drawn separately, giving one of four corners a full tile outside the screen.
    return {rng().chance(0.5) ? -Star::TILE_SIZE : stageRect().width + Star::TILE_SIZE,
            rng().chance(0.5) ? -Star::TILE_SIZE : scaledHeight() + Star::TILE_SIZE};
}

void Game::prepare(int /*level*/) {
    _accepting = false;
    flyOut();
}

void Game::init(int level) {
    playSound(SOUND_SHUFFLE);
    _starList =
        createStars(levelRow(level), static_cast<int>(sharedByActivity<Patterns>().textures.size()), rng());
    placeStars();
}

void Game::placeStars() {
    // Star i takes the i-th of the 32 shuffled cells, so no two share one; the largest deal, 18,
    // fits.
    std::vector<int> cells(ROWS * COLS);
    std::iota(cells.begin(), cells.end(), 0);
    rng().shuffle(cells);
    const std::vector<Texture>& patterns = sharedByActivity<Patterns>().textures;
    for (std::size_t i = 0; i < _starList.size(); ++i) {
        // A star is made only when a deal needs more than before, and its listener is attached
        // just this once, so reuse does not make a tap count twice.
        if (i == _stars.size()) {
            const Ptr<Star> made = make<Star>();
            Star& star = *made;
            listen(star, TRIGGERED, [this, &star] { select(star); });
            _stars.push_back(made);
        }
        Star& star = *_stars[i];
        star.paint(patterns.at(_starList[i].pattern), COLORS.at(_starList[i].color));
        // Set on every deal, since a reused star may have held another index's role.
        star.isSingle = i == 0;
        star.place({.at = offScreenCorner(), .rotation = 0, .alpha = 0});
        _starContainer->addChild(_stars[i]);
        // Flights last from 0.5 to 0.7 s, so the stars do not all land together.
        const Seconds flight = FLY_TIME + rng().uniform() * FLY_SPREAD * 1s;
        // Cell 19 is row 2, column 3.
        const Point cell = cellCenter(cells[i] / COLS, cells[i] % COLS);
        tween(star, flight).moveTo(cell).to(ROTATION, TURN).to(ALPHA, 1);
    }
    // A deal that follows another without a fly-out keeps only its own stars; those flying out go on.
    for (std::size_t i = _starList.size(); i < _stars.size(); ++i) {
        if (!_stars[i]->isTweening()) _stars[i]->removeFromParent();
    }
    _accepting = true;
}

void Game::flyOut() {
    // Walks a copy of the children, so that removing a star cannot disturb the loop.
    for (const Ptr<Node>& star : std::vector(_starContainer->children())) {
        Node& flying = *star;
        tween(flying, FLY_TIME).moveTo(offScreenCorner()).to(ROTATION, -TURN).then([&flying] {
            flying.removeFromParent();
        });
    }
}

void Game::select(Star& star) {
    if (!takesTaps()) return;
    // Closed before reporting, so a second tap on the same deal is not judged.
    _accepting = false;
    const bool single = star.isSingle;
    playSound(single ? SOUND_CORRECT : SOUND_WRONG);
    Image& sign = single ? *_correct : *_wrong;
    // The same two signs serve every deal; the last showing left this one raised and faded out, so
    // both are reset.
    sign.place({.at = star.boundsIn(*this).center(), .alpha = 1});
    tween(sign, SIGN_TIME).by(Y, -SIGN_RISE).to(ALPHA, 0).ease(ease::cubicIn);
    report(resultOf(single));
}

}  // namespace velko::twinklestar
