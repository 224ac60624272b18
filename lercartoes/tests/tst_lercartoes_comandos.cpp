// lercartoes end to end, the commands around reading: a layout refused,
// verificar, usage and help, and what the manual page says.
#include "Argumentos.h"
#include "lercartoes/tests/apoio/ProvaLercartoes.h"

#include <QDir>
#include <QProcess>

using namespace ProvaLercartoes;
using LayoutTeste::Layout;

// Runs the built lercartoes program as a child process and checks its exit code and output; the
// manual page is read straight from its file. A slot ending in _data fills the table for the slot
// of the same name without that ending, which Qt Test then calls once per row, so a new case is
// usually just a new row.
class TstLercartoesComandos : public QObject, public Pasta {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and again before each data row, so no case
    // depends on what an earlier one left behind.
    void init() { Preparar(); }

    void layoutRecusado() {
        LayoutArquivo l = layoutProva();
        l.Grupos[2].LinhaInicial = 5; // a gap after group 1, in the file's line 12
        escreverLayout(layout_, l);
        for (const QString& comando : {QStringLiteral("ler"), QStringLiteral("decodificar")}) {
            const Execucao e = executar({comando, layout_});
            QCOMPARE(e.codigo, 2);
            QVERIFY2(e.erros.contains(": recusado: Linha 12: "), e.erros.constData());
            QVERIFY(e.saida.isEmpty());
        }
        // Checked once after the loop, so it must have stayed empty through both runs.
        QVERIFY(registro().isEmpty());
    }

    // Each row gives the names passed to verificar, the complete standard output line by line, and
    // the exit code. Warnings follow their own file's ok line and leave the code at 0.
    void verificar_data() {
        QTest::addColumn<QStringList>("arquivos");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<int>("codigo");
        QTest::newRow("ok") << QStringList{QStringLiteral("prova.cfg"), QStringLiteral("um.cfg")}
                            << QStringList{QStringLiteral("prova.cfg: ok (3 grupos, 7 linhas)"),
                                           QStringLiteral("um.cfg: ok (1 grupo, 1 linha)")}
                            << 0;
        // One refusal does not end the run: the four names each get their line, in the order
        // given, and the exit code becomes 1 even though prova.cfg is ok.
        QTest::newRow("recusados")
            << QStringList{QStringLiteral("prova.cfg"), QStringLiteral("onze.cfg"),
                           QStringLiteral("falta.cfg"), QStringLiteral("pasta")}
            << QStringList{QStringLiteral("prova.cfg: ok (3 grupos, 7 linhas)"),
                           QStringLiteral("onze.cfg: recusado: Linha 4: o número de grupos (11) "
                                          "deve estar entre 1 e 10."),
                           QStringLiteral("falta.cfg: recusado: o arquivo não existe."),
                           QStringLiteral("pasta: recusado: o arquivo é uma pasta.")}
            << 1;
        // Opened by the configurator, so "ok"; but the reading cannot use them as they are.
        QTest::newRow("avisos")
            << QStringList{QStringLiteral("cortado.cfg"), QStringLiteral("porta.cfg"),
                           QStringLiteral("forma.cfg"), QStringLiteral("tipo11.cfg")}
            << QStringList{QStringLiteral("cortado.cfg: ok (3 grupos, 7 linhas)"),
                           QStringLiteral("cortado.cfg: aviso: o arquivo termina dentro da máscara "
                                          "(100 de 1081 linhas): as quadrículas que faltam são "
                                          "lidas como não mascaradas"),
                           QStringLiteral("porta.cfg: ok (3 grupos, 7 linhas)"),
                           QStringLiteral("porta.cfg: aviso: a porta serial (10) está fora de 1 a "
                                          "9: ler precisa de --porta"),
                           QStringLiteral("forma.cfg: ok (3 grupos, 7 linhas)"),
                           QStringLiteral("forma.cfg: aviso: a forma de leitura (X) não é U nem B: "
                                          "ler recusa este layout"),
                           QStringLiteral("tipo11.cfg: ok (1 grupo, 2 linhas)"),
                           QStringLiteral("tipo11.cfg: aviso: o grupo 1 é do tipo 11, que não "
                                          "existe (0 a 10): não dá colunas"),
                           QStringLiteral("tipo11.cfg: aviso: nenhum grupo dá colunas: as linhas "
                                          "terão só cartao e erros")}
            << 0;
    }

