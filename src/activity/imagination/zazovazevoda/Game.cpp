#include "Game.h"

#include "engine/display/Text.h"
#include "engine/input/Touch.h"

namespace velko::zazovazevoda {
namespace {

constexpr double HINGE_X = 840;
constexpr double PHOTO_X = 210;
constexpr double PHOTO_SCALE = 0.4;
/// From the middle of the sheet up to that of the target, whose top is then level with the sheet's.
constexpr double PHOTO_RISE = 156;
constexpr int PALETTE_COLS = 3;
constexpr double PALETTE_GAP = 10;
constexpr Color CHECK_COLOR = 0x92450E;
constexpr double CHECK_PADDING = 20;
constexpr double CHECK_FONT_SIZE = 36;
/// The same in every language.
constexpr auto CHECK_LABEL = "정답확인";
constexpr Seconds FOLD_TIME = 1s;
constexpr Seconds UNFOLD_AT = 2s;
constexpr Seconds WALK_AT = 3s;
constexpr Seconds MARK_PAUSE = 0.5s;
/// White and the five colours of the last level.
constexpr int LEAST_PALETTE = 6;
/// How far the mixing palette and the clipboard reach round what they hold, and how far their pictures' edges
/// keep from stretching.
constexpr double TRAY_MARGIN = 18;
constexpr double BOARD_MARGIN = 16;
constexpr Borders HOLDER_EDGES{30, 30, 30, 30};
/// How far the clipboard's clip bites into the picture's top, and its size, small enough to keep below the
/// dashboard.
constexpr double CLIP_BITE = 4;
constexpr double CLIP_SCALE = 0.75;

/// A picture of `name` that holds `inner` and reaches `margin` round it, and takes no touches.
Ptr<Image> addHolder(Node& game, std::string_view name, const Rect& inner, double margin) {
    const Rect outer = inner.inflated(margin);
    const auto holder = game.add<Image>({.at = outer.origin(), .touchable = false}, std::string{name});
    holder->nineSlice(outer.size(), HOLDER_EDGES);
    return holder;
}

}  // namespace

void Game::build() {
    _palette = textures("watercolor_");
    if (std::ssize(_palette) < LEAST_PALETTE) throw DataError("the palette has too few swatches");
    const double middle = stageCenter().y;
    _twinCard = add<TwinCard>({.at = {HINGE_X, middle}});
    _flipCard = add<FlipCard>({.at = {HINGE_X, middle}});
    _twinCard->makeCopy(_flipCard->canvasTexture());
    _photo = add<Photo>({.at = {PHOTO_X, middle - PHOTO_RISE}, .scale = PHOTO_SCALE, .touchable = false});
    // The picture to copy is clipped to a board behind it, the clip biting its top edge.
    const Rect target = _photo->bounds();
    addHolder(*this, "target_board", target, BOARD_MARGIN)->sendToBack();
    add<Image>({.at = {target.center().x, target.y + CLIP_BITE},
                .anchor = BOTTOM_CENTER,
                .scale = CLIP_SCALE,
                .touchable = false},
               "board_clip");
    addPalette();
    addCheckButton();
    choose(BLANK);

    _flipCard->canvas().listen(TOUCH_ENDED,
                               [this](const Touch& touch) { paintAt(touch.in(_flipCard->canvas())); });
}

void Game::addPalette() {
    const Size button = texture("color_selection").size();
    const int rows = (std::ssize(_palette) + PALETTE_COLS - 1) / PALETTE_COLS;
    const Size block{PALETTE_COLS * button.width + (PALETTE_COLS - 1) * PALETTE_GAP,
                     rows * button.height + (rows - 1) * PALETTE_GAP};
    // The block's foot is level with that of the sheet.
    const Rect area = Rect::around({PHOTO_X, stageCenter().y + (PAGE_SIZE.height - block.height) / 2}, block);
    addHolder(*this, "palette_tray", area, TRAY_MARGIN);
    for (int color = 0; color < std::ssize(_palette); ++color) {
        const Point at = area.origin() + Point{(color % PALETTE_COLS) * (button.width + PALETTE_GAP),
                                               (color / PALETTE_COLS) * (button.height + PALETTE_GAP)};
        auto face = make<Node>();
        face->add<Quad>({.alpha = 0}, button);
        face->add<Image>({.at = Rect{{}, button}.center(), .anchor = CENTER}, _palette[color]);
        _selections.push_back(
            face->add<Image>({.at = {}, .tint = BLACK, .visible = false}, "color_selection"));
        _selections.back()->setFilter(Filter::dropShadow({2, 3}, 4, 0.5));
        _paletteButtons.push_back(add<Button>({.at = at}, face));
        listen(*_paletteButtons.back(), TRIGGERED, [this, color] {
            playSound(SOUND_SELECT);
            choose(color);
        });
    }
}

void Game::addCheckButton() {
    const TextStyle style{.font = Font::label, .size = CHECK_FONT_SIZE, .color = WHITE};
    const double labelWidth = make<Text>(CHECK_LABEL, style)->textBounds().width;
    const ButtonStyle button{.size = {labelWidth + 2 * CHECK_PADDING, CHECK_FONT_SIZE + 2 * CHECK_PADDING},
                             .color = CHECK_COLOR,
                             .cornerRadius = 20,
                             .label = CHECK_LABEL,
                             .fontSize = CHECK_FONT_SIZE,
                             .raised = false};
    _checkButton =
        add<Button>({.at = {HINGE_X + PAGE_SIZE.width / 2, stageCenter().y}, .anchor = CENTER}, button);
    listen(*_checkButton, TRIGGERED, [this] { check(); });
}

void Game::prepare(int level) {
    _round.cancel();
    _pattern = Pattern::forLevel(level, std::ssize(_palette), rng());
    _flipCard->killTweens();
    _flipCard->show(velko::FlipCard::Side::front);
    _flipCard->prepare();
    _twinCard->showPrint(false);
    _photo->draw(_pattern, _palette);
    _photo->showFoldLine(level < 3);
    _checkButton->setVisible(true);
}

void Game::choose(int color) {
    _selections.at(_brush)->setVisible(false);
    _brush = color;
    _selections.at(_brush)->setVisible(true);
}

void Game::paintAt(Point onCanvas) {
    playSound(SOUND_SELECT);
    const Cell cell{static_cast<int>(std::floor(onCanvas.x / TILE_SIZE)),
                    static_cast<int>(std::floor(onCanvas.y / TILE_SIZE))};
    _flipCard->paint(cell, _brush, _palette.at(_brush));
}

// The page folds over onto its twin and ends showing its back; two seconds later it opens again, and its
// print is on the right page.
void Game::check() {
    setTouchable(false);
    _checkButton->setVisible(false);
    _flipCard->show(velko::FlipCard::Side::front);
    _round.tween(*_flipCard, FOLD_TIME).to(TURN, PI);
    _round.after(UNFOLD_AT, [this] {
        _twinCard->showPrint(true);
        _flipCard->showGrid(false);
        _round.tween(*_flipCard, FOLD_TIME).to(TURN, 0);
    });
    _round.after(WALK_AT, [this] {
        std::vector<Dab> wrong = _pattern.wrongDabs(_flipCard->coords());
        const int wrongCount = std::ssize(wrong);
        walk(std::move(wrong), wrongCount);
    });
}

// The wrong cells show one at a time, in the order of the target's list.
void Game::walk(std::vector<Dab> wrong, int wrongCount) {
    if (wrong.empty()) {
        emit(LEVEL_COMPLETE, {.result = resultOf(wrongCount == 0), .score = _pattern.score(wrongCount)});
        return;
    }
    playSound(SOUND_BEEP);
    _flipCard->markWrong(wrong.front().cell);
    wrong.erase(wrong.begin());
    _round.after(MARK_PAUSE, [this, wrong = std::move(wrong), wrongCount] { walk(wrong, wrongCount); });
}

}  // namespace velko::zazovazevoda
