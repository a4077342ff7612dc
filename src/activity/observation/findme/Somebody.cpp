/*
 * Builds a walker's clips from the shared frames, hidden and stopped, and then shows one at a
 * time. The frame lists, the slots of _clips and the values of Pose share one order, so the number
 * of a pose picks its clip, and a new pose has to take the same place in all three.
 */
#include "Somebody.h"

#include "app/view/base/GameFolder.h"

namespace velko::findme {
namespace {

/// The frames of every pose, fetched once for the whole activity.
struct WalkerFrames {
    std::array<std::vector<Texture>, 3> hero{textures("hero_idle"), textures("hero_left"),
                                             textures("hero_right")};
    std::array<std::vector<Texture>, 5> nobody{textures("nobody_idle"), textures("nobody_left"),
                                               textures("nobody_right"), textures("point_left"),
                                               textures("point_right")};
};

}  // namespace

void Somebody::build() {
    const WalkerFrames& frames = sharedByActivity<WalkerFrames>();
    const auto add = [this](std::size_t pose, const std::vector<Texture>& sequence) {
        _clips[pose] = Node::add<Clip>({.anchor = BOTTOM_CENTER, .visible = false}, sequence,
                                       Playback{.fps = DEFAULT_FPS, .playing = false});
    };
    if (_isHero) {
        for (std::size_t pose = 0; pose < frames.hero.size(); ++pose) add(pose, frames.hero[pose]);
    } else {
        for (std::size_t pose = 0; pose < frames.nobody.size(); ++pose) add(pose, frames.nobody[pose]);
    }
    changeOrientation(Pose::idle);
}

void Somebody::changeOrientation(Pose pose) {
    for (const Ptr<Clip>& clip : _clips) {
        // The hero fills slots 0 to 2 only, so 3 and 4 stay null.
        if (!clip) continue;
        clip->stop();
        clip->setVisible(false);
    }
    const Ptr<Clip>& clip = _clips.at(static_cast<std::size_t>(pose));
    // For the hero, pointLeft is slot 3, which is empty, so asking for it throws.
    if (!clip) throw std::invalid_argument("the hero has no such pose");
    _orientation = pose;
    Clip& shown = *clip;
    shown.setVisible(true);
    shown.play();
}

}  // namespace velko::findme
