#include "app/view/menu/Loading.h"

#include "app/Constants.h"
#include "app/view/menu/MessageBox.h"
#include "engine/Engine.h"
#include "engine/display/Text.h"
#include "engine/ui/Spinner.h"

namespace velko {
namespace {

constexpr int GAP = 16;
constexpr TextStyle MESSAGE_STYLE{
    .font = Font::label, .size = 24, .color = WHITE, .box = {Constants::DEFAULT_WIDTH, 64}};

}  // namespace

void Loading::build() {
    addChild(makeDialogVeil());
    const auto loader = add<Spinner>({.at = stageCenter()}, "loader");
    _txtMessage = add<Text>({.at = {0, std::floor(loader->bounds().bottom()) + GAP}}, "", MESSAGE_STYLE);
}

void Loading::update(const std::string& message) {
    _txtMessage->setText(message);
}

}  // namespace velko
