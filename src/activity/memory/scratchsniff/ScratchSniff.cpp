#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::scratchsniff {
namespace {

constexpr int NO_LEVELS = 10;
constexpr int NO_TRIALS = 3;
constexpr int START_TIME = 30;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = -5;
constexpr int SUCCESS_SCORE = 50;
constexpr int FAIL_SCORE = -20;
constexpr Color BG_COLOR = 0x00572C;
/// From the clue cards to the bears.
constexpr Seconds CLUES_TIME = 3s;
constexpr Seconds TIME_BONUS_AFTER = 1.5s;
constexpr Pauses AFTER_SUCCESS{.prepareAfter = 0s, .initAfter = 1s};
constexpr Pauses AFTER_FAIL{.prepareAfter = 1s, .initAfter = 2s};
constexpr Seconds TITLE_RISE_STEP = 0.15s;
constexpr int TITLE_FRAMES = 5;

}  // namespace

/// "Deverirer Erovo": two clue cards each show a part of a bear in a colour; then a wall of bear photos shows
/// for three seconds. Find the two bears that fit the clues once they have sunk out of sight.
class ScratchSniff : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the clues, lets the player find their bears, and cheers them on.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup ScratchSniff::setup() {
    return {
        .backdrop = {},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        // A board that is decided after the time is up changes nothing.
        .flow = {.timeLimit = START_TIME,
                 .countdown = Countdown::perLevel,
                 .levels = NO_LEVELS,
                 .trials = NO_TRIALS,
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::atOnce,
                 .lateResults = LateResults::ignored},
        .scoring = {.correct = CORRECT_SCORE, .wrong = -WRONG_SCORE, .label = BonusLabel::fresh},
        // The clues and the photos show in a room whose wall is the paper: shelves above, a floor below.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_wall_short" : "tutorial_wall"},
    };
}

std::vector<Scene> ScratchSniff::scenes(Tutorial& tutorial) {
    const auto showClues = [&tutorial] {
        tutorial.demo().prepare(1);
        tutorial.start(1)();
    };
    const auto tryAgain = [&tutorial] {
        tutorial.deal(1)();
        tutorial.sceneScope().after(CLUES_TIME, [&tutorial] { tutorial.demo().startLevel(); });
    };
    return {
        {.enter = showClues},
        {.enter = [&tutorial] { tutorial.demo().startLevel(); },
         .touchable = true,
         .until = Gate::success,
         .onFail = tryAgain},
        {.until = Gate::playButton},
    };
}

void ScratchSniff::arrangeTitle(Node& picture) {
    picture.add<Image>("tile_wall")->tile({stageRect().width, static_cast<double>(scaledHeight())});
    const BearOffsets offsets = readBearOffsets();
    std::vector<PhotoFrame*> frames;
    // The row of frames at their own size along the top, a frame's width apart from the left edge.
    for (int i = 0; i < TITLE_FRAMES; ++i) {
        PhotoFrame& frame = *picture.add<PhotoFrame>(
            {.at = {PhotoFrame::FRAME_WIDTH * (i + 0.5), PhotoFrame::FRAME_HEIGHT / 2}}, offsets);
        Bear bear;
        for (int part = 0; part < NO_PARTS; ++part) bear.colors[part] = (i + part) % std::ssize(COLORS);
        frame.init(bear);
        // A lit room behind the window, over the photo's dark paper, so that no window waits dark.
        const auto room = make<Image>("title_room");
        room->setTouchable(false);
        frame.addChildAt(room, 1);
        frame.add<Image>({.touchable = false}, "title_curtains");
        frames.push_back(&frame);
    }
    picture.listen(picture, TITLE_REVEALED, [&picture, frames] {
        for (int i = 0; i < std::ssize(frames); ++i)
            picture.after(TITLE_RISE_STEP * i, [frame = frames[i]] { frame->show(); });
    });
}

void ScratchSniff::newLevel() {
    playSound(SOUND_SHUFFLE);
    Activity::newLevel();
    boardScope().after(CLUES_TIME, [this] { game().startLevel(); });
}

// A won board pays its points and then the seconds left; a lost one costs points and a trial, and deals the
// level again.
void ScratchSniff::onLevelComplete(const LevelResult& level) {
    stopCountdown();
    if (level.result != SUCCESS) {
        award(FAIL_SCORE);
        if (loseTrial()) nextBoard(AFTER_FAIL);
        return;
    }
    award(SUCCESS_SCORE);
    boardScope().after(TIME_BONUS_AFTER, [this] {
        awardTimeLeft();
        advanceLevel(AFTER_SUCCESS);
    });
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ScratchSniff>(std::move(gameData), host);
}

}  // namespace velko::scratchsniff
