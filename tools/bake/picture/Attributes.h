#pragma once

#include "bake/picture/Bitmap.h"
#include "bake/picture/Scope.h"

namespace velko::bake {

using Attributes = std::map<std::string, std::string>;

/// An element, with the scope round it.
struct Drawing {
    Element element;
    Scope scope;
};

/// The attributes that an animation gives to bones and slots of a rig at one moment, by their names.
using Posture = std::map<std::string, Attributes>;
/// Among those: the name of what a slot shows.
inline constexpr auto SHOWN_CHOICE = "data-shown";

/// An element's attributes as they stand in a scope: parameters filled in, its style spread into single
/// attributes, and keyframed values set. Throws std::invalid_argument, also on a misspelt data- attribute.
Attributes attributesOf(const Element& element, const Scope& scope);

/// The SVG transform that data-translate, data-rotate, data-scale and data-mirror ask for; it may be empty.
/// Without a data-origin, things turn about the middle of `box`.
std::string motionOf(const Attributes& attributes, const Box& box);

/// The box that attributes such as x and width, or cx and cy, give; where they are silent, `defaults`.
Box boxOf(const Attributes& attributes, const Box& defaults = {});

}  // namespace velko::bake
