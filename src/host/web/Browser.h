#pragma once

#include <QObject>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <optional>

#include "engine/ports/WebView.h"

namespace velko::host {

/// A web page laid over a window. The web engine is loaded when the first page opens. Escape closes the page,
/// as does a tap on the notice that stands for a page that failed to load. Only safe addresses are followed.
class Browser final : public WebView, private QObject {
public:
    /// `language` is the tag, such as "ko-KR", in which pages are asked for. The window outlives the browser.
    Browser(QWindow& window, std::string language);
    ~Browser() override;

    void open(const std::string& url, NavigationFilter mayNavigate) override;
    void confineTo(const Rect& area) override;
    void close() override;
    bool isOpen() const override { return _page != nullptr; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void placePage();

    QWindow& _window;
    std::string _language;
    std::unique_ptr<QWidget> _page;
    std::optional<Rect> _area;
};

}  // namespace velko::host
