#pragma once

#include "bake/picture/Attributes.h"
#include "bake/picture/Library.h"

namespace velko::bake {

/// One texture that a sheet defines: a symbol, or one frame or family member of it.
struct Picture {
    std::string name;
    std::string clip;  ///< The name without the frame number; empty for a still.
    Element symbol;
    Scope scope;
    Box box;                           ///< In design units.
    std::optional<double> resolution;  ///< The most pixels to a unit that are worth baking.
    std::string page;    ///< The pages it shares with those of the same name; empty for the sheet's.
    bool isRig = false;  ///< It is baked in parts; see `Rig`.
    Posture posture;     ///< For a look at a rig in motion.
};

/// The pictures of a sheet's top-level symbols, in the order written.
std::vector<Picture> picturesOf(const Sheet& sheet, const Library& library);

/// The symbol that a variant is made from, if `symbol` is one. `scope` is the scope within it.
std::optional<Element> baseOf(const Element& symbol, const Scope& scope, const Library& library);

/// A symbol's viewBox, which a variant may take over from its base. `scope` is the scope round it.
std::optional<Box> viewBoxOf(const Element& symbol, const Scope& scope, const Library& library);

}  // namespace velko::bake
