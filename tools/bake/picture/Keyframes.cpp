/*
 * Computes a text at a moment between evenly spaced keys. valueAt finds the two keys around the
 * time, takes every key apart with parseKey, and gathers the numbers at the same position into one
 * track each. between eases along a track, using slopeAt for the smooth case, and textOf puts the
 * results back into the first key's shape.
 */
#include "bake/picture/Keyframes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include "bake/Text.h"
#include "bake/picture/Colour.h"

namespace velko::bake {
namespace {

constexpr char NUMBER_MARK = '\1';

/// A key taken apart: its numbers, and its text with a mark in the place of each.
struct Key {
    std::string shape;
    std::vector<double> numbers;
    bool isColour = false;
};

// "translate(3, -6)" gives the numbers 3 and -6, and a shape with two marks between the brackets.
// Spaces and commas are dropped, so "0 0" and "0,0" have the same shape.
Key parseKey(const std::string& text) {
    // Colours come first, or the digits of a hex colour would be read as numbers.
    if (const auto colour = parseColour(text))
        return {.numbers = {colour->begin(), colour->end()}, .isColour = true};
    Key key;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        double number = 0;
        if (const auto read = std::from_chars(at, end, number); read.ec == std::errc()) {
            key.numbers.push_back(number);
            key.shape += NUMBER_MARK;
            at = read.ptr;
        } else {
            if (*at != ' ' && *at != ',') key.shape += *at;
            ++at;
        }
    }
    return key;
}

std::string textOf(const Key& key) {
    if (key.isColour) return toHex({key.numbers[0], key.numbers[1], key.numbers[2]});
    std::string text;
    auto number = key.numbers.begin();
    for (const char letter : key.shape) {
        if (letter != NUMBER_MARK) {
            text += letter;
            continue;
        }
        // Makes up for the dropped separators: without it 3 and 6 would become 36.
        if (!text.empty() && std::isdigit(static_cast<unsigned char>(text.back()))) text += ' ';
        text += toText(*number++);
    }
    return text;
}

/// Zero where the track turns round or ends, so a smooth curve rests there and never overshoots a key.
double slopeAt(const std::vector<double>& track, std::size_t index) {
    const std::size_t last = track.size() - 1;
    const bool atEnd = index == 0 || index == last;
    // A track that ends where it began is taken as a loop, and each end finds its missing
    // neighbour at the other end. For 0, 5, 0, -5, 0 both ends get the slope 5, so the movement
    // runs on through the repeat.
    if (atEnd && track.front() != track.back()) return 0;
    const double before = track[index] - track[(index == 0 ? last : index) - 1];
    const double after = track[(index == last ? 0 : index) + 1] - track[index];
    // The harmonic mean is less than twice the smaller step, which prevents overshooting: steps of
    // 10 and 30 give 600 / 40 = 15.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

double between(const std::vector<double>& track, std::size_t index, double part, Ease ease) {
    const double from = track[index];
    const double to = track[index + 1];
    const double rest = 1 - part;
    switch (ease) {
        case Ease::linear: return std::lerp(from, to, part);
        case Ease::in: return std::lerp(from, to, part * part);
        case Ease::out: return std::lerp(from, to, 1 - rest * rest);
        default:
            // A cubic Hermite curve: with both slopes zero the second term vanishes and a plain
            // smoothstep is left. Stepped keys do not get here, as valueAt returns before.
            return std::lerp(from, to, part * part * (3 - 2 * part)) +
                   part * rest * (rest * slopeAt(track, index) - part * slopeAt(track, index + 1));
    }
}

}  // namespace

Ease parseEase(std::string_view name) {
    static const std::map<std::string_view, Ease> EASES = {{"", Ease::smooth},       {"smooth", Ease::smooth},
                                                           {"linear", Ease::linear}, {"step", Ease::step},
                                                           {"in", Ease::in},         {"out", Ease::out}};
    const auto found = EASES.find(name);
    if (found == EASES.end()) throw std::invalid_argument("data-ease is smooth, linear, step, in or out");
    return found->second;
}

std::string valueAt(std::string_view keys, double time, Ease ease) {
    constexpr double ROUNDING = 1e-9;
    const auto texts = split(keys, ";");
    if (texts.empty()) throw std::invalid_argument("there are no keys");
    const double place = time * static_cast<double>(texts.size() - 1);
    // Three keys at time 0.75 give place 1.5: index 1, half way to the next. ROUNDING keeps a
    // place such as 2.9999999999 from falling back to key 2.
    const auto index = static_cast<std::size_t>(place + ROUNDING);
    if (ease == Ease::step || index + 1 >= texts.size()) return texts[index];

    Key value = parseKey(texts.front());
    std::vector<std::vector<double>> tracks(value.numbers.size());
    for (const auto& text : texts) {
        const Key key = parseKey(text);
        // Equal shapes mean equally many numbers, which the loop below relies on. A colour has an
        // empty shape, so its flag is compared too.
        if (key.shape != value.shape || key.isColour != value.isColour) {
            throw std::invalid_argument("the keys " + inQuotes(texts.front()) + " and " + inQuotes(text) +
                                        " differ in more than their numbers");
        }
        for (std::size_t i = 0; i < tracks.size(); ++i) tracks[i].push_back(key.numbers[i]);
    }
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        value.numbers[i] = between(tracks[i], index, place - static_cast<double>(index), ease);
    }
    return textOf(value);
}

}  // namespace velko::bake
