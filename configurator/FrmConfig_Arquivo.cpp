// File commands: new layout, open, save, and reopening the last file at
// start-up through the last-file record.
//
// A file is applied to the model only once it was read whole and found
// consistent, so a damaged file never leaves a half-loaded layout, and a file
// that was not opened changes nothing: name shown, mark and last-file record
// stay. Writes go through QSaveFile: a failed save leaves the old file intact
// and the unsaved-changes mark set, and ends the command that asked for it.
// The reasons shown are in Portuguese (MotivoFalha). A last-file record that
// cannot be written beside the program is kept per user, without a word.

#include "ArquivoConfiguracao.h"
#include "CargaArquivo.h"
#include "MotivoLayout.h"
#include "MotivoFalha.h"
#include "PastasUsuario.h"
#include "Plataforma.h"
#include "TFrmConfig.h"
#include "TextosQuadrel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSpinBox>

using TextosQuadrel::TituloErro;
using TextosQuadrel::TituloJanela;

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

// Writes the whole file or nothing; on failure returns the reason, in the
// operator's words where we have them. Unbuffered, so that a full disk fails
// the write itself: with Qt's buffer the data only reaches the disk inside
// commit(), which then misses the failed flush and renames a truncated file
// over the old one.
std::optional<QString> gravar(const QString& caminho, const QByteArray& bytes) {
    QSaveFile arquivo(caminho);
    // Looked into while the temporary file still takes its room on the disk.
    const auto motivo = [&] {
        return MotivoFalha::Texto(MotivoFalha::CausaGravacao(caminho, bytes.size()),
                                  arquivo.errorString());
    };
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return motivo();
    // A short write carries no reason; the next one fails with the system's.
    for (qint64 escrito = 0; escrito < bytes.size();) {
        const qint64 n = arquivo.write(bytes.constData() + escrito, bytes.size() - escrito);
        if (n <= 0)
            return motivo(); // the destructor discards the temporary file
        escrito += n;
    }
    if (!arquivo.commit())
        return motivo();
    return std::nullopt;
}

} // namespace

LayoutArquivo TFrmConfig::LayoutAtual() const {
    LayoutArquivo l;
    l.PortaSerial = PortaSerial;
    l.FormaLeitura = FormaLeitura;
    l.NumLinhas = NumLinhas;
    l.NumGrupos = NumGrupos;
    l.DigitoVerificador = DigitoVerificador;
    l.Grupos = Grupos;
    l.Mascara = Mascara;
    return l;
}

void TFrmConfig::AplicarLayout(const LayoutArquivo& l) {
    PortaSerial = l.PortaSerial;
    FormaLeitura = l.FormaLeitura;
    NumLinhas = l.NumLinhas;
    NumGrupos = l.NumGrupos;
    DigitoVerificador = l.DigitoVerificador;
    // Entries past the count are not part of the layout and stay as they were.
    for (int k = 1; k <= NumGrupos; ++k)
        Grupos[k] = l.Grupos[k];
    Mascara = l.Mascara;
}

void TFrmConfig::AjustarSpeNumGrupo() {
    const QSignalBlocker bloqueio(SpeNumGrupo);
    SpeNumGrupo->setMaximum(NumGrupos);
    SpeNumGrupo->setEnabled(NumGrupos > 1);
}

// Brings the controls into line with the layout just put into the model. The
// writes go through the controls, so their handlers run as for the operator,
// in this order (a file: Arquivo, UltimoArquivo; the default card: CartaoPadrao):
//
//   1. CBSerial selects PortaSerial - 1 (a file only): no handler, a list
//      selected from code.
//   2. RdgLeitura selects FormaLeitura (a file only): RdgLeituraClick when the
//      direction shown changes; it stores the same letter and sets the mark,
//      which step 7 clears.
//   3. EdtNumLinha shows NumLinhas: no handler. A file writes it here; the
//      default card after step 4, so that a focus moved by step 4 is first
//      drawn with the old line count.
//   4. SpeMaxGrupo shows NumGrupos: SpeMaxGrupoChange when the count shown
//      changes. NumGrupos already holds the count, so it adds and removes no
//      group: it moves the focus to the last group if it lay beyond it
//      (SpeNumGrupoChange, nested) and ends with SpeNumGrupoChange.
//   5. SpeNumGrupo shows 1: SpeNumGrupoChange when the focus moves (never for
//      the default card, which step 4 left on its only group).
//   6. The last file only: SpeNumGrupoChange, called directly.
//   7. SpeNumGrupo's maximum and enabled state (no handler: blocked); the
//      unsaved-changes mark cleared.
//   8. AtualizarRegistro: group 1 shown, the card redrawn.
//
// The default card keeps the reader's settings. At start-up the controls
// still show one group on line 1, so steps 3 to 6 run nothing there.
void TFrmConfig::AlinharJanela(Carga carga) {
    const bool deArquivo = carga != Carga::CartaoPadrao;
    if (deArquivo) {
        CBSerial->setCurrentIndex(PortaSerial >= ConstantesCartao::PortaMinima &&
                                          PortaSerial <= ConstantesCartao::PortaMaxima
                                      ? PortaSerial - ConstantesCartao::PortaMinima
                                      : -1);
        if (FormaLeitura == 'B')
            RdgLeitura->button(1)->setChecked(true);
        else if (FormaLeitura == 'U')
            RdgLeitura->button(0)->setChecked(true);
        EdtNumLinha->setText(QString::number(NumLinhas));
    }
    SpeMaxGrupo->setValue(NumGrupos);
    if (!deArquivo)
        EdtNumLinha->setText(QString::number(NumLinhas));
    SpeNumGrupo->setValue(1);
    if (carga == Carga::UltimoArquivo)
        SpeNumGrupoChange();
    AjustarSpeNumGrupo();
    DefinirMarca(false);
    AtualizarRegistro();
}

