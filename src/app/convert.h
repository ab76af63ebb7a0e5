#pragma once
// The conversions between texts and numbers on which the file formats rest.

#include <optional>
#include <string>
#include <string_view>

namespace ps {

// Blanks skipped, then an optional sign, then digits with at most one decimal
// point; reading stops at the first other character. No digits there: 0.
// "05", "5 ", " 5 ", "5a" give 5; "a5", "" give 0; "-5" gives -5; ".5" 0.5.
double leadingValue(std::string_view text);

// The leading value as a whole number: nearest, a half to the even one;
// values beyond the range of long are clamped to it.
long leadingWhole(std::string_view text);

// Decimal digits without blanks or leading zeros: 725 gives "725", -5 "-5".
std::string numberText(long n);

// The value when the whole text, blanks around it aside, is a number (sign,
// digits, one optional decimal point); otherwise nothing.
std::optional<double> strictNumber(std::string_view text);

}  // namespace ps
