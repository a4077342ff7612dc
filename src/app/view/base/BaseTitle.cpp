/*
 * Stacks a game's title from back to front: paper, the game's own picture, two veils, then names,
 * chart, score box and buttons. `build` divides the stage by height: the top quarter stays free,
 * the band with the names takes the next, and the panel the lower half. Names come from the
 * running `GameFolder`, and plays, scores and labels from the host, all read while building, so
 * the folder must exist by then.
 */
#include "app/view/base/BaseTitle.h"

#include <map>
#include <ranges>

#include "app/util/Strings.h"
#include "app/view/base/GameFolder.h"
#include "app/view/leaderboard/ActivityRegression.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"
#include "engine/ui/Button.h"

namespace velko {
namespace {

constexpr double GAP = 20;
constexpr double NAME_X = 112;
constexpr double NAME_WIDTH = 740;
constexpr double CHART_WIDTH = 728;
constexpr double SIDE_X = 808;
constexpr double SIDE_WIDTH = 432;
// Two buttons and one gap fill the side column: (432 - 20) / 2 gives 206 each, so the second ends
// at 1240, where the column does.
constexpr Size BUTTON_SIZE{(SIDE_WIDTH - GAP) / 2, 128};
constexpr double PANEL_OPACITY = 0.75;
constexpr Color CATEGORY_FONT_COLOR = 0xFFFF00;
constexpr Color PLAY_COLOR = 0x9E005D;

/// One line for each letter that names a domain.
std::string getCognitiveDomains(const std::string& cognition) {
    static const std::map<char, std::string> DOMAINS{
        {'A', "Attention"}, {'E', "Frontal-executive Function"}, {'L', "Language"},
        {'M', "Memory"},    {'S', "Visuospatial Perception"},
    };
    std::string lines;
    // Small letters count too, letters without an entry are skipped, and the string's order is
    // kept: "xma" gives Memory, then Attention.
    for (const char letter : upperCase(cognition)) {
        if (DOMAINS.contains(letter)) lines += (lines.empty() ? "" : "\n") + DOMAINS.at(letter);
    }
    return lines;
}

}  // namespace

std::vector<Texture> BaseTitle::appPictures(const AssetManager& appAssets) {
    return {appAssets.texture(ActivityRegression::PAPER), appAssets.texture(ActivityRegression::ARROW)};
}

void BaseTitle::build() {
    const int height = scaledHeight();
    // Each height is the difference of two whole-number edges, so rounding leaves no gap: a stage
    // 803 high has its band from 200 to 401 and its panel from 401 to 803.
    const Rect band{0, height / 4, stageRect().width, height / 2 - height / 4};
    const Rect panel{0, height / 2, band.width, height - height / 2};

    setClipRect(stageRect());
    addChild(makePaper(_paper));
    // The order decides what covers what. Everything after the veils is added to the title itself,
    // so `removeVeils` takes away the two quads and nothing else.
    _screenshot = add<Node>();
    _veils = add<Node>();
    _veils->add<Quad>({.at = band.origin(), .alpha = PANEL_OPACITY}, band.size(), BLACK);
    _veils->add<Quad>({.at = panel.origin(), .alpha = PANEL_OPACITY}, panel.size(), WHITE);
    addNames(band);
    addProgressChart({GAP, panel.y + GAP, CHART_WIDTH, height / 2 - 2 * GAP});
    addBestScore({SIDE_X, panel.y + GAP, SIDE_WIDTH, height / 4 - 2 * GAP});
    // An eighth above the bottom is the middle of the panel's lower half, under the score box.
    addButtons(height - height / 8);
}

void BaseTitle::addNames(const Rect& band) {
    const GameFolder& folder = GameFolder::current();
    add<Text>(
        {.at = {NAME_X, band.y}}, folder.nickname(),
        TextStyle{
            .size = TITLE_FONT_SIZE, .color = WHITE, .box = {NAME_WIDTH, band.height}, .align = CENTER_LEFT});

    // These end above the right edge of the buttons.
    const Point corner{SIDE_X + SIDE_WIDTH, band.center().y};
    // Each text gets half the band: the category ends at its middle line and the domains start
    // there.
    const Size box{SIDE_WIDTH, band.height / 2};
    add<Text>({.at = corner, .anchor = BOTTOM_RIGHT}, upperCase(folder.category()),
              TextStyle{.size = 36, .color = CATEGORY_FONT_COLOR, .box = box, .align = BOTTOM_RIGHT});
    add<Text>({.at = corner, .anchor = TOP_RIGHT}, getCognitiveDomains(_gameData.cognition),
              TextStyle{.size = 24, .color = WHITE, .box = box, .align = TOP_RIGHT});
}

void BaseTitle::addProgressChart(const Rect& area) {
    const auto plays = _host.recentPlays(_gameData.gameNo, ActivityRegression::MAX_RECENT_SCORE);
    std::vector<int> scores;
    // The chart takes the plays in the reverse of the order in which the host lists them.
    for (const PlayRecord& play : plays | std::views::reverse) {
        // A `bpi` of 1 plots as 100, and each one more takes off 10: 3 gives 80.
        scores.push_back(100 - 10 * (_host.bpi(play.gameNo, play.score) - 1));
    }
    add<ActivityRegression>({.at = area.origin()}, _host.appAssets(), area.size(),
                            _host.titleTexts().progress, _host.titleTexts().noProgress)
        ->plot(scores);
}

void BaseTitle::addBestScore(const Rect& box) {
    const auto best = _host.highScores(_gameData.gameNo);
    add<Shape>()->fill(Path::rect(box, 16), {.color = 0xEEEEEE});
    add<Text>({.at = box.at({0.5, 0.25}), .anchor = CENTER}, _host.titleTexts().bestscore,
              TextStyle{.size = 36, .color = 0x333333});
    // A game without high scores shows 0; `front()` must not be called on an empty list.
    add<Text>({.at = box.at({0.5, 0.75}), .anchor = CENTER},
              std::to_string(best.empty() ? 0 : best.front().score),
              TextStyle{.font = Font::score, .size = 54, .color = WHITE});
}

void BaseTitle::addButtons(double centerY) {
    const auto addButton = [&](double x, Color color, const std::string& label) {
        return add<Button>({.at = {x, centerY}, .anchor = CENTER_LEFT},
                           ButtonStyle{.size = BUTTON_SIZE, .color = color, .label = label});
    };
    answerWith(*addButton(SIDE_X, SUBMIT_BG_COLOR, _host.titleTexts().next), SUBMIT);
    answerWith(*addButton(SIDE_X + BUTTON_SIZE.width + GAP, PLAY_COLOR, _host.titleTexts().play), CANCEL);
}

}  // namespace velko
