#include "Relatorio.h"

#include "DesenhoBoletins.h"
#include "DesenhoRelatorio.h"
#include "DetalhesCartao.h"
#include "GravacaoSegura.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace {
// A4 portrait at 300 dpi, 15 mm margins: the pages both documents are drawn on.
void prepararPdf(QPdfWriter& pdf, const QString& titulo) {
    pdf.setTitle(titulo);
    pdf.setCreator(QStringLiteral("lercartoes"));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}
} // namespace

bool EscreverRelatorio(QIODevice& arquivo, const ResultadoCorrecao& resultado,
                       const CorrecoesRelatorio& correcoes) {
    QPdfWriter pdf(&arquivo);
    prepararPdf(pdf, QStringLiteral("Relatório da correção"));
    return DesenharRelatorio(pdf, resultado, correcoes);
}

std::string EscreverBoletins(QIODevice& arquivo, const ResultadoCorrecao& resultado) {
    if (!resultado.cartoes.empty() && !resultado.questoes.empty() && !RespostaDe(resultado, 0, 0))
        return "os boletins precisam das respostas de cada cartão, que a correção não guardou";
    QPdfWriter pdf(&arquivo);
    prepararPdf(pdf, QStringLiteral("Boletins"));
    if (!DesenharBoletins(pdf, resultado))
        return "não foi possível desenhar os boletins";
    return {};
}

std::string GravarBoletins(const std::string& caminho, const ResultadoCorrecao& resultado) {
    std::string falha;
    const QString erro = GravacaoSegura::Salvar(
        QString::fromStdString(caminho),
        [&](QIODevice& arquivo) {
            falha = EscreverBoletins(arquivo, resultado);
            return falha.empty();
        },
        GravacaoSegura::Existente::Recusar, QStringLiteral("os boletins"));
    if (!falha.empty())
        return falha + " (" + caminho + ")";
    return erro.toStdString();
}

std::string GravarRelatorio(const std::string& caminho, const ResultadoCorrecao& resultado,
                            const CorrecoesRelatorio& correcoes) {
    bool desenhado = true;
    const QString erro = GravacaoSegura::Salvar(
        QString::fromStdString(caminho),
        [&](QIODevice& arquivo) {
            desenhado = EscreverRelatorio(arquivo, resultado, correcoes);
            return desenhado;
        },
        GravacaoSegura::Existente::Recusar, QStringLiteral("o relatório"));
    if (!desenhado)
        return "não foi possível desenhar o relatório " + caminho;
    return erro.toStdString();
}

namespace {
QtMessageHandler tratadorAnterior = nullptr;

// A terminal without a login session (sudo, cron, CI) has no runtime
// folder; Qt picks one of its own and says so on standard error, where the
// operator reads lercartoes' own messages. Every other message goes on.
void semAvisoDePastaDeExecucao(QtMsgType tipo, const QMessageLogContext& contexto,
                               const QString& texto) {
    if (tipo == QtWarningMsg && texto.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    tratadorAnterior(tipo, contexto, texto);
}
} // namespace

std::unique_ptr<QCoreApplication> CriarAplicacaoDeDesenho(int& argc, char** argv) {
    // Before the application exists: the platform is chosen when it starts.
    // Windows always has its own platform at hand (and the Qt built for it
    // has no offscreen plug-in); elsewhere there may be no display at all.
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    tratadorAnterior = qInstallMessageHandler(semAvisoDePastaDeExecucao);
    return std::make_unique<QGuiApplication>(argc, argv);
}
