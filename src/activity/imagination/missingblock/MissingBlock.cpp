#include <algorithm>
#include <cmath>
#include <numeric>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::missingblock {
namespace {

constexpr int NO_TRIALS = 3;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr int SUCCESS_SCORE = 10;  // times the level
constexpr int TRIAL_SCORE = 50;    // for each trial left after the last level
constexpr Color BG_COLOR = 0x004080;
constexpr Seconds DEAL_AFTER = 2s;
constexpr Seconds START_AFTER = 2.5s;
constexpr Seconds CLEAR_AFTER = 1s;
constexpr Seconds NEXT_BOARD_AFTER = 2s;
constexpr Seconds BONUS_LABEL_AFTER = 1s;

}  // namespace

/// "Rudovevidar": fill the covered squares of a photo, each within ten seconds, from squares cut out of it,
/// over five levels and with three trials for the whole play.
class MissingBlock : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows a photo, covers one square, and lets the player find it.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    /// No board is drawn until the play begins.
    void initGame() override {}
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
    void onLevelComplete(const LevelResult& board) override;
};

Setup MissingBlock::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::trial, .showsLimit = true},
                      .center = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.levels = MAX_LEVELS,
                 .trials = NO_TRIALS,
                 .levelShown = LevelShown::withBoard,
                 .lateResults = LateResults::ignored},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .playsSounds = false},
        // Where the demo's own shelf and bunting lie beyond the screen, the play's ornaments stand on a
        // shelf behind it, right of the frame, under the bunting; where they show, the wall between them
        // holds a few things of the playroom. Both keep clear of the candidates' mat.
        .tutorial = {.fade = 0.5s,
                     .scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_shelf" : "tutorial_wall"},
    };
}

std::vector<Scene> MissingBlock::scenes(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    const auto tryAgain = [&tutorial, &demo] {
        demo.clear();
        demo.prepare(1);
        tutorial.sceneScope().after(0.5s, tutorial.start());
        tutorial.sceneScope().after(1s, [&demo] { demo.startCover(0); });
    };
    return {{.enter = [&demo] { demo.prepare(1); }},
            {.enter = tutorial.start()},
            {.enter = [&demo] { demo.startCover(0); },
             .touchable = true,
             .until = Gate::success,
             .onFail = tryAgain},
            {.until = Gate::playButton}};
}

void MissingBlock::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().place({.at = {63, 0.1 * scaledHeight()}, .scale = 0.9});
}

// The photo at its own size in the top left corner with four squares covered, running on behind the band, and
// those four squares at their own size in a row beside it on the felt, their feet on the line at a quarter of
// the screen.
void MissingBlock::arrangeTitle(Node& picture) {
    constexpr int SHOWN = 4;
    constexpr double INSET = 5;
    constexpr double FELT_RIM = 6;
    constexpr double SQUARE = BLOCK_SIZE;
    constexpr double STEP = 160;
    std::vector<Texture> photos = textures("photo_");
    shuffleRounded(photos, rng());
    std::vector<int> cells(NO_CELLS);
    std::iota(cells.begin(), cells.end(), 0);
    shuffleRounded(cells, rng());

    const Texture& photo = photos.at(0);
    const double line = titleQuarter().bottom();
    const double foot = std::floor(scaledHeight() / 4);
    // The play's bunting along the top of the wall, and its shelf of ornaments along the band, behind the
    // photo and the squares.
    const Texture bunting = texture("bunting");
    // Lower where the strip is low, across the whole wall.
    picture.add<Image>({.touchable = false}, bunting)
        ->setScale(1, std::min(1.0, line / 3 / bunting.height()));
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "shelf");
    // The felt under the squares, as the play lays it under its candidates.
    const auto felt = picture.add<Shape>({.touchable = false});
    layFelt(*felt, Rect{640.0, foot - SQUARE, (SHOWN - 1) * STEP + SQUARE, SQUARE}.inflated(FELT_RIM));
    const auto covered = picture.add<Node>({.touchable = false});
    covered->add<Image>(photo);
    for (int i = 0; i < SHOWN; ++i) {
        const Cell at = cellOf(cells[i]);
        const Rect square{at.col * BLOCK_SIZE, at.row * BLOCK_SIZE, BLOCK_SIZE, BLOCK_SIZE};
        covered->add<Quad>({.at = square.origin()}, square.size(), BLACK);
        covered->add<Image>({.at = square.origin() + Point{INSET, INSET}}, "title_socket");
        picture
            .add<Image>({.at = {640.0 + STEP * i, foot}, .anchor = BOTTOM_LEFT, .touchable = false},
                        photo.sub(square))
            ->setFilter(Filter::dropShadow());
    }
}

void MissingBlock::newLevel() {
    // A replay has drawn its first board already.
    if (!game().isDrawn()) game().prepare(level());
    updateDashboard();
    boardScope().after(DEAL_AFTER, [this] {
        game().setTouchable(true);
        game().start(level());
    });
    boardScope().after(START_AFTER, [this] { game().startCover(0); });
}

// The dashboard shows the new level or trial only as the old board leaves.
void MissingBlock::onLevelComplete(const LevelResult& board) {
    const bool success = board.result == SUCCESS;
    if (success) {
        award(SUCCESS_SCORE * level());
        if (isLastLevel()) {
            if (const int bonus = TRIAL_SCORE * (NO_TRIALS - trial()); bonus > 0) {
                addScore(bonus);
                after(BONUS_LABEL_AFTER, [this, bonus] { showBonusScore("+" + std::to_string(bonus)); });
            }
            raiseLevel();
            return;
        }
    } else if (trial() == NO_TRIALS) {
        loseTrial();
        return;
    }
    nextBoard({.prepareAfter = std::nullopt, .initAfter = NEXT_BOARD_AFTER});
    boardScope().after(CLEAR_AFTER, [this, success] {
        success ? raiseLevel() : loseTrial();
        game().clear();
    });
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<MissingBlock>(std::move(gameData), host);
}

}  // namespace velko::missingblock
