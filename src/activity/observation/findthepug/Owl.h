#pragma once

#include "engine/display/Image.h"

namespace velko::findthepug {

/// One owl: grey and still until shown, then in colour and rocking on its feet. Its position is the point
/// between its feet, about which it rocks; its picture's rectangle takes its touches.
class Owl : public Node {
public:
    /// `kind` is the index of its picture among the owl pictures.
    Owl(Texture texture, int kind) : _texture(std::move(texture)), _kind(kind) {}

    int kind() const { return _kind; }
    /// In colour, rocking from now on; the colour stays.
    void show();
    /// Stops rocking where it is.
    void hide();
    bool isShown() const { return _shown; }
    /// A point of its head, in stage space, which the owls of the row below never cover.
    Point headOnStage() const;

private:
    void build() override;

    Texture _texture;
    int _kind;
    bool _shown = false;
    Ptr<Image> _image;
    Task _rock;
};

}  // namespace velko::findthepug
