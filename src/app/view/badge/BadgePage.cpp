/*
 * Shows one list of badge records as two scrolling panels, gifts on the right and all other types
 * on the left. build creates both panels with their headers and empty hints; update then loads the
 * records, sorts their positions into the panels and sets the list lengths. The lists call
 * showCard for a cell, which finds its record through these positions. update needs the lists and
 * hints, so build must have run before it.
 */
#include "app/view/badge/BadgePage.h"

#include "app/Constants.h"
#include "app/ResourceManager.h"
#include "app/SceneRoot.h"
#include "app/controller/SQLController.h"
#include "app/view/Labels.h"
#include "app/view/badge/Badge.h"
#include "app/view/badge/PodiumAnimation.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko {
namespace {

constexpr double BADGE_CONTAINER_WIDTH = 960;
constexpr double HEADER_HEIGHT = 80;
constexpr int COLUMNS = 3;
constexpr double PADDING = 16;
constexpr Color FAB_COLOR = 0x570FDD;
constexpr double HEADER_OPACITY = 0.4;
constexpr double SHADOW_HEIGHT = 8;
constexpr Corners HEADER_SHADOW = Corners::vertical({BLACK, 0.25}, {BLACK, 0});
/// Sets the gift cards off from the certificates, even while there are none.
constexpr double GIFT_PANEL_OPACITY = 0.3;
constexpr TextStyle TITLE_STYLE{.font = Font::sans, .size = 30, .color = Constants::HIGHLIGHT_COLOR};
constexpr double EMPTY_CARD_ALPHA = 0.45;
constexpr double EMPTY_TEXT_WIDTH = 260;
constexpr double EMPTY_TEXT_GAP = 24;
constexpr TextStyle EMPTY_STYLE{.font = Font::label, .size = 26, .color = 0x5B4A8B};
/// Yellow alone is faint on the pale header.
constexpr Filter TITLE_GLOW = Filter::glow(FAB_COLOR);

}  // namespace

void BadgePage::build() {
    const Rect stage = stageRect();
    const Rect giftArea{BADGE_CONTAINER_WIDTH, 0, stage.width - BADGE_CONTAINER_WIDTH, stage.height};
    const auto& titles = _root.resources().catalogue().badge.titles;
    setClipRect(stage);
    add<Image>(Constants::START_BG_NAME);
    add<Quad>({.at = giftArea.origin(), .alpha = GIFT_PANEL_OPACITY}, giftArea.size(), WHITE);
    addPanel(_badges, {0, 0, BADGE_CONTAINER_WIDTH, stage.height}, COLUMNS, titles[0]);
    addPanel(_gifts, giftArea, 1, titles[1]);
    const auto& empty = _root.resources().catalogue().badge.emptyTexts;
    addEmptyHint(_badges, {0, 0, BADGE_CONTAINER_WIDTH, stage.height}, "card_day_bg", empty[0]);
    addEmptyHint(_gifts, giftArea, "card_gift_bg", empty[1]);

    // Added after the panels so that the button lies above the left header.
    const auto close =
        add<Button>({.at = {PADDING, HEADER_HEIGHT / 2}, .anchor = CENTER_LEFT}, texture("icon_close"));
    // The page only reports the press and does not remove itself; that is left to whoever listens.
    listen(*close, TRIGGERED, [this] { emit(CLOSE_BADGE_PAGE); });
}

void BadgePage::addPanel(Panel& panel, const Rect& area, int columns, const std::string& title) {
    const Rect header{area.origin(), {area.width, HEADER_HEIGHT}};
    // Three columns take 3 * 266 - 16 = 782, since the last one needs no gap after it. In a panel
    // 960 wide this leaves a margin of 89 on each side.
    const double rowWidth = columns * (Badge::SIZE.width + PADDING) - PADDING;
    const TileLayout layout{.columns = columns,
                            .cell = Badge::SIZE,
                            .gap = PADDING,
                            .margin = {(area.width - rowWidth) / 2, PADDING}};
    // The callback keeps a reference to the panel and reads its indices at the time of the call,
    // so it follows each update. The panel must therefore be a member that lives as long as the
    // list.
    panel.list =
        add<ListView<Node>>({.at = header.at(BOTTOM_LEFT)}, Size{area.width, area.height - HEADER_HEIGHT},
                            layout, [this, &panel](Node& cell, int i) { showCard(cell, panel.indices[i]); });

    add<Quad>({.at = header.origin(), .alpha = HEADER_OPACITY}, header.size(), FAB_COLOR);
    // The shadow lies over the top of the list and takes no touches, so that cards beneath it can
    // still be tapped.
    add<Quad>({.at = header.at(BOTTOM_LEFT), .touchable = false}, Size{area.width, SHADOW_HEIGHT},
              HEADER_SHADOW);
    addFittedLine(*this, title, header, TITLE_STYLE)->setFilter(TITLE_GLOW);
}

void BadgePage::addEmptyHint(Panel& panel, const Rect& area, const std::string& card,
                             const std::string& text) {
    // Half the header's height moves the point from the middle of the panel to the middle of the
    // list below the header.
    const Point middle = area.center() + Point{0, HEADER_HEIGHT / 2};
    panel.empty = add<Node>({.at = middle, .touchable = false});
    // The card stands on the node's origin and the text hangs 24 below it, so neither needs to
    // know the other's height.
    const auto picture = panel.empty->add<Image>({.anchor = BOTTOM_CENTER, .alpha = EMPTY_CARD_ALPHA}, card);
    TextStyle style = EMPTY_STYLE;
    style.box = {std::min(EMPTY_TEXT_WIDTH * 2, area.width - 2 * PADDING), 0};
    // The wide panel allows a line of 520. A narrower one gets 260 at most, and less if its own
    // width without the padding is smaller.
    if (area.width < BADGE_CONTAINER_WIDTH) style.box.width = std::min(style.box.width, EMPTY_TEXT_WIDTH);
    panel.empty->add<Text>({.at = {0, EMPTY_TEXT_GAP}, .anchor = TOP_CENTER}, text, style);
}

void BadgePage::update() {
    _records = _root.records().Get_Badges();
    // The positions refer to the records just replaced, so both lists are emptied and filled again
    // with them.
    _badges.indices.clear();
    _gifts.indices.clear();
    for (int index = 0; index < std::ssize(_records); ++index) {
        (_records[index].type == BadgeType::gift ? _gifts : _badges).indices.push_back(index);
    }
    for (const Panel* panel : {&_badges, &_gifts}) {
        panel->list->setCount(static_cast<int>(panel->indices.size()));
        // The hint shows exactly while its panel has no cards.
        panel->empty->setVisible(panel->indices.empty());
    }
}

void BadgePage::showCard(Node& cell, int index) {
    // A cell can be filled more than once, so the card it held before is removed first.
    cell.removeChildren();
    cell.add<Button>(make<Badge>(_root.resources(), _records[index]))->listen(TRIGGERED, [this, index] {
        // The position in the whole album is passed on, not the one within the panel.
        add<PodiumAnimation>(_root.resources(), _records[index], index);
    });
}

}  // namespace velko
