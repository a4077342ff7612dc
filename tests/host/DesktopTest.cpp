#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QOpenGLWindow>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <future>

#include "TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "host/graphics/Camera.h"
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

    // The second start waits for its answer, which the first gives from its event loop. A copy that answers
    // is given a minute, which only a fault takes; where none runs, nothing answers, and a second is enough.
    const auto call = [](const std::filesystem::path& folder, std::chrono::milliseconds patience = 1min) {
        auto answer =
            std::async(std::launch::async, [folder, patience] { return callFirstCopy(folder, patience); });
        while (answer.wait_for(0s) != std::future_status::ready) QApplication::processEvents();
        return answer.get();
    };
    EXPECT_TRUE(call(running.path()));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(call(running.path() / "." / "")) << "the same folder, written otherwise";
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(call(elsewhere.path(), 1s));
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

bool isFullScreen(const QWindow& window) {
    return window.windowStates().testFlag(Qt::WindowFullScreen);
}

/// Calls `then` once `condition` holds, asking again after each event that reaches the window, since the
/// window system answers in events. Should a minute pass first, which only a fault takes, it fails and
/// closes the window.
class When : public QObject {
public:
    When(QWindow& window, std::function<bool()> condition, std::function<void()> then, std::string what)
        : _window(window), _condition(std::move(condition)), _then(std::move(then)), _what(std::move(what)) {
        _window.installEventFilter(this);
        _limit.setSingleShot(true);
        _limit.callOnTimeout(this, [this] {
            ADD_FAILURE() << "waited a minute for " << _what;
            end();
            _window.close();
        });
        _limit.start(std::chrono::minutes(1));
        QTimer::singleShot(0, this, [this] { look(); });
    }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* /*event*/) override {
        // After the window has handled the event.
        QTimer::singleShot(0, this, [this] { look(); });
        return false;
    }
    void look() {
        if (!_then || !_condition()) return;
        const auto then = std::exchange(_then, nullptr);
        end();
        then();
    }
    void end() {
        _then = nullptr;
        _limit.stop();
        _window.removeEventFilter(this);
    }

    QWindow& _window;
    std::function<bool()> _condition;
    std::function<void()> _then;
    std::string _what;
    QTimer _limit;
};

/// Keeps every key, as a web page does, in a window that stands over `window`.
class KeyTaker : public QWidget {
public:
    explicit KeyTaker(QWindow& window) : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
        winId();
        windowHandle()->setTransientParent(&window);
    }

private:
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
};

TEST(Window, F11TogglesFullScreenAndLeavingItGivesTheWindowBack) {
    Window window({.title = "F11", .size = {800, 600}});
    QtGraphics graphics;
    const Engine engine({.wallClock = [] { return WallTime{}; }, .graphics = &graphics, .desktop = &window},
                        window.stageSize());
    QWindow& shown = window.qtWindow();
    std::vector<QSize> sizes;
    std::vector<bool> fullScreen;

    // A page over the stage, such as the web view, has the keyboard the second time.
    KeyTaker page(shown);
    std::vector<QObject*> receivers{&shown, &page};
    const auto press = [&receivers] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
        QApplication::sendEvent(receivers.front(), &key);
        receivers.erase(receivers.begin());
    };
    const auto look = [&] {
        sizes.push_back(shown.size());
        fullScreen.push_back(isFullScreen(shown));
    };
    // Each change of the window is waited for until the window system has made it.
    std::optional<When> waiting;
    const auto then = [&](bool fullScreenNow, std::function<void()> next, const char* what) {
        waiting.emplace(
            shown,
            [&shown, fullScreenNow] {
                return shown.isExposed() && isFullScreen(shown) == fullScreenNow &&
                       (fullScreenNow || shown.size() == QSize(800, 600));
            },
            std::move(next), what);
    };
    then(
        false,
        [&] {
            look();
            press();
            then(
                true,
                [&] {
                    look();
                    press();
                    then(
                        false,
                        [&] {
                            look();
                            shown.close();
                        },
                        "the window to leave full screen");
                },
                "the window to go full screen");
        },
        "the window to show");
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
    QWindow& shown = window.qtWindow();
    const Size stage = window.stageSize();
    bool wasFullScreen = false;
    std::optional<When> waiting;
    waiting.emplace(
        shown, [&shown] { return shown.isExposed(); },
        [&] {
            wasFullScreen = isFullScreen(shown);
            QKeyEvent key(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
            QApplication::sendEvent(&shown, &key);
            waiting.emplace(
                shown, [&shown] { return !isFullScreen(shown) && shown.size() == QSize(800, 600); },
                [&shown] { shown.close(); }, "the window to leave full screen at the size asked for");
        },
        "the window to show");
    window.run();
    EXPECT_TRUE(wasFullScreen);
    EXPECT_FALSE(isFullScreen(shown));
    EXPECT_EQ(shown.size(), QSize(800, 600));
    EXPECT_EQ(stage, stageSizeFor({shown.screen()->size().width(), shown.screen()->size().height()}));
}

