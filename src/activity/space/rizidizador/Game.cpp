#include "Game.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/motion/Timeline.h"

namespace velko::rizidizador {
namespace {

const Stroke SAND_LIGHT{.color = 0xFFF3CF, .width = 6};
const Stroke SAND_SHADE{.color = 0xE9C784, .width = 6};
constexpr Corners SKY = Corners::vertical({0x0071BC}, {0x8DD7F7});
constexpr Color SEA_TOP = 0x08ACFF;
constexpr Color SEA_BOTTOM = 0x0073AD;
constexpr Color WAVE_CREST = 0x61CAFF;
/// The band along the sea's top edge: its middle lies this far above the edge.
constexpr double WAVE_RISE = 5;
constexpr double WAVE_THICKNESS = 20;
constexpr double WAVE_LENGTH = 64;
constexpr double WAVE_HEIGHT = 3;
/// Units a frame.
constexpr double WAVE_SPEED = 0.8;

/// Far off, the sea meets the sky this far above the highest sand...
constexpr double HORIZON_HEIGHT = 70;
/// ...and this far down its picture.
constexpr double HORIZON_IN_PICTURE = 100;

constexpr double SHORTEST_DRAG = 10;
const Fill DOT{.color = WHITE};
constexpr Seconds RESULT_DELAY = 1s;
constexpr double CRAB_FPS = 24;

constexpr std::string_view SOUND_SHOOT = "sound_shoot";

/// The tutorial's sky stands this far down, below its band of messages...
constexpr double TUTORIAL_SKY_TOP = 104;
/// ...and shows only where it ends this far above the highest cloud.
constexpr double TUTORIAL_SKY_ROOM = 12;

/// One wavy edge of the band, from left to right, a wave length beyond both ends.
std::vector<Point> waveEdge(double right, double y) {
    constexpr int STEPS_PER_WAVE = 8;
    std::vector<Point> edge;
    for (double x = -WAVE_LENGTH; x <= right + 2 * WAVE_LENGTH; x += WAVE_LENGTH / STEPS_PER_WAVE)
        edge.push_back({x, y + WAVE_HEIGHT * std::sin(2 * PI * x / WAVE_LENGTH)});
    return edge;
}

double distanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    const double share = std::clamp(dot(point - from, along) / dot(along, along), 0.0, 1.0);
    return distance(point, from + along * share);
}

/// Whether a point of one piece's edge lies on the edge of another piece.
bool isShared(const std::vector<std::vector<Point>>& pieces, const std::vector<Point>& own, Point point) {
    constexpr double NEAR = 1;
    for (const auto& piece : pieces) {
        if (&piece == &own) continue;
        for (std::size_t k = 0; k < piece.size(); ++k) {
            if (distanceToSegment(point, piece[k], piece[(k + 1) % piece.size()]) < NEAR) return true;
        }
    }
    return false;
}

/// Whether an edge of the sand lies along the left, right or bottom edge of the stage, where the sand runs on
/// out of sight. `bottom` is the lowest sand's y, as the layout gives it.
bool runsOffStage(Point from, Point to, double bottom) {
    const double right = stageRect().width;
    return (from.x == 0 && to.x == 0) || (from.x == right && to.x == right) ||
           (from.y == bottom && to.y == bottom);
}

/// From `upper` along and back along `lower`.
std::vector<Point> between(std::vector<Point> upper, const std::vector<Point>& lower) {
    upper.insert(upper.end(), lower.rbegin(), lower.rend());
    return upper;
}

}  // namespace

void Game::build() {
    add<Quad>({.touchable = false}, stageRect().size(), SKY);
    _horizon = add<Image>({.touchable = false}, "horizon");
    if (isInstruction())
        _tutorialSky = add<Image>({.at = {0, TUTORIAL_SKY_TOP}, .touchable = false}, "tutorial_sky");
    _items = add<Node>();
    _seaLayer = _items->add<Node>({.touchable = false});
    _palmTree = make<PalmTree>();
    _sand = _items->add<Shape>({.touchable = false});
    if (isInstruction()) _tutorialSand = _items->add<Image>({.touchable = false}, "tutorial_sand");
    _goalArea = _items->add<Quad>({.alpha = 0, .touchable = false}, Size{});
    _starfishLayer = _items->add<Node>({.touchable = false});
    _crab = make<Clip>("crab_idle_", Playback{.fps = CRAB_FPS});
    _crab->place({.anchor = BOTTOM_CENTER, .touchable = false});
    _ball = _items->add<Image>({.anchor = CENTER}, "ball");
    _goalImage = _items->add<Image>({.touchable = false}, "goalpost");
    _preview = add<Shape>({.touchable = false});

    listen(*_ball, TOUCH_BEGAN, [this] { _startPoint = _ball->position(); });
    listen(*_ball, TOUCH_MOVED, [this](const Touch& touch) { aimAt(touch.in(*this)); });
    listen(*_ball, TOUCH_ENDED, [this] { kick(); });
    listen(*_ball, TOUCH_CANCELLED, [this] { clearAim(); });
    eachFrame([this] { advance(); });
}

