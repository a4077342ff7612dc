#pragma once

#include <string_view>

#include "engine/display/Image.h"
#include "engine/skeleton/Rig.h"

namespace velko {

/// An animation has reached its end; a looping one sends this every round.
inline constexpr Event<> ANIMATION_ENDED{"animation_ended"};

/// A rig on the stage: `add<Armature>({.at = spot}, "panda")->play("idle")`. Its origin is the point 0 0 of
/// the drawing, and its bounds follow its limbs. It moves itself on once a frame while it is on the stage. A
/// name that the rig does not have throws a `DataError`.
class Armature : public Node {
public:
    /// How long the limbs take from where they are into a new animation.
    static constexpr Seconds BLEND_TIME = 0.15s;

    explicit Armature(std::shared_ptr<const Rig> rig) : _rig(std::move(rig)) {}
    /// By name, from the current assets.
    explicit Armature(std::string_view name);

    const std::string& name() const { return _rig->name; }

    /// From its start. One that does not loop holds its last pose.
    void play(std::string_view animation);
    /// The one last played; empty before the first.
    const std::string& animation() const { return _animationName; }
    /// 1 is as authored and 0 holds still. It reaches nested rigs too.
    void setTimeScale(double scale);

    /// Chooses what a slot shows whenever the animation leaves it alone.
    void setSlot(std::string_view slot, std::string_view choice);
    /// A rig within this one, which plays animations of its own.
    Armature& nested(std::string_view name) const;
    /// What is added to a bone moves with it. Its space is that of the drawing.
    Node& bone(std::string_view name) const;

protected:
    void build() override;

private:
    struct Bone {
        Ptr<Node> node;
        Pose pose;
        Pose blendFrom;
    };
    struct Slot {
        const Rig::Part* part;
        Ptr<Image> image;
        const Rig::Part* chosen;
        const Rig::Part* shown = nullptr;
    };
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    void addParts(Node& parent, const std::vector<Rig::Part>& parts);
    Node& addBone(Node& parent, const Rig::Part& part);
    void advance();
    void poseBones();
    void fillSlots();

    std::shared_ptr<const Rig> _rig;
    ByName<Bone> _bones;
    ByName<Slot> _slots;
    ByName<Ptr<Armature>> _nested;
    std::string _animationName;
    const Rig::Animation* _animation = nullptr;
    Seconds _time{};
    Seconds _blendLeft{};
    double _timeScale = 1;
    bool _hasEnded = false;
};

}  // namespace velko
