#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"

namespace velko {

/// A web page over the whole window.
class WebView {
public:
    /// Asked before the page goes to another address, never for the one given to `open`. It may close the
    /// view.
    using NavigationFilter = std::function<bool(const std::string& url)>;

    virtual ~WebView() = default;

    /// Closes a page that is open first.
    virtual void open(const std::string& url, NavigationFilter mayNavigate) = 0;
    /// Keeps the open page to a part of the stage; touches beside it reach the screens.
    virtual void confineTo(const Rect& area) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};

}  // namespace velko
