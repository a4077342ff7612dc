#include "Game.h"

#include <algorithm>
#include <cmath>

#include "activity/common/Areas.h"
#include "activity/common/Notice.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Json.h"

namespace velko::vororoduderoz {
namespace {

/// The pictures of the kinds, in an order that every deal of the activity changes.
struct Pictures {
    std::vector<Texture> list = textures("item_");
};

std::string noticeText() {
    XmlNode chosen;
    for (const XmlNode props : dataXML().children("props")) {
        const std::string tag = props.attribute("language");
        if (tag == language() || (!chosen && tag == "en-US")) chosen = props;
    }
    return Json::parse(chosen.text(), "props")["guide"].text();
}

}  // namespace

std::vector<XmlNode> layouts() {
    std::vector<XmlNode> levels;
    for (const XmlNode level : dataXML().children("level")) levels.push_back(level);
    return levels;
}

void Game::build() {
    addTouchCatcher(*this);
    _board = add<Board>();
    _notice = addNotice(*this, noticeText());
    listen(*_board, LEVEL_COMPLETE, [this](const LevelResult& level) {
        if (level.result == FAIL) _notice->setVisible(true);
    });
}

void Game::prepare(int level) {
    _notice->setVisible(false);
    Pictures& pictures = sharedByActivity<Pictures>();
    pictures.list = rng().shuffled(std::move(pictures.list));
    const std::vector<XmlNode> levels = layouts();
    _board->init(levels.at(std::clamp(level, 1, static_cast<int>(levels.size())) - 1), pictures.list);

    // A board too large to fit shrinks to keep a margin from the edges and the dashboard, rather than touch
    // them; every board stands in the middle below the dashboard.
    const Size frame = _board->frameSize();
    const Rect area = boardArea();
    const double fits = std::min(area.width / frame.width, area.height / frame.height);
    const double scale = std::min(1.0, fits);
    const double w = frame.width * scale;
    const double h = frame.height * scale;
    _board->place(
        {.at = {std::floor(area.center().x - w / 2), std::floor(area.center().y - h / 2)}, .scale = scale});
}

void Game::stop() {
    BaseGame::stop();
    _board->setTouchable(false);
}

}  // namespace velko::vororoduderoz
