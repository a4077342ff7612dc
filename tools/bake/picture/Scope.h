#pragma once

#include "bake/picture/Colour.h"
#include "bake/picture/Sheet.h"

namespace velko::bake {

/// What an element takes over from the elements round it and the `use`s that led to it: the values of
/// parameters, changes of colour, and the time in a clip. Bad values throw std::invalid_argument.
class Scope {
public:
    /// The scope inside an element. A symbol's parameters are defaults; any other element's override.
    Scope within(const Element& element) const;

    void set(const std::string& parameter, const std::string& value) { _parameters[parameter] = value; }
    void setTime(double time) { _time = time; }
    double time() const { return _time; }

    /// The text with each {parameter} replaced by its value.
    std::string fill(std::string_view text) const;

    /// A colour after all changes; any other text as it is.
    std::string paint(const std::string& text) const;

    /// Equal for scopes in which an element comes out alike.
    std::string key() const;

private:
    std::map<std::string, std::string> _parameters;
    std::vector<ColourChange> _changes;  ///< Innermost first.
    std::string _changesKey;
    double _time = 0;
};

/// Throws where a `use` gives a parameter that what it draws sets itself, not as a symbol's default but for
/// all it holds, so that the value given would be lost.
void expectGivenValuesReach(const Element& use, const Element& target);

}  // namespace velko::bake
