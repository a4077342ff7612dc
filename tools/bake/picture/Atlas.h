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
};

/// Packs textures into the pages NAME-0.png, NAME-1.png... and describes them in NAME.atlas. Pictures of
/// different pixels to a unit never share a page, so that a page drawn with fewer pixels than it has can be
/// sent to the screen smaller whatever else the sheet holds.
/// Returns the names of the files written: none if there are no textures.
std::vector<std::string> writeAtlas(std::vector<Texture> textures, const fs::path& folder,
                                    const std::string& name);

}  // namespace velko::bake