void Game::prepare(int level) {
    prepareLayout(level, rng().below(layoutCount(level)));
}

void Game::prepareLayout(int level, int layout) {
    _round.cancel();
    _level = level;
    _layoutIndex = layout;
    const Layout& beach = this->layout();
    _groundY = scaledHeight() - beach.groundExtent();
    _horizon->setY(_groundY - HORIZON_HEIGHT - HORIZON_IN_PICTURE);
    _beach.emplace(beach, _groundY, _crab->size());
    _levelFinished = false;
    clearAim();

    addSand(beach);
    addSea(beach);
    addGoal(beach);
    addStarfishes(beach);
    addCrab(beach);
    placeBall();
    if (isInstruction()) addTutorialScenery(beach);
}

// The tutorial's things on the sand lie on its first beach, and its sky shows where the screen is tall enough
// to leave room above the clouds.
void Game::addTutorialScenery(const Layout& layout) {
    _tutorialSand->setY(_groundY);
    const std::vector<Texture> clouds = textures("cloud_");
    double cloudTop = _groundY;
    for (const Layout::Cloud& cloud : layout.clouds)
        cloudTop = std::min(cloudTop, _groundY + cloud.at.y - clouds.at(cloud.texture).height() / 2);
    _tutorialSky->setVisible(_tutorialSky->y() + _tutorialSky->height() + TUTORIAL_SKY_ROOM <= cloudTop);
}

void Game::clearGame() {
    _round.cancel();
    clearAim();
    _beach.reset();
}

// Each piece is lit from above: its upper edges catch the light, and its sides lie in shade. Where two
// pieces meet, or the sand runs on beyond the screen, it has no edge.
void Game::addSand(const Layout& layout) {
    _sand->clear();
    for (const auto& outline : layout.ground)
        _sand->fill(Path::polygon(outline), {.texture = texture("sand")});
    for (const auto& outline : layout.ground) {
        Point centroid;
        for (const Point corner : outline) centroid += corner / static_cast<double>(outline.size());
        for (std::size_t k = 0; k < outline.size(); ++k) {
            const Point from = outline[k];
            const Point to = outline[(k + 1) % outline.size()];
            if (isShared(layout.ground, outline, (from + to) / 2) ||
                runsOffStage(from, to, layout.groundExtent()))
                continue;
            Point outward{to.y - from.y, from.x - to.x};
            if (dot(outward, (from + to) / 2 - centroid) < 0) outward = -outward;
            const bool lit = outward.y < -std::abs(outward.x);
            _sand->stroke(Path::line(from, to), lit ? SAND_LIGHT : SAND_SHADE);
        }
    }
    _sand->setY(_groundY);
    // The lines along the sand's edges end at the sides of the screen, where the sand runs on.
    _sand->setClipRect(stageRect().translated({0, -_groundY}));
}

void Game::addSea(const Layout& layout) {
    _seaLayer->removeChildren();
    const std::vector<Texture> clouds = textures("cloud_");
    for (const Layout::Cloud& cloud : layout.clouds) {
        _seaLayer
            ->add<Image>({.at = cloud.at + Point{0, _groundY}, .anchor = CENTER}, clouds.at(cloud.texture))
            ->setScale(cloud.mirrored ? -1 : 1, 1);
    }

    const Rect sea = layout.sea.translated({0, _groundY});
    const Gradient depth{
        .from = sea.origin(), .to = sea.at(BOTTOM_LEFT), .shades = {{SEA_TOP}, {SEA_BOTTOM}}};
    _seaLayer->add<Shape>()->fill(Path::rect(sea), {.gradient = depth});

    const double middle = sea.y - WAVE_RISE;
    const auto band = _seaLayer->add<Node>();
    band->setClipRect(Rect{0, middle - WAVE_THICKNESS, sea.right(), 2 * WAVE_THICKNESS});
    const std::vector<Point> crest = waveEdge(sea.right(), middle - WAVE_THICKNESS / 2);
    const std::vector<Point> centre = waveEdge(sea.right(), middle);
    const std::vector<Point> trough = waveEdge(sea.right(), middle + WAVE_THICKNESS / 2);
    _wave = band->add<Shape>();
    _wave->fill(Path::polygon(between(crest, centre)), {.color = WAVE_CREST})
        .fill(Path::polygon(between(centre, trough)), {.color = SEA_TOP});

    _seaLayer->addChild(_palmTree);
    _palmTree->setPosition(layout.tree + Point{0, _groundY});
}

