// File commands through the window: "Novo", "Abrir", "Salvar...", the
// unsaved-changes questions, reopening the last file at start-up, damaged
// files and failed writes.

#include "Aplicacao.h"
#include "GeometriaCartao.h"
#include "TextosQuadrel.h"

#include "cartao/tests/apoio/FormatoTeste.h"
#include "common/tests/apoio/PlataformaRoteirizada.h"
#include "configurator/tests/apoio/AcessoFrmConfig.h"
#include "configurator/tests/apoio/FalhasDeDisco.h"
#include "configurator/tests/apoio/PastaTemporaria.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWindow>

#include <optional>
#include <utility>

using A = AcessoFrmConfig;
using namespace FormatoTeste;
using Resposta = Plataforma::Resposta;

// What lies at the path chosen in "Abrir" when the file cannot be read:
// nothing, a file with the given bytes, a folder, a named pipe, or the
// last-file record itself.
enum class NoCaminho { Nada, Bytes, Pasta, Fifo, Registro };

// Why a save cannot complete: the folder or the whole disk read-only, a
// file-size limit, a full disk, or a file where the folder should be.
enum class FalhaAoSalvar { PastaSomenteLeitura, DiscoSomenteLeitura, Limite, DiscoCheio, Arquivo };

// How the program's folder refuses the last-file record.
enum class FalhaDoRegistro { PastaComONome, DiscoFicaSomenteLeitura };

// What keeps anyone from writing in the program's folder.
enum class Protecao { Disco, Pasta };

// The data tables hold these enums as columns, and Qt Test keeps column values by meta-type, so
// each enum used with addColumn and QFETCH is declared here. The macro must stand at global scope
// after the enum's definition, which is why the enums sit outside the unnamed namespace below.
Q_DECLARE_METATYPE(NoCaminho)
Q_DECLARE_METATYPE(FalhaAoSalvar)
Q_DECLARE_METATYPE(FalhaDoRegistro)
Q_DECLARE_METATYPE(Protecao)

