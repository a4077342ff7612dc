/*
 * Reads a rig from XML and samples its animations at a given time. `Rig::read` and `readParts`
 * call each other, so a rig can hold further rigs, each with animations of its own.
 * `readAnimation` refuses a duration that is not positive and tracks without samples; `poseOf` and
 * `choiceOf` rely on that when they divide by the duration and index the samples.
 */
#include "engine/skeleton/Rig.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/assets/DataError.h"

namespace velko {
namespace {

using Kind = Rig::Part::Kind;

constexpr std::string_view LEFT_ALONE = "-";

std::vector<Rig::Part> readParts(pugi::xml_node parent) {
    static const std::map<std::string_view, Kind> KINDS{
        {"picture", Kind::picture}, {"bone", Kind::bone}, {"slot", Kind::slot}, {"rig", Kind::rig}};
    std::vector<Rig::Part> parts;
    for (const pugi::xml_node element : parent.children()) {
        const auto kind = KINDS.find(element.name());
        // A rig's animations are children of the same element, so names that are no part are
        // passed over.
        if (kind == KINDS.end()) continue;
        Rig::Part part{.kind = kind->second,
                       .name = element.attribute("name").value(),
                       .at = {element.attribute("x").as_double(), element.attribute("y").as_double()},
                       .texture = element.attribute("texture").value(),
                       .scale = element.attribute("scale").as_double(1)};
        if (part.kind == Kind::rig) {
            part.nested = Rig::read(element);
        } else {
            part.parts = readParts(element);
        }
        // `Armature` takes the first part of a slot as its starting choice.
        if (part.kind == Kind::slot && part.parts.empty())
            throw DataError("the slot " + part.name + " has nothing to show");
        parts.push_back(std::move(part));
    }
    return parts;
}

std::vector<Pose> readPoses(pugi::xml_node track) {
    std::istringstream numbers(track.text().get());
    std::vector<Pose> poses;
    Pose pose;
    double degrees = 0;
    // Six numbers make a pose, with the angle in degrees. Reading stops at the first one that is
    // missing or malformed, and a pose cut short is dropped.
    while (numbers >> pose.offset.x >> pose.offset.y >> degrees >> pose.scale.x >> pose.scale.y >>
           pose.alpha) {
        pose.rotation = radians(degrees);
        poses.push_back(pose);
    }
    return poses;
}

std::vector<std::string> readChoices(pugi::xml_node track) {
    std::istringstream words(track.text().get());
    std::vector<std::string> choices;
    // Words are split at white space, so an empty choice needs a mark of its own: "a - b" gives
    // "a", "" and "b".
    for (std::string word; words >> word;) choices.push_back(word == LEFT_ALONE ? "" : word);
    return choices;
}

Rig::Animation readAnimation(pugi::xml_node element) {
    Rig::Animation animation{.duration = Seconds{element.attribute("seconds").as_double()},
                             .loops = element.attribute("loops").as_bool()};
    for (const pugi::xml_node track : element.children("move"))
        animation.poses[track.attribute("bone").value()] = readPoses(track);
    for (const pugi::xml_node track : element.children("show"))
        animation.choices[track.attribute("slot").value()] = readChoices(track);

    const auto isEmpty = [](const auto& track) { return track.second.empty(); };
    // An empty track would make `samples.size() - 1` wrap around in `placeAmong`.
    if (animation.duration <= 0s || std::ranges::any_of(animation.poses, isEmpty) ||
        std::ranges::any_of(animation.choices, isEmpty)) {
        throw DataError(std::string("the animation ") + element.attribute("name").value() + " is incomplete");
    }
    return animation;
}

/// Where a share of the time lies among samples, as an index with a fraction.
double placeAmong(const auto& samples, double share) {
    // A time meant to fall on a sample may come out just below it, and cutting off the fraction
    // would then give the sample before.
    constexpr double ROUNDING = 1e-9;
    // Times before the start or past the end stay on the first or last sample. With five samples,
    // a share of 0.5 gives about 2, the middle one.
    return std::clamp(share + ROUNDING, 0.0, 1.0) * static_cast<double>(samples.size() - 1);
}

}  // namespace

// The rotation takes no shortcut: from 0 to a full turn it goes all the way round.
Pose lerp(const Pose& from, const Pose& to, double share) {
    return {lerp(from.offset, to.offset, share), std::lerp(from.rotation, to.rotation, share),
            lerp(from.scale, to.scale, share), std::lerp(from.alpha, to.alpha, share)};
}

Pose Rig::Animation::poseOf(std::string_view bone, Seconds time) const {
    const auto track = poses.find(bone);
    // A bone without a track stays as it was drawn.
    if (track == poses.end()) return {};
    const std::vector<Pose>& samples = track->second;
    const double place = placeAmong(samples, time / duration);
    const auto index = static_cast<std::size_t>(place);
    // At the very end `index` is already the last sample, so the next one is capped. With three
    // samples, a share of 0.75 gives place 1.5, halfway between the second and the third.
    return lerp(samples[index], samples[std::min(index + 1, samples.size() - 1)], place - std::floor(place));
}

std::string_view Rig::Animation::choiceOf(std::string_view slot, Seconds time) const {
    const auto track = choices.find(slot);
    if (track == choices.end()) return {};
    // Choices do not blend: each holds until the place reaches the next, so place 1.5 still gives
    // the second.
    return track->second[static_cast<std::size_t>(placeAmong(track->second, time / duration))];
}

std::shared_ptr<const Rig> Rig::read(pugi::xml_node element) {
    Rig rig{.name = element.attribute("name").value(), .parts = readParts(element)};
    // Of two animations with the same name the later one stays.
    for (const pugi::xml_node animation : element.children("animation"))
        rig.animations[animation.attribute("name").value()] = readAnimation(animation);
    // Const from here on, so pointers into its parts and animations hold for as long as the rig
    // does.
    return std::make_shared<const Rig>(std::move(rig));
}

}  // namespace velko
