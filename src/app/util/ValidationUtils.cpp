#include "app/util/ValidationUtils.h"

#include <regex>

#include "text/Utf8.h"

namespace velko::ValidationUtils {
namespace {

constexpr LengthRange PASSWORD_LENGTH{8, std::string::npos};
/// With the no-break space that pasted text brings, and the wide space of East Asian input methods.
const std::string WHITE_SPACE = "(?:\\s|\u00A0|\u3000)";

}  // namespace

bool LengthRange::admits(std::string_view text) const {
    const std::size_t units = text::utf16Length(text);
    return units >= min && units <= max;
}

bool isValidEmail(const std::string& email) {
    static const std::regex EMAIL_REGEX("[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}");
    return std::regex_match(email, EMAIL_REGEX);
}

bool isValidPassword(const std::string& password) {
    static const std::regex PASSWORD_REGEX("(?=.*[a-zA-Z])(?=.*[0-9])(?=.*[-!@#$%^&*_+=])(?!.*" +
                                           WHITE_SPACE + ").*");
    return PASSWORD_LENGTH.admits(password) && std::regex_match(password, PASSWORD_REGEX);
}

}  // namespace velko::ValidationUtils
