#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "app/view/setting/ParentFixture.h"
#include "host/QtRuntime.h"
#include "host/web/Browser.h"

namespace velko {
namespace {

constexpr QSize WINDOW_SIZE{1280, 720};
constexpr QPoint CLOSE_CONTROL{1190, 48};

struct RealWebView {
    RealWebView() {
        window.resize(WINDOW_SIZE);
        window.show();
    }

    host::QtRuntime qt{host::QtRuntime::Display::required};
    QWindow window;
    host::Browser browser{window, "en-US"};
};

/// The embedded back end's pages in the real web engine, which keeps real time.
class WebPages : protected RealWebView, public ParentFixture {
protected:
    WebPages() : ParentFixture({.signedIn = true, .webView = &browser}) {}

    /// Lets the web engine work until the condition holds, and asks only now and then.
    static bool eventually(const std::function<bool()>& condition) {
        for (const QDeadlineTimer deadline(120s); !deadline.hasExpired();) {
            QEventLoop loop;
            QTimer::singleShot(1s, &loop, &QEventLoop::quit);
            loop.exec();
            if (condition()) return true;
        }
        return false;
    }

    static QWidget* view() {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget->inherits("QWebEngineView") && widget->isVisible()) return widget;
        }
        return nullptr;
    }
};

TEST_F(WebPages, EachOpensFromItsTileAndClosesByItsOwnControl) {
    // With this word in it, the analysis page's own address must not count as a request to close.
    openSetting("Log Out");
    press("Sign In");
    submit({"Mina", "close+1@example.org", "close&#1=%+"});

    const std::map<std::string, QString> titles = {{"Online Manual", "How it works"},
                                                   {"Customer Support", "Questions and answers"},
                                                   {"Cognitive Analysis", "Cognitive analysis"}};
    for (const auto& [tile, title] : titles) {
        SCOPED_TRACE(tile);
        openSetting(tile);
        ASSERT_TRUE(
            eventually([&] { return view() && view()->property("title").toString().startsWith(title); }));
        // A window of its own, which lies over the application's.
        QWidget& page = *view()->window();
        EXPECT_EQ(page.windowHandle()->transientParent(), &window);
        EXPECT_EQ(page.geometry(), QRect(window.mapToGlobal(QPoint(0, 0)), WINDOW_SIZE));
        // The page has its title before it takes clicks.
        ASSERT_TRUE(eventually([&] {
            if (browser.isOpen()) QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, CLOSE_CONTROL);
            return !browser.isOpen();
        }));
    }
}

}  // namespace
}  // namespace velko
