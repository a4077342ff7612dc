#pragma once

#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace velko {

/// What text inputs need of the window system.
class Desktop {
public:
    struct TextEntry {
        Rect caret;  ///< in stage space
        /// For passwords and digits, which no input method should compose or remember.
        bool plain = false;
    };

    virtual ~Desktop() = default;

    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;
    /// Tells the input method where text is being entered, or that none is.
    virtual void setTextEntry(const std::optional<TextEntry>& entry) = 0;
};

}  // namespace velko
