/*
 * Writes numbers as text, either by a pattern or in the shortest form. The pattern overloads first
 * reduce a finite value to a Decimal, so that scaling, rounding and grouping work on decimal
 * digits and add no binary error. Format moves the point for a percentage before it rounds, and
 * decides on the sign last.
 */
#include "engine/base/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace qs {
namespace {

/// A magnitude as decimal digits, of which the first `wholeCount` stand before the point.
struct Decimal {
    bool negative = false;
    std::string digits;
    int wholeCount = 0;
};

/// Works from the shortest digits, so that 1.005 is the tie it looks like rather than 1.00499999.
template <class T>
Decimal ToDecimal(T value) {
    char buffer[32];
    const char* end =
        std::to_chars(std::begin(buffer), std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
    const std::string_view text(buffer, end);
    const std::size_t mark = text.find('e');
    // The exponent counts from the first digit, hence the 1: 1234.5 is "1.2345e+03", giving digits
    // 12345 with 4 before the point. 0.05 is "5e-02" and gives -1, meaning that a zero is missing
    // after the point.
    Decimal decimal{value < 0, std::string(text.substr(0, mark)), 1 + std::stoi(std::string(text.substr(mark + 1)))};
    std::erase(decimal.digits, '.');
    return decimal;
}

/// Leaves exactly `decimals` digits behind the point and at least one before it.
void Round(Decimal& number, int decimals) {
    const int padding = std::max(1, 1 - number.wholeCount);  // A leading zero also takes the last carry.
    number.digits.insert(0, static_cast<std::size_t>(padding), '0');
    number.wholeCount += padding;
    const auto kept = static_cast<std::size_t>(number.wholeCount + decimals);
    // The first dropped digit alone decides, and it must be read before the resize cuts it off.
    // 1.005 to two decimals is "01005" here; the last 5 is dropped and turns "0100" into "0101",
    // or 1.01.
    const bool up = kept < number.digits.size() && number.digits[kept] >= '5';
    number.digits.resize(kept, '0');
    if (!up) return;
    auto digit = number.digits.rbegin();
    // Carries through the nines: 9.99 to one decimal goes from "099" to "100". The padding zero in
    // front is what ends the loop.
    for (; *digit == '9'; ++digit) *digit = '0';
    ++*digit;
}

std::string Format(Decimal number, std::string_view pattern) {
    const bool percent = pattern.ends_with('%');
    if (percent) {
        pattern.remove_suffix(1);
        // Moving the point multiplies by 100 exactly: 0.125 becomes 12.5.
        number.wholeCount += 2;
    }
    const std::size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view wholePattern = pattern.substr(0, point);
    const std::string_view fractionPattern = pattern.substr(std::min(point + 1, pattern.size()));
    Round(number, static_cast<int>(fractionPattern.size()));

    std::string whole = number.digits.substr(0, static_cast<std::size_t>(number.wholeCount));
    std::string fraction = number.digits.substr(whole.size());
    // Zero loses all its digits here; only the '0's of the pattern bring any back.
    whole.erase(0, whole.find_first_not_of('0'));
    const auto leastWhole = static_cast<std::size_t>(std::ranges::count(wholePattern, '0'));
    if (whole.size() < leastWhole) whole.insert(0, leastWhole - whole.size(), '0');
    if (wholePattern.find(',') != std::string_view::npos) {
        // Works from the right, so an insertion does not shift the places still to come: 1234567
        // becomes 1234,567 and then 1,234,567.
        for (std::size_t at = whole.size(); at > 3;) whole.insert(at -= 3, 1, ',');
    }
    while (fraction.ends_with('0') && fractionPattern[fraction.size() - 1] == '#') fraction.pop_back();

    // Tested on the rounded digits, so -0.001 under "0.00" gives "0.00" without a sign.
    const bool showSign = number.negative && number.digits.find_first_not_of('0') != std::string::npos;
    return fmt::format("{}{}{}{}{}", showSign ? "-" : "", whole, fraction.empty() ? "" : ".", fraction,
                       percent ? "%" : "");
}

const char* NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string NumberText(float value, std::string_view pattern) {
    return std::isfinite(value) ? Format(ToDecimal(value), pattern) : NonFiniteText(value);
}

std::string NumberText(double value, std::string_view pattern) {
    return std::isfinite(value) ? Format(ToDecimal(value), pattern) : NonFiniteText(value);
}

std::string NumberText(std::int64_t value, std::string_view pattern) {
    // The minus is cut from the text because the lowest 64-bit value has no positive counterpart
    // to negate to.
    const std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
    return Format({value < 0, digits, static_cast<int>(digits.size())}, pattern);
}

std::string NumberText(int value, std::string_view pattern) { return NumberText(std::int64_t{value}, pattern); }

std::string NumberText(float value) {
    // Negative zero equals 0 and is replaced, so "-0" is never shown.
    return std::isfinite(value) ? fmt::format("{}", value == 0 ? 0.0f : value) : NonFiniteText(value);
}

}  // namespace qs
