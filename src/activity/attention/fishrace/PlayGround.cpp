/*
 * Draws the race from a fixed viewpoint: the hero stays at HERO_X while the belts scroll past by
 * its advance, and the other fish are placed by their distance from it. The build step stacks sea,
 * track, fish, medals and finish line in that order. For each level, the opponents get their
 * pictures before their places, which depend on their height.
 */
#include "PlayGround.h"

#include "app/view/base/BaseDashBoard.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"

namespace velko::fishrace {
namespace {

constexpr Color WATER_TOP_COLOR = 0x0096D6;
constexpr Color WATER_BOTTOM_COLOR = 0x75C5D8;
constexpr Color FINISH_GLOW_COLOR = 0xFFFF00;
/// Of the sea floor, which is kept free of lanes.
constexpr int FLOOR_HEIGHT = 150;
constexpr double TRACK_TOP = BaseDashBoard::BOARD_HEIGHT;
constexpr int HERO_X = 640;
/// The lower opponent swims this share of its height above its place.
constexpr double LOWER_LIFT = 0.35;
/// What is far away passes at this share of the hero's pace.
constexpr double PARALLAX = 0.25;
// In the order of the podium, so that one index picks both the medal and its fish.
constexpr std::array MEDALS{"gold_medal", "silver_medal", "bronze_medal"};

double trackRoom() {
    return scaledHeight() - FLOOR_HEIGHT - TRACK_TOP;
}

// One rope is taken off first because the lanes need a rope more than there are lanes, the last
// one below the lowest lane.
double laneHeight() {
    return std::floor((trackRoom() - texture("swim_lane").height()) / NUM_LANES);
}

// Repeats the picture until the belt is at least one picture wider than the stage. With a stage of
// 1280 and a picture of 500, that takes four, or 2000 units.
Ptr<ScrollingBelt> addBelt(Node& parent, double y, const Texture& picture) {
    auto belt = parent.add<ScrollingBelt>({.at = {0, y}}, picture.width());
    while (belt->width() < stageRect().width + picture.width()) belt->addSection<Image>(picture);
    return belt;
}

}  // namespace

void addOpenWater(Node& parent, Size size) {
    parent.add<Quad>(size, Corners::vertical({WATER_TOP_COLOR}, {WATER_BOTTOM_COLOR}));
    parent.add<Image>("far_water")->setSize(size);
}

Ptr<Image> addFinishLine(Node& parent, double height) {
    const auto line = parent.add<Image>("finish_line");
    line->tile({line->width(), height});
    line->setFilter(Filter::glow(FINISH_GLOW_COLOR));
    return line;
}

void PlayGround::build() {
    addSea();
    addTrack();
    for (const Lane lane : {UPPER, LOWER, HERO}) _fishes[lane] = add<Fish>(Fish::HERO_FRAMES);
    const double trackHeight = NUM_LANES * laneHeight() + texture("swim_lane").height();
    _fishes[HERO]->setY(TRACK_TOP + std::floor((trackHeight - TRACK_TOP + _fishes[HERO]->height()) / 2));

    for (int place = 0; place < NUM_LANES; ++place) {
        _medals[place] = add<Image>({.anchor = CENTER}, MEDALS[place]);
    }
    _finishLine = addFinishLine(*this, scaledHeight());
}

void PlayGround::addSea() {
    const Texture floor = texture("water_tile");
    const double floorY = scaledHeight() - floor.height();
    _floor = addBelt(*this, floorY, floor);
    // Reaches one unit into the floor, so that no gap shows between them.
    add<Quad>(Size{stageRect().width, floorY + 1},
              Corners::vertical({WATER_TOP_COLOR}, {WATER_BOTTOM_COLOR}));
    _farWater = addBelt(*this, 0, texture("far_water"));
}

void PlayGround::addTrack() {
    const double length = stageRect().width;
    _track = add<ScrollingBelt>({.at = {0, TRACK_TOP}}, length);
    // Two sections, each as long as the stage, so that one follows as the other scrolls out.
    for (const auto& section : {_track->addSection<Node>(), _track->addSection<Node>()}) {
        for (int line = 0; line <= NUM_LANES; ++line) {
            const auto rope = section->add<Image>({.at = {0, line * laneHeight()}}, "swim_lane");
            rope->tile({length, rope->height()});
        }
    }
}

void PlayGround::clearGame() {
    _finishLine->setVisible(false);
    for (const auto& medal : _medals) medal->setVisible(false);
    for (const Lane lane : OPPONENTS) _fishes[lane]->setVisible(false);
    // A swim to the start that is still running would otherwise bring the hero back into view.
    _fishes[HERO]->killTweens();
    _fishes[HERO]->setX(-fishLength(HERO));
}

void PlayGround::lineUp(int level) {
    Fish& upper = *_fishes[UPPER];
    Fish& lower = *_fishes[LOWER];
    // Each level has two kinds of its own: 1 and 2 in level 1, 5 and 6 in level 3, which are the
    // last there are.
    upper.setFrames(Fish::opponentFrames(2 * level - 1));
    lower.setFrames(Fish::opponentFrames(2 * level));
    const double spacing = std::round(trackRoom() / NUM_LANES);
    upper.setY(_fishes[HERO]->y() - spacing);
    lower.setY(_fishes[HERO]->y() + spacing - LOWER_LIFT * lower.height());

    for (const auto& fish : _fishes) {
        fish->place({.at = {HERO_X, fish->y()}, .visible = true});
        fish->setFps(fish == _fishes[HERO] ? MIN_SPEED : Playback{}.fps);
    }
}

void PlayGround::init(int level) {
    lineUp(level);
    for (const auto& fish : _fishes) {
        // The position is the nose, so this puts the whole fish left of the screen.
        fish->setX(-fish->width());
        tween(*fish, MOVE_TIME).to(X, HERO_X);
    }
}

void PlayGround::update(const Race& race) {
    const Swimmer& hero = race.swimmer(HERO);
    _floor->scroll(hero.advance());
    _track->scroll(hero.advance());
    _farWater->scroll(hero.advance() * PARALLAX);
    for (const Lane lane : {UPPER, HERO, LOWER}) {
        // Speed doubles as the frame rate, so a resting fish still moves its fins at MIN_SPEED.
        _fishes[lane]->setFps(race.swimmer(lane).speed);
        // A fish at 1200 when the hero is at 1000 appears at 640 + 200 = 840.
        _fishes[lane]->setX(HERO_X + race.swimmer(lane).distance - hero.distance);
    }
    // Starts at 5640 and reaches the hero's nose when its distance is 5000. The race goes on until
    // a tail is past too.
    const int finishX = HERO_X + TRACK_DISTANCE - hero.distance;
    _finishLine->place({.at = {finishX, 0}, .visible = finishX <= stageRect().width});
}

void PlayGround::dropMedals(const Outcome& outcome) {
    for (int place = 0; place < NUM_LANES; ++place) {
        // Set before the tween, which starts at the top and ends at this place.
        _medals[place]->place({.at = _fishes[outcome.podium[place]]->position(), .visible = true});
        tween(*_medals[place], MOVE_TIME).from(Y, 0);
    }
}

}  // namespace velko::fishrace
