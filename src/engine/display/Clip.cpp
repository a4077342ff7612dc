/*
 * Counts the share of the current frame's time that has passed and moves on when it reaches 1,
 * once per engine frame. `setFrame` is the one way to another picture, and it restarts that share.
 */
#include "engine/display/Clip.h"

#include <algorithm>

#include "engine/assets/AssetManager.h"

namespace velko {

Clip::Clip(std::vector<Texture> frames, Playback playback)
    : Image(frames.empty() ? Texture{} : frames.front()), _frames(std::move(frames)), _playback(playback) {}

Clip::Clip(std::string_view prefix, Playback playback) : Clip(textures(prefix), playback) {}

void Clip::build() {
    eachFrame([this] { advance(); });
}

void Clip::setFrames(std::vector<Texture> frames) {
    _frames = std::move(frames);
    setFrame(0);
}

void Clip::setFrames(std::string_view prefix) {
    setFrames(textures(prefix));
}

void Clip::setFrame(int frame) {
    // In this order, a clip without frames gets 0: the upper bound is then -1, and the outer `max`
    // lifts it.
    _frame = std::max(0, std::min(frame, frameCount() - 1));
    _shown = 0;
    setTexture(_frames.empty() ? Texture{} : _frames[_frame]);
}

void Clip::play() {
    if (_shown >= 1) setFrame(0);
    _playback.playing = true;
}

void Clip::stop() {
    pause();
    setFrame(0);
}

void Clip::advance() {
    // Added shares fall short through rounding: ten times 0.1 makes slightly less than 1.
    constexpr double WHOLE = 1 - 1e-9;
    if (!_playback.playing) return;
    _shown += _playback.fps / FRAME_RATE;
    // May pass several frames at once when `fps` is above the frame rate; `playing` is asked again
    // because a listener may have paused the clip.
    while (_playback.playing && _shown >= WHOLE) {
        const bool last = _frame >= frameCount() - 1;
        if (last && !_playback.loop) {
            pause();
            // Marks the clip as run out, which `play` takes as the sign to start over.
            _shown = 1;
        } else {
            // Saved because `setFrame` sets `_shown` to 0; without it the clip would run slow.
            const double leftOver = _shown - 1;
            setFrame(last ? 0 : _frame + 1);
            _shown = leftOver;
            emit(CLIP_FRAME, int{_frame});
        }
        if (last) emit(CLIP_ENDED);
    }
}

}  // namespace velko
