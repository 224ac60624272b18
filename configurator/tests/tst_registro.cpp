// The last-file record: reopened at start-up, kept per user when the
// program's folder refuses it, and which record counts when there are two.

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

// How the program's folder refuses the last-file record.
enum class FalhaDoRegistro { PastaComONome, DiscoFicaSomenteLeitura };

// What keeps anyone from writing in the program's folder.
enum class Protecao { Disco, Pasta };

// Lets QTest::addColumn and QFETCH carry the enum as a table value. Both declarations stand at
// file scope, ahead of the first table that uses them.
Q_DECLARE_METATYPE(FalhaDoRegistro)
Q_DECLARE_METATYPE(Protecao)

class TstRegistro : public QObject {
    Q_OBJECT
private slots:
    // The program's own start-up, which names the per-user folders.
    void initTestCase() { PrepararAplicacao(*qApp, QStringLiteral("Quadrel")); }

    // A record that names nothing gives the default card silently; one
    // edited on Windows, with a line end, still names its file.
    void registroNoInicio_data() {
        // The leading "-" is dropped and the rest becomes the whole record, so "-\r\n" gives a
        // record of just CR LF. A suffix without it follows the encoded path.
        QTest::addColumn<QByteArray>("sufixo"); // after the path; "-" for an empty record
        QTest::addColumn<bool>("carrega");
        QTest::newRow("vazio") << QByteArray("-") << false;
        QTest::newRow("só um fim de linha") << QByteArray("-\r\n") << false;
        QTest::newRow("caminho sem fim de linha") << QByteArray() << true;
        QTest::newRow("caminho com CR LF") << QByteArray("\r\n") << true;
        // Only the first line names the file: the second one, outro.cfg, must not be taken into
        // the path.
        QTest::newRow("caminho com LF e mais linhas") << QByteArray("\noutro.cfg\n") << true;
    }

    void registroNoInicio() {
        QFETCH(QByteArray, sufixo);
        QFETCH(bool, carrega);
        PastaDeTrabalho pasta;
        const QString arquivo = pasta.Caminho(QStringLiteral("tres.cfg"));
        QVERIFY(Gravar(arquivo, CfgTres()));
        // The record holds the path in the file system's own encoding, so the test encodes it the
        // same way instead of writing UTF-8 outright.
        const QByteArray registro =
            sufixo.startsWith('-') ? sufixo.mid(1) : QFile::encodeName(arquivo) + sufixo;
        // The record has to be in place before the form is built: the form is never shown in this
        // test, so building it alone must reopen the file.
        QVERIFY(Gravar(pasta.Registro(), registro));
        DialogosRoteirizados dialogos;
        TFrmConfig f;
        QVERIFY(dialogos.caixas.isEmpty());
        VERIFICAR_CARTAO(A::Layout(f), carrega ? LayoutDe(CfgTres()) : LayoutPadrao());
        VERIFICAR_JANELA(f);
        // The edit box shows the file's name without its folder, and stays empty when the default
        // card was loaded.
        QCOMPARE(f.EdtArquivo->text(), carrega ? QStringLiteral("tres.cfg") : QString());
        // Starting up must not rewrite the record. Comparing the bytes also catches a record that
        // was merely tidied, for example one that lost its CR LF or its second line.
        QCOMPARE(Ler(pasta.Registro()), registro);
    }

    // The last-file record can be written neither beside the program (a
    // folder holds its name) nor per user (a file stands where the user's
    // settings folder should be): the error, in our words, names the per-user
    // record, and the command still completes.
    void registroNaoGravado_data() {
        // Saving and opening are the two commands here that write the record, and each must
        // survive the failure in its own way.
        QTest::addColumn<bool>("salvar");
        QTest::newRow("Salvar") << true;
        QTest::newRow("Abrir") << false;
    }

