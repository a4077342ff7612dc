/*
 * Runs the rounds of picking the one true copy of a source picture. prepare loads the next picture
 * into every frame; init then deals the lists of wrong details and slides the frames in. A tap on
 * a copy closes the round, shows the verdict and reports the step, and leave slides everything out
 * before it reports the level's result. The frames are kept from round to round, so each slide
 * starts where the last one ended.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "app/view/base/Feedback.h"
#include "engine/input/Touch.h"

namespace velko::artyagent {
namespace {

constexpr double VIEW_SCALE = Game::BOARD_VIEW_SIZE / PhotoFrame::BOARD_SIZE;
constexpr double DASHBOARD_ROOM = DASHBOARD_BAND;
constexpr double FIRST_SLOT_X = 184;
constexpr double SLOT_STEP = 304;
constexpr double SOURCE_START_Y = -200;
constexpr double SOURCE_LEFT_Y = -480;
constexpr Seconds SLIDE_IN = 1s;
constexpr Seconds SLIDE_OUT = 0.5s;
constexpr Seconds SLIDE_OUT_STAGGER = 0.1s;
constexpr Rise SIGN_RISE{.distance = 200, .duration = 1s, .ease = ease::cubicIn};

}  // namespace

void Game::build() {
    _sourceList = Ring(rng().shuffled(readCandidates(dataXML())));
    _gapY = std::trunc((scaledHeight() - DASHBOARD_ROOM - PhotoFrame::BOARD_SIZE) / 2);
    add<Quad>({.alpha = 0}, stageRect().size());
    _sourcePhoto = add<PhotoFrame>({.scale = VIEW_SCALE, .touchable = false});
    _sourcePhoto->setPivot({PhotoFrame::BOARD_SIZE / 2, 0});
    _sourcePhoto->setPosition({stageCenter().x, SOURCE_LEFT_Y});
    for (int slot = 0; slot < NO_FRAMES; ++slot) {
        auto& photo = _targetPhotos[slot] = add<PhotoFrame>({.scale = VIEW_SCALE});
        photo->setPivot({PhotoFrame::BOARD_SIZE / 2, PhotoFrame::BOARD_SIZE / 4});
        photo->setPosition({FIRST_SLOT_X + SLOT_STEP * slot, scaledHeight() + PhotoFrame::BOARD_SIZE});
        // Captures the frame itself, not its slot, because init shuffles the array. A touch that
        // ends off the frame picks nothing.
        listen(*photo, TOUCH_ENDED, [this, &photo = *photo](const Touch& touch) {
            if (touch.isOver(photo)) onSelectPhoto(photo);
        });
    }
    _signs = add<Node>({.touchable = false});
}

void Game::prepare(int /*level*/) {
    setPlaying(false);
    _setup = loadSetup(_sourceList.next());
    _sourcePhoto->setSetup(_setup);
    for (const Ptr<PhotoFrame>& photo : _targetPhotos) photo->setSetup(_setup);
}

void Game::init(int level) {
    const double height = scaledHeight();
    _sourcePhoto->init({});
    _sourcePhoto->setVisible(true);
    // Later levels slide in from where leave put the frames.
    if (level == 1) _sourcePhoto->setY(SOURCE_START_Y);
    // The source's pivot is on its top edge, so its foot comes to rest _gapY above the copies.
    tween(*_sourcePhoto, SLIDE_IN).to(Y, height - 2 * (_gapY + BOARD_VIEW_SIZE));

    std::vector<std::vector<int>> lists = rng().shuffled(WRONG_LISTS);
    for (int i = 0; i < NO_FRAMES; ++i) {
        _targetPhotos[i]->swing(false);
        _targetPhotos[i]->init(lists[i]);
    }
    // Moves the frames between slots, so the slide below also carries them sideways to their new
    // columns, at 184, 488, 792 and so on.
    rng().shuffle(_targetPhotos);
    for (int slot = 0; slot < NO_FRAMES; ++slot) {
        PhotoFrame& photo = *_targetPhotos[slot];
        if (level == 1) photo.setY(height + PhotoFrame::BOARD_SIZE);
        // The pivot lies a quarter of the way down the board, so three quarters of the scaled
        // height hang below it and _gapY remains under the foot.
        Tween& slide = tween(photo, SLIDE_IN)
                           .moveTo({FIRST_SLOT_X + SLOT_STEP * slot,
                                    height - _gapY - PhotoFrame::BOARD_SIZE * 3 / 4 * VIEW_SCALE});
        // The slides start together and last equally long, so the last one can set all copies
        // swinging.
        if (slot == NO_FRAMES - 1) {
            slide.then([this] {
                for (const Ptr<PhotoFrame>& each : _targetPhotos) each->swing(true);
            });
        }
    }
}

void Game::onSelectPhoto(PhotoFrame& photo) {
    if (!isPlaying()) return;
    // Closed before the verdict starts, so a second tap cannot judge the round again.
    setPlaying(false);
    const Result result = resultOf(photo.isCorrect());
    playSound(result == SUCCESS ? SOUND_CORRECT : SOUND_WRONG);
    const Seconds shown = showVerdict(*_signs, photo.toSpace(*_signs, photo.pivot()), result, SIGN_RISE);
    reportStep(result);
    after(shown, [this, result] { leave(result); });
}

void Game::leave(Result result) {
    const double height = scaledHeight();
    tween(*_sourcePhoto, SLIDE_OUT).to(Y, SOURCE_LEFT_Y);
    for (int slot = 0; slot < NO_FRAMES; ++slot) {
        Tween& slide = tween(*_targetPhotos[slot], SLIDE_OUT)
                           .delay(SLIDE_OUT_STAGGER * slot)
                           .to(Y, height + PhotoFrame::BOARD_SIZE);
        // The last slot has the longest delay, so its end means that every copy is out: with four,
        // 0.3 s of delay and 0.5 s of slide.
        if (slot == NO_FRAMES - 1) slide.then([this, result] { report(result); });
    }
}

}  // namespace velko::artyagent
