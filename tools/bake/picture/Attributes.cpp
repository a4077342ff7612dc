/*
 * Works out the attributes that an element has at one moment, and the SVG transform and box that
 * follow from them. attributesOf fills in parameters, spreads the style and then evaluates
 * keyframes, in that order, since a style may itself hold data- attributes. motionOf and boxOf
 * take the finished map and know nothing of scope or time, so they must be given values and not
 * keyframes.
 */
#include "bake/picture/Attributes.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "bake/Text.h"
#include "bake/picture/Keyframes.h"

namespace velko::bake {
namespace {

constexpr std::string_view DATA = "data-";
// Begins with DATA too, and names its target freely: data-keys-cx sets cx.
constexpr std::string_view KEYS = "data-keys-";

// These keep their prefix once evaluated, because motionOf looks them up by it.
const std::set<std::string> KEYED_MOTIONS = {"data-translate", "data-rotate", "data-scale"};
// These lose their prefix once evaluated: data-opacity sets opacity, over any plain value.
const std::set<std::string> KEYED_ATTRIBUTES = {"data-opacity", "data-fill", "data-stroke"};
// Passed on without keyframe evaluation. A new data- attribute must be added to one of these sets,
// or attributesOf refuses it.
const std::set<std::string> SETTINGS = {"data-ease",   "data-frames",  "data-from",       "data-hue",
                                        "data-mirror", "data-mix",     "data-origin",     "data-phase",
                                        "data-play",   "data-recolor", "data-resolution", "data-saturation",
                                        "data-trim",   "data-white",   "data-rig",        "data-bone",
                                        "data-slot",   "data-name",    "data-nest",       "data-page"};

// A declaration replaces an attribute of the same name that is already in the map. It must have
// exactly one colon between two parts.
void spreadStyle(const std::string& style, Attributes& attributes) {
    for (const auto& declaration : split(style, ";")) {
        const auto sides = split(declaration, ":");
        if (sides.size() != 2) throw std::invalid_argument(inQuotes(declaration) + " is not a style");
        // The caller has taken the old style out of the map, so the new one holds these
        // declarations alone.
        if (sides[0] == "mix-blend-mode" || sides[0] == "isolation") {  // These have no attribute form.
            attributes["style"] += declaration + ";";
        } else {
            attributes[sides[0]] = sides[1];
        }
    }
}

std::string valueOf(const Attributes& attributes, const std::string& name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? "" : found->second;
}

/// The renderer fails on a transform that it cannot invert.
bool isShrunkAway(const Attributes& attributes) {
    // One small axis is enough, and the sign does not matter: 0.005 beside 1 counts as shrunk
    // away, -1 beside 1 does not.
    constexpr double SMALLEST_SCALE = 0.01;
    return std::ranges::any_of(toNumbers(valueOf(attributes, "data-scale")),
                               [](double scale) { return std::abs(scale) < SMALLEST_SCALE; });
}

std::string mirrorOf(const std::string& axes) {
    if (axes != "x" && axes != "y" && axes != "xy") throw std::invalid_argument("data-mirror is x, y or xy");
    return std::string("scale(") + (axes == "y" ? "1 " : "-1 ") + (axes == "x" ? "1)" : "-1)");
}

// SVG applies the rightmost transform first: the point (x, y) goes to the origin, the transform
// acts, and the point goes back. Mirroring about x = 10 takes 12 to 2, to -2, to 8. An empty
// transform stays empty, so that motionOf can return nothing at all.
std::string about(double x, double y, const std::string& transform) {
    const auto shift = [](double dx, double dy) {
        return "translate(" + toText(dx) + " " + toText(dy) + ")";
    };
    return transform.empty() ? "" : shift(x, y) + transform + shift(-x, -y);
}

}  // namespace

Attributes attributesOf(const Element& element, const Scope& scope) {
    Attributes written;
    for (const auto attribute : element.node.attributes()) {
        const std::string name = attribute.name();
        // Without this, a data-with- or data-each- attribute would reach the check below and be
        // refused as meaningless.
        if (name == "id" || name.starts_with("data-with-") || name.starts_with("data-each-")) continue;
        written[name == "xlink:href" ? "href" : name] = scope.fill(attribute.value());
    }
    if (const auto style = written.extract("style")) spreadStyle(style.mapped(), written);

    // The loop reads keys from one map and writes values to the other, so it never walks a map
    // that it is changing. As names are sorted, data-opacity is set after data-keys-opacity and
    // wins.
    Attributes attributes = written;
    const Ease ease = parseEase(valueOf(written, "data-ease"));
    for (const auto& [name, keys] : written) {
        if (!name.starts_with(DATA) || SETTINGS.contains(name)) continue;
        std::string target = name;
        if (name.starts_with(KEYS)) {
            target = name.substr(KEYS.size());
        } else if (KEYED_ATTRIBUTES.contains(name)) {
            target = name.substr(DATA.size());
        } else if (!KEYED_MOTIONS.contains(name)) {
            throw std::invalid_argument(name + " means nothing");
        }
        attributes[target] = valueAt(keys, scope.time(), ease);
    }
    // Comes after the keyframes, since an animation may pass through zero. With data-scale gone,
    // motionOf builds no transform that cannot be inverted.
    if (isShrunkAway(attributes)) {
        attributes.erase("data-scale");
        attributes["display"] = "none";
    }
    return attributes;
}

std::string motionOf(const Attributes& attributes, const Box& box) {
    const auto step = [&](const std::string& kind) {
        const std::string value = valueOf(attributes, std::string(DATA) + kind);
        return toNumbers(value).empty() ? "" : kind + "(" + value + ")";
    };
    const std::vector middle = {box.x + box.width / 2, box.y + box.height / 2};
    const auto origin = attributes.contains("data-origin") ? toNumbers(attributes.at("data-origin")) : middle;
    if (origin.size() != 2) throw std::invalid_argument(R"(expected data-origin="X Y")");
    const std::string mirror =
        attributes.contains("data-mirror") ? mirrorOf(attributes.at("data-mirror")) : "";
    // A mirror flips the picture in place, about the middle of its box, even where data-origin
    // moves the pivot of the turn. Only a box without width falls back to the origin. The mirror
    // acts first, then scale, rotation and translation.
    const auto& axis = box.width > 0 ? middle : origin;
    return step("translate") + about(origin[0], origin[1], step("rotate") + step("scale")) +
           about(axis[0], axis[1], mirror);
}

// x goes before cx, and cx before the default; the number is handed on as written, without taking
// a radius off. std::atof reads the leading number, so "12px" gives 12.
Box boxOf(const Attributes& attributes, const Box& defaults) {
    const auto number = [&](const char* name, double otherwise) {
        return attributes.contains(name) ? std::atof(attributes.at(name).c_str()) : otherwise;
    };
    return {number("x", number("cx", defaults.x)), number("y", number("cy", defaults.y)),
            number("width", defaults.width), number("height", defaults.height)};
}

}  // namespace velko::bake
