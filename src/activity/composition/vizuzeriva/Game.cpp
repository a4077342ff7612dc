#include "Game.h"

#include "activity/common/Areas.h"

namespace velko::vizuzeriva {

std::vector<std::vector<Board>> readLayouts() {
    std::vector<std::vector<Board>> groups;
    for (const XmlNode group : dataXML().children("levels")) {
        std::vector<Board>& layouts = groups.emplace_back();
        for (const XmlNode level : group.children("level")) layouts.push_back(Board::parse(level.text()));
        if (layouts.empty()) throw DataError("a group of path layouts is empty");
    }
    if (groups.empty()) throw DataError("there are no path layouts");
    return groups;
}

void Game::build() {
    _layouts = readLayouts();
    // The bay is drawn with the board's middle at its own (640, 512); the tutorial's shores are narrower, so
    // that its deep water shows round the board.
    const Point boardMiddle = belowDashboard().center();
    add<Image>({.at = boardMiddle - Point{640, 512}, .touchable = false},
               isInstruction() ? "tutorial_bay" : "bay");
    _playground = add<PlayGround>();
}

void Game::prepare(int level) {
    const std::vector<Board>& group = _layouts.at(std::min<std::size_t>(level, _layouts.size()) - 1);
    _playground->init(group[rng().below(static_cast<int>(group.size()))]);
    _playground->setScale(1);
    _playground->setPivot({});
    _playground->setPosition({});
    _playground->fitInto(belowDashboard().inflated(-FRAME_SIZE));
}

}  // namespace velko::vizuzeriva