namespace {

// "Novo" and "Abrir" share this exact text, which perguntaAntesDeTrocar compares in full. Closing
// the window asks in other words, checked in abrirCanceladoMantemMarca.
const QString PerguntaSalvar =
    QStringLiteral("O arquivo não foi salvo. Salvar antes de abrir um arquivo novo?");
// First line of the three-line error box that arquivoQuebrado expects: this text, then the
// absolute path in quotes, then the reason.
const QString ErroLeitura =
    QStringLiteral("O arquivo não foi encontrado ou houve erro de leitura do arquivo.");

// Opening with WriteOnly truncates, so a file already there is replaced whole. No folder is
// created: the parent must exist, or the result is false. Callers put it inside QVERIFY so that a
// failed set-up is not mistaken for a failure of the program.
bool Gravar(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty one both give an empty array. Some checks use this to
// say "no record was written" by comparing with an empty name; where the difference matters, the
// tests call QFileInfo::exists instead.
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the test from a folder of its own that holds the program, as the
// operator starts it: the last-file record and the dialogs' folder live here.
struct PastaDeTrabalho : PastaTemporaria {
    // The base constructor has already made the new folder current, so this adds the program's
    // file before any form exists. Tests declare the folder ahead of their forms; locals are
    // destroyed in reverse, so each form is gone before the folder and the temporary home are
    // removed.
    PastaDeTrabalho() { Gravar(Caminho(TextosQuadrel::NomeExecutavel), "programa"); }
    // The record beside the program, when the program's folder is this working folder. The
    // per-user record is another file, given by casa.Registro(), and tests that move the program
    // into a subfolder build that record's path themselves.
    QString Registro() const { return Caminho(QStringLiteral("Cfg.inf")); }
};

// Shown and active, so that focus changes and list popups work as for the operator.
bool Mostrar(TFrmConfig& f) {
    // The window must be shown before it can be activated. The result is false if it does not
    // become active within Qt Test's default wait, and callers verify it so that later clicks and
    // typing are not sent to a window without focus.
    f.show();
    f.activateWindow();
    return QTest::qWaitForWindowActive(&f);
}

// Parses bytes with the program's own reader, passing the length explicitly so that zero bytes do
// not end the input early.
LayoutArquivo LayoutDe(const QByteArray& bytes) {
    const ResultadoLeitura lido = LerConfiguracao(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // A refused file gives a default-constructed layout, not an error. A test that reads back a
    // missing or damaged file therefore fails in the comparison that follows, with a difference to
    // show, and not inside this helper.
    return lido.layout.value_or(LayoutArquivo{});
}

QByteArray CfgTres() {
    return Cfg(7, "U", 10, 3, 3,
               {{"Inscri\xE7\xE3o", 1, 4, 1, 1}, {"Meio", 5, 5, 3, 0}, {"Fim", 6, 10, 6, 1}},
               MascaraTresGrupos())
        .Bytes();
}

// The model of a form against a file's layout; group entries past the count
// are no part of a layout and keep whatever the form had.
QString DiferencaCartao(const LayoutArquivo& modelo, LayoutArquivo esperado) {
    // The expected layout is a copy, so the model's leftovers can be put into it without touching
    // the caller's. With 3 groups, entries 4 up to MaxGrupos are made equal and only 1 to 3 can
    // differ. A wrong group count is still reported, since NumGrupos itself is compared.
    for (int k = esperado.NumGrupos + 1; k <= MaxGrupos; ++k)
        esperado.Grupos[k] = modelo.Grupos[k];
    // An empty string means equal, which is what VERIFICAR_CARTAO tests; otherwise the text
    // describes the difference.
    return modelo == esperado ? QString() : Diferenca(modelo, esperado);
}

// After a layout is created or loaded: group 1 shown, the spin boxes' bounds
// follow the group count, the line count is the last group's end, no mark.
void VerificarJanela(TFrmConfig& f) {
    // The expected values come from the form's own model, so this proves only that the controls
    // agree with it. Whether the model is right is a separate question, and callers that load a
    // file usually compare the layout as well.
    const int n = A::NumGrupos(f);
    const TGrupo& g1 = A::Grupos(f)[1];
    QCOMPARE(f.SpeMaxGrupo->value(), n);
    QCOMPARE(f.SpeNumGrupo->value(), 1);
    QCOMPARE(f.SpeNumGrupo->maximum(), n);
    QCOMPARE(f.SpeNumGrupo->isEnabled(), n > 1);
    QCOMPARE(f.SpeLinhaFinal->maximum(), 91 - n);
    QCOMPARE(f.SpeLinhaFinal->value(), g1.LinhaFinal);
    QCOMPARE(f.EdtLinhaInicial->text(), QStringLiteral("1"));
    QCOMPARE(f.EdtNumLinha->text(), QString::number(A::Grupos(f)[n].LinhaFinal));
    QCOMPARE(A::NumLinhas(f), A::Grupos(f)[n].LinhaFinal);
    QCOMPARE(f.EdtNome->text(), QString::fromStdString(g1.Nome));
    // The list has entries for types 0 to 10. Another type, such as the 11 some test files carry,
    // stays in the model but leaves the list with nothing selected.
    QCOMPARE(f.CobDivisao->currentIndex(), g1.Tipo >= 0 && g1.Tipo <= 10 ? g1.Tipo : -1);
    QVERIFY(!f.BitSalvar->isEnabled());
}

// A failing QCOMPARE inside VerificarJanela returns only from that function, and the test would
// run on with a broken window. The macro asks whether the test has failed and, if so, returns from
// the caller, so it can stand only in functions that return void.
#define VERIFICAR_JANELA(f)                                                                        \
    do {                                                                                           \
        VerificarJanela(f);                                                                        \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// As a macro, the return hidden in QVERIFY2 leaves the test itself, and the failure is reported at
// the caller's line. Each argument is evaluated once. The trailing underscore keeps the local
// string from hiding a variable used in the arguments.
#define VERIFICAR_CARTAO(modelo, esperado)                                                         \
    do {                                                                                           \
        const QString d_ = DiferencaCartao(modelo, esperado);                                      \
        QVERIFY2(d_.isEmpty(), qPrintable(d_));                                                    \
    } while (false)

} // namespace

// Each slot ending in _data fills the table for the slot of the same name, which runs once per
// row. The tests share a pattern: build a folder, then the scripted platform, then a form; queue
// the answers and paths the boxes will return; click; then compare the kinds of boxes shown, the
// window, the model and the files. Nothing is carried from one test to the next, so a row can run
// alone.
class TstArquivo : public QObject {
    Q_OBJECT
private slots:
    // The program's own start-up, which names the per-user folders.
    void initTestCase() { PrepararAplicacao(*qApp, QStringLiteral("Quadrel")); }

    // A layout made through the controls, saved, then reopened at the next
    // start and through "Abrir": the same model, window and picture.
    void salvarEAbrirPelosControles() {
        PastaDeTrabalho pasta;
        // The save goes into this folder, and it must exist beforehand for the chosen path to be
        // valid. The accent in the file name also takes the path through the file-name encoding
        // used in the last-file record.
        QVERIFY(QDir::current().mkdir(QStringLiteral("Config")));
        const QString destino = pasta.Caminho(QStringLiteral("Config/cartão.cfg"));
        PlataformaRoteirizada plataforma;
        TFrmConfig f;
        QVERIFY(Mostrar(f));

        // A new form has one group, so two steps up give three. Raising the count comes first
        // because the ends of groups and the group selector depend on it.
        Operador::Seta(f.SpeMaxGrupo, true);
        Operador::Seta(f.SpeMaxGrupo, true);
        QCOMPARE(A::NumGrupos(f), 3);
        Operador::AjustarSpin(f.SpeLinhaFinal, 4);
        Operador::Escolher(f.CobDivisao, 1);
        Operador::Escolher(f.Cobdigito, 3);
        f.EdtNome->setFocus();
        Operador::Digitar(f.EdtNome, QStringLiteral(" Inscrição "));
        // The order matters: the name is stored when its field loses the focus, so moving to the
        // next group right after typing also checks that the text goes to group 1 and not to the
        // group now shown.
        Operador::Seta(f.SpeNumGrupo, true); // leaving the name stores it; group 2
        Operador::Escolher(f.CobDivisao, 3);
        Operador::ClicarRadio(f.RdgHabilitado->button(1));
        Operador::Seta(f.SpeNumGrupo, true); // group 3
        Operador::AjustarSpin(f.SpeLinhaFinal, 10);
        Operador::Escolher(f.CobDivisao, 6);
        Operador::Clicar(f.BitMascara);
        Operador::ClicarCelula(f, 8, 4);
        Operador::Clicar(f.BitMascara); // ends the mask mode and redraws
        // List index 4 is port 5, the first value of the expected file; radio 0 is direction 'U',
        // the second.
        Operador::Escolher(f.CBSerial, 4);
        Operador::ClicarRadio(f.RdgLeitura->button(0));
        QVERIFY(f.BitSalvar->isEnabled());

        plataforma.arquivosSalvar << destino;
        Operador::Clicar(f.BitSalvar);
        QCOMPARE(plataforma.Tipos(), QStringList{QStringLiteral("salvar")});
        // Built independently of the form, so it tests the writer and not just agreement with the
        // reader. The spaces around the name are kept, unnamed groups give empty names, and the
        // middle group's last value is 0 because its radio was set to disabled.
        const QByteArray esperado =
            Cfg(5, "U", 10, 3, 3,
                {{" Inscri\xE7\xE3o ", 1, 4, 1, 1}, {"", 5, 5, 3, 0}, {"", 6, 10, 6, 1}},
                MascaraTresGrupos())
                .Bytes();
        QCOMPARE(Ler(destino), esperado);
        QCOMPARE(Ler(pasta.Registro()), QFile::encodeName(destino)); // no line end
        QCOMPARE(f.EdtArquivo->text(), QStringLiteral("cartão.cfg"));
        QVERIFY(!f.BitSalvar->isEnabled());

        // Layout and picture are captured before the second form exists, as the reference for both
        // ways of reopening. The second form finds the file only through the record just written,
        // as no path has been queued for an open dialog.
        const LayoutArquivo salvo = A::Layout(f);
        const QImage figura = f.ImgCartao->Imagem();
        TFrmConfig g; // the next start reopens it
        QVERIFY2(A::Layout(g) == salvo, qPrintable(Diferenca(A::Layout(g), salvo)));
        QCOMPARE(g.ImgCartao->Imagem(), figura);
        VERIFICAR_JANELA(g);
        QCOMPARE(g.EdtArquivo->text(), QStringLiteral("cartão.cfg"));
        QCOMPARE(g.CBSerial->currentIndex(), 4);
        QCOMPARE(g.RdgLeitura->checkedId(), 0);
        QVERIFY(g.Cobdigito->isEnabled());
        QCOMPARE(g.Cobdigito->currentIndex(), 3);

        // Goes back to one group first, so that the open below has to restore everything and
        // cannot pass on what the form already held.
        Operador::Clicar(g.BitNovo);
        QCOMPARE(A::NumGrupos(g), 1);
        plataforma.arquivosAbrir << destino;
        Operador::Clicar(g.BitAbrir);
        QVERIFY2(A::Layout(g) == salvo, qPrintable(Diferenca(A::Layout(g), salvo)));
        QCOMPARE(g.ImgCartao->Imagem(), figura);
        VERIFICAR_JANELA(g);
        // The list covers both forms. It holds no question, so neither the reopening at start nor
        // "Novo" on a layout without the mark asked anything.
        QCOMPARE(plataforma.Tipos(),
                 (QStringList{QStringLiteral("salvar"), QStringLiteral("abrir")}));
    }

    // The dialogs as the operator gets them; cancelling either changes
    // nothing, the unsaved-changes mark included.
    void dialogosCancelados() {
        PastaDeTrabalho pasta;
        PlataformaRoteirizada plataforma;
        TFrmConfig f;
        QVERIFY(Mostrar(f));
        Operador::ClicarRadio(f.RdgLeitura->button(0)); // sets the mark
        const LayoutArquivo antes = A::Layout(f);
        // This folder is not created in the test. The dialogs are still told to start there, and
        // the listing at the end shows that cancelling them does not create it.
        const QString pastaDialogos = QDir::currentPath() + QStringLiteral("/Config");

        // No path is queued, which the scripted platform treats as the operator cancelling the
        // dialog.
        Operador::Clicar(f.BitSalvar);
        QCOMPARE(plataforma.Tipos(), QStringList{QStringLiteral("salvar")});
        const DialogoArquivo salvar = plataforma.caixas[0].dialogo;
        QCOMPARE(salvar.titulo, QStringLiteral("Salvar Arquivo de Configuração Como..."));
        QCOMPARE(salvar.filtro, QStringLiteral("Configuração (*.cfg)"));
        QCOMPARE(salvar.sufixoPadrao, QStringLiteral("cfg"));
        QCOMPARE(salvar.diretorioInicial, pastaDialogos);
        QCOMPARE(salvar.nomeArquivo, QStringLiteral("*.cfg"));
        // Overwriting is asked by the configurator itself once the name is final.
        QVERIFY(!salvar.perguntarSobrescrever);
        QVERIFY(!salvar.redimensionavel);
        // Cancelling must not look like saving: the mark stays, no file name appears, the layout
        // is the same and no record is written.
        QVERIFY(f.BitSalvar->isEnabled());
        QVERIFY(f.EdtArquivo->text().isEmpty());
        QVERIFY(A::Layout(f) == antes);
        QVERIFY(!QFileInfo::exists(pasta.Registro()));

        // The mark is still set, so "Abrir" asks first. Only the question is answered; the open
        // dialog that follows again finds no path and is cancelled. Its description is therefore
        // the third box, index 2.
        plataforma.respostas << Resposta::Nao;
        Operador::Clicar(f.BitAbrir);
        QCOMPARE(plataforma.Tipos(),
                 (QStringList{QStringLiteral("salvar"), QStringLiteral("pergunta"),
                              QStringLiteral("abrir")}));
        const DialogoArquivo abrir = plataforma.caixas[2].dialogo;
        QCOMPARE(abrir.titulo, QStringLiteral("Abrir Arquivo de Configuração"));
        QCOMPARE(abrir.filtro, QStringLiteral("Configuração (*.cfg)"));
        QCOMPARE(abrir.sufixoPadrao, QStringLiteral("cfg"));
        QCOMPARE(abrir.diretorioInicial, pastaDialogos);
        QCOMPARE(abrir.nomeArquivo, QStringLiteral("*.cfg"));
        QVERIFY(!abrir.perguntarSobrescrever);
        QVERIFY(abrir.redimensionavel);
        QVERIFY(f.BitSalvar->isEnabled());
        QVERIFY(A::Layout(f) == antes);
        QCOMPARE(f.RdgLeitura->checkedId(), 0);
        QVERIFY(!QFileInfo::exists(pasta.Registro()));
        // Proof that neither command left anything on disk: the program's file is still the only
        // entry.
        QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{TextosQuadrel::NomeExecutavel});
    }

    // "Novo" and "Abrir" with unsaved changes ask first; the command goes on
    // after No, a save, or a cancelled save dialog. A save that fails ends the
    // command: the edited layout, its mark and the window stay. So does an
    // escaped question, with no dialog at all.
    void perguntaAntesDeTrocar_data() {
        QTest::addColumn<bool>("novo");
        // 0 No, 1 Yes and cancel, 2 Yes and save, 3 Yes and fail, 4 escaped
        QTest::addColumn<int>("resposta");
        // Two commands times five answers give ten rows. The numbers order the outcomes so that
        // the test can use ranges: 1 to 3 show a save dialog, 3 and 4 end the command.
        for (bool novo : {true, false}) {
            const char* c = novo ? "Novo" : "Abrir";
            QTest::addRow("%s, Não", c) << novo << 0;
            QTest::addRow("%s, Sim e cancela", c) << novo << 1;
            QTest::addRow("%s, Sim e salva", c) << novo << 2;
            QTest::addRow("%s, Sim e falha", c) << novo << 3;
            QTest::addRow("%s, Esc", c) << novo << 4;
        }
    }
    void perguntaAntesDeTrocar() {
        QFETCH(bool, novo);
        QFETCH(int, resposta);
        PastaDeTrabalho pasta;
        // A plain file, used as if it were a folder in the failing rows: "arquivo/salvo.cfg"
        // cannot be created by anyone, root included, so the failure needs no permissions or
        // special disk.
        QVERIFY(Gravar(pasta.Caminho(QStringLiteral("arquivo")), "x"));
        const QString destino = pasta.Caminho(resposta == 3 ? QStringLiteral("arquivo/salvo.cfg")
                                                            : QStringLiteral("salvo.cfg"));
        const QString aberto = pasta.Caminho(QStringLiteral("tres.cfg"));
        QVERIFY(Gravar(aberto, CfgTres()));
        PlataformaRoteirizada plataforma;
        TFrmConfig f;
        QVERIFY(Mostrar(f));
        // The edits leave traces in different places: two groups in the model, group 2 in the
        // selector, 'U' in the direction. The interrupted rows check that all of them survive.
        Operador::Seta(f.SpeMaxGrupo, true);
        Operador::Seta(f.SpeNumGrupo, true);
        Operador::ClicarRadio(f.RdgLeitura->button(0));
        const LayoutArquivo editado = A::Layout(f);
        const QImage figura = f.ImgCartao->Imagem();
        plataforma.respostas << (resposta == 0   ? Resposta::Nao
                                 : resposta == 4 ? Resposta::Cancela
                                                 : Resposta::Sim);
        // Both paths are queued in every row, used or not. A command that opened a dialog it
        // should not would receive a real path and change the window, besides adding a box to the
        // list.
        plataforma.arquivosSalvar << (resposta == 1 ? QString() : destino);
        plataforma.arquivosAbrir << aberto;
        Operador::Clicar(novo ? f.BitNovo : f.BitAbrir);

        const bool interrompido = resposta >= 3;
        // Builds the expected boxes in the order shown. "Abrir, Sim e salva" gives question, save,
        // open; "Abrir, Sim e falha" gives question, save, error and no open dialog; an escaped
        // question gives the question alone.
        QStringList esperado{QStringLiteral("pergunta")};
        if (resposta > 0 && resposta < 4)
            esperado << QStringLiteral("salvar");
        if (resposta == 3)
            esperado << QStringLiteral("erro");
        else if (!novo && !interrompido)
            esperado << QStringLiteral("abrir");
        QCOMPARE(plataforma.Tipos(), esperado);
        QCOMPARE(plataforma.caixas[0].titulo, QStringLiteral("Erro!"));
        QCOMPARE(plataforma.caixas[0].texto, PerguntaSalvar);
        // The destination may exist only in the rows that save. In the failing rows it lies under
        // a plain file and cannot exist at all.
        QVERIFY(!QFileInfo::exists(destino) || resposta == 2);
        if (interrompido) {
            QVERIFY2(A::Layout(f) == editado, qPrintable(Diferenca(A::Layout(f), editado)));
            QCOMPARE(f.ImgCartao->Imagem(), figura);
            QVERIFY(f.BitSalvar->isEnabled());
            QCOMPARE(f.SpeMaxGrupo->value(), 2);
            QCOMPARE(f.SpeNumGrupo->value(), 2);
            QVERIFY(f.EdtArquivo->text().isEmpty());
            QVERIFY(!QFileInfo::exists(pasta.Registro()));
            return;
        }
        QCOMPARE(A::FormaLeitura(f), 'U'); // edited so, and "tres.cfg" holds it too
        QCOMPARE(A::NumGrupos(f), novo ? 1 : 3);
        VERIFICAR_JANELA(f);
        // The window already shows the new or opened layout, so the saved file is compared with
        // the copy taken before the command. This shows that the save took the edited layout and
        // not its replacement.
        if (resposta == 2)
            VERIFICAR_CARTAO(editado, LayoutDe(Ler(destino)));
        QCOMPARE(f.EdtArquivo->text(), novo ? QString() : QStringLiteral("tres.cfg"));
        // An open always ends with the record on the opened file, even after a save to another.
        // "Novo" writes no record of its own: the record names the saved file if there was one,
        // else it is missing, which reads as empty.
        QCOMPARE(Ler(pasta.Registro()), QFile::encodeName(!novo           ? aberto
                                                          : resposta == 2 ? destino
                                                                          : QString()));
    }

    // Nothing opened, nothing changed: after a cancelled open dialog the
    // edited layout can still be saved, and closing still asks.
    void abrirCanceladoMantemMarca_data() {
        QTest::addColumn<bool>("sim"); // Yes to the question, then the save dialog cancelled
        QTest::newRow("Não") << false;
        QTest::newRow("Sim e cancela o salvamento") << true;
    }
    void abrirCanceladoMantemMarca() {
        QFETCH(bool, sim);
        PastaDeTrabalho pasta;
        PlataformaRoteirizada plataforma;
        TFrmConfig f;
        QVERIFY(Mostrar(f));
        Operador::Seta(f.SpeMaxGrupo, true);
        const LayoutArquivo editado = A::Layout(f);
        plataforma.respostas << (sim ? Resposta::Sim : Resposta::Nao);
        // With nothing queued for either dialog, the Yes row passes through two cancelled dialogs
        // and the No row through one.
        Operador::Clicar(f.BitAbrir); // the save and open dialogs are cancelled
        QStringList esperado{QStringLiteral("pergunta")};
        if (sim)
            esperado << QStringLiteral("salvar");
        esperado << QStringLiteral("abrir");
        QCOMPARE(plataforma.Tipos(), esperado);
        QVERIFY(A::Layout(f) == editado);
        QVERIFY(f.BitSalvar->isEnabled());

        // The earlier boxes are dropped so that index 0 is the question asked on closing. That
        // question appearing at all proves the mark is real and not merely an enabled button.
        plataforma.caixas.clear();
        plataforma.respostas << Resposta::Nao;
        Operador::Clicar(f.BitFechar);
        QCOMPARE(plataforma.Tipos(), QStringList{QStringLiteral("pergunta")});
        QCOMPARE(plataforma.caixas[0].texto,
                 QStringLiteral("O arquivo não foi salvo. Salvar antes de sair?"));
        QVERIFY(!f.isVisible());
    }

    // The name typed without ".cfg": whether the dialog appended the suffix or
    // not, an existing "nome.cfg" is replaced only after our own question. No
    // brings the dialog back on the name chosen, for another one; an escaped
    // question saves nothing.
    void sobrescreverPergunta_data() {
        // The rows separate what the dialog returned from the final name. "nome" becomes
        // "nome.cfg", and that is the name checked for an existing file; "nome.txt" already has an
        // extension and is kept. A file called just "nome" is therefore no reason to ask.
        QTest::addColumn<QString>("devolvido"); // what the dialog returns
        QTest::addColumn<QString>("existente"); // a file already there, or ""
        QTest::addColumn<int>("resposta");      // 0 No, 1 Yes, 2 escaped, -1 not asked
        QTest::addColumn<QString>("segundo");   // what the dialog shown again returns
        QTest::addColumn<QString>("gravado");   // the file written, or "" when cancelled
        QTest::newRow("sem sufixo, existe, Não") << "nome"
                                                 << "nome.cfg" << 0 << ""
                                                 << "";
        QTest::newRow("sem sufixo, existe, Não, outro nome") << "nome"
                                                             << "nome.cfg" << 0 << "outro.cfg"
                                                             << "outro.cfg";
        QTest::newRow("sem sufixo, existe, Sim") << "nome"
                                                 << "nome.cfg" << 1 << ""
                                                 << "nome.cfg";
        QTest::newRow("sem sufixo, existe, Esc") << "nome"
                                                 << "nome.cfg" << 2 << "outro.cfg"
                                                 << "";
        QTest::newRow("sufixo do diálogo, existe, Não") << "nome.cfg"
                                                        << "nome.cfg" << 0 << ""
                                                        << "";
        QTest::newRow("sufixo do diálogo, existe, Sim") << "nome.cfg"
                                                        << "nome.cfg" << 1 << ""
                                                        << "nome.cfg";
        QTest::newRow("sem sufixo, não existe") << "nome"
                                                << "" << -1 << ""
                                                << "nome.cfg";
        QTest::newRow("sem sufixo, só existe sem sufixo") << "nome"
                                                          << "nome" << -1 << ""
                                                          << "nome.cfg";
        QTest::newRow("outra extensão, existe, Sim") << "nome.txt"
                                                     << "nome.txt" << 1 << ""
                                                     << "nome.txt";
    }
    void sobrescreverPergunta() {
        QFETCH(QString, devolvido);
        QFETCH(QString, existente);
        QFETCH(int, resposta);
        QFETCH(QString, segundo);
        QFETCH(QString, gravado);
        PastaDeTrabalho pasta;
        const QByteArray antigo = "antigo";
        if (!existente.isEmpty())
            QVERIFY(Gravar(pasta.Caminho(existente), antigo));
        PlataformaRoteirizada plataforma;
        TFrmConfig f;
        QVERIFY(Mostrar(f));
        Operador::ClicarRadio(f.RdgLeitura->button(0));
        const LayoutArquivo editado = A::Layout(f);
        // The second path is for a dialog shown again. In the escaped row it is queued but must
        // stay unused, so "outro.cfg" appearing on disk would show that Esc had been taken as No.
        plataforma.arquivosSalvar << pasta.Caminho(devolvido)
                                  << (segundo.isEmpty() ? QString() : pasta.Caminho(segundo));
        // Rows with -1 queue no answer, since no question is expected there. The list of boxes
        // below is what catches one that is asked anyway.
        if (resposta >= 0)
            plataforma.respostas << (resposta == 0   ? Resposta::Nao
                                     : resposta == 1 ? Resposta::Sim
                                                     : Resposta::Cancela);
        Operador::Clicar(f.BitSalvar);

        // A No gives save, question, save; a Yes or Esc gives save, question; with nothing to
        // replace there is only the first dialog.
        QStringList esperado{QStringLiteral("salvar")};
        if (resposta >= 0)
            esperado << QStringLiteral("pergunta");
        if (resposta == 0)
            esperado << QStringLiteral("salvar");
        QCOMPARE(plataforma.Tipos(), esperado);
        if (resposta >= 0) {
            QCOMPARE(plataforma.caixas[1].titulo,
                     QStringLiteral("Salvar Arquivo de Configuração Como..."));
            // The question names the file that would really be replaced. For a typed "nome" it
            // says "nome.cfg", which the operator never typed.
            QCOMPARE(
                plataforma.caixas[1].texto,
                QStringLiteral("O arquivo \"%1\" já existe.\nDeseja substituí-lo?").arg(existente));
        }
        if (resposta == 0) {
            // The dialog again, on the name the operator had chosen.
            const DialogoArquivo denovo = plataforma.caixas[2].dialogo;
            QCOMPARE(denovo.titulo, QStringLiteral("Salvar Arquivo de Configuração Como..."));
            // Both sides go through absolutePath, so a trailing slash or a relative form of the
            // folder makes no difference.
            QCOMPARE(QDir(denovo.diretorioInicial).absolutePath(),
                     QDir(pasta.dir.path()).absolutePath());
            QCOMPARE(denovo.nomeArquivo, existente);
        }
        // An empty name means nothing was saved: the old bytes, the mark, the empty name field and
        // the missing record all show the state before the click.
        if (gravado.isEmpty()) {
            QCOMPARE(Ler(pasta.Caminho(existente)), antigo);
            QVERIFY(f.BitSalvar->isEnabled());
            QVERIFY(f.EdtArquivo->text().isEmpty());
            QVERIFY(!QFileInfo::exists(pasta.Registro()));
            QVERIFY(!QFileInfo::exists(pasta.Caminho(QStringLiteral("outro.cfg"))));
        } else {
            VERIFICAR_CARTAO(editado, LayoutDe(Ler(pasta.Caminho(gravado))));
            QVERIFY(!f.BitSalvar->isEnabled());
            QCOMPARE(f.EdtArquivo->text(), gravado);
            QCOMPARE(Ler(pasta.Registro()), QFile::encodeName(pasta.Caminho(gravado)));
        }
        // Covers the rows where the file already there was not the one written. In "só existe sem
        // sufixo" the save makes "nome.cfg" while "nome" keeps its old bytes.
        if (existente != gravado && !existente.isEmpty())
            QCOMPARE(Ler(pasta.Caminho(existente)), antigo);
    }

    // Where am I: the title names the current file and shows the unsaved
    // mark, and the save dialog starts on the current file.
    void tituloEDialogoNoArquivoAtual() {
        // The file goes into a subfolder, so that a dialog starting in its usual folder cannot be
        // mistaken for one starting on the current file.
        PastaDeTrabalho pasta;
        QVERIFY(QDir(pasta.dir.path()).mkdir(QStringLiteral("outra")));
        const QString primeiro = pasta.Caminho(QStringLiteral("outra/um.cfg"));
        PlataformaRoteirizada plataforma;
        TFrmConfig f;
        QVERIFY(Mostrar(f));
        // Reads the caption from the native window, where Qt has already turned the modified state
        // into the visible asterisk; the widget's own title can still hold the placeholder. The
        // handle exists only once the window has been created, so the form is shown first.
        const auto titulo = [&f] { return f.windowHandle()->title(); };
        QCOMPARE(titulo(), QStringLiteral("Quadrel - Orvale"));
        QVERIFY(f.windowFilePath().isEmpty());

        Operador::ClicarRadio(f.RdgLeitura->button(0));
        QCOMPARE(titulo(), QStringLiteral("Quadrel - Orvale*"));
        QVERIFY(f.isWindowModified());
        plataforma.arquivosSalvar << primeiro;
        Operador::Clicar(f.BitSalvar);
        QCOMPARE(titulo(), QStringLiteral("Quadrel - Orvale - um.cfg"));
        QCOMPARE(f.windowFilePath(), primeiro);

        // Saved again: the dialog starts on that file, whose name Enter takes.
        Operador::ClicarRadio(f.RdgLeitura->button(1));
        // Changing the direction back sets the mark again. The file name stays in the title, with
        // the asterisk after it.
        QCOMPARE(titulo(), QStringLiteral("Quadrel - Orvale - um.cfg*"));
        plataforma.caixas.clear();
        Operador::Clicar(f.BitSalvar); // the dialog cancelled
        QCOMPARE(plataforma.Tipos(), QStringList{QStringLiteral("salvar")});
        const DialogoArquivo d = plataforma.caixas[0].dialogo;
        QCOMPARE(QDir(d.diretorioInicial).absolutePath(), QFileInfo(primeiro).absolutePath());
        QCOMPARE(d.nomeArquivo, QStringLiteral("um.cfg"));
        // A cancelled dialog takes away neither the name nor the asterisk.
        QCOMPARE(titulo(), QStringLiteral("Quadrel - Orvale - um.cfg*"));

        // Opened at the next start: the same name; a new layout has none.
        TFrmConfig g;
        // The second form is a new start that reads the record written by the first save. The
        // first form stays open with its unsaved change, which is why its "Novo" below needs an
        // answer.
        QVERIFY(Mostrar(g));
        QCOMPARE(g.windowHandle()->title(), QStringLiteral("Quadrel - Orvale - um.cfg"));
        plataforma.respostas << Resposta::Nao;
        Operador::Clicar(f.BitNovo);
        QCOMPARE(titulo(), QStringLiteral("Quadrel - Orvale"));
        QVERIFY(f.windowFilePath().isEmpty());
    }

    void novoAposTresGrupos() {
        PastaDeTrabalho pasta;
        PlataformaRoteirizada plataforma;
        // Taken from a temporary form before any record is written, so it starts with the default
        // card. After "Novo" the picture must equal this one, with no trace of three groups or
        // their mask.
        const QImage figuraPadrao = TFrmConfig().ImgCartao->Imagem();
        const QString arquivo = pasta.Caminho(QStringLiteral("tres.cfg"));
        QVERIFY(Gravar(arquivo, CfgTres()));
        // Writing the record before the form is built makes the constructor load the three groups,
        // with no dialog involved.
        QVERIFY(Gravar(pasta.Registro(), QFile::encodeName(arquivo)));
        TFrmConfig f;
        QVERIFY(Mostrar(f));
        QCOMPARE(A::NumGrupos(f), 3);
        Operador::Seta(f.SpeNumGrupo, true);
        Operador::Seta(f.SpeNumGrupo, true);
        QCOMPARE(f.SpeNumGrupo->value(), 3);
        // Index 8 is port 9. The change sets the mark, so "Novo" will ask, and it gives the port a
        // value that neither the file nor a default card has.
        Operador::Escolher(f.CBSerial, 8);
        // The expected layout starts as a copy of the current one, and only what "Novo" resets is
        // overwritten: line and group counts, check digit, group 1 and the mask. Port and
        // direction keep their values. The later comparison is of the whole structure, so the
        // unused entries for groups 2 and 3 must also be left as they were.
        LayoutArquivo esperado = A::Layout(f);
        esperado.NumLinhas = 1;
        esperado.NumGrupos = 1;
        esperado.DigitoVerificador = 0;
        esperado.Grupos[1] = TGrupo{std::string(), 1, 1, 0, true};
        esperado.Mascara.Preencher('0');

        plataforma.respostas << Resposta::Nao;
        Operador::Clicar(f.BitNovo);
        QCOMPARE(plataforma.Tipos(), QStringList{QStringLiteral("pergunta")});
        // Port and direction stay; groups 2 and 3 are no longer part of the layout.
        QVERIFY2(A::Layout(f) == esperado, qPrintable(Diferenca(A::Layout(f), esperado)));
        QCOMPARE(A::PortaSerial(f), 9);
        QCOMPARE(A::FormaLeitura(f), 'U');
        VERIFICAR_JANELA(f);
        QCOMPARE(f.SpeLinhaFinal->value(), 1);
        QVERIFY(f.EdtArquivo->text().isEmpty());
        QCOMPARE(f.CBSerial->currentIndex(), 8);
        QCOMPARE(f.RdgLeitura->checkedId(), 0);
        QCOMPARE(f.RdgHabilitado->checkedId(), 0);
        QVERIFY(!f.Cobdigito->isEnabled());
        QCOMPARE(f.ImgCartao->Imagem(), figuraPadrao);
        QCOMPARE(Ler(pasta.Registro()), QFile::encodeName(arquivo)); // untouched
    }

    // A file that cannot be read changes nothing: the message with the
    // reason under it, and the layout, the group shown, the file name, the
    // mark and the last-file record stay as they were, so the next start
    // reopens the file that was on screen.
    void arquivoQuebrado_data() {
        QTest::addColumn<NoCaminho>("tipo");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("motivo"); // the line under the message; "" for the reader's
        const QByteArray zeros = MascaraZeros();
        const QByteArray tres = CfgTres();
        const auto linhas = [&tres](int n) {
            qsizetype fim = 0;
            for (int i = 0; i < n; ++i)
                fim = tres.indexOf('\n', fim) + 1;
            return tres.left(fim);
        };
        // Four groups with other values throughout, cut inside group 3: read
        // value by value, it would change port, direction, check digit and
        // groups 1 and 2 before failing.
        const QByteArray quatro =
            Cfg(2, "B", 40, 4, 1,
                {{"a", 1, 10, 2, 1}, {"b", 11, 20, 4, 0}, {"c", 21, 30, 5, 1}, {"d", 31, 40, 6, 1}},
                zeros)
                .Bytes();
        QTest::newRow("inexistente") << NoCaminho::Nada << QByteArray() << "O arquivo não existe.";
        QTest::newRow("pasta") << NoCaminho::Pasta << QByteArray()
                               << "O nome escolhido é o de uma pasta.";
        QTest::newRow("fifo") << NoCaminho::Fifo << QByteArray()
                              << "O nome escolhido não é o de um arquivo comum.";
        QTest::newRow("o próprio registro") << NoCaminho::Registro << QByteArray() << QString();
        QTest::newRow("vazio") << NoCaminho::Bytes << QByteArray() << QString();
        QTest::newRow("truncado no cabeçalho") << NoCaminho::Bytes << linhas(3) << QString();
        // Keeps "c", its line end and three more bytes, so the file stops inside the third group's
        // values after two complete groups.
        QTest::newRow("truncado num grupo")
            << NoCaminho::Bytes << quatro.left(quatro.indexOf("c\r\n") + 6) << QString();
        // The only line that is just "4" is the end of group 1, so a single value in the middle of
        // a good file becomes a word and the rest stays valid.
        QTest::newRow("linha não numérica")
            << NoCaminho::Bytes << QByteArray(tres).replace("\r\n4\r\n", "\r\nquatro\r\n")
            << QString();
        // Values just outside both ends of 1 to 10, a negative one and the largest 32-bit signed
        // integer. No groups follow the header, so the count has to be refused before it is used
        // to read or index groups. These rows spell the reason out, line number included.
        for (const char* n : {"0", "11", "-1", "2147483647"})
            QTest::addRow("grupos %s", n)
                << NoCaminho::Bytes
                << Cfg(1, "B", 1, QByteArray(n).toLongLong(), 0, {}, zeros).Bytes()
                << QStringLiteral("Linha 4: o número de grupos (%1) deve estar entre 1 e 10.")
                       .arg(QLatin1String(n));
        // The two groups are contiguous and correctly ordered; only their end at 91 passes the
        // last line of the card.
        QTest::newRow("linhas além da 90")
            << NoCaminho::Bytes
            << Cfg(1, "B", 91, 2, 0, {{"", 1, 45, 0, 1}, {"", 46, 91, 0, 1}}, zeros).Bytes()
            << QString();
        QTest::newRow("grupos sobrepostos")
            << NoCaminho::Bytes
            << Cfg(1, "B", 8, 2, 0, {{"", 1, 5, 0, 1}, {"", 4, 8, 0, 1}}, zeros).Bytes()
            << QString();
        QTest::newRow("fins de linha só CR")
            << NoCaminho::Bytes << QByteArray(tres).replace("\r\n", "\r") << QString();
        // Garbage that is the same in every run. The multiplier is odd, so each stretch of 256
        // bytes holds every byte value once, zero and line ends included; 2048 bytes repeat that
        // eight times.
        QByteArray lixo(2048, '\0');
        for (qsizetype i = 0; i < lixo.size(); ++i)
            lixo[i] = static_cast<char>((i * 7919 + 13) % 256);
        QTest::newRow("lixo binário") << NoCaminho::Bytes << lixo << QString();
        // Far larger than any configuration, with very long lines. The 'x' in the fourth byte
        // makes the very first line non-numeric, so the refusal comes at the start of the data.
        QByteArray grande(5 * 1024 * 1024, '7');
        for (qsizetype i = 1000; i < grande.size(); i += 1000)
            grande[i] = '\n';
        grande[3] = 'x';
        QTest::newRow("5 MB") << NoCaminho::Bytes << grande << QString();
    }
    void arquivoQuebrado() {
        QFETCH(NoCaminho, tipo);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, motivo);
        PastaDeTrabalho pasta;
        const QString bom = pasta.Caminho(QStringLiteral("bom.cfg"));
        QVERIFY(Gravar(bom, CfgTres()));
        QString quebrado = pasta.Caminho(QStringLiteral("quebrado.cfg"));
        // Puts the chosen kind of obstacle at the path. For the record itself nothing is created:
        // the path is just redirected to the file that the first open will write.
        switch (tipo) {
        case NoCaminho::Nada:
            break;
        case NoCaminho::Bytes:
            QVERIFY(Gravar(quebrado, bytes));
            break;
        case NoCaminho::Pasta:
            QVERIFY(QDir::current().mkdir(QStringLiteral("quebrado.cfg")));
            break;
        // Creating a pipe depends on the system, so the row is skipped where it fails. Opening one
        // for reading can wait for a writer, so the program has to recognise it by its kind and
        // not by trying to read it.
        case NoCaminho::Fifo:
            if (!FalhasDeDisco::CriarFifo(quebrado))
                QSKIP("named pipes are not available here");
            break;
        case NoCaminho::Registro:
            quebrado = pasta.Registro();
            break;
        default:
            QFAIL("unknown path kind in the table");
        }

        PlataformaRoteirizada plataforma;
        {
            // The inner scope ends this form before the next start is simulated with another.
            TFrmConfig f;
            QVERIFY(Mostrar(f));
            // Opens a good file through the window first, so that there is a name, a record and a
            // layout to lose.
            plataforma.arquivosAbrir << bom;
            Operador::Clicar(f.BitAbrir);
            QCOMPARE(A::NumGrupos(f), 3);
            // Shows group 3, not the first one. A load that began to apply the broken file would
            // reset the selector to 1, and the check below would see it.
            Operador::Seta(f.SpeNumGrupo, true);
            Operador::Seta(f.SpeNumGrupo, true);
            Operador::Clicar(f.BitMascara); // the mask mode on and off: only the mark changes
            Operador::Clicar(f.BitMascara);
            QVERIFY(f.BitSalvar->isEnabled());
            const LayoutArquivo antes = A::Layout(f);
            const QImage figura = f.ImgCartao->Imagem();
            plataforma.caixas.clear();

            // Worked out only now because in the record row the file did not exist earlier: the
            // open of the good file wrote it, and it holds that file's path, which is no
            // configuration. The check on "Linha " makes sure the reader really gave a reason.
            if (motivo.isEmpty()) { // the reader's own words for the file's bytes
                const QByteArray lido = Ler(quebrado);
                motivo = QString::fromStdString(DescreverRecusa(LerConfiguracao(
                    std::string_view(lido.constData(), static_cast<std::size_t>(lido.size())))));
                QVERIFY(motivo.startsWith(QLatin1String("Linha ")));
            }
            // The mark is set, so the open starts with a question, answered No. The error must
            // come after the dialog and leave the mark in place.
            plataforma.respostas << Resposta::Nao;
            plataforma.arquivosAbrir << quebrado;
            Operador::Clicar(f.BitAbrir);
            // The error box a failed save shows: its caption and icon, the file.
            QCOMPARE(plataforma.Tipos(),
                     (QStringList{QStringLiteral("pergunta"), QStringLiteral("abrir"),
                                  QStringLiteral("erro")}));
            QCOMPARE(plataforma.caixas[2].titulo, QStringLiteral("Quadrel"));
            QCOMPARE(plataforma.caixas[2].texto,
                     QStringLiteral("%1\n\"%2\"\n%3")
                         .arg(ErroLeitura, QFileInfo(quebrado).absoluteFilePath(), motivo));
            QVERIFY2(A::Layout(f) == antes, qPrintable(Diferenca(A::Layout(f), antes)));
            QCOMPARE(f.ImgCartao->Imagem(), figura);
            QCOMPARE(f.SpeNumGrupo->value(), 3);
            QCOMPARE(f.SpeNumGrupo->maximum(), 3);
            QVERIFY(f.BitSalvar->isEnabled());
            QCOMPARE(f.EdtArquivo->text(), QStringLiteral("bom.cfg"));
            // If the record already named the broken file, the next start would try to load it. It
            // must still name the good one.
            QCOMPARE(Ler(pasta.Registro()), QFile::encodeName(bom));
        }

        plataforma.caixas.clear();
        TFrmConfig g;
        // The next start is silent and shows the file from disk. The unsaved mark of the first
        // form is not carried over, which VERIFICAR_JANELA confirms.
        QVERIFY(plataforma.caixas.isEmpty());
        VERIFICAR_CARTAO(A::Layout(g), LayoutDe(CfgTres()));
        VERIFICAR_JANELA(g);
        QCOMPARE(g.EdtArquivo->text(), QStringLiteral("bom.cfg"));
    }

    // A record that names nothing gives the default card silently; one
    // edited on Windows, with a line end, still names its file.
    void registroNoInicio_data() {
        QTest::addColumn<QByteArray>("sufixo"); // after the path; "-" for an empty record
        QTest::addColumn<bool>("carrega");
        QTest::newRow("vazio") << QByteArray("-") << false;
        QTest::newRow("só um fim de linha") << QByteArray("-\r\n") << false;
        QTest::newRow("caminho sem fim de linha") << QByteArray() << true;
        QTest::newRow("caminho com CR LF") << QByteArray("\r\n") << true;
        QTest::newRow("caminho com LF e mais linhas") << QByteArray("\noutro.cfg\n") << true;
    }
    void registroNoInicio() {
        QFETCH(QByteArray, sufixo);
        QFETCH(bool, carrega);
        PastaDeTrabalho pasta;
        const QString arquivo = pasta.Caminho(QStringLiteral("tres.cfg"));
        QVERIFY(Gravar(arquivo, CfgTres()));
        // A leading '-' only marks a row whose record has no path, and is dropped: "-\r\n" gives a
        // record of one bare line end. Other rows put the suffix after the real path, so
        // "\noutro.cfg\n" checks that only the first line counts.
        const QByteArray registro =
            sufixo.startsWith('-') ? sufixo.mid(1) : QFile::encodeName(arquivo) + sufixo;
        QVERIFY(Gravar(pasta.Registro(), registro));
        PlataformaRoteirizada plataforma;
        TFrmConfig f;
        QVERIFY(plataforma.caixas.isEmpty());
        VERIFICAR_CARTAO(A::Layout(f), carrega ? LayoutDe(CfgTres()) : LayoutPadrao());
        VERIFICAR_JANELA(f);
        QCOMPARE(f.EdtArquivo->text(), carrega ? QStringLiteral("tres.cfg") : QString());
        // Starting up only reads the record. Its bytes stay the same, line ends and extra lines
        // included, even when it named nothing.
        QCOMPARE(Ler(pasta.Registro()), registro);
    }

    // A file that ends inside the mask is accepted, unlike one cut in the header or a group. The
    // cells it does not hold are taken as '0'.
    void mascaraTruncadaAbreComZeros() {
        PastaDeTrabalho pasta;
        QByteArray mascara = MascaraZeros();
        // Thirty zeros are replaced by thirty ones, so the mask keeps its length and the expected
        // layout can use it unchanged.
        mascara.replace(0, 30, QByteArray(30, '1'));
        LinhasCfg cfg = Cfg(1, "B", 10, 1, 0, {{"", 1, 10, 0, 1}}, mascara);
        // Keeps the ten lines of header and single group plus the first thirty mask lines, one
        // cell each. Every '1' is thus in the file and what was cut off is zeros, so the expected
        // model is the full mask built above.
        cfg.linhas = cfg.linhas.mid(0, 10 + 30);
        const QString arquivo = pasta.Caminho(QStringLiteral("curto.cfg"));
        QVERIFY(Gravar(arquivo, cfg.Bytes()));
        PlataformaRoteirizada plataforma;
        plataforma.arquivosAbrir << arquivo;
        TFrmConfig f;
        Operador::Clicar(f.BitAbrir);
        QCOMPARE(plataforma.Tipos(), QStringList{QStringLiteral("abrir")});
        VERIFICAR_CARTAO(A::Layout(f), Layout(1, 'B', 0, {TGrupo{"", 1, 10, 0, true}}, mascara));
        VERIFICAR_JANELA(f);
    }

    // Loading sets the group spin boxes for the new count, also down from a
    // larger layout focused on its last group.
    void carregarAjustaOsGrupos_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("noInicio");
        for (int n : {1, 2, 10}) {
            QTest::addRow("%d grupo(s), no início", n) << n << true;
            QTest::addRow("%d grupo(s), com Abrir", n) << n << false;
        }
    }
    void carregarAjustaOsGrupos() {
        QFETCH(int, n);
        QFETCH(bool, noInicio);
        QList<GrupoCfg> grupos;
        // The groups divide the 90 lines evenly: 90, 45 or 9 lines each for 1, 2 or 10 groups.
        // With ten, group 3 covers 9 * 2 + 1 = 19 to 27. Even groups take type 11, which the
        // division list cannot show, and every third group is disabled.
        const int altura = 90 / n;
        for (int k = 1; k <= n; ++k)
            grupos << GrupoCfg{"G" + QByteArray::number(k), altura * (k - 1) + 1, altura * k,
                               k % 2 ? 0 : 11, k % 3 ? 1 : 0};
        const QByteArray bytes = Cfg(4, "B", 90, n, 1, grupos, MascaraZeros()).Bytes();
        PastaDeTrabalho pasta;
        const QString arquivo = pasta.Caminho(QStringLiteral("grupos.cfg"));
        QVERIFY(Gravar(arquivo, bytes));
        PlataformaRoteirizada plataforma;
        // The form is built at a different moment in each case. For a start-up load the record
        // must be written before the constructor runs; for "Abrir" the form must first exist and
        // be enlarged.
        std::optional<TFrmConfig> f;
        if (noInicio) {
            QVERIFY(Gravar(pasta.Registro(), QFile::encodeName(arquivo)));
            f.emplace();
        } else {
            f.emplace();
            QVERIFY(Mostrar(*f));
            // Brings the form to three groups with the third one shown. Loading a one-group file
            // then has to pull the selector back from 3 to 1 as its maximum falls, and loading ten
            // has to raise the bounds.
            Operador::Seta(f->SpeMaxGrupo, true);
            Operador::Seta(f->SpeMaxGrupo, true);
            Operador::Seta(f->SpeNumGrupo, true);
            Operador::Seta(f->SpeNumGrupo, true);
            QCOMPARE(f->SpeNumGrupo->value(), 3);
            plataforma.arquivosAbrir << arquivo;
            Operador::Clicar(f->BitAbrir);
        }
        VERIFICAR_CARTAO(A::Layout(*f), LayoutDe(bytes));
        VERIFICAR_JANELA(*f);
        QCOMPARE(f->SpeNumGrupo->isEnabled(), n > 1);
        QCOMPARE(f->SpeNumGrupo->maximum(), n);
        QCOMPARE(f->EdtArquivo->text(), QStringLiteral("grupos.cfg"));
        // The file's port is 4, and list indexes start at 0.
        QCOMPARE(f->CBSerial->currentIndex(), 3);
    }

