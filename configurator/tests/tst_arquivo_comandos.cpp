// The file commands through the window: "Novo", "Abrir" and "Salvar...",
// their dialogs, the unsaved-changes questions, the title, and a save that
// cannot complete.

#include "Aplicacao.h"
#include "GeometriaCartao.h"
#include "TextosQuadrel.h"

#include "common/tests/apoio/DialogosRoteirizados.h"
#include "configurator/tests/apoio/AcessoFrmConfig.h"
#include "configurator/tests/apoio/ArquivosDaJanela.h"
#include "configurator/tests/apoio/FalhasDeDisco.h"
#include "configurator/tests/apoio/FormatoTeste.h"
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
using namespace ArquivosDaJanela;
using Resposta = Dialogos::Resposta;

// Why a save cannot complete: the folder or the whole disk read-only, a
// file-size limit, a full disk, or a file where the folder should be.
enum class FalhaAoSalvar { PastaSomenteLeitura, DiscoSomenteLeitura, Limite, DiscoCheio, Arquivo };

// The salvarFalha table stores this enum in a column, and addColumn and QFETCH move it through
// Qt's meta-type system. The declaration has to stay at global scope, after the full enum.
Q_DECLARE_METATYPE(FalhaAoSalvar)

class TstArquivoComandos : public QObject {
    Q_OBJECT
private slots:
    // The program's own start-up, which names the per-user folders.
    void initTestCase() { PrepararAplicacao(*qApp, QStringLiteral("Quadrel")); }

    // A layout made through the controls, saved, then reopened at the next
    // start and through "Abrir": the same model, window and picture.
    void salvarEAbrirPelosControles() {
        // The window is built by hand here, because the "Config" folder has to exist before it and
        // a second window later starts in the same folder.
        PastaDeTrabalho pasta;
        // This relies on the working directory being the folder that Caminho() builds on;
        // otherwise the path on the next line would point into a folder nobody made.
        QVERIFY(QDir::current().mkdir(QStringLiteral("Config")));
        const QString destino = pasta.Caminho(QStringLiteral("Config/cartão.cfg"));
        // One script serves both windows, so its list of boxes covers the whole test. It is
        // declared before them and therefore destroyed after them.
        DialogosRoteirizados dialogos;
        TFrmConfig f;
        QVERIFY(Mostrar(f));

        // A new layout has one group, so two steps up give three. The group being edited is still
        // the first one, and the next controls fill that group.
        Operador::Seta(f.SpeMaxGrupo, true);
        Operador::Seta(f.SpeMaxGrupo, true);
        QCOMPARE(A::NumGrupos(f), 3);
        Operador::AjustarSpin(f.SpeLinhaFinal, 4);
        Operador::Escolher(f.CobDivisao, 1);
        Operador::Escolher(f.Cobdigito, 3);
        f.EdtNome->setFocus();
        // The spaces at both ends are deliberate: the expected bytes hold them too, so a name that
        // was trimmed on its way to the file would fail the test.
        Operador::Digitar(f.EdtNome, QStringLiteral(" Inscrição "));
        Operador::Seta(f.SpeNumGrupo, true); // leaving the name stores it; group 2
        Operador::Escolher(f.CobDivisao, 3);
        // Button 1 of this group switches the group off: group 2 is the one whose last number in
        // the expected file is 0, while groups 1 and 3, left alone, have 1.
        Operador::ClicarRadio(f.RdgHabilitado->button(1));
        Operador::Seta(f.SpeNumGrupo, true); // group 3
        Operador::AjustarSpin(f.SpeLinhaFinal, 10);
        Operador::Escolher(f.CobDivisao, 6);
        Operador::Clicar(f.BitMascara);
        Operador::ClicarCelula(f, 8, 4);
        Operador::Clicar(f.BitMascara); // ends the mask mode and redraws
        Operador::Escolher(f.CBSerial, 4);
        Operador::ClicarRadio(f.RdgLeitura->button(0));
        QVERIFY(f.BitSalvar->isEnabled());

        // The answer is queued before the click, because the dialog takes it while the click is
        // still being handled.
        dialogos.arquivosSalvar << destino;
        Operador::Clicar(f.BitSalvar);
        QCOMPARE(dialogos.Tipos(), QStringList{QStringLiteral("salvar")});
        // The expected file is spelled out rather than taken from the window, so an error shared
        // by saving and loading cannot hide. Serial index 4 is written as 5, direction button 0 as
        // "U", and the accented letters take one byte each (E7 and E3), not their UTF-8 pairs.
        const QByteArray esperado =
            Cfg(5, "U", 10, 3, 3,
                {{" Inscri\xE7\xE3o ", 1, 4, 1, 1}, {"", 5, 5, 3, 0}, {"", 6, 10, 6, 1}},
                MascaraTresGrupos())
                .Bytes();
        QCOMPARE(Ler(destino), esperado);
        QCOMPARE(Ler(pasta.Registro()), QFile::encodeName(destino)); // no line end
        QCOMPARE(f.EdtArquivo->text(), QStringLiteral("cartão.cfg"));
        QVERIFY(!f.BitSalvar->isEnabled());

        // Model and picture are kept from the window that saved, as the reference for both ways of
        // reopening the file. The picture is taken after the mask mode has ended, so it shows the
        // normal drawing.
        const LayoutArquivo salvo = A::Layout(f);
        const QImage figura = f.ImgCartao->Imagem();
        TFrmConfig g; // the next start reopens it
        // Model, picture and controls are checked separately, since a layout can load correctly
        // and still be drawn or shown wrongly. Diferenca() puts the differing part in the failure
        // message.
        QVERIFY2(A::Layout(g) == salvo, qPrintable(Diferenca(A::Layout(g), salvo)));
        QCOMPARE(g.ImgCartao->Imagem(), figura);
        VERIFICAR_JANELA(g);
        QCOMPARE(g.EdtArquivo->text(), QStringLiteral("cartão.cfg"));
        QCOMPARE(g.CBSerial->currentIndex(), 4);
        QCOMPARE(g.RdgLeitura->checkedId(), 0);
        QVERIFY(g.Cobdigito->isEnabled());
        QCOMPARE(g.Cobdigito->currentIndex(), 3);

        // No answer to a question is queued: the reopened layout has no changes, so "Novo" must
        // not ask. It also empties the window first, so that "Abrir" cannot pass by leaving the
        // old layout in place.
        Operador::Clicar(g.BitNovo);
        QCOMPARE(A::NumGrupos(g), 1);
        dialogos.arquivosAbrir << destino;
        Operador::Clicar(g.BitAbrir);
        QVERIFY2(A::Layout(g) == salvo, qPrintable(Diferenca(A::Layout(g), salvo)));
        QCOMPARE(g.ImgCartao->Imagem(), figura);
        VERIFICAR_JANELA(g);
        // The full list of boxes proves that neither "Novo" nor "Abrir" asked about unsaved
        // changes in the second window.
        QCOMPARE(dialogos.Tipos(),
                 (QStringList{QStringLiteral("salvar"), QStringLiteral("abrir")}));
    }

