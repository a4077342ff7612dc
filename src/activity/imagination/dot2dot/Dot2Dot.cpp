#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::dot2dot {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int SUCCESS_SCORE = 20;
constexpr Color BG_COLOR = 0x0071B9;
/// How many tiles out from its home the left mole of the title has laid its bridge; the right one has laid
/// one fewer.
constexpr int TITLE_BRIDGE = 2;
/// How much nearer than in play the title draws the swamp.
constexpr double TITLE_NEARER = 1.5;

}  // namespace

/// "Dodoru Zidurez": lay one bridge from a mole's home to the other's over every swamp tile, five times in
/// two minutes; the seconds left become points.
class Dot2Dot : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Tells the story, lets the player lay the bridge of the first board, and shows one of the next level.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup Dot2Dot::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1.5s},
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_CORRECT},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s, .labelAfter = 1s},
                            .curtainAfter = 2s,
                            .stopsSounds = true}},
    };
}

std::vector<Scene> Dot2Dot::scenes(Tutorial& tutorial) {
    // The finished board clears itself; a board of the next level stands still behind the play button.
    const auto showNextBoard = [&tutorial] { tutorial.demo().prepare(2); };
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.enter = showNextBoard, .until = Gate::playButton}};
}

// The board drawn nearer, so that the tiles, homes and moles read large while the bridge is shown and drawn;
// the meadow's edges stay in the frame.
void Dot2Dot::arrangeDemo(Tutorial& tutorial) {
    constexpr double NEARER = 1.3;
    Game& demo = tutorial.demo();
    demo.prepare(1);
    // The board in the middle of the screen that the message band leaves, the meadow round it.
    const Point board = demo.playground().boundsIn(demo).center();
    demo.place({.at = demoArea(0).center() - board * NEARER, .scale = NEARER});
    demo.keepMeadowAtScreenSize();
}

// A row of swamp across the screen, drawn nearer than in play, with both homes and their moles at work on a
// bridge that meets in the middle but for one tile, on the meadow of the play among its trees, pond, flowers
// and the moles' timber.
void Dot2Dot::arrangeTitle(Node& picture) {
    constexpr std::array MEADOW{"title_tree",    "title_pond",      "title_timber",
                                "title_flowers", "title_mushrooms", "title_pine"};
    // How far the meadow's things stand behind the swamp's row, what they leave clear at the top, and the
    // least of their size that the strip may shrink them to before it leaves them out.
    constexpr double BEHIND = 36;
    constexpr double MARGIN = 6;
    constexpr double LEAST = 0.6;
    const double tile = TILE_SIZE * TITLE_NEARER;
    // As many whole tiles as the screen is wide, in the middle.
    const int cols = static_cast<int>(stageRect().width / tile);
    const double left = std::floor((stageRect().width - cols * tile) / 2);
    const std::array homeCols{1, cols - 2};
    const double top = titleArea().bottom() - tile;

    picture.add<Image>({.touchable = false}, "ground")->tile(titleQuarter().size());
    const Rect area = titleArea();
    const double share = area.width / MEADOW.size();
    for (std::size_t i = 0; i < MEADOW.size(); ++i) {
        const Texture thing = texture(MEADOW[i]);
        const double scale = std::min(1.0, (top + BEHIND - MARGIN) / thing.height());
        if (scale < LEAST) continue;
        picture.add<Image>({.at = {area.x + share * (static_cast<double>(i) + 0.5), top + BEHIND},
                            .anchor = BOTTOM_CENTER,
                            .scale = scale,
                            .touchable = false},
                           thing);
    }
    const auto row = picture.add<Node>({.at = {left, top}, .scale = TITLE_NEARER, .touchable = false});
    for (int col = 0; col < cols; ++col) {
        row->add<Clip>({.at = {col * TILE_SIZE, 0.0}, .touchable = false}, "swamp_",
                       Playback{.fps = swampRate()});
    }
    // The left mole has laid its bridge two tiles out from its home, the right one a tile, as in play.
    for (const int step : {1, -1}) {
        const int home = homeCols[step > 0 ? 0 : 1];
        std::vector<Cell> path;
        for (int i = 0; i <= (step > 0 ? TITLE_BRIDGE : TITLE_BRIDGE - 1); ++i)
            path.push_back({.col = home + step * i, .row = 0});
        for (const Rect& piece : bridgePieces(path))
            row->add<Image>({.at = piece.origin(), .touchable = false}, "bridge_hor")->tile(piece.size());
    }
    for (int i = 0; i < 2; ++i) {
        const Point corner{homeCols[i] * TILE_SIZE, 0.0};
        row->add<Image>({.at = corner, .touchable = false}, "home");
        const Ptr<Clip> mole = makeMole(i == 1);
        mole->setPosition(corner + Point{TILE_SIZE, TILE_SIZE} / 2);
        row->addChild(mole);
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Dot2Dot>(std::move(gameData), host);
}

}  // namespace velko::dot2dot
