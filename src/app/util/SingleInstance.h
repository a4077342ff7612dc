#pragma once

#include <stdexcept>

namespace velko {

/// Keeps a class to one living object, which `Main` owns, and makes it reachable for the tests and the tools
/// that drive the application from outside. The application's own code is handed what it needs instead.
template <class T>
class SingleInstance {
public:
    SingleInstance& operator=(const SingleInstance&) = delete;

    static T& instance() {
        if (!_instance) throw std::logic_error("the application is not running");
        return static_cast<T&>(*_instance);
    }

protected:
    ~SingleInstance() { _instance = nullptr; }

private:
    // Only `T` makes one, as its base.
    friend T;
    SingleInstance() {
        if (_instance) throw std::logic_error("the application is running already");
        _instance = this;
    }
    SingleInstance(const SingleInstance&) = delete;

    static inline SingleInstance* _instance = nullptr;
};

}  // namespace velko
