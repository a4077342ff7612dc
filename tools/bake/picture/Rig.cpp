/*
 * Reads a symbol into a tree of bones, slots, nested rigs and pictures, then bakes that tree as
 * XML with a texture for each inked picture. Reading is a recursion between opening a group, which
 * goes through what it holds, and reading one element, which decides what part it becomes.
 * Animations are set aside on the way and made once the joints are known. Baking walks the
 * finished tree, and a nested rig writes its parts into the same result as the rig round it.
 */
#include "bake/picture/Rig.h"

#include <cmath>

#include "bake/Text.h"
#include "bake/picture/Composer.h"

namespace velko::bake {
namespace {

// The depth grows with each step into a base, a target, a child or a nested rig, so a symbol that
// leads back to itself ends in an error and not in endless recursion.
constexpr int DEEPEST = 64;
constexpr int PREVIEW_FRAMES = 8;

// Looks at the element and all beneath it, but does not follow a `use`; the caller passes the
// target for that.
bool holdsRigging(const Element& element) {
    return !element.node
                .select_node(
                    "descendant-or-self::*[@data-bone or @data-slot or @data-nest or self::animation]")
                .node()
                .empty();
}

/// Whatever placed or painted a group as a whole would be lost when its parts are cut out.
void expectPlainGroup(const Attributes& attributes) {
    static const std::set<std::string> MOTIONS = {"data-translate", "data-rotate", "data-scale",
                                                  "data-mirror", "data-trim"};
    for (const auto& [name, value] : attributes) {
        // So data-origin passes, while data-rotate or a transform throws.
        if (name == "href" || name == "viewBox" || (name.starts_with("data-") && !MOTIONS.contains(name)))
            continue;
        throw std::invalid_argument(name + " belongs on the drawings of a rig, not round its bones");
    }
}

void setPlace(pugi::xml_node element, double x, double y) {
    setAttribute(element, "x", toText(x));
    setAttribute(element, "y", toText(y));
}

// The box may reach beyond the whole: one that starts at x = -1 shifts the source a pixel to the
// right, and nothing is painted in column 0.
Bitmap cropped(const Bitmap& whole, const Box& box) {
    Bitmap part(static_cast<int>(box.width), static_cast<int>(box.height));
    const Canvas canvas = part.canvas();
    cairo_set_source_surface(canvas.get(), whole.surface(), -box.x, -box.y);
    cairo_paint(canvas.get());
    cairo_surface_flush(part.surface());
    return part;
}

}  // namespace

Rig::Rig(const Picture& picture, const Library& library, int depth) : _picture(picture), _library(library) {
    open({picture.symbol, picture.scope}, _parts, depth);
    // Animations wait until the whole tree is read, because they are given its joints and may be
    // written before the bones.
    for (const Drawing& source : _animationSources) _animations.emplace_back(source, _joints);
}

/// Reads what a symbol, a group or a `use` holds.
void Rig::open(const Drawing& group, Parts& parts, int depth) {
    const Element& element = group.element;
    element.blame([&] {
        if (depth > DEEPEST) throw std::invalid_argument("the rig is made from itself");
        noteSource(element);
        const Scope scope = group.scope.within(element);
        expectPlainGroup(attributesOf(element, scope));
        // What the base holds is read first, then the target of a `use`, then the element's own
        // children, and the parts keep that order.
        if (const auto base = baseOf(element, scope, _library)) open({*base, scope}, parts, depth + 1);
        if (const auto target = targetOf(group)) {
            expectGivenValuesReach(element, *target);
            // A symbol is only a container, so its contents are opened; any other target is read
            // as an element, since it may itself be a bone or a slot.
            target->is("symbol") ? open({*target, scope}, parts, depth + 1)
                                 : read({*target, scope}, parts, depth + 1);
        }
        for (const auto node : element.node.children()) {
            const Element child{element.sheet, node};
            if (node.type() == pugi::node_element && !child.is("defs") && !child.is("symbol"))
                read({child, scope}, parts, depth + 1);
        }
    });
}

void Rig::read(const Drawing& drawing, Parts& parts, int depth) {
    const Element& element = drawing.element;
    element.blame([&] {
        noteSource(element);
        const Attributes attributes = attributesOf(element, drawing.scope.within(element));
        const auto target = targetOf(drawing);
        // A target marked data-rig is drawn as a still picture, bones and all, unless the `use`
        // has data-nest, which is tested first.
        const bool isStill = target && target->node.attribute("data-rig");
        if (element.is("animation")) {
            _animationSources.push_back(drawing);
        } else if (attributes.contains("data-nest")) {
            parts.push_back(readNested(drawing, attributes, depth));
        } else if (attributes.contains("data-bone") || attributes.contains("data-slot")) {
            parts.push_back(readJoint(drawing, attributes, depth));
        } else if (!isStill && holdsRigging(target.value_or(element))) {
            open(drawing, parts, depth);
        } else {
            // Neighbouring drawings share one part and so one texture. Two paths, a bone and a
            // path give a picture of two, the bone, and a picture of one, which keeps what lies
            // before the bone apart from what lies after it.
            if (parts.empty() || parts.back().kind != "picture") parts.push_back({.kind = "picture"});
            parts.back().drawings.push_back(drawing);
        }
    });
}

Rig::Part Rig::readJoint(const Drawing& group, const Attributes& attributes, int depth) {
    const bool isSlot = attributes.contains("data-slot");
    const auto origin = toNumbers(attributes.contains("data-origin") ? attributes.at("data-origin") : "");
    if (!group.element.is("g") || origin.size() != 2)
        throw std::invalid_argument(R"(a bone or slot is a <g> with data-origin="X Y")");
    Part joint{.kind = isSlot ? "slot" : "bone",
               .name = attributes.at(isSlot ? "data-slot" : "data-bone"),
               .x = origin[0],
               .y = origin[1]};
    // Bones and slots share one set of names, so a slot cannot be called like a bone of the same
    // rig. A nested rig has a set of its own.
    if (!_joints.bones.insert(joint.name).second)
        throw std::invalid_argument(inQuotes(joint.name) + " is defined twice");
    if (!isSlot) {
        open(group, joint.parts, depth);
        return joint;
    }

    // A bone is checked when it is opened; a slot is not opened, so its group is checked here.
    expectPlainGroup(attributes);
    for (const auto node : group.element.node.children()) {
        const std::string name = node.attribute("data-name").value();
        // "left hand" is refused, and so is a word used twice in this slot; another slot may use
        // the same word.
        if (split(name, " ").size() != 1 || !_joints.slots[joint.name].insert(name).second)
            throw std::invalid_argument("each choice of a slot needs one word of its own as its data-name");
        const Drawing choice{{group.element.sheet, node}, group.scope.within(group.element)};
        joint.parts.push_back(
            {.kind = "picture", .name = name, .x = joint.x, .y = joint.y, .drawings = {choice}});
    }
    if (joint.parts.empty()) throw std::invalid_argument("a slot needs something to show");
    return joint;
}

Rig::Part Rig::readNested(const Drawing& use, const Attributes& attributes, int depth) {
    const Scope scope = use.scope.within(use.element);
    const auto symbol = targetOf(use);
    const auto box = symbol ? viewBoxOf(*symbol, scope, _library) : std::nullopt;
    // The scale comes from the width alone, so a height or a transform would have no effect and is
    // refused.
    if (!box || attributes.contains("transform") || attributes.contains("height"))
        throw std::invalid_argument("a nested rig is a <use> of a symbol, placed by x, y and width");
    const std::string& name = attributes.at("data-nest");
    // Without a width the symbol keeps its own, which makes the scale 1.
    const Box place = boxOf(attributes, {.width = box->width});
    const double scale = place.width / box->width;
    const Picture picture{.name = _picture.name + ":" + name, .symbol = *symbol, .scope = scope, .box = *box};
    // The origin is set so that the corner of the viewBox lands on the place given. A viewBox at
    // 10, 20 and 100 wide, used at 50, 60 with width 50, has scale 0.5 and origin 45, 50; its
    // corner is then at 45 + 5 and 50 + 10.
    return {.kind = "rig",
            .name = name,
            .x = place.x - box->x * scale,
            .y = place.y - box->y * scale,
            .scale = scale,
            .nested = std::make_shared<Rig>(Rig(picture, _library, depth + 1))};
}

void Rig::noteSource(const Element& element) {
    const auto reference = _library.referenceTo(element);
    if (reference && element.node.attribute("id")) _borrowed.insert(*reference);
}

std::optional<Element> Rig::targetOf(const Drawing& drawing) const {
    const Element& element = drawing.element;
    if (!element.is("use")) return std::nullopt;
    // The href is filled in the scope inside the `use`, so a value that the `use` itself gives can
    // choose the target.
    return _library.resolve(drawing.scope.within(element).fill(element.node.attribute("href").value()),
                            *element.sheet);
}

BakedRig Rig::bake(double pixelsPerUnit) const {
    pugi::xml_document document;
    const auto rig = document.append_child("rig");
    setAttribute(rig, "name", _picture.name);
    BakedRig baked;
    const double density = std::min(pixelsPerUnit, _picture.resolution.value_or(pixelsPerUnit));
    write(rig, density, baked);
    // The parts of a rig are drawn together, nested rigs included, and so are kept on the same pages.
    for (Texture& texture : baked.textures) texture.pixelsPerUnit = density;
    baked.xml = toXml(rig, pugi::format_indent);
    return baked;
}

void Rig::write(pugi::xml_node rig, double pixelsPerUnit, BakedRig& baked) const {
    for (const Part& part : _parts) write(part, rig, pixelsPerUnit, baked);
    for (const Animation& animation : _animations) animation.write(rig);
    baked.borrowed.insert(_borrowed.begin(), _borrowed.end());
}

void Rig::write(const Part& part, pugi::xml_node parent, double pixelsPerUnit, BakedRig& baked) const {
    const auto element = parent.append_child(part.kind.c_str());
    if (!part.name.empty()) setAttribute(element, "name", part.name);
    setPlace(element, part.x, part.y);
    for (const Part& inner : part.parts) write(inner, element, pixelsPerUnit, baked);
    if (part.nested) {
        setAttribute(element, "scale", toText(part.scale));
        // A nested rig shown at half size is drawn with half the pixels to each of its own units,
        // which matches the parts round it.
        part.nested->write(element, pixelsPerUnit * part.scale, baked);
    }
    if (part.drawings.empty()) return;
    cutOut(part, element, pixelsPerUnit, baked);
    // A picture without ink is dropped if it has no name. A slot's choice has one and stays
    // without a texture, so the slot can still name it.
    if (part.name.empty() && !element.attribute("texture")) parent.remove_child(element);
}

/// Makes a texture of the inked area, if there is one, with a clear pixel all round to keep turned edges
/// smooth.
void Rig::cutOut(const Part& part, pugi::xml_node element, double pixelsPerUnit, BakedRig& baked) const {
    // Each part is drawn on a canvas for the whole symbol, so that all share its coordinates. The
    // size is rounded up and the box widened to match, which keeps the density exact: 10.3 units
    // at 2 pixels need 21 pixels, so the box becomes 10.5 units wide.
    const int width = static_cast<int>(std::ceil(_picture.box.width * pixelsPerUnit));
    const int height = static_cast<int>(std::ceil(_picture.box.height * pixelsPerUnit));
    const Box box{_picture.box.x, _picture.box.y, width / pixelsPerUnit, height / pixelsPerUnit};
    Composer composer(_library);
    const Bitmap whole =
        _picture.symbol.blame([&] { return composer.draw(part.drawings, box, width, height); });
    baked.borrowed.insert(composer.borrowed().begin(), composer.borrowed().end());

    const Box ink = whole.inkedBox();
    if (ink.width == 0) return;
    // Ink at 5, 7 of 10 by 4 pixels gives a cut at 4, 6 of 12 by 6.
    const Box cut{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
    // Nested rigs add to the same list, so its length gives a number not yet used in this bake.
    const std::string name = "rig:" + _picture.name + ":" + std::to_string(baked.textures.size());
    baked.textures.push_back(
        {name, cut.width / pixelsPerUnit, cut.height / pixelsPerUnit, cropped(whole, cut)});
    setAttribute(element, "texture", name);
    // Replaces the place written before with the cut's corner in design units: with the box at
    // -20, a cut at pixel 4 and 2 pixels to a unit, x is -18.
    setPlace(element, box.x + cut.x / pixelsPerUnit, box.y + cut.y / pixelsPerUnit);
}

std::vector<Picture> Rig::previews() const {
    std::vector<Picture> frames;
    for (const Animation& animation : _animations) {
        for (int frame = 0; frame < PREVIEW_FRAMES; ++frame) {
            Picture& picture = frames.emplace_back(_picture);
            picture.clip = picture.name + ": " + animation.name();
            // The moments run from 0 to 0.875 in steps of an eighth; 1 itself is not shown.
            picture.posture = animation.postureAt(1.0 * frame / PREVIEW_FRAMES);
        }
    }
    return frames;
}

}  // namespace velko::bake
