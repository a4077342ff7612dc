#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/AssetManager.h"

namespace velko::zevadavudo {
namespace {

constexpr int NO_LEVELS = 10;
constexpr int TIME_LIMIT = 180;
constexpr int SUCCESS_SCORE = 50;
constexpr int FAIL_SCORE = -5;
constexpr int CORRECT_SCORE = 5;
constexpr Color BG_COLOR = 0x004E37;
/// From a failed demonstration to its board starting again.
constexpr Seconds DEMO_RESTART = 0.5s;

/// How much closer than play the tutorial draws its first board.
constexpr double DEMO_ZOOM = 1.8;
/// The meadow from just below the top of its fence down to the foot of its flower beds, in its own units:
/// what a tall screen shows of it round the first board.
constexpr double FENCE_TOP = 30;
constexpr double BEDS_FOOT = 714;
/// A little below the feet of the meadow's fence, in its own units: where a border in front of it ends.
constexpr double FENCE_FOOT = 126;
/// The least zoom at which the tutorial still shows the meadow so whole.
constexpr double MEADOW_ZOOM = 1.2;

}  // namespace

/// "Zev Ada Vudo": draw a path from each avatar to the house of its colour; then all of them walk at once,
/// and none may bump into a tree, a rock, a wall or another avatar. Ten levels, each tried again until it is
/// won, in three minutes; the seconds left after the tenth are points too.
class ZevAdaVudo : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the first board, lets the player lead its avatar home, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup ZevAdaVudo::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        // The clock runs on between boards: the two seconds before a result and the rebuilding count too.
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_SUCCESS},
                 .onFail = {.points = FAIL_SCORE, .sound = SOUND_FAIL},
                 .retry = Retry{},
                 .finish = {.timeBonus =
                                TimeBonus{
                                    .pointsAfter = 0s, .labelAfter = 1s, .clock = ClockAfterBonus::emptied},
                            .curtainAfter = 4s,
                            .haltsGame = true}},
        .scoring = {.correct = CORRECT_SCORE, .label = BonusLabel::fresh},
    };
}

std::vector<Scene> ZevAdaVudo::scenes(Tutorial& tutorial) {
    const auto retry = [&tutorial] {
        playSound(SOUND_FAIL);
        tutorial.demo().prepare(1);
        tutorial.sceneScope().after(DEMO_RESTART, tutorial.start(1));
    };
    return {{},
            {.enter = tutorial.start(1),
             .touchable = true,
             .until = Gate::success,
             .onFail = retry,
             .onPass = [] { playSound(SOUND_SUCCESS); }},
            {.until = Gate::playButton}};
}

// The first board, drawn closer: the avatar and its house fill the screen below the band, the meadow still
// covering all of it round them; on a tall screen, with its fence at the top and its flower beds at the foot.
void ZevAdaVudo::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.prepare(1);
    // Each avatar from its feet to its cap, and each house of two cells with its roof, a cell of the meadow
    // round them all.
    std::optional<Rect> span;
    const auto take = [&span](const Rect& box) { span = span ? span->united(box) : box; };
    for (const Level::Avatar& avatar : demo.level().avatars) {
        const Point feet = standPoint(avatar.start);
        take(Rect::between({feet.x - TILE_SIZE / 2.0, feet.y - 2 * TILE_SIZE}, feet));
        const Point corner{avatar.home.col * TILE_SIZE * 1.0, (avatar.home.row + 1) * TILE_SIZE * 1.0};
        take(Rect::between(corner - Point{0, 2.0 * TILE_SIZE}, corner + Point{2.0 * TILE_SIZE, 0}));
    }
    span = span->inflated(TILE_SIZE);
    const Rect area = demoArea();
    double scale = std::min(DEMO_ZOOM, std::min(area.width / span->width, area.height / span->height));
    Point at = area.center() - span->center() * scale;
    // A tall screen draws the board a little less close, so that the meadow shows whole round it, from the
    // fence under the band to the flower beds at the foot.
    const Rect below = demoArea(0);
    const double meadow = below.height / (BEDS_FOOT - FENCE_TOP);
    const bool whole = meadow >= MEADOW_ZOOM && meadow < scale;
    if (whole) {
        scale = meadow;
        at = {area.center().x - span->center().x * scale, below.y - FENCE_TOP * scale};
    }
    const Size stage = stageRect().size();
    const Point placed{std::clamp(at.x, stage.width * (1 - scale), 0.0),
                       std::clamp(at.y, stage.height * (1 - scale), demoArea(0).y)};
    demo.place({.at = placed, .scale = scale});
    // So close, a short screen shows only the feet of the fence under the band and bare lawn at its foot: a
    // border of flowers runs just below the band and beds of them lie in the bottom corners, at the screen's
    // own size, under the paths and the pieces.
    demo.border().removeChildren();
    if (whole) return;
    const auto lay = [&](const char* picture, Point at, Anchor anchor) {
        demo.border().add<Image>(
            {.at = (at - placed) * (1 / scale), .anchor = anchor, .scale = 1 / scale, .touchable = false},
            picture);
    };
    // The border stands just below the band, or at the feet of the fence where they show lower.
    const double feet = placed.y + FENCE_FOOT * scale;
    lay("lesson_border", {0, std::max(below.y, feet - texture("lesson_border").height())}, TOP_LEFT);
    lay("lesson_beds", {0, stage.height}, BOTTOM_LEFT);
}

// Each avatar stands under or beside a house of another colour, every piece at its own size and place.
void ZevAdaVudo::arrangeTitle(Node& picture) {
    const double ground = std::floor(scaledHeight() / 4.0);
    // The meadow of play, its ground of diamonds and its fence and bushes at the top, behind the village.
    const auto meadow = picture.add<Node>();
    meadow->setClipRect(titleQuarter());
    meadow->add<Image>("iso_tile")->tile(titleQuarter().size());
    meadow->add<Image>("meadow");
    const auto scene = picture.add<Node>();
    Game::addHouse(*scene, AvatarType::red, {128, ground - 64});
    Game::addHouse(*scene, AvatarType::yellow, {525, ground - 64});
    Game::addHouse(*scene, AvatarType::black, {936, ground - 64});
    Game::addTree(*scene, 0, {400, ground - 64});
    Game::addTree(*scene, 1, {800, ground - 64});
    Game::addAvatar(*scene, AvatarType::black, {128, ground}, IDLE_FRONT_RIGHT);
    Game::addAvatar(*scene, AvatarType::red, {640, ground}, IDLE_FRONT_RIGHT);
    Game::addAvatar(*scene, AvatarType::yellow, {1152, ground}, FRONT_LEFT);
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ZevAdaVudo>(std::move(gameData), host);
}

}  // namespace velko::zevadavudo
