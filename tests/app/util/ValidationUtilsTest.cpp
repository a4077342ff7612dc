/*
 * Checks the rules for e-mail addresses and passwords, and the unit in which lengths are counted.
 */
#include <gtest/gtest.h>

#include "app/util/ValidationUtils.h"

namespace velko::ValidationUtils {
namespace {

TEST(ValidationUtils, EmailRule) {
    for (const char* email : {"a@b.co", "Mina.Kim+2@Mail.Example.ORG"})
        EXPECT_TRUE(isValidEmail(email)) << email;
    for (const char* email : {"", "a@b.c", "a@b.c0m", "a@example", "a b@c.org", "a@b.org\n", "미나@b.org"}) {
        EXPECT_FALSE(isValidEmail(email)) << email;
    }
}

TEST(ValidationUtils, PasswordRule) {
    for (const char* password : {"abcdef1!", "abcd.?12!", "비밀번호다a1-"})
        EXPECT_TRUE(isValidPassword(password)) << password;
    // "abcd.?12" fails although '.' and '?' may stand beside a '!': neither counts as the required
    // sign. "비밀a1!" has five characters but nine UTF-8 bytes, so a count of bytes would wrongly
    // pass it.
    for (const char* password : {"abcdefg!", "abcdefg1", "1234567!", "abc ef1!", "abc\u3000ef1!", "abcd.?12",
                                 "abcde1!", "비밀a1!"}) {
        EXPECT_FALSE(isValidPassword(password)) << password;
    }
}

// The bounds are 2 and 30: the bee is a surrogate pair and so counts two, which makes 29 spaces
// and a bee 31.
TEST(ValidationUtils, LengthsCountSixteenBitUnits) {
    EXPECT_FALSE(NICKNAME_LENGTH.admits("벌"));
    EXPECT_TRUE(NICKNAME_LENGTH.admits("🐝"));
    EXPECT_TRUE(NICKNAME_LENGTH.admits(std::string(29, ' ') + "벌"));
    EXPECT_FALSE(NICKNAME_LENGTH.admits(std::string(29, ' ') + "🐝"));
}

}  // namespace
}  // namespace velko::ValidationUtils
