#pragma once

// Numbers as a teacher types them: a decimal point or a decimal comma
// ("0,25", "-0.25", "2"), no thousands separator. Plain C++.

#include <optional>
#include <string>
#include <string_view>

namespace Numero {

// What a grading accepts: a scale, the points of a wrong or blank answer
// (times the weight) and a question's weight stay within these, so that every
// grade and point total is a figure of a few digits.
inline constexpr double MaximaEscala = 10000;
inline constexpr double MaximoPontos = 100;
inline constexpr double MaximoPeso = 1000;

// A short figure with a decimal comma, as the messages show it ("0,25", "10").
std::string Texto(double valor);

// The number, or nothing when the text is not one (or not finite).
std::optional<double> Ler(std::string_view texto);

} // namespace Numero
