#pragma once

#include <filesystem>
#include <vector>

namespace velko {

/// The standard normal distribution, for z from 0.00 to 4.09.
class NormalTable {
public:
    /// Throws a `DataError` that names the file.
    explicit NormalTable(const std::filesystem::path& file);

    /// The percentage of the population that lies above z, which is taken to hundredths.
    int topPercent(double z) const;

private:
    std::vector<double> _probabilities;  ///< by hundredths of z
};

}  // namespace velko
