/*
 * Builds one node for each part of a rig, then moves those nodes as an animation plays. `build`
 * walks the part tree once and files bones, slots and nested rigs by name, so `bone`, `nested` and
 * `setSlot` find nothing before it has run. `play` picks the animation and resets the clock, which
 * `advance` then moves on each frame. Both end in `poseBones` and `fillSlots`, which sample the
 * animation at `_time` and write the result to the nodes.
 */
#include "engine/skeleton/Armature.h"

#include <algorithm>

#include "engine/assets/AssetManager.h"

namespace velko {
namespace {

using Kind = Rig::Part::Kind;

DataError lacking(const std::string& owner, std::string_view name) {
    return DataError(owner + " has no \"" + std::string(name) + "\"");
}

auto& named(auto& table, std::string_view name, const Rig& rig) {
    const auto found = table.find(name);
    if (found == table.end()) throw lacking("the rig " + rig.name, name);
    return found->second;
}

const Rig::Part& choiceIn(const Rig::Part& slot, std::string_view name) {
    const auto found = std::ranges::find(slot.parts, name, &Rig::Part::name);
    if (found == slot.parts.end()) throw lacking("the slot " + slot.name, name);
    return *found;
}

}  // namespace

Armature::Armature(std::string_view name) : Armature(assets().rig(name)) {}

void Armature::build() {
    addParts(*this, _rig->parts);
    fillSlots();
    eachFrame([this] { advance(); });
}

void Armature::addParts(Node& parent, const std::vector<Rig::Part>& parts) {
    for (const Rig::Part& part : parts) {
        switch (part.kind) {
            case Kind::picture: parent.add<Image>({.at = part.at}, part.texture); break;
            case Kind::bone: addParts(addBone(parent, part), part.parts); break;
            // The first choice shows until `setSlot` or an animation picks another. `Rig::read`
            // refuses a slot without parts, so there is one.
            case Kind::slot:
                // One image serves all choices, since hidden ones would count in the bounds.
                _slots[part.name] = {&part, addBone(parent, part).add<Image>(Texture{}), &part.parts.front()};
                break;
            case Kind::rig:
                _nested[part.name] = parent.add<Armature>({.at = part.at, .scale = part.scale}, part.nested);
                break;
        }
    }
}

Node& Armature::addBone(Node& parent, const Rig::Part& part) {
    const auto node = parent.add<Node>({.at = part.at});
    // With pivot and position on the same point the node shifts nothing, so parts inside it keep
    // using the rig's own coordinates.
    node->setPivot(part.at);
    _bones[part.name] = {.node = node};
    return *node;
}

void Armature::play(std::string_view animation) {
    // Looked up first, so that an unknown name throws before any state has changed.
    const Rig::Animation& next = named(_rig->animations, animation, *_rig);
    // The first animation has no earlier pose to leave, so it starts at once.
    _blendLeft = _animation ? BLEND_TIME : 0s;
    _animation = &next;
    _animationName = animation;
    _time = 0s;
    _hasEnded = false;
    for (auto& [name, bone] : _bones) {
        bone.blendFrom = bone.pose;
        // A wheel that has spun must not unwind.
        bone.blendFrom.rotation = normalizedAngle(bone.pose.rotation);
    }
    poseBones();
    fillSlots();
}

void Armature::setTimeScale(double scale) {
    _timeScale = scale;
    for (const auto& [name, armature] : _nested) armature->setTimeScale(scale);
}

void Armature::setSlot(std::string_view slot, std::string_view choice) {
    Slot& found = named(_slots, slot, *_rig);
    found.chosen = &choiceIn(*found.part, choice);
    fillSlots();
}

Armature& Armature::nested(std::string_view name) const {
    return *named(_nested, name, *_rig);
}

Node& Armature::bone(std::string_view name) const {
    return *named(_bones, name, *_rig).node;
}

void Armature::advance() {
    // Added-up frame steps can fall a hair short of the duration, which would put the end off by a
    // frame.
    constexpr Seconds ROUNDING{1e-9};
    if (!_animation || _hasEnded) return;
    const Seconds step = FRAME_TIME * _timeScale;
    _time += step;
    _blendLeft = std::max<Seconds>(0s, _blendLeft - step);
    const bool atEnd = _time + ROUNDING >= _animation->duration;
    if (atEnd && _animation->loops) {
        // The overshoot is kept, so rounds do not drift: 1.01 s into a 1 s loop becomes 0.01 s.
        _time -= _animation->duration;
    } else if (atEnd) {
        _hasEnded = true;
        // No later frame would finish the blend, and the held pose has to be the animation's own.
        _blendLeft = 0s;
    }
    poseBones();
    fillSlots();
    // Sent last, because a listener may call `play`, which blends from the pose just set.
    if (atEnd) emit(ANIMATION_ENDED);
}

void Armature::poseBones() {
    for (auto& [name, bone] : _bones) {
        // The share belongs to the old pose: 1 right after `play`, a half with 0.075 s left, then
        // 0.
        bone.pose = lerp(_animation->poseOf(name, _time), bone.blendFrom, _blendLeft / BLEND_TIME);
        Node& node = *bone.node;
        node.setPosition(node.pivot() + bone.pose.offset);
        node.setRotation(bone.pose.rotation);
        node.setScale(bone.pose.scale.x, bone.pose.scale.y);
        node.setAlpha(bone.pose.alpha);
    }
}

void Armature::fillSlots() {
    for (auto& [name, slot] : _slots) {
        const std::string_view keyed = _animation ? _animation->choiceOf(name, _time) : "";
        const Rig::Part* due = keyed.empty() ? slot.chosen : &choiceIn(*slot.part, keyed);
        // Textures are set only on a change. Comparing pointers is enough, as both point into the
        // rig that `_rig` keeps alive.
        if (std::exchange(slot.shown, due) == due) continue;
        slot.image->setTexture(due->texture.empty() ? Texture{} : texture(due->texture));
        slot.image->setPosition(due->at);
    }
}

}  // namespace velko