    void formaDeLeitura_data() {
        QTest::addColumn<QByteArray>("linha2");
        QTest::addColumn<int>("radioAntes");
        QTest::addColumn<char>("forma");
        QTest::addColumn<int>("radioDepois");
        // The first letter of the line decides, so full words and single letters are equal. A
        // letter other than B or U is kept in the model, while the radio buttons stay wherever
        // they were, hence one "X" row for each starting position.
        QTest::newRow("Bidirecional") << QByteArray("Bidirecional") << 0 << 'B' << 1;
        QTest::newRow("B") << QByteArray("B") << 0 << 'B' << 1;
        QTest::newRow("U") << QByteArray("U") << 1 << 'U' << 0;
        QTest::newRow("Unidirecional") << QByteArray("Unidirecional") << 1 << 'U' << 0;
        QTest::newRow("X mantém Unidirecional") << QByteArray("X") << 0 << 'X' << 0;
        QTest::newRow("X mantém Bidirecional") << QByteArray("X") << 1 << 'X' << 1;
    }
    void formaDeLeitura() {
        QFETCH(QByteArray, linha2);
        QFETCH(int, radioAntes);
        QFETCH(char, forma);
        QFETCH(int, radioDepois);
        PastaDeTrabalho pasta;
        const QString arquivo = pasta.Caminho(QStringLiteral("forma.cfg"));
        QVERIFY(
            Gravar(arquivo, Cfg(1, linha2, 1, 1, 0, {{"", 1, 1, 0, 1}}, MascaraZeros()).Bytes()));
        PlataformaRoteirizada plataforma;
        TFrmConfig f;
        QVERIFY(Mostrar(f));
        // A new form has radio 1 checked, so only the rows that start from 0 need a click.
        if (radioAntes == 0)
            Operador::ClicarRadio(f.RdgLeitura->button(0));
        plataforma.arquivosAbrir << arquivo;
        Operador::Clicar(f.BitAbrir);
        QCOMPARE(A::FormaLeitura(f), forma);
        QCOMPARE(f.RdgLeitura->checkedId(), radioDepois);
        QVERIFY(!f.BitSalvar->isEnabled()); // the radio's own handler set it
    }

