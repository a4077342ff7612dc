#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::zizavida2 {
namespace {

constexpr int TIME_LIMIT = 120;
/// For each letter of a right word.
constexpr int CORRECT_SCORE = 5;
/// For each ball of a wrong selection.
constexpr int WRONG_SCORE = 1;
/// Right words that the tutorial lets the player find.
constexpr int DEMO_WORDS = 3;
constexpr std::string_view TITLE_LETTERS = " Word Bubble ";

}  // namespace

/// "Vaze Zideri": letter balls fall into a walled field. Find and touch the balls that carry the letters of
/// the word on show, in any order: five points a letter for a right word, a point a ball lost for a wrong
/// pick, for two minutes.
class ZizAvida2 : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the balls fall and the player find three words among them for real.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onUpdateScore(const LevelResult& step) override;
    /// The balls take no more taps, but fall on until the end of the play clears them.
    void onTimeOut() override;
};

Setup ZizAvida2::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled},
        .flow = {.timeLimit = TIME_LIMIT, .levelShown = LevelShown::atOnce, .onSuccess = {}},
    };
}

std::vector<Scene> ZizAvida2::scenes(Tutorial& tutorial) {
    return {{.enter = tutorial.start(),
             .touchable = true,
             .until = Gate::rightStep,
             .times = DEMO_WORDS,
             .onPass = [&tutorial] { tutorial.demo().stop(); }},
            {.until = Gate::playButton}};
}

void ZizAvida2::arrangeTitle(Node& picture) {
    constexpr double SIDE = 2 * Game::BALL_RADIUS;
    const double y = scaledHeight() / 4.0 - Game::BALL_RADIUS;
    // Farther balls drift down behind the row, smaller and paler the deeper they lie, in staggered lines
    // that fill the sky above it; the back control's corner stays clear.
    constexpr std::string_view DRIFT = "AKSMTONEGRPLIHUDCYFBW";
    const Rect sky = titleArea(8);
    const double top = y - Game::BALL_RADIUS;
    const int lines = std::max(1, static_cast<int>(std::round(top / 75)));
    int letter = 0;
    for (int line = 0; line < lines; ++line) {
        const double depth = lines == 1 ? 0.5 : static_cast<double>(line) / (lines - 1);
        const double scale = 0.55 + 0.25 * depth;
        const double radius = Game::BALL_RADIUS * scale;
        const double at = line == 0 && lines > 1 ? radius + 14 : (line + 0.5) * top / lines + 8;
        const int count = static_cast<int>(sky.width / (radius * 2 + 56));
        const double step = sky.width / count;
        for (int k = 0; k < count; ++k) {
            const double x = sky.x + step * (k + (line % 2 == 0 ? 0.3 : 0.75));
            if (x + radius > sky.right()) continue;
            const double lift = (k * 37 % 11) - 5.0;
            const auto ball = picture.add<LetterBall>({.at = {x, at + lift},
                                                       .scale = scale,
                                                       .rotation = ((k * 7 + line * 3) % 9 - 4) * 0.08,
                                                       .alpha = 0.45 + 0.3 * depth,
                                                       .touchable = false},
                                                      Game::nextBallLook());
            ball->init(std::string(1, DRIFT[letter++ % DRIFT.size()]));
        }
    }
    for (int k = 0; k < std::ssize(TITLE_LETTERS); ++k) {
        const auto ball = picture.add<LetterBall>({.at = {SIDE * (k + 0.5), y}}, Game::nextBallLook());
        ball->init(std::string(1, TITLE_LETTERS[k]));
    }
}

void ZizAvida2::onUpdateScore(const LevelResult& step) {
    const int balls = step.score.value();
    const bool right = step.result == SUCCESS;
    playSound(right ? SOUND_CORRECT : SOUND_WRONG);
    award(right ? CORRECT_SCORE * balls : -WRONG_SCORE * balls);
}

void ZizAvida2::onTimeOut() {
    game().setTouchable(false);
    showGameOver();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ZizAvida2>(std::move(gameData), host);
}

}  // namespace velko::zizavida2
