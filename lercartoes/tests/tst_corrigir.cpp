// lercartoes corrigir end to end: the built program run on files as an
// operator runs it, from a decoded deck to the grades; every refusal with its
// Portuguese message, exit 2 and no output file left behind.
#include "ArquivoConfiguracao.h"

#include "lercartoes/tests/apoio/Execucao.h"
#include "planilha/tests/apoio/LeitorXlsx.h"
#include "respostas/tests/apoio/LayoutTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray Cabecalho = "cartao,erros,Inscrição,Versão:1,Q:1,Q:2,Q:3\r\n";

QByteArray crlf(const QList<QByteArray>& linhas) {
    QByteArray b;
    for (const QByteArray& l : linhas)
        b += l + "\r\n";
    return b;
}

} // namespace

class TstCorrigir : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString caminho(const QString& nome) const { return dir_.filePath(nome); }

    void escrever(const QString& nome, const QByteArray& bytes) {
        QFile f(caminho(nome));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    static QByteArray ler(const QString& nome) {
        QFile f(nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    Execucao executar(const QStringList& args, const QByteArray& entrada = {}) {
        return ExecutarLercartoes(args, entrada, {}, dir_.path());
    }

    // The folder's files, temporary ones included.
    QStringList arquivos() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private slots:
    void init() {
        for (const QString& nome : arquivos())
            QFile::remove(caminho(nome));
    }

    // From a deck through decodificar to the grades: the answers file exactly
    // as the program writes it. Card 1 decodes to "092,A,?,,E,,": Q:1 right,
    // Q:2 read error, Q:3 blank, Q:4 right, Q:5 annulled; card 2 is blank.
    void doBaralhoANotas() {
        LayoutArquivo l =
            LayoutTeste::Layout({{"Inscrição", 3, 1}, {"Questões", 3, 3}, {"Binário", 1, 0}});
        l.PortaSerial = 2;
        l.FormaLeitura = 'U';
        const std::string cfg = EscreverConfiguracao(l);
        escrever(QStringLiteral("prova.cfg"),
                 QByteArray(cfg.data(), static_cast<qsizetype>(cfg.size())));
        const QByteArray cartao1 =
            LayoutTeste::Cartao({"001000000000", "000000000001", "000010000000", "010000000001",
                                 "0X0000000000", "000000000000", "110000000000"});
        escrever(QStringLiteral("cartoes.txt"), crlf({cartao1, "", cartao1}));
        const Execucao d =
            executar({"decodificar", "prova.cfg", "cartoes.txt", "--saida", "respostas.csv"});
        QVERIFY2(d.codigo == 0, d.erros.constData());
        escrever(QStringLiteral("gabarito.csv"),
                 crlf({"cartao,erros,Inscrição,Questões:1,Questões:2,Questões:3,Questões:4,"
                       "Questões:5,Questões:6,Binário:1",
                       "G,0,,A,B,C,E,*,,"}));

        const Execucao e = executar(
            {"corrigir", "respostas.csv", "--gabarito", "gabarito.csv", "--saida", "notas.csv"});
        QVERIFY2(e.codigo == 0, e.erros.constData());
        QCOMPARE(ler(caminho("notas.csv")),
                 crlf({"cartao,Inscrição,certas,erradas,brancas,ilegiveis,pontos,nota,posicao,"
                       "percentual,percentil,motivo",
                       "1,092,3,0,1,1,3.00,6.00,1,60.00,66.67,resposta com erro de leitura; "
                       "inscrição repetida",
                       "2,---,1,0,4,0,1.00,2.00,3,20.00,16.67,inscrição ilegível",
                       "3,092,3,0,1,1,3.00,6.00,1,60.00,66.67,resposta com erro de leitura; "
                       "inscrição repetida"}));
        QCOMPARE(e.saida, QByteArray());
        const QList<QByteArray> erros = e.erros.split('\n');
        QVERIFY(erros.contains("lercartoes: revisar: cartão 1 (inscrição 092): resposta com erro "
                               "de leitura"));
        QVERIFY(erros.contains("lercartoes: revisar: cartão 1 (inscrição 092): inscrição "
                               "repetida"));
        QVERIFY(erros.contains("lercartoes: revisar: cartão 2 (inscrição ---): inscrição "
                               "ilegível"));
        QVERIFY2(e.erros.contains("3 cartões corrigidos de 3 (5 itens para revisar), notas "
                                  "gravadas no arquivo notas.csv."),
                 e.erros.constData());
    }

    // With the cards' layout (--layout), a key value the question cannot
    // give is refused, naming the column and the value; without it, the
    // same key is graded as before.
    void gabaritoForaDasOpcoes_data() {
        QTest::addColumn<QByteArray>("chave");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("erro");
        QTest::newRow("F numa questão de A a E")
            << QByteArray("G,0,,F,B,C,E,*,,") << 2
            << QByteArray("lercartoes: gabarito.csv: o gabarito tem na coluna Questões:1 o valor "
                          "\"F\", que nenhum cartão dá: a questão só tem as opções ABCDE "
                          "(layout prova.cfg)");
        QTest::newRow("duas marcas, uma fora") << QByteArray("G,0,,A,BF,C,E,*,,") << 2
                                               << QByteArray("coluna Questões:2 o valor \"BF\"");
        QTest::newRow("alternativa fora") << QByteArray("G,0,,A,B,C|Z,E,*,,") << 2
                                          << QByteArray("coluna Questões:3 o valor \"Z\"");
        QTest::newRow("tudo nas opções") << QByteArray("G,0,,A,B|D,AC,E,*,,") << 0 << QByteArray();
    }
    void gabaritoForaDasOpcoes() {
        QFETCH(QByteArray, chave);
        QFETCH(int, codigo);
        QFETCH(QByteArray, erro);
        doBaralhoANotas();
        QFile::remove(caminho("notas.csv"));
        escrever(QStringLiteral("gabarito.csv"),
                 crlf({"cartao,erros,Inscrição,Questões:1,Questões:2,Questões:3,Questões:4,"
                       "Questões:5,Questões:6,Binário:1",
                       chave}));
        const Execucao e = executar(
            {"corrigir", "respostas.csv", "--gabarito", "gabarito.csv", "--layout", "prova.cfg"});
        QVERIFY2(e.codigo == codigo, e.erros.constData());
        QVERIFY2(e.erros.contains(erro), e.erros.constData());
        if (codigo != 0) {
            QCOMPARE(e.saida, QByteArray());
            // Without the layout the question's options are not known.
            const Execucao semLayout =
                executar({"corrigir", "respostas.csv", "--gabarito", "gabarito.csv"});
            QVERIFY2(semLayout.codigo == 0, semLayout.erros.constData());
        }
    }

    // The same grading as a workbook and a printed report: the registration
    // kept as text, the grades numbers, every sheet; a report that cannot be
    // written stops the work before the workbook is written.
    void planilhaERelatorio() {
        doBaralhoANotas();
        QFile::remove(caminho("notas.csv"));
        const Execucao e =
            executar({"corrigir", "respostas.csv", "--gabarito", "gabarito.csv", "--saida",
                      "notas.xlsx", "--relatorio", "relatorio.pdf", "--aprovacao", "5"});
        QVERIFY2(e.codigo == 0, e.erros.constData());
        QVERIFY2(e.erros.contains("notas gravadas no arquivo notas.xlsx, relatório no arquivo "
                                  "relatorio.pdf."),
                 e.erros.constData());
        const LeitorXlsx::Pasta p(caminho("notas.xlsx"));
        QCOMPARE(p.Folhas(), (QStringList{"Notas", "Itens", "Resumo", "Revisar"}));
        const auto notas = p.Celulas(QStringLiteral("Notas"));
        QCOMPARE(notas.value("B1").valor, QStringLiteral("Inscrição"));
        QVERIFY(notas.value("B2").texto());
        QCOMPARE(notas.value("B2").valor, QStringLiteral("092"));
        QString colunaNota;
        for (char c = 'A'; c <= 'Z' && colunaNota.isEmpty(); ++c)
            if (notas.value(QString(QChar(c)) + "1").valor == QStringLiteral("nota"))
                colunaNota = QString(QChar(c));
        QVERIFY(!colunaNota.isEmpty());
        QVERIFY(notas.value(colunaNota + "2").numero());
        QCOMPARE(notas.value(colunaNota + "2").valor.toDouble(), 6.0);
        QVERIFY(p.Celulas(QStringLiteral("Revisar")).size() > 3);
        QVERIFY(ler(caminho("relatorio.pdf")).startsWith("%PDF"));
        QCOMPARE(arquivos(), (QStringList{"cartoes.txt", "gabarito.csv", "notas.xlsx", "prova.cfg",
                                          "relatorio.pdf", "respostas.csv"}));

        QFile::remove(caminho("notas.xlsx"));
        const Execucao falha =
            executar({"corrigir", "respostas.csv", "--gabarito", "gabarito.csv", "--saida",
                      "notas.xlsx", "--relatorio", "sem-pasta/relatorio.pdf"});
        QCOMPARE(falha.codigo, 2); // refused before the work: its folder is missing
        QVERIFY2(falha.erros.contains("sem-pasta"), falha.erros.constData());
        QCOMPARE(arquivos(), (QStringList{"cartoes.txt", "gabarito.csv", "prova.cfg",
                                          "relatorio.pdf", "respostas.csv"}));
    }

    // Standard input to standard output; the answers' separator unless
    // --separador; a decimal comma with ';'. Versions, the class list and
    // the pass mark.
    void entradaESaidaPadrao_data() {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QByteArray>("esperado");
        // Card 1: 100 % of the points, card 2: 1.375 of 4.5; each first and
        // second of class 3A; Carla, listed with no card, a row of her own.
        QTest::newRow("separador das respostas")
            << QStringList{}
            << crlf(
                   {"cartao;Inscrição;Nome;Turma;versao;certas;erradas;brancas;ilegiveis;"
                    "pontos;nota;situacao;posicao;percentual;percentil;posicao_turma;motivo",
                    "1;0012345;\"Ana; a Filha\";3A;A;3;0;0;0;4,50;10,00;aprovado;1;100,00;75,00;1;",
                    "2;0012346;Bruno;3A;B;1;2;0;0;1,38;3,06;reprovado;2;30,56;25,00;2;",
                    "3;0012399;;;AB;;;;;;;;;;;;\"versão não reconhecida; inscrição fora da "
                    "turma\"",
                    ";0099999;Carla;3B;;;;;;;;;;;;;ausente"});
        QTest::newRow("--separador ,")
            << QStringList{"--separador", ","}
            << crlf({"cartao,Inscrição,Nome,Turma,versao,certas,erradas,brancas,ilegiveis,"
                     "pontos,nota,situacao,posicao,percentual,percentil,posicao_turma,motivo",
                     "1,0012345,Ana; a Filha,3A,A,3,0,0,0,4.50,10.00,aprovado,1,100.00,75.00,1,",
                     "2,0012346,Bruno,3A,B,1,2,0,0,1.38,3.06,reprovado,2,30.56,25.00,2,",
                     "3,0012399,,,AB,,,,,,,,,,,,versão não reconhecida; inscrição fora da turma",
                     ",0099999,Carla,3B,,,,,,,,,,,,,ausente"});
    }

    void entradaESaidaPadrao() {
        QFETCH(QStringList, extra);
        QFETCH(QByteArray, esperado);
        // Weights 1, 2, 1.5: maximum 4.5. Card 2 (version B): Q:2 right, two
        // wrong: 2 - 0.25 - 0.375 = 1.375.
        escrever(QStringLiteral("g.csv"), crlf({"cartao;erros;Inscrição;Versão:1;Q:1;Q:2;Q:3",
                                                "A;0;;;A;B;C", "B;0;;;C;B;A", "peso;;;;1;2;1,5"}));
        escrever(QStringLiteral("turma.csv"),
                 crlf({"Inscrição\tNome\tTurma", "0012345\tAna; a Filha\t3A", "0012346\tBruno\t3A",
                       "0099999\tCarla\t3B"}));
        const QByteArray respostas =
            crlf({"cartao;erros;Inscrição;Versão:1;Q:1;Q:2;Q:3", "1;0;0012345;A;A;B;C",
                  "2;0;0012346;B;A;B;C", "3;0;0012399;AB;A;B;C"});
        const Execucao e =
            executar(QStringList{"corrigir", "-", "--gabarito", "g.csv", "--versao", "Versão:1",
                                 "--turma", "turma.csv", "--errada", "-0,25", "--aprovacao", "6"} +
                         extra,
                     respostas);
        QVERIFY2(e.codigo == 0, e.erros.constData());
        QCOMPARE(e.saida, esperado);
        QVERIFY(e.erros.contains("lercartoes: revisar: cartão 3 (inscrição 0012399): versão não "
                                 "reconhecida\n"));
        QVERIFY(e.erros.contains("lercartoes: revisar: cartão 3 (inscrição 0012399): inscrição "
                                 "fora da turma\n"));
        QVERIFY(e.erros.contains("lercartoes: revisar: inscrição 0099999: ausente\n"));
        QVERIFY(e.erros.contains("2 cartões corrigidos de 3 (3 itens para revisar)"));
    }

    // Every bad input: a Portuguese message naming the cause, exit 2, and
    // no file written (nor a temporary one left).
    void recusas_data() {
        QTest::addColumn<QByteArray>("respostas");
        QTest::addColumn<QByteArray>("gabarito");
        QTest::addColumn<QByteArray>("turma"); // none when empty
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("mensagem");
        const QByteArray r = Cabecalho + crlf({"1,0,001,A,A,B,C", "2,0,002,A,A,B,C"});
        const QByteArray g = Cabecalho + crlf({"A,0,,,A,B,C"});
        QTest::newRow("coluna desconhecida no gabarito")
            << r << crlf({"cartao,erros,Q:1,Q:7", "A,0,A,B"}) << QByteArray() << QStringList{}
            << "g.csv: a coluna Q:7 do gabarito não existe nas respostas";
        QTest::newRow("duas linhas para uma versão")
            << r << Cabecalho + crlf({"A,0,,,A,B,C", "A,0,,,B,B,C"}) << QByteArray()
            << QStringList{"--versao", "Versão:1"}
            << "g.csv: o gabarito tem duas linhas para a versão A";
        QTest::newRow("peso que não é número")
            << r << g + crlf({"peso,,,,1,dois,1"}) << QByteArray() << QStringList{}
            << "g.csv: o peso da coluna Q:2 não é um número maior ou igual a zero: dois";
        QTest::newRow("lista da turma sem cabeçalho")
            << r << g << crlf({"001;Ana", "002;Bruno"}) << QStringList{}
            << "turma.csv: a lista da turma não tem cabeçalho";
        QTest::newRow("respostas que não são do lercartoes")
            << crlf({"nome,nota", "Ana,10"}) << g << QByteArray() << QStringList{}
            << "o arquivo de respostas respostas.csv não é um CSV do lercartoes";
        QTest::newRow("respostas sem a coluna erros")
            << crlf({"cartao,Q:1", "1,A"}) << crlf({"cartao,Q:1", "A,A"}) << QByteArray()
            << QStringList{} << "o arquivo de respostas não é um CSV do lercartoes";
        QTest::newRow("linha com campos a menos")
            << r + crlf({"3,0,003,A,A"}) << g << QByteArray() << QStringList{}
            << "a linha 4 do arquivo de respostas respostas.csv tem 5 campos, e o cabeçalho 7";
        QTest::newRow("aspas não fechadas")
            << r + crlf({"3,0,\"003,A,A,B,C"}) << g << QByteArray() << QStringList{}
            << "aspas abertas e não fechadas a partir da linha 4";
        QTest::newRow("gabarito que não existe")
            << r << QByteArray() << QByteArray() << QStringList{"--gabarito", "nenhum.csv"}
            << "o gabarito nenhum.csv não existe";
        QTest::newRow("gabarito sem cabeçalho do lercartoes")
            << r << crlf({"A,0,,,A,B,C"}) << QByteArray() << QStringList{}
            << "o gabarito g.csv não é um CSV do lercartoes";
        QTest::newRow("várias linhas sem --versao")
            << r << Cabecalho + crlf({"A,0,,,A,B,C", "B,0,,,B,B,C"}) << QByteArray()
            << QStringList{} << "use --versao COLUNA";
        QTest::newRow("coluna de versão desconhecida")
            << r << g << QByteArray() << QStringList{"--versao", "Prova"}
            << "a coluna Prova (--versao) não existe nas respostas";
        QTest::newRow("versões de outros nomes")
            << Cabecalho + crlf({"1,0,001,1,A,B,C", "2,0,002,2,A,B,C"})
            << Cabecalho + crlf({"A,0,,,A,B,C", "B,0,,,A,B,C"}) << QByteArray()
            << QStringList{"--versao", "Versão:1"}
            << "nenhum cartão tem uma versão do gabarito: o gabarito tem A, B, e os cartões têm "
               "1, 2 na coluna Versão:1; nada foi gravado";
        QTest::newRow("lista de revisão que já existe")
            << r << g << QByteArray() << QStringList{"--revisar", "g.csv.pdf"}
            << "a lista de revisão g.csv.pdf já existe";
        QTest::newRow("só o cabeçalho")
            << Cabecalho << g << QByteArray() << QStringList{}
            << "o arquivo de respostas respostas.csv não tem nenhum cartão, só o cabeçalho";
        QTest::newRow("o gabarito dado como respostas")
            << g + crlf({"peso,,,,1,2,1"}) << g << QByteArray() << QStringList{}
            << "tem uma linha \"peso\": parece um gabarito, não as respostas";
        QTest::newRow("saída numa pasta que não existe")
            << r << g << QByteArray() << QStringList{"--saida", "falta/notas.csv"}
            << "o arquivo de saída falta/notas.csv não pode ser criado: a pasta";
        QTest::newRow("relatório numa pasta que não existe")
            << r << g << QByteArray() << QStringList{"--relatorio", "falta/r.pdf"}
            << "o relatório falta/r.pdf não pode ser criado: a pasta";
        QTest::newRow("relatório que já existe")
            << r << g << QByteArray() << QStringList{"--relatorio", "g.csv.pdf"}
            << "o relatório g.csv.pdf já existe";
    }

    void recusas() {
        QFETCH(QByteArray, respostas);
        QFETCH(QByteArray, gabarito);
        QFETCH(QByteArray, turma);
        QFETCH(QStringList, extra);
        QFETCH(QString, mensagem);
        escrever(QStringLiteral("respostas.csv"), respostas);
        escrever(QStringLiteral("g.csv"), gabarito);
        escrever(QStringLiteral("g.csv.pdf"), "%PDF");
        QStringList args{"corrigir", "respostas.csv"};
        if (!extra.contains("--saida"))
            args << "--saida"
                 << "notas.csv";
        if (!extra.contains("--gabarito"))
            args << "--gabarito"
                 << "g.csv";
        if (!turma.isEmpty()) {
            escrever(QStringLiteral("turma.csv"), turma);
            args << "--turma"
                 << "turma.csv";
        }
        const QStringList antes = arquivos();
        const Execucao e = executar(args + extra);
        QCOMPARE(e.codigo, 2);
        QVERIFY2(QString::fromUtf8(e.erros).contains(mensagem), e.erros.constData());
        QVERIFY(e.erros.startsWith("lercartoes: "));
        QCOMPARE(arquivos(), antes);
        QCOMPARE(e.saida, QByteArray());
    }

    // To standard output, a refusal met in the rows leaves it empty: not even the header.
    void recusaNaSaidaPadraoNadaEscreve() {
        escrever(QStringLiteral("g.csv"), Cabecalho + crlf({"A,0,,,A,B,C"}));
        const Execucao e = executar({"corrigir", "-", "--gabarito", "g.csv"},
                                    Cabecalho + crlf({"1,0,001,A,A,B,C", "2,0,002,A,A,B"}));
        QCOMPARE(e.codigo, 2);
        QVERIFY2(e.erros.contains("a linha 3 da entrada padrão tem 6 campos, e o cabeçalho 7"),
                 e.erros.constData());
        QCOMPARE(e.saida, QByteArray());
    }

    // An existing output file is never overwritten, and the work is not done.
    void saidaExistente_data() {
        QTest::addColumn<QString>("saida");
        QTest::newRow("csv") << QStringLiteral("notas.csv");
        QTest::newRow("xlsx") << QStringLiteral("notas.xlsx");
    }

    void saidaExistente() {
        QFETCH(QString, saida);
        escrever(QStringLiteral("respostas.csv"), Cabecalho + crlf({"1,0,001,A,A,B,C"}));
        escrever(QStringLiteral("g.csv"), Cabecalho + crlf({"A,0,,,A,B,C"}));
        escrever(saida, "antes");
        const Execucao e =
            executar({"corrigir", "respostas.csv", "--gabarito", "g.csv", "--saida", saida});
        QCOMPARE(e.codigo, 2);
        QVERIFY2(e.erros.contains("já existe"), e.erros.constData());
        QCOMPARE(ler(caminho(saida)), QByteArray("antes"));
        QVERIFY(!e.erros.contains("revisar"));
    }

    // Many cards to review: the first 100 named, then one line; all counted.
    void revisaoLimitada() {
        QByteArray respostas = Cabecalho;
        for (int i = 1; i <= 150; ++i)
            respostas += QByteArray::number(i) + ",0,00-" + QByteArray::number(i) + ",A,A,B,C\r\n";
        escrever(QStringLiteral("respostas.csv"), respostas);
        escrever(QStringLiteral("g.csv"), Cabecalho + crlf({"A,0,,,A,B,C"}));
        const Execucao e = executar({"corrigir", "respostas.csv", "--gabarito", "g.csv"});
        QCOMPARE(e.codigo, 0);
        QCOMPARE(e.erros.count("lercartoes: revisar: "), 100);
        QVERIFY(e.erros.contains("lercartoes: mais itens para revisar: só são contados no resumo"));
        // The whole list to a file, in the answers' order.
        const Execucao f = executar(
            {"corrigir", "respostas.csv", "--gabarito", "g.csv", "--revisar", "revisar.csv"});
        QCOMPARE(f.codigo, 0);
        QVERIFY(f.erros.contains("todos estão na lista de revisão (--revisar)"));
        QVERIFY2(f.erros.contains("lista de revisão no arquivo revisar.csv"), f.erros.constData());
        const QList<QByteArray> revisar = ler(caminho("revisar.csv")).split('\n');
        QCOMPARE(revisar.size(), 152); // the header, 150 rows, after the last CR LF
        QCOMPARE(revisar[0], QByteArray("cartao,Inscrição,motivo\r"));
        QCOMPARE(revisar[150], QByteArray("150,00-150,inscrição ilegível\r"));
        QVERIFY(e.erros.contains("150 cartões corrigidos de 150 (150 itens para revisar)"));
        QCOMPARE(e.saida.count("\r\n"), 151);
    }

    void ajuda() {
        const Execucao e = executar({"corrigir", "--help"});
        QCOMPARE(e.codigo, 0);
        QVERIFY(e.saida.startsWith("Uso: lercartoes corrigir RESPOSTAS.csv --gabarito"));
        const Execucao g = executar({"--help"});
        QVERIFY(g.saida.contains("corrigir RESPOSTAS.csv --gabarito GABARITO.csv"));
    }

    // The manual page describes the command.
    void manual_data() {
        QTest::addColumn<QString>("texto");
        for (const char* t :
             {"corrigir", "\\-\\-gabarito", "\\-\\-versao", "\\-\\-errada", "\\-\\-aprovacao",
              "\\-\\-turma", "\\-\\-inscricao", "\\-\\-relatorio", "ausente", "peso", "KR20",
              "\\-\\-facil", "\\-\\-dificil", "\\-\\-discrimina", "\\-\\-distrator\\-cartoes",
              "\\-\\-distrator\\-parcela"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }

    void manual() {
        QFETCH(QString, texto);
        QFile f(QStringLiteral(LERCARTOES_MANUAL));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(f.readAll()).contains(texto));
    }
};

QTEST_GUILESS_MAIN(TstCorrigir)
#include "tst_corrigir.moc"
