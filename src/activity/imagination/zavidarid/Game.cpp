/*
 * Stages one attempt at a level, from laying out the board to reporting its result. Two scales
 * meet here: Waterworks reckons in world units and the pictures in design units, CANVAS_SCALE
 * times as large, so points are divided on the way in and multiplied on the way out. prepare
 * builds the board around a fresh Waterworks, touches add strokes to it, and once the faucet is
 * open the frame handler flow shows its drops. A filled cup and the Retry button both end in
 * settle, which reports and then clears the board.
 */
#include "Game.h"

#include "activity/common/Areas.h"

namespace velko::zavidarid {
namespace {

constexpr Seconds REPORT_DELAY = 1s;
constexpr Seconds CLEAR_DELAY = 0.5s;
constexpr double STONE_OPACITY = 0.75;
constexpr Color BLOCK_COLOR = 0x00FFFF;
constexpr double ICE_BEVEL = 24;
constexpr Color TIMBER_RIM_COLOR = 0xA96F3A;
constexpr Matrix TO_DESIGN = Matrix::scaling(CANVAS_SCALE, CANVAS_SCALE);

// The screen's height in world units.
int canvasHeight() {
    return scaledHeight() / CANVAS_SCALE;
}

/// What does not move is cut from ice, lit from above. The outline is in world units.
void drawIce(Shape& shape, const Path& outline) {
    const Path path = outline.transformed(TO_DESIGN);
    const Rect box = path.bounds();
    const std::vector<Shade> shades{
        {mix(BLOCK_COLOR, WHITE, 0.55)}, {BLOCK_COLOR}, {mix(BLOCK_COLOR, 0x1478C8, 0.6)}};
    shape.fill(path, {.gradient = Gradient{box.at(TOP_CENTER), box.at(BOTTOM_CENTER), shades}});
    shape.stroke(path, {.color = mix(BLOCK_COLOR, WHITE, 0.8), .width = 3});

    // What is thick enough has a raised face, with a glint across its first corner.
    if (box.height <= 3 * ICE_BEVEL) return;
    // Read from right to left: the centre moves to the origin, the outline shrinks, and the centre
    // moves back. The face loses ICE_BEVEL in all, half on either side: a box 240 wide is scaled
    // by 0.9 to 216, leaving 12 at each edge.
    const Matrix shrink = Matrix::translation(box.center()) *
                          Matrix::scaling(1 - ICE_BEVEL / box.width, 1 - ICE_BEVEL / box.height) *
                          Matrix::translation(-box.center());
    const Path face = path.transformed(shrink);
    shape.fill(face, {.alpha = 0.25});
    const Point corner = face.contours().front().points.front();
    // The two strokes run side by side across the corner, the second farther in and longer.
    for (const double reach : {1.3, 2.0}) {
        shape.stroke(
            Path::line(corner + Point{0.4, reach} * ICE_BEVEL, corner + Point{reach * 0.7, 0.9} * ICE_BEVEL),
            {.color = WHITE, .width = 5, .alpha = 0.8});
    }
}

/// In design units, centred on its position.
Ptr<Node> makePicture(const Kinetic& kinetic) {
    const bool isBall = kinetic.kind == Kinetic::Kind::ball;
    const Size size = kinetic.box.size() * CANVAS_SCALE;
    auto picture = make<Image>(isBall ? "beach_ball" : "wood_texture");
    if (isBall) {
        picture->setSize(size);
    } else {
        // Timber repeats its texture at natural size, where the ball's picture is stretched to its
        // box.
        picture->tile(size);
        picture->add<Shape>()->stroke(Path::rect(Rect{{}, size}.inflated(-1)), {TIMBER_RIM_COLOR, 3});
    }
    picture->setAnchor(CENTER);
    return picture;
}

}  // namespace

void Game::build() {
    for (const XmlNode level : dataXML().children("level")) {
        _levels.push_back(Level::parse(Json::parse(level.text(), "a level"), canvasHeight()));
    }
    // The play's world lies below the dashboard, at the stage's own proportions; the tutorial fits its demo
    // below its band itself.
    const Rect stage = stageRect();
    const Rect area = isInstruction() ? stage : belowDashboard();
    // The smaller ratio fits both ways. With a stage of 1280 by 800 and an area of 1280 by 640 it
    // is 0.8, so the container is 1024 wide and starts 128 from the area's left edge.
    const double scale = std::min(area.width / stage.width, area.height / stage.height);
    _itemContainer = add<Node>({.at = {area.center().x - stage.width * scale / 2, area.y}, .scale = scale});
    // Made without a parent: prepare adds it to the container for each attempt, and this pointer
    // keeps it when clearGame removes the children.
    _drawCanvas = make<WaterLayer>(canvasHeight());
    _drawCanvas->place({.scale = CANVAS_SCALE, .touchable = false});
    _btnRetry = add<Button>({.at = {0, stageCenter().y}, .anchor = CENTER_LEFT}, make<Image>("retry"));

    listen(*_btnRetry, TRIGGERED, [this] { settle(FAIL); });
    eachFrame([this] { flow(); });
}

void Game::prepare(int level) {
    // Any earlier attempt must be gone before its level, flags and Waterworks are replaced.
    clearGame();
    _level = level;
    _levelComplete = false;
    const Level& plan = _levels.at(level - 1);
    const Site site{canvasHeight(), plan.faucet.pick(rng()), plan.cup.pick(rng())};
    // Must come before the add methods, which read the site and the obstacles from it. The order
    // of those calls is also the order of layers, from the stones at the back to the faucet in
    // front.
    _waterworks.emplace(plan, site);

    addStones(plan);
    _itemContainer->addChild(_drawCanvas);
    addDrawingSurface();
    _itemContainer->add<Image>({.at = {site.cupX * CANVAS_SCALE, scaledHeight()}, .anchor = BOTTOM_CENTER},
                               "smiling_cup");
    addObstacles(plan);
    // Last, so that nothing hanging in front of it can keep the faucet from a finger.
    addFaucet();
}

void Game::init(int /*level*/) {
    setTouchable(true);
    _itemContainer->setTouchable(true);
}

void Game::clearGame() {
    // Comes first because flow uses _waterworks whenever the game is playing, and the last line
    // here empties it.
    setPlaying(false);
    _itemContainer->setTouchable(false);
    _itemContainer->removeChildren();
    _drawCanvas->show({});
    _waterworks.reset();
}

void Game::addStones(const Level& level) {
    for (const Rect& area : level.impassibles) {
        const Rect box = TO_DESIGN.map(area);
        _itemContainer->add<Image>({.at = box.origin(), .alpha = STONE_OPACITY}, "stone_wall")
            ->tile(box.size());
    }
}

void Game::addDrawingSurface() {
    _currPath = _itemContainer->add<Pipework>();
    // A new catcher is made for each attempt, so the one openFaucet switched off need not be
    // switched on again.
    _routeCanvas = addTouchCatcher(*_itemContainer);
    _routeCanvas->listen(TOUCH_BEGAN, [this](const Touch& touch) {
        _waterworks->beginStroke(touch.in(*_itemContainer) / CANVAS_SCALE);
        _currPath->begin();
    });
    _routeCanvas->listen(TOUCH_MOVED, [this](const Touch& touch) { extendStroke(touch); });
    for (const auto* end : {&TOUCH_ENDED, &TOUCH_CANCELLED}) {
        _routeCanvas->listen(*end, [this] {
            // A finger may still be down when the board is cleared, and its end can then arrive
            // with no Waterworks left.
            if (_waterworks) _waterworks->endStroke();
        });
    }
}

void Game::addFaucet() {
    _faucet = _itemContainer->add<Faucet>({.at = {_waterworks->site().faucetX * CANVAS_SCALE, 0}},
                                          _itemContainer->y() / _itemContainer->scaleY());
    _faucet->listen(TOUCH_ENDED, [this] { openFaucet(); });
}

void Game::addObstacles(const Level& level) {
    for (const Block& block : level.blocks) {
        // A block is outlined around the origin and then placed and rotated by its node, whereas
        // polygons already carry their places in the world.
        const Point center = _waterworks->site().centerOf(block) * CANVAS_SCALE;
        drawIce(*_itemContainer->add<Shape>({.at = center, .rotation = block.angle}),
                Path::rect(Rect::around({}, BLOCK_SIZE)));
    }
    const auto polygons = _itemContainer->add<Shape>({.touchable = false});
    for (const auto& corners : level.polygons) drawIce(*polygons, Path::polygon(corners));

    // Bodies place their pictures in world units.
    const auto world = _itemContainer->add<Node>({.scale = CANVAS_SCALE});
    for (std::size_t i = 0; i < level.kinetics.size(); ++i) {
        const Ptr<Node> picture = makePicture(level.kinetics[i]);
        // Cancels the scale of the parent, since makePicture has already sized the picture in
        // design units.
        picture->setScale(1.0 / CANVAS_SCALE);
        world->addChild(picture);
        // Pictures and bodies are paired by index, so obstacles must keep the order of the level's
        // kinetics.
        _waterworks->obstacles()[i]->carry(*picture);
    }
}

void Game::extendStroke(const Touch& touch) {
    const Point point = touch.in(*_itemContainer);
    // A segment that Waterworks turns down is not drawn, so the picture shows just what the water
    // will meet.
    if (!_waterworks->extendStroke(point / CANVAS_SCALE)) return;
    _currPath->extend(_itemContainer->fromStage(touch.previous), point);
}

void Game::openFaucet() {
    _faucet->unlock();
    // The faucet opens once in an attempt, and from then on no new stroke can begin.
    _faucet->setTouchable(false);
    _routeCanvas->setTouchable(false);
    _waterworks->open();
}

void Game::flow() {
    // Covers the time before play starts and after the board is cleared, when there may be no
    // Waterworks to step.
    if (!isPlaying()) return;
    _waterworks->step();
    _drawCanvas->show(_waterworks->drops());
    if (_waterworks->isFilled()) settle(SUCCESS);
}

void Game::settle(Result result) {
    // The first result wins. The cup may stay filled for many frames, and Retry may be pressed
    // just as it fills, yet one report is sent. The playing test stands first, so a call outside
    // play leaves the flag untouched.
    if (!isPlaying() || std::exchange(_levelComplete, true)) return;
    setTouchable(false);
    after(REPORT_DELAY, [this, result] { report(result); });
    // Clearing follows at 1.5 s, half a second after the report, so the final picture stays in
    // view meanwhile.
    after(REPORT_DELAY + CLEAR_DELAY, [this] { clearGame(); });
}

}  // namespace velko::zavidarid
