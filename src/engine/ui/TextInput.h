#pragma once

#include <string>

#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touch.h"
#include "engine/ui/LineEditor.h"

namespace velko {

/// Enter was pressed in a text input. Bubbles.
inline constexpr Event<> SUBMITTED{"submitted"};

struct TextInputStyle {
    Size size;
    /// Of `box` and `align`, only the horizontal alignment counts.
    TextStyle text{.font = Font::label, .size = 24, .align = CENTER_LEFT};
    /// Shown while the input is empty; it wraps and shrinks to fit.
    std::string hint;
    TextStyle hintText{.font = Font::sans, .size = 18, .color = 0x808080};
    Shade fill{WHITE, 0.5};
    Color focusColor = 0x1BA1E2;
    bool masked = false;
    LineEditor::Limits limits;
};

/// A one-line text field over an underline. Tab moves on to the next one. While a dialog or any other node
/// covers it, it keeps the focus but takes no keys.
class TextInput : public Node {
public:
    explicit TextInput(TextInputStyle style) : _style(std::move(style)), _editor(_style.limits) {}

    /// With the syllable that an input method is still composing.
    std::string text() const;
    void setText(const std::string& text);
    /// Takes the focus and selects all.
    void focus();

private:
    void build() override;
    void addParts();

    void onFocusChanged(bool focused);
    void onPress(const Touch& touch);
    void onTyped(const TypedText& typed);
    void onKey(const KeyPress& press);
    void moveCaret(std::size_t place, bool selecting);
    void eraseTo(std::size_t place);
    void copySelection();
    void finishComposing();
    void focusNeighbour(int step);

    bool isReachable();
    std::size_t placeAt(const Touch& touch) const;
    std::string displayed(const std::string& text) const;
    double widthOf(const std::string& text) const;
    void refresh();
    void scrollToCaret(double lineWidth);
    void showCaret();

    TextInputStyle _style;
    LineEditor _editor;
    std::string _composing;
    bool _focused = false;
    Seconds _lastChange{};
    Seconds _lastPress = -1h;

    Ptr<Quad> _underline;
    Ptr<Text> _hint;
    Ptr<Node> _line;  ///< slides sideways when the text is longer than the field
    Ptr<Quad> _highlight;
    Ptr<Text> _label;
    Ptr<Quad> _caret;
    Task _blinking;
};

}  // namespace velko