TEST(Window, WhatItShowsAfterFramesDrawnInPartsIsTheWholeStage) {
    Window window({.title = "parts", .size = {640, 360}});
    QtGraphics graphics;
    Engine engine({.wallClock = [] { return WallTime{}; }, .graphics = &graphics, .desktop = &window},
                  window.stageSize());
    Node& stage = engine.stage();
    stage.add<Quad>(Size{1280, 720}, Color{0x336699});
    const auto mover = stage.add<Quad>({.at = {100, 100}}, Size{160, 160}, Color{0xFFC000});
    const auto blinker = stage.add<Quad>({.at = {900, 400}}, Size{200, 120}, Color{0x00FF00});
    const auto gone = stage.add<Quad>({.at = {600, 300}}, Size{80, 80}, Color{0xFF00FF});
    const auto differing = [](const QImage& shown, const Pixels& whole) {
        int count = 0;
        for (int y = 0; y < 360; ++y) {
            for (int x = 0; x < 640; ++x) {
                const QRgb pixel = shown.pixel(x, y);
                const Rgba expected = whole.at(x, y);
                count += std::abs(qRed(pixel) - expected.red) > 3 ||
                         std::abs(qGreen(pixel) - expected.green) > 3 ||
                         std::abs(qBlue(pixel) - expected.blue) > 3;
            }
        }
        return count;
    };
    // A change after each frame that the window presents, each drawn in parts; then the still stage is looked
    // at as soon as it is presented. Where the window system shows a frame some time after it was presented,
    // more frames are asked for until it does.
    auto& shown = *qobject_cast<QOpenGLWindow*>(&window.qtWindow());
    int changes = 0;
    int looks = 0;
    int lastDiffering = -1;
    QSize shownSize;
    QObject::connect(&shown, &QOpenGLWindow::frameSwapped, &shown, [&] {
        if (changes < 8) {
            mover->moveBy({53, 17});
            blinker->setVisible(!blinker->visible());
            if (++changes == 2) gone->removeFromParent();
            return;
        }
        const QImage picture = shown.screen()->grabWindow(shown.winId()).toImage();
        shownSize = picture.size();
        if (shownSize == QSize(640, 360)) lastDiffering = differing(picture, Camera({640, 360}).shoot());
        ++looks;
        if (lastDiffering == 0) {
            shown.close();
        } else {
            shown.update();
        }
    });
    QTimer limit;
    limit.callOnTimeout([&] {
        ADD_FAILURE() << "in a minute the window presented " << changes << " changes and " << looks
                      << " frames of the still stage, the last with " << lastDiffering << " pixels amiss";
        shown.close();
    });
    limit.start(1min);
    window.run();

    ASSERT_EQ(shownSize, QSize(640, 360));
    EXPECT_EQ(lastDiffering, 0);
}

TEST(Window, TheInputMethodComposesExceptInPlainFieldsAndFindsTheCaret) {
    Window window({.title = "input", .size = {640, 360}});
    QtGraphics graphics;
    Engine engine({.wallClock = [] { return WallTime{}; }, .graphics = &graphics, .desktop = &window},
                  window.stageSize());
    const auto field = engine.stage().add<Node>();
    field->setTouchable(true);
    engine.keyboard().setFocus(field.get());
    std::vector<TypedText> typed;
    field->listen(TEXT_TYPED, [&](const TypedText& text) { typed.push_back(text); });

    const auto ask = [&window] {
        QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints | Qt::ImCursorRectangle);
        QApplication::sendEvent(&window.qtWindow(), &query);
        return std::tuple{query.value(Qt::ImEnabled).toBool(),
                          Qt::InputMethodHints(query.value(Qt::ImHints).toInt()),
                          query.value(Qt::ImCursorRectangle).toRectF()};
    };
    std::vector<std::tuple<bool, Qt::InputMethodHints, QRectF>> answers;
    // Once the window runs.
    QTimer::singleShot(0, [&] {
        answers.push_back(ask());
        window.setTextEntry(Desktop::TextEntry{.caret = {200, 100, 4, 40}});
        answers.push_back(ask());
        QInputMethodEvent composing("ㅎ", {});
        QApplication::sendEvent(&window.qtWindow(), &composing);
        QInputMethodEvent committed;
        committed.setCommitString("한");
        QApplication::sendEvent(&window.qtWindow(), &committed);
        window.setTextEntry(Desktop::TextEntry{.caret = {200, 100, 4, 40}, .plain = true});
        answers.push_back(ask());
        window.qtWindow().close();
    });
    window.run();

    ASSERT_EQ(answers.size(), 3U);
    EXPECT_FALSE(std::get<bool>(answers[0])) << "no field";
    EXPECT_TRUE(std::get<bool>(answers[1]));
    // The stage is drawn at half its size in this window.
    EXPECT_EQ(std::get<QRectF>(answers[1]), QRectF(100, 50, 2, 20));
    EXPECT_FALSE(std::get<bool>(answers[2])) << "a password";
    EXPECT_TRUE(std::get<Qt::InputMethodHints>(answers[2]).testFlag(Qt::ImhSensitiveData));
    ASSERT_EQ(typed.size(), 2U);
    EXPECT_EQ(typed[0].composing, "ㅎ");
    EXPECT_EQ(typed[1].committed, "한");
}

}  // namespace
}  // namespace velko::host
