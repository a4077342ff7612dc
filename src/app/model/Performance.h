#pragma once

namespace velko {

/// How one of the week's games went on the first four workdays; the fifth day repeats the weakest.
struct Performance {
    int gameNo = 0;
    int totalScore = 0;
    int numPlay = 0;
    double mean = 0;
    int bpi = 0;
};

}  // namespace velko
