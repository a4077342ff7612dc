#include "Board.h"
#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/GameFolder.h"
#include "text/Utf8.h"

#include <array>
#include <limits>

namespace velko::wordsearch {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 20;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x5861A9;
constexpr Seconds DEMO_STILLS_AFTER = 0.5s;

/// The title's board of letters behind the game's name, framed and lying on a desk, with four words found,
/// each marked in a highlighter's colour of its own: in the screen's language, as the play's board is.
using TitleLetters = std::array<std::u32string_view, 4>;
constexpr TitleLetters TITLE_LETTERS{U"QAWORDTHNLFINDJENR", U"KTLOOKRAEGSEEKMOST", U"ERJNLOOKBNATQKEDLC",
                                     U"NUIHSRTCEPALOGKNSW"};
constexpr TitleLetters TITLE_LETTERS_KO{
    U"람옥꽃바구니토래숟방사과나무엉치갑눈", U"펭기스케치북랑호달비미끄럼틀코원수연",
    U"빵솔두졸잎넝쥐해솜풀귤팥별굴밤곰새꿀", U"감콩떡숲강봄실달컵배눈솥꽃잼물연귀빛"};
struct TitleWord {
    int row;
    int col;
    int length;
    Color color;
};
constexpr std::array<TitleWord, 4> TITLE_WORDS{
    {{0, 2, 4, 0xFFE14D}, {0, 10, 4, 0xFF9EC8}, {1, 2, 4, 0x8DE3AE}, {1, 10, 4, 0x8CCBFF}}};
constexpr double TITLE_WORD_ALPHA = 0.9;
/// The black shade over each tile of the name.
constexpr double TITLE_SHADE_ALPHA = 0.5;
constexpr double TITLE_FONT_SIZE = 36;
constexpr double TITLE_LETTERS_ALPHA = 0.85;
constexpr double TITLE_BOARD_TOP = 12;
/// The board's wooden frame, its lighter inner edge and the shadow it casts on the desk.
constexpr double TITLE_FRAME = 10;
constexpr Color TITLE_FRAME_COLOR = 0x8A4E24;
constexpr Color TITLE_FRAME_EDGE = 0xC98A4E;
constexpr Point TITLE_FRAME_SHADOW{5, 7};
/// The things on the desk beside the board keep this far from it, from the screen's edges and from the back
/// control.
constexpr double TITLE_DESK_MARGIN = 8;
/// How far the play's shelf stands above the board on a tall screen.
constexpr double ROOM_SHELF_GAP = 10;
/// Where fewer than two rows of the board stand clear above the name, the board keeps to these middle columns
/// of its letters, and the things on the desk lie flat beside it, above the name.
constexpr int TITLE_SHORT_FIRST_COLUMN = 1;
constexpr int TITLE_SHORT_COLUMNS = 14;

}  // namespace

/// "Zizi Rivuri": seven words lie hidden in a grid of letters; draw a line over each, in two minutes.
class WordSearch : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows a board, and lets the player draw two strokes on it.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    /// On a tall screen, the room round the board: a shelf along the wall above it and the desk below it.
    void initGame() override;
    void arrangeTitle(Node& picture) override;
};

Setup WordSearch::setup() {
    return {
        .backdrop = {.texture = "NaturalT-027", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR, "NaturalT-027"},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = 1,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s}}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .playsSounds = false},
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_desk_short" : "tutorial_desk"},
    };
}

std::vector<Scene> WordSearch::scenes(Tutorial& tutorial) {
    const auto look = [&tutorial] {
        tutorial.deal(1)();
        tutorial.sceneScope().after(DEMO_STILLS_AFTER, [&tutorial] { tutorial.demo().setTouchable(false); });
    };
    return {{.enter = look},
            {.touchable = true, .until = Gate::anyStep, .times = 2},
            {.until = Gate::playButton}};
}

