/*
 * Closes two half-stage veils from the sides in 0.4 s while a line of text drops to the centre in
 * 0.6 s.
 */
#include "app/view/base/GameoverPopup.h"

#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

constexpr Seconds DROP_TIME = 0.2s;
constexpr Corners VEIL = Corners::vertical({BLACK, 0.6}, {BLACK, 0.2});
constexpr TextStyle LINE_STYLE{.size = 64, .color = WHITE};
constexpr double WORD_GAP = 20;

}  // namespace

void GameoverPopup::build() {
    const Rect stage = stageRect();
    const Point center = stageCenter();
    // This unseen quad covers the whole stage at once, while the veils are still on their way.
    add<Quad>({.alpha = 0}, stage.size());

    const Size half{center.x, stage.height};
    tween(*add<Quad>({.at = {-half.width, 0}}, half, VEIL), 2 * DROP_TIME).to(X, 0);
    tween(*add<Quad>({.at = {stage.width, 0}}, half, VEIL), 2 * DROP_TIME).to(X, center.x);

    // The line starts one font size above the stage, and its two texts meet around the gap.
    const auto line = add<Node>({.at = {center.x, -LINE_STYLE.size}});
    line->add<Text>({.at = {-WORD_GAP / 2, 0}, .anchor = CENTER_RIGHT}, "인지훈련이", LINE_STYLE);
    line->add<Text>({.at = {WORD_GAP / 2, 0}, .anchor = CENTER_LEFT}, "종료되었습니다.", LINE_STYLE);
    tween(*line, 3 * DROP_TIME).to(Y, center.y);
}

}  // namespace velko
