/*
 * Stacks five clips on one spot and shows the one for the current direction, hiding the former
 * first.
 */
#include "Cat.h"

namespace velko::zorurizu {
namespace {

constexpr double CLIP_FPS = 24;
// Indexed by the facing's number, so the order must stay that of the enum: idle, forward,
// backward, left, right.
constexpr std::array<std::string_view, 5> MOVIE_PREFIX{"nabi_idle", "nabi_front", "nabi_back", "nabi_left",
                                                       "nabi_right"};

}  // namespace

void Cat::build() {
    for (std::size_t facing = 0; facing < _clips.size(); ++facing) {
        _clips[facing] =
            add<Clip>({.anchor = CENTER, .visible = false}, MOVIE_PREFIX[facing], Playback{.fps = CLIP_FPS});
    }
    setDirection(Facing::idle);
}

void Cat::setDirection(Facing direction) {
    _clips[static_cast<std::size_t>(_direction)]->setVisible(false);
    _direction = direction;
    Clip& clip = *_clips[static_cast<std::size_t>(direction)];
    clip.setFrame(0);
    clip.setVisible(true);
    clip.play();
}

}  // namespace velko::zorurizu
