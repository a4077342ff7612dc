#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "Game.h"
#include "PlayGround.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Shape.h"

namespace velko::zadiz {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int TILE_SCORE = 10;  // for each tile of a loop, its start counted twice
constexpr Color BG_COLOR = 0x552211;
constexpr Seconds NEXT_LEVEL = 1s;

Backdrop table() {
    return {.texture = "wood6", .fit = Fit::tiled, .tint = BG_COLOR};
}

/// Below this height the board leaves room only at its sides, and the play's toys stand there.
constexpr int SHORT_SCREEN = 840;

/// The board's frame, the buttons' console and the toys round them, on the table where the play lays them
/// out; `name` is the picture of the tallest screen or of a short one.
Ptr<Node> makeFrame(const std::string& name = "frame") {
    auto frame = make<Image>(name);
    frame->place({.at = {0, std::trunc((scaledHeight() - frame->height()) / 2)}, .touchable = false});
    return frame;
}

/// A square loop of `side` cells, each `cell` across, that has just closed and lights up, from its top-left
/// corner. Its cells are named by their place on its frame, 1 to 3 along each way; the middle is empty.
void addLitLoop(Node& into, Point corner, int side, double cell) {
    const auto place = [side](int i) { return i == 0 ? 1 : i == side - 1 ? 3 : 2; };
    for (int row = 0; row < side; ++row) {
        for (int col = 0; col < side; ++col) {
            if (place(row) == 2 && place(col) == 2) continue;
            into.add<Image>(
                {.at = corner + Point{col * cell, row * cell}, .scale = cell / TILE_SIZE, .touchable = false},
                "block_highlight_" + std::to_string(place(row)) + std::to_string(place(col)));
        }
    }
}

}  // namespace

/// "Zadiz": lay the pieces of track that come one by one so that they close loops, one loop on the first
/// level and five on the fifth; each piece has a few seconds before it is laid where it stands.
class Zadiz : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player close one loop with six pieces.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    /// The demo stands on the play's table, as in the play.
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void initGame() override;
    void newLevel() override;
    void onUpdateScore(const LevelResult& step) override;
    void onLevelComplete(const LevelResult& level) override;

    /// The piece's seconds, or 0 from a loop's points until the next piece.
    int _shownTime = 0;
};

Setup Zadiz::setup() {
    return {
        .backdrop = table(),
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::goal,
                                      .value = [this] { return game().noLoops(); },
                                      .limit = [this] { return level(); }},
                      .center = DashBox{.label = Label::time, .value = [this] { return _shownTime; }}},
        .flow = {.levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 0s, .initAfter = NEXT_LEVEL},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .finish = {.curtainAfter = 0s}},
    };
}

std::vector<Scene> Zadiz::scenes(Tutorial& tutorial) {
    const auto restart = [&tutorial] {
        Game& demo = tutorial.demo();
        demo.prepare(1);
        demo.after(NEXT_LEVEL, tutorial.start(1));
    };
    return {
        {.enter = [&tutorial] { tutorial.demo().prepare(1); }},
        {.enter = restart,
         .touchable = true,
         .until = Gate::success,
         .onFail =
             [&tutorial, restart] {
                 tutorial.demo().setTouchable(true);
                 restart();
             }},
        {.until = Gate::playButton},
    };
}

