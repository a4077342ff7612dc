#include "Game.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "activity/common/Areas.h"
#include "app/util/Strings.h"
#include "app/view/base/BaseDashBoard.h"
#include "engine/input/Swipe.h"

namespace velko::devururez {
namespace {

constexpr Size PHOTO_SIZE{SLIDE_SIZE.width, SLIDE_SIZE.height* NUM_SLIDES};
/// The stretchable middle of the frame's picture.
constexpr Rect FRAME_RECT{24, 25, 98, 98};
constexpr Seconds ANIM_TIME = 1s;
constexpr Seconds CLEAR_DELAY = 1s;
constexpr Seconds REPORT_DELAY = 2s;
constexpr double TWINKLE_RADIUS = 250;
constexpr Seconds TWINKLE_TIME = 1s;
constexpr std::size_t LEAST_PICTURES = 3;

Rect stageBelowDashboard() {
    return Rect::between({0, BaseDashBoard::BOARD_HEIGHT}, stageRect().at(BOTTOM_RIGHT));
}

/// Where the easel's pictures lie from their shared corner: the middle of the board, where the photo's middle
/// goes, and the ledge's top.
constexpr Point EASEL_MIDDLE{280, 320};
constexpr double EASEL_LEDGE = 616;
/// Between the easel's feet, or its ledge, and the bottom edge.
constexpr double FLOOR_MARGIN = 8;
/// The middle of the frame on the wall, where the photo's middle goes, and how far above its top the nail
/// of its cord is.
constexpr Point MOUNT_MIDDLE{260, 298};
constexpr double CORD_ABOVE_MOUNT = 22;
/// Between the tutorial's shelf and the top of the easel below it.
constexpr double SHELF_GAP = 6;
/// Between the tutorial's other props and the band, the frames and the floor.
constexpr double PROP_GAP = 4;
/// A tutorial prop that the wall would shrink below this share of its size is left out.
constexpr double SMALLEST_PROP = 0.5;
/// The tutorial's Next arrow, at the middle of the right edge of the stage, and its Play button, at the
/// middle of the stage.
constexpr Size NEXT_ARROW{64, 128};
constexpr Size PLAY_BUTTON{160, 160};

}  // namespace

std::vector<std::string> readPictureSets(std::string list,
                                         const std::function<std::size_t(const std::string&)>& pictureCount) {
    std::erase_if(list, [](unsigned char c) { return std::isspace(c); });
    const std::vector<std::string> sets = split(list, ',');
    if (sets.empty() || sets.front().empty()) throw DataError("the data file names no picture sets");
    for (const std::string& set : sets) {
        if (pictureCount(set) < LEAST_PICTURES)
            throw DataError("the picture set \"" + set + "\" has fewer than three pictures");
    }
    return sets;
}

void Game::build() {
    addTouchCatcher(*this);
    _assetList =
        Ring(rng().shuffled(readPictureSets(dataXML().text("candidates"), [](const std::string& set) {
            return assets().textureNames(set).size();
        })));

    const Rect below = stageBelowDashboard();
    const Texture frameTexture = texture("pictureframe_01");
    const Size frameSize{PHOTO_SIZE.width + frameTexture.size().width - FRAME_RECT.width,
                         PHOTO_SIZE.height + frameTexture.size().height - FRAME_RECT.height};
    const Point framePosition{640 + (640 - frameSize.width) / 2,
                              below.y + (below.height - frameSize.height) / 2};
    const Point photoMiddle{320, below.center().y};
    if (isInstruction()) addTutorialProps(photoMiddle, Rect{framePosition, frameSize});
    addEasel(photoMiddle);
    for (int index = 0; index < NUM_SLIDES; ++index) {
        const Point at = framePosition + FRAME_RECT.origin() + Point{0, index * SLIDE_SIZE.height};
        _rows[index] = add<CardSet>({.at = at, .touchable = false});
        listen(*_rows[index], ANIMATION_FINISH, [this] { onAnimationFinish(); });
    }
    const auto frame = add<Image>({.at = framePosition, .touchable = false}, frameTexture);
    frame->nineSlice(frameSize, {FRAME_RECT.x, FRAME_RECT.y, frameTexture.size().width - FRAME_RECT.right(),
                                 frameTexture.size().height - FRAME_RECT.bottom()});
    _targetImage = add<Image>(
        {.at = {320, below.center().y}, .anchor = CENTER, .visible = false, .touchable = false}, "paper");

    _twinkle = add<Node>(
        {.at = _rows[1]->position() + Rect{{}, SLIDE_SIZE}.center(), .visible = false, .touchable = false});
    const std::vector<Texture> pieces = textures("twinkle_");
    for (const Texture& piece : pieces) _twinkle->add<Image>({.anchor = CENTER}, piece);

    velko::onSwipe(*this, [this](const Swipe& swipe) { onSwipe(fromStage(swipe.start), swipe.direction); });
}

// The easel stands on the floor, whole above the bottom edge: its legs stretch down to the floor, or hide
// behind the board where the screen ends just below it. Where not even its ledge would show whole under the
// board, the photo hangs on the wall in a frame of its own instead.
bool Game::easelStands(Point photoMiddle) const {
    const Point corner = photoMiddle - EASEL_MIDDLE;
    return corner.y + EASEL_LEDGE + texture("easel_ledge").size().height <=
           stageRect().bottom() - FLOOR_MARGIN;
}

void Game::addEasel(Point photoMiddle) {
    const Point corner = photoMiddle - EASEL_MIDDLE;
    const double floor = stageRect().bottom() - FLOOR_MARGIN;
    if (!easelStands(photoMiddle)) {
        const Point mount = photoMiddle - MOUNT_MIDDLE;
        add<Image>({.at = {mount.x, mount.y - CORD_ABOVE_MOUNT}, .touchable = false}, "mount_cord");
        add<Image>({.at = mount, .touchable = false}, "mount");
        return;
    }
    // Above a standing easel in the tutorial, where the wall leaves room, the restorer's shelf hangs.
    if (const double shelf = texture("tutorial_shelf").size().height + SHELF_GAP;
        isInstruction() && corner.y - shelf >= BaseDashBoard::BOARD_HEIGHT) {
        add<Image>({.at = {corner.x, corner.y - shelf}, .touchable = false}, "tutorial_shelf");
    }
    const auto stand = add<Image>({.at = corner, .touchable = false}, "easel_stand");
    stand->setScale(1, std::min(1.0, (floor - corner.y) / stand->height()));
    add<Image>({.at = corner, .touchable = false}, "easel");
    add<Image>({.at = {corner.x, corner.y + EASEL_LEDGE}, .touchable = false}, "easel_ledge");
}

// The tutorial's studio props stand behind the demo, deaf to touches, in the wall that the photo and its way
// in from the left edge, the rows' frame, the sparkle's ring and the Next arrow leave bare. A lamp on its
// tripod stands in the narrow gap between the photo and the rows' frame, short of the ring, and where the
// easel does not stand, small shelves of the restorer's things hang above it; in the strip between the ring
// and the right edge a strip of film hangs to dry above the arrow and a softbox light stands below it. Where
// the easel stands, a lamp hangs above the rows' frame, a stool and a plant stand at its foot, film canisters
// lie on the floor under the frame, and a second strip of film hangs above the photo's way. Each goes only
// where the wall has room for it.
void Game::addTutorialProps(Point photoMiddle, const Rect& frame) {
    const Rect stage = stageRect();
    const Point foot = stage.at(BOTTOM_CENTER);
    // The tutorial shrinks the demo toward the bottom edge, so the stage's edges lie beyond the demo's own.
    const auto inDemo = [foot, scale = tutorialScale()](Point onStage) {
        return foot + (onStage - foot) / scale;
    };
    const double top = BaseDashBoard::BOARD_HEIGHT + PROP_GAP;
    const double floor = stage.bottom() - FLOOR_MARGIN;
    const double leftEdge = inDemo(stage.at(TOP_LEFT)).x + PROP_GAP;
    const double rightEdge = inDemo(stage.at(TOP_RIGHT)).x - PROP_GAP;
    const bool stands = easelStands(photoMiddle);
    const Rect holder = stands ? Rect{photoMiddle - EASEL_MIDDLE, texture("easel").size()}
                               : Rect{photoMiddle - MOUNT_MIDDLE, texture("mount").size()};
    const Rect photo{photoMiddle - Point{PHOTO_SIZE.width, PHOTO_SIZE.height} / 2, PHOTO_SIZE};
    const double reach = TWINKLE_RADIUS + texture("twinkle_0").size().width / 2;
    const Rect ring{frame.center() - Point{reach, reach}, Size{2 * reach, 2 * reach}};
    const Rect arrow =
        Rect::between(inDemo({stage.width - NEXT_ARROW.width, stage.height / 2 - NEXT_ARROW.height / 2}),
                      inDemo({stage.width, stage.height / 2 + NEXT_ARROW.height / 2}));

    const Image* lamp =
        addProp("tutorial_lamp", Rect::between({holder.right() + PROP_GAP, top}, {ring.x - PROP_GAP, floor}),
                BOTTOM_CENTER);
    // Where the easel's shelf has no room, the restorer's things stand on small shelves above the lamp and
    // the play button's place.
    if (!stands && lamp) {
        const double play = inDemo({0, (stage.height - PLAY_BUTTON.height) / 2}).y;
        const double below = std::min(lamp->boundsIn(*this).y, play) - PROP_GAP;
        addProp("tutorial_shelves",
                Rect::between({holder.right() + PROP_GAP, top}, {ring.x - PROP_GAP, below}), TOP_CENTER);
    }
    const double beyondRing = std::max(frame.right(), ring.right()) + PROP_GAP;
    addProp("tutorial_film", Rect::between({beyondRing, top}, {rightEdge, arrow.y - PROP_GAP}), TOP_CENTER);
    addProp("tutorial_softbox", Rect::between({beyondRing, arrow.bottom() + PROP_GAP}, {rightEdge, floor}),
            BOTTOM_CENTER);
    if (!stands) return;

    addProp("tutorial_film", Rect::between({leftEdge, top}, {holder.x - PROP_GAP, photo.y - PROP_GAP}),
            TOP_CENTER);
    const Texture pendant = texture("tutorial_pendant");
    if (frame.y - PROP_GAP - top >= pendant.size().height) {
        add<Image>({.at = {frame.center().x, top}, .anchor = TOP_CENTER, .touchable = false}, pendant);
    }
    const Texture corner = texture("tutorial_corner");
    double cornerLeft = frame.right();
    if (floor - frame.bottom() - PROP_GAP >= corner.size().height) {
        add<Image>({.at = {frame.right() - 2 * PROP_GAP, floor}, .anchor = BOTTOM_RIGHT, .touchable = false},
                   corner);
        cornerLeft = frame.right() - 2 * PROP_GAP - corner.size().width;
    }
    addProp("tutorial_cans",
            Rect::between(
                {std::max(frame.x, ring.x) + PROP_GAP, std::max(frame.bottom(), ring.bottom()) + PROP_GAP},
                {cornerLeft - PROP_GAP, floor}),
            BOTTOM_LEFT);
}

Image* Game::addProp(const std::string& prop, const Rect& room, Anchor anchor) {
    const Size size = texture(prop).size();
    const double fit = std::min({1.0, room.width / size.width, room.height / size.height});
    if (room.width <= 0 || room.height <= 0 || fit < SMALLEST_PROP) return nullptr;
    return add<Image>({.at = room.at(anchor), .anchor = anchor, .scale = fit, .touchable = false}, prop)
        .get();
}

double tutorialScale() {
    const double bottom = stageRect().bottom();
    return (bottom - demoArea(4).y) / (bottom - BaseDashBoard::BOARD_HEIGHT);
}

Point Game::stageCenterOf(int row) const {
    return _rows.at(row)->toStage(Rect{{}, SLIDE_SIZE}.center());
}

void Game::prepare(int /*level*/) {
    clearGame();
    const std::string& set = _assetList.next();
    _candidates = rng().shuffled(assets().textureNames(set));
    _target = _candidates.front();
    addCards(_candidates);
    // A photo never starts restored: the rows show three different pictures.
    std::array<std::string, NUM_SLIDES> centers;
    do {
        for (int index = 0; index < NUM_SLIDES; ++index) centers[index] = _rows[index]->shuffle(rng());
    } while (centers[0] == centers[1] || centers[1] == centers[2] || centers[0] == centers[2]);
    for (const auto& row : _rows) row->show();
    _targetImage->setTexture(_target);
    _targetImage->setVisible(false);
    _animationStarted = true;
}

// Each card is a band of the photo laid centred on paper, cut out by the card's own clip.
void Game::addCards(const std::vector<std::string>& candidates) {
    for (const std::string& name : candidates) {
        const Texture picture = texture(name);
        const Point offset{std::floor((PHOTO_SIZE.width - picture.size().width) / 2),
                           std::floor((PHOTO_SIZE.height - picture.size().height) / 2)};
        for (int index = 0; index < NUM_SLIDES; ++index) {
            auto card = make<Node>();
            card->setClipRect(Rect{{}, SLIDE_SIZE});
            card->add<Image>({.at = {0, -index * SLIDE_SIZE.height}}, "paper")->tile(PHOTO_SIZE);
            card->add<Image>({.at = offset - Point{0, index * SLIDE_SIZE.height}}, picture);
            _rows[index]->add({name, card});
        }
    }
}

void Game::init(int /*level*/) {
    if (_target.empty()) return;
    const double home = _targetImage->x();
    _targetImage->place({.at = {-_targetImage->width(), _targetImage->y()}, .visible = true});
    _round.tween(*_targetImage, ANIM_TIME).to(X, home).ease(ease::cubicIn);
    _animationStarted = false;
}

void Game::clearGame() {
    _round.cancel();
    clearBoard();
}

void Game::clearBoard() {
    for (const auto& row : _rows) row->clearCards();
    _targetImage->place({.at = {320, stageBelowDashboard().center().y}, .visible = false});
    _twinkle->setVisible(false);
    _target.clear();
    _animationStarted = true;
}

void Game::onSwipe(Point at, Direction way) {
    if (!takesSwipes() || (way != Direction::left && way != Direction::right)) return;
    const auto hit = std::ranges::find_if(_rows, [at](const Ptr<CardSet>& row) {
        return Rect{row->position(), SLIDE_SIZE}.contains(at);
    });
    if (hit == _rows.end()) return playSound(SOUND_BEEP);
    playSound(SOUND_SHUFFLE);
    _animationStarted = true;
    (*hit)->slide(way);
}

void Game::onAnimationFinish() {
    const bool restored =
        std::ranges::all_of(_rows, [this](const auto& row) { return row->getCenterCardName() == _target; });
    if (!restored) {
        _animationStarted = false;
        return;
    }
    playSound(SOUND_SUCCESS);
    // The sparkle: its pieces fly out on a ring as they fade.
    addChild(_twinkle);
    _twinkle->setVisible(true);
    const auto& pieces = _twinkle->children();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const double angle =
            2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(pieces.size());
        Node& piece = *pieces[i];
        piece.place({.at = {}, .alpha = 1});
        _round.tween(piece, TWINKLE_TIME)
            .moveTo(Point{std::cos(angle), std::sin(angle)} * TWINKLE_RADIUS)
            .to(ALPHA, 0)
            .ease(ease::cubicOut);
    }
    _round.after(TWINKLE_TIME, [this] { _twinkle->setVisible(false); });
    _round.after(CLEAR_DELAY, [this] { clearBoard(); });
    _round.after(REPORT_DELAY, [this] { report(SUCCESS); });
}

}  // namespace velko::devururez