    void registroNaoGravado() {
        QFETCH(bool, salvar);
#ifdef Q_OS_WIN
        QSKIP("the per-user folder is named here by HOME and XDG_CONFIG_HOME, which Windows "
              "does not read");
#endif
        PastaDeTrabalho pasta;
        // A folder cannot be opened for writing as a file, so this blocks the record beside the
        // program while the folder around it stays writable.
        QVERIFY(QDir::current().mkdir(QStringLiteral("Cfg.inf")));
        // With a plain file in the place of the settings folder, nothing can be created below that
        // path. This is what leads to the "Parte do caminho é um arquivo" line of the message
        // expected below.
        QVERIFY(Gravar(pasta.casa.Config(), "não é uma pasta"));
        const QString arquivo = pasta.Caminho(QStringLiteral("cartao.cfg"));
        DialogosRoteirizados dialogos;
        TFrmConfig f;
        QVERIFY(Mostrar(f));
        if (salvar) {
            // Changes the card before saving; the check for 'U' below shows that this choice of
            // button 0 reached the form.
            Operador::ClicarRadio(f.RdgLeitura->button(0));
            // The answer is queued before the click, because the click runs the command to its end
            // and the file dialog takes its answer during it.
            dialogos.arquivosSalvar << arquivo;
            Operador::Clicar(f.BitSalvar);
            // The form is compared with what is now on disk, which proves that the card itself was
            // saved although the record was not.
            VERIFICAR_CARTAO(A::Layout(f), LayoutDe(Ler(arquivo)));
            QCOMPARE(A::FormaLeitura(f), 'U');
        } else {
            QVERIFY(Gravar(arquivo, CfgTres()));
            dialogos.arquivosAbrir << arquivo;
            Operador::Clicar(f.BitAbrir);
            VERIFICAR_CARTAO(A::Layout(f), LayoutDe(CfgTres()));
            VERIFICAR_JANELA(f);
        }
        // The order matters as much as the count: the file dialog comes first, then exactly one
        // error box, which is why the checks below look at index 1.
        QCOMPARE(dialogos.Tipos(),
                 (QStringList{salvar ? QStringLiteral("salvar") : QStringLiteral("abrir"),
                              QStringLiteral("erro")}));
        QCOMPARE(dialogos.caixas[1].titulo, QStringLiteral("Quadrel"));
        QCOMPARE(dialogos.caixas[1].texto,
                 QStringLiteral("Não foi possível gravar o registro do último arquivo \"%1\".\n"
                                "Parte do caminho é um arquivo, não uma pasta.")
                     .arg(pasta.casa.Registro()));
        // A failed record must not leave the card marked as changed: the command itself succeeded,
        // so there is nothing left to save.
        QVERIFY(!f.BitSalvar->isEnabled());
        QCOMPARE(f.EdtArquivo->text(), QStringLiteral("cartao.cfg"));
        // The folder that blocked the record is still a folder: the program neither removed nor
        // replaced it.
        QVERIFY(QFileInfo(pasta.Registro()).isDir());
    }

    // The program's folder was writable at start but the record cannot be
    // written there after all: it is kept per user without a word, and the
    // next start reopens the file from there.
    void registroGuardadoPorUsuario_data() {
        QTest::addColumn<FalhaDoRegistro>("falha");
        QTest::addColumn<bool>("salvar");
        // Each failure is crossed with both commands, which gives four rows, such as "pasta com o
        // nome, Salvar". addRow is used because it formats the row's name.
        const std::pair<const char*, FalhaDoRegistro> falhas[] = {
            {"pasta com o nome", FalhaDoRegistro::PastaComONome},
            {"disco fica somente leitura", FalhaDoRegistro::DiscoFicaSomenteLeitura}};
        for (const auto& [nome, falha] : falhas) {
            QTest::addRow("%s, Salvar", nome) << falha << true;
            QTest::addRow("%s, Abrir", nome) << falha << false;
        }
    }

