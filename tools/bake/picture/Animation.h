#pragma once

#include <set>

#include "bake/picture/Attributes.h"

namespace velko::bake {

/// One `<animation>` of a rig. Faults throw a BakeError.
class Animation {
public:
    /// The names that an animation may use.
    struct Joints {
        std::set<std::string> bones;
        std::map<std::string, std::set<std::string>> slots;  ///< Each with its choices.
    };

    Animation(const Drawing& source, const Joints& joints);

    const std::string& name() const { return _name; }
    /// The bones and slots that have left their rest at a share of the animation's time, from 0 to 1.
    Posture postureAt(double share) const;
    /// Appends the baked form, in which the motion is sampled frame by frame.
    void write(pugi::xml_node rig) const;

private:
    /// A `<move>` or a `<show>`, for one bone or slot.
    struct Track {
        Element element;
        std::string target;
        Attributes keys;  ///< By the attribute that they give to the target.
        std::string ease;
        double from = 0;  ///< In seconds, like `to`.
        double to = 0;
        double times = 1;
    };

    void addTracks(const Element& element, const Scope& scope, const Joints& joints);

    std::string _name;
    double _seconds = 0;
    bool _loops = true;
    std::vector<Track> _tracks;
};

}  // namespace velko::bake
