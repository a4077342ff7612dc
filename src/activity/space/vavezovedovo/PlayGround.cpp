#include "PlayGround.h"

#include <algorithm>
#include <cmath>

#include "activity/common/Areas.h"
#include "app/view/base/BaseGame.h"
#include "engine/input/Touch.h"

namespace velko::vavezovedovo {
namespace {

constexpr Color SKY_TOP = 0x9CF2FA;
constexpr Color SKY_BOTTOM = 0x62B6E3;
constexpr Color SEA_TOP = 0x08ACFF;
constexpr Color SEA_BOTTOM = 0x0073AD;
constexpr Color FOAM = 0x61CAFF;
constexpr int WAVE_POINTS = 50;
constexpr double WAVE_RISE = 5;
constexpr double WAVE_THICKNESS = 20;
constexpr double RIPPLE_HEIGHT = 3;
constexpr double RIPPLE_LENGTH = 0.025;  ///< radians a unit
constexpr double RIPPLE_RATE = 2.5;      ///< radians a second

constexpr std::array ANIMALS{"deer", "pig", "raccoon"};
constexpr double SHRINK_RATIO = 0.4;
constexpr std::string_view ANIM_IDLE = "idle";
constexpr std::string_view ANIM_FLY = "fly";

/// The islands stand on this line, below the sea's top.
constexpr double ISLAND_FOOT = TILE_SIZE;
constexpr Borders ISLAND_SCALE9GRID{.top = 34, .bottom = 0};
constexpr double ISLAND_SCALE9GRID_HEIGHT = 18;
constexpr double TREE_SINK = 14;
constexpr double ANIMAL_SINK = 15;

constexpr double TRAJECTORY_RADIUS = 8;
constexpr Color TRAJECTORY_COLOR = 0xFFFF00;
constexpr double PREVIEW_WIDTH = 0.35;  ///< of the field
constexpr int PREVIEW_DOT_EVERY = 5;

constexpr double BALLOON_RISE = 10;  ///< units a frame
constexpr double BALLOON_SWAY = 15;
constexpr double BALLOON_SWAY_RATE = 5;  ///< radians a second
/// From the balloon's middle to the feet of the animal in its harness, whose belt lies round its waist.
constexpr double HARNESS_DROP = 175;

constexpr std::string_view SOUND_SHOOT = "sound_shoot";
constexpr std::string_view SOUND_SPLASH = "sound_splash";

/// The foot of the tutorial's lighthouse, this far under the sea's top edge, and its left edge.
constexpr Point TUTORIAL_LIGHTHOUSE{250, 26};
/// Where the tutorial's lighthouse keeper flies a kite from: the gallery round the lantern, from the
/// lighthouse's left and foot. A short screen shows the kite smaller, under the high sky.
constexpr Point TUTORIAL_GALLERY{86, -150};
constexpr double SHORT_KITE = 0.6;
/// The top left of the tutorial's high sky, below its band of messages.
constexpr Point TUTORIAL_HIGH_SKY{70, 110};
/// The top left of the tutorial's airship, under the high sky, over the kite and left of every balloon's
/// way up; only the taller screen has room for it there.
constexpr Point TUTORIAL_AIRSHIP{250, 290};
constexpr double AIRSHIP_SCALE = 0.8;
/// The top left of the first scene's rainbow over the open sky, right of the Play button's place and above
/// any castaway's head, and its size, at each height.
constexpr Point TUTORIAL_RAINBOW{736, 110};
constexpr Point TALL_TUTORIAL_RAINBOW{736, 170};
constexpr double RAINBOW_SCALE = 1.17;
/// How far the foot of the tutorial's far coast goes down under the sea's top edge.
constexpr double TUTORIAL_COAST_SINK = 6;
constexpr double TUTORIAL_COAST_SCALE = 1.3;

double fieldHeight() {
    return scaledHeight();
}

}  // namespace

void PlayGround::paintSky(Node& picture, double seaTop, double scale) {
    picture.add<Quad>(Size{stageRect().width, seaTop}, Corners::vertical({SKY_TOP}, {SKY_BOTTOM}));
    picture.add<Image>({.at = {0, seaTop}, .anchor = BOTTOM_LEFT, .scale = scale, .touchable = false},
                       "horizon");
}

void PlayGround::build() {
    const Size field{stageRect().width, fieldHeight()};
    // It takes the touches of the whole field.
    add<Quad>(field, Corners::vertical({SKY_TOP}, {SKY_BOTTOM}));
    paintSky(*this, field.height - WAVE_HEIGHT);
    _cloudLayer = add<Node>({.touchable = false});
    _levelLayer = add<Node>({.touchable = false});
    _preview = add<Shape>({.touchable = false});
    _ballLayer = add<Node>({.touchable = false});
    _cannon = add<Cannon>(
        {.at = {CANNON_FROM_BOTTOM_LEFT.x, field.height + CANNON_FROM_BOTTOM_LEFT.y}, .touchable = false});
    buildSea();
    buildClouds();

    for (const Texture& picture : rng().shuffled(textures("tree_"))) _treePool.push_back(make<Tree>(picture));
    for (const std::string& name : rng().shuffled(std::vector<std::string>(ANIMALS.begin(), ANIMALS.end()))) {
        const auto animal = make<Armature>(name);
        animal->setScale(SHRINK_RATIO);
        animal->setTouchable(false);
        _targetPool.push_back(animal);
    }
    _hero = make<Fish>("hero_");
    _shark = make<Fish>("shark_");
    _ballImage = make<Image>("cannon_ball");
    _ballImage->setAnchor(CENTER);
    _balloon = make<Node>();
    _balloon->add<Image>({.anchor = CENTER}, "rescue_balloon");
    setRunning(false);

    listen(TOUCH_MOVED,
           [this](const Touch& touch) { aim(touch.position - touch.previous, touch.in(*this)); });
    listen(TOUCH_ENDED, [this] { shootCannonBall(); });
    eachFrame([this] { ripple(); });
}

void PlayGround::addTutorialScenery() {
    const double seaTop = fieldHeight() - WAVE_HEIGHT;
    const auto cloudsAt = [this] {
        return static_cast<std::size_t>(std::ranges::find(children(), _cloudLayer) - children().begin());
    };
    // The aeroplane and the airship fly high behind the clouds; the lighthouse and the kite flown from it
    // stand nearer, the clouds drifting behind them, and the islands and all that flies in play stay in front
    // of them.
    const auto high = make<Image>("tutorial_high_sky");
    high->place({.at = TUTORIAL_HIGH_SKY, .touchable = false});
    addChildAt(high, cloudsAt());
    if (fieldHeight() >= TALL_HEIGHT) {
        const auto airship = make<Image>("tutorial_airship");
        airship->place({.at = TUTORIAL_AIRSHIP, .scale = AIRSHIP_SCALE, .touchable = false});
        addChildAt(airship, cloudsAt());
    }
    // Until the first shot, a rainbow arches over the open sky where the balloons rise later on.
    const bool tall = fieldHeight() >= TALL_HEIGHT;
    _rainbow = make<Image>("tutorial_rainbow");
    _rainbow->place(
        {.at = tall ? TALL_TUTORIAL_RAINBOW : TUTORIAL_RAINBOW, .scale = RAINBOW_SCALE, .touchable = false});
    addChildAt(_rainbow, cloudsAt());
    // The far coast lies low along the horizon at the right, in front of the clouds like the lighthouse's
    // point and behind all of play; a balloon rising from an island passes in front of it.
    const auto coast = make<Image>("tutorial_far_coast");
    coast->place({.at = {stageRect().width, seaTop + TUTORIAL_COAST_SINK},
                  .anchor = BOTTOM_RIGHT,
                  .scale = TUTORIAL_COAST_SCALE,
                  .touchable = false});
    addChildAt(coast, cloudsAt() + 1);
    const auto lighthouse = make<Image>("tutorial_lighthouse");
    lighthouse->place({.at = {TUTORIAL_LIGHTHOUSE.x, seaTop + TUTORIAL_LIGHTHOUSE.y},
                       .anchor = BOTTOM_LEFT,
                       .touchable = false});
    addChildAt(lighthouse, cloudsAt() + 1);
    const auto kite = make<Image>("tutorial_kite");
    kite->place({.at = {TUTORIAL_LIGHTHOUSE.x + TUTORIAL_GALLERY.x,
                        seaTop + TUTORIAL_LIGHTHOUSE.y + TUTORIAL_GALLERY.y},
                 .anchor = BOTTOM_RIGHT,
                 .scale = fieldHeight() < TALL_HEIGHT ? SHORT_KITE : 1.0,
                 .touchable = false});
    addChildAt(kite, cloudsAt() + 2);
}

void PlayGround::clearFirstSceneSky() {
    if (_rainbow) _rainbow->setVisible(false);
}

void PlayGround::buildSea() {
    const Size field{stageRect().width, fieldHeight()};
    const double top = field.height - WAVE_HEIGHT;
    const auto sea = add<Shape>({.touchable = false});
    sea->fill(Path::rect(Rect{0, top, field.width, WAVE_HEIGHT}),
              {.gradient = Gradient{{0, top}, {field.width, field.height}, {{SEA_TOP}, {SEA_BOTTOM}}}});
    _waves = add<Shape>({.touchable = false});
    ripple();
}

void PlayGround::ripple() {
    const double width = stageRect().width;
    const double top = fieldHeight() - WAVE_HEIGHT - WAVE_RISE;
    const double phase = engineTime().count() * RIPPLE_RATE;
    std::vector<Point> outline;
    for (int i = 0; i < WAVE_POINTS; ++i) {
        const double x = width * i / (WAVE_POINTS - 1);
        outline.push_back({x, top + RIPPLE_HEIGHT * std::sin(x * RIPPLE_LENGTH + phase)});
    }
    for (int i = WAVE_POINTS - 1; i >= 0; --i) outline.push_back(outline[i] + Point{0, WAVE_THICKNESS});
    _waves->clear().fill(Path::polygon(std::move(outline)),
                         {.gradient = Gradient{{0, top}, {0, top + WAVE_THICKNESS}, {{FOAM}, {SEA_TOP}}}});
}

void PlayGround::buildClouds() {
    const std::vector<Texture> pictures = rng().shuffled(textures("cloud_"));
    if (pictures.empty()) return;
    const int spacing =
        static_cast<int>((fieldHeight() - WAVE_HEIGHT) / static_cast<double>(pictures.size()));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        _clouds.push_back(
            _cloudLayer->add<Cloud>(pictures[i], spacing * static_cast<double>(i) + (spacing >> 1)));
    }
}

