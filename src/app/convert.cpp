#include "app/convert.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace ps {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The number at the start of a text, taken apart. Everything here is scanned
// by hand so that no locale, exponent or radix prefix can change the reading.
struct Leading {
    bool negative = false;
    std::string_view whole;     // digits before the point
    std::string_view fraction;  // digits after the point
    std::string_view number;    // digits and point together, without the sign
    std::size_t end = 0;        // where reading stopped
    bool hasDigits() const { return !whole.empty() || !fraction.empty(); }
};

Leading scanLeading(std::string_view text) {
    Leading r;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        r.negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    r.whole = text.substr(start, i - start);
    if (i < text.size() && text[i] == '.') {
        const std::size_t fracStart = ++i;
        while (i < text.size() && isDigit(text[i])) ++i;
        r.fraction = text.substr(fracStart, i - fracStart);
    }
    r.number = text.substr(start, i - start);
    r.end = i;
    return r;
}

double valueOf(const Leading& n) {
    if (!n.hasDigits()) return 0.0;
    double v = 0.0;
    // Nearly every text is a few whole digits (a number box holds two): its
    // value is exact in a double without the parser, which every entry pass
    // would otherwise run for every box it compares.
    if (n.number.size() == n.whole.size() && n.whole.size() <= 15) {
        for (char c : n.whole) v = v * 10 + (c - '0');
        if (v == 0.0) return 0.0;
        return n.negative ? -v : v;
    }
    const char* first = n.number.data();
    const char* last = first + n.number.size();
    // from_chars does not depend on the locale; "fixed" keeps exponents out.
    const auto res = std::from_chars(first, last, v, std::chars_format::fixed);
    if (res.ec == std::errc::result_out_of_range) {
        // Too many digits for a double: beyond every range either way.
        bool large = false;
        for (char c : n.whole) large = large || c != '0';
        v = large ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (res.ec != std::errc() || res.ptr != last) {
        v = 0.0;  // cannot happen for a scanned digit run; stay harmless
    }
    if (v == 0.0) return 0.0;  // no negative zero
    return n.negative ? -v : v;
}

}  // namespace

double leadingValue(std::string_view text) { return valueOf(scanLeading(text)); }

long leadingWhole(std::string_view text) {
    // Rounded on the decimal digits themselves, so that "1.4999999999999999999"
    // gives 1 rather than the 2 its nearest double would give.
    const Leading n = scanLeading(text);
    constexpr std::uint64_t maxMagnitude = static_cast<std::uint64_t>(std::numeric_limits<long>::max()) + 1;
    std::uint64_t magnitude = 0;
    bool overflow = false;
    for (char c : n.whole) {
        const unsigned d = static_cast<unsigned>(c - '0');
        if (overflow || magnitude > (maxMagnitude - d) / 10) {
            overflow = true;
            break;
        }
        magnitude = magnitude * 10 + d;
    }
    if (!overflow && !n.fraction.empty()) {
        const char first = n.fraction.front();
        bool restNonZero = false;
        for (char c : n.fraction.substr(1)) restNonZero = restNonZero || c != '0';
        const bool up = first > '5' || (first == '5' && (restNonZero || magnitude % 2 == 1));
        if (up) {
            if (magnitude == maxMagnitude)
                overflow = true;
            else
                ++magnitude;
        }
    }
    if (n.negative) {
        if (overflow || magnitude >= maxMagnitude) return std::numeric_limits<long>::min();
        return -static_cast<long>(magnitude);
    }
    if (overflow || magnitude >= maxMagnitude) return std::numeric_limits<long>::max();
    return static_cast<long>(magnitude);
}

std::string numberText(long n) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, res.ptr);
}

std::optional<double> strictNumber(std::string_view text) {
    const std::string_view t = trimmed(text);
    const Leading n = scanLeading(t);
    if (!n.hasDigits() || n.end != t.size()) return std::nullopt;
    return valueOf(n);
}

}  // namespace ps