    // The dialogs as the operator gets them; cancelling either changes
    // nothing, the unsaved-changes mark included.
    void dialogosCancelados() {
        JanelaDeTeste j(ComOPrograma);
        PastaTemporaria& pasta = j.pasta;
        DialogosRoteirizados& dialogos = j.dialogos;
        TFrmConfig& f = j.f;
        QVERIFY(j.Ativar());
        Operador::ClicarRadio(f.RdgLeitura->button(0)); // sets the mark
        const LayoutArquivo antes = A::Layout(f);
        // This folder is never created in the test: the dialogs are only told to start there, and
        // the listing at the end checks that showing them did not make it.
        const QString pastaDialogos = QDir::currentPath() + QStringLiteral("/Config");

        // Nothing is queued in arquivosSalvar, and the scripted dialog then behaves as cancelled.
        // The mark, the empty file name and the layout must all come out as they went in.
        Operador::Clicar(f.BitSalvar);
        QCOMPARE(dialogos.Tipos(), QStringList{QStringLiteral("salvar")});
        const DialogoArquivo salvar = dialogos.caixas[0].dialogo;
        QCOMPARE(salvar.titulo, QStringLiteral("Salvar Arquivo de Configuração Como..."));
        QCOMPARE(salvar.filtro, QStringLiteral("Configuração (*.cfg)"));
        QCOMPARE(salvar.sufixoPadrao, QStringLiteral("cfg"));
        QCOMPARE(salvar.diretorioInicial, pastaDialogos);
        QCOMPARE(salvar.nomeArquivo, QStringLiteral("*.cfg"));
        // Overwriting is asked by the configurator itself once the name is final.
        QVERIFY(!salvar.perguntarSobrescrever);
        QVERIFY(!salvar.redimensionavel);
        QVERIFY(f.BitSalvar->isEnabled());
        QVERIFY(f.EdtArquivo->text().isEmpty());
        QVERIFY(A::Layout(f) == antes);
        QVERIFY(!QFileInfo::exists(RegistroAoLado(pasta)));

        // The mark survived the cancelled save, so "Abrir" asks first. No lets it go on to its own
        // dialog, which is cancelled too for want of a queued file.
        dialogos.respostas << Resposta::Nao;
        Operador::Clicar(f.BitAbrir);
        QCOMPARE(dialogos.Tipos(),
                 (QStringList{QStringLiteral("salvar"), QStringLiteral("pergunta"),
                              QStringLiteral("abrir")}));
        // The boxes are kept in the order shown across both commands: 0 is the save dialog, 1 the
        // question and 2 the open dialog.
        const DialogoArquivo abrir = dialogos.caixas[2].dialogo;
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
        QVERIFY(!QFileInfo::exists(RegistroAoLado(pasta)));
        // The program's own name is the single entry allowed in the working directory, hence no
        // "Config" folder, layout or record of the last file was left by the cancelled dialogs.
        QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{TextosQuadrel::NomeExecutavel});
    }

    // A name being typed is part of the layout from its first key: "Novo"
    // and "Abrir" ask to save it, and "Salvar..." saves it as typed, though
    // the focus never left the field.
    void nomeDigitadoEntraNoComando_data() {
        QTest::addColumn<int>("tecla");
        QTest::newRow("Alt+N") << int(Qt::Key_N);
        QTest::newRow("Alt+A") << int(Qt::Key_A);
        QTest::newRow("Alt+S") << int(Qt::Key_S);
    }
    void nomeDigitadoEntraNoComando() {
        QFETCH(int, tecla);
        JanelaDeTeste j(ComOPrograma);
        TFrmConfig& f = j.f;
        QVERIFY(j.Ativar());
        const QString destino = j.pasta.Caminho(QStringLiteral("nome.cfg"));
        const bool salvar = tecla == Qt::Key_S;
        // Only "Novo" and "Abrir" ask about the unsaved name; "Salvar..." goes straight to its
        // dialog. An answer queued for Alt+S would have no question to meet.
        if (!salvar)
            j.dialogos.respostas << Resposta::Sim;
        j.dialogos.arquivosSalvar << destino;
        j.dialogos.arquivosAbrir << QString(); // "Abrir" then cancelled
        Operador::Digitar(f.EdtNome, QStringLiteral("Inscrição"));
        QVERIFY(f.BitSalvar->isEnabled());
        // The key goes to the name field itself, so the mnemonic fires while the field still has
        // the focus and no focus change has had the chance to store the text.
        QTest::keyClick(f.EdtNome, Qt::Key(tecla), Qt::AltModifier);

        // Alt+N gives question and save, Alt+A gives question, save and open, and Alt+S gives save
        // alone.
        QStringList esperado;
        if (!salvar)
            esperado << QStringLiteral("pergunta");
        esperado << QStringLiteral("salvar");
        if (tecla == Qt::Key_A)
            esperado << QStringLiteral("abrir");
        // A mnemonic makes a Qt button click through a short timer, not inside keyClick, so the
        // boxes appear only once the event loop runs. A plain QCOMPARE could look too early.
        QTRY_COMPARE(j.dialogos.Tipos(), esperado);
        // Reading the file back proves that the typed name reached the disk and not just the
        // window. Grupos counts from 1, so index 1 is the first group.
        QCOMPARE(LayoutDe(Ler(destino)).Grupos[1].Nome, std::string("Inscrição"));
        QVERIFY(!f.BitSalvar->isEnabled());
        QVERIFY(!f.isWindowModified());
    }

    // "Novo" and "Abrir" with unsaved changes ask first; the command goes on
    // after No, a save, or a cancelled save dialog. A save that fails ends the
    // command: the edited layout, its mark and the window stay. So does an
    // escaped question, with no dialog at all.
    void perguntaAntesDeTrocar_data() {
        QTest::addColumn<bool>("novo");
        // 0 No, 1 Yes and cancel, 2 Yes and save, 3 Yes and fail, 4 escaped
        QTest::addColumn<int>("resposta");
        // Both commands run through the same five answers, which gives ten rows. The command name
        // goes into the row name, so a failure says which of the two it was.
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
        JanelaDeTeste j(ComOPrograma);
        PastaTemporaria& pasta = j.pasta;
        DialogosRoteirizados& dialogos = j.dialogos;
        TFrmConfig& f = j.f;
        QVERIFY(j.Ativar());
        // A plain file stands where answer 3 expects a folder, so "arquivo/salvo.cfg" cannot be
        // created. The save fails this way without depending on permissions or on the user running
        // the test.
        QVERIFY(Gravar(pasta.Caminho(QStringLiteral("arquivo")), "x"));
        const QString destino = pasta.Caminho(resposta == 3 ? QStringLiteral("arquivo/salvo.cfg")
                                                            : QStringLiteral("salvo.cfg"));
        const QString aberto = pasta.Caminho(QStringLiteral("tres.cfg"));
        QVERIFY(Gravar(aberto, CfgTres()));
        // The edit leaves two groups with the second one selected. Both numbers differ from a new
        // layout's single group and from the three in "tres.cfg", so a layout replaced by mistake
        // is noticed.
        Operador::Seta(f.SpeMaxGrupo, true);
        Operador::Seta(f.SpeNumGrupo, true);
        Operador::ClicarRadio(f.RdgLeitura->button(0));
        const LayoutArquivo editado = A::Layout(f);
        const QImage figura = f.ImgCartao->Imagem();
        dialogos.respostas << (resposta == 0   ? Resposta::Nao
                               : resposta == 4 ? Resposta::Cancela
                                               : Resposta::Sim);
        // Both file queues are filled in every row, even where no dialog should come up. A dialog
        // shown wrongly would then get a usable answer and appear in the list of boxes.
        dialogos.arquivosSalvar << (resposta == 1 ? QString() : destino);
        dialogos.arquivosAbrir << aberto;
        Operador::Clicar(novo ? f.BitNovo : f.BitAbrir);

        // Only a failed save (3) and an escaped question (4) stop the command. A cancelled save
        // dialog (1) does not: the command goes on and the edits are dropped.
        const bool interrompido = resposta >= 3;
        QStringList esperado{QStringLiteral("pergunta")};
        // For "Abrir", No gives question and open; Yes with a cancelled or completed save gives
        // question, save and open; a failed save gives question, save and error; Esc gives the
        // question alone.
        if (resposta > 0 && resposta < 4)
            esperado << QStringLiteral("salvar");
        if (resposta == 3)
            esperado << QStringLiteral("erro");
        else if (!novo && !interrompido)
            esperado << QStringLiteral("abrir");
        QCOMPARE(dialogos.Tipos(), esperado);
        QCOMPARE(dialogos.caixas[0].titulo, QStringLiteral("Quadrel"));
        QCOMPARE(dialogos.caixas[0].texto, PerguntaSalvar);
        QVERIFY(!QFileInfo::exists(destino) || resposta == 2);
        // The command must leave no half-done switch: layout, picture, mark and both group spin
        // boxes are as edited, and no last file has been recorded.
        if (interrompido) {
            QVERIFY2(A::Layout(f) == editado, qPrintable(Diferenca(A::Layout(f), editado)));
            QCOMPARE(f.ImgCartao->Imagem(), figura);
            QVERIFY(f.BitSalvar->isEnabled());
            QCOMPARE(f.SpeMaxGrupo->value(), 2);
            QCOMPARE(f.SpeNumGrupo->value(), 2);
            QVERIFY(f.EdtArquivo->text().isEmpty());
            QVERIFY(!QFileInfo::exists(RegistroAoLado(pasta)));
            return;
        }
        QCOMPARE(A::FormaLeitura(f), 'U'); // edited so, and "tres.cfg" holds it too
        QCOMPARE(A::NumGrupos(f), novo ? 1 : 3);
        VERIFICAR_JANELA(f);
        if (resposta == 2)
            VERIFICAR_CARTAO(editado, LayoutDe(Ler(destino)));
        QCOMPARE(f.EdtArquivo->text(), novo ? QString() : QStringLiteral("tres.cfg"));
        // Opening and saving record the file they used, while "Novo" writes nothing. After "Novo"
        // the record therefore holds the file just saved for answer 2 and is empty for answers 0
        // and 1.
        QCOMPARE(Ler(RegistroAoLado(pasta)), QFile::encodeName(!novo           ? aberto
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
        JanelaDeTeste j(ComOPrograma);
        DialogosRoteirizados& dialogos = j.dialogos;
        TFrmConfig& f = j.f;
        QVERIFY(j.Ativar());
        Operador::Seta(f.SpeMaxGrupo, true);
        const LayoutArquivo editado = A::Layout(f);
        // With Yes the save dialog comes up and is cancelled, because no file is queued for it. In
        // both rows the command then reaches the open dialog, which is cancelled in the same way.
        dialogos.respostas << (sim ? Resposta::Sim : Resposta::Nao);
        Operador::Clicar(f.BitAbrir); // the save and open dialogs are cancelled
        QStringList esperado{QStringLiteral("pergunta")};
        if (sim)
            esperado << QStringLiteral("salvar");
        esperado << QStringLiteral("abrir");
        QCOMPARE(dialogos.Tipos(), esperado);
        QVERIFY(A::Layout(f) == editado);
        QVERIFY(f.BitSalvar->isEnabled());

        // The list is emptied so that the check below sees only what closing shows. The edits were
        // not saved, so closing has to ask, and in its own words rather than those of "Novo" and
        // "Abrir".
        dialogos.caixas.clear();
        dialogos.respostas << Resposta::Nao;
        Operador::Clicar(f.BitFechar);
        QCOMPARE(dialogos.Tipos(), QStringList{QStringLiteral("pergunta")});
        QCOMPARE(dialogos.caixas[0].texto,
                 QStringLiteral("O arquivo não foi salvo. Salvar antes de sair?"));
        QVERIFY(!f.isVisible());
    }

    // The name typed without ".cfg": whether the dialog appended the suffix or
    // not, an existing "nome.cfg" is replaced only after our own question. No
    // brings the dialog back on the name chosen, for another one; an escaped
    // question saves nothing.
    void sobrescreverPergunta_data() {
        QTest::addColumn<QString>("devolvido"); // what the dialog returns
        QTest::addColumn<QString>("existente"); // a file already there, or ""
        QTest::addColumn<int>("resposta");      // 0 No, 1 Yes, 2 escaped, -1 not asked
        QTest::addColumn<QString>("segundo");   // what the dialog shown again returns
        QTest::addColumn<QString>("gravado");   // the file written, or "" when cancelled
        // "nome" becomes "nome.cfg", which exists, so the question comes. No shows the dialog
        // again, the empty second name cancels it, and nothing is written.
        QTest::newRow("sem sufixo, existe, Não") << "nome"
                                                 << "nome.cfg" << 0 << ""
                                                 << "";
        // The second name is free, so it is written without another question and the old
        // "nome.cfg" keeps its content.
        QTest::newRow("sem sufixo, existe, Não, outro nome") << "nome"
                                                             << "nome.cfg" << 0 << "outro.cfg"
                                                             << "outro.cfg";
        QTest::newRow("sem sufixo, existe, Sim") << "nome"
                                                 << "nome.cfg" << 1 << ""
                                                 << "nome.cfg";
        // The second name is queued but must stay unused: Esc ends the command instead of bringing
        // the dialog back, and the test checks that "outro.cfg" was not created.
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
        // The check for an existing file uses the final name. "nome" exists but "nome.cfg" does
        // not, so there is no question, and "nome" stays beside the new file.
        QTest::newRow("sem sufixo, só existe sem sufixo") << "nome"
                                                          << "nome" << -1 << ""
                                                          << "nome.cfg";
        // Another extension gets ".cfg" too: the file beside it stays.
        QTest::newRow("outra extensão, existe sem .cfg") << "nome.txt"
                                                         << "nome.txt" << -1 << ""
                                                         << "nome.txt.cfg";
    }

    void sobrescreverPergunta() {
        QFETCH(QString, devolvido);
        QFETCH(QString, existente);
        QFETCH(int, resposta);
        QFETCH(QString, segundo);
        QFETCH(QString, gravado);
        JanelaDeTeste j(ComOPrograma);
        PastaTemporaria& pasta = j.pasta;
        DialogosRoteirizados& dialogos = j.dialogos;
        TFrmConfig& f = j.f;
        QVERIFY(j.Ativar());
        const QByteArray antigo = "antigo";
        if (!existente.isEmpty())
            QVERIFY(Gravar(pasta.Caminho(existente), antigo));
        Operador::ClicarRadio(f.RdgLeitura->button(0));
        const LayoutArquivo editado = A::Layout(f);
        // The first path answers the first dialog, and the second is used only if No brings the
        // dialog back. An empty second name is passed as an empty path, which cancels; joined to
        // the folder it would count as a choice.
        dialogos.arquivosSalvar << pasta.Caminho(devolvido)
                                << (segundo.isEmpty() ? QString() : pasta.Caminho(segundo));
        if (resposta >= 0)
            dialogos.respostas << (resposta == 0   ? Resposta::Nao
                                   : resposta == 1 ? Resposta::Sim
                                                   : Resposta::Cancela);
        Operador::Clicar(f.BitSalvar);

        QStringList esperado{QStringLiteral("salvar")};
        if (resposta >= 0)
            esperado << QStringLiteral("pergunta");
        // Only No leads to a second save dialog: with answer 0 the list is save, question, save,
        // with 1 or 2 it is save and question, and with -1 just save.
        if (resposta == 0)
            esperado << QStringLiteral("salvar");
        QCOMPARE(dialogos.Tipos(), esperado);
        if (resposta >= 0) {
            QCOMPARE(dialogos.caixas[1].titulo,
                     QStringLiteral("Salvar Arquivo de Configuração Como..."));
            QCOMPARE(
                dialogos.caixas[1].texto,
                QStringLiteral("O arquivo \"%1\" já existe.\nDeseja substituí-lo?").arg(existente));
        }
        if (resposta == 0) {
            // The dialog again, on the name the operator had chosen.
            const DialogoArquivo denovo = dialogos.caixas[2].dialogo;
            QCOMPARE(denovo.titulo, QStringLiteral("Salvar Arquivo de Configuração Como..."));
            // The repeated dialog opens in the folder of the name just chosen, not in the "Config"
            // folder where a first save starts. It offers the completed name, so "nome" comes back
            // as "nome.cfg".
            QCOMPARE(QDir(denovo.diretorioInicial).absolutePath(),
                     QDir(pasta.dir.path()).absolutePath());
            QCOMPARE(denovo.nomeArquivo, existente);
        }
        // An empty expected name means that the command ended without saving. Each such row has an
        // existing file, so its old content can be checked along with the mark and the unwritten
        // record.
        if (gravado.isEmpty()) {
            QCOMPARE(Ler(pasta.Caminho(existente)), antigo);
            QVERIFY(f.BitSalvar->isEnabled());
            QVERIFY(f.EdtArquivo->text().isEmpty());
            QVERIFY(!QFileInfo::exists(RegistroAoLado(pasta)));
            QVERIFY(!QFileInfo::exists(pasta.Caminho(QStringLiteral("outro.cfg"))));
        } else {
            VERIFICAR_CARTAO(editado, LayoutDe(Ler(pasta.Caminho(gravado))));
            QVERIFY(!f.BitSalvar->isEnabled());
            QCOMPARE(f.EdtArquivo->text(), gravado);
            QCOMPARE(Ler(RegistroAoLado(pasta)), QFile::encodeName(pasta.Caminho(gravado)));
        }
        // A file that was not the target must be untouched, both when another name was chosen
        // after No and when the file differs from the target only by the missing ".cfg".
        if (existente != gravado && !existente.isEmpty())
            QCOMPARE(Ler(pasta.Caminho(existente)), antigo);
    }

    // Where am I: the title names the current file and shows the unsaved
    // mark, and the save dialog starts on the current file.
    void tituloEDialogoNoArquivoAtual() {
        JanelaDeTeste j(ComOPrograma);
        PastaTemporaria& pasta = j.pasta;
        DialogosRoteirizados& dialogos = j.dialogos;
        TFrmConfig& f = j.f;
        QVERIFY(j.Ativar());
        // The first save goes to a subfolder, so a dialog that later starts there must have taken
        // its folder from the current file and not from a fixed starting place.
        QVERIFY(QDir(pasta.dir.path()).mkdir(QStringLiteral("outra")));
        const QString primeiro = pasta.Caminho(QStringLiteral("outra/um.cfg"));
        // The title is read from the native window, as the operator sees it;
        // QWidget::windowTitle() returns the text as it was set, placeholders included. The native
        // window exists only once the form has been shown, hence Ativar() first.
        const auto titulo = [&f] { return f.windowHandle()->title(); };
        QCOMPARE(titulo(), QStringLiteral("Quadrel - Orvale"));
        QVERIFY(f.windowFilePath().isEmpty());

        Operador::ClicarRadio(f.RdgLeitura->button(0));
        QCOMPARE(titulo(), QStringLiteral("Quadrel - Orvale*"));
        QVERIFY(f.isWindowModified());
        dialogos.arquivosSalvar << primeiro;
        Operador::Clicar(f.BitSalvar);
        QCOMPARE(titulo(), QStringLiteral("Quadrel - Orvale - um.cfg"));
        QCOMPARE(f.windowFilePath(), primeiro);

        // Saved again: the dialog starts on that file, whose name Enter takes.
        Operador::ClicarRadio(f.RdgLeitura->button(1));
        QCOMPARE(titulo(), QStringLiteral("Quadrel - Orvale - um.cfg*"));
        // Clearing makes the next dialog index 0. The file queue is empty as well, its one entry
        // having been used by the first save, so this dialog is cancelled.
        dialogos.caixas.clear();
        Operador::Clicar(f.BitSalvar); // the dialog cancelled
        QCOMPARE(dialogos.Tipos(), QStringList{QStringLiteral("salvar")});
        const DialogoArquivo d = dialogos.caixas[0].dialogo;
        QCOMPARE(QDir(d.diretorioInicial).absolutePath(), QFileInfo(primeiro).absolutePath());
        QCOMPARE(d.nomeArquivo, QStringLiteral("um.cfg"));
        QCOMPARE(titulo(), QStringLiteral("Quadrel - Orvale - um.cfg*"));

        // Opened at the next start: the same name; a new layout has none.
        TFrmConfig g;
        // The second window finds "um.cfg" through the record left by the save. Its title has no
        // asterisk, because the later change in the first window never reached the file.
        QVERIFY(Mostrar(g));
        QCOMPARE(g.windowHandle()->title(), QStringLiteral("Quadrel - Orvale - um.cfg"));
        // The first window still carries the change from before the cancelled dialog, so "Novo"
        // asks. No drops the change, and the file name leaves the title together with the mark.
        dialogos.respostas << Resposta::Nao;
        Operador::Clicar(f.BitNovo);
        QCOMPARE(titulo(), QStringLiteral("Quadrel - Orvale"));
        QVERIFY(f.windowFilePath().isEmpty());
    }

    // "Novo" resets the card but not the reader's settings: lines, groups, check digit and mask
    // return to their starting values, while the serial port and the reading direction stay as
    // they were.
    void novoAposTresGrupos() {
        PastaDeTrabalho pasta;
        DialogosRoteirizados dialogos;
        // The reference picture comes from a window made before any last file is recorded, so it
        // shows the starting layout. Moved below the two writes, it would load "tres.cfg" and the
        // final comparison would lose its meaning.
        const QImage figuraPadrao = TFrmConfig().ImgCartao->Imagem();
        const QString arquivo = pasta.Caminho(QStringLiteral("tres.cfg"));
        QVERIFY(Gravar(arquivo, CfgTres()));
        QVERIFY(Gravar(pasta.Registro(), QFile::encodeName(arquivo)));
        TFrmConfig f;
        QVERIFY(Mostrar(f));
        QCOMPARE(A::NumGrupos(f), 3);
        // Group 3 is selected so that "Novo" has to bring the selection back as well: in a layout
        // with one group, a selection of 3 would point outside it.
        Operador::Seta(f.SpeNumGrupo, true);
        Operador::Seta(f.SpeNumGrupo, true);
        QCOMPARE(f.SpeNumGrupo->value(), 3);
        // Index 8 is port 9 in the model. The choice also sets the unsaved mark, which is why a
        // question is expected below.
        Operador::Escolher(f.CBSerial, 8);
        // The expectation starts from the edited layout and changes only what "Novo" may touch, so
        // any other field that it altered shows up as a difference.
        LayoutArquivo esperado = A::Layout(f);
        esperado.NumLinhas = 1;
        esperado.NumGrupos = 1;
        esperado.DigitoVerificador = 0;
        esperado.Grupos[1] = TGrupo{std::string(), 1, 1, 0, true};
        esperado.Mascara.Preencher('0');

        dialogos.respostas << Resposta::Nao;
        Operador::Clicar(f.BitNovo);
        QCOMPARE(dialogos.Tipos(), QStringList{QStringLiteral("pergunta")});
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

    // A save that cannot complete shows the system's reason, keeps the mark
    // and the file it would have replaced, and leaves no stray file behind.
    void salvarFalha_data() {
        QTest::addColumn<FalhaAoSalvar>("falha");
        QTest::addColumn<QString>("motivo"); // "" for the system's own text
        QTest::newRow("pasta somente leitura") << FalhaAoSalvar::PastaSomenteLeitura
                                               << "Sem permissão de acesso ao arquivo ou à pasta.";
        QTest::newRow("disco somente leitura")
            << FalhaAoSalvar::DiscoSomenteLeitura << "O disco é somente para leitura.";
        // The empty reason means that no fixed sentence is expected: the message carries the
        // system's text, which varies, so the test asks only that it is not blank and not Qt's
        // placeholder.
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
        // The disk is made only for the two cases that need it. Declared here, it outlives the
        // window and the dialogs and is gone before the working folder that contains it.
        std::optional<DiscoPequeno> disco;
        if (falha == FalhaAoSalvar::DiscoCheio || falha == FalhaAoSalvar::DiscoSomenteLeitura) {
            // The mount has to come before the old file is written, because a file system mounted
            // over a folder hides what the folder already held.
            disco.emplace(destinoPasta);
            if (!disco->Ativa())
                QSKIP("a memory file system cannot be mounted here");
        }
        QString destino = destinoPasta + QStringLiteral("/cartao.cfg");
        const QByteArray antigo = CfgTres();
        QStringList conteudo{QStringLiteral("cartao.cfg")};
        // Here the path runs through a plain file, so there is no old layout to keep and nothing
        // to overwrite. The folder is expected to hold just that file afterwards.
        if (falha == FalhaAoSalvar::Arquivo) {
            QVERIFY(Gravar(destinoPasta + QStringLiteral("/arquivo"), "x"));
            destino = destinoPasta + QStringLiteral("/arquivo/cartao.cfg");
            conteudo = QStringList{QStringLiteral("arquivo")};
        } else {
            QVERIFY(Gravar(destino, antigo));
        }

        DialogosRoteirizados dialogos;
        TFrmConfig f;
        QVERIFY(Mostrar(f));
        Operador::ClicarRadio(f.RdgLeitura->button(0));
        dialogos.arquivosSalvar << destino;
        // In every other case the target exists, so the program asks before replacing it. Yes is
        // needed to get as far as the write that fails.
        const bool substitui = falha != FalhaAoSalvar::Arquivo; // asked before replacing
        if (substitui)
            dialogos.respostas << Resposta::Sim;
        {
            // The read-only folder and the size limit last only for this block, that is, for the
            // click. The checks after it, and the test's own output, run under normal conditions
            // again.
            std::optional<PastaSomenteLeitura> somenteLeitura;
            std::optional<LimiteDeTamanho> limite;
            switch (falha) {
            case FalhaAoSalvar::PastaSomenteLeitura:
                somenteLeitura.emplace(destinoPasta);
                // Making the folder read-only may have no effect, for example for root, who can
                // write regardless of permission bits. The save would then succeed, so the row is
                // skipped instead of reported as a failure.
                if (!somenteLeitura->Ativa())
                    QSKIP("the folder cannot be made read-only here");
                break;
            case FalhaAoSalvar::Limite:
                limite.emplace(1024); // the file is three times as long
                if (!limite->Ativa())
                    QSKIP("a file-size limit cannot be set here");
                break;
            case FalhaAoSalvar::DiscoCheio:
                // The disk is filled only now, with the old layout already on it. The filler is a
                // file in the same folder, so its name joins the expected listing.
                QVERIFY(disco->Encher());
                conteudo << DiscoPequeno::NomeEnchimento();
                break;
            case FalhaAoSalvar::DiscoSomenteLeitura:
                // The disk turns read-only after the old file has been put there; the other way
                // round, that file could not have been written.
                QVERIFY(disco->SomenteLeitura());
                break;
            case FalhaAoSalvar::Arquivo:
                break;
            default:
                QFAIL("unknown save failure in the table");
            }
            Operador::Clicar(f.BitSalvar);
        }
        QStringList caixas{QStringLiteral("salvar")};
        if (substitui)
            caixas << QStringLiteral("pergunta");
        caixas << QStringLiteral("erro");
        QCOMPARE(dialogos.Tipos(), caixas);
        QCOMPARE(dialogos.caixas.constLast().titulo, QStringLiteral("Quadrel"));
        // The message has exactly two lines: which file could not be saved, with its full path,
        // and why. The split lets each be checked on its own.
        const QStringList texto = dialogos.caixas.constLast().texto.split(QLatin1Char('\n'));
        QCOMPARE(texto.size(), 2);
        QCOMPARE(texto[0],
                 QStringLiteral("Não foi possível salvar o arquivo \"%1\".").arg(destino));
        // Our words for the common causes; the system's reason for the rest,
        // also when the disk takes only part of the data.
        if (!motivo.isEmpty())
            QCOMPARE(texto[1], motivo);
        QVERIFY(!texto[1].trimmed().isEmpty());
        // Qt gives "Unknown error" when a device has no error recorded. Seeing it would mean that
        // the real reason was lost before the message was built.
        QVERIFY2(texto[1] != QLatin1String("Unknown error"), qPrintable(texto[1]));
        QVERIFY(f.BitSalvar->isEnabled());
        QVERIFY(f.EdtArquivo->text().isEmpty());
        // A failed save must not be recorded as the last file, or the next start would try to open
        // a layout that was never completed.
        QVERIFY(!QFileInfo::exists(pasta.Registro()));
        if (falha != FalhaAoSalvar::Arquivo)
            QCOMPARE(Ler(destino), antigo);
        // The listing includes hidden entries, so a temporary file left by the broken save is
        // found even under a dotted name. Both lists are sorted the same way because only their
        // content matters, not the order given by the folder.
        QDir pastaDestino(destinoPasta);
        QStringList encontrado =
            pastaDestino.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        encontrado.sort();
        conteudo.sort();
        QCOMPARE(encontrado, conteudo);
    }
};

// The generated main() creates the QApplication before any test runs; the windows need it, and
// initTestCase hands it to the program's own start-up as qApp.
QTEST_MAIN(TstArquivoComandos)
#include "tst_arquivo_comandos.moc"
