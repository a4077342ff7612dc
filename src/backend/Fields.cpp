/*
 * Checks the members of a request as they are read, so that the functions work with values of a
 * known type and range. Each check ends in `require`, whose `Refusal` becomes the "fail" reply.
 * The readers go through `member`, and the stricter ones for a new email, password or nickname
 * start from `text`. A `Fields` only refers to its JSON, which must outlive it and the objects
 * taken from it.
 */
#include "backend/Fields.h"

#include <algorithm>
#include <regex>
#include <vector>

#include "text/Names.h"
#include "text/Utf8.h"

namespace velko::backend {
namespace {

constexpr size_t MAX_TEXT_BYTES = 1024;
constexpr size_t MAX_EMAIL_BYTES = 254;
constexpr size_t MIN_PASSWORD_UNITS = 8;
constexpr size_t MIN_NICKNAME_UNITS = 2;
constexpr size_t MAX_NICKNAME_UNITS = 30;
// Up to 2^53 a double holds every whole number exactly.
constexpr int64_t LATEST_TIME = int64_t{1} << 53;

}  // namespace

void require(bool condition) {
    if (!condition) throw Refusal{};
}

std::optional<std::chrono::sys_days> parseDate(const std::string& text) {
    using namespace std::chrono;
    // Eight digits and nothing else keep `stoi` from throwing: the largest, 99999999, fits an int.
    if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int digits = std::stoi(text);
    // 20240229 splits into 2024, 2 and 29. 20230229 has the right form but fails `ok()`, as that
    // year has no such day.
    const year_month_day date{year(digits / 10000), month(digits / 100 % 100), day(digits % 100)};
    return date.ok() ? std::optional<sys_days>(date) : std::nullopt;
}

bool isStrongPassword(const std::string& password) {
    const auto holds = [&password](const char* pattern) {
        return std::regex_search(password, std::regex(pattern));
    };
    // The size is tested first, so the patterns run on 1024 bytes at most. "abc123!x" passes;
    // "abcd1234" lacks a symbol.
    return password.size() <= MAX_TEXT_BYTES && velko::text::utf16Length(password) >= MIN_PASSWORD_UNITS &&
           holds("[a-zA-Z]") && holds("[0-9]") && holds("[-!@#$%^&*_+=]") && !holds("\\s");
}

Fields::Fields(const Json& object) : _object(object) {
    require(object.is_object());
}

bool Fields::has(const char* key) const {
    return _object.contains(key);
}

std::string Fields::text(const char* key) const {
    // `get_ptr` gives null for another type where `get` would throw the JSON library's own
    // exception, which is not a `Refusal`.
    const auto* text = member(key).get_ptr<const std::string*>();
    require(text && text->size() <= MAX_TEXT_BYTES);
    return *text;
}

int64_t Fields::integer(const char* key, int64_t least) const {
    return integerWithin(key, least, std::numeric_limits<int32_t>::max());
}

int64_t Fields::time(const char* key) const {
    return integerWithin(key, 0, LATEST_TIME);
}

std::string Fields::date(const char* key) const {
    std::string date = text(key);
    require(parseDate(date).has_value());
    return date;
}

Fields Fields::object(const char* key) const {
    return Fields(member(key));
}

std::vector<Fields> Fields::list(const char* key) const {
    const Json& list = member(key);
    require(list.is_array());
    std::vector<Fields> objects;
    // Constructing each element's `Fields` refuses one that is not an object. The length is left
    // to the caller to bound.
    for (const Json& element : list) objects.emplace_back(element);
    return objects;
}

std::string Fields::newEmail() const {
    static const std::regex EMAIL("[a-z0-9._%+-]+@[a-z0-9.-]+\\.[a-z]{2,}", std::regex::icase);
    std::string email = text("email");
    require(email.size() <= MAX_EMAIL_BYTES && std::regex_match(email, EMAIL));
    return email;
}

std::string Fields::newPassword() const {
    std::string password = text("password");
    require(isStrongPassword(password));
    return password;
}

std::string Fields::newNickname() const {
    std::string nickname = text("nickname");
    const size_t units = velko::text::utf16Length(nickname);
    require(units >= MIN_NICKNAME_UNITS && units <= MAX_NICKNAME_UNITS);
    require(!velko::text::faultOf(nickname));
    return nickname;
}

const Json& Fields::member(const char* key) const {
    // On a const object, `operator[]` with a missing key is undefined behaviour, so this must come
    // first.
    require(has(key));
    return _object[key];
}

int64_t Fields::integerWithin(const char* key, int64_t least, int64_t most) const {
    const Json& value = member(key);
    // 5.0 is a float to the parser and is refused.
    require(value.is_number_integer());
    const auto integer = value.get<int64_t>();
    // An unsigned number too large for int64_t has turned negative by now and fails against a
    // `least` of 0 or more.
    require(integer >= least && integer <= most);
    return integer;
}

}  // namespace velko::backend
