#include "app/view/setting/AppGuidePage.h"

#include "app/SceneRoot.h"
#include "engine/Engine.h"
#include "engine/ports/WebView.h"

namespace velko {
namespace {

constexpr double VIEW_X = 96;
constexpr double VIEW_WIDTH = 1152;

}  // namespace

void AppGuidePage::update() {
    _root.showWebView(_root.cloud().hosts().guidePage);
    WebView& view = *engine().ports().webView;
    view.confineTo({VIEW_X, 0, VIEW_WIDTH, scaledHeight()});
    // The web page has a close control of its own, and the frame leaves with it.
    _watching.cancel();
    _watching = eachFrame([this, &view] {
        if (!view.isOpen()) onCloseWindow();
    });
}

void AppGuidePage::onCloseWindow() {
    _watching.cancel();
    engine().ports().webView->close();
    BaseSettingPage::onCloseWindow();
}

}  // namespace velko
