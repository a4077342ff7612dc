#pragma once

#include "engine/Grid.h"

namespace velko {

/// A board as a path search sees it. It prices steps and forbids none.
class ISearchable {
public:
    virtual ~ISearchable() = default;

    virtual int cols() const = 0;
    virtual int rows() const = 0;

    /// The price of one step between two neighbouring cells.
    virtual double transitionCost(Cell from, Cell to) const = 0;
};

}  // namespace velko