void PlayGround::init(const Level& level) {
    _params = level;
    _totalLaunch = 0;
    clearGame();
    addIslands();
    addFishes();
}

void PlayGround::addIslands() {
    const double foot = fieldHeight() - ISLAND_FOOT;
    std::vector<Ptr<Image>> islands;
    for (const Island& spot : layIslands(_params, rng())) {
        const auto island = _levelLayer->add<Image>("island");
        const Size size = island->size();
        island->nineSlice({size.width, size.height * spot.stretch},
                          {.top = ISLAND_SCALE9GRID.top,
                           .bottom = size.height - ISLAND_SCALE9GRID.top - ISLAND_SCALE9GRID_HEIGHT});
        island->setAnchor(BOTTOM_CENTER);
        island->setPosition({spot.x, foot});
        islands.push_back(island);
    }
    _trees.clear();
    for (const auto& island : islands) {
        const Ptr<Tree> tree = _treePool.front();
        _treePool.pop_front();
        _treePool.push_back(tree);
        tree->setPosition({island->x(), island->bounds().y + TREE_SINK});
        tree->reset();
        _levelLayer->addChild(tree);
        _trees.push_back(tree);
    }
    for (const auto& island : islands) addAnimal(*island);
}

void PlayGround::addAnimal(const Image& island) {
    const Ptr<Armature> animal = _targetPool.front();
    _targetPool.pop_front();
    _targetPool.push_back(animal);
    animal->play(ANIM_IDLE);
    animal->setPosition({});
    _levelLayer->addChild(animal);
    const Rect drawn = animal->bounds();
    const double width = static_cast<int>(drawn.width) >> 1;
    const Point topLeft{island.x() - width, island.bounds().y - drawn.height + ANIMAL_SINK};
    animal->setPosition(topLeft - drawn.origin());
    _targets.push_back(animal);
}

