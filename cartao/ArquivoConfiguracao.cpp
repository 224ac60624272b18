#include "ArquivoConfiguracao.h"

#include "Cp1252.h"

#include <charconv>
#include <utility>

namespace {

// Hands out the file's lines one by one; CR LF and LF alone both end a line.
class Linhas {
public:
    explicit Linhas(std::string_view bytes) : resto_(bytes) {}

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

struct Falha {
    int linha;
    std::string motivo; // Portuguese, lower case, without the line and the full stop
};

// What a line should hold, to name it in a refusal: "o número de grupos",
// "a linha inicial do grupo 2".
struct Campo {
    bool feminino;
    std::string nome;

    std::string ComArtigo() const { return (feminino ? "a " : "o ") + nome; }
    std::string ComDe() const { return (feminino ? "da " : "do ") + nome; }
};

Campo doGrupo(bool feminino, const char* nome, int k) {
    return {feminino, std::string(nome) + " do grupo " + std::to_string(k)};
}

// A line's start as it can be shown to the operator: no control characters,
// at most a few characters, in UTF-8.
std::string trecho(std::string_view linha) {
    constexpr std::size_t Maximo = 20;
    std::string limpo(linha.substr(0, Maximo));
    for (char& c : limpo) {
        const auto b = static_cast<unsigned char>(c);
        // Controls, and the five bytes the code page leaves undefined.
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            c = '?';
    }
    return Cp1252::ParaUtf8(limpo) + (linha.size() > Maximo ? "..." : "");
}

std::string_view texto(Linhas& linhas, const Campo& campo) {
    const auto linha = linhas.Proxima();
    if (!linha)
        throw Falha{linhas.Numero() + 1, "o arquivo termina antes " + campo.ComDe()};
    return *linha;
}

std::int32_t inteiro(Linhas& linhas, const Campo& campo) {
    const std::string_view linha = texto(linhas, campo);
    const auto valor = LerInteiro(linha);
    if (!valor) {
        if (linha.find_first_not_of(" \t") == std::string_view::npos)
            throw Falha{linhas.Numero(), campo.ComArtigo() +
                                             (campo.feminino ? " está vazia" : " está vazio") +
                                             "; deve ser um número inteiro"};
        throw Falha{linhas.Numero(), campo.ComArtigo() + " deve ser um número inteiro, não \"" +
                                         trecho(linha) + "\""};
    }
    return *valor;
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
        const std::string grupo = "o grupo " + std::to_string(k);
        if (g.LinhaInicial != inicioEsperado)
            throw Falha{linha,
                        grupo + " começa na linha " + std::to_string(g.LinhaInicial) +
                            ", mas deve começar na linha " + std::to_string(inicioEsperado) +
                            (k == 1 ? std::string()
                                    : ", logo após o fim do grupo " + std::to_string(k - 1))};
        if (g.LinhaFinal < g.LinhaInicial)
            throw Falha{linha + 1, grupo + " termina na linha " + std::to_string(g.LinhaFinal) +
                                       ", antes da sua linha inicial (" +
                                       std::to_string(g.LinhaInicial) + ")"};
        if (g.LinhaFinal > ConstantesCartao::MaxLinhas)
            throw Falha{linha + 1, grupo + " termina na linha " + std::to_string(g.LinhaFinal) +
                                       ", além da última linha do cartão (" +
                                       std::to_string(ConstantesCartao::MaxLinhas) + ")"};
    }
}

// A file saved by a Windows editor as UTF-8 starts with a byte-order mark.
constexpr std::string_view MarcaUtf8 = "\xEF\xBB\xBF";

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool utf8Valido(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80                 ? 1
                              : b >= 0xC2 && b <= 0xDF ? 2
                              : b >= 0xE0 && b <= 0xEF ? 3
                              : b >= 0xF0 && b <= 0xF4 ? 4
                                                       : 0;
        if (n == 0 || i + n > s.size())
            return false;
        std::uint32_t cp = n == 1 ? b : b & (0x7Fu >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += n;
    }
    return true;
}

std::vector<Observacao> observar(const LayoutArquivo& l, int linhasDaMascara) {
    using T = Observacao::Tipo;
    std::vector<Observacao> o;
    if (linhasDaMascara < TamanhoMascara)
        o.push_back({T::MascaraIncompleta, linhasDaMascara, 0});
    if (l.PortaSerial < ConstantesCartao::PortaMinima ||
        l.PortaSerial > ConstantesCartao::PortaMaxima)
        o.push_back({T::PortaForaDaFaixa, l.PortaSerial, 0});
    if (l.FormaLeitura != 'U' && l.FormaLeitura != 'B')
        o.push_back({T::FormaDesconhecida, static_cast<unsigned char>(l.FormaLeitura), 0});
    for (int k = 1; k <= l.NumGrupos; ++k)
        if (!TiposGrupo::Buscar(l.Grupos[k].Tipo))
            o.push_back({T::TipoForaDaTabela, l.Grupos[k].Tipo, k});
    return o;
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
    if (erro != std::errc() || fim != linha.data() + linha.size())
        return std::nullopt;
    return valor;
}

ResultadoLeitura InterpretarConfiguracao(std::string_view bytes) {
    LayoutArquivo l;
    // With the mark, the names are UTF-8 (a name that is not is taken as
    // Windows-1252 still); a save writes the file back in Windows-1252.
    const bool utf8 = bytes.starts_with(MarcaUtf8);
    if (utf8)
        bytes.remove_prefix(MarcaUtf8.size());
    Linhas linhas(bytes);
    try {
        l.PortaSerial = inteiro(linhas, {true, "porta serial"});
        const std::string_view direcao = texto(linhas, {true, "forma de leitura"});
        if (direcao.empty())
            throw Falha{2, "a forma de leitura está vazia"};
        l.FormaLeitura = direcao.front();
        l.NumLinhas = inteiro(linhas, {false, "número de linhas"});
        l.NumGrupos = inteiro(linhas, {false, "número de grupos"});
        l.DigitoVerificador = inteiro(linhas, {false, "dígito verificador"});
        // Refused before the groups are read: the table holds ten at most.
        if (l.NumGrupos < 1 || l.NumGrupos > MaxGrupos)
            throw Falha{4, "o número de grupos (" + std::to_string(l.NumGrupos) +
                               ") deve estar entre 1 e " + std::to_string(MaxGrupos)};
        for (int k = 1; k <= l.NumGrupos; ++k) {
            TGrupo& g = l.Grupos[k];
            const std::string_view nome = texto(linhas, doGrupo(false, "nome", k));
            g.Nome = utf8 && utf8Valido(nome) ? std::string(nome) : Cp1252::ParaUtf8(nome);
            g.LinhaInicial = inteiro(linhas, doGrupo(true, "linha inicial", k));
            g.LinhaFinal = inteiro(linhas, doGrupo(true, "linha final", k));
            g.Tipo = inteiro(linhas, doGrupo(false, "tipo", k));
            g.Habilitado = inteiro(linhas, doGrupo(true, "habilitação", k)) == 1;
        }
        validarGrupos(l, 5);
        l.NumLinhas = l.Grupos[l.NumGrupos].LinhaFinal;
        int mascara = 0; // the mask lines the file holds
        for (int i = 1; i <= TamanhoMascara; ++i) {
            const auto linha = linhas.Proxima();
            mascara += linha ? 1 : 0;
            l.Mascara[i] = linha && !linha->empty() ? linha->front() : '0';
        }
        return {l, 0, {}, observar(l, mascara)};
    } catch (const Falha& f) {
        return {std::nullopt, f.linha, std::move(f.motivo), {}};
    }
}

std::string DescreverRecusa(const ResultadoLeitura& r) {
    if (r.layout)
        return {};
    return "Linha " + std::to_string(r.linhaErro) + ": " + r.motivo + ".";
}

std::string EscreverConfiguracao(const LayoutArquivo& l) {
    std::string saida;
    const int n = l.NumGrupos < 0 ? 0 : (l.NumGrupos > MaxGrupos ? MaxGrupos : l.NumGrupos);
    saida.reserve(static_cast<std::size_t>(3 * (5 + 5 * n + TamanhoMascara) + 64 * n));
    acrescentarLinha(saida, l.PortaSerial);
    acrescentarLinha(saida, std::string_view(&l.FormaLeitura, 1));
    acrescentarLinha(saida, l.NumLinhas);
    acrescentarLinha(saida, l.NumGrupos);
    acrescentarLinha(saida, l.DigitoVerificador);
    for (int k = 1; k <= n; ++k) {
        const TGrupo& g = l.Grupos[k];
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