void TFrmConfig::AbrirUltimoArquivo() {
    std::optional<LayoutArquivo> layout;
    if (const auto registro = lerBytes(RegistroExistente(), RegistroMaximo).bytes) {
        const QString caminho =
            QFile::decodeName(registro->split('\n').constFirst()).remove(QLatin1Char('\r'));
        DefinirArquivoAtual(caminho);
        layout = CargaArquivo::LerLayout(caminho).leitura.layout;
    }
    if (layout)
        AplicarLayout(*layout);
    else
        MontarCartaoPrimeiraVez(); // silently: the default card, the record kept as it is
    AlinharJanela(Carga::UltimoArquivo);
}

bool TFrmConfig::PodeSubstituirLayout() {
    if (!BitSalvar->isEnabled())
        return true;
    switch (Plataforma::Atual().Pergunta(this, TituloErro, PerguntaSalvar)) {
    case Plataforma::Resposta::Nao:
        return true;
    case Plataforma::Resposta::Sim:
        // A cancelled save dialog goes on, as the command always did.
        return BitSalvarClick() != ResultadoSalvar::Falhou;
    default:
        return false; // escaped: the command is dropped
    }
}

void TFrmConfig::BitAbrirClick() {
    if (!PodeSubstituirLayout())
        return;
    const QString caminho = Plataforma::Atual().AbrirArquivo(
        this,
        dialogoConfiguracao(QStringLiteral("Abrir Arquivo de Configuração"), PastaDosDialogos()));
    if (!caminho.isEmpty()) {
        const CargaArquivo::Layout carga = CargaArquivo::LerLayout(caminho);
        const ResultadoLeitura& lido = carga.leitura;
        if (lido.layout) {
            DefinirArquivoAtual(caminho);
            AplicarLayout(*lido.layout);
            GravarRegistro(caminho);
            AlinharJanela(Carga::Arquivo);
            return;
        }
        const QString motivo = MotivoLayout(carga);
        // As a failed save: the program's caption, the error icon, the file.
        Plataforma::Atual().Erro(
            this, QStringLiteral("Quadrel"),
            QStringLiteral("%1\n\"%2\"\n%3")
                .arg(ErroLeitura, QFileInfo(caminho).absoluteFilePath(), motivo));
    }
    // Nothing opened (dialog cancelled, file refused): the layout on screen is
    // still the edited one, so the mark stays and it can still be saved; it is
    // only shown again.
    AjustarSpeNumGrupo();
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
        QString caminho = Plataforma::Atual().SalvarArquivo(this, d);
        if (caminho.isEmpty())
            return {};
        if (!QFileInfo(caminho).fileName().contains(QLatin1Char('.')))
            caminho += QLatin1Char('.') + d.sufixoPadrao; // a dialog that did not append it
        const QFileInfo destino(caminho);
        if (!destino.exists())
            return caminho;
        switch (Plataforma::Atual().Pergunta(
            this, d.titulo,
            QStringLiteral("O arquivo \"%1\" já existe.\nDeseja substituí-lo?")
                .arg(destino.fileName()))) {
        case Plataforma::Resposta::Sim:
            return caminho;
        case Plataforma::Resposta::Nao:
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
    const std::string bytes = EscreverConfiguracao(LayoutAtual());
    if (const auto erro = gravar(caminho, QByteArray::fromStdString(bytes))) {
        Plataforma::Atual().Erro(this, QStringLiteral("Quadrel"),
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
        Plataforma::Atual().Erro(
            this, QStringLiteral("Quadrel"),
            QStringLiteral("Não foi possível gravar o registro do último arquivo \"%1\".\n%2")
                .arg(QFileInfo(registro).absoluteFilePath(), *erro));
}

void TFrmConfig::BitNovoClick() {
    if (!PodeSubstituirLayout())
        return;
    LayoutArquivo novo = CartaoPadrao(LayoutAtual()); // the port and direction stay
    novo.Mascara.Preencher('0');
    AplicarLayout(novo);
    SpeNumGrupo->setEnabled(false);
    DefinirArquivoAtual(QString());
    AlinharJanela(Carga::CartaoPadrao);
}
