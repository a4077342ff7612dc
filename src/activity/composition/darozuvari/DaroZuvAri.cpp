#include <algorithm>
#include <array>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::darozuvari {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr int CORRECT_SCORE = 5;
constexpr int WRONG_SCORE = 5;
constexpr int SUCCESS_SCORE = 50;
constexpr Color BG_COLOR = 0x9E9313;
constexpr std::string_view TITLE_PICTURE = "bug_jigsaw_06";
constexpr Cell TITLE_BUG{2, 1};
/// How much the lawn in its own colours covers the title's tinted paper.
/// The title's bug is drawn larger than in play, to be seen in the open middle of the small board.
constexpr double TITLE_BUG_SCALE = 2;
constexpr double TITLE_MARGIN = 12;
constexpr int TITLE_LOOSE_PER_SIDE = 3;
/// Of the top quarter's height, a loose piece's cell on the title.
constexpr double TITLE_PIECE_SHARE = 0.58;
constexpr std::array TITLE_TURNS{-0.2, 0.15, 0.1, -0.12, -0.06, 0.22, 0.18, -0.16};
constexpr Filter TITLE_PIECE_SHADOW = Filter::dropShadow({0, 4}, 6, 0.35);

}  // namespace

/// "Zor Adaradi": fill in a picture round a ladybug until it cannot move, on as many boards as three minutes
/// allow.
class DaroZuvAri : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the board, lets the player lay three pieces, and sends them to play.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup DaroZuvAri::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::bottom, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::moves, .value = [this] { return game().moves(); }}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_SUCCESS}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE},
    };
}

std::vector<Scene> DaroZuvAri::scenes(Tutorial& tutorial) {
    // The bug cannot be caught in fewer than three steps, so the third always comes first.
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::anyStep, .times = 3},
            {.until = Gate::playButton}};
}

// The border of a board on the lawn, with the bug sitting in its open middle and loose pieces of its picture
// lying on the grass either side.
void DaroZuvAri::arrangeTitle(Node& picture) {
    const Cut& cut = cutOf(1);
    const auto lawn = picture.add<Node>(Placement{.touchable = false});
    lawn->add<Image>("lawn_sunlit");
    lawn->setClipRect(titleQuarter());
    const Ptr<Image> source = picture.add<Image>({.visible = false}, std::string{TITLE_PICTURE});
    const Ptr<Node> frame =
        picture.add<Node>(Placement{.at = {(stageRect().width - SOURCE_SIZE.width) / 2,
                                           std::floor((scaledHeight() * 0.5 - SOURCE_SIZE.height) / 2)}});
    frame->add<Image>({.at = {-TRAY_LIP, -TRAY_LIP}}, "tray");
    const Board board{cut.cols, cut.rows};
    std::vector<PieceBorders> loose;
    for (const PieceBorders& borders : calculatePieceBorders(cut.cols, cut.rows, cut.pieceSize(), rng())) {
        if (!board.isBorder(borders.cell)) {
            loose.push_back(borders);
            continue;
        }
        frame->add<JigsawPiece>({.at = borders.sourceRect().origin()}, source->texture(), borders);
    }
    frame->add<Bug>({.at = Point{TITLE_BUG.col + 0.5, TITLE_BUG.row + 0.5} * cut.pieceSize().width,
                     .scale = TITLE_BUG_SCALE});
    fitInTitle(*frame, stageRect().width / 2);

    // Three pieces a side, spread over the grass between the board and the edge, clear of the back control,
    // each a little turned.
    const Rect area = titleArea(TITLE_MARGIN);
    const double boardHalf = (SOURCE_SIZE.width / 2 + TRAY_LIP) * frame->scaleX() + TITLE_MARGIN;
    const double scale = std::min(1.0, area.height * TITLE_PIECE_SHARE / cut.pieceSize().height);
    const double sideWidth =
        area.center().x - boardHalf - BaseDashBoard::backControlBox().right() - TITLE_MARGIN;
    const int perSide = std::min<int>(TITLE_LOOSE_PER_SIDE, std::ssize(loose) / 2);
    for (int i = 0; i < 2 * perSide; ++i) {
        const PieceBorders& borders = loose.at(i);
        const int slot = i / 2;
        const double fromBoard = sideWidth * (slot + 0.5) / perSide;
        const double x =
            i % 2 == 0 ? area.center().x - boardHalf - fromBoard : area.center().x + boardHalf + fromBoard;
        const double y = area.center().y + (slot % 2 == 0 ? -1 : 1) * area.height * 0.14;
        const Point middle = (Point{borders.cell.col + 0.5, borders.cell.row + 0.5} * cut.pieceSize().width) -
                             borders.sourceRect().origin();
        const auto piece = picture.add<JigsawPiece>(
            {.at = {x, y}, .scale = scale, .rotation = TITLE_TURNS.at(i % TITLE_TURNS.size())},
            source->texture(), borders);
        piece->setPivot(middle);
        piece->setFilter(TITLE_PIECE_SHADOW);
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DaroZuvAri>(std::move(gameData), host);
}

}  // namespace velko::darozuvari
