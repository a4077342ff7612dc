/*
 * Draws an order: the juice's picture, then each goal's fruit with a counter beside it. show must
 * run before updateCounters, which writes into the labels that show creates.
 */
#include "Menu.h"

#include "Fruit.h"

namespace velko::fluffycuddlies {
namespace {

constexpr Point JUICE_POSITION{68, 56};
constexpr std::array<Point, NO_GOALS> FRUIT_POSITIONS{{{130, 60}, {240, 60}}};
constexpr std::array<Point, NO_GOALS> LABEL_POSITIONS{{{150, 60}, {265, 60}}};
constexpr double ICON_SCALE = 0.4;
constexpr TextStyle COUNTER{.font = Font::label, .size = 24, .color = WHITE};

}  // namespace

// Throws for a goal outside 0 to NO_GOALS - 1, because at() checks the index.
Point Menu::iconPosition(int goal) {
    return FRUIT_POSITIONS.at(goal);
}

void Menu::show(const Order& order) {
    add<Image>({.at = JUICE_POSITION, .anchor = CENTER}, textures("juice_").at(order.juice()));
    for (int goal = 0; goal < NO_GOALS; ++goal) {
        add<Fruit>({.at = iconPosition(goal), .scale = ICON_SCALE}, order.goals()[goal].kind);
        // Starts empty, since the updateCounters call below fills in each label, for example
        // "3/10".
        _labels[goal] = add<Text>({.at = LABEL_POSITIONS[goal], .anchor = CENTER_LEFT}, "", COUNTER);
    }
    updateCounters(order);
}

void Menu::updateCounters(const Order& order) {
    for (int goal = 0; goal < NO_GOALS; ++goal) {
        const Order::Goal& count = order.goals()[goal];
        _labels[goal]->setText(std::to_string(count.gained) + '/' + std::to_string(count.needed));
    }
}

}  // namespace velko::fluffycuddlies
