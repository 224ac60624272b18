// The file commands' keys and names: Ctrl+N, Ctrl+O, Ctrl+S (the current
// file again, without the dialog), ".cfg" added to a name that lacks it,
// where the open dialog starts and the current file's full path as a hint.

#include "Aplicacao.h"

#include "common/tests/apoio/DialogosRoteirizados.h"
#include "configurator/tests/apoio/AcessoFrmConfig.h"
#include "configurator/tests/apoio/ArquivosDaJanela.h"

#include <QDir>
#include <QFileInfo>

using A = AcessoFrmConfig;
using namespace ArquivosDaJanela;
using Resposta = Dialogos::Resposta;

class TstArquivoAtalhos : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepararAplicacao(*qApp, QStringLiteral("Quadrel")); }

    // Whatever the operator types, the file is a layout the open dialog shows.
    void salvarAcrescentaCfg_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("sem extensao") << "prova"
                                      << "prova.cfg";
        QTest::newRow("outra extensao") << "prova.final"
                                        << "prova.final.cfg";
        QTest::newRow("ponto no nome") << "Simulado turma 3.A"
                                       << "Simulado turma 3.A.cfg";
        QTest::newRow("ja termina em .cfg") << "prova.cfg"
                                            << "prova.cfg";
        QTest::newRow("em maiusculas") << "PROVA.CFG"
                                       << "PROVA.CFG";
    }
    void salvarAcrescentaCfg() {
        QFETCH(QString, digitado);
        QFETCH(QString, gravado);
        JanelaDeTeste j(ComOPrograma);
        TFrmConfig& f = j.f;
        QVERIFY(j.Ativar());
        Operador::Seta(f.SpeMaxGrupo, true);
        j.dialogos.arquivosSalvar << j.pasta.Caminho(digitado);
        Operador::Clicar(f.BitSalvar);
        QCOMPARE(j.dialogos.Tipos(), QStringList{QStringLiteral("salvar")});
        QVERIFY(QFileInfo::exists(j.pasta.Caminho(gravado)));
        QCOMPARE(QDir(j.pasta.dir.path()).entryList({QStringLiteral("*.cfg"), "*.CFG"}).size(), 1);
        QCOMPARE(f.EdtArquivo->text(), gravado);
        QCOMPARE(f.EdtArquivo->toolTip(),
                 QDir::toNativeSeparators(QFileInfo(j.pasta.Caminho(gravado)).absoluteFilePath()));
    }

    // Ctrl+S writes the current file again at once; with no file yet it is
    // "Salvar...", dialog and all.
    void ctrlSSalvaNoArquivoAtual() {
        JanelaDeTeste j(ComOPrograma);
        TFrmConfig& f = j.f;
        QVERIFY(j.Ativar());
        const QString arquivo = j.pasta.Caminho(QStringLiteral("atual.cfg"));
        Operador::Seta(f.SpeMaxGrupo, true);
        j.dialogos.arquivosSalvar << arquivo;
        QTest::keyClick(f.SpeMaxGrupo, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(j.dialogos.Tipos(), QStringList{QStringLiteral("salvar")});
        QCOMPARE(LayoutDe(Ler(arquivo)).NumGrupos, 2);
        QVERIFY(!f.BitSalvar->isEnabled());

        Operador::Seta(f.SpeMaxGrupo, true);
        Operador::Digitar(f.EdtNome, QStringLiteral("Ciências"));
        QTest::keyClick(f.EdtNome, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(j.dialogos.caixas.size(), 1); // no dialog, no question
        const LayoutArquivo salvo = LayoutDe(Ler(arquivo));
        QCOMPARE(salvo.NumGrupos, 3);
        QCOMPARE(salvo.Grupos[1].Nome, std::string("Ciências"));
        QVERIFY(!f.BitSalvar->isEnabled());
        QVERIFY(!f.isWindowModified());
    }

    // Ctrl+N and Ctrl+O are "Novo" and "Abrir", their question included;
    // the open dialog starts in the current file's folder.
    void ctrlNECtrlO() {
        JanelaDeTeste j(ComOPrograma);
        TFrmConfig& f = j.f;
        QVERIFY(j.Ativar());
        QVERIFY(QDir(j.pasta.dir.path()).mkdir(QStringLiteral("provas")));
        const QString tres = j.pasta.Caminho(QStringLiteral("provas/tres.cfg"));
        QVERIFY(Gravar(tres, CfgTres()));
        j.dialogos.arquivosAbrir << tres << QString();
        QTest::keyClick(f.SpeMaxGrupo, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(A::NumGrupos(f), 3);
        QCOMPARE(f.EdtArquivo->text(), QStringLiteral("tres.cfg"));

        QTest::keyClick(f.SpeMaxGrupo, Qt::Key_O, Qt::ControlModifier); // cancelled
        QCOMPARE(j.dialogos.Tipos(), (QStringList{QStringLiteral("abrir"), "abrir"}));
        QCOMPARE(QDir(j.dialogos.caixas[1].dialogo.diretorioInicial).absolutePath(),
                 QFileInfo(tres).absolutePath());

        Operador::Seta(f.SpeMaxGrupo, false);
        j.dialogos.respostas << Resposta::Nao;
        QTest::keyClick(f.SpeMaxGrupo, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(j.dialogos.caixas.last().tipo, QStringLiteral("pergunta"));
        QCOMPARE(j.dialogos.caixas.last().titulo, QStringLiteral("Quadrel"));
        QCOMPARE(A::NumGrupos(f), 1);
        QVERIFY(f.EdtArquivo->text().isEmpty());
        QCOMPARE(f.EdtArquivo->toolTip(), QStringLiteral("Arquivo atual"));
    }
};

QTEST_MAIN(TstArquivoAtalhos)
#include "tst_arquivo_atalhos.moc"
