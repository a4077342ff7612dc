/*
 * Connects a LineEditor, which holds the committed text, to touches, keys, the input method and
 * the nodes that draw the line. Text still being composed is kept apart in `_composing` and only
 * merged in for display and by text(). Handlers that work with places therefore commit it first,
 * change the editor, then call refresh, which lays everything out again. While focused, showCaret
 * runs each frame to blink the caret and keep the desktop's text entry up to date.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/display/TextLayout.h"
#include "engine/ports/Desktop.h"

namespace velko {
namespace {

constexpr double PADDING = 10;
constexpr double HINT_MARGIN = 10;
constexpr double UNDERLINE_HEIGHT = 2;
constexpr double CARET_WIDTH = 2;
constexpr double CARET_HEIGHT_PER_FONT_SIZE = 1.3;
constexpr double HIGHLIGHT_ALPHA = 0.35;
constexpr Seconds BLINK_TIME = 0.5s;
/// After this long without a change, the caret stays lit, so that a still screen costs nothing to show.
constexpr Seconds BLINKING_TIME = 10s;
constexpr Seconds DOUBLE_CLICK_TIME = 0.35s;
constexpr const char* MASK = "•";

Desktop& desktop() {
    return *engine().ports().desktop;
}

}  // namespace

void TextInput::build() {
    addParts();
    refresh();
    listen(FOCUS_CHANGED, [this](bool focused) { onFocusChanged(focused); });
    listen(TOUCH_BEGAN, [this](const Touch& touch) { onPress(touch); });
    listen(TOUCH_MOVED, [this](const Touch& touch) {
        // A move without displacement must not reach selectTo, which would shrink the selection
        // that a double click has just made.
        if (touch.position == touch.start) return;
        _editor.selectTo(placeAt(touch));
        refresh();
    });
    listen(TEXT_TYPED, [this](const TypedText& typed) {
        if (isReachable()) onTyped(typed);
    });
    listen(KEY_PRESSED, [this](const KeyPress& press) {
        if (isReachable()) onKey(press);
    });
}

void TextInput::addParts() {
    const auto [width, height] = _style.size;
    add<Quad>(_style.size, Corners::all(_style.fill));
    _underline = add<Quad>({.at = {0, height - UNDERLINE_HEIGHT}}, Size{width, UNDERLINE_HEIGHT}, BLACK);

    _style.hintText.box = {width - 2 * PADDING, height - 2 * HINT_MARGIN};
    _style.hintText.align = CENTER_LEFT;
    _hint = add<Text>({.at = {PADDING + 2 * CARET_WIDTH, HINT_MARGIN}}, _style.hint, _style.hintText);

    const auto window = add<Node>({.at = {PADDING, 0}});
    window->setClipRect(Rect{0, 0, width - 2 * PADDING, height});
    _line = window->add<Node>({.at = {0, height / 2}});
    // The label gets no box: the window clips it, and scrollToCaret does the aligning.
    _style.text.box = {};
    const Size caret{CARET_WIDTH, _style.text.size * CARET_HEIGHT_PER_FONT_SIZE};
    _highlight =
        _line->add<Quad>({.anchor = CENTER_LEFT, .alpha = HIGHLIGHT_ALPHA}, caret, _style.focusColor);
    _label = _line->add<Text>({.anchor = CENTER_LEFT}, "", _style.text);
    _caret = _line->add<Quad>({.anchor = CENTER_LEFT, .visible = false}, caret, _style.text.color);
}

std::string TextInput::text() const {
    // With "ab", the caret at 1 and "x" being composed, this gives "axb".
    return std::string(_editor.text()).insert(_editor.caret(), _composing);
}

void TextInput::setText(const std::string& text) {
    _composing.clear();
    // A new editor also resets the caret and selection; insert then applies the limits and leaves
    // the caret at the end.
    _editor = LineEditor(_style.limits);
    _editor.insert(text);
    refresh();
}

void TextInput::focus() {
    // Comes first so that the committed text is part of what selectAll selects.
    finishComposing();
    engine().keyboard().setFocus(this);
    _editor.selectAll();
    refresh();
}

void TextInput::onFocusChanged(bool focused) {
    _focused = focused;
    _underline->setColor(focused ? _style.focusColor : BLACK);
    // Cancelled in either case, so that gaining focus twice does not leave two frame handlers
    // running.
    _blinking.cancel();
    if (focused) {
        _blinking = eachFrame([this] { showCaret(); });
    } else {
        finishComposing();
        _caret->setVisible(false);
        desktop().setTextEntry(std::nullopt);
    }
    refresh();
}

void TextInput::onPress(const Touch& touch) {
    // The exchange stores this press's time and yields the previous one, so two presses within
    // 0.35 s select everything.
    if (engineTime() - std::exchange(_lastPress, engineTime()) < DOUBLE_CLICK_TIME) return focus();
    finishComposing();
    // The caret goes where the finger fell in the line as it showed, before the focus scrolls it there.
    _editor.moveTo(placeAt(touch));
    engine().keyboard().setFocus(this);
    refresh();
}

void TextInput::onTyped(const TypedText& typed) {
    // Even an empty insert erases the selection, which is right when composing starts over it. An
    // event with both parts empty only ends the composition and must leave the selection.
    if (!typed.committed.empty() || !typed.composing.empty()) _editor.insert(typed.committed);
    _composing = _style.limits.digitsOnly ? "" : typed.composing;
    refresh();
}

void TextInput::onKey(const KeyPress& press) {
    finishComposing();
    // Without shift, an arrow key only drops the selection: with 1 to 3 selected, left goes to 1
    // and right to 3.
    const bool collapses = _editor.hasSelection() && !press.shift;
    switch (press.key) {
        case Key::left:
            moveCaret(collapses ? _editor.selectionStart() : _editor.previousPlace(), press.shift);
            break;
        case Key::right:
            moveCaret(collapses ? _editor.selectionEnd() : _editor.nextPlace(), press.shift);
            break;
        case Key::home: moveCaret(0, press.shift); break;
        case Key::end: moveCaret(_editor.text().size(), press.shift); break;
        case Key::backspace: eraseTo(_editor.previousPlace()); break;
        case Key::del: eraseTo(_editor.nextPlace()); break;
        case Key::selectAll: _editor.selectAll(); break;
        case Key::copy: copySelection(); break;
        case Key::cut:
            copySelection();
            // Without a selection this selects from the caret to itself, so nothing is erased.
            eraseTo(_editor.caret());
            break;
        // Goes the way of typed text, so the limits apply and an empty clipboard leaves the
        // selection alone.
        case Key::paste: onTyped({.committed = desktop().clipboard()}); break;
        case Key::tab: return focusNeighbour(press.shift ? -1 : 1);
        case Key::enter: return bubble(SUBMITTED);
    }
    refresh();
}

void TextInput::moveCaret(std::size_t place, bool selecting) {
    selecting ? _editor.selectTo(place) : _editor.moveTo(place);
}

void TextInput::eraseTo(std::size_t place) {
    // An existing selection is erased instead of the character beside the caret. At the ends of
    // the text the place equals the caret and nothing happens.
    if (!_editor.hasSelection()) _editor.selectTo(place);
    _editor.insert("");
}

void TextInput::copySelection() {
    if (_editor.hasSelection() && !_style.masked) desktop().setClipboard(_editor.selection());
}

void TextInput::finishComposing() {
    if (_composing.empty()) return;
    onTyped({.committed = _composing});
    // Ending the entry makes the input method forget the syllable, which it would otherwise send again.
    desktop().setTextEntry(std::nullopt);
}

void TextInput::focusNeighbour(int step) {
    std::vector<TextInput*> inputs;
    engine().stage().visit([&inputs](Node& node) {
        auto* input = dynamic_cast<TextInput*>(&node);
        if (input && input->isReachable()) inputs.push_back(input);
    });
    const auto count = std::ssize(inputs);
    // Adding the count keeps the index from going negative: of three inputs, going back from the
    // first gives (0 - 1 + 3) % 3 = 2.
    inputs[(std::ranges::find(inputs, this) - inputs.begin() + step + count) % count]->focus();
}

// Tests only the centre: the input counts as reachable if a touch there would land in it, so one
// covered by a popup gets no keys and is skipped by tab.
bool TextInput::isReachable() {
    const Node* hit = engine().stage().hitTest(toStage(Rect{{}, _style.size}.center()));
    return hit && contains(*hit);
}

std::size_t TextInput::placeAt(const Touch& touch) const {
    const double x = touch.in(*_line).x;
    const auto xOf = [this](std::size_t place) { return widthOf(_editor.text().substr(0, place)); };
    const auto places = placesIn(_editor.text());
    // Searches by the width of the text before each place. With places at x 0, 10 and 24, a touch
    // at 15 finds 24 and then picks 10 as the nearer; an exact middle goes to the later one.
    const auto after = std::ranges::lower_bound(places, x, {}, xOf);
    if (after == places.begin()) return places.front();
    if (after == places.end()) return places.back();
    return x - xOf(after[-1]) < xOf(*after) - x ? after[-1] : *after;
}

std::string TextInput::displayed(const std::string& text) const {
    if (!_style.masked) return text;
    std::string mask;
    // One mark per character, not per byte, so places in the masked line match the real ones.
    for (std::size_t left = placesIn(text).size() - 1; left > 0; --left) mask += MASK;
    return mask;
}

double TextInput::widthOf(const std::string& text) const {
    return textWidth(displayed(text), _style.text);
}

void TextInput::refresh() {
    const std::string whole = text();
    const auto xOf = [&](std::size_t place) { return widthOf(whole.substr(0, place)); };
    _hint->setVisible(whole.empty());
    _label->setText(displayed(whole));
    // Set before scrollToCaret, which reads it. The caret stands behind the composing text.
    _caret->setX(xOf(_editor.caret() + _composing.size()));

    _highlight->setVisible(_focused);
    _highlight->setX(xOf(_editor.selectionStart()));
    // Without a selection the highlight covers just the composing text, and has no width when
    // there is none.
    _highlight->setSize(
        {xOf(_editor.selectionEnd() + _composing.size()) - _highlight->x(), _caret->height()});

    scrollToCaret(xOf(whole.size()));
    _lastChange = engineTime();
}

void TextInput::scrollToCaret(double lineWidth) {
    const double room = _style.size.width - 2 * PADDING - CARET_WIDTH;
    if (lineWidth <= room) return _line->setX((room - lineWidth) * _style.text.align.x);
    // A field that is not being edited shows the start of its text.
    if (!_focused) return _line->setX(0);
    // Moves the line only as far as the caret needs. With a room of 198, a line of 300 at 0 and
    // the caret at 250, the line goes to -52, which puts the caret at the right edge.
    const double showingCaret = std::clamp(_line->x(), -_caret->x(), room - _caret->x());
    // Keeps the long line filling the room, so that erasing at its end leaves no gap there.
    _line->setX(std::clamp(showingCaret, room - lineWidth, 0.0));
}

void TextInput::showCaret() {
    const bool reachable = isReachable();
    const Seconds unchanged = engineTime() - _lastChange;
    // Lit for the first half second after a change, dark for the next, and so on, so the caret
    // shows while typing.
    const bool lit = unchanged >= BLINKING_TIME || static_cast<int>(unchanged / BLINK_TIME) % 2 == 0;
    _caret->setVisible(reachable && lit && !_editor.hasSelection());

    const Desktop::TextEntry entry{_caret->stageBounds(), _style.masked || _style.limits.digitsOnly};
    // Repeated each frame because the caret's place on the stage can change, and withdrawn while
    // the input is covered.
    desktop().setTextEntry(reachable ? std::optional(entry) : std::nullopt);
}

}  // namespace velko