namespace {

/// Lays the playroom round the first lesson's board, on the floorboards of the paper: toys of the railway
/// town in the rooms that the board's frame and its toys leave to their sides, above and below them, each as
/// large as its room lets it, from the scale of the frame's own toys up to their whole size. A room too small
/// for its toy at that scale is left as floor; nothing stands under the band, by the board or under the arrow
/// that leads on. Where the track stands above the frame, a rug lies on the floor between the two, under the
/// frame's kite and abacus and clear of its board.
void furnishRoom(Node& room, const Rect& table, const Rect& board, const Rect& arrow, double toyScale) {
    constexpr double BAND = 96;  // the band of two lines at the top
    constexpr double MARGIN = 8;
    constexpr double LARGEST = 1;
    constexpr double FRAME_RIM = 16;  // the frame's wood round the board, at the demo's scale
    const Size stage = stageRect().size();

    const Rect open = Rect{0, BAND, stage.width, stage.height - BAND}.inflated(-MARGIN);
    const auto stand = [&](const std::string& name, const Rect& area) -> Ptr<Image> {
        const Texture toy = texture(name);
        const double scale = std::min({LARGEST, area.width / toy.width(), area.height / toy.height()});
        if (scale < toyScale) return nullptr;
        return room.add<Image>({.at = area.center(), .anchor = CENTER, .scale = scale, .touchable = false},
                               toy);
    };
    const double left = table.x - MARGIN;
    const Rect leftSide{open.x, open.y, left - open.x, open.height};
    stand("room_blocks", Rect{leftSide.x, leftSide.y, leftSide.width, leftSide.height / 2});
    stand("room_chest", Rect{leftSide.x, leftSide.center().y, leftSide.width, leftSide.height / 2});
    const double right = table.right() + MARGIN;
    const double belowArrow = arrow.bottom() + MARGIN;
    stand("room_crayons", Rect{right, belowArrow, open.right() - right, open.bottom() - belowArrow});
    const double aboveArrow = arrow.y - MARGIN;
    stand("room_ball", Rect{right, open.y, open.right() - right, aboveArrow - open.y});
    if (const Ptr<Image> track =
            stand("room_track", Rect{table.x, open.y, table.width, table.y - MARGIN - open.y})) {
        const double top = track->stageBounds().bottom() + MARGIN;
        stand("room_rug", Rect{table.x, top, table.width, board.y - FRAME_RIM - MARGIN - top});
    }
    const double below = table.bottom() + MARGIN;
    stand("room_road", Rect{table.x, below, table.width, open.bottom() - below});
}

}  // namespace

// The demo stands at three quarters of its size in the middle of the screen, in the frame of the play's
// board, which is drawn for the board where the play lays it out and so stands at the demo's scale and place;
// the floor of the paper shows round it, where the play has its table.
void Zadiz::arrangeDemo(Tutorial& tutorial) {
    constexpr double DEMO_SCALE = 0.75;
    // The table's picture is drawn for a screen this tall, centred on a lower one; its front row of toys
    // begins this far down it.
    constexpr double TABLE_HEIGHT = 960;
    constexpr double TABLE_FRONT = 834;
    Game& demo = tutorial.demo();
    demo.setScale(DEMO_SCALE);
    const Rect bounds = demo.bounds();
    const Size stage = stageRect().size();
    demo.setPosition({static_cast<double>(static_cast<int>(stage.width - bounds.width) >> 1),
                      static_cast<double>(static_cast<int>(stage.height - bounds.height) >> 1)});
    // The frame shows as much of itself as the play does at this height, down to the row of toys along the
    // table's front: on a tall screen that row would run off the bottom edge, so the frame ends above it.
    const Ptr<Node> table = make<Node>();
    table->setTouchable(false);
    table->addChild(makeFrame());
    table->place({.at = demo.position(), .scale = DEMO_SCALE});
    const double front = TABLE_FRONT - std::trunc((TABLE_HEIGHT - stage.height) / 2);
    const Size shown{stage.width, std::min(stage.height, front)};
    table->setClipRect(Rect{{0, 0}, shown});
    tutorial.gameContainer().addChildAt(table, 0);
    demo.prepare(1);
    const Ptr<Node> room = make<Node>();
    room->setTouchable(false);
    furnishRoom(*room, Rect{table->position(), shown * DEMO_SCALE}, demo.playground().stageBounds(),
                tutorial.nextArrow().stageBounds(), DEMO_SCALE);
    tutorial.gameContainer().addChildAt(room, 0);
}

