#pragma once

#include <compare>
#include <stdexcept>
#include <vector>

#include "engine/Geometry.h"

namespace velko {

/// A place on a board, counted from 0 at the top left.
struct Cell {
    int col = 0;
    int row = 0;

    constexpr Cell operator+(Cell other) const { return {col + other.col, row + other.row}; }
    constexpr Cell operator-(Cell other) const { return {col - other.col, row - other.row}; }
    constexpr Cell neighbor(Direction direction) const {
        const Point step = unitVector(direction);
        return {col + static_cast<int>(step.x), row + static_cast<int>(step.y)};
    }
    constexpr auto operator<=>(const Cell&) const = default;
};

/// A value for each cell of a board. Indexing a cell outside the board throws std::out_of_range.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int cols, int rows, const T& fill = {}) : _cols(cols), _rows(rows), _values(cols * rows, fill) {}

    int cols() const { return _cols; }
    int rows() const { return _rows; }
    bool contains(Cell cell) const {
        return cell.col >= 0 && cell.col < _cols && cell.row >= 0 && cell.row < _rows;
    }

    decltype(auto) operator[](Cell cell) { return _values[indexOf(cell)]; }
    decltype(auto) operator[](Cell cell) const { return _values[indexOf(cell)]; }

    /// Every cell, row by row.
    std::vector<Cell> cells() const {
        std::vector<Cell> cells;
        for (int index = 0; index < _cols * _rows; ++index) cells.push_back({index % _cols, index / _cols});
        return cells;
    }

    /// The values, row by row.
    auto begin() { return _values.begin(); }
    auto end() { return _values.end(); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

    bool operator==(const Grid&) const = default;

private:
    std::size_t indexOf(Cell cell) const {
        if (!contains(cell)) throw std::out_of_range("a cell outside the grid");
        return cell.row * _cols + cell.col;
    }

    int _cols = 0;
    int _rows = 0;
    std::vector<T> _values;
};

}  // namespace velko
