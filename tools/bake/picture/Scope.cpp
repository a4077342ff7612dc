/*
 * Works out what an element inherits and applies it to text and colours. Going into an element
 * copies the scope round it and adds what the element's attributes say, so the outer scope stays
 * as it was for the element's siblings.
 */
#include "bake/picture/Scope.h"

#include <cmath>

#include "bake/Text.h"

namespace velko::bake {

namespace {
constexpr std::string_view WITH = "data-with-";
}  // namespace

void expectGivenValuesReach(const Element& use, const Element& target) {
    // A symbol's own values are defaults, which give way to those of the `use`, so nothing is lost
    // there.
    if (target.is("symbol")) return;
    for (const auto attribute : use.node.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with(WITH) && target.node.attribute(attribute.name())) {
            throw std::invalid_argument(
                "the value of {" + std::string(name.substr(WITH.size())) +
                "} given here is lost: what it draws sets it itself (make that a symbol)");
        }
    }
}

Scope Scope::within(const Element& element) const {
    Scope inner = *this;
    if (element.is("mask")) {  // A mask's colours are its opacities.
        inner._changes.clear();
        inner._changesKey.clear();
    }
    for (const auto attribute : element.node.attributes()) {
        const std::string name = attribute.name();
        if (!name.starts_with(WITH)) continue;
        const std::string parameter = name.substr(WITH.size());
        // Parameters are set in a first pass, so that the changes below can use them. A symbol's
        // default is skipped if the scope round it has a value.
        if (!element.is("symbol") || !_parameters.contains(parameter))
            inner.set(parameter, inner.fill(attribute.value()));
    }
    auto place = 0;
    for (const auto attribute : element.node.attributes()) {
        const std::string name = attribute.name();
        if (!name.starts_with("data-")) continue;
        const std::string value = inner.fill(attribute.value());
        if (name == "data-phase") {
            inner._time += toNumber(value);
            // Keeps the time from 0 up to 1: 0.75 and a phase of 0.5 give 0.25, and a phase of
            // -0.25 at 0 gives 0.75.
            inner._time -= std::floor(inner._time);
        } else if (auto change = colourChange(name, value)) {
            // The element's own changes go before the inherited ones in the order written: A and B
            // inside C give A, B, C.
            inner._changes.insert(inner._changes.begin() + place++, std::move(change));
            inner._changesKey.append(name).append("=").append(value).append(";");
        }
    }
    return inner;
}

std::string Scope::fill(std::string_view text) const {
    std::string filled;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == text.npos) break;
        const std::string parameter(text.substr(open + 1, close - open - 1));
        const auto found = _parameters.find(parameter);
        if (found == _parameters.end()) throw std::invalid_argument("{" + parameter + "} is given no value");
        filled.append(text.substr(0, open)).append(found->second);
        // Goes on after the brace, so braces within a value are not filled again.
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

std::string Scope::paint(const std::string& text) const {
    auto colour = parseColour(text);
    if (!colour) return text;
    for (const auto& change : _changes) colour = change(*colour);
    return toHex(*colour);
}

std::string Scope::key() const {
    std::string key = _changesKey + toText(_time);
    for (const auto& [parameter, value] : _parameters)
        key.append(";").append(parameter).append("=").append(value);
    return key;
}

}  // namespace velko::bake