    // A file made on Windows, with accents and values the configurator itself
    // never writes, is saved back byte for byte.
    void arquivoDoWindowsVoltaIgual() {
        QByteArray mascara = MascaraZeros();
        for (int r = 1; r <= 6; ++r)
            Celula(mascara, r, 1) = Celula(mascara, r, 2) = '1';
        Celula(mascara, 3, 5) = '1';
        MascararLinhas(mascara, 7, 12);
        mascara[TamanhoMascara - 1] = '1';
        // Port 12, direction 'X', check digit -1 and type 11 have no matching choice in the
        // window, so they come back only if saving takes them from the model and not from the
        // controls. Byte 0x96 is a dash in Windows-1252 but a control code in Latin-1. The second
        // name is split because the "e" after the escape would otherwise be read as another
        // hexadecimal digit.
        const QByteArray original = Cfg(12, "X", 13, 3, -1,
                                        {{"  Inscri\xE7\xE3o do aluno ", 1, 6, 1, 1},
                                         {"Quest\xF5"
                                          "es \x96 parte \xDA",
                                          7, 12, 11, 0},
                                         {"", 13, 13, 0, 1}},
                                        mascara)
                                        .Bytes();
        PastaDeTrabalho pasta;
        const QString arquivo = pasta.Caminho(QStringLiteral("windows.cfg"));
        const QString copia = pasta.Caminho(QStringLiteral("copia.cfg"));
        QVERIFY(Gravar(arquivo, original));
        PlataformaRoteirizada plataforma;
        TFrmConfig f;
        QVERIFY(Mostrar(f));
        plataforma.arquivosAbrir << arquivo;
        Operador::Clicar(f.BitAbrir);
        QCOMPARE(f.EdtNome->text(), QStringLiteral("  Inscrição do aluno "));
        // Port 12 is not in the list, so nothing is selected. Saving must not turn this -1 into a
        // port number.
        QCOMPARE(f.CBSerial->currentIndex(), -1);
        f.EdtNome->setFocus();
        // Moving the focus away runs the name field's handler with the same text. That enables the
        // save button without altering the layout, and also sends the accented name through the
        // field and back.
        f.SpeNumGrupo->setFocus(); // leaving the name unchanged sets the mark
        QVERIFY(f.BitSalvar->isEnabled());
        plataforma.arquivosSalvar << copia;
        Operador::Clicar(f.BitSalvar);
        QCOMPARE(plataforma.Tipos(),
                 (QStringList{QStringLiteral("abrir"), QStringLiteral("salvar")}));
        // Equality of bytes is stricter than equality of layouts: line ends, spaces and character
        // encoding must match as well.
        QCOMPARE(Ler(copia), original);
    }

