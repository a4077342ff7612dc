#include "engine/display/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/ports/Graphics.h"
#include "text/Utf8.h"

namespace velko {
namespace {

// In ems.
constexpr double LINE_HEIGHT = 1.2;
/// Puts the middle of capitals, figures and Hangul on the middle of their line.
constexpr double BASELINE = LINE_HEIGHT / 2 + 0.345;
/// Room for the rim of the score face.
constexpr double SCORE_SPACING = 0.08;

constexpr double SHRINK_STEP = 0.96;
constexpr double MIN_SIZE = 8;
/// A text shrinks to this share of its size before it lets a word be cut in two.
constexpr double MIN_SHARE_FOR_WHOLE_WORDS = 0.5;
/// Lets a text fit a box that was measured from it.
constexpr double ROUNDING = 1e-6;

using Line = std::u32string_view;

double advanceOf(Font font, char32_t character) {
    return engine().ports().graphics->advance(font, character) + (font == Font::score ? SCORE_SPACING : 0);
}

double widthOf(Font font, Line line) {
    double width = 0;
    for (const char32_t character : line) width += advanceOf(font, character);
    return width;
}

/// A text broken into lines no wider than so many ems.
struct Wrapping {
    Wrapping(Line text, Font font, double maxWidth) {
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find(U'\n', start), text.size());
            addParagraph(text.substr(start, end - start), font, maxWidth);
            start = end + 1;
        }
    }

    void addParagraph(Line rest, Font font, double maxWidth) {
        do {
            std::size_t length = fittingLength(rest, font, maxWidth);
            if (length == rest.size()) return lines.push_back(rest);
            const std::size_t blank = rest.rfind(U' ', length);
            const std::size_t wordEnd = blank == Line::npos ? blank : rest.find_last_not_of(U' ', blank);
            cutsWord |= wordEnd == Line::npos;
            length = wordEnd == Line::npos ? std::max<std::size_t>(length, 1) : wordEnd + 1;
            lines.push_back(rest.substr(0, length));
            rest.remove_prefix(std::min(rest.find_first_not_of(U' ', length), rest.size()));
        } while (!rest.empty());
    }

    static std::size_t fittingLength(Line text, Font font, double maxWidth) {
        std::size_t length = 0;
        for (double width = 0; length < text.size(); ++length) {
            width += advanceOf(font, text[length]);
            if (width > maxWidth + ROUNDING) break;
        }
        return length;
    }

    std::vector<Line> lines;
    bool cutsWord = false;
};

bool fits(const Wrapping& wrapping, double size, const TextStyle& style) {
    if (style.box.width <= 0 || style.box.height <= 0 || size <= MIN_SIZE) return true;
    if (wrapping.cutsWord && size > style.size * MIN_SHARE_FOR_WHOLE_WORDS) return false;
    // The space above the first line and below the last may stick out.
    return ((wrapping.lines.size() - 1) * LINE_HEIGHT + 1) * size <= style.box.height + ROUNDING;
}

/// The lines at the largest size, from `size` down, at which they fit.
std::vector<Line> shrinkToFit(Line text, const TextStyle& style, double& size) {
    for (;; size *= SHRINK_STEP) {
        const double maxWidth =
            style.box.width > 0 ? style.box.width / size : std::numeric_limits<double>::infinity();
        Wrapping wrapping(text, style.font, maxWidth);
        if (fits(wrapping, size, style)) return std::move(wrapping.lines);
    }
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : font(style.font), size(style.size) {
    std::u32string characters = text::codePoints(text);
    std::erase(characters, U'\r');
    std::ranges::replace(characters, U'\t', U' ');
    const std::vector<Line> lines = shrinkToFit(characters, style, size);

    Size block{0, lines.size() * LINE_HEIGHT * size};
    for (const Line line : lines) block.width = std::max(block.width, widthOf(font, line) * size);
    box = {style.box.width > 0 ? style.box.width : block.width,
           style.box.height > 0 ? style.box.height : block.height};
    const double spare = box.height - block.height;
    bounds = {{(box.width - block.width) * style.align.x, spare * (spare < 0 ? 0.5 : style.align.y)}, block};

    double baseline = bounds.y + BASELINE * size;
    const double indent = font == Font::score ? SCORE_SPACING / 2 * size : 0;
    for (const Line line : lines) {
        double x = (box.width - widthOf(font, line) * size) * style.align.x + indent;
        for (const char32_t character : line) {
            letters.push_back({character, {x, baseline}});
            x += advanceOf(font, character) * size;
        }
        baseline += LINE_HEIGHT * size;
    }
}

double textWidth(std::string_view text, const TextStyle& style) {
    return widthOf(style.font, text::codePoints(text)) * style.size;
}

}  // namespace velko
