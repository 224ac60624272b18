/*
 * Reads a help file whole, up to a size limit, and shows it as HTML in a single reusable window.
 * The file is read before any window is made or touched, so a failure leaves an open viewer with
 * its earlier page. The window deletes itself on closing and the guarded pointer then turns null,
 * which makes the next request build a new one.
 */
#include "JanelaAjuda.h"

#include "Dialogos.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <optional>

namespace {
// One viewer at a time, as the platform's help viewer: asking again reuses it.
QPointer<JanelaAjuda> aberta;
constexpr qint64 TamanhoMaximo = 4 * 1024 * 1024;

// The file's bytes, or nothing when it is not a readable plain file of sane size.
std::optional<QByteArray> lerArquivo(const QString& arquivo) {
    QFile arq(arquivo);
    // The size is tested before opening, so an oversized file is never read; exactly 4 MiB still
    // passes.
    if (!QFileInfo(arquivo).isFile() || arq.size() > TamanhoMaximo ||
        !arq.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray conteudo = arq.readAll();
    // readAll returns whatever it got before an error, so only the error state tells a partial
    // read from a complete one.
    if (arq.error() != QFile::NoError)
        return std::nullopt;
    return conteudo;
}
} // namespace

JanelaAjuda::JanelaAjuda(QWidget* pai) : QWidget(pai, Qt::Window), navegador_(new QTextBrowser) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navegador_);
    navegador_->setOpenLinks(true);
    navegador_->setOpenExternalLinks(false);
    // Esc closes the viewer, as it closes the platform's help window.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);
    resize(640, 560);
}

QString JanelaAjuda::Texto() const {
    return navegador_->toPlainText();
}

JanelaAjuda* JanelaAjuda::MostrarConteudo(QWidget* pai, const QString& arquivo) {
    const std::optional<QByteArray> conteudo = lerArquivo(arquivo);
    if (!conteudo) {
        Dialogos::Atual().Mensagem(
            pai, QStringLiteral("Ajuda"),
            QStringLiteral("Não foi possível abrir o arquivo de ajuda \"%1\".\n"
                           "Verifique se ele existe e pode ser lido.")
                .arg(QFileInfo(arquivo).absoluteFilePath()));
        return nullptr;
    }
    if (!aberta)
        aberta = new JanelaAjuda(pai);
    aberta->arquivo_ = arquivo;
    // Set before the HTML, so that relative images and links resolve against the help file's own
    // folder.
    aberta->navegador_->setSearchPaths({QFileInfo(arquivo).absolutePath()});
    aberta->navegador_->setHtml(QString::fromUtf8(*conteudo));
    aberta->setWindowTitle(aberta->navegador_->documentTitle().isEmpty()
                               ? QFileInfo(arquivo).fileName()
                               : aberta->navegador_->documentTitle());
    aberta->show();
    aberta->raise();
    aberta->activateWindow();
    return aberta;
}
