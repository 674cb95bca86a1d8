#pragma once
// Text-to-number conversions as the cover files use them: halves round to the
// even integer, "&H" hexadecimal is accepted, and every failure (not a number,
// overflow) is an empty optional so "keep the old value" is one if.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvelo {

double round_half_even(double value);

std::optional<int16_t> to_int16(std::string_view text);
std::optional<int32_t> to_int32(std::string_view text);
std::optional<float> to_single(std::string_view text);
std::optional<double> to_double(std::string_view text);
// "true"/"false" in any letter case, or a number (0 is false).
std::optional<bool> to_bool(std::string_view text);

// A double rounded to a 16-bit or 32-bit integer; out of range is a failure.
std::optional<int16_t> round_to_int16(double value);
std::optional<int32_t> round_to_int32(double value);

}  // namespace tarvelo
