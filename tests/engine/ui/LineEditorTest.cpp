/*
 * Feeds text to a LineEditor and checks what it keeps, how its caret steps and how a selection is
 * replaced.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "engine/ui/LineEditor.h"

namespace velko {
namespace {

TEST(LineEditor, MovesAndReplacesByWholeCharacters) {
    LineEditor editor({});
    editor.insert("a꿀🐝b");
    editor.moveTo(editor.previousPlace());
    // The caret is before the "b"; two steps back select the bee and the syllable, though each
    // takes several bytes.
    editor.selectTo(editor.previousPlace());
    editor.selectTo(editor.previousPlace());
    EXPECT_EQ(editor.selection(), "꿀🐝");
    editor.insert("벌\r\n");
    EXPECT_EQ(editor.text(), "a벌b");
    editor.moveTo(editor.nextPlace());
    EXPECT_EQ(editor.nextPlace(), editor.text().size());
}

// Text pasted from several lines keeps its words apart, each break of any kind a space, and none at its ends.
TEST(LineEditor, TakesTheLinesOfPastedTextAsWordsOfOne) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Mi\nna\nsecond line", "Mi na second line"}, {"Mi\r\n\r\nna\r", "Mi na"}, {"\nMina", "Mina"},
        {"Mi\u2028na\u2029!\u0085?", "Mi na ! ?"},    {"Mi\tna\x01", "Mina"},
    };
    for (const auto& [pasted, kept] : cases) {
        // A new editor for each case, so that no text carries over.
        LineEditor editor({});
        editor.insert(pasted);
        EXPECT_EQ(editor.text(), kept);
    }
}

TEST(LineEditor, KeepsToItsLimits) {
    LineEditor editor({.digitsOnly = true, .maxLength = 4});
    editor.insert("1-2 삼3456");
    // Other characters are dropped before the length is counted; otherwise "1-2 " would use up all
    // four places.
    EXPECT_EQ(editor.text(), "1234");
    editor.selectAll();
    // Nothing of "x" is allowed, so the selection is not replaced.
    editor.insert("x");
    EXPECT_EQ(editor.selection(), "1234");
    editor.insert("98");
    EXPECT_EQ(editor.text(), "98");
}

}  // namespace
}  // namespace velko
