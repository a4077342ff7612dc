/*
 * Places figures round a circle and builds the boy, who carries a stack of balls, and the girl,
 * who shows lists of balls on two decks and then holds what she receives. Positions on the circle
 * are counted in steps, with STEPS to a full turn. The girl's lists are set first, since showing
 * and receiving both draw on the stored copy.
 */
#include "Pieces.h"

#include <cmath>
#include <numbers>

#include "Rules.h"

namespace velko::bontewinter {
namespace {

constexpr double HERO_FPS = 6;
constexpr double BALL_X = -16;
constexpr double BASE_Y = -36;
constexpr double BALL_SIZE = 24;
constexpr double HERO_HEIGHT = 64;
constexpr double FRAME_WIDTH = 30;
constexpr double FRAME_HEIGHT = 80;
constexpr double FRAME_GAP = 4;
constexpr double Y_OFFSET = 8;
constexpr double DECK_X = -38;

}  // namespace

// Screen y grows downward, hence the minus: 0 lies to the right of the centre, and a quarter of
// STEPS straight above it.
Point pointAt(double quarter, double distance) {
    const double angle = quarter * 2 * std::numbers::pi / STEPS;
    return {distance * std::cos(angle), -distance * std::sin(angle)};
}

// Turns a node's feet to the centre: no rotation at the top of the circle, a quarter turn
// clockwise at its right.
double uprightAt(double quarter) {
    return std::numbers::pi / 2 - quarter * 2 * std::numbers::pi / STEPS;
}

// A larger offset stands the node nearer the centre.
void standOn(Node& node, double quarter, double offset) {
    node.setPosition(pointAt(quarter, RADIUS - offset));
    node.setRotation(uprightAt(quarter));
}

// Kinds from NUMBER_TYPES up take the snowy picture of their plain kind; picture numbers start at
// 1.
std::string ballPicture(int kind) {
    return "ball_" + std::to_string(plainKind(kind) + 1) + (kind >= NUMBER_TYPES ? "_snow" : "");
}

void Boy::build() {
    // face() picks a clip by the numeric value of its Facing, so this order must match the
    // enumerators.
    for (const char* prefix : {"hero_idle_", "hero_left_", "hero_right_"}) {
        _clips.push_back(
            add<Clip>({.anchor = BOTTOM_CENTER, .visible = false}, prefix, Playback{.fps = HERO_FPS}));
    }
    _stack = add<Node>();
    face(Facing::idle);
}

void Boy::face(Facing facing) {
    for (std::size_t i = 0; i < _clips.size(); ++i) {
        const bool shown = i == static_cast<std::size_t>(facing);
        // Clips whose state stays the same are left alone, so facing the same way again does not
        // touch the running one.
        if (shown == _clips[i]->visible()) continue;
        _clips[i]->setVisible(shown);
        if (shown) {
            _clips[i]->play();
        } else {
            _clips[i]->stop();
        }
    }
}

// The height of the boy or of his stack, whichever is greater: one ball reaches 48, so his own 64
// counts; two reach 72.
double Boy::reach(int balls) {
    return std::max(HERO_HEIGHT, BALL_SIZE / 2 - BASE_Y + BALL_SIZE * (balls - 1));
}

void Boy::carry(const std::vector<int>& kinds) {
    _stack->removeChildren();
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        _stack->add<Image>({.at = {BALL_X, BASE_Y - BALL_SIZE * static_cast<double>(k)}, .anchor = CENTER},
                           ballPicture(kinds[k]));
    }
}

void Girl::build() {
    const auto picture = add<Clip>({.anchor = BOTTOM_CENTER}, "girl_idle_");
    picture->stop();
    _height = picture->height();
    // Comes to 76 above the top of the girl's picture.
    const double deckY = -_height - FRAME_HEIGHT - FRAME_GAP + Y_OFFSET;
    for (const auto& [x, name] : {std::pair{DECK_X, "left_deck"}, std::pair{2 * FRAME_GAP, "right_deck"}}) {
        const auto deck = add<Node>({.at = {x, deckY}, .visible = false});
        deck->add<Image>(name);
        // Holds the deck's balls. It must stay the last child, as setLists() and reset() find it
        // with back().
        deck->add<Node>();
        _decks.push_back(deck);
    }
    _holding = add<Node>();
}

void Girl::setLists(const std::vector<std::vector<int>>& lists) {
    // Clears the balls of the earlier lists, which would otherwise stay under the new ones, and
    // hides the decks until showLists().
    reset();
    _lists = lists;
    for (std::size_t i = 0; i < lists.size() && i < _decks.size(); ++i) {
        Node& balls = *_decks[i]->children().back();
        const int n = static_cast<int>(lists[i].size());
        for (int k = 0; k < n; ++k) {
            // Centres the column in the frame, the first ball lowest: two balls leave 32 free,
            // half of it is 16, so they sit at 52 and 28.
            const double y =
                FRAME_HEIGHT - 12 - BALL_SIZE * k - (static_cast<int>(FRAME_HEIGHT - BALL_SIZE * n) >> 1);
            balls.add<Image>({.at = {FRAME_WIDTH / 2, y}, .anchor = CENTER}, ballPicture(lists[i][k]));
        }
    }
}

void Girl::showLists() {
    for (std::size_t i = 0; i < _lists.size() && i < _decks.size(); ++i) _decks[i]->setVisible(true);
}

// Trades the deck for the balls themselves, list 0 on the left and any other on the right; an
// index without a deck or a list throws.
void Girl::receive(int list) {
    _decks.at(list)->setVisible(false);
    const std::vector<int>& kinds = _lists.at(list);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        _holding->add<Image>({.at = {list == 0 ? -20.0 : 20.0, -24 - BALL_SIZE * static_cast<double>(k)}},
                             ballPicture(kinds[k]));
    }
}

void Girl::reset() {
    for (const Ptr<Node>& deck : _decks) {
        deck->setVisible(false);
        deck->children().back()->removeChildren();
    }
    _holding->removeChildren();
}

}  // namespace velko::bontewinter