// A tall screen leaves a band of wall above the board and its words and a band of desk below them; the shelf
// stands a little above the board, the desk on the foot of the screen. A short screen leaves neither.
void WordSearch::initGame() {
    Activity::initGame();
    if (scaledHeight() < TALL_HEIGHT) return;
    const double boardTop = game().board().stageBounds().y;
    bgContainer().add<Image>(
        {.at = {0, boardTop - ROOM_SHELF_GAP}, .anchor = BOTTOM_LEFT, .touchable = false}, "room_shelf");
    bgContainer().add<Image>({.at = stageRect().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                             "room_desk");
}

namespace {

// Whether the strip above the name is too low for two rows of the board.
bool shortStrip(const Rect& name) {
    return name.y < TITLE_BOARD_TOP + 2 * Board::TILE_SIZE;
}

// A board of the play's tiles behind the name, in a wooden frame: as many whole rows as the top quarter
// holds, centred across. The cells that the name's row covers, even in part, stay blank.
Ptr<Node> titleBoard(const Rect& name) {
    constexpr double T = Board::TILE_SIZE;
    const TitleLetters& letters = isKorean() ? TITLE_LETTERS_KO : TITLE_LETTERS;
    const bool low = shortStrip(name);
    // On a short strip the board is the one row that shows above the name, framed whole, rather than a
    // taller board whose lower rows the name would hide.
    const int rows =
        low ? 1
            : std::min(
                  static_cast<int>(letters.size()),
                  static_cast<int>(std::floor((titleQuarter().height - TITLE_BOARD_TOP - TITLE_FRAME) / T)));
    const int first = low ? TITLE_SHORT_FIRST_COLUMN : 0;
    const int cols = low ? TITLE_SHORT_COLUMNS : static_cast<int>(letters.front().size());
    const Point corner{std::floor((stageRect().width - cols * T) / 2), TITLE_BOARD_TOP};
    const auto board = make<Node>();
    board->place({.at = corner, .touchable = false});
    const Rect tiles{0, 0, cols * T, rows * T};
    const Rect frame = tiles.inflated(TITLE_FRAME);
    board->add<Shape>()
        ->fill(Path::rect(frame.translated(TITLE_FRAME_SHADOW), TITLE_FRAME), {.color = BLACK, .alpha = 0.3})
        .fill(Path::rect(frame, TITLE_FRAME), {.color = TITLE_FRAME_COLOR})
        .fill(Path::rect(tiles.inflated(TITLE_FRAME / 3), TITLE_FRAME / 2), {.color = TITLE_FRAME_EDGE});
    board->add<Image>("tile_marble")->tile(tiles.size());
    const auto clear = [&](int row, int col, int length) {
        return !Rect{corner.x + col * T, corner.y + row * T, length * T, T}.intersects(name);
    };
    Shape& marks = *board->add<Shape>();
    for (const TitleWord& word : TITLE_WORDS) {
        const int col = word.col - first;
        if (word.row >= rows || col < 0 || col + word.length > cols || !clear(word.row, col, word.length))
            continue;
        marks.fill(Path::rect({col * T + 3, word.row * T + 5, word.length * T - 6, T - 10}, (T - 10) / 2),
                   {.color = word.color, .alpha = TITLE_WORD_ALPHA});
    }
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            if (!clear(row, col, 1)) continue;
            board->add<Text>(
                {.at = {col * T, row * T}, .alpha = TITLE_LETTERS_ALPHA},
                text::utf8(letters[row][first + col]),
                TextStyle{.font = Font::label, .size = TITLE_FONT_SIZE, .color = BLACK, .box = {T, T}});
        }
    }
    return board;
}

// The desk under the board, and on it beside the board a cup of pencils at the left, below the back control,
// and a magnifier on books at the right. On a short strip, a finger's width above the name, one thing lies
// flat at each end of the board's row, drawn to that height: a pencil at the left, after the back control,
// and a magnifier at the right; beside the name the desk is left bare.
Ptr<Node> titleDesk(const Rect& board, const Rect& name) {
    const Rect quarter = titleQuarter();
    const auto desk = make<Node>();
    desk->setTouchable(false);
    desk->setClipRect(quarter);
    desk->add<Image>("title_desk");
    const double m = TITLE_DESK_MARGIN;
    const double any = std::numeric_limits<double>::max();
    if (shortStrip(name)) {
        const Rect control = BaseDashBoard::backControlBox();
        const double height = name.y - m;
        desk->add<Image>("title_strip_pencil")
            ->fitInto(Rect{control.right() + m, m / 2, board.x - 2 * m - control.right(), height}, any);
        desk->add<Image>("title_strip_magnifier")
            ->fitInto(Rect{board.right() + m, m / 2, quarter.right() - board.right() - 2 * m, height}, any);
        return desk;
    }
    const double top = BaseDashBoard::backControlBox().bottom() + m;
    desk->add<Image>("title_pencils")
        ->fitInto(Rect{m, top, board.x - 2 * m, quarter.bottom() - top - m}, any);
    desk->add<Image>("title_magnifier")
        ->fitInto(Rect{board.right() + m, m, quarter.right() - board.right() - 2 * m, quarter.height - 2 * m},
                  any);
    return desk;
}

}  // namespace

void WordSearch::arrangeTitle(Node& picture) {
    constexpr double SCALE = 0.9;
    const std::u32string name = U"ZIZI RIVURI";
    Node& row = *picture.add<Node>();
    double x = 0;
    for (const char32_t letter : name) {
        const auto tile = row.add<Image>({.at = {x, 0}}, "letter_paper");
        const Size size = tile->bounds().size();
        if (letter != U' ') {
            // The shade takes the tile's own shape, rounded corners and all.
            row.add<Image>({.at = {x, 0}, .alpha = TITLE_SHADE_ALPHA}, "letter_paper")->setColor(BLACK);
            row.add<Text>({.at = {x, 0}}, text::utf8(letter),
                          TextStyle{.font = Font::label, .size = 100, .color = BLACK, .box = size});
        } else {
            tile->setVisible(false);
        }
        x += size.width;
    }
    row.setScale(SCALE);
    const Rect bounds = row.bounds();
    row.setPosition({std::floor((stageRect().width - bounds.width) / 2),
                     std::floor(scaledHeight() / 4.0) - bounds.height});
    const Rect named{row.position(), bounds.size()};
    const Ptr<Node> board = titleBoard(named);
    picture.addChildAt(board, 0);
    picture.addChildAt(titleDesk(board->bounds(), named), 0);
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<WordSearch>(std::move(gameData), host);
}

}  // namespace velko::wordsearch
