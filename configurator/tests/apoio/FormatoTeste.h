#pragma once

// The configuration-file builders of CfgTeste.h in Qt's types, for the
// windows' tests: files built line by line from the format's description,
// and layouts to compare with what the reader makes of them.

#include "cartao/tests/apoio/CfgTeste.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

#include <vector>

namespace FormatoTeste {

// One group as the file holds it: the name in Windows-1252 bytes.
struct GrupoCfg {
    QByteArray nome;
    int inicial;
    int final_;
    int tipo;
    int habilitado;
};

// The lines of a file, each written with the given line end.
struct LinhasCfg {
    QList<QByteArray> linhas;

    LinhasCfg& operator<<(const QByteArray& linha) {
        linhas << linha;
        return *this;
    }
    LinhasCfg& operator<<(std::int64_t valor) {
        linhas << QByteArray::number(valor);
        return *this;
    }
    QByteArray Bytes(const QByteArray& fim = "\r\n") const {
        QByteArray saida;
        for (const QByteArray& l : linhas)
            saida += l + fim;
        return saida;
    }
};

// 1081 mask characters, all '0'.
inline QByteArray MascaraZeros() {
    return QByteArray::fromStdString(CfgTeste::MascaraZeros());
}

// Card line r, column c of a mask held as 1081 characters (index 1 is [0]).
inline char& Celula(QByteArray& mascara, int r, int c) {
    return mascara[TMascara::Indice(r, c) - 1];
}

inline void MascararLinhas(QByteArray& mascara, int de, int ate) {
    for (int r = de; r <= ate; ++r)
        for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
            Celula(mascara, r, c) = '1';
}

// A whole file: the five header lines, five lines per group, then one line
// per mask character.
inline LinhasCfg Cfg(std::int64_t porta, const QByteArray& forma, std::int64_t linhas,
                     std::int64_t numGrupos, std::int64_t digito, const QList<GrupoCfg>& grupos,
                     const QByteArray& mascara) {
    std::vector<CfgTeste::GrupoCfg> gs;
    for (const GrupoCfg& g : grupos)
        gs.push_back({g.nome.toStdString(), g.inicial, g.final_, g.tipo, g.habilitado});
    LinhasCfg cfg;
    for (const std::string& l : CfgTeste::Cfg(porta, forma.toStdString(), linhas, numGrupos, digito,
                                              gs, mascara.toStdString())
                                    .linhas)
        cfg << QByteArray::fromStdString(l);
    return cfg;
}

// The three-group card used by several cases: a registration number on lines
// 1 to 4 (its two forced columns masked), a disabled group on line 5 (all
// masked), six single cells on lines 6 to 10 with one cell masked by hand.
inline QByteArray MascaraTresGrupos() {
    return QByteArray::fromStdString(CfgTeste::MascaraTresGrupos());
}

// The layout a file describes; names in UTF-8.
inline LayoutArquivo Layout(int porta, char forma, int digito, const QList<TGrupo>& grupos,
                            const QByteArray& mascara) {
    return CfgTeste::Layout(porta, forma, digito, std::vector<TGrupo>(grupos.begin(), grupos.end()),
                            mascara.toStdString());
}

// The default card: one unnamed group of type 0 on line 1, port 1, "B".
inline LayoutArquivo LayoutPadrao() {
    return CfgTeste::LayoutPadrao();
}

inline int ContarLinhasCrLf(const QByteArray& bytes) {
    return CfgTeste::ContarLinhasCrLf(bytes.toStdString());
}

// The first field where two layouts differ, for failure messages.
inline QString Diferenca(const LayoutArquivo& a, const LayoutArquivo& b) {
    return QString::fromStdString(CfgTeste::Diferenca(a, b));
}

} // namespace FormatoTeste

Q_DECLARE_METATYPE(LayoutArquivo)
