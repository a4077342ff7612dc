#pragma once

#include <set>

#include "bake/picture/Attributes.h"
#include "bake/picture/Picture.h"

namespace velko::bake {

/// Turns one picture into plain, self-contained SVG and draws it. Whatever the picture refers to is copied in
/// under a fresh id, once for each scope it is used in, so ids of different sources never meet.
class Composer {
public:
    explicit Composer(const Library& library);

    /// Draws a picture stretched over the given pixels. A composer draws one picture.
    Bitmap draw(const Picture& picture, int width, int height);
    /// The same for some elements alone, as they lie in a box.
    Bitmap draw(const std::vector<Drawing>& drawings, const Box& box, int width, int height);

    /// The library definitions that were used.
    const std::set<std::string>& borrowed() const { return _borrowed; }
    /// The clip art that was drawn, as "noto:balloon", whether named by the picture or by what it used.
    const std::set<std::string>& clipArt() const { return _clipArt; }

private:
    /// How a symbol is fitted into the box of a `use`.
    struct Fit {
        bool trimmed = false;
        std::string aspect;  ///< A preserveAspectRatio in place of the symbol's own.
    };

    static Fit fitOf(const Attributes& attributes);
    Bitmap render(const std::string& id, const Box& box, int width, int height);
    std::string define(const Element& element, const Scope& scope, const Fit& fit);
    void copySymbol(const Element& symbol, const Scope& outer, const Fit& fit, pugi::xml_node copy);
    void copyElement(const Element& element, const Scope& outer, pugi::xml_node copy);
    void copyChildren(const Element& element, const Scope& scope, pugi::xml_node copy);
    void copyChoice(const Element& slot, const Scope& scope, const Attributes& attributes,
                    pugi::xml_node copy);
    void link(const Element& target, const Scope& scope, Attributes& use);
    void write(const Attributes& attributes, const Sheet& sheet, const Scope& scope, pugi::xml_node copy);
    Box inkedBox(const Element& symbol, Scope scope, const Box& viewBox);

    const Library& _library;
    Posture _posture;
    pugi::xml_document _document;
    pugi::xml_node _definitions;
    std::map<std::pair<pugi::xml_node, std::string>, std::string> _ids;
    std::set<pugi::xml_node> _underWay;
    std::set<std::string> _borrowed;
    std::set<std::string> _clipArt;
};

}  // namespace velko::bake
