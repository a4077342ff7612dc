/*
 * Lays a headline and one button over a dark gradient; build() creates them once, and update()
 * rewrites the headline for the level just finished.
 */
#include "app/view/base/BaseLevelOut.h"

#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/ui/Button.h"

namespace velko {

void BaseLevelOut::build() {
    // A whole number, so a height of 750 gives 187: the title is centred at 187 and the button at
    // 563.
    const int quarter = scaledHeight() / 4;
    add<Quad>(stageRect().size(), Corners::vertical({BLACK, 0.5}, {BLACK, 0.2}));
    _titleText = add<Text>({.at = {stageCenter().x, quarter}, .anchor = CENTER}, "",
                           TextStyle{.font = Font::sans, .size = TITLE_FONT_SIZE, .color = WHITE});
    const auto next =
        add<Button>({.at = {stageCenter().x, scaledHeight() - quarter}, .anchor = CENTER},
                    ButtonStyle{.size = {256, 96}, .color = SUBMIT_BG_COLOR, .label = _texts.button});
    answerWith(*next, SUBMIT);
}

void BaseLevelOut::update(int finishedLevel) {
    _titleText->setText(_texts.title(finishedLevel));
}

}  // namespace velko
