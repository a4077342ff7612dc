#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/ports/Desktop.h"
#include "engine/ports/Graphics.h"
#include "engine/ui/TextInput.h"

namespace velko {
namespace {

/// Every character is one em wide.
class SquareLetters : public Graphics {
    double advance(Font, char32_t) override { return 1; }
    Path outline(Font, char32_t, double) override { return {}; }
    Pixels decode(const std::filesystem::path&, const Reading&) override { return {}; }
};

class NoDesktop : public Desktop {
    std::string clipboard() const override { return {}; }
    void setClipboard(const std::string&) override {}
    void setTextEntry(const std::optional<TextEntry>&) override {}
};

constexpr double LETTER = 24;
/// An address of 27 letters, more than twice as wide as a field.
constexpr const char* ADDRESS = "wow.mama.kwon@mywebmail.com";

/// Two fields, one above the other, each with room for about eleven letters.
class TextInputTest : public testing::Test {
protected:
    /// Where the text stands on the stage.
    static Rect line(TextInput& input) {
        std::optional<Rect> bounds;
        input.visit([&](Node& node) {
            const auto* text = dynamic_cast<Text*>(&node);
            if (text && text->text() == input.text()) bounds = text->stageBounds();
        });
        return bounds.value();
    }
    /// Long enough after any other not to make a double click.
    void tap(Point at) {
        engine.advance(1s);
        engine.pointer().press(at);
        engine.pointer().release(at);
        engine.step();
    }
    void fillFirst() {
        tap({150, 30});
        engine.keyboard().type({.committed = ADDRESS});
        engine.step();
    }

    SquareLetters graphics;
    NoDesktop desktop;
    Engine engine{{.graphics = &graphics, .desktop = &desktop}, {1280, 720}};
    Node& stage = engine.stage();
    TextInputStyle style{.size = {300, 60}, .text = {.size = LETTER, .align = CENTER_LEFT}};
    std::array<Ptr<TextInput>, 2> inputs{stage.add<TextInput>(style),
                                         stage.add<TextInput>({.at = {0, 100}}, style)};
};

TEST_F(TextInputTest, AFieldThatIsNotBeingEditedShowsTheStartOfItsText) {
    const Rect field = inputs[0]->stageBounds();
    const auto expectStartShown = [&] {
        EXPECT_NE(engine.keyboard().focus(), inputs[0].get());
        EXPECT_GT(line(*inputs[0]).x, field.x);
        EXPECT_LT(line(*inputs[0]).x, field.x + LETTER);
        EXPECT_GT(line(*inputs[0]).right(), field.right());
    };
    const std::map<std::string, std::function<void()>> leavings{
        {"a tap on the other field",
         [&] {
             tap({150, 130});
         }},
        {"Tab", [&] { engine.keyboard().press({Key::tab}); }},
        {"the focus taken away", [&] { engine.keyboard().setFocus(nullptr); }},
    };
    for (const auto& [leaving, leave] : leavings) {
        SCOPED_TRACE(leaving);
        inputs[0]->setText("");
        fillFirst();
        // While it is edited, the caret at the end is in sight, and the start is not.
        EXPECT_LT(line(*inputs[0]).x, field.x);
        EXPECT_LE(line(*inputs[0]).right(), field.right());
        leave();
        engine.step();
        expectStartShown();
    }
    inputs[0]->setText(std::string(ADDRESS) + ".kr");
    expectStartShown();
}

TEST_F(TextInputTest, ATapOnAFieldThatShowsItsStartPutsTheCaretWhereItFell) {
    fillFirst();
    engine.keyboard().setFocus(nullptr);
    engine.step();
    // Between the third letter and the fourth.
    const double x = line(*inputs[0]).x + 3 * LETTER;
    tap({x, 30});
    engine.keyboard().type({.committed = "X"});
    EXPECT_EQ(inputs[0]->text(), "wowX.mama.kwon@mywebmail.com");
    // The line did not move under the finger.
    EXPECT_NEAR(line(*inputs[0]).x + 3 * LETTER, x, 0.5);
}

}  // namespace
}  // namespace velko
