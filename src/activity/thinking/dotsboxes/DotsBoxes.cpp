#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/audio/Audio.h"
#include "engine/display/Image.h"

namespace velko::dotsboxes {
namespace {

constexpr int NO_BOARDS = 3;
constexpr int SUCCESS_SCORE = 100;
constexpr int FAIL_SCORE = -50;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = -10;
constexpr Color BG_COLOR = 0x767812;
constexpr Seconds LEAD_AFTER = 1s;
constexpr Pauses AFTER_A_WIN{.prepareAfter = 2s, .initAfter = 3s};
constexpr Pauses AFTER_A_LOSS{.prepareAfter = 1s, .initAfter = 2s};
/// How much larger than a tile a title's box may grow to fill the strip.
constexpr double TITLE_GROWTH = 1.2;
/// The title's board: its share of the top quarter's height, the room kept for the pines at either side of it
/// and the snow that shows below it.
constexpr double TITLE_ROW_SHARE = 0.9;
constexpr double TITLE_PINES_ROOM = 170;
constexpr double TITLE_SNOW = 8;

}  // namespace

/// "Saving the Frozen": dots and boxes against the computer, three boards; a won board brings the larger
/// field, a lost one the same again.
class DotsBoxes : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows how a link is drawn, has the player win a small board, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    /// Boxes only count on the dashboard; the board's end brings the points.
    void onUpdateScore(const LevelResult& /*step*/) override { updateDashboard(); }
    void onLevelComplete(const LevelResult& level) override;
};

Setup DotsBoxes::setup() {
    return {
        .backdrop = {.veil = std::nullopt},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::you,
                                      .value = [this] { return game().playground().playerScore(); }},
                      .center = DashBox{Label::score},
                      .right = DashBox{.label = Label::ai,
                                       .value = [this] { return game().playground().aiScore(); }}},
        .flow = {.trials = NO_BOARDS, .levelShown = LevelShown::atOnce},
        // The demo's board lies in the snowy landscape of play.
        .tutorial = {.backdrop = Backdrop{.veil = std::nullopt}},
    };
}

// Every board costs a trial; a won one also brings the next size.
void DotsBoxes::onLevelComplete(const LevelResult& level) {
    const int lead = game().lead();
    if (level.result == SUCCESS) {
        playSound(SOUND_SUCCESS);
        award(SUCCESS_SCORE);
        after(LEAD_AFTER, [this, lead] { award(CORRECT_SCORE * lead); });
    } else {
        playSound(SOUND_WRONG);
        award(FAIL_SCORE - WRONG_SCORE * lead);
    }
    if (level.late) return;
    // After the third board the play ends at once, cutting off the result's sound.
    if (!loseTrial()) return audio().stopAll();
    if (level.result == SUCCESS) {
        setLevel(BaseActivity::level() + 1);
        return nextBoard(AFTER_A_WIN);
    }
    nextBoard(AFTER_A_LOSS);
}

std::vector<Scene> DotsBoxes::scenes(Tutorial& tutorial) {
    return {
        {.enter = [&tutorial] { tutorial.demo().prepare(1); }},
        {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.until = Gate::playButton}};
}

void DotsBoxes::arrangeTitle(Node& picture) {
    // One row of a board stands in the snowfield between the pines, half won: the player's boxes green, the
    // computer's frozen, and the last one still open, a side short. Only the ground between the dots shows,
    // grown to fill the strip, within bounds.
    constexpr std::array OWNERS{Side::player, Side::ai,     Side::player, Side::player,
                                Side::ai,     Side::player, Side::ai,     Side::player};
    constexpr int OPEN = 1;
    /// What shows of the board beyond the dots' centres: as much as a dot reaches.
    constexpr double RIM = 18;
    constexpr double TILE = PlayGround::TILE_SIZE;
    const Rect quarter = titleQuarter();
    picture.add<Image>({.at = quarter.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_winter");
    const double scale = std::min(TITLE_GROWTH, quarter.height * TITLE_ROW_SHARE / (TILE + 2 * RIM));
    const double room = (stageRect().width - 2 * TITLE_PINES_ROOM) / scale - 2 * RIM;
    const int boxes = std::min(static_cast<int>(OWNERS.size()) + OPEN, static_cast<int>(room / TILE));
    const auto board = picture.add<PlayGround>();
    board->init(2, boxes + 1);
    for (int box = 0; box < boxes - OPEN; ++box) {
        const Side side = OWNERS.at(box);
        for (const Link link : {Link{{box, 0}, Direction::right}, Link{{box, 1}, Direction::right},
                                Link{{box, 0}, Direction::down}, Link{{box + 1, 0}, Direction::down}}) {
            if (board->board().drawnBy(link) == Side::none) board->show(link, side);
        }
    }
    board->show({{boxes - 1, 0}, Direction::right}, Side::player);
    board->show({{boxes - 1, 1}, Direction::right}, Side::ai);
    const Rect row{TILE / 2 - RIM, TILE / 2 - RIM, boxes * TILE + 2 * RIM, TILE + 2 * RIM};
    board->showOnly(row);
    board->place({.at = {std::floor((stageRect().width - row.width * scale) / 2 - row.x * scale),
                         quarter.bottom() - TITLE_SNOW - row.bottom() * scale},
                  .scale = scale});
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DotsBoxes>(std::move(gameData), host);
}

}  // namespace velko::dotsboxes
