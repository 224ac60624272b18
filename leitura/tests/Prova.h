#pragma once

// The example layout of docs/exemplo (Inscrição on lines 1 to 7, Versão on
// line 8, 40 questions A to E on lines 9 to 28) and card texts for it, built
// cell by cell as a student marks them.

#include "LayoutCarregado.h"

#include <QString>

#include <string>

namespace Prova {

inline QString Layout() {
    return QStringLiteral(LEITURA_EXEMPLO "/prova.cfg");
}

inline LayoutArquivo Carregar() {
    return *CarregarLayout(Layout()).layout;
}

class Cartao {
public:
    Cartao() : texto_(12 * 28, '0') {}
    // One digit per line of the registration; 'X' a line read with error.
    Cartao& Inscricao(const std::string& digitos) {
        for (std::size_t i = 0; i < digitos.size(); ++i)
            marcar(static_cast<int>(i) + 1, digitos[i] - '0' + 3);
        return *this;
    }
    Cartao& Versao(int v) { return marcar(8, v + 3); }
    // Question q (1 to 40), each letter marked.
    Cartao& Resposta(int q, const std::string& letras, char marca = '1') {
        for (const char l : letras)
            marcar(9 + (q - 1) % 20, (q <= 20 ? 2 : 8) + (l - 'A'), marca);
        return *this;
    }
    Cartao& Erro(int linha, int coluna) { return marcar(linha, coluna, 'X'); }
    const std::string& Texto() const { return texto_; }

private:
    Cartao& marcar(int r, int c, char marca = '1') {
        texto_[static_cast<std::size_t>(12 * (r - 1) + (c - 1))] = marca;
        return *this;
    }
    std::string texto_;
};

} // namespace Prova
