#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <future>

#include "TemporaryFolder.h"
#include "engine/Engine.h"
#include "host/graphics/QtGraphics.h"
#include "host/system/FrontDoor.h"
#include "host/window/Window.h"

// How the application behaves among the other windows of a desktop.

namespace velko::host {
namespace {

TEST(FrontDoor, ASecondStartIsAnsweredByTheCopyThatRunsOnItsFolderAlone) {
    const QtRuntime qt;
    const TemporaryFolder running;
    const TemporaryFolder elsewhere;
    int calls = 0;
    const FrontDoor door(running.path(), [&] { ++calls; });
    ASSERT_TRUE(door.isOpen());

    // The second start waits for its answer, which the first gives from its event loop.
    const auto call = [](const std::filesystem::path& folder) {
        auto answer = std::async(std::launch::async, [folder] { return callFirstCopy(folder, 1s); });
        while (answer.wait_for(0s) != std::future_status::ready) QApplication::processEvents();
        return answer.get();
    };
    EXPECT_TRUE(call(running.path()));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(call(running.path() / "." / "")) << "the same folder, written otherwise";
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(call(elsewhere.path()));
    EXPECT_EQ(calls, 2);
}

TEST(FrontDoor, OpensAgainWhereACopyHasEnded) {
    const QtRuntime qt;
    const TemporaryFolder folder;
    {
        const FrontDoor first(folder.path(), [] {});
    }
    const FrontDoor second(folder.path(), [] {});
    EXPECT_TRUE(second.isOpen());
}

/// Keeps every key, as a web page does.
class KeyTaker : public QWidget {
public:
    using QWidget::QWidget;

private:
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
};

TEST(Window, F11TogglesFullScreenAndLeavingItGivesTheWindowBack) {
    Window window({.title = "F11", .size = {800, 600}});
    QtGraphics graphics;
    const Engine engine({.wallClock = [] { return WallTime{}; }, .graphics = &graphics, .desktop = &window},
                        window.stageSize());
    QWidget& widget = window.widget();
    std::vector<QSize> sizes;
    std::vector<bool> fullScreen;

    // A page over the stage, such as the web view, has the keyboard the second time.
    KeyTaker page(&widget);
    std::vector<QWidget*> receivers{&widget, &page};
    const auto press = [&receivers] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
        QApplication::sendEvent(receivers.front(), &key);
        receivers.erase(receivers.begin());
    };
    const auto look = [&] {
        sizes.push_back(widget.size());
        fullScreen.push_back(widget.isFullScreen());
    };
    // Each change of the window takes the window system a moment.
    constexpr auto SETTLE = 500ms;
    QTimer::singleShot(SETTLE, [&] {
        look();
        press();
        QTimer::singleShot(SETTLE, [&] {
            look();
            press();
            QTimer::singleShot(SETTLE, [&] {
                look();
                widget.close();
            });
        });
    });
    window.run();

    EXPECT_EQ(fullScreen, (std::vector<bool>{false, true, false}));
    // Where a window manager runs, it sizes the window to the screen in between.
    EXPECT_EQ(sizes.front(), QSize(800, 600));
    EXPECT_EQ(sizes.back(), QSize(800, 600));
}

TEST(Window, OpenedFullScreenItLeavesFullScreenForTheSizeAskedFor) {
    Window window({.title = "F11", .size = {800, 600}, .fullscreen = true});
    QtGraphics graphics;
    const Engine engine({.wallClock = [] { return WallTime{}; }, .graphics = &graphics, .desktop = &window},
                        window.stageSize());
    QWidget& widget = window.widget();
    const Size stage = window.stageSize();
    bool wasFullScreen = false;
    QTimer::singleShot(500ms, [&] {
        wasFullScreen = widget.isFullScreen();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
        QApplication::sendEvent(&widget, &key);
        QTimer::singleShot(500ms, [&] { widget.close(); });
    });
    window.run();
    EXPECT_TRUE(wasFullScreen);
    EXPECT_FALSE(widget.isFullScreen());
    EXPECT_EQ(widget.size(), QSize(800, 600));
    EXPECT_EQ(stage, stageSizeFor({widget.screen()->size().width(), widget.screen()->size().height()}));
}

}  // namespace
}  // namespace velko::host
