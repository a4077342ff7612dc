/*
 * Turns each symbol at the top of a sheet into pictures: membersOf makes a scope for each member
 * of a family, and the inner picturesOf reads the settings in that scope and lets framesOf
 * multiply a clip into frames. Settings and the viewBox are looked up through inherited, which
 * follows data-from with baseOf until a symbol has the attribute. The pictures keep pointers to
 * the sheet, so it has to outlive them.
 */
#include "bake/picture/Picture.h"

#include <algorithm>

#include "bake/Text.h"

namespace velko::bake {
namespace {

/// An attribute of a symbol or, failing that, of the symbols it is made from.
std::optional<std::string> inherited(const char* name, Element symbol, Scope scope, const Library& library) {
    // A chain that comes back to itself would never end, so one that has no answer after 32
    // symbols is taken for such a loop.
    constexpr int LONGEST_CHAIN = 32;
    for (int step = 0; step < LONGEST_CHAIN; ++step) {
        // The scope is carried along, so a base is read in the scope of the symbols made from it.
        scope = scope.within(symbol);
        if (const auto attribute = symbol.node.attribute(name)) return scope.fill(attribute.value());
        const auto base = baseOf(symbol, scope, library);
        if (!base) return std::nullopt;
        symbol = *base;
    }
    throw std::invalid_argument("the picture is made from itself");
}

/// The values of a list such as "A; 2..10; J".
std::vector<std::string> listedValues(std::string_view list) {
    std::vector<std::string> values;
    for (const auto& item : split(list, ";")) {
        const auto dots = item.find("..");
        if (dots == item.npos) {
            values.push_back(item);
            continue;
        }
        const double last = toNumber(item.substr(dots + 2));
        // A leading zero asks for padding to the width of the first number: "08..10" gives 08, 09,
        // 10, while "8..10" gives 8, 9, 10.
        const std::size_t digits = item.starts_with('0') ? dots : 0;
        for (double value = toNumber(item.substr(0, dots)); value <= last; ++value) {
            const std::string text = toText(value);
            // min keeps the unsigned difference from wrapping when the number is the longer one,
            // as for 10 in "0..10".
            values.push_back(std::string(digits - std::min(digits, text.size()), '0') + text);
        }
    }
    return values;
}

/// One scope for each member of a family, whose data-each lists run in step; one for a plain symbol.
std::vector<Scope> membersOf(const Element& symbol) {
    constexpr std::string_view EACH = "data-each-";
    std::vector<Scope> members;
    for (const auto attribute : symbol.node.attributes()) {
        const std::string name = attribute.name();
        if (!name.starts_with(EACH)) continue;
        const auto values = listedValues(attribute.value());
        // The first list sets the number of members. "1..3" beside "a; b; c" gives three scopes: 1
        // with a, 2 with b, 3 with c.
        if (members.empty()) members.resize(values.size());
        if (values.size() != members.size())
            throw std::invalid_argument("the data-each lists differ in length");
        for (std::size_t i = 0; i < values.size(); ++i) members[i].set(name.substr(EACH.size()), values[i]);
    }
    if (members.empty()) members.emplace_back();
    return members;
}

std::vector<Picture> framesOf(const Picture& clip, int count, bool once) {
    if (count < 1) throw std::invalid_argument("a clip needs at least one frame");
    const std::size_t digits = std::max<std::size_t>(2, std::to_string(count - 1).size());
    // A clip played once ends on time 1: 4 frames lie at 0, 1/3, 2/3 and 1. A looping one stops a
    // step short, at 0, 0.25, 0.5 and 0.75, since the next round begins there. The lower limit of
    // 1 avoids dividing by zero for a single frame.
    const double steps = std::max(1, once ? count - 1 : count);
    std::vector<Picture> frames(count, clip);
    for (int index = 0; index < count; ++index) {
        const std::string number = std::to_string(index);
        frames[index].clip = clip.name;
        frames[index].name += std::string(digits - number.size(), '0') + number;
        frames[index].scope.setTime(index / steps);
    }
    return frames;
}

std::vector<Picture> picturesOf(const Element& symbol, const Scope& scope, const Library& library) {
    const auto setting = [&](const char* name) { return inherited(name, symbol, scope, library); };
    const std::string name = scope.fill(symbol.node.attribute("id").value());
    // Read once, before the frames get their times, so the frames of a clip share one box.
    const auto box = viewBoxOf(symbol, scope, library);
    if (name.empty() || !box) throw std::invalid_argument("a picture needs an id and a viewBox");

    Picture picture{.name = name, .symbol = symbol, .scope = scope, .box = *box};
    if (const auto resolution = setting("data-resolution")) picture.resolution = toNumber(*resolution);
    picture.page = setting("data-page").value_or("");
    picture.isRig = setting("data-rig") == "true";
    const auto frames = setting("data-frames");
    // "none" lets a symbol refuse the data-frames of its base.
    if (picture.isRig || !frames || *frames == "none") return {picture};
    return framesOf(picture, static_cast<int>(toNumber(*frames)), setting("data-play") == "once");
}

}  // namespace

std::vector<Picture> picturesOf(const Sheet& sheet, const Library& library) {
    std::vector<Picture> pictures;
    for (const auto node : sheet.root().children("symbol")) {
        const Element symbol{&sheet, node};
        symbol.blame([&] {
            for (const Scope& member : membersOf(symbol)) {
                std::ranges::move(picturesOf(symbol, member, library), std::back_inserter(pictures));
            }
        });
    }
    return pictures;
}

std::optional<Element> baseOf(const Element& symbol, const Scope& scope, const Library& library) {
    const auto from = symbol.node.attribute("data-from");
    if (!from) return std::nullopt;
    const std::string reference = scope.fill(from.value());
    // A bare name such as "hero" means "#hero", in the symbol's own sheet.
    const bool bare = reference.find_first_of("#:") == reference.npos;
    return library.resolve(bare ? "#" + reference : reference, *symbol.sheet);
}

std::optional<Box> viewBoxOf(const Element& symbol, const Scope& scope, const Library& library) {
    const auto text = inherited("viewBox", symbol, scope, library);
    if (!text) return std::nullopt;
    const auto numbers = toNumbers(*text);
    // Composer divides by these sizes, so zero must not get through; the corner may lie anywhere.
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) {
        throw std::invalid_argument(R"(expected viewBox="0 0 WIDTH HEIGHT")");
    }
    return Box{numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace velko::bake
