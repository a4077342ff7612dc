/*
 * Draws one dial and keeps track of the seat the player has selected on it. `build` makes the
 * hands and a seat button for each position, all unseen at first; `prepare` then hangs the game's
 * marks and shows the seats of the hidden positions. A tap on a seat selects it, `put` fills it
 * and ends the selection, and `reveal` and `fail` change the dial for the result. Marks and seats
 * get their places from `positionOf`, and symbols take theirs from the seats.
 */
#include "Clock.h"

#include <ctime>

#include "engine/Engine.h"

#include "app/view/base/GameFolder.h"
#include "engine/display/Shape.h"

namespace velko::watchmaster {
namespace {

constexpr Color INDEX_SEAT_COLOR = 0xFF6600;
constexpr Color QUESTION_COLOR = 0xF1BFD8;
/// The hands turn about a point this far above the lower end of their pictures.
constexpr double HAND_PIVOT = 40;

struct TimeOfDay {
    int hours;
    int minutes;
};

TimeOfDay localTimeOfDay() {
    const std::time_t seconds =
        std::chrono::floor<std::chrono::seconds>(wallTime()).time_since_epoch().count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_hour, local.tm_min};
}

Ptr<Image> addHand(Node& clock, std::string_view picture, double turn) {
    const auto hand = clock.add<Image>(picture);
    hand->setPivot({hand->width() / 2, hand->height() - HAND_PIVOT});
    hand->setRotation(turn * 2 * PI);
    return hand;
}

}  // namespace

// Taking off 90 degrees puts twelve o'clock at the top, as y grows downward. Position 0 at radius
// 195 has the angle -60 and comes to 97, -168; cutting 97.5 and -168.87 toward zero treats both
// sides of the dial alike.
Point positionOf(int position, double radius) {
    const double angle = radians((position + 1) * 30.0 - 90);
    return {std::trunc(std::cos(angle) * radius), std::trunc(std::sin(angle) * radius)};
}

double rotationOf(int position) {
    return radians((position + 1) * 30.0);
}

void Clock::build() {
    _frame = add<Image>({.anchor = CENTER}, "clock_frame");
    // The hour hand shows the hour itself, not the hour after it.
    const auto [hours, minutes] = localTimeOfDay();
    // Both turns are fractions of a full circle. At 15:30 the hour hand gets 3 / 12 + 30 / 720 =
    // 0.2917, or 105 degrees, halfway between three and four.
    _hourHand = addHand(*this, "clock_hourhand", (hours % 12) / 12.0 + minutes / 720.0);
    _minuteHand = addHand(*this, "clock_minutehand", minutes / 60.0);
    add<Image>({.anchor = CENTER}, "clock_center");

    _seats = add<Node>();
    for (int position = 0; position < NO_INDEX; ++position) {
        const auto face = make<Node>();
        const double side = 2 * INDEX_SEAT_RADIUS;
        // The clear square is the 80 by 80 box of the circle, and the circle and question mark are
        // both centred in it.
        face->add<Quad>({.alpha = 0}, Size{side, side});
        face->add<Shape>()->fill(Path::circle({side / 2, side / 2}, INDEX_SEAT_RADIUS),
                                 {.color = INDEX_SEAT_COLOR});
        _questions.push_back(face->add<Image>(
            {.at = {side / 2, side / 2}, .anchor = CENTER, .tint = QUESTION_COLOR}, "icon_question"));
        const auto seat = _seats->add<Button>(face);
        seat->place({.at = positionOf(position, INDEX_RADIUS), .anchor = CENTER, .visible = false});
        listen(*seat, TRIGGERED, [this, position] { onSeat(position); });
        _dialSeats.push_back(seat);
    }
    _indexContainer = add<Node>({.touchable = false});
    _selected = add<Image>({.anchor = CENTER, .visible = false, .touchable = false}, "icon_selected");
    _selected->setFilter(Filter::dropShadow());
}

// The marks may still hang on the previous clock, so each is taken off first. They are reused, so
// filter and visibility are set for shown and hidden positions alike; otherwise the last level's
// state would remain.
void Clock::prepare(const std::vector<Ptr<Image>>& marks, const Pattern& pattern) {
    for (int position = 0; position < NO_INDEX; ++position) {
        Image& mark = *marks.at(position);
        mark.removeFromParent();
        _indexContainer->addChild(marks.at(position));
        mark.setRotation(rotationOf(position));
        const bool hidden = pattern.isHidden(position);
        // A hidden mark waits at radius 115, inside the ring from 155 to 235 that the seats cover.
        mark.setPosition(positionOf(position, hidden ? HIDDEN_RADIUS : INDEX_RADIUS));
        mark.setFilter(hidden ? std::optional(Filter::dropShadow()) : std::nullopt);
        mark.setVisible(!hidden);
        _dialSeats[position]->setVisible(hidden);
        _questions[position]->setVisible(true);
    }
}

void Clock::onSeat(int position) {
    playSound(SOUND_SELECT);
    // A second tap on the selected seat ends the selection.
    if (selected() == position) {
        _selected->setVisible(false);
        _selectedPosition.reset();
        return;
    }
    _selectedPosition = position;
    _selected->setPosition(_dialSeats[position]->position());
    _selected->setVisible(true);
}

// The seat itself stays visible under the symbol, so a filled position can be selected again and
// given another symbol.
void Clock::put(Ptr<Image> symbol, int position) {
    symbol->removeFromParent();
    symbol->place({.at = _dialSeats[position]->position(), .touchable = false});
    _indexContainer->addChild(std::move(symbol));
    _questions[position]->setVisible(false);
    _selected->setVisible(false);
    _selectedPosition.reset();
}

void Clock::reveal() {
    _hourHand->setVisible(false);
    _minuteHand->setVisible(false);
}

void Clock::fail(int position) {
    const auto mark =
        _indexContainer->add<Image>({.at = _dialSeats[position]->position(), .anchor = CENTER}, "icon_wrong");
    // Fits the picture to the seat's width of 80, whatever its own size: one 160 wide is scaled by
    // 0.5.
    mark->setScale(2 * INDEX_SEAT_RADIUS / mark->localBounds().width);
}

}  // namespace velko::watchmaster