void PlayGround::addFishes() {
    _fishes.clear();
    for (int i = 0; i < _params.fishes; ++i) {
        const Ptr<Fish>& fish = i % 2 == 0 ? _hero : _shark;
        fish->init(rng().uniform(2, 4));
        fish->setX((3 + i) * TILE_SIZE + TILE_SIZE / 2);
        _levelLayer->addChild(fish);
        fish->play();
        _fishes.push_back(fish);
    }
}

void PlayGround::setRunning(bool running) {
    _running = running;
    for (const auto& animal : _targetPool) animal->setTimeScale(running ? 1 : 0);
}

void PlayGround::update() {
    if (!_running) return;
    const Seconds time = engineTime();
    for (const auto& cloud : _clouds) {
        cloud->update(time);
        cloud->move();
    }
    for (const auto& tree : _trees) {
        tree->update();
        tree->move();
    }
    for (const auto& fish : _fishes) {
        fish->update(FRAME_TIME.count());
        fish->move();
    }
    if (_ball) flyBall();
    if (_passenger) riseBalloon();
}

// Aiming

void PlayGround::aim(const Point& movement, const Point& finger) {
    if (movement.y == 0 || _ball || _passenger) return;
    const double down = movement.y > 0 ? 1 : -1;
    _cannon->rotate((finger.x < CANNON_FROM_BOTTOM_LEFT.x ? -AIM_STEP : AIM_STEP) * down);
    drawTrajectory();
}

