#pragma once

// Configuration files built line by line from the format's description, and
// layouts to compare with what the reader makes of them. Expected bytes are
// put together here, never taken from the writer under test.

#include "ArquivoConfiguracao.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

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
    return QByteArray(TamanhoMascara, '0');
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
    LinhasCfg cfg;
    cfg << porta << forma << linhas << numGrupos << digito;
    for (const GrupoCfg& g : grupos)
        cfg << g.nome << std::int64_t{g.inicial} << std::int64_t{g.final_} << std::int64_t{g.tipo}
            << std::int64_t{g.habilitado};
    for (char c : mascara)
        cfg << QByteArray(1, c);
    return cfg;
}

// The three-group card used by several cases: a registration number on lines
// 1 to 4 (its two forced columns masked), a disabled group on line 5 (all
// masked), six single cells on lines 6 to 10 with one cell masked by hand.
inline QByteArray MascaraTresGrupos() {
    QByteArray m = MascaraZeros();
    for (int r = 1; r <= 4; ++r)
        Celula(m, r, 1) = Celula(m, r, 2) = '1';
    MascararLinhas(m, 5, 5);
    for (int r = 6; r <= 10; ++r)
        for (int c = 1; c <= 11; c += 2)
            Celula(m, r, c) = '1';
    Celula(m, 8, 4) = '1';
    return m;
}

// The layout a file describes; names in UTF-8.
inline LayoutArquivo Layout(int porta, char forma, int digito, const QList<TGrupo>& grupos,
                            const QByteArray& mascara) {
    LayoutArquivo l;
    l.PortaSerial = porta;
    l.FormaLeitura = forma;
    l.NumGrupos = static_cast<std::int32_t>(grupos.size());
    l.NumLinhas = grupos.constLast().LinhaFinal;
    l.DigitoVerificador = digito;
    for (int k = 1; k <= grupos.size(); ++k)
        l.Grupos[k] = grupos[k - 1];
    for (int i = 1; i <= TamanhoMascara; ++i)
        l.Mascara[i] = mascara[i - 1];
    return l;
}

// The default card: one unnamed group of type 0 on line 1, port 1, "B".
inline LayoutArquivo LayoutPadrao() {
    return Layout(1, 'B', 0, {TGrupo{std::string(), 1, 1, 0, true}}, MascaraZeros());
}

inline int ContarLinhasCrLf(const QByteArray& bytes) {
    return static_cast<int>(bytes.count("\r\n"));
}

// The first field where two layouts differ, for failure messages.
inline QString Diferenca(const LayoutArquivo& a, const LayoutArquivo& b) {
    const auto campo = [](const char* nome, auto x, auto y) {
        return QStringLiteral("%1: %2 != %3").arg(QLatin1String(nome)).arg(x).arg(y);
    };
    if (a.PortaSerial != b.PortaSerial)
        return campo("PortaSerial", a.PortaSerial, b.PortaSerial);
    if (a.FormaLeitura != b.FormaLeitura)
        return campo("FormaLeitura", int{a.FormaLeitura}, int{b.FormaLeitura});
    if (a.NumLinhas != b.NumLinhas)
        return campo("NumLinhas", a.NumLinhas, b.NumLinhas);
    if (a.NumGrupos != b.NumGrupos)
        return campo("NumGrupos", a.NumGrupos, b.NumGrupos);
    if (a.DigitoVerificador != b.DigitoVerificador)
        return campo("DigitoVerificador", a.DigitoVerificador, b.DigitoVerificador);
    for (int k = 1; k <= MaxGrupos; ++k) {
        const TGrupo& x = a.Grupos[k];
        const TGrupo& y = b.Grupos[k];
        if (!(x == y))
            return QStringLiteral("grupo %1: {\"%2\" %3 %4 %5 %6} != {\"%7\" %8 %9 %10 %11}")
                .arg(k)
                .arg(QString::fromStdString(x.Nome))
                .arg(x.LinhaInicial)
                .arg(x.LinhaFinal)
                .arg(x.Tipo)
                .arg(x.Habilitado)
                .arg(QString::fromStdString(y.Nome))
                .arg(y.LinhaInicial)
                .arg(y.LinhaFinal)
                .arg(y.Tipo)
                .arg(y.Habilitado);
    }
    for (int i = 1; i <= TamanhoMascara; ++i)
        if (a.Mascara[i] != b.Mascara[i])
            return QStringLiteral("Mascara[%1]: %2 != %3")
                .arg(i)
                .arg(int{a.Mascara[i]})
                .arg(int{b.Mascara[i]});
    return QStringLiteral("iguais");
}

} // namespace FormatoTeste

Q_DECLARE_METATYPE(LayoutArquivo)
