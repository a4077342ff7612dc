#pragma once

#include <string_view>
#include <vector>

#include "engine/display/Image.h"

namespace velko {

/// A clip has shown its last frame to the end; a looping one sends this every round.
inline constexpr Event<> CLIP_ENDED{"clip_ended"};
/// A playing clip has reached the frame with this index.
inline constexpr Event<int> CLIP_FRAME{"clip_frame"};

struct Playback {
    double fps = 12;
    bool loop = true;
    bool playing = true;
};

/// An image that runs through frames while it is on the stage.
class Clip : public Image {
public:
    explicit Clip(std::vector<Texture> frames, Playback playback = {});
    /// Of all current textures whose names begin with `prefix`.
    explicit Clip(std::string_view prefix, Playback playback = {});

    /// Goes to the first of the new frames.
    void setFrames(std::vector<Texture> frames);
    void setFrames(std::string_view prefix);
    int frameCount() const { return static_cast<int>(_frames.size()); }
    int frame() const { return _frame; }
    void setFrame(int frame);
    void setFps(double fps) { _playback.fps = fps; }

    bool playing() const { return _playback.playing; }
    /// Goes on from the current frame; a clip that has run to its end starts over.
    void play();
    void pause() { _playback.playing = false; }
    /// Pauses on the first frame.
    void stop();

protected:
    void build() override;

private:
    void advance();

    std::vector<Texture> _frames;
    Playback _playback;
    int _frame = 0;
    double _shown = 0;  ///< share of the current frame's time that has passed
};

}  // namespace velko
