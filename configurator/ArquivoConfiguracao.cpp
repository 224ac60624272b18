/*
 * Converts a card layout to and from its text form, one value per line. Both directions keep one
 * order: five header lines, five lines per group, then one line per mask position. Reading pulls
 * the lines through a single Linhas cursor, so the order of the calls is the file format. The
 * first line refused throws a Falha, which LerConfiguracao turns into a line number and a reason
 * in place of a layout.
 */
#include "ArquivoConfiguracao.h"

#include "Cp1252.h"

#include <charconv>

namespace {

// Hands out the file's lines one by one; CR LF and LF alone both end a line.
class Linhas {
public:
    explicit Linhas(std::string_view bytes) : resto_(bytes) {}

    // An empty line comes back as an empty view, while nullopt means the end. A final LF adds no
    // extra line: "a" and LF give "a", then nullopt. The views point into the caller's bytes,
    // which must outlive them.
    std::optional<std::string_view> Proxima() {
        if (resto_.empty())
            return std::nullopt;
        ++numero_;
        const auto fim = resto_.find('\n');
        std::string_view linha = resto_.substr(0, fim);
        resto_ = fim == std::string_view::npos ? std::string_view() : resto_.substr(fim + 1);
        if (!linha.empty() && linha.back() == '\r')
            linha.remove_suffix(1);
        return linha;
    }
    int Numero() const { return numero_; }

private:
    std::string_view resto_;
    int numero_ = 0;
};

bool ehBranco(char c) {
    return c == ' ' || c == '\t';
}

// Carries the 1-based number of the refused line up to LerConfiguracao; motivo points at a string
// literal, so nothing has to free it.
struct Falha {
    int linha;
    const char* motivo;
};

std::int32_t inteiro(Linhas& linhas) {
    const auto linha = linhas.Proxima();
    // Numero() still counts the last line handed out, so the absent one is the next.
    if (!linha)
        throw Falha{linhas.Numero() + 1, "linha ausente"};
    const auto valor = LerInteiro(*linha);
    if (!valor)
        throw Falha{linhas.Numero(), "não é um número inteiro"};
    return *valor;
}

std::string_view texto(Linhas& linhas) {
    const auto linha = linhas.Proxima();
    if (!linha)
        throw Falha{linhas.Numero() + 1, "linha ausente"};
    return *linha;
}

// The groups must cover the card from line 1, in order, without gap or
// overlap, and end on line 90 at the latest.
void validarGrupos(const LayoutArquivo& l, int linhaGrupos) {
    for (int k = 1; k <= l.NumGrupos; ++k) {
        const TGrupo& g = l.Grupos[k];
        const std::int64_t inicioEsperado =
            k == 1 ? 1 : std::int64_t{l.Grupos[k - 1].LinhaFinal} + 1;
        // Group k's name is line linhaGrupos + 5(k - 1) + 1; its first line follows.
        const int linha = linhaGrupos + 5 * (k - 1) + 2;
        if (g.LinhaInicial != inicioEsperado)
            throw Falha{linha, "grupo não começa logo após o anterior"};
        if (g.LinhaFinal < g.LinhaInicial)
            throw Falha{linha + 1, "grupo termina antes de começar"};
        if (g.LinhaFinal > MaxLinhasCartao)
            throw Falha{linha + 1, "grupo passa da linha 90"};
    }
}

void acrescentarLinha(std::string& saida, std::string_view valor) {
    saida += valor;
    saida += "\r\n";
}

void acrescentarLinha(std::string& saida, std::int32_t valor) {
    acrescentarLinha(saida, std::to_string(valor));
}

} // namespace

std::optional<std::int32_t> LerInteiro(std::string_view linha) {
    while (!linha.empty() && ehBranco(linha.front()))
        linha.remove_prefix(1);
    while (!linha.empty() && ehBranco(linha.back()))
        linha.remove_suffix(1);
    if (linha.empty() || linha.front() == '+')
        return std::nullopt;
    std::int32_t valor = 0;
    const auto [fim, erro] = std::from_chars(linha.data(), linha.data() + linha.size(), valor);
    // from_chars stops at the first character it cannot use, so "12x" is refused by the end check
    // and "3000000000" by the range error.
    if (erro != std::errc() || fim != linha.data() + linha.size())
        return std::nullopt;
    return valor;
}

