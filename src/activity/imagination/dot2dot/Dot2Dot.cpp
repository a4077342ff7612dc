#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::dot2dot {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int SUCCESS_SCORE = 20;
constexpr Color BG_COLOR = 0x0071B9;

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
        .backdrop = {.texture = "paper", .fit = Fit::tiled},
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

namespace {

/// Draws the demo's board nearer, as near as lets it stand whole in the middle of the screen that the message
/// band leaves, so that the tiles, homes and moles read large; the meadow's edges stay in the frame.
void drawNearer(Game& demo) {
    constexpr double NEAREST = 1.55;
    // The tall screen has room for a nearer board, and still for the meadow above and below it.
    constexpr double NEAREST_TALL = 1.9;
    constexpr double SHORT_HEIGHT = 720;
    const double nearest = scaledHeight() > SHORT_HEIGHT ? NEAREST_TALL : NEAREST;
    const Rect room = demoArea(0);
    const Rect board = demo.playground().boundsIn(demo);
    const double scale = std::min({nearest, room.width / board.width, room.height / board.height});
    demo.place({.at = room.center() - board.center() * scale, .scale = scale});
    demo.keepMeadowAtScreenSize();
}

/// Stands the meadow's trees, flowers and mushrooms in the strips of meadow above and below the demo's board,
/// where they are tall enough to read, clear of the board's basin and of the pond and timber at the edges. On
/// the short screen those strips are too low for them, and they stand beside the board instead: in the upper
/// left, and between the board and the timber on the right. The meadow's plants give way to them, and to the
/// message band.
void dressMeadow(Game& demo) {
    // the basin's shade round the board, in the board's units
    constexpr double RIM = 24;
    constexpr double GAP = 6;
    constexpr double LEAST = 70;
    struct Thing {
        const char* name;
        double across;
    };
    constexpr std::array ABOVE{Thing{"title_tree", 0.22}, Thing{"title_flowers", 0.4},
                               Thing{"title_pine", 0.78}};
    constexpr std::array BELOW{Thing{"title_mushrooms", 0.3}, Thing{"title_flowers", 0.5},
                               Thing{"title_tree", 0.7}};
    // beside the board, each by its foot below the band's foot and its height
    struct Beside {
        const char* name;
        Point foot;
        double height;
    };
    constexpr std::array BESIDE{
        Beside{"title_tree", {120, 156}, 150}, Beside{"title_mushrooms", {290, 176}, 120},
        Beside{"title_pine", {1000, 166}, 150}, Beside{"title_flowers", {1000, 600}, 120}};
    const Rect room = demoArea(0);
    const Rect board = demo.playground().boundsIn(*demo.parent()).inflated(RIM * demo.scaleX());
    Node& scenery = demo.sceneryAtScreenSize();
    const auto standAt = [&](const Texture& picture, Point foot, double height) {
        scenery.add<Image>(
            {.at = foot, .anchor = BOTTOM_CENTER, .scale = height / picture.height(), .touchable = false},
            picture);
    };
    const auto stand = [&](const Thing& thing, double top, double bottom) {
        const Texture picture = texture(thing.name);
        const double height = std::min(picture.height(), bottom - top - GAP);
        if (height < LEAST) return false;
        standAt(picture, {room.width * thing.across, bottom}, height);
        return true;
    };
    bool stood = false;
    for (const Thing& thing : ABOVE) stood = stand(thing, room.y, board.y) || stood;
    for (const Thing& thing : BELOW) stood = stand(thing, board.bottom(), room.bottom() - GAP) || stood;
    if (!stood) {
        for (const Beside& thing : BESIDE)
            standAt(texture(thing.name), room.origin() + thing.foot, thing.height);
    }
    demo.keepPlantsClear(room);
}
}  // namespace

// The finished board clears itself, and its bare ground stays behind the play button.
std::vector<Scene> Dot2Dot::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void Dot2Dot::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.prepare(1);
    demo.useMeadow("tutorial_meadow");
    drawNearer(demo);
    dressMeadow(demo);
}

// A row of fourteen swamp tiles across the screen, its foot on the line at a quarter of the screen, with both
// homes on the third tile from either end and their moles at work over them, on the meadow of the play among
// its trees, pond, flowers and the moles' timber. Where the strip above the row is too short for them to
// stand behind it, the meadow's things are drawn smaller, whole on the row's top, and more of them, side by
// side with even gaps.
void Dot2Dot::arrangeTitle(Node& picture) {
    constexpr std::array MEADOW{"title_tree",    "title_pond",      "title_timber",
                                "title_flowers", "title_mushrooms", "title_pine"};
    constexpr std::array SHORT_MEADOW{"title_tree",      "title_pond", "title_flowers", "title_timber",
                                      "title_mushrooms", "title_pine", "title_flowers", "title_tree"};
    constexpr int COLS = 14;
    constexpr std::array HOME_COLS{2, COLS - 3};
    // How far the meadow's things stand behind the swamp's row, what they leave clear at the top, and how
    // much of each picture lies below the feet, on its shadow.
    constexpr double BEHIND = 36;
    constexpr double MARGIN = 6;
    constexpr double BELOW_FEET = 14;
    const double top = titleQuarter().bottom() - TILE_SIZE;
    const auto add = [&](const Texture& thing, Point foot, double scale) {
        picture.add<Image>({.at = foot, .anchor = BOTTOM_CENTER, .scale = scale, .touchable = false}, thing);
    };

    picture.add<Image>({.touchable = false}, "ground")->tile(titleQuarter().size());
    const Rect area = titleArea();
    const double tallest = texture(MEADOW[0]).height();
    if (top + BEHIND - MARGIN >= tallest) {
        const double share = area.width / MEADOW.size();
        for (std::size_t i = 0; i < MEADOW.size(); ++i) {
            add(texture(MEADOW[i]), {area.x + share * (static_cast<double>(i) + 0.5), top + BEHIND}, 1);
        }
    } else {
        const double scale = (top - MARGIN) / (tallest - BELOW_FEET);
        double widths = 0;
        for (const char* name : SHORT_MEADOW) widths += texture(name).width() * scale;
        const double gap = (area.width - widths) / SHORT_MEADOW.size();
        double x = area.x + gap / 2;
        for (const char* name : SHORT_MEADOW) {
            const Texture thing = texture(name);
            add(thing, {x + thing.width() * scale / 2, top + BELOW_FEET * scale}, scale);
            x += thing.width() * scale + gap;
        }
    }
    for (int col = 0; col < COLS; ++col) {
        picture.add<Clip>({.at = {col * TILE_SIZE, top}, .touchable = false}, "swamp_",
                          Playback{.fps = swampRate()});
    }
    for (int i = 0; i < 2; ++i) {
        const Point corner{HOME_COLS[i] * TILE_SIZE, top};
        picture.add<Image>({.at = corner, .touchable = false}, "home");
        const Ptr<Clip> mole = makeMole(i == 1);
        mole->setPosition(corner + Point{TILE_SIZE, TILE_SIZE} / 2);
        picture.addChild(mole);
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Dot2Dot>(std::move(gameData), host);
}

}  // namespace velko::dot2dot
