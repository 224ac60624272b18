// File commands: new layout, open, save, and reopening the last file at
// start-up through the last-file record.
//
// A file is applied to the model only once it was read whole and found
// consistent, so a damaged file never leaves a half-loaded layout, and a file
// that was not opened changes nothing: name shown, mark and last-file record
// stay. Writes go through the suite's save helper (GravacaoSegura): a failed
// save leaves the old file intact and the unsaved-changes mark set, and ends
// the command that asked for it.
// The reasons shown are in Portuguese (MotivoFalha). A last-file record that
// cannot be written beside the program is kept per user, without a word.

#include "ArquivoConfiguracao.h"
#include "CargaArquivo.h"
#include "Dialogos.h"
#include "GravacaoSegura.h"
#include "MotivoFalha.h"
#include "MotivoLayout.h"
#include "PastasUsuario.h"
#include "TFrmConfig.h"
#include "TextosQuadrel.h"
#include "TiposGrupo.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

using TextosQuadrel::TituloJanela;
using TextosQuadrel::TituloPrograma;

namespace {

constexpr qint64 RegistroMaximo = 64 * 1024;

const QString PerguntaSalvar =
    QStringLiteral("O arquivo não foi salvo. Salvar antes de abrir um arquivo novo?");
const QString ErroLeitura =
    QStringLiteral("O arquivo não foi encontrado ou houve erro de leitura do arquivo.");

DialogoArquivo dialogoConfiguracao(const QString& titulo, const QString& diretorio) {
    DialogoArquivo d;
    d.titulo = titulo;
    d.filtro = QStringLiteral("Configuração (*.cfg)");
    d.sufixoPadrao = QStringLiteral("cfg");
    d.diretorioInicial = diretorio;
    d.nomeArquivo = QStringLiteral("*.cfg");
    return d;
}

// A file's bytes, or why there are none, in the operator's words.
struct Conteudo {
    std::optional<QByteArray> bytes;
    QString motivo;
};

Conteudo conteudo(const CargaArquivo::Conteudo& c) {
    if (c.falha != CargaArquivo::Falha::Nenhuma)
        return {std::nullopt, MotivoArquivo(c)};
    return {c.bytes, {}};
}

Conteudo lerBytes(const QString& caminho, qint64 maximo) {
    return conteudo(CargaArquivo::LerArquivo(caminho, maximo));
}

// Writes the whole file or nothing, through the suite's one save helper
// (beside, every write checked, synced, renamed over the old file, the folder
// synced); on failure returns the reason, in the operator's words.
std::optional<QString> gravar(const QString& caminho, const QByteArray& bytes) {
    GravacaoSegura arquivo(caminho, GravacaoSegura::Existente::Substituir);
    if (arquivo.Abrir() && arquivo.Gravar(bytes) && arquivo.Concluir())
        return std::nullopt;
    return arquivo.Causa();
}

} // namespace

void TFrmConfig::AbrirUltimoArquivo() {
    std::optional<LayoutArquivo> layout;
    if (const auto registro = lerBytes(RegistroExistente(), RegistroMaximo).bytes) {
        const QString caminho =
            QFile::decodeName(registro->split('\n').constFirst()).remove(QLatin1Char('\r'));
        DefinirArquivoAtual(caminho);
        layout = CargaArquivo::LerArquivoLayout(caminho).leitura.layout;
    }
    if (layout) {
        Modelo.Carregar(*layout);
        AtualizarRegistro();
    } else {
        MontarCartaoPrimeiraVez(); // silently: the default card, the record kept as it is
    }
}

bool TFrmConfig::PodeSubstituirLayout() {
    if (!Modelo.Alterado())
        return true;
    switch (Dialogos::Atual().Pergunta(this, TituloPrograma, PerguntaSalvar)) {
    case Dialogos::Resposta::Nao:
        return true;
    case Dialogos::Resposta::Sim:
        // A cancelled save dialog goes on, as the command always did.
        return BitSalvarClick() != ResultadoSalvar::Falhou;
    default:
        return false; // escaped: the command is dropped
    }
}

void TFrmConfig::BitAbrirClick() {
    if (!PodeSubstituirLayout())
        return;
    // The dialog starts in the current file's folder, where its neighbours are.
    const QString caminho = Dialogos::Atual().AbrirArquivo(
        this, dialogoConfiguracao(QStringLiteral("Abrir Arquivo de Configuração"),
                                  ArquivoAtual.isEmpty() ? PastaDosDialogos()
                                                         : QFileInfo(ArquivoAtual).absolutePath()));
    if (!caminho.isEmpty()) {
        const CargaArquivo::Layout carga = CargaArquivo::LerArquivoLayout(caminho);
        const ResultadoLeitura& lido = carga.leitura;
        if (lido.layout) {
            DefinirArquivoAtual(caminho);
            Modelo.Carregar(*lido.layout);
            GravarRegistro(caminho);
            AtualizarRegistro();
            if (const QStringList d = DuvidasDoLayout(lido); !d.isEmpty())
                Dialogos::Atual().Mensagem(
                    this, TituloPrograma,
                    QStringLiteral("O arquivo \"%1\" foi aberto, mas:\n- %2.")
                        .arg(QFileInfo(caminho).fileName(), d.join(QStringLiteral(";\n- "))));
            return;
        }
        const QString motivo = MotivoLayout(carga);
        // As a failed save: the program's caption, the error icon, the file.
        Dialogos::Atual().Erro(
            this, QStringLiteral("Quadrel"),
            QStringLiteral("%1\n\"%2\"\n%3")
                .arg(ErroLeitura, QFileInfo(caminho).absoluteFilePath(), motivo));
    }
    // Nothing opened (dialog cancelled, file refused): the layout on screen is
    // still the edited one, so the mark stays and it can still be saved; it is
    // only shown again.
    AtualizarRegistro();
}

