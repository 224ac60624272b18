#include "Relatorio.h"

#include "DesenhoRelatorio.h"
#include "GravacaoSegura.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

bool EscreverRelatorio(QIODevice& arquivo, const ResultadoCorrecao& resultado,
                       const CorrecoesRelatorio& correcoes) {
    QPdfWriter pdf(&arquivo);
    pdf.setTitle(QStringLiteral("Relatório da correção"));
    pdf.setCreator(QStringLiteral("lercartoes"));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    return DesenharRelatorio(pdf, resultado, correcoes);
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
