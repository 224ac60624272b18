// Fuzz target for the decoder, the CSV rows and the deck reader. The first
// bytes make a layout (any group types, lines, names, masks, separators),
// which goes through the configuration file's writer and reader; the rest is
// a deck of card texts. Checked: no crash or undefined behaviour; the deck
// reader gives the same cards whatever sizes the bytes arrive in; every row
// parses back into exactly the header's number of fields, holding the card's
// number, its error count and its values.

#include "ArquivoConfiguracao.h"
#include "ConstantesCartao.h"
#include "Csv.h"
#include "Decodificador.h"
#include "FormatoCartao.h"
#include "LeitorBaralho.h"
#include "TextoCartao.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* dados, std::size_t tamanho) : p_(dados), n_(tamanho) {}
    std::uint8_t Proximo() {
        if (n_ == 0)
            return 0;
        --n_;
        return *p_++;
    }
    std::string_view Resto() const { return {reinterpret_cast<const char*>(p_), n_}; }

private:
    const std::uint8_t* p_;
    std::size_t n_;
};

void falhar(bool condicao) {
    if (!condicao)
        std::abort();
}

// A CSV row split into its fields; nothing when it is not one well-formed row
// ended by CR LF.
std::optional<std::vector<std::string>> campos(std::string_view linha, char separador) {
    if (linha.size() < 2 || linha.substr(linha.size() - 2) != "\r\n")
        return std::nullopt;
    linha.remove_suffix(2);
    std::vector<std::string> saida(1);
    std::size_t i = 0;
    bool aspas = false;
    bool inicioDoCampo = true;
    while (i < linha.size()) {
        const char c = linha[i++];
        if (aspas) {
            if (c == '"') {
                if (i < linha.size() && linha[i] == '"') {
                    saida.back() += '"';
                    ++i;
                } else {
                    aspas = false;
                    if (i < linha.size() && linha[i] != separador)
                        return std::nullopt; // text after the closing quote
                }
            } else {
                saida.back() += c;
            }
        } else if (c == separador) {
            saida.emplace_back();
            inicioDoCampo = true;
            continue;
        } else if (c == '"' && inicioDoCampo) {
            aspas = true;
        } else if (c == '"' || c == '\r' || c == '\n') {
            return std::nullopt; // had to be quoted
        } else {
            saida.back() += c;
        }
        inicioDoCampo = false;
    }
    if (aspas)
        return std::nullopt;
    return saida;
}

