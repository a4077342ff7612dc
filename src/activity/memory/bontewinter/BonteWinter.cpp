#include "Game.h"
#include "app/view/base/BaseActivity.h"
#include "engine/Engine.h"

namespace velko::bontewinter {
namespace {

constexpr int TIME_LIMIT = 300;
constexpr int SUCCESS_SCORE = 10;
constexpr int FAIL_SCORE = -2;
constexpr Color BG_COLOR = 0xAF2A30;
constexpr std::string_view SOUND_BELL = "sound_bell";
constexpr Seconds LAST_LEVEL_SHOWN_AFTER = 0.5s;

}  // namespace

/// "Vorad Udezazer": a boy walks round the earth and its moons to bring a girl Christmas balls in the colours
/// and the order she showed, past snowy clouds that cover them and a reindeer that turns them round, for
/// eleven levels in five minutes. A wrong delivery deals the level again.
class BonteWinter : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Walks the boy to the girl, shows her list, lets the player deliver it, and tells of the rest.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup BonteWinter::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = SUCCESS_SCORE},
                 .onFail = {.points = FAIL_SCORE},
                 .retry = Retry{},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s, .labelAfter = 0.5s},
                            .curtainAfter = 1s,
                            .haltsGame = true,
                            .stopsSounds = true},
                 .lateResults = LateResults::ignored},
        .scoring = {.label = BonusLabel::fresh, .playsSounds = false},
        .tutorial = {.maxLine = 2, .fade = 0.5s},
    };
}

void BonteWinter::newLevel() {
    game().prepare(1);
    Activity::newLevel();
    playSound(SOUND_BELL, {.loops = FOREVER});
}

// The dashboard counts on past the last level as the seconds left come in.
void BonteWinter::onLevelComplete(const LevelResult& level) {
    const bool finishes = level.result == SUCCESS && isLastLevel();
    Activity::onLevelComplete(level);
    if (finishes) boardScope().after(LAST_LEVEL_SHOWN_AFTER, [this] { setLevel(NO_LEVELS + 1); });
}

std::vector<Scene> BonteWinter::scenes(Tutorial& tutorial) {
    return {
        {.enter = tutorial.start(1), .touchable = true, .until = Gate::action, .then = Then::nextScene},
        {},
        {.touchable = true, .until = Gate::success, .onFail = tutorial.deal(1), .then = Then::nextScene},
        {.until = Gate::playButton},
    };
}

void BonteWinter::arrangeTitle(Node& picture) {
    const int height = scaledHeight();
    picture.add<Image>({.at = {0, static_cast<double>(height >> 2)}, .anchor = BOTTOM_LEFT}, "winter_bg");
    picture.add<Image>({.at = {640, static_cast<double>(height >> 3)}, .anchor = CENTER}, "santa");
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<BonteWinter>(std::move(gameData), host);
}

}  // namespace velko::bontewinter
