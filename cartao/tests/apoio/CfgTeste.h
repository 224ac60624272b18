#pragma once

// Configuration files built line by line from the format's description, and
// layouts to compare with what the reader makes of them. Expected bytes are
// put together here, never taken from the writer under test. Plain C++: the
// format's own tests use it as it is, the windows' tests through
// configurator/tests/apoio/FormatoTeste.h.

#include "ArquivoConfiguracao.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace CfgTeste {

// One group as the file holds it: the name in Windows-1252 bytes.
struct GrupoCfg {
    std::string nome;
    int inicial;
    int final_;
    int tipo;
    int habilitado;
};

// The lines of a file, each written with the given line end.
struct LinhasCfg {
    std::vector<std::string> linhas;

    LinhasCfg& operator<<(std::string_view linha) {
        linhas.emplace_back(linha);
        return *this;
    }
    LinhasCfg& operator<<(std::int64_t valor) {
        linhas.push_back(std::to_string(valor));
        return *this;
    }
    std::string Bytes(std::string_view fim = "\r\n") const {
        std::string saida;
        for (const std::string& l : linhas)
            (saida += l) += fim;
        return saida;
    }
    // The first n lines alone, as a file cut short.
    LinhasCfg Primeiras(std::size_t n) const {
        LinhasCfg l;
        l.linhas.assign(linhas.begin(), linhas.begin() + static_cast<std::ptrdiff_t>(n));
        return l;
    }
};

// 1081 mask characters, all '0'.
inline std::string MascaraZeros() {
    return std::string(TamanhoMascara, '0');
}

// Card line r, column c of a mask held as 1081 characters (index 1 is [0]).
inline char& Celula(std::string& mascara, int r, int c) {
    return mascara[static_cast<std::size_t>(TMascara::Indice(r, c) - 1)];
}

inline void MascararLinhas(std::string& mascara, int de, int ate) {
    for (int r = de; r <= ate; ++r)
        for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
            Celula(mascara, r, c) = '1';
}

// A whole file: the five header lines, five lines per group, then one line
// per mask character.
inline LinhasCfg Cfg(std::int64_t porta, std::string_view forma, std::int64_t linhas,
                     std::int64_t numGrupos, std::int64_t digito,
                     const std::vector<GrupoCfg>& grupos, std::string_view mascara) {
    LinhasCfg cfg;
    cfg << porta << forma << linhas << numGrupos << digito;
    for (const GrupoCfg& g : grupos)
        cfg << g.nome << std::int64_t{g.inicial} << std::int64_t{g.final_} << std::int64_t{g.tipo}
            << std::int64_t{g.habilitado};
    for (char c : mascara)
        cfg << std::string_view(&c, 1);
    return cfg;
}

// The three-group card used by several cases: a registration number on lines
// 1 to 4 (its two forced columns masked), a disabled group on line 5 (all
// masked), six single cells on lines 6 to 10 with one cell masked by hand.
inline std::string MascaraTresGrupos() {
    std::string m = MascaraZeros();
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
inline LayoutArquivo Layout(int porta, char forma, int digito, const std::vector<TGrupo>& grupos,
                            std::string_view mascara) {
    LayoutArquivo l;
    l.PortaSerial = porta;
    l.FormaLeitura = forma;
    l.NumGrupos = static_cast<std::int32_t>(grupos.size());
    l.NumLinhas = grupos.back().LinhaFinal;
    l.DigitoVerificador = digito;
    for (std::size_t k = 1; k <= grupos.size(); ++k)
        l.Grupos[k] = grupos[k - 1];
    for (int i = 1; i <= TamanhoMascara; ++i)
        l.Mascara[i] = mascara[static_cast<std::size_t>(i - 1)];
    return l;
}

// The default card: one unnamed group of type 0 on line 1, port 1, "B".
inline LayoutArquivo LayoutPadrao() {
    return Layout(1, 'B', 0, {TGrupo{std::string(), 1, 1, 0, true}}, MascaraZeros());
}

inline int ContarLinhasCrLf(std::string_view bytes) {
    int n = 0;
    for (std::size_t i = bytes.find("\r\n"); i != std::string_view::npos;
         i = bytes.find("\r\n", i + 2))
        ++n;
    return n;
}

// The first field where two layouts differ, for failure messages.
inline std::string Diferenca(const LayoutArquivo& a, const LayoutArquivo& b) {
    const auto campo = [](const char* nome, auto x, auto y) {
        return std::string(nome) + ": " + std::to_string(x) + " != " + std::to_string(y);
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
    const auto grupo = [](const TGrupo& g) {
        return "{\"" + g.Nome + "\" " + std::to_string(g.LinhaInicial) + " " +
               std::to_string(g.LinhaFinal) + " " + std::to_string(g.Tipo) + " " +
               std::to_string(g.Habilitado) + "}";
    };
    for (std::size_t k = 1; k <= static_cast<std::size_t>(MaxGrupos); ++k)
        if (!(a.Grupos[k] == b.Grupos[k]))
            return "grupo " + std::to_string(k) + ": " + grupo(a.Grupos[k]) +
                   " != " + grupo(b.Grupos[k]);
    for (int i = 1; i <= TamanhoMascara; ++i)
        if (a.Mascara[i] != b.Mascara[i])
            return "Mascara[" + std::to_string(i) + "]: " + std::to_string(int{a.Mascara[i]}) +
                   " != " + std::to_string(int{b.Mascara[i]});
    return "iguais";
}

} // namespace CfgTeste
