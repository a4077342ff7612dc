#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The rules for what is typed into the account pages. Texts are UTF-8.
namespace velko::ValidationUtils {

/// Inclusive limits, in the 16-bit units in which the cloud counts characters.
struct LengthRange {
    std::size_t min = 0;
    std::size_t max = 0;

    bool admits(std::string_view text) const;
};

inline constexpr LengthRange NICKNAME_LENGTH{2, 30};

bool isValidEmail(const std::string& email);
/// Eight characters or more without white space, among them a Latin letter, a digit and one of !@#$%^&*_-+=.
bool isValidPassword(const std::string& password);

}  // namespace velko::ValidationUtils
