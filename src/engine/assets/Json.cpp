/*
 * Presents a parsed document as light values, each made of one element, a share in the whole
 * document and the path that led there. `parse` makes the root, and indexing or `items` makes the
 * rest through `Value::child`. Types are checked with `require` before conversion, so a mismatch
 * becomes a `DataError` that begins with the path.
 */
#include "engine/assets/Json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace velko {

/// One element of a parsed document, which it keeps alive.
struct Json::Value {
    // `element` refers into this document, so a child stays valid after the root `Json` is gone.
    std::shared_ptr<const nlohmann::json> document;
    const nlohmann::json& element;
    std::string place;

    void require(bool holds, std::string_view expected) const {
        if (!holds) throw DataError(place + ": expected " + std::string(expected));
    }
    // From the origin "level.json", `["rows"][2]` has the place "level.json/rows/2".
    Json child(const nlohmann::json& part, const std::string& step) const {
        return Json(std::make_shared<Value>(document, part, place + '/' + step));
    }
};

Json Json::parse(std::string_view text, std::string origin) {
    std::shared_ptr<const nlohmann::json> document;
    try {
        document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& error) {
        throw DataError(origin + ": " + error.what());
    }
    return Json(std::make_shared<Value>(document, *document, std::move(origin)));
}

bool Json::isText() const {
    return _value->element.is_string();
}

// On anything but an object `find` gives the end, so the answer is false and `valueOr` returns its
// fallback.
bool Json::has(std::string_view key) const {
    const auto member = _value->element.find(key);
    return member != _value->element.end() && !member->is_null();
}

Json Json::operator[](std::string_view key) const {
    const std::string name(key);
    // Has to come before the access below, as the library leaves a constant lookup of an absent
    // key undefined.
    _value->require(has(key), "an object with the key \"" + name + '"');
    return _value->child(_value->element[name], name);
}

Json Json::operator[](int index) const {
    const auto& list = _value->element;
    const std::string step = std::to_string(index);
    _value->require(list.is_array() && index >= 0 && index < std::ssize(list), "a list with item " + step);
    return _value->child(list[index], step);
}

std::vector<Json> Json::items() const {
    _value->require(_value->element.is_array(), "a list");
    std::vector<Json> items;
    for (const auto& item : _value->element)
        items.push_back(_value->child(item, std::to_string(items.size())));
    return items;
}

std::vector<std::string> Json::keys() const {
    _value->require(_value->element.is_object(), "an object");
    std::vector<std::string> keys;
    for (const auto& member : _value->element.items()) keys.push_back(member.key());
    return keys;
}

void Json::read(int& value) const {
    const double number = as<double>();
    // Accepts 3.0 and refuses 2.5. The range runs from -2147483647 to 2147483647 and is checked
    // before the cast, which is undefined for values that do not fit.
    const bool whole = number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max();
    _value->require(whole, "a whole number");
    value = static_cast<int>(number);
}

void Json::read(double& value) const {
    _value->require(_value->element.is_number(), "a number");
    _value->element.get_to(value);
}

void Json::read(bool& value) const {
    _value->require(_value->element.is_boolean(), "true or false");
    _value->element.get_to(value);
}

void Json::read(std::string& value) const {
    _value->require(_value->element.is_string(), "a text");
    _value->element.get_to(value);
}

}  // namespace velko
