/*
 * Edits a line of UTF-8 by whole characters: placesIn lists the byte offsets where a character may
 * start or end, and caret steps and the length limit both go by that list. Typing, pasting and
 * erasing all pass through insert, which filters, replaces the selection, trims and then sets the
 * caret.
 */
#include "engine/ui/LineEditor.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace velko {

std::vector<std::size_t> placesIn(std::string_view text) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In "aé", bytes 61 C3 A9, the last is a continuation byte, so the places are 0, 1 and 3.
        // An empty text has the single place 0.
        const bool continuesCharacter = (text[i] & 0xC0) == 0x80;
        if (i == 0 || !continuesCharacter) places.push_back(i);
    }
    places.push_back(text.size());
    return places;
}

namespace {

/// The line breaks of pasted text, longest first so that CR LF is one.
constexpr std::string_view LINE_BREAKS[] = {"\r\n", "\n", "\r", "\v", "\f", "\u0085", "\u2028", "\u2029"};

/// A line holds what is pasted on several lines as words apart, not run together.
std::string spacedLines(std::string_view text) {
    std::string spaced;
    bool broken = false;
    for (std::size_t at = 0; at < text.size();) {
        const auto* line = std::ranges::find_if(
            LINE_BREAKS, [&](std::string_view brk) { return text.substr(at).starts_with(brk); });
        if (line != std::end(LINE_BREAKS)) {
            broken = true;
            at += line->size();
            continue;
        }
        // The space waits for the next kept byte, so breaks at either end leave none and a run of
        // them leaves one: "a\r\n\nb" becomes "a b".
        if (std::exchange(broken, false) && !spaced.empty()) spaced += ' ';
        spaced += text[at++];
    }
    return spaced;
}

}  // namespace

std::string LineEditor::selection() const {
    return _text.substr(selectionStart(), selectionEnd() - selectionStart());
}

std::size_t LineEditor::previousPlace() const {
    const auto places = placesIn(_text);
    return _caret == 0 ? 0 : *std::prev(std::ranges::lower_bound(places, _caret));
}

std::size_t LineEditor::nextPlace() const {
    const auto places = placesIn(_text);
    return _caret == _text.size() ? _caret : *std::ranges::upper_bound(places, _caret);
}

void LineEditor::selectAll() {
    moveTo(0);
    selectTo(_text.size());
}

void LineEditor::insert(std::string_view text) {
    std::string allowed = _limits.digitsOnly ? std::string(text) : spacedLines(text);
    // The byte must be unsigned: isdigit requires it, and as a signed char the bytes of non-ASCII
    // characters would be negative and fall below ' '.
    std::erase_if(allowed, [this](unsigned char byte) {
        return _limits.digitsOnly ? !std::isdigit(byte) : byte < ' ' || byte == '\x7F';
    });
    // Input of which nothing is allowed leaves the selection alone, while an empty `text` goes on
    // and erases it.
    if (allowed.empty() && !text.empty()) return;

    const std::size_t start = selectionStart();
    _text.erase(start, selectionEnd() - start);
    // Counted after the selection is gone. With a limit of 4 and "b" selected in "abc", the room
    // is 2, so "xyz" goes in as "xy".
    const std::size_t room = _limits.maxLength - (placesIn(_text).size() - 1);
    const auto places = placesIn(allowed);
    allowed.resize(places[std::min(room, places.size() - 1)]);
    _text.insert(start, allowed);
    moveTo(start + allowed.size());
}

}  // namespace velko
