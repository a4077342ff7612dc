#pragma once

#include <string>

#include "engine/display/Node.h"
#include "engine/display/TextLayout.h"

namespace velko {

/// UTF-8 text, crisp at any scale. Its bounds are its box, or the text itself where the box is open.
class Text : public Node {
public:
    Text(std::string text, const TextStyle& style);

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    void setColor(Color color);

    /// The box of the letters themselves, in the node's space.
    Rect textBounds() const;

    std::optional<Rect> content() const override;
    void draw(Painter& painter) const override;

private:
    const TextLayout& layout() const;
    void layOutAgain();

    std::string _text;
    TextStyle _style;
    mutable std::optional<TextLayout> _layout;  ///< worked out when it is first needed
};

}  // namespace velko
