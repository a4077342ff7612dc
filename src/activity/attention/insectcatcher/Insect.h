#pragma once

#include "Flier.h"

namespace velko::insectcatcher {

/// An insect of one kind. It sits still, heading right, until it is told to fly.
class Insect : public Flier {
public:
    /// The kinds count from 1.
    static constexpr int INSECT_TYPES = 9;

    explicit Insect(int type);

    int type() const { return _type; }
    /// Beats its wings and takes a heading by chance, as a fast or a slow flier.
    void fly();

private:
    int _type;
};

}  // namespace velko::insectcatcher
