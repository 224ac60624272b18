// decodificar: card texts from a file or standard input, streamed through the
// decoder into buffered CSV rows.
#include "Comandos.h"

#include "Csv.h"
#include "Decodificador.h"
#include "Entrada.h"
#include "FormatoCartao.h"
#include "LeitorBaralho.h"
#include "SaidaRespostas.h"
#include "Sistema.h"

#include <cstdio>

namespace {
// Rows are written in batches of about this size: one write per row would
// cost more than the decoding.
constexpr std::size_t Lote = 64 * 1024;
// Deck lines outside the format named one by one; past this, only counted.
constexpr std::int64_t DefeitosListados = 100;

// Only exactly 1 takes the singular, so an empty deck is reported with the plural form, as "0
// cartões decodificados".
std::string plural(std::int64_t n, const char* um, const char* varios) {
    return std::to_string(n) + " " + (n == 1 ? um : varios);
}
} // namespace

// Recusa is returned only before the first card is decoded; once the loop runs, a strict format
// defect or a read error gives Falha. The first entry of o.arquivos is the layout and must be
// present; the second, the deck, is optional and defaults to "-".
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
    SaidaRespostas saida;
    // Abrir reports through its string: empty means the output is open, anything else is the
    // message to show.
    if (const std::string recusa =
            saida.Abrir({o.saida, false, /*temporario=*/true, /*sugerirAnexar=*/false}, cabecalho,
                        o.separador, decodificador.Colunas());
        !recusa.empty()) {
        // Tested before the message is shown: an output closed by its reader ends the command
        // quietly and with success.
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

    // The lambda keeps a reference to entrada, so entrada has to outlive baralho; the declaration
    // order ensures that.
    LeitorBaralho baralho(
        [&entrada](char* destino, std::size_t maximo) { return entrada.Ler(destino, maximo); });
    CartaoDecodificado cartao;
    std::string linhas; // the rows of one batch
    // A batch is below 65536 bytes before its last row goes in, so twice that size holds it
    // without reallocating unless a single row exceeds 64 KiB.
    linhas.reserve(2 * Lote);
    std::int64_t numero = saida.ProximoNumero();
    std::int64_t comErro = 0;
    std::int64_t foraDoFormato = 0;
    // Row numbers start wherever the output says, while deck positions start at 1; this start
    // value converts between them.
    const std::int64_t primeiro = numero;
    while (const auto texto = baralho.Proximo()) {
        decodificador.Decodificar(*texto, cartao);
        if (!saida.Planilha())
            Csv::AcrescentarLinha(linhas, numero, cartao, o.separador);
        else if (!saida.GravarNaPlanilha(numero, cartao))
            return FalhaDeGravacao(saida);
        // One card per line: the card's number is its line in the deck.
        if (const ConferenciaCartao c =
                ConferirCartao(*texto, layout->NumLinhas, baralho.Cortada());
            c.defeito != DefeitoCartao::Nenhum) {
            // With primeiro 41 and numero 43 the position is 43 - 41 + 1 = 3, the third deck line.
            // This works because numero grows only further down, after the check.
            ++foraDoFormato;
            const std::string posicao = std::to_string(numero - primeiro + 1);
            if (o.estrito) {
                // The faulty card's row is already in linhas or in the workbook by now; returning
                // here leaves the pending text rows unwritten.
                saida.Descartar();
                Avisar("linha " + posicao + " do arquivo de cartões fora do formato: " +
                       DescreverDefeito(c) + "; com --estrito nada mais é decodificado");
                return CodigoSaida::Falha;
            }
            // Defects 1 to 100 are each named, the 101st prints a single notice, and later ones
            // only raise the counter.
            if (foraDoFormato <= DefeitosListados)
                Avisar("linha " + posicao + " fora do formato: " + DescreverDefeito(c) +
                       " (decodificada assim mesmo)");
            else if (foraDoFormato == DefeitosListados + 1)
                Avisar("mais linhas fora do formato: só são contadas no resumo");
        }
        ++numero;
        if (cartao.Erros() > 0)
            ++comErro;
        if (linhas.size() >= Lote) {
            if (!saida.Gravar(linhas, false))
                return FalhaDeGravacao(saida);
            linhas.clear();
        }
        if (Sistema::Interrompido()) { // Windows; POSIX removes the file in the signal handler
            Avisar(saida.Temporaria() ? "interrompido; o arquivo de saída não foi criado"
                                      : "interrompido");
            saida.Descartar();
            return CodigoSaida::Interrompido;
        }
    }
    // Writes the last, partly filled batch. It comes before the read error check, so rows decoded
    // ahead of a read error are also handed to the output.
    if (!saida.Gravar(linhas, true))
        return FalhaDeGravacao(saida);
    const std::int64_t decodificados = numero - primeiro;
    // The loop ends the same way at the end of the deck and on a read error; only Falhou tells
    // them apart.
    if (baralho.Falhou()) {
        Avisar("erro de leitura do arquivo de cartões (" + entrada.Erro() + "); " +
               plural(decodificados, "cartão decodificado", "cartões decodificados") + " até ali" +
               (saida.Temporaria() ? ", e o arquivo de saída não foi criado" : ""));
        saida.Descartar();
        return CodigoSaida::Falha;
    }
    // Success is reported only after Concluir, since the output can still fail at this last step.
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
