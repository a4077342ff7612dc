#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Time.h"

namespace pugi {
class xml_node;
}

namespace velko {

/// How far a bone has left the place where it was drawn.
struct Pose {
    Point offset;
    double rotation = 0;  ///< radians, clockwise
    Point scale{1, 1};
    double alpha = 1;
};

Pose lerp(const Pose& from, const Pose& to, double share);

/// A cut-out figure as it was baked: a tree of bones and pictures, and its animations. `Armature` shows one.
struct Rig {
    struct Part {
        enum class Kind {
            picture,
            bone,
            slot,  ///< a bone that shows one of its parts, which are pictures
            rig,
        };

        Kind kind = Kind::picture;
        std::string name;
        /// In the rig's space: a picture's corner, a bone's joint, or a nested rig's origin.
        Point at;
        std::string texture;  ///< empty for a slot's choice that shows nothing
        std::vector<Part> parts;
        std::shared_ptr<const Rig> nested;
        double scale = 1;  ///< of the nested rig
    };

    /// Each list holds evenly spaced samples, from the start to the very end.
    struct Animation {
        Seconds duration{};
        bool loops = true;
        std::map<std::string, std::vector<Pose>, std::less<>> poses;
        std::map<std::string, std::vector<std::string>, std::less<>> choices;

        Pose poseOf(std::string_view bone, Seconds time) const;
        /// Empty while the animation leaves the slot alone.
        std::string_view choiceOf(std::string_view slot, Seconds time) const;
    };

    /// From a `rig` element of a baked file. Throws a `DataError`.
    static std::shared_ptr<const Rig> read(pugi::xml_node element);

    std::string name;
    std::vector<Part> parts;  ///< in drawing order
    std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace velko
