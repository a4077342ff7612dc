/*
 * Shows a level and plays it out, while the rules decide what happens. build makes the nodes that
 * last from level to level, and init lays out one level on them and starts a new Round. A touch
 * gives the rules a goal; frame then moves them one step at a time and hands the results to
 * happen, which changes pictures, plays sounds and sends bubbles. _taking and _kicking hold taps
 * back during scenes and while tweens move the boy. The timers and tweens of a level run in _busy,
 * so that init can drop them together.
 */
#include "PlayGround.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "activity/common/Areas.h"
#include "app/view/base/GameFolder.h"
#include "engine/Engine.h"

namespace velko::bontewinter {
namespace {

// Scenes are timed in multiples of this. The girl's hop up, hop down and walk home take 3 * 0.3 =
// 0.9 s, which fits in the 1 s that happen waits before endLevel; a longer time here needs a
// longer wait there.
constexpr Seconds ANIM_TIME = 0.3s;
constexpr Seconds METEOR_TIME = 5s;
constexpr double TILE_SIZE = 64;
constexpr double CONSTELLATION_SIZE = 256;
// Meteors start and end in the middle of a column, and 20 columns of 64 span the width of 1280.
// Column 5 lies at 5 * 64 + 32 = 352.
constexpr int COLUMNS = 20;
constexpr double FLY_AWAY_HEIGHT = 96;
constexpr double JUMP_HEIGHT = 24;
constexpr double GIRL_OFFSET = 0.1 * STEPS_PER_SLICE;
constexpr double CLOUD_FPS = 12;
// The boy is thrown when this frame is reached: 5 frames at 12 a second, about 0.42 s after the
// clip starts.
constexpr int REINDEER_HIT_FRAME = 5;
constexpr double REINDEER_FPS = 12;
// Less than RADIUS, so that the point tapPoint gives lies on the globe itself and not in the sky
// beside it.
constexpr double TAP_DISTANCE = 140;
constexpr Seconds FADE_TIME = 0.3s;
/// Between the worlds in a moon's view and the dashboard or the screen's edge.
constexpr double VIEW_MARGIN = 8;
/// How much of a moon shows from the earth, through the haze.
constexpr double FAR_BELOW = 0.4;
/// How far beyond a ladder's end its light lies.
constexpr double LIGHT_BEYOND = 8;

const Corners NIGHT{{0x0057DB}, {0x0070ED}, {0x0D0047}, {0x002B8F}};

/// What shows of a node and all under it, in `space`: unlike its bounds, without its hidden parts.
std::optional<Rect> shownExtent(const Node& node, const Node& space) {
    // A hidden node hides its whole branch, so nothing under it is measured. Only leaves add their
    // bounds; a node with children counts as the union of theirs. The result is empty when no leaf
    // shows, and callers must bring a fallback.
    if (!node.visible()) return {};
    std::optional<Rect> extent;
    if (node.children().empty()) extent = node.boundsIn(space);
    for (const Ptr<Node>& child : node.children()) {
        if (const std::optional<Rect> part = shownExtent(*child, space))
            extent = extent ? extent->united(*part) : *part;
    }
    return extent;
}

// The y axis points down, so the angle is negated to count counter-clockwise from the right. A
// point straight above the centre gives atan2 = -pi/2, hence pi/2 and a quarter of STEPS. Angles
// below zero get a full turn added, so the result is never negative.
double quarterOf(Point local) {
    double angle = -std::atan2(local.y, local.x);
    if (angle < 0) angle += 2 * std::numbers::pi;
    return angle * STEPS / (2 * std::numbers::pi);
}

}  // namespace

// Measured in the coordinates of _space, before the camera's scale and offset. A moon gets a
// square around its centre as well, since the boy may stand at any side of it with listLength
// balls over his head; the earth is taken just as it shows.
Rect PlayGround::worldExtent(World world) const {
    const Node& planet = *_globes[static_cast<int>(world)].node;
    Rect extent = shownExtent(planet, *_space).value_or(planet.bounds());
    if (world == World::earth) return extent;
    // The boy walks all round a moon with a whole list over his head.
    const double reach = RADIUS + Boy::reach(_level->listLength());
    return extent.united(Rect{planet.position() - Point{reach, reach}, Size{2 * reach, 2 * reach}});
}

// On a moon the view frames that moon, with room for the boy to walk all round it, and the ladder back, as
// large as the screen allows but never larger than the earth is shown. The earth beyond its end of the ladder
// may run off the top: the girl's lists are out of sight there, as they should be. In a level with two moons
// the view slides, where there is room, until the other moon lies wholly beyond the side of the screen.
PlayGround::Camera PlayGround::cameraOn(World world) const {
    if (world == World::earth) return {};
    const bool first = world == World::moon1;
    const Node& moon = *_globes[static_cast<int>(world)].node;
    const Rect needed = worldExtent(world).united(_ladders[first ? 0 : 1]->bounds());
    const Rect area = belowDashboard().inflated(-VIEW_MARGIN);
    // The moon where the earth stands in the earth's view; fitted in where that would leave some of it out.
    Camera camera{_spaceCenter - moon.position(), 1};
    // A point p of the layer appears at offset + p * scale. When the unscaled view leaves
    // something out, the tightest of the two ratios becomes the scale, capped at 1, and the centre
    // of what is needed goes to the centre of the area.
    if (!area.contains(needed.translated(camera.offset))) {
        camera.scale = std::min({1.0, area.width / needed.width, area.height / needed.height});
        camera.offset = area.center() - needed.center() * camera.scale;
    }
    const double scale = camera.scale;
    const Node& other = *_globes[static_cast<int>(first ? World::moon2 : World::moon1)].node;
    if (!other.visible()) return camera;
    const Rect beyond = shownExtent(other, *_space).value_or(other.bounds());
    const Rect stage = stageRect();
    // The first moon lies to the left, so the other one leaves by the right edge and the view
    // slides right; for the second moon all is mirrored. slide is the distance still missing, room
    // what the needed part can move before it leaves the area: with slide 100 and room 60 the view
    // moves 60. The inner max keeps the upper bound of clamp from falling below its lower one.
    if (first) {
        const double slide = stage.right() - (camera.offset.x + beyond.x * scale);
        const double room = area.right() - (camera.offset.x + needed.right() * scale);
        camera.offset.x += std::clamp(slide, 0.0, std::max(room, 0.0));
    } else {
        const double slide = camera.offset.x + beyond.right() * scale - stage.x;
        const double room = camera.offset.x + needed.x * scale - area.x;
        camera.offset.x -= std::clamp(slide, 0.0, std::max(room, 0.0));
    }
    return camera;
}

void PlayGround::build() {
    const double height = scaledHeight();
    // The middle of the space under the dashboard. The shift halves in whole numbers, which keeps
    // the centre off half units.
    _spaceCenter = {640, DASHBOARD_ROW + static_cast<double>((scaledHeight() - DASHBOARD_ROW) >> 1)};
    // Each column goes in four times, so a shuffled list holds 80 entries and uses all columns
    // equally often. launchMeteor rotates both lists together, and the pairs of start and end
    // repeat after 80 meteors.
    for (int i = 0; i < 4; ++i) {
        for (int column = 0; column < COLUMNS; ++column) {
            _startColumns.push_back(column);
            _endColumns.push_back(column);
        }
    }
    rng().shuffle(_startColumns);
    rng().shuffle(_endColumns);
    add<Quad>(Size{1280, height}, NIGHT)->setTouchable(false);
    const auto deep = add<Image>({.touchable = false}, "deep_sky");
    deep->setPosition({0, std::trunc((height - deep->height()) / 2)});
    add<Image>({.at = deep->position(), .touchable = false}, "near_sky");
    addStars();
    _space = add<Node>();
    _meteor = _space->add<Image>({.anchor = BOTTOM_CENTER, .visible = false, .touchable = false}, "meteor");
    // The globes are made once and refilled by layOut. The items on a globe take no touches, so
    // that a tap on a tree or a ball still counts as a tap on the globe, whose listener works out
    // the place.
    for (int w = 0; w < WORLDS; ++w) {
        Globe& globe = _globes[w];
        globe.node = _space->add<Node>();
        globe.node->add<Image>({.anchor = CENTER}, w == 0 ? "surface" : "moon_surface");
        globe.items = globe.node->add<Node>({.touchable = false});
        for (int i = 0; i < 2; ++i) {
            globe.clouds.push_back(globe.items->add<Clip>({.anchor = BOTTOM_CENTER, .visible = false},
                                                          "SnowAnim_", Playback{.fps = CLOUD_FPS}));
        }
        const World world = static_cast<World>(w);
        listen(*globe.node, TOUCH_ENDED, [this, world](const Touch& touch) { touched(world, touch); });
    }
    for (int i = 0; i < 2; ++i) {
        _ladders[i] = _space->add<Image>(
            {.anchor = CENTER, .rotation = (i == 0 ? 1 : -1) * std::numbers::pi / 4}, "ladder");
        // Ladders are numbered from 1 in the rules and from 0 in the arrays here.
        listen(*_ladders[i], TOUCH_ENDED, [this, i] { climb(i + 1); });
        _lights[i] = _space->add<Image>({.anchor = CENTER, .alpha = 0, .touchable = false}, "ladder_light");
    }
    // These three get no parent yet: init puts the boy and the girl on the earth, and endLevel
    // lays the veil over everything.
    _boy = make<Boy>();
    _girl = make<Girl>();
    _veil = make<Quad>(Size{1280, height}, BLACK);
    _veil->setTouchable(false);
    // Neither of these belongs to _busy, as both go on from one level to the next while init
    // cancels what is in there.
    every(METEOR_TIME, [this] { launchMeteor(); });
    eachFrame([this] { frame(); });
}

void PlayGround::addStars() {
    std::vector<std::string> names = assets().textureNames("constellation_");
    if (names.size() > 1) rng().shuffle(names);
    if (names.empty()) return;
    // Every row repeats the first, so each column is one picture tiled down the whole sky.
    for (int column = 0; column < 5; ++column) {
        // With fewer than five pictures the columns start over: two names give columns 0, 2 and 4
        // the same one. The empty list has to be turned away above, since it would make this a
        // division by zero.
        add<Image>({.at = {column * CONSTELLATION_SIZE, 0}, .touchable = false}, names[column % names.size()])
            ->tile({CONSTELLATION_SIZE, scaledHeight()});
    }
}

void PlayGround::init(const Level& level) {
    // This comes before any layout. Waiting callbacks refer to things of the former level, such as
    // the reindeer in kick, and layOut disposes of that clip.
    _busy.cancel();
    // Only the address is kept, here and in the Round, so the level must outlive the play.
    _level = &level;
    _rules.emplace(level);
    // kick clears this in its last tween, which the cancel above may have dropped; left set, it
    // would block taps and steps for the whole new level.
    _kicking = false;
    _veil->removeFromParent();
    _space->killTweens();
    _target = {};
    _space->place({.at = _target.offset, .scale = _target.scale});
    layOut(World::earth, _spaceCenter);
    Globe& earth = globe(World::earth);
    _girl->setLists(level.lists);
    earth.items->addChild(_girl);
    // When the boy has yet to meet her, the girl waits a slice further back, at home, and
    // showMission later walks her to her place. Otherwise she stands at that place from the start.
    standOn(*_girl, level.meetFirst ? edgeOf(GIRL_POSITION - 1) : edgeOf(GIRL_POSITION) + GIRL_OFFSET);
    earth.items->addChildAt(_boy, 0);
    _boy->killTweens();
    _boy->carry({});
    _boy->face(Boy::Facing::idle);
    standOn(*_boy, _rules->place());
    const std::array<Point, 2> moons{Point{-MOON_GAP, MOON_GAP}, Point{MOON_GAP, MOON_GAP}};
    for (int m = 0; m < 2; ++m) {
        const World world = m == 0 ? World::moon1 : World::moon2;
        const bool present = level.globe(world).present;
        planet(world).setVisible(present);
        _ladders[m]->setVisible(present);
        if (!present) continue;
        const Point center = _spaceCenter + moons[m];
        layOut(world, center);
        _ladders[m]->setPosition(
            {std::floor((_spaceCenter.x + center.x) / 2), std::floor((_spaceCenter.y + center.y) / 2)});
        // The ladder's end at the earth, which leads up and away from this moon.
        const double reach = (_ladders[m]->texture().size().height / 2 + LIGHT_BEYOND) / std::numbers::sqrt2;
        _lights[m]->setPosition(_ladders[m]->position() + Point{m == 0 ? reach : -reach, -reach});
    }
    takeTouchesOn(World::earth);
    showWorldsFrom(World::earth, {});
    // Taps count at once, even while the girl's scene runs in a level without a first meeting. The
    // boy may walk meanwhile, but the rules let him pick up nothing until the mission is under
    // way.
    _taking = true;
    if (!level.meetFirst) showMission();
}

// Clears a globe of the former level's things and stands the new ones on it. It reads _level, so
// init must have set that first.
void PlayGround::layOut(World world, Point center) {
    Globe& view = globe(world);
    const bontewinter::Globe& rules = _level->globe(world);
    view.node->setPosition(center);
    view.node->killTweens();
    for (const Ptr<Image>& ball : view.balls) ball->dispose();
    view.balls.clear();
    if (view.reindeer) view.reindeer->dispose();
    view.reindeer.reset();
    // The loop runs over a copy of the list, because disposing of a child changes the list itself.
    // The boy, the girl and the clouds are spared: they are reused from level to level.
    for (const Ptr<Node>& child : std::vector(view.items->children())) {
        if (child != _boy && child != _girl && std::ranges::find(view.clouds, child) == view.clouds.end())
            child->dispose();
    }
    for (const Ptr<Clip>& cloud : view.clouds) cloud->setVisible(false);
    int clouds = 0;
    for (const Prop& prop : rules.props) {
        switch (prop.kind) {
            case Prop::Kind::home:
                standOn(*view.items->add<Image>({.anchor = BOTTOM_CENTER}, "house"), edgeOf(prop.slice),
                        prop.offset);
                break;
            case Prop::Kind::tree:
                standOn(*view.items->add<Image>({.anchor = BOTTOM_CENTER}, "tree"), middleOf(prop.slice),
                        prop.offset);
                break;
            case Prop::Kind::fullmoon:
                standOn(*view.items->add<Image>({.anchor = BOTTOM_CENTER}, "fullmoon"), middleOf(prop.slice),
                        prop.offset);
                break;
            case Prop::Kind::cloud: {
                // The two cloud clips from build are handed out in the order of the props, and one
                // that is not needed stays hidden.
                Clip& cloud = *view.clouds[clouds == 0 ? 0 : 1];
                ++clouds;
                cloud.setVisible(true);
                cloud.play();
                standOn(cloud, middleOf(prop.slice));
                break;
            }
            case Prop::Kind::reindeer:
                // The clip stands still on its first picture until kick plays it, once through
                // each time.
                view.reindeer = view.items->add<Clip>({.anchor = BOTTOM_CENTER}, "reindeer_",
                                                      Playback{.fps = REINDEER_FPS, .loop = false});
                view.reindeer->stop();
                standOn(*view.reindeer, middleOf(prop.slice), prop.offset);
                break;
        }
    }
    // Pictures are added in the order of the rules' balls, and the index must stay the same in
    // both: happen hides a picked ball by the number the rules give. They stay hidden until
    // showMission.
    for (const Ball& ball : rules.balls) {
        const auto picture =
            view.items->add<Image>({.anchor = BOTTOM_CENTER, .visible = false}, ballPicture(ball.kind));
        standOn(*picture, middleOf(ball.slice));
        view.balls.push_back(picture);
    }
}

Point PlayGround::tapPoint(int quarter) const {
    const Node& world = *_globes[static_cast<int>(_rules->world())].node;
    return world.toStage(pointAt(quarter, TAP_DISTANCE));
}

void PlayGround::touched(World world, const Touch& touch) {
    if (!takesTaps() || world != _rules->world()) return;
    // Rounding can give STEPS itself for a tap just below the right-hand side, and the remainder
    // folds that to 0.
    const int quarter = static_cast<int>(std::lround(quarterOf(touch.in(planet(world))))) % STEPS;
    // A refused goal leaves a walk that is under way as it was, so the boy's facing must not
    // change either.
    if (!_rules->tap(quarter)) return;
    // Places count counter-clockwise, so a boy at the top of the globe who walks towards higher
    // ones goes left.
    _boy->face(_rules->direction() > 0 ? Boy::Facing::left : Boy::Facing::right);
}

void PlayGround::climb(int ladder) {
    // The rules cross over first, and what follows reads the new world and place from them. Taps
    // are checked before that, as a successful climb cannot be undone here.
    if (!takesTaps() || !_rules->climb(ladder)) return;
    const World world = _rules->world();
    globe(world).items->addChildAt(_boy, 0);
    _boy->face(Boy::Facing::idle);
    standOn(*_boy, _rules->place());
    // To the world's own camera, so that a second crossing on the way still ends where it should.
    _target = cameraOn(world);
    _busy.tween(*_space, ANIM_TIME).moveTo(_target.offset).scaleTo(_target.scale);
    takeTouchesOn(world);
    showWorldsFrom(world, ANIM_TIME);
}

// From a moon the earth and the other moon are out of sight, not cut by the screen's edges: they fade away
// as the view crosses over and come back with the way home. The ladder home stays. From the earth the moons,
// which run off the bottom edge, lie far below in the haze; from a moon a light shows where its ladder leads.
void PlayGround::showWorldsFrom(World current, Seconds fade) {
    const auto show = [this, fade](Node& node, double alpha) {
        // A fade still running from the last crossing would pull against the new one, so it is
        // stopped first.
        node.killTweens();
        if (fade == Seconds{}) return node.setAlpha(alpha);
        _busy.tween(node, fade).to(ALPHA, alpha);
    };
    for (int w = 0; w < WORLDS; ++w) {
        const World world = static_cast<World>(w);
        show(*_globes[w].node, world == current ? 1 : current == World::earth ? FAR_BELOW : 0);
    }
    show(*_ladders[0], current != World::moon2 ? 1 : 0);
    show(*_ladders[1], current != World::moon1 ? 1 : 0);
    show(*_lights[0], current == World::moon1 ? 1 : 0);
    show(*_lights[1], current == World::moon2 ? 1 : 0);
}

// A touch on another world, or on the ladder that leads from another moon, does nothing; those that show only
// in part, beyond an edge of the screen, take none.
void PlayGround::takeTouchesOn(World current) {
    for (int w = 0; w < WORLDS; ++w) _globes[w].node->setTouchable(static_cast<World>(w) == current);
    _ladders[0]->setTouchable(current != World::moon2);
    _ladders[1]->setTouchable(current != World::moon1);
}

// Each frame is one step of the rules, so the frame rate sets the walking speed. _taking is not
// asked: a walk begun before the girl's scene or the level's end still runs to its goal.
void PlayGround::frame() {
    if (!_rules || !_rules->isWalking() || _kicking) return;
    for (const Happening happening : _rules->step()) happen(happening);
    // A kick has already moved the boy's place in the rules. Standing him there now would skip the
    // flight that kick has just started.
    if (_kicking) return;
    standOn(*_boy, _rules->place());
    if (!_rules->isWalking()) _boy->face(Boy::Facing::idle);
}

// Called after the whole step is done, so carried() already holds the outcome of everything in
// that step, not just of this happening.
void PlayGround::happen(Happening happening) {
    switch (happening) {
        case Happening::picked: {
            playSound(SOUND_SELECT);
            // Filled whenever picked is reported, and emptied by the next step, so it must be read
            // now.
            const auto [world, ball] = *_rules->lastPicked();
            globe(world).balls.at(ball)->setVisible(false);
            _boy->carry(_rules->carried());
            break;
        }
        case Happening::snowed: _boy->carry(_rules->carried()); break;
        case Happening::kicked: kick(); break;
        case Happening::metGirl:
            _taking = false;
            showMission();
            bubble(INSTRUCTION_ACTION);
            break;
        case Happening::delivered:
        // The rules have already emptied the boy's hands, so the score comes from the list's
        // length: each ball handed over counts one.
        case Happening::completed: {
            const int handed = _rules->lastDelivered();
            bubble(UPDATE_SCORE, {.result = SUCCESS, .score = _level->listLength()});
            _boy->carry({});
            _girl->receive(handed);
            if (happening == Happening::completed) {
                _taking = false;
                playSound(SOUND_SUCCESS);
                Node& girl = *_girl;
                const double at = edgeOf(GIRL_POSITION) + GIRL_OFFSET;
                _busy.tween(girl, ANIM_TIME)
                    .moveTo(pointAt(at, RADIUS + JUMP_HEIGHT))
                    .then([this, &girl, at] {
                        _busy.tween(girl, ANIM_TIME).moveTo(pointAt(at, RADIUS)).then([this, &girl] {
                            const double home = edgeOf(GIRL_POSITION - 1);
                            _busy.tween(girl, ANIM_TIME)
                                .moveTo(pointAt(home, RADIUS))
                                .to(ROTATION, uprightAt(home));
                        });
                    });
                // The callback waits until the girl is home, as endLevel puts her lists away
                // behind the veil.
                _busy.after(1s, [this] { endLevel(SUCCESS, 0s); });
            } else {
                playSound(SOUND_CORRECT);
            }
            break;
        }
        case Happening::wrong:
            _taking = false;
            playSound(SOUND_BEEP);
            endLevel(FAIL, 1s);
            break;
        case Happening::none:
        case Happening::crossed: break;
    }
}

// Plays a kick the rules have already decided: the boy waits for the hoof, flies up in 0.25 s and
// lands in another 0.25 s, about 0.92 s in all. _kicking keeps frame and taps away until he is
// down.
void PlayGround::kick() {
    _kicking = true;
    _boy->face(Boy::Facing::idle);
    Globe& view = globe(_rules->world());
    Clip& reindeer = *view.reindeer;
    reindeer.setFrame(0);
    reindeer.play();
    const int trigger = _rules->lastSlice();
    const Seconds hit{REINDEER_HIT_FRAME / REINDEER_FPS};
    Boy& boy = *_boy;
    _busy.after(hit, [this, &boy, trigger] {
        playSound(SOUND_HIT);
        // The top of the flight lies half a slice before the trigger's edge, 180 + 96 = 276 from
        // the centre, with the boy upside down. There his stack is redrawn, so the reversed order
        // appears in mid-air.
        const double top = edgeOf(trigger) - STEPS_PER_SLICE / 2.0;
        _busy.tween(boy, 0.25s)
            .moveTo(pointAt(top, RADIUS + FLY_AWAY_HEIGHT))
            .to(ROTATION, uprightAt(top) + std::numbers::pi)
            .then([this, &boy] {
                boy.carry(_rules->carried());
                _busy.tween(boy, 0.25s)
                    .moveTo(pointAt(_rules->place(), RADIUS))
                    .to(ROTATION, uprightAt(_rules->place()))
                    .then([this] { _kicking = false; });
            });
    });
    // Runs for the length of the clip, apart from the boy's flight, and puts the first picture
    // back for the next kick.
    _busy.after(Seconds{reindeer.frameCount() / REINDEER_FPS}, [&reindeer] {
        reindeer.stop();
        reindeer.setFrame(0);
    });
}

// The girl walks to her place in 0.3 s, holds up her lists at 0.6 s, and at 0.9 s the balls appear
// and taps count again. It runs from init or, when the boy must meet her first, from happen.
void PlayGround::showMission() {
    playSound(SOUND_SELECT);
    Girl& girl = *_girl;
    const double at = edgeOf(GIRL_POSITION) + GIRL_OFFSET;
    _busy.tween(girl, ANIM_TIME).moveTo(pointAt(at, RADIUS)).to(ROTATION, uprightAt(at));
    _busy.after(2 * ANIM_TIME, [&girl] { girl.showLists(); });
    _busy.after(3 * ANIM_TIME, [this] {
        playSound(SOUND_SHUFFLE);
        _rules->showStuffs();
        _taking = true;
        // All worlds are covered, since balls lie on the moons too. No ball has been picked before
        // this moment, so none has to stay hidden.
        for (Globe& view : _globes) {
            for (std::size_t i = 0; i < view.balls.size(); ++i) {
                Image& ball = *view.balls[i];
                ball.setVisible(true);
                ball.setAlpha(0);
                _busy.tween(ball, FADE_TIME).to(ALPHA, 1);
            }
        }
    });
}

// The veil is added last, above all else. The lists and the boy's stack are cleared while it is
// fully black, at 0.3 s, and it is gone at 0.6 s. The result is sent after its own delay,
// independent of the veil.
void PlayGround::endLevel(Result result, Seconds after) {
    addChild(_veil);
    _veil->setAlpha(0);
    _busy.tween(*_veil, FADE_TIME).to(ALPHA, 1).then([this] {
        _boy->carry({});
        _girl->reset();
        _busy.tween(*_veil, FADE_TIME).to(ALPHA, 0).then([this] { _veil->removeFromParent(); });
    });
    _busy.after(after, [this, result] { bubble(LEVEL_COMPLETE, {result}); });
}

void PlayGround::launchMeteor() {
    const int start = _startColumns.front();
    const int end = _endColumns.front();
    std::rotate(_startColumns.begin(), _startColumns.begin() + 1, _startColumns.end());
    std::rotate(_endColumns.begin(), _endColumns.begin() + 1, _endColumns.end());
    const double height = scaledHeight();
    Image& meteor = *_meteor;
    meteor.killTweens();
    meteor.setPosition(Point{TILE_SIZE * start + TILE_SIZE / 2, 0} - _space->position());
    // The picture points straight down when both columns are equal, and turns by the slope of its
    // path otherwise.
    meteor.setRotation(-std::atan2((end - start) * TILE_SIZE, height));
    meteor.setAlpha(1);
    meteor.setVisible(true);
    // Not part of _busy: a new level would otherwise stop a meteor halfway and leave it hanging,
    // as it is hidden only at the end.
    tween(meteor, 1s)
        .moveTo(Point{TILE_SIZE * end + TILE_SIZE / 2, height} - _space->position())
        .to(ALPHA, 0)
        .then([&meteor] { meteor.setVisible(false); });
}

}  // namespace velko::bontewinter