namespace {

/// Stands the country round the railway town on the lawn, each thing as large as its room lets it: trees in
/// the gaps between the pieces, down to the band's edge, and a pasture, a farmyard and flowers on the grass
/// above the pieces, reaching over the gaps as far as the trees there leave room. Where a thing above would
/// stand plainly larger with the gaps beside it to itself, the trees there give way to it, so that a low
/// strip holds a few large things rather than many small ones. Nothing covers a piece; a room too small for
/// a thing to read is left as grass.
void dressCountry(Node& country, const std::vector<Rect>& pieces, double ground) {
    constexpr double MARGIN = 8;
    constexpr double LEAST = 40;
    constexpr double LARGEST = 1.3;
    constexpr double GIVE_WAY = 1.25;
    constexpr std::array BETWEEN{"title_tree", "title_pine", "title_tree", "title_pine"};
    constexpr std::array ABOVE{"title_flowers", "title_flowers", "title_pasture", "", "title_farmyard"};
    const auto fit = [&](const Texture& thing, const Rect& room) {
        if (room.width < LEAST || room.height < LEAST) return 0.0;
        const double scale = std::min({LARGEST, room.width / thing.width(), room.height / thing.height()});
        return thing.height() * scale < LEAST ? 0.0 : scale;
    };
    const auto stand = [&](const Texture& thing, const Rect& room, double scale) {
        if (scale == 0) return;
        country.add<Image>({.at = {room.center().x, room.bottom()},
                            .anchor = BOTTOM_CENTER,
                            .scale = scale,
                            .touchable = false},
                           thing);
    };
    struct Placing {
        Rect room;
        double scale = 0;
    };
    const std::size_t count = pieces.size();
    std::vector<Placing> trees(count);
    std::vector<double> gapTops(count, ground);
    for (std::size_t k = 0; k + 1 < count && k < BETWEEN.size(); ++k) {
        const double left = pieces[k].right() + MARGIN;
        trees[k].room = Rect{left, MARGIN, pieces[k + 1].x - MARGIN - left, ground - MARGIN};
        const Texture thing = texture(BETWEEN[k]);
        trees[k].scale = fit(thing, trees[k].room);
        if (trees[k].scale > 0) gapTops[k] = trees[k].room.bottom() - thing.height() * trees[k].scale;
    }
    const auto giveWay = [&](std::size_t gap) {
        trees[gap].scale = 0;
        gapTops[gap] = ground;
    };
    for (std::size_t k = 0; k < count && k < ABOVE.size(); ++k) {
        if (*ABOVE[k] == 0) continue;
        const Rect& piece = pieces[k];
        const Texture thing = texture(ABOVE[k]);
        const Rect narrow{piece.x, MARGIN, piece.width, piece.y - 2 * MARGIN};
        const double left = k > 0 ? (pieces[k - 1].right() + piece.x) / 2 : piece.x;
        const double right = k + 1 < count ? (piece.right() + pieces[k + 1].x) / 2 : piece.right();
        double foot = piece.y;
        if (k > 0) foot = std::min(foot, gapTops[k - 1]);
        if (k + 1 < count) foot = std::min(foot, gapTops[k]);
        const Rect wide{left, MARGIN, right - left, foot - 2 * MARGIN};
        const Rect open{left, MARGIN, right - left, piece.y - 2 * MARGIN};
        Placing best{narrow, fit(thing, narrow)};
        if (const double scale = fit(thing, wide); scale > best.scale) best = {wide, scale};
        if (const double scale = fit(thing, open); scale > GIVE_WAY * best.scale) {
            best = {open, scale};
            if (k > 0) giveWay(k - 1);
            if (k + 1 < count) giveWay(k);
        }
        stand(thing, best.room, best.scale);
    }
    for (std::size_t k = 0; k + 1 < count && k < BETWEEN.size(); ++k)
        stand(texture(BETWEEN[k]), trees[k].room, trees[k].scale);
}

/// On a low strip the pieces leave little room above them, so the country stands in the gaps between them:
/// tall trees, each filling its gap from the band's edge up, and a cow and a ewe grazing above the arch, all
/// at the one scale that the narrowest of those rooms allows. Nothing covers a piece.
void dressGaps(Node& country, const std::vector<Rect>& pieces, double ground) {
    constexpr double MARGIN = 8;
    constexpr std::array BETWEEN{"title_oak", "title_poplar", "title_poplar"};
    constexpr std::size_t GRAZED = 4;  // the arch, the widest piece
    struct Placing {
        std::string name;
        Rect room;
    };
    std::vector<Placing> placings;
    for (std::size_t k = 0; k + 1 < pieces.size() && k < BETWEEN.size(); ++k) {
        const double left = pieces[k].right() + MARGIN;
        placings.push_back(
            {BETWEEN[k], Rect{left, MARGIN, pieces[k + 1].x - MARGIN - left, ground - MARGIN}});
    }
    if (GRAZED < pieces.size() && !placings.empty()) {
        const Rect& arch = pieces[GRAZED];
        const double left = std::max(placings.back().room.right(), pieces[GRAZED - 1].right()) + MARGIN;
        placings.push_back({"title_grazing", Rect{left, MARGIN, arch.right() - left, arch.y - 2 * MARGIN}});
    }
    double scale = 1;
    for (const Placing& placing : placings) {
        const Texture thing = texture(placing.name);
        scale = std::min({scale, placing.room.width / thing.width(), placing.room.height / thing.height()});
    }
    for (const Placing& placing : placings) {
        const Point foot = placing.name == "title_grazing"
                               ? Point{pieces[GRAZED].center().x, placing.room.bottom()}
                               : Point{placing.room.center().x, placing.room.bottom()};
        country.add<Image>({.at = foot, .anchor = BOTTOM_CENTER, .scale = scale, .touchable = false},
                           placing.name);
    }
}

}  // namespace

