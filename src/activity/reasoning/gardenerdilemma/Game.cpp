/*
 * Runs one board of a puzzle in which packets are dragged from a bench onto numbered holders.
 * build() sets up scenery and layers once, and init() fills them anew for each board. A packet's
 * parent tells where it is: the shelf's container, a holder's container, or _board while it is in
 * the hand, when _currSeed points to it. Touches run through pick, move and drop, which ends on a
 * holder or in the packet's own slot. A press of Submit locks the board, judges the row and
 * reports; the next init() unlocks it.
 */
#include "Game.h"

#include <algorithm>
#include <cmath>

#include "app/view/base/GameFolder.h"
#include "engine/display/Shape.h"

namespace velko::gardenerdilemma {
namespace {

/// The tufts along the ground's edge rise above it.
constexpr double GRASS_RISE = 18;
constexpr double GRASS_HEIGHT = 40;
/// The flowers stand on the ground's edge and rise above it, their feet behind the grass.
constexpr double FLOWERS_RISE = 56;
constexpr double BED_CORNER = 32;
/// Room between the Submit button's middle and the things on the ground either side of it.
constexpr double THINGS_GAP = 160;
constexpr double THINGS_DROP = 0;
/// The height of ground from which its front shows a path and garden things.
constexpr double NEAR_GROUND_ROOM = 240;
constexpr double SHELF_MARGIN = 50;
constexpr double PANEL_MARGIN = 20;
constexpr double PANEL_CORNER = 5;
constexpr double TEXT_GAP = 20;
constexpr double LABEL_MARGIN = 20;
constexpr Size SUBMIT_SIZE{180 + 2 * LABEL_MARGIN, 40 + 2 * LABEL_MARGIN};
constexpr Seconds HOLDER_DELAY = 0.05s;

}  // namespace

void Game::build() {
    _board = add<Node>();
    _bgContainer = _board->add<Node>();
    _bgContainer->add<Quad>({.alpha = 0}, stageRect().size());
    // Sunlight over the garden; the tutorial's small board sits on a blurred garden of its own.
    if (!isInstruction())
        _bgContainer->add<Image>({.touchable = false}, "sunlight")->setSize(stageRect().size());
    // groundTop() and this height add up to scaledHeight(), so the strip ends at the screen's
    // foot: at a height of 900 it starts at 650 and is 250 high.
    const double strip = groundHeight();
    // The tutorial shows the board small, as a garden bed of its own with rounded corners.
    const double inset = isInstruction() ? BED_CORNER : 0;
    const Rect ground{0, groundTop(), stageRect().width, strip};
    _bgContainer->add<Shape>()->fill(Path::rect(ground, inset), {.color = GROUND_COLOR});
    // The soil picture starts 22 below the ground's top, where the grass ends, and in the tutorial
    // stops 32 short of the sides and foot to leave the rounded corners free.
    _bgContainer
        ->add<Image>({.at = {inset, groundTop() + GRASS_HEIGHT - GRASS_RISE}, .touchable = false}, "bed")
        ->tile({stageRect().width - 2 * inset, strip - GRASS_HEIGHT + GRASS_RISE - inset});
    // Flowers along the back of the ground, in the play's garden only.
    if (!isInstruction()) {
        _bgContainer->add<Image>({.at = {0, groundTop() - FLOWERS_RISE}, .touchable = false},
                                 "flower_border");
    }
    _bgContainer->add<Image>({.at = {inset, groundTop() - GRASS_RISE}}, "grass")
        ->tile({stageRect().width - 2 * inset, GRASS_HEIGHT});
    // A sown row and a pot and basket either side of the Submit button, on the ground's upper part.
    const double things = groundTop() + GRASS_HEIGHT - GRASS_RISE + THINGS_DROP;
    _bgContainer->add<Image>(
        {.at = {stageRect().width / 2 - THINGS_GAP, things}, .anchor = TOP_RIGHT, .touchable = false},
        "sown_row");
    _bgContainer->add<Image>({.at = {stageRect().width / 2 + THINGS_GAP, things}, .touchable = false},
                             "garden_things");
    // On a tall screen the front of the ground has room for more of the garden.
    if (!isInstruction() && strip >= NEAR_GROUND_ROOM) {
        _bgContainer->add<Image>(
            {.at = stageRect().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false}, "garden_near");
    }
    _itemContainer = _board->add<Node>();
    _criteriaContainer = _board->add<Node>();
    _symbolContainer = _board->add<Node>();

    _shelf = _symbolContainer->add<Shelf>();
    // The y puts the shelf's origin 250 above groundTop(), which is Shelf::LEG_LENGTH, so its legs
    // end on the ground; the two must change together.
    _shelf->setPosition({stageRect().width - _shelf->width() - SHELF_MARGIN, scaledHeight() / 2 - 50});
    _submit = _symbolContainer->add<Button>(
        {.at = {stageRect().width / 2, scaledHeight() - strip / 2}, .anchor = CENTER},
        ButtonStyle{.size = SUBMIT_SIZE,
                    .color = SUBMIT_COLOR,
                    .cornerRadius = 10,
                    .label = "정답 확인",
                    .font = Font::bitmap,
                    .fontSize = 36});
    _submit->setEnabled(false);
    listen(*_submit, TRIGGERED, [this] { checkAnswer(); });
}

// The order matters: dealBags() takes the old packets out of the old holders before buildHolders()
// drops those, and createCriteria() needs the new holders to centre its panel and to seat a
// planted seed. _currSeed is a plain pointer, so it is cleared before the packets are released.
void Game::init(int level) {
    _started = true;
    _currSeed = nullptr;
    _problem = createProblem(level, rng());
    dealBags();
    buildHolders();
    createCriteria();
    _submit->setEnabled(false);
    _board->setTouchable(true);
}

void Game::dealBags() {
    std::vector<int> order = _problem.candidates;
    rng().shuffle(order);
    for (const auto& bag : _seedBags) bag->removeFromParent();
    _shelf->container().removeChildren();
    _seedBags.clear();
    for (const int seed : order) {
        const auto bag = make<SeedBag>(seed);
        // The size before the push is the index the packet is about to get, so slot and index
        // agree; slotOf() relies on it.
        _shelf->add(*bag, static_cast<int>(_seedBags.size()));
        _seedBags.push_back(bag);
        // The listeners live in the packet itself, so they capture a plain reference; a captured
        // Ptr would have the packet keep itself alive.
        SeedBag& held = *bag;
        held.listen(TOUCH_BEGAN, [this, &held](const Touch& touch) { pick(held, touch); });
        held.listen(TOUCH_MOVED, [this, &held](const Touch& touch) { move(held, touch); });
        held.listen(TOUCH_ENDED, [this, &held] { drop(held); });
        held.listen(TOUCH_CANCELLED, [this, &held] {
            if (_currSeed == &held) returnToShelf(held);
            _currSeed = nullptr;
        });
    }
}

void Game::buildHolders() {
    _itemContainer->removeChildren();
    _itemContainer->setPosition({});
    _holders.clear();
    for (int i = 0; i < _problem.holders(); ++i) {
        const auto holder =
            _itemContainer->add<SeedHolder>({.at = {(SeedHolder::SEAT_WIDTH + SeedHolder::GAP) * i, 0}});
        holder->setEmpty(i);
        _holders.push_back(holder);
    }
    const Rect row = _itemContainer->localBounds();
    // Centres the row in the space left of the shelf, its lowest edge on the ground: with the
    // shelf at x 700 and the row's middle at 285, the container goes to x 65.
    _itemContainer->setPosition({std::floor(_shelf->x() / 2 - row.center().x), groundTop() - row.bottom()});
}

void Game::createCriteria() {
    _criteriaContainer->removeChildren();
    _criteriaContainer->setPosition({});
    double top = 0;
    for (const std::string& sentence : sentences(_problem)) {
        const auto text = _criteriaContainer->add<Text>({.at = {0, top}}, sentence,
                                                        TextStyle{.font = Font::bitmap,
                                                                  .size = FONT_SIZE,
                                                                  .color = FONT_COLOR,
                                                                  .box = {CRITERIA_WIDTH, 0},
                                                                  .align = TOP_LEFT});
        text->setTouchable(false);
        top = text->bounds().bottom() + TEXT_GAP;
    }
    const Rect texts = _criteriaContainer->localBounds();
    const auto plate = _criteriaContainer->add<Shape>();
    plate->fill(Path::rect(texts.inflated(PANEL_MARGIN), PANEL_CORNER), {.color = FONT_BG_COLOR});
    plate->sendToBack();
    const Rect panel = _criteriaContainer->localBounds();
    const double rowMiddle = _itemContainer->x() + _itemContainer->localBounds().center().x;
    _criteriaContainer->setPosition(
        {std::floor(rowMiddle - panel.center().x), std::floor(scaledHeight() / 4.0 - panel.center().y)});
    _criteriaContainer->setTouchable(false);

    // A planted seed makes its holder count as full in updateSubmit(), and drop() refuses packets
    // there.
    if (_problem.planted) _holders.at(_problem.plantedHolder)->setSeated(*_problem.planted);
}

// Only records the level while no board has been started. Otherwise the holders leave to the left
// in turn, carrying their packets: holder 3 sets off after 0.15 s and is away at 0.65 s, within
// the second that the tutorial waits before its next board.
void Game::prepare(int level) {
    _preparedLevel = level;
    if (!_started) return;
    for (int i = 0; i < std::ssize(_holders); ++i) {
        SeedHolder& holder = *_holders[i];
        holder.tween(holder, ANIM_TIME).delay(HOLDER_DELAY * i).to(X, -3 * holder.width());
    }
    for (const auto& child : _criteriaContainer->children()) child->tween(*child, ANIM_TIME).to(ALPHA, 0);
}

// Ends movements at once. A packet in the hand or sliding to the shelf lands in its slot; one
// sliding to a holder lands at that container's origin, which is its seat.
void Game::clearGame() {
    if (_currSeed && _currSeed->parent() == _board.get()) returnToShelf(*_currSeed, std::nullopt);
    _currSeed = nullptr;
    for (const auto& bag : _seedBags) {
        if (bag->parent() == &_shelf->container()) {
            _shelf->add(*bag, slotOf(*bag));
        } else {
            bag->killTweens();
            bag->setPosition({});
        }
    }
}

bool Game::isMoving() const {
    return _currSeed || std::ranges::any_of(_seedBags, [](const auto& bag) { return bag->isTweening(); });
}

// The order of _seedBags is fixed from one deal to the next, so a packet keeps its slot. For a
// packet not in the list the result would be the list's size.
int Game::slotOf(const SeedBag& bag) const {
    const auto found = std::ranges::find(_seedBags, &bag, &Ptr<SeedBag>::get);
    return static_cast<int>(found - _seedBags.begin());
}

SeedHolder* Game::holderOf(const SeedBag& bag) const {
    for (const auto& holder : _holders) {
        if (bag.parent() == &holder->container()) return holder.get();
    }
    return nullptr;
}

void Game::pick(SeedBag& bag, const Touch& touch) {
    if (!isPlaying() || _currSeed || bag.isTweening()) return;
    playSound(SOUND_SELECT);
    _currSeed = &bag;
    // Must come before the reparenting, since holderOf() goes by the packet's parent.
    if (SeedHolder* holder = holderOf(bag)) holder->empty();
    bag.reparent(*_board);
    bag.bringToFront();
    _startPosition = touch.in(*this);
}

void Game::move(SeedBag& bag, const Touch& touch) {
    if (_currSeed != &bag) return;
    const Point at = touch.in(*this);
    // Both points are in the game's own units, so the packet keeps up with the finger when scaled:
    // at the tutorial's 0.75, a finger moving 75 on the stage moves it by 100 here.
    bag.moveBy(at - _startPosition);
    _startPosition = at;
}

void Game::drop(SeedBag& bag) {
    if (_currSeed != &bag) return;
    _currSeed = nullptr;
    const Rect dropped = bag.stageBounds();
    // Takes the first holder from the left that the packet touches. A packet 120 wide can touch
    // two boards 50 apart, and then the left one decides.
    const auto target = std::ranges::find_if(
        _holders, [&dropped](const auto& holder) { return holder->stageBounds().intersects(dropped); });
    if (target == _holders.end() || !(*target)->placeable()) {
        playSound(SOUND_WRONG);
        returnToShelf(bag);
    } else {
        SeedHolder& holder = **target;
        // The packet already there goes back first: returnToShelf() empties the holder, which
        // after add() would wipe the new seed.
        for (const auto& other : _seedBags) {
            if (other.get() != &bag && other->parent() == &holder.container()) returnToShelf(*other);
        }
        playSound(SOUND_SHUFFLE);
        holder.add(bag, PLANT_TIME);
    }
    // Needed after a refusal too, as the packet may have come from a holder that is now empty.
    updateSubmit();
}

void Game::returnToShelf(SeedBag& bag, std::optional<Seconds> time) {
    if (SeedHolder* holder = holderOf(bag)) holder->empty();
    _shelf->add(bag, slotOf(bag), time);
}

void Game::updateSubmit() {
    _submit->setEnabled(
        std::ranges::all_of(_holders, [](const auto& holder) { return holder->seed().has_value(); }));
}

void Game::checkAnswer() {
    if (!isPlaying() || !_board->touchable() || !_submit->enabled()) return;
    _board->setTouchable(false);
    _submit->setEnabled(false);
    std::vector<int> row;
    for (const auto& holder : _holders) row.push_back(*holder->seed());
    const Verdict verdict = judge(_problem, row);
    for (int i = 0; i < std::ssize(_holders); ++i) {
        // A holder without a mark in the verdict shows neither tick nor cross.
        if (verdict.marks[i]) _holders[i]->setCorrect(*verdict.marks[i]);
    }
    // The demo has its sounds too.
    playSound(verdict.right ? SOUND_CORRECT : SOUND_WRONG);
    report(resultOf(verdict.right));
}

}  // namespace velko::gardenerdilemma
