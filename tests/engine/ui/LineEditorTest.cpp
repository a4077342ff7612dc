#include <gtest/gtest.h>

#include "engine/ui/LineEditor.h"

namespace velko {
namespace {

TEST(LineEditor, MovesAndReplacesByWholeCharacters) {
    LineEditor editor({});
    editor.insert("a꿀🐝b");
    editor.moveTo(editor.previousPlace());
    editor.selectTo(editor.previousPlace());
    editor.selectTo(editor.previousPlace());
    EXPECT_EQ(editor.selection(), "꿀🐝");
    editor.insert("벌\r\n");
    EXPECT_EQ(editor.text(), "a벌b");
    editor.moveTo(editor.nextPlace());
    EXPECT_EQ(editor.nextPlace(), editor.text().size());
}

TEST(LineEditor, KeepsToItsLimits) {
    LineEditor editor({.digitsOnly = true, .maxLength = 4});
    editor.insert("1-2 삼3456");
    EXPECT_EQ(editor.text(), "1234");
    editor.selectAll();
    editor.insert("x");
    EXPECT_EQ(editor.selection(), "1234");
    editor.insert("98");
    EXPECT_EQ(editor.text(), "98");
}

}  // namespace
}  // namespace velko
