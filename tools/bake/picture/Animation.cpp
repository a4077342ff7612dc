/*
 * Reads an animation element into tracks, one for each target that a child names, and samples them
 * into a baked element. Attributes are taken out of a map as they are read, so that any left over
 * can be refused. `postureAt` merges the tracks that are active at one moment; `write` calls it
 * for each frame first, then gathers the samples target by target.
 */
#include "bake/picture/Animation.h"

#include <algorithm>
#include <cmath>

#include "bake/Text.h"
#include "bake/picture/Keyframes.h"

namespace velko::bake {
namespace {

constexpr double SAMPLES_A_SECOND = 30;
// Slack for times and rounds, so that a sample meant to fall on a track's end is not lost to
// floating-point error.
constexpr double ROUNDING = 1e-9;

// From the attribute's name in the source to the one that it sets in a pose, which `poseText`
// reads.
const Attributes MOTIONS = {{"translate", "data-translate"},
                            {"rotate", "data-rotate"},
                            {"scale", "data-scale"},
                            {"opacity", "opacity"}};

/// Takes an attribute out, so that what is left in the end is known to be misspelt.
std::string take(Attributes& attributes, const std::string& name, const std::string& otherwise = "") {
    const auto found = attributes.extract(name);
    return found ? found.mapped() : otherwise;
}

// Call it after the last `take`, since a valid attribute not yet taken would be refused as well.
void expectNoMore(const Attributes& attributes) {
    if (!attributes.empty()) throw std::invalid_argument(attributes.begin()->first + " means nothing here");
}

/// Choices share their time equally, so the last needs one more key to last until.
std::string withLastHeld(const std::string& keys) {
    // "a;b" becomes "a;b;b": the three keys bound two equal spans, one for a and one for b.
    const auto choices = split(keys, ";");
    if (choices.empty()) throw std::invalid_argument("there are no keys");
    return keys + ";" + choices.back();
}

/// "X Y DEGREES SCALE_X SCALE_Y OPACITY"
std::string poseText(Attributes pose) {
    const auto numbers = [&](const char* name, const char* rest) {
        auto values = toNumbers(take(pose, name, rest));
        if (values.empty()) throw std::invalid_argument("a key needs a number");
        return values;
    };
    auto offset = numbers("data-translate", "0");
    // A single number moves across only: "5" becomes 5 and 0.
    offset.resize(2);
    const auto scale = numbers("data-scale", "1");
    std::string text;
    // With one number, `front` and `back` are the same, so "2" scales by 2 both ways and "2 3" by
    // 2 and 3.
    for (const double value : {offset[0], offset[1], numbers("data-rotate", "0").front(), scale.front(),
                               scale.back(), numbers("opacity", "1").front()}) {
        text += toText(value) + " ";
    }
    return text;
}

}  // namespace

Animation::Animation(const Drawing& source, const Joints& joints) {
    source.element.blame([&] {
        Attributes attributes = attributesOf(source.element, source.scope);
        _name = take(attributes, "name");
        _seconds = toNumber(take(attributes, "seconds", "0"));
        // Any value but "once", or none, makes it loop.
        _loops = take(attributes, "play") != "once";
        expectNoMore(attributes);
        // A missing `seconds` reads as 0 and is refused here, before `addTracks` uses it as a
        // track's default end.
        if (_name.empty() || _seconds <= 0)
            throw std::invalid_argument("an animation needs a name and seconds");
    });
    for (const auto node : source.element.node.children()) {
        const Element child{source.element.sheet, node};
        child.blame([&] { addTracks(child, source.scope, joints); });
    }
}

void Animation::addTracks(const Element& element, const Scope& scope, const Joints& joints) {
    Attributes attributes = attributesOf(element, scope);
    const bool shows = element.is("show");
    const auto targets = split(take(attributes, shows ? "slot" : "bone"), " ");
    if (targets.empty()) throw std::invalid_argument(R"(expected <move bone="..."> or <show slot="...">)");
    Track track{.element = element,
                .ease = shows ? "step" : take(attributes, "ease"),
                .from = toNumber(take(attributes, "from", "0")),
                .to = toNumber(take(attributes, "to", toText(_seconds))),
                .times = toNumber(take(attributes, "times", "1"))};
    // This also keeps `postureAt` from dividing by zero.
    if (track.to <= track.from) throw std::invalid_argument(R"("to" must be later than "from")");
    if (shows) track.keys[SHOWN_CHOICE] = withLastHeld(take(attributes, "keys"));
    for (const auto& [motion, attribute] : MOTIONS) {
        // On a `show`, a motion is left in the map, so that `expectNoMore` refuses it.
        if (!shows && attributes.contains(motion)) track.keys[attribute] = take(attributes, motion);
    }
    expectNoMore(attributes);

    for (const std::string& target : targets) {
        if (shows ? !joints.slots.contains(target) : !joints.bones.contains(target))
            throw std::invalid_argument("the rig has no " + inQuotes(target));
        for (const auto& choice : split(shows ? track.keys.at(SHOWN_CHOICE) : "", ";")) {
            if (!joints.slots.at(target).contains(choice))
                throw std::invalid_argument(inQuotes(target) + " cannot show " + inQuotes(choice));
        }
        // One track is filled in and copied for each target, so all targets of an element share
        // its keys and timing.
        track.target = target;
        _tracks.push_back(track);
    }
}

Posture Animation::postureAt(double share) const {
    const double time = share * _seconds;
    Posture posture;
    for (const Track& track : _tracks) {
        // Outside its span a track sets nothing; it does not hold its last value.
        if (time < track.from - ROUNDING || time > track.to + ROUNDING) continue;
        const double rounds =
            std::clamp((time - track.from) / (track.to - track.from), 0.0, 1.0) * track.times;
        // The place within the current round, where a round's end counts as its last key and not
        // as the next one's first. With `times` 2 over 4 seconds, second 1 gives 0.5, second 2
        // gives 1 and second 3 gives 0.5 again.
        const double place = std::min(1.0, rounds - std::max(0.0, std::ceil(rounds - ROUNDING) - 1));
        // Named apart, as the static analyser loses track of a structured binding that a lambda captures.
        for (const auto& entry : track.keys) {
            const auto& keys = entry.second;
            // Tracks of one target add to the same pose; where two set the same attribute at once,
            // the later one in the source wins.
            posture[track.target][entry.first] =
                track.element.blame([&] { return valueAt(keys, place, parseEase(track.ease)); });
        }
    }
    return posture;
}

void Animation::write(pugi::xml_node rig) const {
    // Half a second gives 15 steps and so 16 samples, as both ends are included. At least one step
    // keeps the division below from being by zero.
    const int steps = std::max(1, static_cast<int>(std::lround(_seconds * SAMPLES_A_SECOND)));
    std::vector<Posture> postures;
    for (int step = 0; step <= steps; ++step) postures.push_back(postureAt(1.0 * step / steps));

    auto baked = rig.append_child("animation");
    setAttribute(baked, "name", _name);
    setAttribute(baked, "seconds", toText(_seconds));
    setAttribute(baked, "loops", _loops ? "true" : "false");
    std::set<std::pair<std::string, bool>> written;
    for (const Track& track : _tracks) {
        const bool shows = track.element.is("show");
        // The postures already merge a target's tracks, so its first track writes for all of them.
        // The flag keeps a bone and a slot of the same name apart.
        if (!written.emplace(track.target, shows).second) continue;
        std::string samples;
        for (Posture& posture : postures) {
            // If no track is active for the target, this is an empty pose, which gives "-" for a
            // slot and the resting numbers for a bone. Each frame thus has its sample.
            Attributes pose = posture[track.target];
            samples += track.element.blame(
                [&] { return shows ? take(pose, SHOWN_CHOICE, "-") + " " : poseText(pose); });
        }
        auto element = baked.append_child(track.element.node.name());
        setAttribute(element, shows ? "slot" : "bone", track.target);
        element.text() = samples.c_str();
    }
}

}  // namespace velko::bake
