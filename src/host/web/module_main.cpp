// The web engine doubles the application's memory, so it lives in this module, which is loaded at first use.

#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "PageModule.h"

namespace velko::host {
namespace {

constexpr const char* NOTICE_STYLE =
    "background: #FFF8E1; color: #5D4037; border: none; outline: none; font: bold 28px NanumSquareRound";

QString failureNotice(const QString& language) {
    return language.startsWith("ko") ? "페이지를 열 수 없어요.\n\n화면을 누르면 돌아갑니다."
                                     : "This page could not be opened.\n\nTap to go back.";
}

/// A site that denies access says why in a page of its own.
bool leftNothingToSee(const QWebEngineLoadingInfo& load) {
    constexpr int FORBIDDEN = 403;
    return load.status() == QWebEngineLoadingInfo::LoadFailedStatus && load.errorCode() != FORBIDDEN;
}

class FilteredPage final : public QWebEnginePage {
public:
    FilteredPage(QWebEngineProfile& profile, std::function<bool(const QUrl&)> mayNavigate)
        : QWebEnginePage(&profile), _mayNavigate(std::move(mayNavigate)) {}

private:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        return !isMainFrame || std::exchange(_opening, false) || _mayNavigate(url);
    }
    /// Silent, since a message comes with the page's address, and that may hold a password.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}

    std::function<bool(const QUrl&)> _mayNavigate;
    bool _opening = true;
};

/// The page, or in its place a notice that leads back when it could not be loaded.
class PageWidget final : public QStackedWidget {
public:
    explicit PageWidget(const PageRequest& request)
        : _page(_profile, request.mayNavigate), _notice(failureNotice(request.language)) {
        _profile.setHttpAcceptLanguage(request.language);
        // The engine's own error page would show the address.
        _page.settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        _view.setPage(&_page);
        _view.setContextMenuPolicy(Qt::NoContextMenu);
        _notice.setStyleSheet(NOTICE_STYLE);
        addWidget(&_view);
        addWidget(&_notice);
        setFocusProxy(&_view);

        _backKey.setKeys({Qt::Key_Escape, Qt::Key_Back});
        connect(&_backKey, &QShortcut::activated, request.onLeave);
        connect(&_notice, &QPushButton::clicked, request.onLeave);
        connect(&_page, &QWebEnginePage::renderProcessTerminated, &_notice,
                [this] { setCurrentWidget(&_notice); });
        connect(&_page, &QWebEnginePage::loadingChanged, &_notice, [this](const QWebEngineLoadingInfo& load) {
            if (leftNothingToSee(load)) setCurrentWidget(&_notice);
        });
        _page.load(request.url);
    }

private:
    /// Having no name, it keeps history, cache and cookies in memory only.
    QWebEngineProfile _profile;
    FilteredPage _page;
    QWebEngineView _view;
    QPushButton _notice;
    QShortcut _backKey{this};
};

std::unique_ptr<QWidget> makePage(const PageRequest& request) {
    return std::make_unique<PageWidget>(request);
}

}  // namespace

extern "C" const PageModule velkoPageModule{makePage};

}  // namespace velko::host
