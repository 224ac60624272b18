#include "TextoCartao.h"

#include <algorithm>
#include <cstring>

namespace TextoCartao {

Contagem Contar(std::span<const char> dados) {
    const auto fim = std::find(dados.begin(), dados.end(), '\0');
    Contagem c;
    c.caracteres = static_cast<int>(fim - dados.begin());
    // A 12th character missing on the last line still counts the line: it
    // falls on the zero byte and is drawn without a mark.
    c.linhas =
        std::min((c.caracteres + 1) / ConstantesCartao::Colunas, ConstantesCartao::MaxLinhas);
    return c;
}

std::string_view Texto(std::string_view bruto) {
    bruto = bruto.substr(0, ConstantesCartao::MaxCelulas);
    if (const void* zero = std::memchr(bruto.data(), '\0', bruto.size()))
        bruto = bruto.substr(
            0, static_cast<std::size_t>(static_cast<const char*>(zero) - bruto.data()));
    return bruto;
}

} // namespace TextoCartao
