// corrigir: the answers file streamed row by row through the grading, the key
// and the class list read whole; the grades written only once every row is
// graded (the ranks need them all), through a temporary file, so that a
// refusal or a failure leaves nothing behind.
#include "Comandos.h"

#include "Correcao.h"
#include "CsvNotas.h"
#include "Decodificador.h"
#include "Entrada.h"
#include "GravacaoSegura.h"
#include "LayoutCarregado.h"
#include "LeituraCsv.h"
#include "PlanilhaNotas.h"
#include "Relatorio.h"
#include "RespostasRelidas.h"
#include "SaidaRespostas.h"
#include "Sistema.h"
#include "TabelaDeEntrada.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Rows are written in batches of about this size.
constexpr std::size_t Lote = 64 * 1024;
// Review entries named one by one on standard error; past this, only counted.
constexpr std::size_t RevisaoListada = 100;
std::string plural(std::int64_t n, const char* um, const char* varios) {
    return std::to_string(n) + " " + (n == 1 ? um : varios);
}

// A key or a class list: its rows, or why not on standard error (papel: "o
// gabarito", "a lista da turma").
std::optional<Csv::Tabela> lerTabela(const std::string& nome, const std::string& papel,
                                     bool deResultados) {
    TabelaDeEntrada lida = LerTabelaDeEntrada(nome, papel, deResultados);
    for (const std::string& aviso : lida.avisos)
        Avisar(aviso);
    if (!lida.tabela)
        Avisar(lida.erro);
    return std::move(lida.tabela);
}

// An output that must not be overwritten, in a folder that exists, checked before any work.
std::string conferirNovo(const std::string& nome, const char* papel) {
    const QFileInfo info(QString::fromStdString(nome));
    if (info.isDir())
        return std::string(papel) + " " + nome + " é uma pasta";
    if (info.exists() || info.isSymLink())
        return std::string(papel) + " " + nome + " já existe; escolha outro nome ou apague-o antes";
    if (!info.absoluteDir().exists())
        return std::string(papel) + " " + nome + " não pode ser criado: a pasta " +
               QDir::toNativeSeparators(info.absolutePath()).toStdString() + " não existe";
    return {};
}

// "Q:41, Q:42, ... (40)": the first few names, then the count.
std::string listarColunas(const std::vector<std::string>& nomes) {
    constexpr std::size_t Mostradas = 8;
    std::string texto;
    for (std::size_t i = 0; i < nomes.size() && i < Mostradas; ++i)
        texto += (i ? ", " : "") + nomes[i];
    if (nomes.size() > Mostradas)
        texto += " e mais " + std::to_string(nomes.size() - Mostradas);
    return texto;
}

// No card names a version of the key (A/B/C in the key, 1/2/3 on the cards):
// the refusal naming both sets; empty when some card was graded.
std::string versoesDesconhecidas(const ResultadoCorrecao& r) {
    if (r.colunaVersao.empty() || r.cartoes.empty())
        return {};
    std::vector<std::string> dosCartoes;
    for (const NotaCartao& c : r.cartoes) {
        if (c.versaoIndice >= 0)
            return {};
        const std::string nome = c.versao.empty() ? "(vazia)" : std::string(c.versao);
        if (dosCartoes.size() < 20 &&
            std::find(dosCartoes.begin(), dosCartoes.end(), nome) == dosCartoes.end())
            dosCartoes.push_back(nome);
    }
    return "nenhum cartão tem uma versão do gabarito: o gabarito tem " + listarColunas(r.versoes) +
           ", e os cartões têm " + listarColunas(dosCartoes) + " na coluna " + r.colunaVersao;
}

void listarRevisao(const ResultadoCorrecao& r, bool emArquivo) {
    std::size_t listadas = 0;
    for (const ItemRevisao& item : r.revisao) {
        if (++listadas > RevisaoListada) {
            Avisar(emArquivo
                       ? "mais itens para revisar: todos estão na lista de revisão (--revisar)"
                       : "mais itens para revisar: só são contados no resumo (--revisar "
                         "ARQUIVO.csv grava a lista inteira)");
            return;
        }
        std::string linha = "revisar: ";
        if (!item.cartao.empty())
            linha += "cartão " + item.cartao +
                     (item.inscricao.empty() ? "" : " (inscrição " + item.inscricao + ")");
        else
            linha += "inscrição " + item.inscricao;
        Avisar(linha + ": " + item.motivo);
    }
}

} // namespace

