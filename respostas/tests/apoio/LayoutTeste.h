#pragma once

// Layouts and card texts for the tests, written the way an operator thinks of
// them: groups one after the other, cards line by line. Plain C++; a Qt test
// also gets the card text as a QByteArray (Cartao).

#include "ArquivoConfiguracao.h"

#include <initializer_list>
#include <string>
#include <utility>

#ifdef QT_CORE_LIB
#include <QByteArray>
#include <QMetaType>
#endif

namespace LayoutTeste {

struct Grupo {
    std::string nome;
    int linhas;
    int tipo;
    bool habilitado = true;
};

// Groups from card line 1 on, in order; the listed cells (line, column) masked.
inline LayoutArquivo Layout(std::initializer_list<Grupo> grupos,
                            std::initializer_list<std::pair<int, int>> mascaradas = {}) {
    LayoutArquivo l;
    l.Mascara.Preencher('0');
    int k = 0;
    int linha = 1;
    for (const Grupo& g : grupos) {
        TGrupo& t = l.Grupos[static_cast<std::size_t>(++k)];
        t = {g.nome, linha, linha + g.linhas - 1, g.tipo, g.habilitado};
        linha += g.linhas;
    }
    l.NumGrupos = k;
    l.NumLinhas = linha - 1;
    for (const auto& [r, c] : mascaradas)
        l.Mascara.Celula(r, c) = '1';
    return l;
}

// A card text from its lines, each of 12 characters (a shorter last one makes
// a short card).
inline std::string Texto(std::initializer_list<const char*> linhas) {
    std::string texto;
    for (const char* l : linhas)
        texto += l;
    return texto;
}

#ifdef QT_CORE_LIB
inline QByteArray Cartao(std::initializer_list<const char*> linhas) {
    return QByteArray::fromStdString(Texto(linhas));
}
#endif

} // namespace LayoutTeste

#ifdef QT_CORE_LIB
Q_DECLARE_METATYPE(LayoutArquivo)
#endif