// The deck split at once, the way the stand-in reader reads a whole file.
std::vector<std::string> cartoesDeUmaVez(std::string_view tudo) {
    if (tudo.substr(0, 3) == "\xEF\xBB\xBF")
        tudo.remove_prefix(3);
    std::vector<std::string> cartoes;
    std::size_t inicio = 0;
    while (inicio < tudo.size()) {
        std::size_t fim = tudo.find('\n', inicio);
        if (fim == std::string_view::npos)
            fim = tudo.size();
        std::string c(tudo.substr(inicio, fim - inicio));
        if (!c.empty() && c.back() == '\r')
            c.pop_back();
        c.resize(std::min<std::size_t>(c.size(), ConstantesCartao::MaxCelulas));
        cartoes.push_back(std::move(c));
        inicio = fim + 1;
    }
    return cartoes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    Bytes b(dados, tamanho);

    LayoutArquivo l;
    l.Mascara.Preencher('0');
    const int grupos = 1 + b.Proximo() % 10;
    int linha = 1;
    l.NumGrupos = 0;
    for (int k = 1; k <= grupos && linha <= ConstantesCartao::MaxLinhas; ++k) {
        TGrupo& g = l.Grupos[static_cast<std::size_t>(k)];
        const int linhas = std::min(1 + b.Proximo() % 16, 91 - linha);
        g.LinhaInicial = linha;
        g.LinhaFinal = linha + linhas - 1;
        g.Tipo = static_cast<int>(b.Proximo() % 14) - 1; // -1 to 12: some outside the table
        g.Habilitado = b.Proximo() % 4 != 0;
        for (int n = b.Proximo() % 8; n > 0; --n)
            g.Nome += static_cast<char>(b.Proximo());
        linha += linhas;
        l.NumGrupos = k;
    }
    l.NumLinhas = linha - 1;
    for (int n = b.Proximo() % 48; n > 0; --n) {
        const int r = 1 + b.Proximo() % ConstantesCartao::MaxLinhas;
        const int c = 1 + b.Proximo() % ConstantesCartao::Colunas;
        l.Mascara.Celula(r, c) = '1';
    }
    static constexpr char Separadores[] = {',', ';', '\t', '1', 'A', '?', '-', ':', ' ', '0'};
    const char separador = Separadores[b.Proximo() % sizeof Separadores];
    const std::size_t pedaco = 1 + b.Proximo() % 40;
    falhar(Csv::SeparadorValido(separador));

    // The layout as a file and back: what the tool really decodes by.
    const ResultadoLeitura lido = InterpretarConfiguracao(EscreverConfiguracao(l));
    falhar(lido.layout.has_value());
    const Decodificador d(*lido.layout);
    const std::string cabecalho = Csv::Cabecalho(d.Colunas(), separador);
    const auto nomes = campos(cabecalho, separador);
    falhar(nomes && nomes->size() == d.Colunas().size() + 2);
    for (std::size_t i = 0; i < d.Colunas().size(); ++i)
        falhar((*nomes)[i + 2] == Csv::CelulaDeCabecalho(d.Colunas()[i]));
    // Every column its own name, none that a spreadsheet would run as a formula.
    std::vector<std::string> ordenados(*nomes);
    std::sort(ordenados.begin(), ordenados.end());
    falhar(std::adjacent_find(ordenados.begin(), ordenados.end()) == ordenados.end());
    for (const std::string& nome : *nomes)
        falhar(nome.empty() ||
               std::string_view("=+-@\t\r").find(nome.front()) == std::string_view::npos);

    const std::string_view baralho = b.Resto();
    const std::vector<std::string> esperados = cartoesDeUmaVez(baralho);
    std::size_t posicao = 0;
    LeitorBaralho leitor(
        [&](char* destino, std::size_t maximo) -> std::ptrdiff_t {
            const std::size_t n = std::min({maximo, pedaco, baralho.size() - posicao});
            std::memcpy(destino, baralho.data() + posicao, n);
            posicao += n;
            return static_cast<std::ptrdiff_t>(n);
        },
        pedaco * 3);
    CartaoDecodificado cartao;
    std::size_t numero = 0;
    std::string linhaCsv;
    while (const auto texto = leitor.Proximo()) {
        falhar(numero < esperados.size() && *texto == esperados[numero]);
        ++numero;
        // A text within the format holds only '0', '1' and 'X' in whole card lines.
        const ConferenciaCartao c = ConferirCartao(*texto, l.NumLinhas, leitor.Cortada());
        if (c.defeito == DefeitoCartao::Nenhum)
            falhar(texto->size() % ConstantesCartao::Colunas == 0 &&
                   texto->find_first_not_of("01X") == std::string_view::npos);
        falhar(c.defeito != DefeitoCartao::Longo || leitor.Cortada());
        d.Decodificar(*texto, cartao);
        falhar(cartao.Quantidade() == d.Colunas().size());
        const std::string_view usado = TextoCartao::Texto(*texto);
        falhar(cartao.Erros() <= std::count(usado.begin(), usado.end(), 'X'));
        linhaCsv.clear();
        Csv::AcrescentarLinha(linhaCsv, static_cast<std::int64_t>(numero), cartao, separador);
        const auto valores = campos(linhaCsv, separador);
        falhar(valores && valores->size() == nomes->size());
        falhar((*valores)[0] == std::to_string(numero));
        falhar((*valores)[1] == std::to_string(cartao.Erros()));
        for (std::size_t i = 0; i < cartao.Quantidade(); ++i)
            falhar((*valores)[i + 2] == cartao.Valor(i));
    }
    falhar(!leitor.Falhou() && numero == esperados.size());
    return 0;
}
