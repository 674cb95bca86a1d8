/*
 * Turns text into numbers in two steps: the parsers accept hexadecimal or decimal text, then the
 * public functions round and check the range. The narrower conversions go through the wider ones,
 * so hexadecimal and rounding rules are the same for them all. Parsing does not depend on the
 * locale's decimal sign.
 */
#include "model/conversions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tarvelo {
namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// "&H" followed by up to 8 hex digits; the value is the 32-bit pattern, and
// `digits` tells how wide the literal was (a 4-digit literal is a 16-bit one).
std::optional<uint32_t> parse_hex(std::string_view text, size_t& digits)
{
    if (text.size() < 3 || text[0] != '&' || (text[1] != 'H' && text[1] != 'h'))
        return std::nullopt;
    std::string_view hex = text.substr(2);
    // Leading zeros do not count as width: "&H0000FFFF" has four digits. One digit is kept so that
    // "&H0" still parses.
    while (hex.size() > 1 && hex.front() == '0')
        hex.remove_prefix(1);
    if (hex.empty() || hex.size() > 8)
        return std::nullopt;
    uint32_t value = 0;
    auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // Stopping short of the end means a stray character, as in "&H12G", and fails the whole text.
    if (error != std::errc() || end != hex.data() + hex.size())
        return std::nullopt;
    digits = hex.size();
    return value;
}

std::optional<double> parse_decimal(std::string_view text)
{
    // `from_chars` takes a minus sign but no plus, so one plus is removed first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` also reads "inf" and "nan"; the finite check turns them away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <typename Int>
std::optional<Int> round_to(double value)
{
    // Rounded before the range check: for 16 bits 32767.4 passes as 32767, while 32767.5 becomes
    // 32768 and fails. The negated test also refuses NaN, which compares false with everything.
    const double rounded = round_half_even(value);
    if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(rounded);
}

}  // namespace

double round_half_even(double value)
{
    const double floor_value = std::floor(value);
    const double fraction = value - floor_value;
    if (fraction > 0.5)
        return floor_value + 1;
    if (fraction < 0.5)
        return floor_value;
    // Exactly half: 2.5 has the even floor 2 and stays there, 3.5 goes up to 4. For -2.5 the floor
    // is -3, which is odd, so the result is -2.
    return std::fmod(floor_value, 2.0) == 0 ? floor_value : floor_value + 1;
}

std::optional<int16_t> round_to_int16(double value) { return round_to<int16_t>(value); }
std::optional<int32_t> round_to_int32(double value) { return round_to<int32_t>(value); }

std::optional<int32_t> to_int32(std::string_view text)
{
    text = trimmed(text);
    size_t digits = 0;
    if (auto hex = parse_hex(text, digits)) {
        if (digits <= 4)  // a short literal is a 16-bit pattern, as "&HFFFF" is -1
            return static_cast<int32_t>(static_cast<int16_t>(*hex));
        // Longer literals keep all 32 bits: "&H10000" is 65536 and "&HFFFFFFFF" is -1.
        return static_cast<int32_t>(*hex);
    }
    if (auto value = parse_decimal(text))
        return round_to_int32(*value);
    return std::nullopt;
}

std::optional<int16_t> to_int16(std::string_view text)
{
    // Rounding and sign are settled by `to_int32`, so "&H8000" arrives as -32768 and fits, while
    // "40000" is refused.
    auto value = to_int32(text);
    if (!value || *value < std::numeric_limits<int16_t>::min() || *value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(*value);
}

std::optional<double> to_double(std::string_view text)
{
    text = trimmed(text);
    size_t digits = 0;
    // Hexadecimal takes the integer route to get the same sign rule: "&HFFFF" is -1.0, not 65535.
    if (parse_hex(text, digits))
        return to_int32(text);
    return parse_decimal(text);
}

std::optional<float> to_single(std::string_view text)
{
    auto value = to_double(text);
    // Checked before the cast, since converting a double beyond the range of float is undefined.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<bool> to_bool(std::string_view text)
{
    text = trimmed(text);
    auto equals_ignoring_case = [text](std::string_view word) {
        if (text.size() != word.size())
            return false;
        // Only `text` is lowered, so `word` must be given in lower case.
        for (size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i])
                return false;
        return true;
    };
    if (equals_ignoring_case("true"))
        return true;
    if (equals_ignoring_case("false"))
        return false;
    // The number is not rounded first: "0.4" is true. Empty text is neither word nor number and
    // fails.
    if (auto number = to_double(text))
        return *number != 0;
    return std::nullopt;
}

}  // namespace tarvelo