QString TFrmConfig::EscolherArquivoSalvar() {
    DialogoArquivo d = dialogoConfiguracao(QStringLiteral("Salvar Arquivo de Configuração Como..."),
                                           PastaDosDialogos());
    // The overwrite question is ours, asked once the name is final: a native
    // dialog checks the name as typed and appends ".cfg" afterwards, so "nome"
    // would replace "nome.cfg" without a word.
    d.perguntarSobrescrever = false;
    d.redimensionavel = false;
    // The dialog starts on the current file, where saving it again is one Enter.
    QString inicio = ArquivoAtual;
    for (;;) {
        if (!inicio.isEmpty()) {
            d.diretorioInicial = QFileInfo(inicio).absolutePath();
            d.nomeArquivo = QFileInfo(inicio).fileName();
        }
        QString caminho = Dialogos::Atual().SalvarArquivo(this, d);
        if (caminho.isEmpty())
            return {};
        // "prova.final" or "Simulado turma 3.A" is still a layout: it gets
        // ".cfg", which the open dialog's filter shows.
        if (!caminho.endsWith(QStringLiteral(".cfg"), Qt::CaseInsensitive))
            caminho += QLatin1Char('.') + d.sufixoPadrao;
        const QFileInfo destino(caminho);
        if (!destino.exists())
            return caminho;
        switch (Dialogos::Atual().Pergunta(
            this, d.titulo,
            QStringLiteral("O arquivo \"%1\" já existe.\nDeseja substituí-lo?")
                .arg(destino.fileName()))) {
        case Dialogos::Resposta::Sim:
            return caminho;
        case Dialogos::Resposta::Nao:
            inicio = caminho; // back to the dialog, on the name chosen, for another one
            break;
        default:
            return {}; // escaped: no save
        }
    }
}

TFrmConfig::ResultadoSalvar TFrmConfig::BitSalvarClick() {
    const QString caminho = EscolherArquivoSalvar();
    if (caminho.isEmpty())
        return ResultadoSalvar::Cancelado;
    return SalvarEm(caminho);
}

// Ctrl+S: the current file again, without the dialog; the dialog when the
// layout has no file yet.
TFrmConfig::ResultadoSalvar TFrmConfig::SalvarNoArquivoAtual() {
    if (ArquivoAtual.isEmpty())
        return BitSalvarClick();
    return SalvarEm(ArquivoAtual);
}

TFrmConfig::ResultadoSalvar TFrmConfig::SalvarEm(const QString& caminho) {
    const std::string bytes = EscreverConfiguracao(Modelo.Layout());
    if (const auto erro = gravar(caminho, QByteArray::fromStdString(bytes))) {
        Dialogos::Atual().Erro(this, QStringLiteral("Quadrel"),
                               QStringLiteral("Não foi possível salvar o arquivo \"%1\".\n%2")
                                   .arg(QFileInfo(caminho).absoluteFilePath(), *erro));
        return ResultadoSalvar::Falhou;
    }
    DefinirArquivoAtual(caminho);
    DefinirMarca(false);
    // The layout is safe in its file even if the record cannot be written.
    GravarRegistro(caminho);
    return ResultadoSalvar::Salvo;
}

void TFrmConfig::DefinirArquivoAtual(const QString& caminho) {
    ArquivoAtual = caminho;
    const QString nome = QFileInfo(caminho).fileName();
    EdtArquivo->setText(nome);
    EdtArquivo->setToolTip(caminho.isEmpty()
                               ? QStringLiteral("Arquivo atual")
                               : QDir::toNativeSeparators(QFileInfo(caminho).absoluteFilePath()));
    setWindowFilePath(caminho);
    // "[*]" shows the unsaved-changes mark (setWindowModified) in the title;
    // doubled, it is a name's own "[*]".
    const QString noTitulo = QString(nome).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(TituloJanela + (nome.isEmpty() ? QString() : QStringLiteral(" - ") + noTitulo) +
                   QStringLiteral("[*]"));
}

void TFrmConfig::GravarRegistro(const QString& caminho) {
    const QByteArray bytes = QFile::encodeName(caminho);
    QString registro = ArquivoInf;
    if (registro == ArquivoInfUsuario)
        PastasUsuario::CriarPastaDe(registro);
    auto erro = gravar(registro, bytes);
    // Beside the program it failed after all (its disk became read-only, a
    // folder holds the name): the record is kept per user, and only when
    // that fails too is there anything to tell.
    if (erro && registro != ArquivoInfUsuario && !ArquivoInfUsuario.isEmpty()) {
        registro = ArquivoInfUsuario;
        PastasUsuario::CriarPastaDe(registro);
        erro = gravar(registro, bytes);
    }
    if (erro)
        Dialogos::Atual().Erro(
            this, QStringLiteral("Quadrel"),
            QStringLiteral("Não foi possível gravar o registro do último arquivo \"%1\".\n%2")
                .arg(QFileInfo(registro).absoluteFilePath(), *erro));
}

void TFrmConfig::conectarAtalhos() {
    const auto atalho = [this](QKeySequence::StandardKey tecla, auto comando) {
        connect(new QShortcut(QKeySequence(tecla), this), &QShortcut::activated, this, comando);
    };
    atalho(QKeySequence::New, [this] { BitNovoClick(); });
    atalho(QKeySequence::Open, [this] { BitAbrirClick(); });
    atalho(QKeySequence::Save, [this] { SalvarNoArquivoAtual(); });
}

void TFrmConfig::BitNovoClick() {
    if (!PodeSubstituirLayout())
        return;
    Modelo.Novo(); // the port and direction stay
    DefinirArquivoAtual(QString());
    AtualizarRegistro();
}