    // Writes the same set of files for each row, whichever names the row uses. falta.cfg is
    // deliberately never written, which is what makes it the missing one.
    void verificar() {
        QFETCH(QStringList, arquivos);
        QFETCH(QStringList, esperado);
        QFETCH(int, codigo);
        QTemporaryDir pasta;
        escreverLayout(pasta.filePath(QStringLiteral("prova.cfg")), layoutProva());
        escreverLayout(pasta.filePath(QStringLiteral("um.cfg")), Layout({{"", 1, 0}}));
        LayoutArquivo onze = layoutProva();
        // Just the count changes, to one past the limit of 10; the groups themselves stay those of
        // layoutProva().
        onze.NumGrupos = 11;
        escreverLayout(pasta.filePath(QStringLiteral("onze.cfg")), onze);
        QVERIFY(QDir(pasta.path()).mkdir(QStringLiteral("pasta")));
        {
            const std::string bytes = EscreverConfiguracao(layoutProva());
            std::size_t corte = 0; // after the 20 lines before the mask and 100 of the mask
            // Each pass moves corte just past the next newline, so after 120 passes it is the byte
            // length of the first 120 lines, last newline included. The text must have that many
            // lines: a failed find gives npos, and adding 1 wraps corte back to 0.
            for (int n = 0; n < 120; ++n)
                corte = bytes.find('\n', corte) + 1;
            escrever(pasta.filePath(QStringLiteral("cortado.cfg")),
                     QByteArray(bytes.data(), static_cast<qsizetype>(corte)));
        }
        LayoutArquivo porta = layoutProva();
        // One past the top of the range 1 to 9, the nearest value that brings the warning.
        porta.PortaSerial = 10;
        escreverLayout(pasta.filePath(QStringLiteral("porta.cfg")), porta);
        LayoutArquivo forma = layoutProva();
        forma.FormaLeitura = 'X';
        escreverLayout(pasta.filePath(QStringLiteral("forma.cfg")), forma);
        // One group of 2 lines and type 11, hence "1 grupo, 2 linhas". Being the sole group, it
        // also brings the second warning, that no group gives columns.
        escreverLayout(pasta.filePath(QStringLiteral("tipo11.cfg")), Layout({{"Onze", 2, 11}}));
        QProcess p;
        // The names are passed relative to this folder, so the output shows them bare and the
        // expected lines need no temporary path.
        p.setWorkingDirectory(pasta.path());
        p.start(QStringLiteral(LERCARTOES_EXE),
                QStringList{QStringLiteral("verificar")} + arquivos);
        // Also false when the program could not be started, so that case fails here and not as a
        // puzzling difference in output.
        QVERIFY(p.waitForFinished(30000));
        // Compares the whole list, so an extra, missing or reordered line fails. SkipEmptyParts
        // drops the empty piece after the final newline.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                 esperado);
        QCOMPARE(p.exitCode(), codigo);
    }

    // Usage errors expect exit code 2, requests for help 0. The text is a fragment to be found,
    // not the full output.
    void usoEAjuda_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sem comando") << QStringList{} << 2 << QStringLiteral("falta o comando");
        QTest::newRow("opção errada") << QStringList{QStringLiteral("ler"), QStringLiteral("x.cfg"),
                                                     QStringLiteral("--porta=12")}
                                      << 2 << QStringLiteral("lercartoes ler --help");
        QTest::newRow("ajuda") << QStringList{QStringLiteral("--help")} << 0
                               << QStringLiteral("Uso: lercartoes COMANDO");
        QTest::newRow("ajuda de ler")
            << QStringList{QStringLiteral("ler"), QStringLiteral("--help")} << 0
            << QStringLiteral("--anexar");
        QTest::newRow("ajuda: zeros à esquerda")
            << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("zeros à esquerda");
        QTest::newRow("ajuda: tabulação")
            << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("--separador tab");
        QTest::newRow("ajuda de ler: a leitora simulada")
            << QStringList{QStringLiteral("ler"), QStringLiteral("--help")} << 0
            << QStringLiteral("VEXA800_INTERVALO_MS");
        // The fragment spans a line break, so rewrapping this paragraph of the help breaks the
        // row.
        QTest::newRow("ajuda de decodificar: o arquivo")
            << QStringList{QStringLiteral("decodificar"), QStringLiteral("--help")} << 0
            << QStringLiteral("uma linha\nvazia é um cartão em branco");
        QTest::newRow("ajuda de verificar")
            << QStringList{QStringLiteral("verificar"), QStringLiteral("-h")} << 0
            << QStringLiteral("NOME: ok (G grupos, L linhas)");
    }

    // The manual page says what the operator needs beyond the options.
    void manual_data() {
        QTest::addColumn<QString>("texto");
        // These are searched in the page's source, not its rendered form, hence the escaped
        // hyphens and the .B and .RB macros. Each text also serves as its row's name.
        for (const char* t :
             {"\\-\\-estrito", "\\-\\-version", "/dev/null", "Tipo da coluna: Texto",
              "zeros à esquerda", "xlsx", ".B \\-\\-separador tab", "ponto e vírgula",
              "Uma linha vazia é um cartão em branco", "marca de ordem de bytes", "VEXA800_CARTOES",
              "VEXA800_INTERVALO_MS", "VEXA800_FALHA", "VEXA800_REGISTRO", ".RB ( '=A1 )",
              "Questões (2):1", ".parcial", ": aviso: ", "fora do formato"})
            QTest::newRow(t) << QString::fromUtf8(t);
        // The reader's port range as the card's constants give it.
        const QString portas = QString::fromStdString(FaixaDePortas());
        // Both rows are built from the constants, so changing the port range fails here until the
        // manual page is changed too.
        QTest::newRow("porta fora da faixa") << QStringLiteral("fora de ") + portas;
        QTest::newRow("porta COM N") << QStringLiteral("(") + portas + QStringLiteral(")");
    }

    void manual() {
        QFETCH(QString, texto);
        QFile f(QStringLiteral(LERCARTOES_MANUAL));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(f.readAll()).contains(texto));
    }

    void usoEAjuda() {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        const Execucao e = executar(args);
        QCOMPARE(e.codigo, codigo);
        // The two streams are joined, so a row does not settle which of them carries the text.
        QVERIFY2(QString::fromUtf8(e.saida + e.erros).contains(texto),
                 (e.saida + e.erros).constData());
    }
};

// Needs no display: this main creates a QCoreApplication.
QTEST_GUILESS_MAIN(TstLercartoesComandos)
#include "tst_lercartoes_comandos.moc"
