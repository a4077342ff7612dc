#include <cmath>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::jigsaw {
namespace {

constexpr int NO_LEVELS = PIECE_SIZES.size();
constexpr int TIME_LIMIT = 240;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr int SUCCESS_SCORE = 10;  // for each piece of a finished picture
constexpr int FAIL_SCORE = -50;    // times the level in which the time runs out
constexpr Color BG_COLOR = 0x552211;
/// How long a picture shows whole.
constexpr Seconds VIEWING_TIME = 2s;
constexpr double TOP_BAND = 70;

/// Below this height the tray leaves room only at its sides, and the things on the table stand there.
constexpr int SHORT_SCREEN = 840;

/// The things put down on the table round the tray, where the play and the tutorial lay it out alike; on a
/// short screen the tutorial keeps them clear of the arrow that leads on.
Ptr<Node> makeTableThings(bool inTutorial) {
    const bool isShort = scaledHeight() < SHORT_SCREEN;
    auto things = make<Image>(!isShort     ? "table_things"
                              : inTutorial ? "tutorial_table_things_short"
                                           : "table_things_short");
    things->place({.at = {0, std::floor((scaledHeight() - things->height()) / 2)}, .touchable = false});
    return things;
}

}  // namespace

/// "Jigsaw": put three pictures together, of 6, 16 and 24 pieces, within four minutes.
class Jigsaw : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows a picture of six pieces, and lets the player put it together again.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void initGame() override;
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
    void onLevelComplete(const LevelResult& level) override;
    void onTimeOut() override;
};

Setup Jigsaw::setup() {
    const Backdrop table{.texture = "wood6", .fit = Fit::tiled, .tint = BG_COLOR};
    return {
        .backdrop = table,
        .paper = {BG_COLOR, "wood6"},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1s + VIEWING_TIME},
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::withTick,
                 .finish = {.timeBonus = TimeBonus{.clock = ClockAfterBonus::emptied}, .curtainAfter = 2s},
                 // A picture finished under the curtain earns nothing: its pieces have brought their points.
                 .lateResults = LateResults::ignored},
        .scoring = {.correct = CORRECT_SCORE,
                    .wrong = WRONG_SCORE,
                    .label = BonusLabel::fresh,
                    .playsSounds = false},
    };
}

std::vector<Scene> Jigsaw::scenes(Tutorial& tutorial) {
    return {{.enter = [&tutorial] { tutorial.demo().prepare(1); }},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void Jigsaw::arrangeDemo(Tutorial& tutorial) {
    tutorial.gameContainer().addChildAt(makeTableThings(true), 0);
    tutorial.demo().place({.at = {63, 0.1 * scaledHeight()}, .scale = 0.9});
}

void Jigsaw::initGame() {
    bgContainer().addChild(makeTableThings(false));
    game().fitInto(Rect::between({0, TOP_BAND}, stageRect().at(BOTTOM_RIGHT)));
}

// The first picture's six pieces at three quarters of their size on the play's table: its
// top-left piece on its own at the right, an eighth of the height down, and the other five fanned out from
// the top-left corner, each a tenth of a radian more turned than the one before.
void Jigsaw::arrangeTitle(Node& picture) {
    constexpr double SCALE = 0.75;
    constexpr double FAN_TURN = 0.1;
    constexpr double GLOW_STRENGTH = 10;
    picture.setTouchable(false);
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_table");
    const auto board = make<Game>();
    board->prepare(1);
    for (int i = 0; const auto& piece : board->pieces()) {
        const Point at = i == 0 ? Point{stageRect().width - piece->sourceRect().width,
                                        static_cast<double>(scaledHeight() >> 3)}
                                : Point{};
        piece->place({.at = at, .scale = SCALE, .rotation = FAN_TURN * i});
        piece->setFilter(Filter::glow(BG_COLOR, 6, 1, GLOW_STRENGTH));
        picture.addChild(piece);
        ++i;
    }
}

void Jigsaw::newLevel() {
    playSound(SOUND_SHUFFLE);
    startCountdown();
    nextBoard({.prepareAfter = 0s, .initAfter = VIEWING_TIME});
}

void Jigsaw::onLevelComplete(const LevelResult& /*level*/) {
    playSound(SOUND_SUCCESS);
    award(SUCCESS_SCORE * PIECE_SIZES.at(level() - 1).pieceCount());
    advanceLevel();
}

void Jigsaw::onTimeOut() {
    playSound(SOUND_FAIL);
    addScore(FAIL_SCORE * level());
    Activity::onTimeOut();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Jigsaw>(std::move(gameData), host);
}

}  // namespace velko::jigsaw
