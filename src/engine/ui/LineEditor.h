#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velko {

/// One line of UTF-8 text under edit, with its caret and selection. Places are byte offsets that lie between
/// characters.
class LineEditor {
public:
    struct Limits {
        bool digitsOnly = false;
        std::size_t maxLength = 256;  ///< in characters
    };

    explicit LineEditor(const Limits& limits) : _limits(limits) {}

    const std::string& text() const { return _text; }
    std::size_t caret() const { return _caret; }
    std::size_t selectionStart() const { return std::min(_caret, _anchor); }
    std::size_t selectionEnd() const { return std::max(_caret, _anchor); }
    bool hasSelection() const { return _caret != _anchor; }
    std::string selection() const;

    /// One character from the caret, or the end of the text that it stands at.
    std::size_t previousPlace() const;
    std::size_t nextPlace() const;

    void moveTo(std::size_t place) { _anchor = _caret = place; }
    /// Moves the caret and leaves the selection's other end where it is.
    void selectTo(std::size_t place) { _caret = place; }
    void selectAll();

    /// Replaces the selection, leaving out control characters and what the limits forbid.
    void insert(std::string_view text);

private:
    Limits _limits;
    std::string _text;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;
};

/// All the places of a UTF-8 text, from 0 to its size: one more than it has characters.
std::vector<std::size_t> placesIn(std::string_view text);

}  // namespace velko
