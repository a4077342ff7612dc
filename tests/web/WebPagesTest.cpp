#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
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

    /// Lets the web engine work until the condition holds, looking again each time that `sender` sends
    /// `signal`. The minute is only a limit for a page that never comes.
    template <class Signal>
    static bool eventually(const std::function<bool()>& condition,
                           const typename QtPrivate::FunctionPointer<Signal>::Object* sender, Signal signal) {
        QSignalSpy spy(sender, signal);
        for (const QDeadlineTimer deadline(60s);;) {
            const auto seen = spy.count();
            if (condition()) return true;
            if (spy.count() == seen && !spy.wait(static_cast<int>(deadline.remainingTime())))
                return condition();
        }
    }

    static QWebEngineView* view() {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* view = qobject_cast<QWebEngineView*>(widget);
            if (view && view->isVisible()) return view;
        }
        return nullptr;
    }

    /// Opens a page from its tile and waits until the page and all that it holds are loaded.
    QWebEngineView& open(const std::string& tile) {
        openSetting(tile);
        QWebEngineView* shown = view();
        if (!shown) throw std::runtime_error("no web view opened for " + tile);
        // Before the page comes, the view holds an empty document that is complete too.
        const auto complete = [shown] {
            return evaluate(*shown,
                            "location.protocol.startsWith('http') && document.readyState == 'complete'")
                .toBool();
        };
        const bool loaded = eventually(complete, shown->page(), &QWebEnginePage::loadFinished);
        if (!loaded) throw std::runtime_error(tile + " did not load within a minute");
        return *shown;
    }

    /// Waits until the page has drawn a frame, which it tells by a change of its title.
    static bool drawn(QWebEngineView& view) {
        const QString title = view.title();
        evaluate(view, "requestAnimationFrame(() => setTimeout(() => document.title += '.'))");
        return eventually([&] { return view.title() != title; }, &view, &QWebEngineView::titleChanged);
    }

    /// What a script returns, once the page has run it.
    static QVariant evaluate(QWebEngineView& view, const QString& script) {
        struct Answer {
            std::optional<QVariant> value;
            QPointer<QEventLoop> loop;
        };
        const auto answer = std::make_shared<Answer>();
        view.page()->runJavaScript(script, [answer](const QVariant& value) {
            answer->value = value;
            if (answer->loop) answer->loop->quit();
        });
        if (!answer->value) {
            QEventLoop loop;
            answer->loop = &loop;
            QTimer::singleShot(60s, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (!answer->value) throw std::runtime_error("the page ran no script within a minute");
        return *answer->value;
    }
};

/// Scrolls each of the page's scrolling boxes through all its places, and lists the words that show under
/// the close control at any of them. A word counts where any of it shows: inside the window and inside
/// every box round it that cuts what overflows.
constexpr const char* WORDS_UNDER_CLOSE_CONTROL = R"(
(() => {
  const meet = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  const cut = (a, b) => ({left: Math.max(a.left, b.left), top: Math.max(a.top, b.top),
                          right: Math.min(a.right, b.right), bottom: Math.min(a.bottom, b.bottom)});
  const control = document.querySelector('.close');
  const shown = (rect, node) => {
    let part = cut(rect, {left: 0, top: 0, right: innerWidth, bottom: innerHeight});
    for (let box = node.parentElement; box; box = box.parentElement) {
      const style = getComputedStyle(box);
      if (style.overflowX !== 'visible' || style.overflowY !== 'visible')
        part = cut(part, box.getBoundingClientRect());
    }
    return part.left < part.right && part.top < part.bottom ? part : null;
  };
  const words = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node; (node = walker.nextNode());) {
    if (control.contains(node)) continue;
    for (const match of node.data.matchAll(/\S+/g)) {
      const range = document.createRange();
      range.setStart(node, match.index);
      range.setEnd(node, match.index + match[0].length);
      words.push({text: match[0], range, node});
    }
  }
  const boxes = [document.scrollingElement, ...document.querySelectorAll('*')].filter(box =>
      box.scrollHeight > box.clientHeight &&
      (box === document.scrollingElement || ['auto', 'scroll'].includes(getComputedStyle(box).overflowY)));
  const under = new Set();
  for (const box of boxes) {
    for (let top = 0;; top += 4) {
      box.scrollTop = top;
      const covering = control.getBoundingClientRect();
      for (const word of words) {
        for (const rect of word.range.getClientRects()) {
          const part = shown(rect, word.node);
          if (part && meet(part, covering)) under.add(word.text);
        }
      }
      if (box.scrollTop < top) break;
    }
    box.scrollTop = 0;
  }
  return [boxes.length, ...under];
})()
)";

// One test, since the web engine starts only once in a process.
TEST_F(WebPages, EachOpensFromItsTileWithItsCloseControlOverNoWordAndClosesByIt) {
    // With this word in it, the analysis page's own address must not count as a request to close.
    openSetting("Log Out");
    press("Sign In");
    submit({"Mina", "close+1@example.org", "close&#1=%+"});

    struct Page {
        QString title;
        bool scrolls;  ///< at the window's size
    };
    const std::map<std::string, Page> pages = {{"Online Manual", {"How it works", true}},
                                               {"Customer Support", {"Questions and answers", true}},
                                               {"Cognitive Analysis", {"Cognitive analysis", false}}};
    for (const auto& [tile, expected] : pages) {
        SCOPED_TRACE(tile);
        QWebEngineView& shown = open(tile);
        EXPECT_TRUE(shown.title().startsWith(expected.title)) << shown.title().toStdString();
        const QStringList found = evaluate(shown, WORDS_UNDER_CLOSE_CONTROL).toStringList();
        ASSERT_FALSE(found.isEmpty());
        EXPECT_EQ(found.front().toInt() > 0, expected.scrolls)
            << "boxes that scroll: " << found.front().toInt();
        EXPECT_THAT(found.mid(1).join(" ").toStdString(), testing::IsEmpty()) << "under the close control";
        // A window of its own, which lies over the application's.
        QWidget& page = *shown.window();
        EXPECT_EQ(page.windowHandle()->transientParent(), &window);
        EXPECT_EQ(page.geometry(), QRect(window.mapToGlobal(QPoint(0, 0)), WINDOW_SIZE));
        // The page takes clicks once it has been drawn.
        ASSERT_TRUE(drawn(shown));
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, CLOSE_CONTROL);
        ASSERT_TRUE(eventually([&] { return !browser.isOpen(); }, &page, &QObject::destroyed));
    }
}

}  // namespace
}  // namespace velko