ResultadoLeitura LerConfiguracao(std::string_view bytes) {
    LayoutArquivo l;
    Linhas linhas(bytes);
    try {
        l.PortaSerial = inteiro(linhas);
        const std::string_view direcao = texto(linhas);
        if (direcao.empty())
            throw Falha{2, "forma de leitura vazia"};
        l.FormaLeitura = direcao.front();
        // Must be a number, but the value is replaced below by the last group's final line.
        l.NumLinhas = inteiro(linhas);
        l.NumGrupos = inteiro(linhas);
        l.DigitoVerificador = inteiro(linhas);
        // Refused before the groups are read: the table holds ten at most.
        if (l.NumGrupos < 1 || l.NumGrupos > MaxGrupos)
            throw Falha{4, "número de grupos fora de 1 a 10"};
        for (int k = 1; k <= l.NumGrupos; ++k) {
            TGrupo& g = l.Grupos[k];
            g.Nome = Cp1252::ParaUtf8(texto(linhas));
            g.LinhaInicial = inteiro(linhas);
            g.LinhaFinal = inteiro(linhas);
            g.Tipo = inteiro(linhas);
            // Any number but 1 reads as disabled; text that is not a number still fails.
            g.Habilitado = inteiro(linhas) == 1;
        }
        validarGrupos(l, 5);
        l.NumLinhas = l.Grupos[l.NumGrupos].LinhaFinal;
        for (int i = 1; i <= TamanhoMascara; ++i) {
            const auto linha = linhas.Proxima();
            // Unlike the lines before it, a missing or empty mask line is no error: it counts as
            // '0', so a file cut short here still loads.
            l.Mascara[i] = linha && !linha->empty() ? linha->front() : '0';
        }
    } catch (const Falha& f) {
        return {std::nullopt, f.linha, f.motivo};
    }
    return {l, 0, {}};
}

std::string EscreverConfiguracao(const LayoutArquivo& l) {
    std::string saida;
    // Keeps the loop below inside the table of groups; a negative count writes none.
    const int n = l.NumGrupos < 0 ? 0 : (l.NumGrupos > MaxGrupos ? MaxGrupos : l.NumGrupos);
    // Only an estimate: 3 bytes for a one-character line with its CR LF, and 64 more per group for
    // longer values.
    saida.reserve(static_cast<std::size_t>(3 * (5 + 5 * n + TamanhoMascara) + 64 * n));
    acrescentarLinha(saida, l.PortaSerial);
    acrescentarLinha(saida, std::string_view(&l.FormaLeitura, 1));
    acrescentarLinha(saida, l.NumLinhas);
    acrescentarLinha(saida, l.NumGrupos);
    acrescentarLinha(saida, l.DigitoVerificador);
    for (int k = 1; k <= n; ++k) {
        const TGrupo& g = l.Grupos[k];
        // A converted copy, so the replacement below leaves the layout's own name untouched.
        std::string nome = Cp1252::DeUtf8(g.Nome);
        // A name is one line: a line feed inside it would shift every line after
        // it. A lone CR is no line end here; a name read with one keeps it.
        for (char& c : nome)
            if (c == '\n')
                c = ' ';
        acrescentarLinha(saida, nome);
        acrescentarLinha(saida, g.LinhaInicial);
        acrescentarLinha(saida, g.LinhaFinal);
        acrescentarLinha(saida, g.Tipo);
        acrescentarLinha(saida, g.Habilitado ? "1" : "0");
    }
    for (int i = 1; i <= TamanhoMascara; ++i) {
        const char c = l.Mascara[i];
        acrescentarLinha(saida, std::string_view(&c, 1));
    }
    return saida;
}