void Zadiz::arrangeTitle(Node& picture) {
    // The five kinds in a row, each centred on its bounds, on the play's lawn, which runs from side to side.
    // In the room after the last a loop of three by three, with a house in it and a train on it, has just
    // closed and lights up, as in play.
    constexpr double ROW_X = 100;
    constexpr double ROW_STEP = 200;
    constexpr double MARGIN = 8;
    constexpr int LOOP_SIDE = 3;
    constexpr double HOUSE_SIZE = 1.5;  // in cells
    const Rect quarter = titleQuarter();
    const double rowY = std::floor(stageRect().height / 4);
    const auto lawn = picture.add<Shape>({.touchable = false});
    const auto country = picture.add<Node>({.touchable = false});
    std::vector<Rect> placed;
    for (int kind = 0; kind < NO_KINDS; ++kind) {
        const auto block = picture.add<Block>(kind, 0);
        block->setTouchable(false);
        const Rect bounds = block->bounds();
        block->moveBy(Point{ROW_X + ROW_STEP * kind, rowY} - bounds.center());
        placed.push_back(block->bounds());
    }
    // The lawn runs on under the name band, where the pieces reach, and leaves the lower half to the paper.
    lawn->fill(Path::rect(Rect{0, 0, quarter.width, std::floor(stageRect().height / 2)}),
               {.texture = texture("tile_green"), .textureOrigin = placed.front().at(TOP_LEFT)});
    constexpr double LOW_STRIP = 200;  // a row this high leaves no room above it for the farms
    if (rowY < LOW_STRIP) {
        dressGaps(*country, placed, rowY);
    } else {
        dressCountry(*country, placed, rowY);
    }
    const double lastRight = placed.back().right();

    const Rect room = Rect::between({lastRight, 0}, quarter.at(BOTTOM_RIGHT)).inflated(-MARGIN);
    const double cell = std::min(room.width, room.height) / LOOP_SIDE;
    const Point corner = room.center() - Point{1, 1} * (LOOP_SIDE * cell / 2);
    addLitLoop(picture, corner, LOOP_SIDE, cell);
    const auto addToy = [&](const std::string& name, Point centre, double size) {
        picture.add<Image>(
            {.at = centre, .anchor = CENTER, .scale = cell / TILE_SIZE * size, .touchable = false}, name);
    };
    addToy("title_house", corner + Point{1.5, 1.6} * cell, HOUSE_SIZE);
    addToy("title_train", corner + Point{1.5, 0.45} * cell, 1);
}

void Zadiz::initGame() {
    bgContainer().addChild(makeFrame(scaledHeight() < SHORT_SCREEN ? "frame_short" : "frame"));
    Activity::initGame();
}

void Zadiz::newLevel() {
    playSound(SOUND_SHUFFLE);
    _shownTime = 0;
    Activity::newLevel();
}

void Zadiz::onUpdateScore(const LevelResult& step) {
    if (step.score.value_or(0) > 0) {
        award(TILE_SCORE * *step.score);
        _shownTime = 0;
    } else {
        _shownTime = game().remainedTime();
    }
    updateDashboard();
}

void Zadiz::onLevelComplete(const LevelResult& level) {
    if (level.result != SUCCESS) return showGameOver();
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Zadiz>(std::move(gameData), host);
}

}  // namespace velko::zadiz
