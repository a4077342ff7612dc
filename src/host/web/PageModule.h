#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

namespace velko::host {

/// What the application asks of the module that holds the web engine.
struct PageRequest {
    QUrl url;
    QString language;
    /// Asked before every navigation but the one to `url`.
    std::function<bool(const QUrl&)> mayNavigate;
    /// The user wants to go back to the application.
    std::function<void()> onLeave;
};

/// The module exports one object of this type, under the name `PAGE_MODULE_SYMBOL`.
struct PageModule {
    /// Makes a widget that shows the page and takes the keyboard.
    std::unique_ptr<QWidget> (*makePage)(const PageRequest& request);
};

inline constexpr const char* PAGE_MODULE_FILE = "libpage_module.so";
inline constexpr const char* PAGE_MODULE_SYMBOL = "velkoPageModule";

}  // namespace velko::host
