#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/display/Pixels.h"

namespace velko::host {

/// Shrinks a picture that arrives one row at a time, from the top. Each pixel of the result is the mean of
/// the area of the picture that it covers, so that a picture keeps its edges and no detail flickers; only
/// the result and a row of sums are held, never the picture itself; or, where the result is handed over in
/// bands, a band of it.
class RowReducer {
public:
    using HandOver = std::function<void(const Pixels& band, int top)>;

    /// Into `reducedLength` of each side at `scale`, which is at most 1. Where `handOver` is given, the
    /// result goes to it in bands of `bandRows` rows, from the top, each as soon as it is complete.
    RowReducer(int width, int height, double scale, int bandRows = 0, HandOver handOver = {});

    /// Premultiplied, `width` long.
    void add(std::span<const Rgba> row);
    /// Once every row has come: the result, or only its size where it was handed over.
    Pixels take();

private:
    struct Share {
        int first = 0;  ///< the first of the pixels that a column covers
        std::vector<float> weights;
    };
    using Sums = std::vector<float>;

    void addTo(Sums& sums, std::span<const Rgba> row, float weight) const;
    void emit(const Sums& sums);

    int _height;
    int _reducedHeight;
    double _rowsPerRow;  ///< of the picture, in each row of the result
    std::vector<Share> _columns;
    HandOver _handOver;
    Pixels _reduced;  ///< the whole result, or the band that is being filled
    int _rowsIn = 0;
    int _rowsOut = 0;
    int _bandTop = 0;
    Sums _current, _next;
};

}  // namespace velko::host
