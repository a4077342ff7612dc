#pragma once

#include "bake/picture/Bitmap.h"

namespace velko::bake {

/// A named picture, whose pixels stand for a size in design units.
struct Texture {
    std::string name;
    double unitsWide = 0;
    double unitsHigh = 0;
    Bitmap pixels;
    /// That it was drawn at; where it is unknown, that of its pixels.
    double pixelsPerUnit = 0;
    /// One of the frames of a clip, which is drawn by itself.
    bool isFrame = false;
    /// Pictures that one screen shows apart from the rest of their sheet share pages of this name, and no
    /// others.
    std::string page;
};

/// Packs textures into the pages NAME-0.png, NAME-1.png... and describes them in NAME.atlas. Opaque pictures
/// and frames of clips that have fewer pixels to a unit than the rest go on pages of their own, so that the
/// pages of the rest can be sent to a screen that shows fewer pixels with fewer; those named to a page of
/// their own go on pages with no others. Returns the names of the files written: none if there are no
/// textures.
std::vector<std::string> writeAtlas(std::vector<Texture> textures, const fs::path& folder,
                                    const std::string& name);

}  // namespace velko::bake