    // A save that cannot complete shows the system's reason, keeps the mark
    // and the file it would have replaced, and leaves no stray file behind.
    void salvarFalha_data() {
        QTest::addColumn<FalhaAoSalvar>("falha");
        QTest::addColumn<QString>("motivo"); // "" for the system's own text
        QTest::newRow("pasta somente leitura") << FalhaAoSalvar::PastaSomenteLeitura
                                               << "Sem permissão de acesso ao arquivo ou à pasta.";
        QTest::newRow("disco somente leitura")
            << FalhaAoSalvar::DiscoSomenteLeitura << "O disco é somente para leitura.";
        // The text for a file-size limit comes from the system and can vary, so this row has no
        // fixed reason. It only has to be present and meaningful.
        QTest::newRow("limite de tamanho de arquivo") << FalhaAoSalvar::Limite << QString();
        QTest::newRow("disco cheio") << FalhaAoSalvar::DiscoCheio << "O disco está cheio.";
        QTest::newRow("pasta que é um arquivo")
            << FalhaAoSalvar::Arquivo << "Parte do caminho é um arquivo, não uma pasta.";
    }
    void salvarFalha() {
        QFETCH(FalhaAoSalvar, falha);
        QFETCH(QString, motivo);
        using namespace FalhasDeDisco;
        PastaDeTrabalho pasta;
        const QString destinoPasta = pasta.Caminho(QStringLiteral("destino"));
        QVERIFY(QDir::current().mkdir(QStringLiteral("destino")));
        std::optional<DiscoPequeno> disco;
        // The memory disk is mounted over the destination folder before the old file is written,
        // because a mount hides whatever was in the folder underneath. Declared ahead of the form,
        // it also outlives it.
        if (falha == FalhaAoSalvar::DiscoCheio || falha == FalhaAoSalvar::DiscoSomenteLeitura) {
            disco.emplace(destinoPasta);
            if (!disco->Ativa())
                QSKIP("a memory file system cannot be mounted here");
        }
        QString destino = destinoPasta + QStringLiteral("/cartao.cfg");
        const QByteArray antigo = CfgTres();
        QStringList conteudo{QStringLiteral("cartao.cfg")};
        // The one case with no old file: the destination lies below a plain file, so nothing can
        // be there, no replacement is asked about, and only that plain file is expected in the
        // folder afterwards.
        if (falha == FalhaAoSalvar::Arquivo) {
            QVERIFY(Gravar(destinoPasta + QStringLiteral("/arquivo"), "x"));
            destino = destinoPasta + QStringLiteral("/arquivo/cartao.cfg");
            conteudo = QStringList{QStringLiteral("arquivo")};
        } else {
            QVERIFY(Gravar(destino, antigo));
        }

        PlataformaRoteirizada plataforma;
        TFrmConfig f;
        QVERIFY(Mostrar(f));
        Operador::ClicarRadio(f.RdgLeitura->button(0));
        plataforma.arquivosSalvar << destino;
        const bool substitui = falha != FalhaAoSalvar::Arquivo; // asked before replacing
        if (substitui)
            plataforma.respostas << Resposta::Sim;
        {
            // The restrictions live only in this block, around the click. A limit on file size
            // applies to the whole process, and both it and the protected folder should be lifted
            // before the checks and the clean-up.
            std::optional<PastaSomenteLeitura> somenteLeitura;
            std::optional<LimiteDeTamanho> limite;
            switch (falha) {
            case FalhaAoSalvar::PastaSomenteLeitura:
                somenteLeitura.emplace(destinoPasta);
                if (!somenteLeitura->Ativa())
                    QSKIP("the folder cannot be made read-only here");
                break;
            case FalhaAoSalvar::Limite:
                // The old file was written before the limit was set, so only the program's own
                // save meets it.
                limite.emplace(1024); // the file is three times as long
                if (!limite->Ativa())
                    QSKIP("a file-size limit cannot be set here");
                break;
            case FalhaAoSalvar::DiscoCheio:
                // Filling the disk adds a filler file, which joins the expected contents. It is
                // done last, after the old file and the form are in place.
                QVERIFY(disco->Encher());
                conteudo << DiscoPequeno::NomeEnchimento();
                break;
            case FalhaAoSalvar::DiscoSomenteLeitura:
                QVERIFY(disco->SomenteLeitura());
                break;
            case FalhaAoSalvar::Arquivo:
                break;
            default:
                QFAIL("unknown save failure in the table");
            }
            // By now the layout is marked as edited, the path is queued and so is a Yes where the
            // old file exists. The save therefore gets past every question and fails on the disk
            // itself.
            Operador::Clicar(f.BitSalvar);
        }
        QStringList caixas{QStringLiteral("salvar")};
        if (substitui)
            caixas << QStringLiteral("pergunta");
        caixas << QStringLiteral("erro");
        QCOMPARE(plataforma.Tipos(), caixas);
        QCOMPARE(plataforma.caixas.constLast().titulo, QStringLiteral("Quadrel"));
        // The box has exactly two lines, the sentence with the path and the reason; a missing
        // reason or an added line changes the count.
        const QStringList texto = plataforma.caixas.constLast().texto.split(QLatin1Char('\n'));
        QCOMPARE(texto.size(), 2);
        QCOMPARE(texto[0],
                 QStringLiteral("Não foi possível salvar o arquivo \"%1\".").arg(destino));
        // Our words for the common causes; the system's reason for the rest,
        // also when the disk takes only part of the data.
        if (!motivo.isEmpty())
            QCOMPARE(texto[1], motivo);
        // These two checks matter most for the row without a fixed text: an empty reason, or Qt's
        // generic one, would tell the operator nothing.
        QVERIFY(!texto[1].trimmed().isEmpty());
        QVERIFY2(texto[1] != QLatin1String("Unknown error"), qPrintable(texto[1]));
        QVERIFY(f.BitSalvar->isEnabled());
        QVERIFY(f.EdtArquivo->text().isEmpty());
        QVERIFY(!QFileInfo::exists(pasta.Registro()));
        // The old file must be whole, even on a full disk or when the size limit stops the write
        // part of the way.
        if (falha != FalhaAoSalvar::Arquivo)
            QCOMPARE(Ler(destino), antigo);
        QDir pastaDestino(destinoPasta);
        // Hidden entries are listed too, since a temporary file left by an interrupted save could
        // have a hidden name. Both lists are sorted because the filler's name was simply appended
        // and the order carries no meaning.
        QStringList encontrado =
            pastaDestino.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        encontrado.sort();
        conteudo.sort();
        QCOMPARE(encontrado, conteudo);
    }

