/*
 * Copies a picture's symbol and what it refers to into the defs of one SVG document, then
 * serialises and rasterises it. draw calls define, which gives an element an id and copies it
 * through copySymbol or copyElement; these return to define when they meet a reference. The
 * document, the ids and the set of elements under way are shared by these calls, and the posture
 * must be set before the first of them. render adds its use element only while serialising, so
 * inkedBox can render in the middle of a definition.
 */
#include "bake/picture/Composer.h"

#include "bake/Text.h"

namespace velko::bake {
namespace {

constexpr auto ASPECT = "preserveAspectRatio";
const std::set<std::string> PAINTS = {"fill", "stroke", "color", "stop-color", "flood-color"};

std::string viewBoxText(const Box& box) {
    return toText(box.x) + " " + toText(box.y) + " " + toText(box.width) + " " + toText(box.height);
}

Attributes placedAt(const Box& box) {
    return {{"x", toText(box.x)},
            {"y", toText(box.y)},
            {"width", toText(box.width)},
            {"height", toText(box.height)}};
}

}  // namespace

Composer::Composer(const Library& library) : _library(library) {
    auto svg = _document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute(ASPECT) = "none";
    svg.append_attribute("font-family") = "NanumSquareRound";
    svg.append_attribute("font-weight") = "bold";
    _definitions = svg.append_child("defs");
}

Bitmap Composer::draw(const Picture& picture, int width, int height) {
    _posture = picture.posture;
    return picture.symbol.blame(
        [&] { return render(define(picture.symbol, picture.scope, {}), picture.box, width, height); });
}

Bitmap Composer::draw(const std::vector<Drawing>& drawings, const Box& box, int width, int height) {
    // Cannot meet an id from define, since those are a d and a number.
    constexpr auto ID = "part";
    auto symbol = _definitions.append_child("symbol");
    setAttribute(symbol, "id", ID);
    setAttribute(symbol, "viewBox", viewBoxText(box));
    for (const Drawing& drawing : drawings) {
        const Element& element = drawing.element;
        element.blame([&] { copyElement(element, drawing.scope, symbol.append_child(element.node.name())); });
    }
    return render(ID, box, width, height);
}

// The mere presence of data-trim asks for trimming; its value matters only when it is "stretch". A
// preserveAspectRatio given outright is read last and so wins over the "none" that stretching
// implies.
Composer::Fit Composer::fitOf(const Attributes& attributes) {
    const auto trim = attributes.find("data-trim");
    Fit fit{.trimmed = trim != attributes.end()};
    if (fit.trimmed && trim->second == "stretch") fit.aspect = "none";
    if (attributes.contains(ASPECT)) fit.aspect = attributes.at(ASPECT);
    return fit;
}

Bitmap Composer::render(const std::string& id, const Box& box, int width, int height) {
    auto svg = _document.document_element();
    // Starts at 0 0 because the symbol's own viewBox already moves the box's corner there. As the
    // root's aspect is "none", the box is stretched over all the pixels.
    setAttribute(svg, "viewBox", viewBoxText({0, 0, box.width, box.height}));
    const auto use = svg.append_child("use");
    setAttribute(use, "href", "#" + id);
    const std::string text = toXml(svg);
    svg.remove_child(use);
    return Bitmap::fromSvg(text, width, height);
}

std::string Composer::define(const Element& element, const Scope& scope, const Fit& fit) {
    // Has to come before the look-up: the id is entered before the copying starts, so a picture
    // that refers to itself would find it there and end up used inside its own copy.
    if (_underWay.contains(element.node)) throw std::invalid_argument("the picture is made from itself");
    // The scope is part of the key because the same element filled with other values is another
    // drawing; a trimmed or differently fitted copy needs its own id as well.
    const std::pair key(element.node, scope.key() + (fit.trimmed ? "|trimmed|" : "|") + fit.aspect);
    const auto [entry, isNew] = _ids.emplace(key, "d" + std::to_string(_ids.size()));
    if (!isNew) return entry->second;

    if (const auto reference = _library.referenceTo(element)) _borrowed.insert(*reference);
    if (const auto art = _library.clipArtNamed(element)) _clipArt.insert(*art);
    const auto copy = _definitions.append_child(element.node.name());
    setAttribute(copy, "id", entry->second);
    std::optional<Box> inked;
    if (fit.trimmed) {
        const auto viewBox = viewBoxOf(element, scope, _library);
        if (!viewBox) throw std::invalid_argument("only a symbol with a viewBox can be trimmed");
        // Measured before the element counts as under way, since inkedBox defines the same element
        // again, untrimmed, and would otherwise be refused.
        inked = inkedBox(element, scope, *viewBox);
    }
    _underWay.insert(element.node);
    element.blame([&] {
        element.is("symbol") ? copySymbol(element, scope, fit, copy) : copyElement(element, scope, copy);
    });
    _underWay.erase(element.node);
    if (inked) setAttribute(copy, "viewBox", viewBoxText(*inked));
    return entry->second;
}

void Composer::copySymbol(const Element& symbol, const Scope& outer, const Fit& fit, pugi::xml_node copy) {
    const Scope scope = outer.within(symbol);
    Attributes attributes = attributesOf(symbol, scope);
    // Given the outer scope, as viewBoxOf enters the symbol's scope itself.
    const auto viewBox = viewBoxOf(symbol, outer, _library);
    // Taken out so that it lands on the symbol and not on the group. SVG clips a symbol to its
    // viewport by default, hence "visible".
    const auto overflow = attributes.extract("overflow");
    setAttribute(copy, "overflow", overflow ? overflow.mapped() : "visible");
    if (viewBox) setAttribute(copy, "viewBox", viewBoxText(*viewBox));
    if (attributes.contains(ASPECT)) setAttribute(copy, ASPECT, attributes.at(ASPECT));
    if (!fit.aspect.empty()) setAttribute(copy, ASPECT, fit.aspect);

    // A symbol cannot be transformed, so a group inside it carries its motion and its paint.
    auto group = copy.append_child("g");
    attributes["transform"] += motionOf(attributes, viewBox.value_or(Box()));
    write(attributes, *symbol.sheet, scope, group);
    // The base is drawn first, so the symbol's own children lie over it.
    if (const auto base = baseOf(symbol, scope, _library)) {
        Attributes use = viewBox ? placedAt(*viewBox) : Attributes();
        use["href"] = "#" + define(*base, scope, fitOf(attributes));
        write(use, *symbol.sheet, scope, group.append_child("use"));
    }
    copyChildren(symbol, scope, group);
}

void Composer::copyElement(const Element& element, const Scope& outer, pugi::xml_node copy) {
    const Scope scope = outer.within(element);
    Attributes attributes = attributesOf(element, scope);
    if (attributes.contains("href") && !element.is("image")) {
        const Element target = _library.resolve(attributes["href"], *element.sheet);
        expectGivenValuesReach(element, target);
        // Goes before motionOf, because link fills in the width and height that boxOf reads below.
        link(target, scope, attributes);
    }
    for (const char* joint : {"data-bone", "data-slot"}) {
        // merge leaves present keys alone, so the element's own attributes win over the posture's.
        // It takes entries out of its argument, hence the copy.
        if (attributes.contains(joint)) attributes.merge(Attributes(_posture[attributes.at(joint)]));
    }
    attributes["transform"] += motionOf(attributes, boxOf(attributes));
    write(attributes, *element.sheet, scope, copy);
    attributes.contains("data-slot") ? copyChoice(element, scope, attributes, copy)
                                     : copyChildren(element, scope, copy);
}

/// Of a slot's choices only one is drawn: as a rule, the first.
void Composer::copyChoice(const Element& slot, const Scope& scope, const Attributes& attributes,
                          pugi::xml_node copy) {
    // Read after the posture was merged in, so a posture can pick the choice. A name that no child
    // has draws nothing.
    const auto shown = attributes.find(SHOWN_CHOICE);
    const Element choice{slot.sheet, shown == attributes.end() ? slot.node.first_child()
                                                               : slot.node.find_child_by_attribute(
                                                                     "data-name", shown->second.c_str())};
    if (choice.node) choice.blame([&] { copyElement(choice, scope, copy.append_child(choice.node.name())); });
}

void Composer::copyChildren(const Element& element, const Scope& scope, pugi::xml_node copy) {
    for (const auto node : element.node.children()) {
        const Element child{element.sheet, node};
        // Text is filled like attributes. Nested defs and symbols are left out, because define
        // copies them when something refers to them.
        if (node.type() != pugi::node_element) {
            copy.append_child(pugi::node_pcdata).set_value(scope.fill(node.value()).c_str());
        } else if (!child.is("defs") && !child.is("symbol") && !child.is("animation")) {
            child.blame([&] { copyElement(child, scope, copy.append_child(node.name())); });
        }
    }
}

/// Points a `use` at a copy of its target. A side that it leaves out follows from the target's viewBox.
void Composer::link(const Element& target, const Scope& scope, Attributes& use) {
    use["href"] = "#" + define(target, scope, fitOf(use));
    const auto viewBox = target.is("symbol") ? viewBoxOf(target, scope, _library) : std::nullopt;
    if (!viewBox) return;
    const Box given = boxOf(use);
    // A viewBox of 100 by 50 used with a width of 40 gives a scale of 0.4 and so a height of 20.
    // viewBoxOf refuses sizes of zero or less, so the divisors are positive.
    const double scale = given.width > 0    ? given.width / viewBox->width
                         : given.height > 0 ? given.height / viewBox->height
                                            : 1;
    use.emplace("width", toText(viewBox->width * scale));
    use.emplace("height", toText(viewBox->height * scale));
}

void Composer::write(const Attributes& attributes, const Sheet& sheet, const Scope& scope,
                     pugi::xml_node copy) {
    constexpr std::string_view URL = "url(";
    for (auto [name, value] : attributes) {
        // Adding no motion to an absent transform leaves an empty text, which is dropped here.
        if (name.starts_with("data-") || value.empty()) continue;
        if (value.starts_with(URL)) {
            const std::string reference = value.substr(URL.size(), value.find(')') - URL.size());
            value = "url(#" + define(_library.resolve(reference, sheet), scope, {}) + ")";
        } else if (PAINTS.contains(name)) {
            value = scope.paint(value);
        }
        setAttribute(copy, name.c_str(), value);
    }
}

/// Measured at the start of a clip, so that a trimmed picture does not change its scale as it moves.
Box Composer::inkedBox(const Element& symbol, Scope scope, const Box& viewBox) {
    constexpr int PIXELS = 384;
    scope.setTime(0);
    const Box ink = render(define(symbol, scope, {}), viewBox, PIXELS, PIXELS).inkedBox();
    if (ink.width == 0) return viewBox;
    // With a viewBox 192 wide a pixel is 0.5 units, so ink that starts at pixel 96 and is 192
    // pixels wide becomes x + 48 and a width of 96.
    const double across = viewBox.width / PIXELS;
    const double down = viewBox.height / PIXELS;
    return {viewBox.x + ink.x * across, viewBox.y + ink.y * down, ink.width * across, ink.height * down};
}

}  // namespace velko::bake
