/*
 * Deals hands of plates from a repeating queue, lets the player drag them on to the plot, clears
 * full lines and reports a failure once no waiting plate fits. A laid plate goes from drop to
 * checkComplete and on to checkPlaceable, with a pause before each check, and touch stays shut
 * until the last of them opens it again. The pauses and the tweens started here belong to the
 * round's scope, so prepare and clearGame can break off whatever is pending by cancelling it.
 */
#include "Game.h"

#include <algorithm>

#include "activity/common/Areas.h"
#include "activity/common/Drag.h"
#include "activity/common/SunlitGround.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"
#include "engine/display/Text.h"

namespace velko::eightsquare {
namespace {

/// The plot lies in the right half of the screen and the waiting plates in the left, both in the middle of
/// what the dashboard leaves.
constexpr int TOP = DASHBOARD_ROW;
constexpr double PLOT_X = 704;
constexpr int PLOT_SIDE = Plot::ROWS * static_cast<int>(PlayGround::TILE_SIZE);
constexpr double TRAY_WIDTH = 640;
constexpr double DEFAULT_GAP = 16;
/// How far the crate reaches past the plates' row on the right, where the last plate ends.
constexpr double CRATE_OVERHANG = 40;
/// From the top of the crate's picture to the middle of its bed.
constexpr double CRATE_BED_MIDDLE = 153;
/// How much of the garden's own colours shows through the veil.
constexpr double SUNLIT_GARDEN = 0.6;
constexpr Seconds LAYOUT_DELAY = 0.5s;
constexpr Seconds DROP_TIME = 1s;
constexpr Seconds DELAY = 0.1s;
constexpr Seconds RETURN_TIME = 0.5s;
constexpr Seconds CHECK_DELAY = 0.5s;
constexpr Seconds WARNING_TIME = 0.5s;
constexpr Seconds WARNING_PAUSE = 1.5s;
/// The frame of the banner is stretched about its middle.
constexpr Borders WARNING_BORDERS{.left = 12, .top = 13, .right = 12, .bottom = 12};
constexpr double WARNING_MARGIN = 40;

/// A tutorial's demo starts with these, which stacked in one column fill it.
constexpr std::array TUTORIAL_BLOCKS{12, 20, 3};

// Plates are numbered from 1 in the order of the file, so plate 1 is at index 0 of the result.
std::vector<Turf> readBlocks() {
    std::vector<Turf> blocks;
    for (const XmlNode block : dataXML().children("block")) {
        blocks.push_back(
            turfFrom(Json::parse(block.text(), "block")["coords"].as<std::vector<std::vector<int>>>()));
    }
    return blocks;
}

std::vector<std::vector<int>> readGroups(int noBlocks) {
    std::vector<std::vector<int>> groups;
    for (const XmlNode group : dataXML().children("group")) {
        groups.push_back(Json::parse(group.text(), "group")["group"].as<std::vector<int>>());
        for (const int type : groups.back()) {
            // Checked at loading so that createBlocks can look up each number less one: with 20
            // plates, 0 and 21 are both refused.
            if (type < 1 || type > noBlocks) throw DataError("a group names a plate that is not there");
        }
    }
    return groups;
}

std::string warningText() {
    return Json::parse(localizedChild(dataXML(), "props").text(), "props")["warn"].text();
}

}  // namespace

void Game::build() {
    // Read before the groups, whose numbers are checked against how many plates there are.
    _blockCoords = readBlocks();
    const std::vector<int> cycle = makeCycle(readGroups(std::ssize(_blockCoords)), rng());
    _candidates.assign(cycle.begin(), cycle.end());
    // Put in front of the shuffled cycle, so the demo deals them first; afterwards they go round
    // with the others.
    if (isInstruction())
        _candidates.insert(_candidates.begin(), TUTORIAL_BLOCKS.begin(), TUTORIAL_BLOCKS.end());

    // In play, the garden in its own colours over the veiled backdrop, as the backdrop lies, and the crate in
    // which the plates wait, its bed in the middle of what the dashboard leaves. A tutorial's board lies on
    // the tutorial's own paper.
    if (!isInstruction()) {
        // Lines up the picture's foot with the foot of the screen, whatever the screen's height.
        addSunlitGround(*this, "bg", SUNLIT_GARDEN)->setY(scaledHeight() - texture("bg").height());
        const auto tray = add<Image>({.touchable = false}, "tray");
        tray->fitInto({0, 0, TRAY_WIDTH + CRATE_OVERHANG, scaledHeight()});
        // Has to follow fitInto, which settles the scale: at a scale of 0.5 the middle of the bed
        // is 76.5 below the crate's top, and the crate is raised by that much.
        tray->setY(TOP + (scaledHeight() - TOP) / 2.0 - CRATE_BED_MIDDLE * tray->scaleY());
    }
    // The shift halves whole numbers, so the plot stands on a whole pixel: 101 to spare gives 50
    // above it.
    _playground = add<PlayGround>(
        {.at = {PLOT_X, static_cast<double>(TOP + ((scaledHeight() - TOP - PLOT_SIDE) >> 1))}});
    // Added after the plot, so that a dragged plate passes over it.
    _blockLayer = add<Node>();

    const Size banner{TRAY_WIDTH, static_cast<double>(scaledHeight() >> 1)};
    _warning = add<Node>({.visible = false, .touchable = false});
    _warning->add<Image>("warn_frame")->nineSlice(banner, WARNING_BORDERS);
    _warning
        ->add<Text>(warningText(),
                    TextStyle{.font = Font::label,
                              .size = 36,
                              .color = WHITE,
                              .box = {banner.width - 2 * WARNING_MARGIN, banner.height - 2 * WARNING_MARGIN}})
        ->setPosition({WARNING_MARGIN, WARNING_MARGIN});
}

// Deals a new hand but leaves the plot as it stands, which lets the tutorial deal again after a
// failure without losing the plates already laid.
void Game::prepare(int /*level*/) {
    setTouchable(false);
    // Comes before the plates are removed, since pending tweens and checks may still refer to
    // them.
    _round.cancel();
    _warning->setVisible(false);
    for (const Ptr<LawnBlock>& block : _currBlocks) block->removeFromParent();
    _currBlocks.clear();
    createBlocks();
}

void Game::init(int /*level*/) {
    // The plates were created hidden and come into view when this delay has passed.
    _round.after(LAYOUT_DELAY, [this] { placeBlocks(); });
    setTouchable(true);
}

// Unlike prepare, this empties the plot as well and deals no new hand.
void Game::clearGame() {
    _round.cancel();
    for (const Ptr<LawnBlock>& block : _currBlocks) block->removeFromParent();
    _currBlocks.clear();
    _playground->clear();
    _warning->setVisible(false);
}

void Game::createBlocks() {
    for (int i = 0; i < BLOCKS_PER_LEVEL; ++i) {
        // The plate dealt goes straight to the back, so the queue keeps its length and never runs
        // out, and the same order comes round again.
        const int type = _candidates.front();
        _candidates.pop_front();
        _candidates.push_back(type);
        const auto block = _blockLayer->add<LawnBlock>({.visible = false}, type, _blockCoords.at(type - 1));
        LawnBlock& plate = *block;
        // A refused plate is sent home by drop, with a tween of its own, so nothing is returned
        // here as a place to go.
        makeDraggable(plate, {.onPick = [this, &plate] { pick(plate); },
                              .onDrop =
                                  [this, &plate] {
                                      drop(plate);
                                      return std::optional<Point>{};
                                  },
                              .returnTime = RETURN_TIME,
                              .returns = false});
        _currBlocks.push_back(block);
    }
}

// Expects a full hand, as the free width is divided by BLOCKS_PER_LEVEL and not by the plates
// still waiting.
void Game::placeBlocks() {
    double width = 0;
    for (const Ptr<LawnBlock>& block : _currBlocks) width += block->size().width;
    // A gap stands before each plate and none after the last. Plates 400 wide together leave 240
    // to share out; at 640 or more the gap is fixed and the row runs past the tray's width.
    const double gap =
        width >= TRAY_WIDTH ? DEFAULT_GAP : std::floor((TRAY_WIDTH - width) / BLOCKS_PER_LEVEL);
    double x = gap;
    for (int i = 0; const Ptr<LawnBlock>& block : _currBlocks) {
        const Size size = block->size();
        const int height = static_cast<int>(size.height);
        // The resting place is stored before the fall begins, since drop sends a refused plate
        // back to it.
        block->setOrigin({x, static_cast<double>(TOP + ((scaledHeight() - TOP - height) >> 1))});
        block->place({.at = {x, -size.height}, .visible = true});
        // Each plate starts a tenth of a second after the one to its left.
        _round.tween(*block, DROP_TIME).moveTo(block->origin()).ease(ease::elasticOut).delay(DELAY * i++);
        x += size.width + gap;
    }
}

void Game::pick(LawnBlock& block) {
    playSound(SOUND_SELECT);
    // A plate caught while still falling into the tray would otherwise be pulled on towards its
    // resting place under the finger.
    block.killTweens();
}

void Game::drop(LawnBlock& block) {
    setTouchable(false);
    // Plate and plot lie in different nodes, so the plate's position goes through stage space to
    // find its cell.
    const Cell at = PlayGround::cellAt(_playground->fromStage(block.toStage()));
    if (!_playground->add(at, block.turf())) {
        playSound(SOUND_WRONG);
        reportStep(FAIL);
        _round.tween(block, RETURN_TIME).moveTo(block.origin()).ease(ease::quadOut);
        // Touch opens again when the plate is back, so it cannot be picked up on its way.
        _round.after(RETURN_TIME, [this] { setTouchable(true); });
        return;
    }
    playSound(SOUND_SHUFFLE);
    emit(INSTRUCTION_ACTION);
    // The hand lets go of the plate while the layer still holds it, so the reference is good for
    // the next line; do not use it after that.
    std::erase_if(_currBlocks, [&block](const Ptr<LawnBlock>& waiting) { return waiting.get() == &block; });
    block.removeFromParent();
    _round.after(CHECK_DELAY, [this] { checkComplete(); });
}

void Game::checkComplete() {
    const std::vector<Cell> cells = _playground->plot().fullLines();
    if (!cells.empty()) {
        playSound(SOUND_CORRECT);
        _playground->disappear(cells);
        // One point for each cell returned: a single full row of the 8 by 8 plot pays 8.
        emit(UPDATE_SCORE, {.result = SUCCESS, .score = static_cast<int>(cells.size())});
    }
    // A new hand comes when the last plate is laid, so checkPlaceable always has a plate to try;
    // with none it would find the board jammed.
    if (_currBlocks.empty()) {
        createBlocks();
        placeBlocks();
    }
    // Whether a plate fits is judged after lines have been cleared and the hand refilled, as both
    // can change the answer.
    _round.after(CHECK_DELAY, [this] { checkPlaceable(); });
}

void Game::checkPlaceable() {
    // One plate that fits somewhere is enough to play on, whichever of the hand it is.
    const bool fits = std::ranges::any_of(_currBlocks, [this](const Ptr<LawnBlock>& block) {
        return _playground->plot().placeFor(block->turf()).has_value();
    });
    if (fits) return setTouchable(true);
    showWarning();
    // Touch stays shut from here. The banner takes 0.5 s to slide in, so it rests for a second
    // before the result is reported.
    _round.after(WARNING_PAUSE, [this] { report(FAIL); });
}

void Game::showWarning() {
    const Rect bounds = _warning->localBounds();
    const Point place{std::floor((stageRect().width - bounds.width) / 2),
                      static_cast<double>((scaledHeight() - static_cast<int>(bounds.height)) >> 1)};
    // Plates dealt since the banner was built must not cover it.
    _warning->bringToFront();
    _warning->place({.at = {place.x, -bounds.height}, .visible = true});
    _round.tween(*_warning, WARNING_TIME).moveTo(place).ease(ease::quadOut);
}

}  // namespace velko::eightsquare
