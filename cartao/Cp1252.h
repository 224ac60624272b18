#pragma once

#include <string>
#include <string_view>

// Windows-1252, the code page of the configuration files, to and from UTF-8.
// The five bytes the code page leaves undefined decode to the C1 control of
// the same value (as Windows does), so any byte string survives a round trip.
namespace Cp1252 {

std::string ParaUtf8(std::string_view bytes);
// Whether the code page holds the character (Unicode code point).
bool Contem(char32_t cp);
// Characters the code page cannot hold become '?', as Windows writes them.
std::string DeUtf8(std::string_view utf8);

} // namespace Cp1252