int ComandoCorrigir(const Opcoes& o) {
    const OpcoesCorrigir& oc = o.corrigir;
    const std::string& nomeRespostas = o.arquivos.front();

    // The outputs first: an existing file is refused before any work.
    if (o.saida && *o.saida != "-" && !oc.planilha)
        if (const QFileInfo info(QString::fromStdString(*o.saida));
            !info.exists() && !info.absoluteDir().exists()) {
            Avisar("o arquivo de saída " + *o.saida + " não pode ser criado: a pasta " +
                   QDir::toNativeSeparators(info.absolutePath()).toStdString() + " não existe");
            return CodigoSaida::Recusa;
        }
    const std::pair<const std::optional<std::string>*, const char*> novos[] = {
        {oc.planilha ? &o.saida : nullptr, "o arquivo de saída"},
        {&oc.relatorio, "o relatório"},
        {&oc.revisar, "a lista de revisão"},
        {&oc.boletins, "o arquivo de boletins"}};
    for (const auto& [nome, papel] : novos)
        if (nome && *nome)
            if (const std::string recusa = conferirNovo(**nome, papel); !recusa.empty()) {
                Avisar(recusa);
                return CodigoSaida::Recusa;
            }

    Entrada entrada;
    if (const std::string recusa = entrada.Abrir(nomeRespostas, "o arquivo de respostas");
        !recusa.empty()) {
        Avisar(recusa);
        return CodigoSaida::Recusa;
    }
    const std::uint64_t tamanho = entrada.Tamanho();
    Csv::LeitorCsv leitor(
        [&entrada](char* destino, std::size_t maximo) { return entrada.Ler(destino, maximo); });
    const std::string& descricaoRespostas = entrada.Descricao();
    const char separadorRespostas = Csv::SeparadorDeResultados(leitor.EspiarPrimeiraLinha());
    std::vector<std::string_view> campos;
    if (!separadorRespostas) {
        if (leitor.Falhou()) {
            Avisar("erro de leitura d" + descricaoRespostas + " (" + entrada.Erro() + ")");
            return CodigoSaida::Falha;
        }
        Avisar(descricaoRespostas + " não é um CSV do lercartoes: o cabeçalho deve começar com "
                                    "\"cartao\" e o separador, como ler e decodificar o gravam");
        return CodigoSaida::Recusa;
    }
    leitor.DefinirSeparador(separadorRespostas);
    if (!leitor.Proxima(campos) && !leitor.Defeito().empty()) {
        Avisar(descricaoRespostas + ": " + leitor.Defeito());
        return CodigoSaida::Recusa;
    }
    TextoRespostas texto;
    if (!texto.Utf8(campos))
        Avisar(descricaoRespostas +
               " não está em UTF-8: lido como Windows-1252 (o \"CSV\" do Excel)");
    texto.Converter(campos);
    const std::vector<std::string> cabecalho(campos.begin(), campos.end());

    const std::optional<Csv::Tabela> chave = lerTabela(oc.gabarito, "o gabarito", true);
    if (!chave)
        return CodigoSaida::Recusa;
    const LeituraGabarito gabarito =
        LerGabarito(chave->linhas, cabecalho, oc.versao.value_or(std::string()));
    if (!gabarito.erro.empty()) {
        Avisar(oc.gabarito + ": " + gabarito.erro);
        return CodigoSaida::Recusa;
    }
    for (const std::string& aviso : gabarito.avisos)
        Avisar(oc.gabarito + ": " + aviso);
    // With the cards' layout, each question's options are known: a key value
    // no card can give (F on an A-E question) is refused.
    if (oc.layout) {
        const std::optional<LayoutArquivo> layout = CarregarOuAvisar(*oc.layout);
        if (!layout)
            return CodigoSaida::Recusa;
        const Decodificador decodificador(*layout);
        std::vector<std::string> opcoesDaColuna(cabecalho.size());
        bool alguma = false;
        for (std::size_t j = 0; j < decodificador.Colunas().size(); ++j) {
            const auto it =
                std::find(cabecalho.begin(), cabecalho.end(), decodificador.Colunas()[j]);
            if (it == cabecalho.end())
                continue;
            alguma = true;
            opcoesDaColuna[static_cast<std::size_t>(it - cabecalho.begin())] =
                decodificador.Opcoes(j);
        }
        if (!alguma) {
            Avisar(*oc.layout + ": o layout não dá nenhuma coluna d" + descricaoRespostas);
            return CodigoSaida::Recusa;
        }
        if (const std::string erro = ConferirOpcoes(gabarito.gabarito, opcoesDaColuna);
            !erro.empty()) {
            Avisar(oc.gabarito + ": " + erro + " (layout " + *oc.layout + ")");
            return CodigoSaida::Recusa;
        }
    }
    LeituraTurma turma;
    if (oc.turma) {
        const std::optional<Csv::Tabela> lista = lerTabela(*oc.turma, "a lista da turma", false);
        if (!lista)
            return CodigoSaida::Recusa;
        turma = LerTurma(lista->linhas);
        if (!turma.erro.empty()) {
            Avisar(*oc.turma + ": " + turma.erro);
            return CodigoSaida::Recusa;
        }
    }

    OpcoesCorrecao opcoes;
    opcoes.errada = oc.errada;
    opcoes.branca = oc.branca;
    opcoes.escala = oc.escala;
    opcoes.aprovacao = oc.aprovacao;
    opcoes.limiares = oc.limiares;
    opcoes.ordem = oc.ordem;
    opcoes.colunaVersao = oc.versao.value_or(std::string());
    opcoes.colunaInscricao = oc.inscricao.value_or(std::string());
    // The workbook shows every answer and shades the wrong ones; the
    // students' sheets print each answer and how it counted. For a workbook
    // alone, from a file, in the answers' order, its answers are read again
    // as it is written (the memory is then the grades' alone); otherwise
    // (a pipe, another order, the sheets) the grading keeps them.
    const bool releitura = oc.planilha && !oc.boletins && opcoes.ordem == OrdemNotas::Cartao &&
                           !entrada.DaEntradaPadrao() && tamanho > 0;
    opcoes.detalhes = (oc.planilha || oc.boletins.has_value()) && !releitura;
    ImpressaoRespostas impressao;
    if (releitura)
        impressao.Acrescentar(std::vector<std::string_view>(cabecalho.begin(), cabecalho.end()));
    ResultadoCorrecao resultado;
    Corretor corretor(cabecalho, gabarito.gabarito, oc.turma ? &turma.turma : nullptr, opcoes,
                      resultado);
    if (!corretor.Erro().empty()) {
        Avisar(corretor.Erro());
        return CodigoSaida::Recusa;
    }
    resultado.titulo = oc.titulo;
    for (const auto& [antes, depois] : resultado.colunasRenomeadas)
        Avisar(*oc.turma + ": a coluna " + antes + " da lista da turma sai nas notas como \"" +
               depois + "\": as notas já têm uma coluna com esse nome");
    if (!resultado.naoCorrigidas.empty())
        Avisar(plural(static_cast<std::int64_t>(resultado.naoCorrigidas.size()),
                      "questão das respostas não é corrigida",
                      "questões das respostas não são corrigidas") +
               " (o gabarito não lhes dá valor): " + listarColunas(resultado.naoCorrigidas));
    // A row holds at least its separators and its line end: an upper bound of
    // the cards, so that their figures are not copied while growing (pages
    // reserved but never used take no memory).
    if (tamanho > 0)
        corretor.Reservar(static_cast<std::size_t>(
            std::min<std::uint64_t>(tamanho / (cabecalho.size() + 1) + 1, 1u << 26)));

    const char separador = oc.separadorDado ? o.separador : separadorRespostas;
    // A file is opened now, so that a refused one stops the work before it
    // starts; standard output only once the grades are ready, so that a
    // refusal met on the way leaves it empty.
    SaidaRespostas saida;
    const bool naSaidaPadrao = !o.saida || *o.saida == "-";
    const auto abrirSaida = [&]() -> std::optional<int> {
        if (const std::string recusa =
                saida.Abrir({o.saida, false, /*temporario=*/true, /*sugerirAnexar=*/false},
                            CsvNotas::Cabecalho(resultado, separador), separador);
            !recusa.empty()) {
            if (saida.SaidaFechada())
                return CodigoSaida::Sucesso;
            Avisar(recusa);
            return CodigoSaida::Recusa;
        }
        return std::nullopt;
    };
    if (!oc.planilha && !naSaidaPadrao)
        if (const std::optional<int> codigo = abrirSaida())
            return *codigo;

    while (leitor.Proxima(campos)) {
        if (campos.size() != cabecalho.size()) {
            saida.Descartar();
            Avisar("a linha " + std::to_string(leitor.Linha()) + " d" + descricaoRespostas +
                   " tem " + std::to_string(campos.size()) + " campos, e o cabeçalho " +
                   std::to_string(cabecalho.size()) + "; nada foi gravado");
            return CodigoSaida::Recusa;
        }
        if (!texto.Converter(campos)) {
            saida.Descartar();
            Avisar("a linha " + std::to_string(leitor.Linha()) + " d" + descricaoRespostas +
                   " não está em UTF-8, como o resto do arquivo; nada foi gravado");
            return CodigoSaida::Recusa;
        }
        corretor.Acrescentar(campos);
        if (releitura)
            impressao.Acrescentar(campos);
        if (Sistema::Interrompido()) { // Windows; POSIX removes the file in the signal handler
            Avisar("interrompido; nada foi gravado");
            saida.Descartar();
            return CodigoSaida::Interrompido;
        }
    }
    if (leitor.Falhou()) {
        saida.Descartar();
        Avisar("erro de leitura d" + descricaoRespostas + " (" + entrada.Erro() +
               "); nada foi gravado");
        return CodigoSaida::Falha;
    }
    if (!leitor.Defeito().empty()) {
        saida.Descartar();
        Avisar(descricaoRespostas + ": " + leitor.Defeito() + "; nada foi gravado");
        return CodigoSaida::Recusa;
    }
    // A header and nothing else (or a key given for the answers): no grading
    // to report, rather than "0 cartões corrigidos de 0" and an empty report.
    if (resultado.cartoes.empty()) {
        saida.Descartar();
        Avisar(descricaoRespostas + " não tem nenhum cartão, só o cabeçalho; nada foi gravado");
        return CodigoSaida::Recusa;
    }
    if (std::any_of(resultado.cartoes.begin(), resultado.cartoes.end(),
                    [](const NotaCartao& c) { return c.cartao == "peso"; })) {
        saida.Descartar();
        Avisar(descricaoRespostas +
               " tem uma linha \"peso\": parece um gabarito, não as respostas; nada foi gravado");
        return CodigoSaida::Recusa;
    }
    if (const std::string recusa = versoesDesconhecidas(resultado); !recusa.empty()) {
        saida.Descartar();
        Avisar(recusa + "; nada foi gravado");
        return CodigoSaida::Recusa;
    }
    corretor.Concluir();

    listarRevisao(resultado, oc.revisar.has_value());
    // Every output is written under a hidden name first; they take their
    // names together at the end, so that a failure (or a crash on the way)
    // never leaves one output without the others.
    std::vector<std::unique_ptr<GravacaoSegura>> juntas;
    const auto reservar = [&](const std::string& nome, const char* papel) -> GravacaoSegura* {
        juntas.push_back(std::make_unique<GravacaoSegura>(QString::fromStdString(nome),
                                                          GravacaoSegura::Existente::Recusar,
                                                          QString::fromUtf8(papel)));
        GravacaoSegura* g = juntas.back().get();
        if (!g->Abrir()) {
            Avisar(g->Erro().toStdString());
            return nullptr;
        }
        AvisarRestos(*g);
        // Ctrl-C from now on removes it too, as it does the CSV's.
        Sistema::TambemRemoverAoInterromper(g->Temporario());
        return g;
    };
    // What a signal says while an output is written; the work (Windows)
    // checks for one between its outputs.
    const auto gravando = [](const std::string& papel, const std::string& nome) {
        Sistema::AvisarAoInterromper("lercartoes: interrompido durante a gravação d" + papel + " " +
                                     nome + "; nada foi gravado\n");
    };
    const auto interrompido = [&]() -> std::optional<int> {
        if (!Sistema::Interrompido())
            return std::nullopt;
        saida.Descartar();
        juntas.clear();
        Avisar("interrompido; nada foi gravado");
        return CodigoSaida::Interrompido;
    };
    const auto falhar = [&](const std::string& motivo) {
        saida.Descartar();
        juntas.clear(); // their hidden files go with them
        Avisar(motivo);
        return CodigoSaida::Falha;
    };
    // A library writes the hidden name it is given: its messages name the final one.
    const auto comNomeFinal = [](std::string mensagem, const GravacaoSegura& g) {
        const std::string oculto = g.Temporario().toStdString();
        for (std::size_t p = mensagem.find(oculto); p != std::string::npos;
             p = mensagem.find(oculto))
            mensagem.replace(p, oculto.size(), g.Destino().toStdString());
        return mensagem;
    };
    std::string destino;
    if (oc.revisar) {
        GravacaoSegura* g = reservar(*oc.revisar, "a lista de revisão");
        if (!g)
            return falhar("nada foi gravado");
        if (!g->Gravar(QByteArray::fromStdString(CsvNotas::ListaDeRevisao(resultado, separador))))
            return falhar(g->Erro().toStdString());
    }
    if (oc.planilha) {
        GravacaoSegura* g = reservar(*o.saida, "a planilha");
        if (!g)
            return falhar("nada foi gravado");
        g->EntregarNome(/*vazio=*/true);
        gravando("a planilha", *o.saida);
        RespostasRelidas relidas(nomeRespostas, separadorRespostas, impressao.Valor(), resultado);
        const RespostasDosCartoes respostas =
            releitura ? RespostasDosCartoes(
                            [&relidas](std::size_t i, std::vector<std::string_view>& linha,
                                       std::string& erro) { return relidas.Linha(i, linha, erro); })
                      : RespostasDosCartoes();
        std::string falha;
        {
            const Sistema::ErrosSilenciados silencio; // the library's English lines
            falha = EscreverPlanilhaNotas(g->TemporarioParaBiblioteca(), *o.saida, resultado,
                                          respostas);
        }
        if (!falha.empty())
            return falhar(comNomeFinal(falha, *g));
        if (std::string erro; !relidas.Concluir(erro))
            return falhar(erro + "; nada foi gravado");
        destino = "no arquivo " + *o.saida;
        if (const std::optional<int> codigo = interrompido())
            return *codigo;
    } else {
        if (naSaidaPadrao)
            if (const std::optional<int> codigo = abrirSaida())
                return *codigo;
        std::string linhas;
        linhas.reserve(Lote + 4096);
        for (const LinhaNotas& l : resultado.linhas) {
            CsvNotas::AcrescentarLinha(linhas, resultado, l, separador);
            if (linhas.size() >= Lote) {
                if (!saida.Gravar(linhas, false))
                    return FalhaDeGravacao(saida);
                linhas.clear();
            }
        }
        if (!saida.Gravar(linhas, true))
            return FalhaDeGravacao(saida);
        destino = saida.Descricao();
    }
    if (oc.relatorio) {
        GravacaoSegura* g = reservar(*oc.relatorio, "o relatório");
        if (!g)
            return falhar("nada foi gravado");
        gravando("o relatório", *oc.relatorio);
        // A failed write is seen when the file is put on the disk.
        if (!EscreverRelatorio(g->Dispositivo(), resultado))
            return falhar("não foi possível desenhar o relatório " + *oc.relatorio);
        destino += ", relatório no arquivo " + *oc.relatorio;
        if (const std::optional<int> codigo = interrompido())
            return *codigo;
    }
    if (oc.boletins) {
        GravacaoSegura* g = reservar(*oc.boletins, "o arquivo de boletins");
        if (!g)
            return falhar("nada foi gravado");
        gravando("o arquivo de boletins", *oc.boletins);
        if (const std::string falha = EscreverBoletins(g->Dispositivo(), resultado); !falha.empty())
            return falhar(falha + " (" + *oc.boletins + "); nada foi gravado");
        destino += ", boletins no arquivo " + *oc.boletins;
        if (const std::optional<int> codigo = interrompido())
            return *codigo;
    }
    gravando("os arquivos", "de saída");
    // Everything on the disk under its hidden name; then the names, together.
    for (const std::unique_ptr<GravacaoSegura>& g : juntas)
        if (!g->Preparar())
            return falhar(g->Erro().toStdString());
    if (!saida.Preparar())
        return falhar("não foi possível gravar " + saida.Descricao() + ": " + saida.Erro());
    // A signal now would find some outputs named and others not: it waits
    // the few milliseconds the names take.
    Sistema::SegurarInterrupcoes();
    const auto liberar = qScopeGuard([] { Sistema::LiberarInterrupcoes(); });
    for (std::size_t i = 0; i < juntas.size(); ++i)
        if (!juntas[i]->DarNome()) {
            for (std::size_t antes = 0; antes < i; ++antes)
                juntas[antes]->Desfazer();
            return falhar(juntas[i]->Erro().toStdString());
        }
    if (!saida.Concluir()) {
        for (const std::unique_ptr<GravacaoSegura>& g : juntas)
            g->Desfazer();
        Avisar("não foi possível gravar " + saida.Descricao() + ": " + saida.Erro());
        return CodigoSaida::Falha;
    }
    Sistema::NadaARemoverAoInterromper();
    Sistema::AvisarAoInterromper(
        "lercartoes: interrompido, mas os arquivos de saída já estavam gravados\n");
    if (oc.revisar)
        destino += ", lista de revisão no arquivo " + *oc.revisar;
    const ResumoCorrecao& s = resultado.resumo;
    std::fprintf(stderr, "%s de %s (%s), notas gravadas %s.\n",
                 plural(s.corrigidos, "cartão corrigido", "cartões corrigidos").c_str(),
                 std::to_string(s.cartoes).c_str(),
                 plural(s.revisar, "item para revisar", "itens para revisar").c_str(),
                 destino.c_str());
    return CodigoSaida::Sucesso;
}