void Game::addGoal(const Layout& layout) {
    _goalImage->setTexture(layout.goalpost);
    _goalImage->setPosition(layout.goal + Point{0, _groundY});
    _goalArea->setPosition(_beach->goalArea().origin());
    _goalArea->setSize(_beach->goalArea().size());
}

void Game::addStarfishes(const Layout& layout) {
    for (const Ptr<StarFish>& starfish : _starfishes) starfish->dispose();
    _starfishes.clear();
    for (const Point at : layout.starfishes)
        _starfishes.push_back(_starfishLayer->add<StarFish>({.at = at + Point{0, _groundY}}));
}

void Game::addCrab(const Layout& layout) {
    if (!layout.jumpcrab) return _crab->removeFromParent();
    const Layout::JumpCrab& jump = *layout.jumpcrab;
    _items->addChild(_crab);
    const double base = _groundY + jump.base.y;
    _crab->setPosition({jump.base.x, base});
    const auto carryBody = [this](double /*progress*/) {
        if (_beach) _beach->moveCrab(_crab->position(), isPlaying());
    };
    Timeline& leaps = _round.timeline();
    leaps.add(*_crab, jump.duration).to(Y, _groundY + jump.top).ease(ease::cubicOut).onUpdate(carryBody);
    leaps.add(*_crab, jump.duration).to(Y, base).ease(ease::cubicIn).onUpdate(carryBody);
    leaps.repeat();
}

void Game::placeBall() {
    _ball->setRotation(0);
    _ball->setTouchable(false);
    _beach->ball().carry(*_ball);
    _ball->bringToFront();
    _goalImage->bringToFront();
}

// Aiming and kicking

void Game::aimAt(Point finger) {
    _targetPoint = finger;
    const Point drag = finger - _startPoint;
    if (std::abs(drag.x) < SHORTEST_DRAG) return;
    const Point velocity = kickFor(drag);
    _preview->clear();
    for (Seconds t{}; t <= TIME_LEN + TIME_INC / 2; t += TIME_INC) {
        const double s = t.count();
        const Point dot = _startPoint + velocity * s + Point{0, Beach::GRAVITY_Y / 2 * s * s};
        _preview->fill(Path::circle(dot, DOT_RADIUS), DOT);
    }
}

void Game::kick() {
    if (!_targetPoint || !_beach) return;
    const Point drag = *_targetPoint - _startPoint;
    if (std::abs(drag.x) < SHORTEST_DRAG) return;
    playSound(SOUND_SHOOT);
    _ball->setTouchable(false);
    _beach->kick(kickFor(drag));
    clearAim();
}

void Game::clearAim() {
    _targetPoint.reset();
    _preview->clear();
}

// The frame

void Game::advance() {
    ripple();
    if (!isPlaying()) return;
    if (_beach) {
        _beach->step();
        testBall();
    }
    _palmTree->update();
    _palmTree->move();
}

// A ball asleep in the goal, or at rest on the sand, is tested like any other.
void Game::testBall() {
    const Point at = _beach->ball().position();
    if (!_levelFinished) {
        const Size half = _ball->size() * 0.5;
        const Rect screen = stageRect().inflated(half.width, half.height);
        if (_beach->goalArea().contains(at)) {
            finishLevel(SUCCESS);
        } else if (at.x < screen.x || at.x > screen.right() || at.y < screen.y || at.y > screen.bottom()) {
            finishLevel(FAIL);
        }
    }
    hitStarfish();
    if (_beach->settleBall()) _ball->setTouchable(true);
}

void Game::hitStarfish() {
    const Point at = _beach->ball().position();
    for (auto starfish = _starfishes.rbegin(); starfish != _starfishes.rend(); ++starfish) {
        if (!(*starfish)->boundsIn(*this).contains(at)) continue;
        playSound(SOUND_SELECT);
        reportStep(SUCCESS);
        (*starfish)->stop();
        (*starfish)->dispose();
        _starfishes.erase(std::next(starfish).base());
        return;
    }
}

void Game::finishLevel(Result result) {
    _levelFinished = true;
    _round.after(RESULT_DELAY, [this, result] { notifyResult(result); });
}

// The beach empties, and the crab stops where it is.
void Game::notifyResult(Result result) {
    _round.cancel();
    _beach.reset();
    report(result);
}

void Game::ripple() {
    if (!_wave) return;
    _wavePhase = std::fmod(_wavePhase + WAVE_SPEED, WAVE_LENGTH);
    _wave->setX(-_wavePhase);
}

}  // namespace velko::rizidizador
