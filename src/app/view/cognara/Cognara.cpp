/*
 * Fills the stage with a background, a tab bar along the top and a content node below it that
 * holds one view at a time. A change of tab reaches onTabChanged(), which makes the view if its
 * entry in _views is still null and then swaps it in.
 */
#include "app/view/cognara/Cognara.h"

#include "app/Constants.h"
#include "app/SceneRoot.h"
#include "app/view/cognara/CognaraStyle.h"
#include "app/view/cognara/TrainingFidelityView.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/ui/TabBar.h"

namespace velko {
namespace {

using namespace cognara;

// The values are the positions of the labels in the tab bar and the indices into _views, so all
// three must keep the same order.
enum Tab { fidelity, cognitive, brain };

constexpr TabStyle TABS{.size = {Constants::DEFAULT_WIDTH, 80},
                        .color = COLOR_PRIMARY,
                        .pressedColor = COLOR_PRESSED,
                        .text = {Font::sans, 24, 0xAAAAAA},
                        .selectedTextColor = COLOR_ACCENT};
constexpr double CARD_TOP = 100;
constexpr Color CARD_TEXT_COLOR = 0x888888;

/// A title above a card that names the chart for which it is reserved.
Ptr<Node> makeBPIView(Size size, const std::string& title, const std::string& chart) {
    auto view = make<Node>();
    // The card takes the height left under the title, less a margin at the bottom: a view 1000
    // high gives 1000 - 100 - 40 = 860.
    const Size card{CARD_WIDTH, size.height - CARD_TOP - MARGIN};
    view->add<Text>({.at = {size.width / 2, MARGIN}, .anchor = TOP_CENTER}, title, BOLD_TITLE);
    view->add<Quad>({.at = {size.width / 2, CARD_TOP}, .anchor = TOP_CENTER}, card)
        ->add<Text>(chart, TextStyle{Font::sans, SUBTITLE.size, CARD_TEXT_COLOR, card});
    return view;
}

Ptr<Node> makeView(SceneRoot& root, int tab) {
    const Size size{TABS.size.width, scaledHeight() - TABS.size.height};
    switch (tab) {
        case fidelity: return make<TrainingFidelityView>(root, size);
        case cognitive:
            return makeBPIView(size, "인지 영역별 발달 지수 (BPI)",
                               "Radar Chart Area (주의, 기억, 집행, 언어, 시공간)");
        // As the default, the brain tab also ensures that every value of `tab` returns a view.
        default:
            return makeBPIView(size, "뇌 영역 활성도 분석",
                               "Brain Mapping Area (전두엽, 두정엽, 측두엽, 후두엽)");
    }
}

}  // namespace

void Cognara::build() {
    add<Quad>(engine().stageSize(), COLOR_BG);
    const auto tabs =
        add<TabBar>(std::vector<std::string>{"훈련 충실도", "인지영역별 BPI", "뇌영역별 BPI"}, TABS);
    _content = add<Node>({.at = {0, TABS.size.height}});
    listen(*tabs, SELECTION_CHANGED, [this](int tab) { onTabChanged(tab); });
    // Shows the first tab without waiting for a touch. It fills _content, so it has to follow the
    // node's creation.
    onTabChanged(fidelity);
}

void Cognara::onTabChanged(int tab) {
    Ptr<Node>& view = _views.at(tab);
    if (!view) view = makeView(_root, tab);
    // The view taken off is still held by _views, so choosing its tab again brings back the same
    // node.
    _content->removeChildren();
    _content->addChild(view);
}

}  // namespace velko
