/*
 * Reads the foods and their numbers of pieces from the data, then sets up the play ground and the
 * prompt for each level.
 */
#include "Game.h"

#include "activity/common/Areas.h"

namespace velko::chefslash {
namespace {

constexpr TextStyle PROMPT_STYLE{.size = 48, .color = WHITE, .outline = 0x4A2A14};

}  // namespace

std::vector<Game::Level> Game::readLevels() {
    std::vector<Level> levels;
    for (const XmlNode element : dataXML().children("level")) {
        const int slice = element.intAttribute("slice");
        // `Food::slice` would treat any other number as 2.
        if (slice < 2 || slice > 4) throw DataError("a food is cut into 2, 3 or 4 pieces");
        levels.push_back({element.attribute("source"), slice});
    }
    if (levels.size() < NO_LEVELS) throw DataError("there is not a food for every level");
    return levels;
}

void Game::build() {
    const Rect area = belowDashboard();
    _playGround = add<PlayGround>({.at = area.center()}, area.size());
    _prompt = add<Text>({.anchor = CENTER, .touchable = false}, "", PROMPT_STYLE);
}

void Game::prepare(int level) {
    // Levels count from 1, the list from 0.
    const auto& [source, slice] = _levels.at(level - 1);
    _playGround->init(source, slice);
    _prompt->setText("화면의 음식을 크기가 같게 " + std::to_string(slice) + "조각으로 자르세요.");
    // This follows `setText` because the height depends on the text. Centred one height above the
    // bottom, the prompt leaves half its height free below.
    _prompt->setPosition({stageCenter().x, scaledHeight() - _prompt->height()});
}

}  // namespace velko::chefslash
