#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/SceneManager.h"
#include "app/view/base/Backdrop.h"
#include "drive/ScriptedPlayer.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko {

/// The ground that a game's play lies on, and how it meets the stage.
struct PlayBackdrop {
    /// The picture; none where the ground is a `gradient`.
    std::string_view texture;
    Fit fit = Fit::center;
    Color tint = WHITE;
    double scale = 1;
    /// A ground of colour over the whole stage, in place of a picture.
    std::optional<Corners> gradient;
    /// The veil over the whole ground, or none.
    std::optional<Corners> veil = STANDARD_VEIL;
};

inline std::string colourText(Color color) {
    std::ostringstream text;
    text << "0x" << std::hex << std::uppercase << std::setfill('0') << std::setw(6) << color;
    return text.str();
}

inline std::string rectText(const Rect& rect) {
    std::ostringstream text;
    text << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ")";
    return text.str();
}

/// What a ground is made of, each of which a play or a tutorial can depart from; `shows` is how much of the
/// screen a tutorial's ground shows across.
enum class Aspect { texture, fit, tint, veil, shows };

/// Where a ground departs from the one wanted, aspect by aspect.
struct GroundFault {
    Aspect aspect;
    std::string what;
};

/// Where the picture or colour `ground` departs from `wanted`: its picture and tint, and its place, where a
/// repeated or stretched picture covers `area` and any other keeps its own size, centred across the stage.
inline std::vector<GroundFault> pictureFaults(const Node& ground, const PlayBackdrop& wanted,
                                              const Rect& area) {
    std::vector<GroundFault> faults;
    const Rect stage = stageRect();
    if (wanted.gradient) {
        const auto* quad = dynamic_cast<const Quad*>(&ground);
        if (quad == nullptr || !(quad->corners() == *wanted.gradient) || !(quad->stageBounds() == stage))
            faults.push_back({Aspect::texture, "the ground is not the colour over the whole stage"});
        return faults;
    }
    const auto* picture = dynamic_cast<const Image*>(&ground);
    if (picture == nullptr) return {{Aspect::texture, "the ground is no picture"}};
    const Texture named = texture(wanted.texture);
    if (!(picture->texture() == named))
        faults.push_back({Aspect::texture, "another picture than " + std::string(wanted.texture)});
    if (picture->tint() != wanted.tint)
        faults.push_back(
            {Aspect::tint, colourText(picture->tint()) + " for the tint " + colourText(wanted.tint)});
    const Size own = named.size() * wanted.scale;
    const double across = std::trunc((stage.width - own.width) / 2);
    Rect bounds = area;
    switch (wanted.fit) {
        case Fit::top: bounds = {{across, 0}, own}; break;
        case Fit::center: bounds = {{across, std::trunc((stage.height - own.height) / 2)}, own}; break;
        case Fit::bottom: bounds = {{across, stage.height - own.height}, own}; break;
        case Fit::tiled:
        case Fit::stretched: break;
    }
    if (picture->tiled() != (wanted.fit == Fit::tiled) || !(picture->stageBounds() == bounds)) {
        faults.push_back({Aspect::fit, rectText(picture->stageBounds()) +
                                           (picture->tiled() ? ", tiled," : "") + " for " + rectText(bounds) +
                                           (wanted.fit == Fit::tiled ? ", tiled" : "")});
    }
    // A picture drawn one screen large shows whole only if a copy's corner lies on the screen's.
    if (picture->tiled() && !(picture->inTexture(picture->fromStage(stage.origin())) == Point{})) {
        const Point corner = picture->inTexture(picture->fromStage(stage.origin()));
        faults.push_back({Aspect::fit, "the screen's corner shows the picture's point " +
                                           std::to_string(corner.x) + ", " + std::to_string(corner.y)});
    }
    return faults;
}

/// A ground layer beside `wanted`: the picture first (or the colour), placed as `wanted` says, covering
/// `area`, and its veil over the whole stage; the game's own scenery may lie in the layer too.
inline std::vector<GroundFault> groundFaults(const PlayBackdrop& wanted, const Node& backdrop,
                                             const Rect& area) {
    const Node& ground = *backdrop.children().front();
    std::vector<GroundFault> faults = pictureFaults(ground, wanted, area);
    int veils = 0;
    int others = 0;
    for (const auto& child : backdrop.children()) {
        // A picture of the game's own scenery is no veil.
        const auto* quad = dynamic_cast<const Quad*>(child.get());
        if (quad == nullptr || quad == &ground || dynamic_cast<const Image*>(quad) != nullptr ||
            !(quad->stageBounds() == area))
            continue;
        ++(wanted.veil && quad->corners() == *wanted.veil ? veils : others);
    }
    if (wanted.veil ? veils != 1 || others != 0 : others != 0) {
        faults.push_back({Aspect::veil, std::to_string(veils) + " of the wanted veil and " +
                                            std::to_string(others) + " other over the whole ground"});
    }
    return faults;
}

/// The running activity's backmost layer beside `wanted`.
inline std::vector<GroundFault> groundFaults(const PlayBackdrop& wanted) {
    return groundFaults(wanted, *runningActivity().children().front(), stageRect());
}

/// Holds the ground that the running play lies on to `wanted`; the layer takes no touches. Returns the
/// picture, for a game's own further checks.
inline const Image* expectRunningPlayBackdrop(const PlayBackdrop& wanted) {
    const Node& backdrop = *runningActivity().children().front();
    EXPECT_FALSE(backdrop.takesTouches());
    for (const GroundFault& fault : groundFaults(wanted)) ADD_FAILURE() << fault.what;
    return dynamic_cast<const Image*>(backdrop.children().front().get());
}

}  // namespace velko