// A dot for every fifth step of the arc, as far as the left part of the field.
void PlayGround::drawTrajectory() {
    _preview->clear();
    const double angle = _cannon->getRotation();
    const Point muzzle = muzzleOf(angle, fieldHeight());
    const Fill dot{.color = TRAJECTORY_COLOR};
    _preview->fill(Path::circle(muzzle, TRAJECTORY_RADIUS), dot);
    const double speed = launchSpeed(_params.level);
    const double vx = speed * std::cos(angle);
    double vy = -speed * std::sin(angle);
    const double right = PREVIEW_WIDTH * stageRect().width;
    Point at = muzzle;
    for (int n = 0; at.x >= 0 && at.x <= right && at.y >= 0 && at.y <= fieldHeight(); ++n) {
        at = {std::trunc(at.x + vx), std::trunc(at.y - vy)};
        if (n % PREVIEW_DOT_EVERY == PREVIEW_DOT_EVERY - 1)
            _preview->fill(Path::circle(at, TRAJECTORY_RADIUS), dot);
        vy -= CannonBall::GRAVITY;
    }
}

void PlayGround::shootCannonBall() {
    if (_ball || _passenger) return;
    playSound(SOUND_SHOOT);
    _preview->clear();
    ++_totalLaunch;
    _ball = CannonBall::fired(_cannon->getRotation(), launchSpeed(_params.level), fieldHeight());
    _ballImage->setPosition(_ball->at);
    _ballImage->setRotation(_ball->rotation);
    _ballLayer->addChild(_ballImage);
    _cannon->hide();
    setTouchable(false);
}

// Flight and rescue

void PlayGround::flyBall() {
    std::vector<Point> tips;
    for (const auto& fish : _fishes) tips.push_back(fish->tip());
    const Flight flight =
        stepBall(*_ball, ballSide(), tips, targetPoints(), {stageRect().width, fieldHeight()});
    _ballImage->setPosition(_ball->at);
    _ballImage->setRotation(_ball->rotation);
    switch (flight.outcome) {
        case Flight::Outcome::flying: break;
        case Flight::Outcome::rescue: return rescue(flight.target);
        case Flight::Outcome::lost:
            playSound(SOUND_SPLASH);
            removeBall();
            backToAiming();
    }
}

void PlayGround::rescue(int target) {
    playSound(SOUND_CORRECT);
    bubble(UPDATE_SCORE, {SUCCESS});
    removeBall();
    const Ptr<Armature> animal = _targets.at(target);
    _targets.erase(_targets.begin() + target);
    // The balloon comes down round the animal where it stands, and lifts it from there.
    _balloon->setPosition(animal->position() - Point{0, HARNESS_DROP});
    _ballLayer->addChild(_balloon);
    animal->play(ANIM_FLY);
    animal->setPosition({0, HARNESS_DROP});
    _balloon->addChildAt(animal, 0);
    _passenger = animal;
}

void PlayGround::riseBalloon() {
    _balloon->moveBy({BALLOON_SWAY * std::sin(engineTime().count() * BALLOON_SWAY_RATE), -BALLOON_RISE});
    if (_balloon->stageBounds().bottom() >= 0) return;
    removeBalloon();
    if (!_targets.empty()) return backToAiming();
    _cannon->show();
    _levelLayer->removeChildren();
    _fishes.clear();
    _trees.clear();
    bubble(LEVEL_COMPLETE, {SUCCESS});
}

void PlayGround::backToAiming() {
    _cannon->show();
    setTouchable(true);
}

void PlayGround::removeBall() {
    _ball.reset();
    _ballImage->removeFromParent();
}

void PlayGround::removeBalloon() {
    if (_passenger) _passenger->removeFromParent();
    _passenger = nullptr;
    _balloon->removeFromParent();
}

void PlayGround::clearGame() {
    _targets.clear();
    _trees.clear();
    _fishes.clear();
    _levelLayer->removeChildren();
    _preview->clear();
    // A ball or balloon that the end of a play froze in the air would otherwise fly on in the next one.
    removeBall();
    removeBalloon();
    _cannon->show();
}

// For foreseeing a shot

std::vector<Point> PlayGround::targetPoints() const {
    std::vector<Point> points;
    for (const auto& animal : _targets) points.push_back(animal->bounds().center());
    return points;
}

double PlayGround::ballSide() const {
    return _ballImage->texture().size().width;
}

Sea PlayGround::sea() const {
    Sea sea{.targets = targetPoints(), .field = {stageRect().width, fieldHeight()}, .ballSide = ballSide()};
    for (const auto& fish : _fishes) {
        sea.fishes.push_back({fish->leap(), fish->x(), fish->y() - fish->tip().y});
    }
    return sea;
}

}  // namespace velko::vavezovedovo
