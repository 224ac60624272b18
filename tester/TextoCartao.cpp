#include "TextoCartao.h"

#include <algorithm>

namespace TextoCartao {

Contagem Contar(std::span<const char> dados) {
    const auto fim = std::find(dados.begin(), dados.end(), '\0');
    Contagem c;
    c.caracteres = static_cast<int>(fim - dados.begin());
    // A 12th character missing on the last line still counts the line: it
    // falls on the zero byte and is drawn without a mark.
    c.linhas = std::min((c.caracteres + 1) / CaracteresPorLinha, MaxLinhas);
    return c;
}

} // namespace TextoCartao
