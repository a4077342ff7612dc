#include "Board.h"
#include "Game.h"
#include "app/view/base/BaseActivity.h"
#include "text/Utf8.h"

#include <array>

namespace velko::wordsearch {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 20;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x5861A9;
constexpr Seconds DEMO_STILLS_AFTER = 0.5s;
/// From this height on, the tutorial's board leaves room under it for a desk.
constexpr int TALL_HEIGHT = 960;

/// The title's board of letters behind the game's name, with a word found (white, as in play) and a word
/// being drawn (the stroke's yellow). The first cell stays blank under the back control.
constexpr std::array<std::u32string_view, 4> TITLE_LETTERS{
    U" QAEWORDTHNLKFINDIJENR", U"KTLNOZRAEGUPHSEEKMOSTA", U"ERJNLOOKBNATQKEDLCNROE",
    U"NUIHSRTCEPALOGKNSWIEJT"};
struct TitleWord {
    int row;
    int col;
    int length;
    Color color;
    double alpha;
};
constexpr std::array<TitleWord, 4> TITLE_WORDS{
    {{0, 4, 4, 0xFFFF00, 1}, {0, 13, 4, WHITE, 1}, {1, 13, 4, WHITE, 1}, {2, 4, 4, WHITE, 1}}};
/// The black shade over each tile of the name.
constexpr double TITLE_SHADE_ALPHA = 0.5;
constexpr double TITLE_FONT_SIZE = 36;
constexpr double TITLE_LETTERS_ALPHA = 0.85;
constexpr double TITLE_BOARD_TOP = 8;
constexpr double TITLE_BOARD_RIM = 6;
constexpr Color TITLE_BOARD_RIM_COLOR = 0x353C7A;

}  // namespace

/// "Zizi Rivuri": seven words lie hidden in a grid of letters; draw a line over each, in two minutes.
class WordSearch : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows a board, and lets the player draw two strokes on it.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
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
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "" : "tutorial_desk"},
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

namespace {

// A board of the play's tiles behind the name: as many whole rows as the top quarter holds, centred across.
// The cells that the name's row covers, even in part, stay blank, and so does the one under the back control.
Ptr<Node> titleBoard(const Rect& name) {
    constexpr double T = Board::TILE_SIZE;
    const int rows = std::min(
        static_cast<int>(TITLE_LETTERS.size()),
        static_cast<int>(std::floor((titleQuarter().height - TITLE_BOARD_TOP - TITLE_BOARD_RIM) / T)));
    const int cols = static_cast<int>(TITLE_LETTERS.front().size());
    const Point corner{std::floor((stageRect().width - cols * T) / 2), TITLE_BOARD_TOP};
    const auto board = make<Node>();
    board->place({.at = corner, .touchable = false});
    const Rect tiles{0, 0, cols * T, rows * T};
    board->add<Shape>()->fill(
        Path::rect({-TITLE_BOARD_RIM, -TITLE_BOARD_RIM, tiles.width + 2 * TITLE_BOARD_RIM,
                    tiles.height + 2 * TITLE_BOARD_RIM},
                   TITLE_BOARD_RIM),
        {.color = TITLE_BOARD_RIM_COLOR});
    board->add<Image>("tile_marble")->tile(tiles.size());
    const auto clear = [&](int row, int col, int length) {
        return !Rect{corner.x + col * T, corner.y + row * T, length * T, T}.intersects(name);
    };
    Shape& marks = *board->add<Shape>();
    for (const TitleWord& word : TITLE_WORDS) {
        if (word.row >= rows || !clear(word.row, word.col, word.length)) continue;
        marks.fill(
            Path::rect({word.col * T + 3, word.row * T + 5, word.length * T - 6, T - 10}, (T - 10) / 2),
            {.color = word.color, .alpha = word.alpha});
    }
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const char32_t letter = TITLE_LETTERS[row][col];
            if (letter == U' ' || !clear(row, col, 1)) continue;
            board->add<Text>(
                {.at = {col * T, row * T}, .alpha = TITLE_LETTERS_ALPHA}, text::utf8(letter),
                TextStyle{.font = Font::label, .size = TITLE_FONT_SIZE, .color = BLACK, .box = {T, T}});
        }
    }
    return board;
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
    picture.addChildAt(titleBoard({row.position(), bounds.size()}), 0);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<WordSearch>(std::move(gameData), host);
}

}  // namespace velko::wordsearch
