/*
 * Moves the river and the other boats past a hero that only changes lanes. Each update adds the
 * speed to the distance, shifts the boats, looks for a hit and, on entering a new tile, may launch
 * a boat from the map. The boats' pictures are made once and go back and forth between a pool and
 * the water. Tiles and crashes go out as events, and the listener decides what becomes of the run.
 */
#include "PlayGround.h"

#include <algorithm>

#include "River.h"
#include "app/view/base/GameFolder.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"

namespace velko::speedyboats {
namespace {

constexpr int TILE_SIZE = 128;
/// The tiles before this one bring no boats.
constexpr int START_TILE = 5;
constexpr int SHIPS_PER_PICTURE = 2;

}  // namespace

void PlayGround::build() {
    addRiver();
    _shipLayer = add<Node>();
    for (const Texture& picture : textures("enemy_")) {
        for (int copy = 0; copy < SHIPS_PER_PICTURE; ++copy) {
            _shipPool.push_back(_shipLayer->add<Image>({.anchor = CENTER, .visible = false}, picture));
        }
    }
    rng().shuffle(_shipPool);
    _hero = add<HeroShip>();
    addExplosions();
}

void PlayGround::addRiver() {
    addWater(*this);
    _river = add<ScrollingBelt>(stageRect().width);
    Ring<Texture> trees = shuffledTrees();
    for (const auto& strip : {_river->addSection<Node>(), _river->addSection<Node>()}) {
        addMiddleStream(*strip);
        addBank(*strip, UPPER_LANE, trees);
        addBank(*strip, LOWER_LANE, trees);
        addShallows(*strip, UPPER_LANE);
        addShallows(*strip, LOWER_LANE);
    }
}

void PlayGround::addExplosions() {
    for (auto& explosion : _explosions) {
        explosion = add<Clip>({.anchor = CENTER, .visible = false}, "explode_", Playback{.playing = false});
    }
    // Both clips start together, so the last frame of the first one serves as the end of both.
    listen(*_explosions.front(), CLIP_FRAME, [this](int frame) {
        if (frame == _explosions.front()->frameCount() - 1) clearWater();
    });
}

void PlayGround::init(PlaceMap placeMap, int speed) {
    _placeMap = std::move(placeMap);
    _speed = speed;
    // A hero that has not crashed keeps its lane and any lane change under way, so a new level
    // starts without a break.
    if (!crashed()) return;
    playSound(SOUND_SHUFFLE);
    _hero->arriveFrom(-TILE_SIZE);
}

void PlayGround::reset() {
    clearWater();
    _hero->arriveFrom(-_hero->width());
    _distance = 0;
}

void PlayGround::update() {
    const int prevTile = _distance / TILE_SIZE;
    _distance += _speed;
    _river->scroll(_speed);
    moveShips();
    checkCollision();
    // At speed 10, going from 120 to 130 enters tile 1. No tile is skipped as long as the speed is
    // at most the tile size.
    if (const int tile = _distance / TILE_SIZE; tile > prevTile) enterTile(tile);
    _hero->update();
}

void PlayGround::moveShips() {
    // All boats move alike and start from the same x, so the oldest is the furthest left and the
    // first to leave.
    for (const auto& ship : _ships) ship->moveBy({-_speed, 0});
    while (!_ships.empty() && _ships.front()->x() < -TILE_SIZE) retire(_ships.front());
}

void PlayGround::checkCollision() {
    const Rect hero = _hero->getHeroBounds();
    const auto hit = std::find_if(_ships.rbegin(), _ships.rend(),
                                  [&](const Ptr<Image>& ship) { return ship->bounds().intersects(hero); });
    if (hit == _ships.rend()) return;

    _explosions.front()->place({.at = _hero->position(), .visible = true});
    _explosions.back()->place({.at = (*hit)->position(), .visible = true});
    for (const auto& explosion : _explosions) explosion->play();
    _hero->setVisible(false);
    retire(*hit);
    emit(COLLISION_HAPPEN);
}

void PlayGround::enterTile(int tile) {
    // First, as a new level brings a new map.
    emit(TILE_CHANGED, tile);
    if (tile < START_TILE) return;
    if (const std::optional<Lane> lane = _placeMap.next()) launchShip(*lane);
}

void PlayGround::launchShip(Lane lane) {
    // With every picture in use, this tile's boat is left out.
    if (_shipPool.empty()) return;
    _ships.push_back(_shipPool.front());
    _shipPool.pop_front();
    _ships.back()->place({.at = {stageRect().width + TILE_SIZE / 2, laneY(lane)}, .visible = true});
}

// Takes a pointer of its own, since callers pass an element of `_ships`, which the erase removes.
void PlayGround::retire(Ptr<Image> ship) {
    ship->setVisible(false);
    std::erase(_ships, ship);
    _shipPool.push_back(std::move(ship));
}

void PlayGround::clearWater() {
    for (const auto& explosion : _explosions) {
        explosion->stop();
        explosion->setVisible(false);
    }
    while (!_ships.empty()) retire(_ships.front());
}

}  // namespace velko::speedyboats
