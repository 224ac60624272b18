#pragma once

// What both workbooks share: the library's workbook held by its owner (freed
// without writing anything when the work is abandoned) and the Portuguese
// reason of its errors. The file itself is saved through GravacaoSegura.

#include <xlsxwriter.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace PastaXlsx {

// The sheet's last row is 1,048,576: a header and this many data rows.
inline constexpr std::int64_t LinhasDeDados = 1048575;

// "não foi possível criar o arquivo", ... for the library's error codes.
std::string Motivo(lxw_error erro);

// A string cell needs its text ended by a zero byte.
class Texto {
public:
    const char* operator()(std::string_view s) {
        buffer_.assign(s.data(), s.size());
        return buffer_.c_str();
    }

private:
    std::string buffer_;
};

} // namespace PastaXlsx
