// ler: cards from the reader through the driver library, each decoded and its
// row on the disk before the next card is read.
#include "Argumentos.h"
#include "Comandos.h"
#include "ConstantesCartao.h"

#include "Csv.h"
#include "Decodificador.h"
#include "FormatoCartao.h"
#include "Progresso.h"
#include "SaidaRespostas.h"
#include "Sistema.h"
#include "TextoCartao.h"
#include "Vexa800.h"

#include <cstdio>

namespace {

// Endings of the card loop that are not errors. Driver, format and write failures return from
// Executar directly and never get a value here.
enum class Fim { Leitora, Limite, Interrompida };

const char* descrever(Fim fim) {
    switch (fim) {
    case Fim::Leitora:
        return "a leitora encerrou a leitura";
    case Fim::Limite:
        return "limite de cartões atingido";
    case Fim::Interrompida:
        return "interrompida pelo operador";
    }
    return "";
}

// One reading session on one port. It holds references to the options, layout, decoder and output,
// so the caller must keep all four alive while it runs. The exits of Executar follow one order:
// end the live progress line, close the port, then print the summary.
class Leitura {
public:
    Leitura(const Opcoes& o, const LayoutArquivo& layout, const Decodificador& decodificador,
            SaidaRespostas& saida)
        : o_(o), layout_(layout), decodificador_(decodificador), saida_(saida),
          progresso_(Sistema::EhTerminal(2)),
          linhasNoTerminal_(saida.NaSaidaPadrao() && Sistema::MesmoTerminal(1, 2)) {}

    int Executar(int porta);

private:
    // A driver call failed: say which, close the port, keep what was written.
    int falhar(const std::string& chamada, const std::string& detalhe) {
        progresso_.Encerrar();
        Avisar("falha da leitora em " + chamada + ": " + detalhe + ".");
        fechar();
        resumir("interrompida por falha");
        return CodigoSaida::Falha;
    }

    // A failed Finaliza turns an otherwise successful session into Falha; paths that already
    // return Falha ignore the result.
    bool fechar() {
        if (!Finaliza()) {
            Avisar("falha da leitora em Finaliza: a porta COM " + std::to_string(porta_) +
                   " pode ter ficado aberta.");
            return false;
        }
        return true;
    }

    // Both the interrupt callback and the card loop can get here for the same Ctrl-C; the flag
    // makes sure the driver is told to cancel only once.
    void cancelar() {
        if (!cancelada_) {
            cancelada_ = true;
            Cancela_Leitura();
        }
    }

    // Goes to stderr because the rows themselves may be going to standard output.
    void resumir(const char* como) {
        std::fprintf(stderr,
                     "Leitura encerrada (%s): %lld %s, %lld com erro, %lld fora do formato, "
                     "gravados %s.\n",
                     como, static_cast<long long>(progresso_.Lidos()),
                     progresso_.Lidos() == 1 ? "cartão lido" : "cartões lidos",
                     static_cast<long long>(progresso_.ComErro()),
                     static_cast<long long>(progresso_.ForaDoFormato()),
                     saida_.Descricao().c_str());
        std::fflush(stderr);
    }

