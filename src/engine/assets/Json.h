#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataError.h"

namespace velko {

/// A read-only JSON value for texts and level data, light to include. Asking for what is not there, or for
/// the wrong type, throws a `DataError` that names the place.
class Json {
public:
    /// `origin` names the source in error messages.
    static Json parse(std::string_view text, std::string origin = "JSON text");

    bool isText() const;
    /// A member that is null counts as absent.
    bool has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    Json operator[](int index) const;
    /// The elements of an array.
    std::vector<Json> items() const;
    std::vector<std::string> keys() const;

    /// As `int`, `double`, `bool` or `std::string`, or as vectors of those to any depth.
    template <class T>
    T as() const {
        T value{};
        read(value);
        return value;
    }
    std::string text() const { return as<std::string>(); }
    template <class T>
    T valueOr(std::string_view key, T fallback) const {
        return has(key) ? (*this)[key].template as<T>() : fallback;
    }

private:
    struct Value;
    explicit Json(std::shared_ptr<const Value> value) : _value(std::move(value)) {}

    void read(int& value) const;
    void read(double& value) const;
    void read(bool& value) const;
    void read(std::string& value) const;
    template <class T>
    void read(std::vector<T>& values) const {
        for (const Json& item : items()) values.push_back(item.as<T>());
    }

    std::shared_ptr<const Value> _value;
};

}  // namespace velko
