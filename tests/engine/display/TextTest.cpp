/*
 * Lays out text with a font whose characters are all one em wide, so a line's width is its number
 * of characters times the size. On that basis it checks where lines break, how far text shrinks to
 * fit a box, and how alignment and anchor place it.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/Engine.h"
#include "engine/display/Text.h"
#include "engine/ports/Graphics.h"
#include "text/Utf8.h"

namespace velko {
namespace {

using testing::ElementsAre;

/// Every character is one em wide.
class SquareLetters : public Graphics {
    double advance(Font, char32_t) override { return 1; }
    Path outline(Font, char32_t, double) override { return {}; }
    Pixels decode(const std::filesystem::path&, const Reading&) override { return {}; }
};

class TextTest : public testing::Test {
protected:
    static std::vector<std::string> linesOf(std::string_view text, const TextStyle& style) {
        // The map sorts by baseline, so the lines come out from top to bottom.
        std::map<double, std::string> byBaseline;
        for (const auto& letter : TextLayout(text, style).letters)
            byBaseline[letter.pen.y] += text::utf8(letter.character);
        std::vector<std::string> lines;
        for (const auto& [baseline, line] : byBaseline) lines.push_back(line);
        return lines;
    }

    SquareLetters graphics;
    Engine engine{{.graphics = &graphics}, {1280, 720}};
};

TEST_F(TextTest, LinesBreakBetweenWordsAndOnlyWithinOneThatIsTooLong) {
    // 60 / 10 allows six letters to a line, and the height of 0 sets no limit.
    const TextStyle sixLetters{.size = 10, .box = {60, 0}};
    EXPECT_THAT(linesOf("화면을 밀어주세요 지금", sixLetters), ElementsAre("화면을", "밀어주세요", "지금"));
    // Spaces within a line are kept, while those at a break are dropped.
    EXPECT_THAT(linesOf("ab  cd   ef\ng", sixLetters), ElementsAre("ab  cd", "ef", "g"));
    EXPECT_THAT(linesOf("abcdefgh i", sixLetters), ElementsAre("abcdef", "gh i"));
    // The box is narrower than one letter, yet each line still takes one.
    EXPECT_THAT(linesOf("ab", {.size = 10, .box = {3, 0}}), ElementsAre("a", "b"));
}

TEST_F(TextTest, ShrinksUntilItFitsItsBoxWithWholeWords) {
    EXPECT_EQ(TextLayout("abcd", {.size = 40, .box = {160, 40}}).size, 40);
    // Five letters fit in 160 at 32 or less, and the size found may be a little below that.
    EXPECT_NEAR(TextLayout("abcde", {.size = 40, .box = {160, 200}}).size, 31.4, 0.6);
    const TextStyle low{.size = 40, .box = {160, 66}};
    EXPECT_THAT(linesOf("abcd efgh", low), ElementsAre("abcd", "efgh"));
    // Each word already fits the width at 40, so here it is the height of 66 that forces the
    // smaller size.
    EXPECT_NEAR(TextLayout("abcd efgh", low).size, 29.4, 0.6);
}

TEST_F(TextTest, AlignsInItsBoxAndKeepsItsAnchorWhenAnOpenBoxGrows) {
    const auto boxed = make<Text>("ab", TextStyle{.size = 10, .box = {100, 50}, .align = BOTTOM_RIGHT});
    EXPECT_EQ(boxed->textBounds(), Rect(80, 38, 20, 12));

    const auto open =
        engine.stage().add<Text>({.at = {100, 100}, .anchor = CENTER}, "ab", TextStyle{.size = 10});
    open->setText("abcd");
    // Four letters measure 40 by 12, and the box stays centred on (100, 100) as it grows.
    EXPECT_EQ(open->bounds(), Rect(80, 94, 40, 12));
}

}  // namespace
}  // namespace velko
