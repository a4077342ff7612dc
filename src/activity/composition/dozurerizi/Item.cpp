#include "Item.h"

#include <string>

#include "Board.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/AssetManager.h"

namespace velko::dozurerizi {
namespace {

/// Which idle pose the next frog of the activity takes.
struct IdleTurn {
    int next = 0;
};

}  // namespace

void Item::build() {
    IdleTurn& turn = sharedByActivity<IdleTurn>();
    _idlePose = turn.next % IDLE_POSES + 1;
    ++turn.next;
    idle();
}

void Item::show(std::vector<Texture> body, std::vector<Texture> eyes, Playback playback) {
    _digging.cancel();
    if (_body) _body->dispose();
    if (_eyes) _eyes->dispose();
    _body = add<Clip>({.anchor = BOTTOM_CENTER, .tint = ITEM_COLORS.at(_type)}, std::move(body), playback);
    _eyes = add<Clip>({.anchor = BOTTOM_CENTER}, std::move(eyes), playback);
}

// A frog that dived comes back up as it idles again; in any other pose it stays gone.
void Item::idle() {
    setVisible(true);
    const std::string pose = std::to_string(_idlePose);
    show(textures("frog_idle_" + pose + "_"), textures("frog_idle_eye_" + pose + "_"), {.fps = FPS});
}

void Item::jump() {
    show(textures("frog_jump_"), textures("frog_jumpeye_"), {.fps = FPS, .loop = false});
}

void Item::dig() {
    show(textures("frog_dig_"), textures("frog_digeye_"), {.fps = FPS, .loop = false});
    // The last frame is the empty water; from the one before it the frog is gone.
    _digging = listen(*_body, CLIP_FRAME, [this](int frame) {
        if (frame < _body->frameCount() - 2) return;
        _digging.cancel();
        for (Clip* clip : {_body.get(), _eyes.get()}) {
            clip->setFrame(clip->frameCount() - 1);
            clip->pause();
        }
        setVisible(false);
    });
}

void Item::success() {
    show(textures("frog_bonus_"), textures("frog_successeye_"), {.fps = FPS});
}

void Item::correct() {
    show({texture("frog_correct")}, {texture("frog_correct_eye")},
         {.fps = FPS, .loop = false, .playing = false});
}

}  // namespace velko::dozurerizi