    const Opcoes& o_;
    const LayoutArquivo& layout_;
    const Decodificador& decodificador_;
    SaidaRespostas& saida_;
    Progresso progresso_;
    const bool linhasNoTerminal_; // the rows and the live line share the screen
    int porta_ = 0;
    // True only while Le_Cartao is running. It tells the interrupt callback whether there is a
    // wait to cancel.
    bool emEspera_ = false;
    bool cancelada_ = false;
};

int Leitura::Executar(int porta) {
    // Stored before any driver call, because fechar names this port when Finaliza fails.
    porta_ = porta;
    // Ctrl-C lands here while Le_Cartao waits, handled inside its event loop.
    Sistema::InstalarInterrupcao([this] {
        if (emEspera_)
            cancelar();
    });

    if (!Inicializa(porta))
        return falhar("Inicializa", "não foi possível abrir a porta COM " + std::to_string(porta));
    // Starts at 0 so that a call that leaves it untouched counts as no answer; only 1 is accepted.
    unsigned char resposta = 0;
    Testa_Comunicacao(&resposta);
    if (resposta != 1)
        return falhar("Testa_Comunicacao",
                      "a leitora não respondeu na porta COM " + std::to_string(porta));
    const auto linhas = static_cast<unsigned char>(layout_.NumLinhas);
    // In the message, to_string prints the row count as a number, while the reading form is a
    // character and is turned into a one-letter string.
    if (!Envia_Configuracao(linhas, layout_.FormaLeitura))
        return falhar("Envia_Configuracao", "a leitora recusou a configuração (" +
                                                std::to_string(linhas) + " linhas, forma " +
                                                std::string(1, layout_.FormaLeitura) + ")");

    progresso_.Iniciar("Leitora pronta na porta COM " + std::to_string(porta) +
                       "; aguardando cartões (Ctrl-C encerra).");
    CartaoDecodificado cartao;
    std::string linha;
    // The row number follows on from what the output already holds, while progresso_ counts this
    // session only. If the next number is 41 and the limit is 10, the cards get numbers 41 to 50.
    std::int64_t numero = saida_.ProximoNumero();
    Fim fim = Fim::Leitora;
    for (;;) {
        // Checked before the wait, so no further card is requested once the limit is reached.
        if (o_.limite && progresso_.Lidos() >= *o_.limite) {
            fim = Fim::Limite;
            break;
        }
        if (Sistema::Interrompido()) {
            cancelar();
            fim = Fim::Interrompida;
            break;
        }
        // Set to 1 before each wait; the driver puts 0 here when there is no card to fetch.
        unsigned char lendo = 1;
        emEspera_ = true;
        Le_Cartao(&lendo);
        emEspera_ = false;
        if (lendo == 0) {
            // A zero comes both from the reader ending the run and from a cancel sent by the
            // callback; the interrupt flag decides which one is reported.
            fim = Sistema::Interrompido() ? Fim::Interrompida : Fim::Leitora;
            break;
        }
        // Cleared for each card, so a shorter text cannot be followed by characters left from the
        // previous one.
        char dados[VEXA800_TAMANHO_DADOS] = {};
        if (!Recebe_Cartao(dados))
            return falhar("Recebe_Cartao",
                          "os dados do cartão " + std::to_string(numero) + " não chegaram");
        // The driver's text ends at its zero byte; it is checked as a deck line is.
        const std::string_view texto = TextoCartao::Texto(std::string_view(dados, sizeof dados));
        decodificador_.Decodificar(texto, cartao);
        if (const ConferenciaCartao c = ConferirCartao(texto, layout_.NumLinhas);
            c.defeito != DefeitoCartao::Nenhum) {
            // Strict mode stops before the write, so the output keeps the earlier cards and not
            // this one.
            if (o_.estrito) {
                progresso_.Encerrar();
                Avisar("cartão " + std::to_string(numero) + " fora do formato: " +
                       DescreverDefeito(c) + "; com --estrito ele não é gravado e a leitura para.");
                fechar();
                resumir("cartão fora do formato");
                return CodigoSaida::Falha;
            }
            progresso_.ForaDoFormato(numero, DescreverDefeito(c));
        }
        linha.clear();
        Csv::AcrescentarLinha(linha, numero, cartao, o_.separador);
        // Without this the row would be printed onto the end of the live progress line on the same
        // screen.
        if (linhasNoTerminal_)
            progresso_.Apagar();
        // The workbook step is tried only if the text row was accepted; failure of either one ends
        // the session.
        if (!saida_.Gravar(linha, true) || !saida_.GravarNaPlanilha(numero, cartao)) {
            progresso_.Encerrar();
            if (saida_.SaidaFechada()) { // "| head": the reader of the rows wanted no more
                // The port is closed before the summary, so a warning from Finaliza appears first,
                // and its result is kept for the exit code.
                const bool fechada = fechar();
                resumir("a saída padrão foi fechada");
                return fechada ? CodigoSaida::Sucesso : CodigoSaida::Falha;
            }
            Avisar("não foi possível gravar o cartão " + std::to_string(numero) + " " +
                   saida_.Descricao() + ": " + saida_.Erro() + ".");
            fechar();
            resumir("interrompida por falha de gravação");
            return CodigoSaida::Falha;
        }
        // Reached only after the row was written, so a card whose write failed is not reported
        // here as read.
        progresso_.Cartao(numero, cartao.Erros());
        ++numero;
    }
    progresso_.Encerrar();
    const bool fechada = fechar();
    resumir(descrever(fim));
    return fechada ? CodigoSaida::Sucesso : CodigoSaida::Falha;
}

} // namespace

int ComandoLer(const Opcoes& o) {
    const std::optional<LayoutArquivo> layout = CarregarOuAvisar(o.arquivos.front());
    if (!layout)
        return CodigoSaida::Recusa;
    // A port given on the command line takes precedence over the one stored in the layout.
    const int porta = o.porta.value_or(layout->PortaSerial);
    // This check and the next run before the output is opened, so a refusal here leaves no new
    // output file behind.
    if (porta < ConstantesCartao::PortaMinima || porta > ConstantesCartao::PortaMaxima) {
        Avisar("a porta serial do layout (" + std::to_string(porta) + ") está fora de " +
               FaixaDePortas() + "; indique a porta com --porta");
        return CodigoSaida::Recusa;
    }
    if (layout->FormaLeitura != 'U' && layout->FormaLeitura != 'B') {
        Avisar("a forma de leitura do layout não é U nem B; corrija o layout no Quadrel");
        return CodigoSaida::Recusa;
    }
    const Decodificador decodificador(*layout);
    SaidaRespostas saida;
    // Straight into the file: each row is on the disk before the next card is read.
    if (const std::string recusa =
            saida.Abrir({o.saida, o.anexar, /*temporario=*/false, /*sugerirAnexar=*/true},
                        Csv::Cabecalho(decodificador.Colunas(), o.separador), o.separador,
                        decodificador.Colunas());
        !recusa.empty()) {
        if (saida.SaidaFechada())
            return CodigoSaida::Sucesso;
        Avisar(recusa);
        return CodigoSaida::Recusa;
    }
    Leitura leitura(o, *layout, decodificador, saida);
    // The code is held back while the output is finished. This happens after a failed session too,
    // so cards read before the failure are kept.
    const int codigo = leitura.Executar(porta);
    // A file with only its header would refuse the same command run again.
    if (saida.RemoverSeSemLinhas())
        Avisar("nenhum cartão foi gravado: o arquivo de saída " + *o.saida + " foi removido.");
    else if (!saida.Concluir()) { // a workbook is written now, from the cards read
        // A failure to finish the output replaces the session's own code, even when the reading
        // itself went well.
        Avisar("não foi possível gravar " + saida.Descricao() + ": " + saida.Erro() + ".");
        return CodigoSaida::Falha;
    }
    return codigo;
}
