/*
 * Pins down the text-to-number readers that every range check on typed draw and ticket numbers
 * rests on. leadingValue reads leading blanks, an optional sign, digits and at most one point, and
 * stops at anything else. leadingWhole reads the same prefix as a long, rounding half to even and
 * clamping at the long limits. strictNumber gives a value only when the whole text, blanks around
 * it aside, is one number, and numberText writes a long as plain digits.
 */
#include "app/convert.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

using namespace ps;

namespace {

// Every expected value is exact in a double (whole numbers, halves, a quarter), so the loop can
// compare with plain equality.
struct ValueCase {
    const char* text;
    double value;
};

}  // namespace

// Number fields, typed draw and ticket numbers: every range test rests on this.
TEST(Convert, LeadingValueReadsSignDigitsAndOnePointThenStops) {
    // Worked cases: "1e5" gives 1 and "0x1A" gives 0 because no exponent or hex prefix is read; "-
    // 5" and "+-5" give 0 because a sign must be followed directly by a digit or point; "1,5"
    // stops at the comma.
    const ValueCase cases[] = {
        {"05", 5},  {"5 ", 5},   {" 5 ", 5}, {"5a", 5},  {"41", 41},  {"a5", 0},         {"  ", 0},
        {"", 0},    {"-5", -5},  {"+5", 5},  {"5.", 5},  {".5", 0.5}, {"\t7", 7},        {"1.5.3", 1.5},
        {"1,5", 1}, {"- 5", 0},  {"-", 0},   {".", 0},   {"-.", 0},   {"+-5", 0},        {"5 5", 5},
        {"1e5", 1}, {"0x1A", 0}, {"inf", 0}, {"nan", 0}, {"007", 7},  {"12.25x", 12.25},
    };
    for (const auto& c : cases) EXPECT_EQ(leadingValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(Convert, HugeDigitRunsNeitherOverflowNorCrash) {
    // A digit run far too long for a long still gives its double, while leadingWhole clamps to the
    // long limits instead of wrapping.
    EXPECT_EQ(leadingValue("99999999999999999999999"), 1e23);
    const std::string many(5000, '9');
    EXPECT_GT(leadingValue(many), 1e300);
    EXPECT_LT(leadingValue("-" + many), -1e300);
    EXPECT_EQ(leadingValue("0." + std::string(5000, '0') + "1"), 0.0);
    EXPECT_EQ(leadingWhole("99999999999999999999999"), std::numeric_limits<long>::max());
    EXPECT_EQ(leadingWhole(many), std::numeric_limits<long>::max());
    EXPECT_EQ(leadingWhole("-" + many), std::numeric_limits<long>::min());
    EXPECT_EQ(numberText(leadingWhole(many)), "9223372036854775807");
}

// "1.4999999999999999999" gives 1 although its nearest double is 1.5, so the rounding is decided
// on the digits as written; "2.5" gives 2 and "3.5" gives 4 by half to even.
TEST(Convert, LeadingWholeRoundsHalfToEvenOnTheDigitsAndClamps) {
    const struct {
        const char* text;
        long value;
    } cases[] = {
        {"0.5", 0},
        {"1.5", 2},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"-3.5", -4},
        {"2.51", 3},
        {"2.500001", 3},
        {"2.49", 2},
        {"-0.4", 0},
        {"1.4999999999999999999", 1},  // its nearest double is 1.5
        {"5 ", 5},
        {" 4 ", 4},
        {"abc", 0},
        {"9223372036854775807", std::numeric_limits<long>::max()},
        {"9223372036854775807.5", std::numeric_limits<long>::max()},
        {"9223372036854775808", std::numeric_limits<long>::max()},
        {"-9223372036854775808", std::numeric_limits<long>::min()},
        {"-9223372036854775808.6", std::numeric_limits<long>::min()},
        {"-9223372036854775809", std::numeric_limits<long>::min()},
        {"000000000000000000000000000042", 42},
    };
    for (const auto& c : cases) EXPECT_EQ(leadingWhole(c.text), c.value) << '"' << c.text << '"';
}

TEST(Convert, NumberTextIsPlainDigits) {
    EXPECT_EQ(numberText(725), "725");
    EXPECT_EQ(numberText(0), "0");
    EXPECT_EQ(numberText(-5), "-5");
    EXPECT_EQ(numberText(std::numeric_limits<long>::min()), "-9223372036854775808");
}

// Unlike leadingValue, empty or blank text gives no value rather than 0, and "7 25" or "725a" is
// refused because text follows the number.
TEST(Convert, StrictNumberNeedsTheWholeTextToBeANumber) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"725", 725},  {" 725 ", 725}, {"\t725\t", 725}, {"+5", 5},   {"-5", -5},   {"5.", 5},    {".5", 0.5},
        {"0725", 725}, {"725a", {}},   {"", {}},         {"   ", {}}, {".", {}},    {"+", {}},    {"-.", {}},
        {"7 25", {}},  {"- 5", {}},    {"1.2.3", {}},    {"1e3", {}}, {"0x10", {}}, {"a725", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(strictNumber(c.text), c.value) << '"' << c.text << '"';
}
