#pragma once

#include <string>

#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/ui/Button.h"

namespace velko {

/// One square tile of the settings menu: an icon above three lines of text.
class MetroButton : public Button {
public:
    static constexpr Size SIZE{256, 256};

    struct Content {
        std::string icon;   ///< a picture's name
        std::string prop;   ///< what the tile is about
        std::string value;  ///< how that stands now
        std::string title;  ///< what a press does
    };

    explicit MetroButton(Color color);

    void show(const Content& content);

private:
    explicit MetroButton(const Ptr<Quad>& plate);

    Ptr<Image> _icon;
    Ptr<Text> _txtProp;
    Ptr<Text> _txtValue;
    Ptr<Text> _txtTitle;
};

}  // namespace velko
