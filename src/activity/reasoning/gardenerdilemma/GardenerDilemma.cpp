#include "Game.h"
#include "app/view/base/BaseActivity.h"

namespace velko::gardenerdilemma {
namespace {

constexpr int TIME_LIMIT = 160;
constexpr Color BG_COLOR = 0x18785C;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = -5;
constexpr double DEMO_SCALE = 0.75;
constexpr double DEMO_RISE = 64;
constexpr double TITLE_SCALE = 0.78;
constexpr double TITLE_CLEARANCE = 8;
/// The kinds on the title's row: all but the last.
constexpr int TITLE_SEEDS = 8;
constexpr Seconds BUILD_AFTER = 1s;

}  // namespace

/// "Veraviro'd Odozoza": put the seed packets on the numbered stakes so that the row keeps the rules written
/// above it, then press Submit. Eight levels in 160 seconds; a right row is worth ten points a level and
/// leads on, a wrong one costs five and brings another puzzle of the same level.
class GardenerDilemma : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// One puzzle of the first level, then one with a seed planted in advance.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup GardenerDilemma::setup() {
    const Backdrop garden{.texture = "paper", .fit = Fit::bottom, .tint = BG_COLOR};
    return {
        .backdrop = garden,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level,
                                      .value = [this] { return game().preparedLevel(); },
                                      .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 2s, .initAfter = 3s},
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {},
                 .onFail = {.points = WRONG_SCORE},
                 .retry = Retry{},
                 .finish = {.timeBonus =
                                TimeBonus{
                                    .pointsAfter = 0s, .labelAfter = 1s, .score = ScoreAfterBonus::stands}},
                 .lateResults = LateResults::ignored,
                 .startSound = SOUND_SHUFFLE},
        // The small board stands as a bed of its own in the play's sunlit garden.
        .tutorial = {.maxLine = 2, .scenery = "tutorial_sunlight", .backdrop = garden},
    };
}

std::vector<Scene> GardenerDilemma::scenes(Tutorial& tutorial) {
    // The old board moves away, and a second later the new one is built.
    const auto deal = [&tutorial](int level) -> Action {
        return [&tutorial, level] {
            tutorial.demo().prepare(level);
            tutorial.sceneScope().after(BUILD_AFTER, [&tutorial, level] { tutorial.demo().start(level); });
        };
    };
    const auto tryBoard = [&deal](int level) {
        return Scene{.enter = deal(level), .touchable = true, .until = Gate::success, .onFail = deal(level)};
    };
    return {tryBoard(1), tryBoard(4), {.until = Gate::playButton}};
}

void GardenerDilemma::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.prepare(1);
    demo.setScale(DEMO_SCALE);
    demo.setPosition({std::floor((stageRect().width - demo.width()) / 2),
                      std::floor((scaledHeight() - demo.height()) / 2 - DEMO_RISE)});
}

void GardenerDilemma::arrangeTitle(Node& picture) {
    const auto row = picture.add<Node>();
    for (int seed = 0; seed < TITLE_SEEDS; ++seed) {
        const auto holder = row->add<SeedHolder>({.at = {(SeedHolder::SEAT_WIDTH + 50) * seed, 0}});
        holder->setEmpty(seed);
        holder->add(*make<SeedBag>(seed));
    }
    row->setScale(TITLE_SCALE);
    // The packets stand clear in the top quarter; the stakes reach down behind the name.
    const Rect bounds = row->bounds();
    row->setPosition({std::floor((stageRect().width - bounds.width) / 2 - bounds.x),
                      std::floor(scaledHeight() / 4.0 - TITLE_CLEARANCE)});
}

// Each right row is worth ten points a level; the flow brings the next.
void GardenerDilemma::onLevelComplete(const LevelResult& level) {
    if (level.result != SUCCESS) return Activity::onLevelComplete(level);
    award(CORRECT_SCORE * this->level());
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<GardenerDilemma>(std::move(gameData), host);
}

}  // namespace velko::gardenerdilemma
