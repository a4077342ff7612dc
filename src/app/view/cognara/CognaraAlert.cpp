/*
 * Lays a veil over the stage and centres a box on it with a header, the title, the message and one
 * button. The button removes the whole node, so the veil goes with the box.
 */
#include "app/view/cognara/CognaraAlert.h"

#include "app/view/cognara/CognaraStyle.h"
#include "app/view/menu/MessageBox.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"

namespace velko {
namespace {

using namespace cognara;

constexpr Size BOX{700, 400};
constexpr Size HEADER{BOX.width, 60};
constexpr Size BUTTON{200, 80};
constexpr Color HEADER_COLOR = 0xE0E0E0;
// The message gets what the header, the button and the margins leave, 620 by 220. It therefore
// ends at y = 280, just where the button begins.
constexpr TextStyle MESSAGE{
    Font::sans, 24, 0x333333, {BOX.width - 2 * MARGIN, BOX.height - HEADER.height - BUTTON.height - MARGIN}};

}  // namespace

void CognaraAlert::build() {
    // Added before the box, so that it lies beneath it.
    addChild(makeDialogVeil());
    const auto box = add<Quad>({.at = stageCenter(), .anchor = CENTER}, BOX);
    box->add<Quad>(HEADER, HEADER_COLOR);
    box->add<Text>({.at = Rect{{}, HEADER}.center(), .anchor = CENTER}, _title, BOLD_TITLE);
    box->add<Text>({.at = {MARGIN, HEADER.height}}, _message, MESSAGE);
    ButtonStyle style = buttonStyle(BUTTON, "확인", MESSAGE.size);
    style.font = Font::sansBold;
    const auto ok =
        box->add<Button>({.at = {BOX.width / 2, BOX.height - MARGIN}, .anchor = BOTTOM_CENTER}, style);
    listen(*ok, TRIGGERED, [this] { removeFromParent(); });
}

}  // namespace velko
