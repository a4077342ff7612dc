/*
 * Draws the pieces of the board and moves packets between them. Packet and seat both have their
 * origin at the middle of the bottom edge, so a packet at {0, 0} in a holder's container stands in
 * its seat. Both add() methods take the packet over through adopt() and then slide it or set it
 * down.
 */
#include "Pieces.h"

#include "Rules.h"
#include "app/view/base/GameFolder.h"
#include "engine/display/Shape.h"

namespace velko::gardenerdilemma {
namespace {

constexpr Color PLATE_COLOR = 0x64463B;
constexpr double SEED_SIZE = 84;
constexpr double PLANTED_SIZE = 112;
constexpr double PLATE_CORNER = 14;
constexpr double ICON_SIZE = 88;
constexpr TextStyle NUMBER_STYLE{.font = Font::label,
                                 .size = 36,
                                 .color = WHITE,
                                 .box = {SeedHolder::SEAT_WIDTH, SeedHolder::SEAT_HEIGHT},
                                 .outline = 0x5D4037};

}  // namespace

// The kind must be one that SEEDS holds. The label is 100 wide on a packet of 120, which leaves 10
// on each side, and the fruit is fitted into a square of 84 at its middle.
void SeedBag::build() {
    const double height = texture("seed_bag").size().height;
    const Point corner{-BAG_WIDTH / 2, -height};
    add<Image>({.at = corner}, "seed_bag");
    const Color color = SEEDS.at(_seed).color;
    const auto line = add<Image>({.at = corner + Point{10, 10}, .anchor = CENTER_LEFT}, "dot_line");
    line->setColor(color);
    const Rect label{corner + Point{10, 20}, Size{BG_WIDTH, BG_HEIGHT}};
    add<Quad>({.at = label.origin()}, label.size(), color);
    const auto fruit = add<Image>({.at = label.center(), .anchor = CENTER}, seedPicture(_seed));
    fruit->fitInto(Rect{label.center() - Point{SEED_SIZE / 2, SEED_SIZE / 2}, Size{SEED_SIZE, SEED_SIZE}});
    fruit->setTouchable(false);
}

std::string SeedBag::seedName() const {
    return seedPicture(_seed);
}

// The order of adding is the order of drawing: the packet's container goes over board and number,
// the post's top over the packet, and the verdict icons over them all.
void SeedHolder::build() {
    add<Image>({.anchor = TOP_CENTER}, "post");
    const Rect seat{-SEAT_WIDTH / 2, -SEAT_HEIGHT, SEAT_WIDTH, SEAT_HEIGHT};
    const auto plate = add<Shape>({.visible = false});
    plate->fill(Path::rect(seat, PLATE_CORNER), {.color = PLATE_COLOR});
    _plate = plate;
    _seat = add<Image>({.at = seat.origin()}, "empty_seat");
    _number = add<Text>({.at = seat.origin()}, "", NUMBER_STYLE);
    _container = add<Node>();
    add<Image>({.at = {0, -SEAT_HEIGHT}, .anchor = TOP_CENTER}, "post_top");
    const Point middle{0, -SEAT_HEIGHT / 2};
    _correctIcon = add<Image>({.at = middle, .anchor = CENTER, .visible = false}, "icon_correct");
    _wrongIcon = add<Image>({.at = middle, .anchor = CENTER, .visible = false}, "icon_wrong");
    for (const auto& icon : {_correctIcon, _wrongIcon}) icon->setSize({ICON_SIZE, ICON_SIZE});
}

void SeedHolder::setEmpty(int index) {
    _seat->setVisible(true);
    _number->setVisible(true);
    _plate->setVisible(false);
    _number->setText(std::to_string(index + 1));
    _container->removeChildren();
    _seed.reset();
    _placeable = true;
}

void SeedHolder::setSeated(int seed) {
    _plate->setVisible(true);
    _seat->setVisible(false);
    _number->setVisible(false);
    _container->removeChildren();
    const auto picture =
        _container->add<Image>({.at = {0, -SEAT_HEIGHT / 2}, .anchor = CENTER}, seedPicture(seed));
    // The square runs from -88 - 56 = -144 down to -32, which leaves 32 of the seat's 176 above
    // and below it.
    picture->fitInto(Rect{Point{-PLANTED_SIZE / 2, -SEAT_HEIGHT / 2 - PLANTED_SIZE / 2},
                          Size{PLANTED_SIZE, PLANTED_SIZE}});
    picture->setTouchable(false);
    _seed = seed;
    _placeable = false;
}

void adopt(Node& into, SeedBag& bag) {
    // A packet from another parent keeps its place on the screen, so a slide starts where it was
    // let go. A new one has no parent and is simply added, for which a Ptr must already own it.
    if (bag.parent() == &into) return;
    if (bag.parent()) return bag.reparent(into);
    into.addChild(std::static_pointer_cast<Node>(bag.shared_from_this()));
}

void SeedHolder::add(SeedBag& bag, std::optional<Seconds> time) {
    // Recorded before the slide ends, so that updateSubmit() can count the holder as full at once.
    _seed = bag.seed();
    gardenerdilemma::adopt(*_container, bag);
    if (!time) {
        // A slide still running would carry the packet off again.
        bag.killTweens();
        return bag.setPosition({});
    }
    bag.tween(bag, *time).moveTo({0, 0});
}

void SeedHolder::empty() {
    // A planted seed stays, since its holder is not placeable.
    if (_placeable) _seed.reset();
}

std::string SeedHolder::seedName() const {
    return _seed ? seedPicture(*_seed) : "";
}

void SeedHolder::setCorrect(bool correct) {
    _correct = correct;
    _correctIcon->setVisible(correct);
    _wrongIcon->setVisible(!correct);
}

// Index 2 gives (340, 0) and index 3 starts the lower board at (60, 200); half a packet's width is
// added because x is the packet's middle.
Point Shelf::slot(int index) {
    return {(BAG_WIDTH + GAP_X) * (index % COLS) + BAG_WIDTH / 2, GAP_Y * (index / COLS)};
}

void Shelf::build() {
    add<Image>({.at = {0, 0}}, "shelf_legs");
    add<Image>({.at = {0, 0}}, "shelf");
    add<Image>({.at = {0, GAP_Y}}, "shelf");
    _container = add<Node>();
}

void Shelf::add(SeedBag& bag, int index, std::optional<Seconds> time) {
    gardenerdilemma::adopt(*_container, bag);
    if (!time) {
        bag.killTweens();
        bag.setPosition(slot(index));
        return;
    }
    bag.tween(bag, *time).moveTo(slot(index));
}

}  // namespace velko::gardenerdilemma