    // The last-file record can be written neither beside the program (a
    // folder holds its name) nor per user (a file stands where the user's
    // settings folder should be): the error, in our words, names the per-user
    // record, and the command still completes.
    void registroNaoGravado_data() {
        QTest::addColumn<bool>("salvar");
        QTest::newRow("Salvar") << true;
        QTest::newRow("Abrir") << false;
    }
    void registroNaoGravado() {
        QFETCH(bool, salvar);
        PastaDeTrabalho pasta;
        // A folder with the record's name blocks it beside the program, and a plain file in place
        // of the settings folder blocks the per-user path. Neither depends on permissions, so the
        // test also works for root.
        QVERIFY(QDir::current().mkdir(QStringLiteral("Cfg.inf")));
        QVERIFY(Gravar(pasta.casa.Config(), "não é uma pasta"));
        const QString arquivo = pasta.Caminho(QStringLiteral("cartao.cfg"));
        PlataformaRoteirizada plataforma;
        TFrmConfig f;
        QVERIFY(Mostrar(f));
        if (salvar) {
            Operador::ClicarRadio(f.RdgLeitura->button(0));
            plataforma.arquivosSalvar << arquivo;
            Operador::Clicar(f.BitSalvar);
            // The configuration was written and can be read back although the record failed. Only
            // the record is lost, not the operator's work.
            VERIFICAR_CARTAO(A::Layout(f), LayoutDe(Ler(arquivo)));
            QCOMPARE(A::FormaLeitura(f), 'U');
        } else {
            QVERIFY(Gravar(arquivo, CfgTres()));
            plataforma.arquivosAbrir << arquivo;
            Operador::Clicar(f.BitAbrir);
            VERIFICAR_CARTAO(A::Layout(f), LayoutDe(CfgTres()));
            VERIFICAR_JANELA(f);
        }
        // The error comes after the dialog of the command. There is only one, although two places
        // were tried, and its text names the second.
        QCOMPARE(plataforma.Tipos(),
                 (QStringList{salvar ? QStringLiteral("salvar") : QStringLiteral("abrir"),
                              QStringLiteral("erro")}));
        QCOMPARE(plataforma.caixas[1].titulo, QStringLiteral("Quadrel"));
        QCOMPARE(plataforma.caixas[1].texto,
                 QStringLiteral("Não foi possível gravar o registro do último arquivo \"%1\".\n"
                                "Parte do caminho é um arquivo, não uma pasta.")
                     .arg(pasta.casa.Registro()));
        // The command counts as done: no mark, and the file's name is on screen. The folder that
        // was in the way has been left as a folder.
        QVERIFY(!f.BitSalvar->isEnabled());
        QCOMPARE(f.EdtArquivo->text(), QStringLiteral("cartao.cfg"));
        QVERIFY(QFileInfo(pasta.Registro()).isDir());
    }

