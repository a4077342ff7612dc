#include "Game.h"

#include "activity/common/Areas.h"
#include "engine/input/Touch.h"

namespace velko::snake {
namespace {

constexpr Size FIELD_SIZE{COLS * TILE_SIZE, ROWS* TILE_SIZE};
/// Drawn from the edge of the dashboard.
constexpr int TOP_MARGIN = DASHBOARD_BAND;
/// How far the garden's pieces keep from the wall, and where the wall's shadow falls, from its corner less
/// the shadow's blur.
constexpr double GARDEN_GAP = 4;
constexpr Point GARDEN_SHADOW_OFFSET{-24 + 6, -24 + 9};

Point fieldCorner() {
    return {(stageRect().width - FIELD_SIZE.width) / 2,
            TOP_MARGIN + (scaledHeight() - TOP_MARGIN - static_cast<int>(FIELD_SIZE.height)) / 2};
}

/// The field with the wall round it.
Rect walledField() {
    return {fieldCorner() - Point{TILE_SIZE, TILE_SIZE},
            Size{FIELD_SIZE.width + 2 * TILE_SIZE, FIELD_SIZE.height + 2 * TILE_SIZE}};
}

Point cornerOf(Cell cell) {
    return {cell.col * TILE_SIZE, cell.row * TILE_SIZE};
}

/// Gives the layer one picture for each of the pieces, on its cell.
void layOut(Node& layer, const std::vector<std::pair<Cell, Texture>>& pieces) {
    while (layer.children().size() > pieces.size()) layer.children().back()->dispose();
    while (layer.children().size() < pieces.size()) layer.add<Image>(pieces.front().second);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        auto& picture = static_cast<Image&>(*layer.children()[i]);
        picture.setTexture(pieces[i].second);
        picture.setPosition(cornerOf(pieces[i].first));
    }
}

std::string bodyPicture(const Segment& segment) {
    if (!segment.joint) return {};
    return "body_" + std::to_string(segment.joint->first) + std::to_string(segment.joint->second);
}

}  // namespace

void Game::build() {
    addTouchCatcher(*this);
    addGarden();
    _field = add<Node>({.at = fieldCorner()});
    _field->add<Image>({.at = {-TILE_SIZE, -TILE_SIZE}}, "wall_tile")
        ->tile({FIELD_SIZE.width + 2 * TILE_SIZE, FIELD_SIZE.height + 2 * TILE_SIZE});
    _field->add<Image>("floor_tile")->tile(FIELD_SIZE);
    _snakeLayer = _field->add<Node>();
    // The item layer holds the fruit and the walls.
    const auto items = _field->add<Node>();
    _fruit = items->add<Image>("item_fruit");
    _wallLayer = items->add<Node>();

    listen(TOUCH_ENDED, [this](const Touch& touch) { steer(touch.position); });
}

// The garden lies on the lawn round the wall and takes no touch, so that a touch anywhere still steers: the
// wall's shadow under it, the beds beside it, and above and below it where the screen leaves room. The
// tutorial's field lies on the pea patch of its paper, which shows beside it round a few of the garden's
// things: only where the screen leaves room above and below the field do beds stand there.
void Game::addGarden() {
    const Rect wall = walledField();
    Node& garden = *add<Node>({.touchable = false});
    garden.add<Image>({.at = wall.origin() + GARDEN_SHADOW_OFFSET}, "field_shadow");
    const bool beds = !isInstruction();
    garden.add<Image>({.at = {wall.x - GARDEN_GAP, wall.y}, .anchor = TOP_RIGHT},
                      beds ? "garden_left" : "garden_side_left");
    garden.add<Image>({.at = {wall.right() + GARDEN_GAP, wall.y}},
                      beds ? "garden_right" : "garden_side_right");
    const double aboveTop = wall.y - GARDEN_GAP - texture("garden_above").size().height;
    if (aboveTop >= DASHBOARD_BAND) garden.add<Image>({.at = {0, aboveTop}}, "garden_above");
    const double belowTop = wall.bottom() + GARDEN_GAP;
    if (belowTop + texture("garden_below").size().height <= scaledHeight()) {
        garden.add<Image>({.at = {0, belowTop}}, "garden_below");
    }
}

void Game::prepare(int /*level*/) {
    stop();
    _board.reset(rng().pick(DIRECTIONS));
    show();
}

void Game::init(int /*level*/) {
    _crawling.cancel();
    _crawling = every(STEP_TIME, [this] { crawl(); });
}

void Game::stop() {
    BaseGame::stop();
    _crawling.cancel();
}

void Game::steer(Point onStage) {
    if (!isPlaying()) return;
    playSound(SOUND_SELECT);
    _board.steer(_field->fromStage(onStage));
}

void Game::crawl() {
    if (!isPlaying()) return;
    ++_steps;
    const Board::Step step = _board.step();
    show();
    switch (step) {
        case Board::Step::crawled: return;
        case Board::Step::ate:
            playSound(SOUND_CORRECT);
            emit(UPDATE_SCORE, {.result = SUCCESS, .score = FRUIT_SCORE});
            return;
        case Board::Step::died:
            playSound(SOUND_WRONG);
            stop();
            report(FAIL);
            return;
    }
}

// The pictures are kept and given their cells and textures anew, the head first.
void Game::show() {
    const std::vector<Segment>& body = _board.body();
    std::vector<std::pair<Cell, Texture>> snake{
        {_board.head(), textures("head_").at(wayNumber(_board.facing()))}};
    for (const Segment& segment : body) {
        const std::string name = bodyPicture(segment);
        snake.emplace_back(segment.cell, name.empty() ? textures("body_").front() : texture(name));
    }
    // The last piece ends in the tip of the tail, whatever it joined before the piece behind it went.
    if (!body.empty()) {
        const Cell towardHead = body.size() == 1 ? _board.head() : body[body.size() - 2].cell;
        if (const std::optional<int> side = sideOf(body.back().cell, towardHead)) {
            snake.back().second = textures("tail_").at(*side);
        }
    }
    std::vector<std::pair<Cell, Texture>> items;
    for (const Cell wall : _board.walls()) items.emplace_back(wall, texture("wall_tile"));
    layOut(*_snakeLayer, snake);
    layOut(*_wallLayer, items);

    _fruit->setVisible(_board.fruit().has_value());
    if (_board.fruit()) _fruit->setPosition(cornerOf(*_board.fruit()));
}

}  // namespace velko::snake
