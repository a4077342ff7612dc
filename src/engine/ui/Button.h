#pragma once

#include <string>

#include "engine/display/Node.h"
#include "engine/display/TextStyle.h"
#include "engine/display/Texture.h"

namespace velko {

class Text;

/// A button was pressed and let go inside. Does not bubble.
inline constexpr Event<> TRIGGERED{"triggered"};

/// A rounded plate with a label, an icon, or the icon beside the label.
struct ButtonStyle {
    Size size;
    Color color = 0xF1693C;
    double alpha = 1;
    double cornerRadius = 16;
    std::string label;
    Font font = Font::label;
    double fontSize = 36;
    Color labelColor = WHITE;
    Texture icon;
    /// A raised plate has a darker lower rim and a drop shadow.
    bool raised = true;
};

/// Takes touches over its whole bounds and shrinks a little while it is held.
class Button : public Node {
public:
    explicit Button(const ButtonStyle& style);
    explicit Button(const Texture& picture);
    /// Shows any node, whose bounds should start at the origin.
    explicit Button(Ptr<Node> face);

    /// For a button that was made with a label.
    void setLabel(std::string label);
    /// A disabled button is faded and is not triggered, but still shields what lies under it.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    Node* hitTest(Point local) override;
    std::optional<Rect> content() const override { return _area; }

protected:
    void build() override;

private:
    void addCaption(const ButtonStyle& style);
    void showPressed(bool pressed);

    Ptr<Node> _face;
    Ptr<Text> _label;
    Rect _area;
    bool _enabled = true;
};

}  // namespace velko
