#include "app/view/base/BaseGameOver.h"

#include <algorithm>

#include "app/Constants.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/leaderboard/ActivityScoreGraph.h"
#include "app/view/leaderboard/Podium.h"
#include "engine/Engine.h"
#include "engine/display/Clip.h"
#include "engine/display/Effects.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace velko {
namespace {

constexpr double LEFT_WIDTH = 640;
constexpr double GAP = 16;
constexpr double FONT_SIZE = 24;
constexpr Size BUTTON_SIZE{192, 96};
constexpr Size GRAPH_SIZE{608, 384};
constexpr double FIREWORK_FPS = 15;
/// The card that the chart stands on: how far it reaches above the chart's frame (it keeps to the frame's
/// sides and foot, which the column's margins leave clear of the screen's edge and of the buttons), its
/// corners, and the room that it leaves under the back control.
constexpr double CARD_MARGIN_ABOVE = 8;
constexpr double CARD_RADIUS = 24;
constexpr double CARD_BELOW_CONTROL = 10;
constexpr Color CARD_RIM = 0xCFE8E2;
constexpr double CARD_RIM_WIDTH = 2;
constexpr Filter CARD_SHADOW = Filter::dropShadow({0, 6}, 14, 0.22);
/// A screen taller than this leaves sky above the chart, where balloons and a kite fly.
constexpr double BALLOONS_FROM_HEIGHT = 800;

/// A score that earlier plays share takes the lowest of their places.
const char* medalFor(int score, const std::vector<PlayRecord>& best) {
    constexpr std::array MEDALS{"goldMedal", "silverMedal", "bronzeMedal"};
    const char* medal = nullptr;
    for (std::size_t place = 0; place < best.size(); ++place) {
        if (best[place].score == score) medal = MEDALS.at(place);
    }
    return medal;
}

}  // namespace

BaseGameOver::BaseGameOver(ActivityHost& host) : _host(host), _texts(host.screenTexts("gameover")) {}

void BaseGameOver::build() {
    const Rect stage = stageRect();
    const Rect left{0, 0, LEFT_WIDTH, stage.height};
    const Rect right = left.translated({LEFT_WIDTH, 0});

    setClipRect(stage);
    add<Image>({.at = stageCenter(), .anchor = CENTER}, appTexture(Constants::START_BG_NAME));
    addScenery(stage);
    addLeftColumn(left);
    addRightColumn(right);
    _firework = add<Clip>({.at = right.center(), .anchor = CENTER, .touchable = false},
                          appTextures("firework_"), Playback{.fps = FIREWORK_FPS});
}

void BaseGameOver::addScenery(const Rect& stage) {
    const auto scenery = add<Node>({.touchable = false});
    scenery->add<Image>({.at = {stage.center().x, 0}, .anchor = TOP_CENTER}, appTexture("gameover_garland"));
    if (stage.height < BALLOONS_FROM_HEIGHT) return;
    scenery->add<Image>({.at = {72, 52}}, appTexture("gameover_balloons"));
    scenery->add<Image>({.at = {stage.right(), 64}, .anchor = TOP_RIGHT}, appTexture("gameover_kite"));
}

void BaseGameOver::addLeftColumn(const Rect& area) {
    const auto card = add<Shape>({.touchable = false});
    const auto column = add<Node>();
    _graph = column->add<ActivityScoreGraph>(_host, GRAPH_SIZE);
    const auto buttons = column->add<Node>();
    const auto addButton = [&](Color color, const char* icon, const char* label) {
        return buttons->add<Button>(ButtonStyle{.size = BUTTON_SIZE,
                                                .color = color,
                                                .label = _texts[label].text(),
                                                .fontSize = FONT_SIZE,
                                                .icon = appTexture(icon)});
    };
    const ThemeProps& theme = _host.theme();
    answerWith(*addButton(theme.mainColor, "icon_home", "homeButton"), SUBMIT);
    answerWith(*addButton(theme.subColor, "icon_replay", "replayButton"), CANCEL);
    stackAcross(*buttons, 4 * GAP);
    stackDown(*column, GAP);
    alignIn(*column, area);
    // Its dark curve reads on any sky.
    Rect frame = _graph->boundsIn(*this);
    const double top =
        std::max(frame.y - CARD_MARGIN_ABOVE, BaseDashBoard::backControlBox().bottom() + CARD_BELOW_CONTROL);
    frame = {frame.x, top, frame.width, frame.bottom() - top};
    const Path outline = Path::rect(frame, CARD_RADIUS);
    card->fill(outline, {.color = WHITE}).stroke(outline, {.color = CARD_RIM, .width = CARD_RIM_WIDTH});
    card->setFilter(CARD_SHADOW);
}

void BaseGameOver::addRightColumn(const Rect& area) {
    const auto column = add<Node>();
    _podium = column->add<Podium>(_host.appAssets());
    _txtAdvice = column->add<Text>(
        _texts["noMedal"].text(),
        TextStyle{.font = Font::label, .size = FONT_SIZE, .box = {area.width - 4 * GAP, 0}});
    stackDown(*column, 2 * GAP);
    alignIn(*column, area);
}

void BaseGameOver::update(const PlayRecord& record) {
    const auto best = _host.highScores(record.gameNo);
    if (best.empty() || record.score >= best.front().score) _host.uploadBestScore(record);
    _graph->update(record);
    _podium->update(best);

    // A place is named only among plays that are stored.
    const bool stored = _host.isStored(record);
    const char* medal = stored ? medalFor(record.score, best) : nullptr;
    _firework->setVisible(medal != nullptr);
    // Where nothing can be written anywhere, the play lives only as long as the window: the parent may free
    // some room meanwhile.
    if (!stored)
        _txtAdvice->setText(_texts[_host.keepsWhatWaits() ? "notSaved" : "notKept"].text());
    else if (!best.empty())
        _txtAdvice->setText(_texts[medal ? medal : "noMedal"].text());
}

}  // namespace velko