    // The program's folder was writable at start but the record cannot be
    // written there after all: it is kept per user without a word, and the
    // next start reopens the file from there.
    void registroGuardadoPorUsuario_data() {
        QTest::addColumn<FalhaDoRegistro>("falha");
        QTest::addColumn<bool>("salvar");
        const std::pair<const char*, FalhaDoRegistro> falhas[] = {
            {"pasta com o nome", FalhaDoRegistro::PastaComONome},
            {"disco fica somente leitura", FalhaDoRegistro::DiscoFicaSomenteLeitura}};
        // Each failure is combined with both commands that write the record, giving four rows.
        for (const auto& [nome, falha] : falhas) {
            QTest::addRow("%s, Salvar", nome) << falha << true;
            QTest::addRow("%s, Abrir", nome) << falha << false;
        }
    }
    void registroGuardadoPorUsuario() {
        QFETCH(FalhaDoRegistro, falha);
        QFETCH(bool, salvar);
        PastaDeTrabalho pasta;
        const QString arquivo = pasta.Caminho(QStringLiteral("cartao.cfg"));
        // The program's folder: the working folder, or a memory disk in it.
        QString programa = pasta.dir.path();
        std::optional<FalhasDeDisco::DiscoPequeno> disco;
        switch (falha) {
        case FalhaDoRegistro::PastaComONome:
            QVERIFY(QDir::current().mkdir(QStringLiteral("Cfg.inf")));
            break;
        // A disk that turns read-only needs a folder of its own, while the configuration file
        // stays outside it and remains writable. The program's file is written after mounting, as
        // the mount would hide it, and the current folder changes before the form is built because
        // the form looks there for its program.
        case FalhaDoRegistro::DiscoFicaSomenteLeitura:
            programa = pasta.Caminho(QStringLiteral("programa"));
            QVERIFY(QDir::current().mkdir(QStringLiteral("programa")));
            disco.emplace(programa);
            if (!disco->Ativa())
                QSKIP("a memory file system cannot be mounted here");
            QVERIFY(Gravar(programa + QLatin1Char('/') + TextosQuadrel::NomeExecutavel, "p"));
            QVERIFY(QDir::setCurrent(programa));
            break;
        default:
            QFAIL("unknown record failure in the table");
        }
        const QString aoLado = programa + QStringLiteral("/Cfg.inf");
        PlataformaRoteirizada plataforma;
        {
            TFrmConfig f;
            QVERIFY(Mostrar(f));
            // The form chose the record beside the program while that folder still looked
            // writable. Only afterwards does the disk become read-only, so the failure appears
            // when the record is written and not at start-up.
            QCOMPARE(A::ArquivoInf(f), aoLado);
            if (disco)
                QVERIFY(disco->SomenteLeitura());
            if (salvar) {
                Operador::ClicarRadio(f.RdgLeitura->button(0));
                plataforma.arquivosSalvar << arquivo;
                Operador::Clicar(f.BitSalvar);
                VERIFICAR_CARTAO(A::Layout(f), LayoutDe(Ler(arquivo)));
            } else {
                QVERIFY(Gravar(arquivo, CfgTres()));
                plataforma.arquivosAbrir << arquivo;
                Operador::Clicar(f.BitAbrir);
                VERIFICAR_JANELA(f);
            }
            // A single box, the file dialog: falling back to the per-user record is not reported
            // to the operator.
            QCOMPARE(plataforma.Tipos(),
                     QStringList{salvar ? QStringLiteral("salvar") : QStringLiteral("abrir")});
            QVERIFY(!f.BitSalvar->isEnabled());
            QCOMPARE(Ler(pasta.casa.Registro()), QFile::encodeName(arquivo));
            QVERIFY(!QFileInfo(aoLado).isFile());
        }
        // Read from the file and not from the first form, so the next start is compared with what
        // is really on disk.
        const LayoutArquivo salvo = LayoutDe(Ler(arquivo));
        plataforma.caixas.clear();
        // The new form finds no usable record beside the program and has to go on to the per-user
        // one to show this file.
        TFrmConfig g;
        QVERIFY(plataforma.caixas.isEmpty());
        VERIFICAR_CARTAO(A::Layout(g), salvo);
        VERIFICAR_JANELA(g);
        QCOMPARE(g.EdtArquivo->text(), QStringLiteral("cartao.cfg"));
    }

