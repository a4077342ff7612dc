#pragma once

#include "bake/picture/Animation.h"
#include "bake/picture/Atlas.h"
#include "bake/picture/Picture.h"

namespace velko::bake {

struct BakedRig {
    std::string xml;  ///< One `<rig>` element.
    std::vector<Texture> textures;
    std::set<std::string> borrowed;  ///< The library definitions used.
};

/// A symbol that is drawn whole and cut apart at its bones. Faults throw a BakeError.
class Rig {
public:
    Rig(const Picture& picture, const Library& library) : Rig(picture, library, 0) {}

    BakedRig bake(double pixelsPerUnit) const;
    /// Each animation as a clip of a few frames.
    std::vector<Picture> previews() const;

private:
    struct Part {
        std::string kind;  ///< Its element in the baked form: picture, bone, slot or rig.
        std::string name;
        double x = 0;  ///< With `y`: a bone's joint, or a nested rig's origin.
        double y = 0;
        double scale = 1;  ///< Of a nested rig.
        std::vector<Drawing> drawings;
        std::vector<Part> parts;
        std::shared_ptr<Rig> nested;
    };
    using Parts = std::vector<Part>;

    Rig(const Picture& picture, const Library& library, int depth);

    void open(const Drawing& group, Parts& parts, int depth);
    void read(const Drawing& drawing, Parts& parts, int depth);
    Part readJoint(const Drawing& group, const Attributes& attributes, int depth);
    Part readNested(const Drawing& use, const Attributes& attributes, int depth);
    void noteSource(const Element& element);
    std::optional<Element> targetOf(const Drawing& drawing) const;

    void write(pugi::xml_node rig, double pixelsPerUnit, BakedRig& baked) const;
    void write(const Part& part, pugi::xml_node parent, double pixelsPerUnit, BakedRig& baked) const;
    void cutOut(const Part& part, pugi::xml_node element, double pixelsPerUnit, BakedRig& baked) const;

    Picture _picture;
    const Library& _library;
    Parts _parts;
    Animation::Joints _joints;
    std::vector<Drawing> _animationSources;
    std::vector<Animation> _animations;
    std::set<std::string> _borrowed;
};

}  // namespace velko::bake