    void registroGuardadoPorUsuario() {
        QFETCH(FalhaDoRegistro, falha);
        QFETCH(bool, salvar);
#ifdef Q_OS_WIN
        QSKIP("the per-user folder is named here by HOME and XDG_CONFIG_HOME, which Windows "
              "does not read");
#endif
        PastaDeTrabalho pasta;
        // The card's file lies in the working folder and not on the memory disk, so it can still
        // be written after that disk turns read-only. Only the record is meant to fail.
        const QString arquivo = pasta.Caminho(QStringLiteral("cartao.cfg"));
        // The program's folder: the working folder, or a memory disk in it.
        QString programa = pasta.dir.path();
        // Filled in only for the disk case, so testing it later tells the two cases apart. Being
        // declared after pasta, it is destroyed before the folder that holds its mount point.
        std::optional<FalhasDeDisco::DiscoPequeno> disco;
        switch (falha) {
        case FalhaDoRegistro::PastaComONome:
            QVERIFY(QDir::current().mkdir(QStringLiteral("Cfg.inf")));
            break;
        case FalhaDoRegistro::DiscoFicaSomenteLeitura:
            programa = pasta.Caminho(QStringLiteral("programa"));
            QVERIFY(QDir::current().mkdir(QStringLiteral("programa")));
            disco.emplace(programa);
            if (!disco->Ativa())
                QSKIP("a memory file system cannot be mounted here");
            // A file with the executable's name goes on the new disk, so that once the disk is the
            // current folder it is taken as the program's folder.
            QVERIFY(Gravar(programa + QLatin1Char('/') + TextosQuadrel::NomeExecutavel, "p"));
            // Must come before the form is built, since the record's path is already settled when
            // it is checked right after showing the form.
            QVERIFY(QDir::setCurrent(programa));
            break;
        default:
            QFAIL("unknown record failure in the table");
        }
        const QString aoLado = programa + QStringLiteral("/Cfg.inf");
        DialogosRoteirizados dialogos;
        {
            TFrmConfig f;
            QVERIFY(Mostrar(f));
            // At start the record is still meant to go beside the program. The disk is made
            // read-only only after this check; done earlier, the per-user record would be chosen
            // from the beginning and the late fallback would go untested.
            QCOMPARE(A::ArquivoInf(f), aoLado);
            if (disco)
                QVERIFY(disco->SomenteLeitura());
            if (salvar) {
                Operador::ClicarRadio(f.RdgLeitura->button(0));
                dialogos.arquivosSalvar << arquivo;
                Operador::Clicar(f.BitSalvar);
                VERIFICAR_CARTAO(A::Layout(f), LayoutDe(Ler(arquivo)));
            } else {
                QVERIFY(Gravar(arquivo, CfgTres()));
                dialogos.arquivosAbrir << arquivo;
                Operador::Clicar(f.BitAbrir);
                VERIFICAR_JANELA(f);
            }
            // The file dialog is the only box: falling back to the per-user record is not
            // reported.
            QCOMPARE(dialogos.Tipos(),
                     QStringList{salvar ? QStringLiteral("salvar") : QStringLiteral("abrir")});
            QVERIFY(!f.BitSalvar->isEnabled());
            // The record is the encoded path alone, with no line end added.
            QCOMPARE(Ler(pasta.casa.Registro()), QFile::encodeName(arquivo));
            // Tests for a file and not for mere existence, because in one of the cases a folder
            // with that name is there on purpose.
            QVERIFY(!QFileInfo(aoLado).isFile());
        }
        const LayoutArquivo salvo = LayoutDe(Ler(arquivo));
        // Clears the boxes of the first run, so that the next check speaks only of the second
        // start. The first form is already gone, its block having ended.
        dialogos.caixas.clear();
        TFrmConfig g;
        QVERIFY(dialogos.caixas.isEmpty());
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
        // The column is called "falha" here too, but it holds a Protecao: what forbids writing,
        // not how the record fails.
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
            // The disk is mounted before anything is put in the folder, since a mount hides what
            // lay there before.
            disco.emplace(programa);
            if (!disco->Ativa())
                QSKIP("a memory file system cannot be mounted here");
        }
        QVERIFY(Gravar(programa + QLatin1Char('/') + TextosQuadrel::NomeExecutavel, "p"));
        // A Config folder beside the program, which the dialogs must pass over: they are expected
        // to start in the user's own one. It has to be made now, while the folder still accepts
        // writes.
        QVERIFY(QDir(programa).mkdir(QStringLiteral("Config")));
        std::optional<PastaSomenteLeitura> protegida;
        switch (falha) {
        case Protecao::Disco:
            // Unlike in registroGuardadoPorUsuario, the protection is complete before the program
            // starts, so the per-user record is chosen at once.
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

        DialogosRoteirizados dialogos;
        {
            TFrmConfig f;
            QVERIFY(Mostrar(f));
            // The protected folder is still recognised as the program's folder; only the place for
            // writing moves to the user.
            QCOMPARE(A::DirPrograma(f), programa + QLatin1Char('/'));
            QCOMPARE(A::ArquivoInf(f), registro);
            // Building and showing the form must not create the user's Config folder. The save
            // below is the first thing to need it.
            QVERIFY(!QFileInfo::exists(config));

            Operador::ClicarRadio(f.RdgLeitura->button(0));
            const QString salvo = config + QStringLiteral("/salvo.cfg");
            dialogos.arquivosSalvar << salvo;
            Operador::Clicar(f.BitSalvar);
            QCOMPARE(dialogos.Tipos(), QStringList{QStringLiteral("salvar")});
            // The dialog starts in the user's folder, and the save into it works without the test
            // having made that folder.
            QCOMPARE(dialogos.caixas[0].dialogo.diretorioInicial, config);
            VERIFICAR_CARTAO(A::Layout(f), LayoutDe(Ler(salvo)));
            QVERIFY(!f.BitSalvar->isEnabled());
            QCOMPARE(Ler(registro), QFile::encodeName(salvo));

            // Changes the card again after the save, so that Novo has something to ask about.
            // Answering Nao drops the change, and the default card follows.
            Operador::ClicarRadio(f.RdgLeitura->button(1));
            dialogos.respostas << Resposta::Nao;
            Operador::Clicar(f.BitNovo);
            VERIFICAR_CARTAO(A::Layout(f), LayoutPadrao());
            // Novo leaves the record alone: it still names the file saved before, not an empty
            // card.
            QCOMPARE(Ler(registro), QFile::encodeName(salvo));

            const QString tres = config + QStringLiteral("/tres.cfg");
            QVERIFY(Gravar(tres, CfgTres()));
            dialogos.arquivosAbrir << tres;
            Operador::Clicar(f.BitAbrir);
            VERIFICAR_CARTAO(A::Layout(f), LayoutDe(CfgTres()));
            VERIFICAR_JANELA(f);
            // The list has grown over all three commands, without an error box, so index 2 below
            // is the open dialog.
            QCOMPARE(dialogos.Tipos(),
                     (QStringList{QStringLiteral("salvar"), QStringLiteral("pergunta"),
                                  QStringLiteral("abrir")}));
            QCOMPARE(dialogos.caixas[2].dialogo.diretorioInicial, config);
            QCOMPARE(Ler(registro), QFile::encodeName(tres));
        }

        dialogos.caixas.clear();
        TFrmConfig g;
        QVERIFY(dialogos.caixas.isEmpty());
        VERIFICAR_CARTAO(A::Layout(g), LayoutDe(CfgTres()));
        VERIFICAR_JANELA(g);
        QCOMPARE(g.EdtArquivo->text(), QStringLiteral("tres.cfg"));
        // Hidden entries are listed too, so a leftover probe or temporary file in the program's
        // folder would show up in the comparison.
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
        // The last column is the name expected in the edit box; it is empty when no record exists
        // and the default card must appear.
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
#ifdef Q_OS_WIN
        // Only the rows that need a per-user record are skipped on Windows; the others do not
        // depend on where that folder is.
        if (doUsuario)
            QSKIP("the per-user folder is named here by HOME and XDG_CONFIG_HOME, which Windows "
                  "does not read");
#endif
        PastaDeTrabalho pasta;
        // Both files hold the same card, so the name shown in the edit box is what tells which
        // record was followed.
        for (const QString& nome :
             {QStringLiteral("ao-lado.cfg"), QStringLiteral("do-usuario.cfg")})
            QVERIFY(Gravar(pasta.casa.Caminho() + QLatin1Char('/') + nome, CfgTres()));
        if (aoLado)
            QVERIFY(Gravar(pasta.Registro(), QFile::encodeName(pasta.casa.Caminho() +
                                                               QStringLiteral("/ao-lado.cfg"))));
        if (doUsuario) {
            // The settings folder is made by the test, because the record is written here before
            // any form has run.
            QVERIFY(QDir().mkpath(QFileInfo(pasta.casa.Registro()).path()));
            QVERIFY(Gravar(
                pasta.casa.Registro(),
                QFile::encodeName(pasta.casa.Caminho() + QStringLiteral("/do-usuario.cfg"))));
        }
        std::optional<FalhasDeDisco::PastaSomenteLeitura> protegida;
        // Protection comes last, after the record beside the program has been written, and before
        // the form looks at the folder.
        if (!gravavel) {
            protegida.emplace(pasta.dir.path());
            if (!protegida->Ativa())
                QSKIP("the folder cannot be made read-only here");
        }
        DialogosRoteirizados dialogos;
        TFrmConfig f;
        QVERIFY(dialogos.caixas.isEmpty());
        QCOMPARE(f.EdtArquivo->text(), aberto);
        VERIFICAR_CARTAO(A::Layout(f), aberto.isEmpty() ? LayoutPadrao() : LayoutDe(CfgTres()));
    }
};

QTEST_MAIN(TstRegistro)
#include "tst_registro.moc"
