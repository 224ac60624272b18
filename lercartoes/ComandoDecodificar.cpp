// decodificar: card texts from a file or standard input, streamed through the
// decoder into buffered CSV rows.
#include "Comandos.h"

#include "Csv.h"
#include "Decodificador.h"
#include "Entrada.h"
#include "FormatoCartao.h"
#include "LeitorBaralho.h"
#include "SaidaCsv.h"
#include "Sistema.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {
// Rows are written in batches of about this size: one write per row would
// cost more than the decoding.
constexpr std::size_t Lote = 64 * 1024;
// Deck lines outside the format named one by one; past this, only counted.
constexpr std::int64_t DefeitosListados = 100;

// The rows of one batch. A one-pass row is written in place, in room kept
// from row to row: nothing is cleared per row.
class Pendentes {
public:
    explicit Pendentes(std::size_t maiorLinha)
        : bytes_(Lote + maiorLinha), maiorLinha_(maiorLinha) {}
    // Room for a row of up to maiorLinha bytes.
    char* Livre() {
        if (bytes_.size() - usados_ < maiorLinha_)
            bytes_.resize(usados_ + maiorLinha_);
        return bytes_.data() + usados_;
    }
    void Ate(const char* fim) { usados_ = static_cast<std::size_t>(fim - bytes_.data()); }
    void Acrescentar(std::string_view linha) {
        if (bytes_.size() - usados_ < linha.size())
            bytes_.resize(usados_ + linha.size());
        std::memcpy(bytes_.data() + usados_, linha.data(), linha.size());
        usados_ += linha.size();
    }
    bool Cheio() const { return usados_ >= Lote; }
    std::string_view Bytes() const { return {bytes_.data(), usados_}; }
    void Esvaziar() { usados_ = 0; }

private:
    std::vector<char> bytes_;
    std::size_t maiorLinha_;
    std::size_t usados_ = 0;
};

std::string plural(std::int64_t n, const char* um, const char* varios) {
    return std::to_string(n) + " " + (n == 1 ? um : varios);
}
} // namespace

int ComandoDecodificar(const Opcoes& o) {
    const std::optional<LayoutArquivo> layout = CarregarOuAvisar(o.arquivos.front());
    if (!layout)
        return CodigoSaida::Recusa;
    const Decodificador decodificador(*layout);
    const std::string cabecalho = Csv::Cabecalho(decodificador.Colunas(), o.separador);

    Entrada entrada;
    if (const std::string recusa =
            entrada.Abrir(o.arquivos.size() < 2 ? "-" : o.arquivos[1], "o arquivo de cartões");
        !recusa.empty()) {
        Avisar(recusa);
        return CodigoSaida::Recusa;
    }
    SaidaCsv saida;
    if (const std::string recusa =
            saida.Abrir({o.saida, false, /*temporario=*/true, /*sugerirAnexar=*/false}, cabecalho,
                        o.separador, decodificador.Colunas());
        !recusa.empty()) {
        if (saida.SaidaFechada())
            return CodigoSaida::Sucesso;
        Avisar(recusa);
        return CodigoSaida::Recusa;
    }
    // Someone typing the deck, or a forgotten file name: say what is awaited.
    if (entrada.DaEntradaPadrao() && Sistema::EhTerminal(0)) {
        std::fprintf(stderr,
                     "lercartoes: lendo textos de cartão do terminal, um por linha; %s encerra.\n",
                     Sistema::TeclaFimDeEntrada());
        std::fflush(stderr);
    }

    LeitorBaralho baralho(
        [&entrada](char* destino, std::size_t maximo) { return entrada.Ler(destino, maximo); });
    // Rows straight from the card text when no value can need quotes: the
    // common case, and one pass instead of two.
    const bool direta = !saida.Planilha() && decodificador.LinhaDireta(o.separador);
    CartaoDecodificado cartao;
    std::string linha;
    Pendentes linhas(decodificador.MaiorLinha());
    std::int64_t numero = saida.ProximoNumero();
    std::int64_t comErro = 0;
    std::int64_t foraDoFormato = 0;
    const std::int64_t primeiro = numero;
    while (const auto texto = baralho.Proximo()) {
        int erros = 0;
        std::size_t conferidos = 0; // the text's leading characters the decoder saw to be cells
        if (direta) {
            const Decodificador::LinhaEscrita escrita =
                decodificador.DecodificarLinha(*texto, numero, o.separador, linhas.Livre());
            linhas.Ate(escrita.fim);
            erros = escrita.erros;
            conferidos = escrita.conferidos;
        } else {
            decodificador.Decodificar(*texto, cartao);
            erros = cartao.Erros();
            conferidos = cartao.Conferidos();
            if (!saida.Planilha()) {
                linha.clear();
                Csv::AcrescentarLinha(linha, numero, cartao, o.separador);
                linhas.Acrescentar(linha);
            } else if (!saida.GravarNaPlanilha(numero, cartao)) {
                return FalhaDeGravacao(saida);
            }
        }
        // One card per line: the card's number is its line in the deck.
        if (const ConferenciaCartao c =
                ConferirCartao(*texto, layout->NumLinhas, baralho.Cortada(), conferidos);
            c.defeito != DefeitoCartao::Nenhum) {
            ++foraDoFormato;
            const std::string posicao = std::to_string(numero - primeiro + 1);
            if (o.estrito) {
                saida.Descartar();
                Avisar("linha " + posicao + " do arquivo de cartões fora do formato: " +
                       DescreverDefeito(c) + "; com --estrito nada mais é decodificado");
                return CodigoSaida::Falha;
            }
            if (foraDoFormato <= DefeitosListados)
                Avisar("linha " + posicao + " fora do formato: " + DescreverDefeito(c) +
                       " (decodificada assim mesmo)");
            else if (foraDoFormato == DefeitosListados + 1)
                Avisar("mais linhas fora do formato: só são contadas no resumo");
        }
        ++numero;
        if (erros > 0)
            ++comErro;
        if (linhas.Cheio()) {
            if (!saida.Gravar(linhas.Bytes(), false))
                return FalhaDeGravacao(saida);
            linhas.Esvaziar();
        }
        if (Sistema::Interrompido()) { // Windows; POSIX removes the file in the signal handler
            Avisar(saida.Temporaria() ? "interrompido; o arquivo de saída não foi criado"
                                      : "interrompido");
            saida.Descartar();
            return CodigoSaida::Interrompido;
        }
    }
    if (!saida.Gravar(linhas.Bytes(), true))
        return FalhaDeGravacao(saida);
    const std::int64_t decodificados = numero - primeiro;
    if (baralho.Falhou()) {
        Avisar("erro de leitura do arquivo de cartões (" + entrada.Erro() + "); " +
               plural(decodificados, "cartão decodificado", "cartões decodificados") + " até ali" +
               (saida.Temporaria() ? ", e o arquivo de saída não foi criado" : ""));
        saida.Descartar();
        return CodigoSaida::Falha;
    }
    if (!saida.Concluir()) {
        Avisar("não foi possível gravar " + saida.Descricao() + ": " + saida.Erro());
        return CodigoSaida::Falha;
    }
    std::fprintf(stderr, "%s (%lld com erro, %lld fora do formato), gravados %s.\n",
                 plural(decodificados, "cartão decodificado", "cartões decodificados").c_str(),
                 static_cast<long long>(comErro), static_cast<long long>(foraDoFormato),
                 saida.Descricao().c_str());
    return CodigoSaida::Sucesso;
}
