/*
 * Turns a play's score into a z value against its game's reference, and shows it as a vertical
 * marker on a bell curve and in a sentence with the score and a percentage. The constructor draws
 * what stays the same, the curve and the band. `update` can follow for one play after another and
 * replaces marker and sentence. `pointOnCurve` serves both the outline and the marker, so the
 * marker's top meets the curve.
 */
#include "app/view/leaderboard/ActivityScoreGraph.h"

#include <algorithm>
#include <cctype>

#include "app/view/analyzer/NDBPIBar.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"
#include "engine/ui/Layout.h"
#include "text/Utf8.h"

namespace velko {
namespace {

constexpr double START_Z = -3;
constexpr double END_Z = 3;
constexpr double PADDING = 8;
constexpr double LINE_THICKNESS = 6;
constexpr double BPI_GRAPH_HEIGHT = 48;
constexpr double FONT_SIZE = 24;
constexpr double FIGURE_SIZE = 36;
constexpr Color BG_COLOR = 0x004D40;
constexpr Color CURRENT_COLOR = 0xFEF385;

/// The density of the standard normal distribution.
double getND(double z) {
    return std::exp(-z * z / 2) / std::sqrt(2 * PI);
}

double calculateZ(const ActivityHost& host, const PlayRecord& record) {
    // Unlike the BPI, the graph takes the full score itself for the mean of a game without a reference.
    const Reference fallback{.mean = static_cast<double>(record.fullscore),
                             .stddev = std::trunc(record.fullscore / 2.0)};
    const Reference reference = host.reference(record.gameNo).value_or(fallback);
    // The clamp keeps the marker on the drawn part of the curve; the percentage is worked out from
    // the same clamped z.
    return std::clamp(reference.zOf(record.score), START_Z, END_Z);
}

bool isHangul(char32_t letter) {
    return (letter >= U'\uAC00' && letter <= U'\uD7A3') || (letter >= U'\u1100' && letter <= U'\u11FF') ||
           (letter >= U'\u3130' && letter <= U'\u318F');
}

/// Pieces of the line are words apart, as the sentence is written: nothing stands before a sign such as "%",
/// and a Korean word that follows a number is its particle, which belongs to it.
bool spacedApart(std::string_view before, std::string_view after) {
    // Letters are compared as code points, since a Hangul letter takes several bytes in UTF-8. An
    // empty piece has no first or last letter to look at, and gets no space on either side.
    const std::u32string left = text::codePoints(before);
    const std::u32string right = text::codePoints(after);
    if (left.empty() || right.empty()) return false;
    const char32_t next = right.front();
    // `std::ispunct` is defined only for values that fit an unsigned char (and EOF), hence the
    // ASCII test before it.
    if (next < 0x80 && std::ispunct(static_cast<int>(next))) return false;
    return !(isHangul(next) && left.back() >= U'0' && left.back() <= U'9');
}

}  // namespace

ActivityScoreGraph::ActivityScoreGraph(const ActivityHost& host, Size curve) : _host(host), _curve(curve) {
    setTouchable(false);
    const double width = curve.width - 2 * PADDING;
    const double foot = curve.height + PADDING;
    Path bell;
    bell.moveTo({PADDING, foot});
    for (int column = 0; column <= width; column += 2)
        bell.lineTo(pointOnCurve(std::lerp(START_Z, END_Z, column / width)));
    bell.lineTo({PADDING + width, foot}).close();

    add<Shape>()
        ->fill(Path::rect({0, -FIGURE_SIZE, curve.width, FIGURE_SIZE + foot + BPI_GRAPH_HEIGHT}, 16),
               {.alpha = 0.1})
        .fill(bell, {.color = BG_COLOR});
    _marker = add<Shape>();
    add<NDBPIBar>({.at = {PADDING, curve.height}}, Size{width, BPI_GRAPH_HEIGHT}, START_Z, END_Z);
    _annotation = add<Node>();
}

// z from -3 to 3 runs across the width inside the padding. The density is at most about 0.4, so
// its double lifts the peak to about a fifth of the height from the top, while both ends lie just
// above the bottom.
Point ActivityScoreGraph::pointOnCurve(double z) const {
    const double column = (z - START_Z) / (END_Z - START_Z) * (_curve.width - 2 * PADDING);
    return {PADDING + column, _curve.height * (1 - 2 * getND(z))};
}

void ActivityScoreGraph::update(const PlayRecord& record) {
    const double z = calculateZ(_host, record);
    plotCurrScorePosition(z);
    plotAnnotation(record.score, _host.topPercent(z));
}

void ActivityScoreGraph::plotCurrScorePosition(double z) {
    const Point top = pointOnCurve(z);
    // Without `clear`, the markers of earlier plays would stay beside the new one.
    _marker->clear().stroke(Path::line(top, {top.x, _curve.height + PADDING}),
                            {.color = CURRENT_COLOR, .width = LINE_THICKNESS});
}

void ActivityScoreGraph::plotAnnotation(int score, int topPercent) {
    const auto& texts = _host.graphTexts();
    const TextStyle words{.font = Font::label, .size = FONT_SIZE};
    const TextStyle figure{.font = Font::label, .size = FIGURE_SIZE, .color = _host.theme().mainColor};
    _annotation->removeChildren();
    _annotation->add<Text>(texts.text1, words);
    _annotation->add<Text>(std::to_string(score), figure);
    _annotation->add<Text>(texts.text2, words);
    _annotation->add<Text>(std::to_string(topPercent), figure);
    _annotation->add<Text>(texts.text3, words);
    stackAcross(*_annotation, 0, 0.75);
    // `shift` adds up, as a piece must also move by the spaces put in before it: for "Score", "7",
    // "%" the second and the third both move by one space. The cast below throws on anything but a
    // `Text`, so the node may hold nothing else.
    const double space = textWidth(" ", words);
    double shift = 0;
    const Text* before = nullptr;
    for (const auto& child : _annotation->children()) {
        const auto& piece = dynamic_cast<const Text&>(*child);
        if (before && spacedApart(before->text(), piece.text())) shift += space;
        child->moveBy({shift, 0});
        before = &piece;
    }
    // The aligning comes last, since the shifts have widened the line.
    alignIn(*_annotation, {0, 0, _curve.width, FIGURE_SIZE});
}

}  // namespace velko