    // Started from a program folder nobody may write (a read-only disk; a
    // folder whose permissions, or for root its immutable flag, forbid it):
    // save, new, open and the next start work without an error box; the
    // record lives in the user's settings folder and the dialogs start in the
    // user's documents, whose Config folder is made when first needed.
    void pastaDoProgramaSomenteLeitura_data() {
        QTest::addColumn<Protecao>("falha");
        QTest::newRow("disco somente leitura") << Protecao::Disco;
        QTest::newRow("pasta protegida") << Protecao::Pasta;
    }
    void pastaDoProgramaSomenteLeitura() {
        QFETCH(Protecao, falha);
        using namespace FalhasDeDisco;
        PastaDeTrabalho pasta;
        const QString programa = pasta.Caminho(QStringLiteral("programa"));
        QVERIFY(QDir::current().mkdir(QStringLiteral("programa")));
        std::optional<DiscoPequeno> disco;
        if (falha == Protecao::Disco) {
            disco.emplace(programa);
            if (!disco->Ativa())
                QSKIP("a memory file system cannot be mounted here");
        }
        // The program's file and a Config folder are put in place before the protection, since
        // nothing can be added later. The Config folder is there as a temptation: the dialogs must
        // prefer the one in the user's documents.
        QVERIFY(Gravar(programa + QLatin1Char('/') + TextosQuadrel::NomeExecutavel, "p"));
        QVERIFY(QDir(programa).mkdir(QStringLiteral("Config")));
        std::optional<PastaSomenteLeitura> protegida;
        // Here the folder is protected before the form is built, unlike in
        // registroGuardadoPorUsuario, so the per-user places are chosen from the start and not as
        // a fallback.
        switch (falha) {
        case Protecao::Disco:
            QVERIFY(disco->SomenteLeitura());
            break;
        case Protecao::Pasta:
            protegida.emplace(programa);
            if (!protegida->Ativa())
                QSKIP("the folder cannot be made read-only here");
            break;
        default:
            QFAIL("unknown protection in the table");
        }
        QVERIFY(QDir::setCurrent(programa));
        const QString config = pasta.casa.PastaConfig();
        const QString registro = pasta.casa.Registro();

        PlataformaRoteirizada plataforma;
        {
            TFrmConfig f;
            QVERIFY(Mostrar(f));
            QCOMPARE(A::DirPrograma(f), programa + QLatin1Char('/'));
            QCOMPARE(A::ArquivoInf(f), registro);
            // Starting up has not made the documents folder yet. The save below makes it, and the
            // later direct write of "tres.cfg" depends on that.
            QVERIFY(!QFileInfo::exists(config));

            Operador::ClicarRadio(f.RdgLeitura->button(0));
            const QString salvo = config + QStringLiteral("/salvo.cfg");
            plataforma.arquivosSalvar << salvo;
            Operador::Clicar(f.BitSalvar);
            QCOMPARE(plataforma.Tipos(), QStringList{QStringLiteral("salvar")});
            QCOMPARE(plataforma.caixas[0].dialogo.diretorioInicial, config);
            VERIFICAR_CARTAO(A::Layout(f), LayoutDe(Ler(salvo)));
            QVERIFY(!f.BitSalvar->isEnabled());
            QCOMPARE(Ler(registro), QFile::encodeName(salvo));

            // Sets the mark again, so "Novo" has to ask; this question is the second box in the
            // list checked further down.
            Operador::ClicarRadio(f.RdgLeitura->button(1));
            plataforma.respostas << Resposta::Nao;
            Operador::Clicar(f.BitNovo);
            VERIFICAR_CARTAO(A::Layout(f), LayoutPadrao());
            // "Novo" has no file to remember, so the record still names the one saved before.
            QCOMPARE(Ler(registro), QFile::encodeName(salvo));

            const QString tres = config + QStringLiteral("/tres.cfg");
            QVERIFY(Gravar(tres, CfgTres()));
            plataforma.arquivosAbrir << tres;
            Operador::Clicar(f.BitAbrir);
            VERIFICAR_CARTAO(A::Layout(f), LayoutDe(CfgTres()));
            VERIFICAR_JANELA(f);
            QCOMPARE(plataforma.Tipos(),
                     (QStringList{QStringLiteral("salvar"), QStringLiteral("pergunta"),
                                  QStringLiteral("abrir")}));
            // The boxes were not cleared in between: index 0 is the save, 1 the question and 2 the
            // open dialog, which starts in the same folder as the save did.
            QCOMPARE(plataforma.caixas[2].dialogo.diretorioInicial, config);
            QCOMPARE(Ler(registro), QFile::encodeName(tres));
        }

        plataforma.caixas.clear();
        TFrmConfig g;
        QVERIFY(plataforma.caixas.isEmpty());
        VERIFICAR_CARTAO(A::Layout(g), LayoutDe(CfgTres()));
        VERIFICAR_JANELA(g);
        QCOMPARE(g.EdtArquivo->text(), QStringLiteral("tres.cfg"));
        // The program's folder holds just what the test put there, hidden files included. The
        // expected names are written in sorted order, to match the sorted listing.
        QStringList noPrograma =
            QDir(programa).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        noPrograma.sort();
        QCOMPARE(noPrograma,
                 (QStringList{QStringLiteral("Config"), TextosQuadrel::NomeExecutavel}));
    }

    // Both records exist, or one: the one where records are now written
    // wins (beside a writable program, else per user); the other is read
    // only when there is none there.
    void registroQueVale_data() {
        QTest::addColumn<bool>("gravavel");
        QTest::addColumn<bool>("aoLado");
        QTest::addColumn<bool>("doUsuario");
        QTest::addColumn<QString>("aberto");
        // The rows cover both records present, in each kind of folder, then each fallback to the
        // only one there, and none at all. An empty name stands for the default card.
        QTest::newRow("pasta gravável, os dois") << true << true << true << "ao-lado.cfg";
        QTest::newRow("pasta gravável, só o do usuário")
            << true << false << true << "do-usuario.cfg";
        QTest::newRow("pasta protegida, os dois") << false << true << true << "do-usuario.cfg";
        QTest::newRow("pasta protegida, só o ao lado") << false << true << false << "ao-lado.cfg";
        QTest::newRow("pasta protegida, nenhum") << false << false << false << QString();
    }
    void registroQueVale() {
        QFETCH(bool, gravavel);
        QFETCH(bool, aoLado);
        QFETCH(bool, doUsuario);
        QFETCH(QString, aberto);
        PastaDeTrabalho pasta;
        // Both files have the same contents, so the name shown is what tells which record was
        // followed. They are in the temporary home, away from the folder that some rows protect.
        for (const QString& nome :
             {QStringLiteral("ao-lado.cfg"), QStringLiteral("do-usuario.cfg")})
            QVERIFY(Gravar(pasta.casa.Caminho() + QLatin1Char('/') + nome, CfgTres()));
        if (aoLado)
            QVERIFY(Gravar(pasta.Registro(), QFile::encodeName(pasta.casa.Caminho() +
                                                               QStringLiteral("/ao-lado.cfg"))));
        if (doUsuario) {
            // The settings folder is new and empty, so the record's parent folders must be made
            // before the file can be written.
            QVERIFY(QDir().mkpath(QFileInfo(pasta.casa.Registro()).path()));
            QVERIFY(Gravar(
                pasta.casa.Registro(),
                QFile::encodeName(pasta.casa.Caminho() + QStringLiteral("/do-usuario.cfg"))));
        }
        std::optional<FalhasDeDisco::PastaSomenteLeitura> protegida;
        // Protected only after the record beside the program has been written, and before the form
        // is built, because the form decides at start-up where records go.
        if (!gravavel) {
            protegida.emplace(pasta.dir.path());
            if (!protegida->Ativa())
                QSKIP("the folder cannot be made read-only here");
        }
        PlataformaRoteirizada plataforma;
        TFrmConfig f;
        // Choosing between the records is silent, also when there is none to follow.
        QVERIFY(plataforma.caixas.isEmpty());
        QCOMPARE(f.EdtArquivo->text(), aberto);
        VERIFICAR_CARTAO(A::Layout(f), aberto.isEmpty() ? LayoutPadrao() : LayoutDe(CfgTres()));
    }
};

// Supplies main() with the application object the windows need and runs every slot of the class.
// The class is declared in this source file, so the generated meta-object code has to be included
// after it; without that the slots could not be found or linked.
QTEST_MAIN(TstArquivo)
#include "tst_arquivo.moc"
