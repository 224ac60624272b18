#pragma once

// Numbers as a teacher types them: a decimal point or a decimal comma
// ("0,25", "-0.25", "2"), no thousands separator. Plain C++.

#include <optional>
#include <string_view>

namespace Numero {

// The number, or nothing when the text is not one (or not finite).
std::optional<double> Ler(std::string_view texto);

} // namespace Numero
