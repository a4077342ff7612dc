#pragma once

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace velko {

/// A seeded source of chance that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// From 0 up to, but not including, 1.
    double uniform();
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    /// From 0 to `count` - 1.
    int below(std::integral auto count) { return static_cast<int>(uniform() * count); }
    /// From `low` to `high`, both included.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(double probability) { return uniform() < probability; }
    decltype(auto) pick(const auto& items) { return items[below(std::size(items))]; }

    /// Leaves no element in its place. Rules rest on that, so never use a library shuffle instead.
    void shuffle(auto& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
            std::iter_swap(std::begin(items) + i, std::begin(items) + below(i));
        }
    }
    template <class Items>
    Items shuffled(Items items) {
        shuffle(items);
        return items;
    }
    /// The numbers 0 to `count` - 1, shuffled.
    std::vector<int> shuffledIndices(int count);

private:
    std::uint64_t _state;
};

/// The running engine's source of chance.
Random& rng();

/// Deals its items in order, over and over: `Ring boards{rng().shuffled(all)}`.
template <class T>
class Ring {
public:
    Ring() = default;
    explicit Ring(std::vector<T> items) : _items(std::move(items)) {}

    /// Takes the front item and puts it back at the end. The ring must not be empty.
    const T& next() { return _items.at(std::exchange(_front, (_front + 1) % _items.size())); }
    const T& front() const { return _items.at(_front); }
    std::size_t size() const { return _items.size(); }

private:
    std::vector<T> _items;
    std::size_t _front = 0;
};

}  // namespace velko
