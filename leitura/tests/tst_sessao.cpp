// The reading session: rows as ler writes them, continued after a kill with
// the next number, the review's reasons, the corrections kept apart.
#include "ArquivosDeTeste.h"
#include "Prova.h"
#include "Revisao.h"
#include "SessaoLeitura.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using Prova::Cartao;
using Prova::escrever;
using Prova::ler;

namespace {
// Builds the deck file's content, one card text per line with LF after each, the last included. An
// empty list gives an empty file, not a blank line, which decodificar would take for a blank card.
QByteArray baralho(const std::vector<std::string>& textos) {
    QByteArray b;
    for (const std::string& t : textos)
        b += QByteArray::fromStdString(t) + '\n';
    return b;
}

// What lercartoes decodificar makes of the same cards.
QByteArray decodificado(const QString& deck) {
    // The program runs as a separate process, so the expected bytes come through its own command
    // line rather than from the session class under test. Only standard output is returned and the
    // result of the wait is not looked at: a program that did not start gives an empty array,
    // which then fails the caller's comparison.
    QProcess p;
    p.start(QStringLiteral(LERCARTOES_EXE), {QStringLiteral("decodificar"), Prova::Layout(), deck,
                                             QStringLiteral("--separador"), QStringLiteral(";")});
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

// Makes n cards that differ from their neighbours but come out the same on each run. Card index k
// gets registration 12300 + k padded to seven digits, so k = 3 gives 0012303. The version
// alternates between 1 and 2, and the answer letter is 'A' + (q + k) % 5, so question 1 of the
// first card is B and question 5 is A.
std::vector<std::string> cartoes(int n) {
    std::vector<std::string> v;
    for (int k = 0; k < n; ++k) {
        Cartao c;
        c.Inscricao(QStringLiteral("%1").arg(12300 + k, 7, 10, QLatin1Char('0')).toStdString())
            .Versao(1 + k % 2);
        for (int q = 1; q <= 40; ++q)
            c.Resposta(q, std::string(1, static_cast<char>('A' + (q + k) % 5)));
        // One card in seven carries a reading error, starting at k = 3, where the card line is 9 +
        // 3 = 12. In the nine-card deck k = 3 is the sole one, and linhasComoDecodificar counts on
        // that when it expects one error there.
        if (k % 7 == 3)
            c.Erro(9 + k % 20, 4);
        v.push_back(c.Texto());
    }
    return v;
}

// Reduces the reasons to their wording, in the order given, so that a test can compare them with a
// plain list. A card without reasons gives an empty list.
QStringList textos(const std::vector<Motivo>& motivos) {
    QStringList l;
    for (const Motivo& m : motivos)
        l << QString::fromStdString(m.texto);
    return l;
}
} // namespace

// The tests share one temporary folder and mostly the same name, turma.csv. They stay independent
// because cleanup empties the folder after each function and each data row, and because sessions
// and reviews are locals that are gone by then.
class TstSessao : public QObject {
    Q_OBJECT
    QTemporaryDir pasta_;
    QString caminho(const char* nome) const { return pasta_.filePath(QString::fromUtf8(nome)); }

private slots:
    void init() { QVERIFY(pasta_.isValid()); }
    // Hidden files are listed too, since entryList leaves them out by default. A turma.csv left
    // behind would make the next test's Nova refuse the name.
    void cleanup() {
        for (const QString& f : QDir(pasta_.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(pasta_.filePath(f));
    }

    // Compares the session's file byte for byte with the output of decodificar for the same nine
    // cards. The session is still open when the file is read, so the rows have to be there already
    // and not wait for the destructor.
    void linhasComoDecodificar() {
        const std::vector<std::string> v = cartoes(9);
        escrever(caminho("baralho.txt"), baralho(v));
        SessaoLeitura s;
        QCOMPARE(s.Nova(caminho("turma.csv"), Prova::Carregar(), ';'), std::string());
        for (const std::string& t : v)
            QCOMPARE(s.Gravar(t), std::string());
        // Numbers start at 1, so after nine cards the next is 10, while Cartoes() is indexed from
        // 0: card 4 is at(3).
        QCOMPARE(s.ProximoNumero(), 10);
        const QByteArray esperado = decodificado(caminho("baralho.txt"));
        QVERIFY(esperado.startsWith("cartao;erros;"));
        QCOMPARE(ler(caminho("turma.csv")), esperado);
        QCOMPARE(s.Cartoes().at(3).erros, 1);
        QCOMPARE(s.Cartoes().at(3).texto, v[3]);
    }

    // Nova reports by its returned string: empty means success, any other text is the reason for
    // the refusal. A refused session must stay closed and leave the existing file as it was.
    void novaNaoSobrescreve() {
        escrever(caminho("turma.csv"), "outra coisa\r\n");
        SessaoLeitura s;
        QVERIFY(!s.Nova(caminho("turma.csv"), Prova::Carregar(), ';').empty());
        QVERIFY(!s.Aberta());
        QCOMPARE(ler(caminho("turma.csv")), QByteArray("outra coisa\r\n"));
    }

    // The card texts of another session under the name: refused before the
    // session file is made.
    void novaComOsCartoesDeOutra() {
        escrever(caminho("turma.cartoes.csv"), "cartao;texto\r\n1;000000000000\r\n");
        SessaoLeitura s;
        const std::string recusa = s.Nova(caminho("turma.csv"), Prova::Carregar(), ';');
        QVERIFY2(recusa.find("turma.cartoes.csv") != std::string::npos, recusa.c_str());
        QVERIFY(!QFileInfo::exists(caminho("turma.csv")));
        QCOMPARE(ler(caminho("turma.cartoes.csv")),
                 QByteArray("cartao;texto\r\n1;000000000000\r\n"));
    }

    // A session killed while it waits for a card loses none; continued, it
    // numbers on and ends as one reading of the whole deck would.
    void morteNoMeioDaSessao() {
        const std::vector<std::string> v = cartoes(150);
        escrever(caminho("inicio.txt"), baralho({v.begin(), v.begin() + 120}));
        escrever(caminho("resto.txt"), baralho({v.begin() + 120, v.end()}));
        escrever(caminho("todos.txt"), baralho(v));
        QProcess filho;
        filho.start(QStringLiteral(SESSAO_FILHO),
                    {Prova::Layout(), caminho("turma.csv"), caminho("inicio.txt")});
        // The output can arrive in pieces that split a line, so it is gathered here and searched
        // as a whole. The search text includes the line end, which means that only a finished line
        // counts.
        QByteArray dito;
        // Its lines end with CR LF on Windows.
        const auto disse120 = [&dito] {
            return dito.contains("gravado 120\n") || dito.contains("gravado 120\r\n");
        };
        // waitForReadyRead gives false when the child ends or stays silent for 30 seconds, so a
        // child that fails does not hang the test. The check after the loop then prints what it
        // did say.
        while (!disse120() && filho.waitForReadyRead(30000))
            dito += filho.readAllStandardOutput();
        QVERIFY2(disse120(), dito.constData());
        filho.kill(); // SIGKILL: no destructor, no flush, nothing runs
        QVERIFY(filho.waitForFinished(10000));
        // CrashExit shows that the kill ended the child. Had it finished by itself, its
        // destructors would have run and the test would prove nothing about a sudden death.
        QCOMPARE(filho.exitStatus(), QProcess::CrashExit);

        SessaoLeitura s;
        QCOMPARE(s.Continuar(caminho("turma.csv"), Prova::Carregar()), std::string());
        QCOMPARE(s.Cartoes().size(), std::size_t{120});
        // The number goes on from the rows found in the file: 120 cards give 121, which is the
        // number v[120] receives below. A restart at 1, or a gap, would show in the final
        // comparison with the whole deck.
        QCOMPARE(s.ProximoNumero(), 121);
        QCOMPARE(s.Cartoes().back().texto, v[119]);
        for (std::size_t k = 120; k < v.size(); ++k)
            QCOMPARE(s.Gravar(v[k]), std::string());
        QCOMPARE(ler(caminho("turma.csv")), decodificado(caminho("todos.txt")));
    }

    void continuarRecusa_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("outro layout")
            << QByteArray("cartao;erros;Nome:1\r\n1;0;A\r\n") << "cabeçalho";
        // A session made in a folder of its own supplies the true header for the layout, because
        // Nova writes it before any card comes. The row for the incomplete line therefore passes
        // the header check and is refused for its ending, a row "1;0;00123" cut off without a line
        // end.
        SessaoLeitura s;
        QTemporaryDir d;
        s.Nova(d.filePath("x.csv"), Prova::Carregar(), ';');
        const QByteArray cabecalho = ler(d.filePath("x.csv"));
        QTest::newRow("última linha incompleta") << cabecalho + "1;0;00123"
                                                 << "incompleta";
        QTest::newRow("não é uma leitura") << QByteArray("nome;turma\r\n") << "cartao";
    }
    // The expected reason is a fragment, so the rest of the message may change freely. The last
    // comparison holds Continuar to leaving a refused file untouched: the incomplete last line is
    // neither cut off nor completed.
    void continuarRecusa() {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, motivo);
        escrever(caminho("turma.csv"), conteudo);
        SessaoLeitura s;
        const QString recusa =
            QString::fromStdString(s.Continuar(caminho("turma.csv"), Prova::Carregar()));
        QVERIFY2(recusa.contains(motivo), qPrintable(recusa));
        QVERIFY(!s.Aberta());
        QCOMPARE(ler(caminho("turma.csv")), conteudo);
    }

    void motivos_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("esperado");
        // A lambda and not a shared card, since Resposta and Versao add marks to the card they are
        // called on. Each row starts from a fresh good card and spoils one thing, so exactly one
        // reason is expected.
        const auto bom = [] {
            Cartao c;
            c.Inscricao("0012345").Versao(1);
            for (int q = 1; q <= 40; ++q)
                c.Resposta(q, "C");
            return c;
        };
        QTest::newRow("limpo") << QString::fromStdString(bom().Texto()) << QStringList();
        // The 'X' goes on option A while C stays marked. The reading error takes precedence: one
        // reason is expected, and not also that of several marks.
        QTest::newRow("erro numa questão")
            << QString::fromStdString(bom().Resposta(21, "A", 'X').Texto())
            << QStringList{"erro de leitura em Questões:21"};
        // A card line takes 12 characters, so characters 12 to 23 are the second line. Writing
        // zeros over them removes one digit of the registration and leaves the length of the text,
        // and with it the place of the other lines, unchanged.
        QTest::newRow("inscrição sem um dígito")
            << QString::fromStdString(Cartao(bom()).Texto().substr(0, 12) + std::string(12, '0') +
                                      bom().Texto().substr(24))
            << QStringList{"inscrição ilegível (Inscrição)"};
        // Character 84 is 7 x 12, the start of the eighth card line, which holds the version. The
        // seven lines before it are the seven digits of the registration.
        QTest::newRow("versão em branco")
            << QString::fromStdString(bom().Texto().substr(0, 84) + std::string(12, '0') +
                                      bom().Texto().substr(96))
            << QStringList{"versão ausente (Versão:1)"};
        QTest::newRow("duas marcas numa questão")
            << QString::fromStdString(bom().Resposta(7, "E").Texto())
            << QStringList{"várias marcas em Questões:7"};
        QTest::newRow("duas versões") << QString::fromStdString(bom().Versao(2).Texto())
                                      << QStringList{"várias marcas em Versão:1"};
    }
    void motivos() {
        QFETCH(QString, texto);
        QFETCH(QStringList, esperado);
        SessaoLeitura s;
        QCOMPARE(s.Nova(caminho("turma.csv"), Prova::Carregar(), ';'), std::string());
        QCOMPARE(s.Gravar(texto.toStdString()), std::string());
        const Revisao r(s);
        QCOMPARE(textos(r.Motivos().at(0)), esperado);
    }

    // The reasons kept as cards come give the flags a review of the whole
    // session gives, after every card: registrations repeated late, three
    // times, illegible; cards set aside and corrected midway. Every card
    // whose reasons changed is among those the review names as changed.
    void motivosAoCrescerComoDoZero() {
        SessaoLeitura s;
        QCOMPARE(s.Nova(caminho("turma.csv"), Prova::Carregar(), ';'), std::string());
        // The review is made on the empty session and kept through the loop, so it has to take in
        // cards recorded after it was built. That is the incremental path, which doZero checks
        // from the start on each round.
        Revisao r(s);
        const auto todos = [](const Revisao& revisao) {
            std::vector<QStringList> l;
            for (const std::vector<Motivo>& m : revisao.Motivos())
                l.push_back(textos(m));
            return l;
        };
        std::vector<QStringList> antes;
        // For k from 40 to 58 the registration is (k * 7) % 40: k = 41 gives 287 % 40 = 7, k = 46
        // gives 2 and k = 47 gives 9. With k = 59 fixed at 7, registration 0012307 comes three
        // times, on cards 8, 42 and 60.
        for (int k = 0; k < 60; ++k) {
            Cartao c;
            // Registrations 0012300 to 0012339, some of them again later.
            const int aluno = k < 40 ? k : k == 59 ? 7 : (k * 7) % 40;
            c.Inscricao(
                 QStringLiteral("%1").arg(12300 + aluno, 7, 10, QLatin1Char('0')).toStdString())
                .Versao(1 + k % 2);
            for (int q = 1; q <= 40; ++q)
                c.Resposta(q, k % 9 == 4 && q == 3 ? "AB" : "C");
            if (k % 11 == 6)
                c.Erro(10, 3);
            std::string texto = c.Texto();
            if (k % 13 == 12)
                texto.replace(12 * 2, 12, std::string(12, '0')); // a registration digit unmarked
            QCOMPARE(s.Gravar(texto), std::string());
            if (k == 50) // card 47, registration 0012302 again, set aside
                QCOMPARE(r.Descartar(46, "em branco", "2026-01-01T10:00:00"), std::string());
            if (k == 55) // card 48, registration 0012309 again, corrected to one of its own
                QCOMPARE(r.Corrigir(47, 0, "0012399", "2026-01-01T10:01:00"), std::string());
            // Salvar has to come before doZero loads, because the fresh review learns of the
            // discard and the correction from the saved file alone. Without it the two would
            // differ from k = 50 on.
            const std::vector<QStringList> agora = todos(r);
            const std::vector<std::size_t> alterados = r.TomarAlterados();
            QCOMPARE(r.Salvar(), std::string());
            Revisao doZero(s);
            QCOMPARE(doZero.Carregar(), std::string());
            QCOMPARE(agora, todos(doZero));
            QCOMPARE(r.ARevisar(), static_cast<std::size_t>(std::count_if(
                                       agora.begin(), agora.end(),
                                       [](const QStringList& m) { return !m.isEmpty(); })));
            // A card counts as changed if it is new or its reasons differ from the previous round.
            // When card 42 repeats the registration of card 8, both must be named. The check goes
            // one way: naming a card that did not change is allowed.
            for (std::size_t j = 0; j < agora.size(); ++j)
                if (j >= antes.size() || antes[j] != agora[j])
                    QVERIFY2(
                        std::find(alterados.begin(), alterados.end(), j) != alterados.end(),
                        qPrintable(QStringLiteral("card %1 after card %2").arg(j + 1).arg(k + 1)));
            antes = agora;
        }
        // What the session holds: each kind of reason, repeats found late.
        const QStringList repetida{"inscrição repetida (Inscrição)"};
        QCOMPARE(antes[7], repetida); // 0012307 on cards 8, 42 and 60
        QCOMPARE(antes[41], repetida);
        QCOMPARE(antes[59], repetida);
        QCOMPARE(antes[2], QStringList()); // its repeat on card 47 set aside
        QCOMPARE(antes[9], QStringList()); // its repeat on card 48 corrected
        QCOMPARE(antes[17], QStringList{"erro de leitura em Questões:2"});
        QCOMPARE(antes[22], QStringList{"várias marcas em Questões:3"});
        // Card 56 (k = 55) carries 0012325, the number card 26 would have had. With a digit
        // unmarked, card 26 is illegible and does not count as repeated.
        QCOMPARE(antes[25], QStringList{"inscrição ilegível (Inscrição)"});
    }

    void inscricaoRepetida() {
        SessaoLeitura s;
        QCOMPARE(s.Nova(caminho("turma.csv"), Prova::Carregar(), ';'), std::string());
        s.Gravar(Cartao().Inscricao("0012345").Versao(1).Texto());
        s.Gravar(Cartao().Inscricao("0012346").Versao(1).Texto());
        s.Gravar(Cartao().Inscricao("0012345").Versao(2).Texto());
        Revisao r(s);
        // This is a copy, so it keeps the state before the discard; the check after Descartar has
        // to ask the review again.
        const auto m = r.Motivos();
        QCOMPARE(textos(m[0]), QStringList{"inscrição repetida (Inscrição)"});
        QCOMPARE(textos(m[1]), QStringList());
        QCOMPARE(textos(m[2]), QStringList{"inscrição repetida (Inscrição)"});
        // Set aside, the spoiled card no longer repeats the other.
        QCOMPARE(r.Descartar(2, "cartão rasurado", "2026-01-01T10:00:00"), std::string());
        QCOMPARE(textos(r.Motivos()[0]), QStringList());
        QCOMPARE(r.LinhasCorrigidas().size(), std::size_t{3}); // header and two cards
    }

    // The values a person may type for a column. A question takes its own letters in order, or
    // nothing for a blank; "?" stands for a reading error and is refused as a correction. A
    // registration needs all seven digits, so the six of 001239 are too few.
    void valorAceito_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("letra") << "Questões:3"
                               << "D" << true;
        QTest::newRow("branco") << "Questões:3"
                                << "" << true;
        QTest::newRow("duas em ordem") << "Questões:3"
                                       << "AC" << true;
        QTest::newRow("fora de ordem") << "Questões:3"
                                       << "CA" << false;
        QTest::newRow("letra que não há") << "Questões:3"
                                          << "F" << false;
        QTest::newRow("minúscula") << "Questões:3"
                                   << "d" << false;
        QTest::newRow("erro") << "Questões:3"
                              << "?" << false;
        QTest::newRow("inscrição") << "Inscrição"
                                   << "0012399" << true;
        QTest::newRow("inscrição curta") << "Inscrição"
                                         << "001239" << false;
        QTest::newRow("inscrição com letra") << "Inscrição"
                                             << "00123A9" << false;
        QTest::newRow("inscrição com erro") << "Inscrição"
                                            << "00123?9" << false;
        QTest::newRow("versão") << "Versão:1"
                                << "2" << true;
        QTest::newRow("versão letra") << "Versão:1"
                                      << "A" << false;
    }
    void valorAceito() {
        QFETCH(QString, item);
        QFETCH(QString, valor);
        QFETCH(bool, aceito);
        SessaoLeitura s;
        QCOMPARE(s.Nova(caminho("turma.csv"), Prova::Carregar(), ';'), std::string());
        const std::vector<std::string>& colunas = s.Decodificacao().Colunas();
        // A column name that is not found gives i equal to the number of columns, and the check
        // below stops the test before Aceita gets an index out of range.
        const auto i = static_cast<std::size_t>(
            std::find(colunas.begin(), colunas.end(), item.toStdString()) - colunas.begin());
        QVERIFY(i < colunas.size());
        QCOMPARE(s.Mapa().Aceita(i, valor.toStdString()), aceito);
    }

    // Corrections go to their own file; the read row stays as read.
    void correcoesAParte() {
        SessaoLeitura s;
        QCOMPARE(s.Nova(caminho("turma.csv"), Prova::Carregar(), ';'), std::string());
        s.Gravar(Cartao().Inscricao("0012345").Versao(1).Resposta(2, "B", 'X').Texto());
        s.Gravar(Cartao().Inscricao("0012346").Versao(2).Texto());
        const QByteArray lido = ler(caminho("turma.csv"));
        Revisao r(s);
        QCOMPARE(textos(r.Motivos()[0]), QStringList{"erro de leitura em Questões:2"});
        // Columns count from 0 without cartao and erros: Inscrição is 0, Versão:1 is 1, Questões:1
        // is 2. The refused "F" must leave the review unaltered, so nothing would be pending to
        // save.
        QVERIFY(!r.Corrigir(0, 2 + 1, "F", "t").empty()); // Questões:2 is column 3
        QVERIFY(!r.Alterada());
        QCOMPARE(r.Corrigir(0, 3, "B", "2026-01-01T10:00:00"), std::string());
        QVERIFY(r.Alterada());
        QCOMPARE(textos(r.Motivos()[0]), QStringList());
        // Two changes to the second card, of which Desfazer takes back just the latest. The
        // registration correction survives, and the saved file has no row for the discard.
        QCOMPARE(r.Corrigir(1, 0, "0012347", "2026-01-01T10:01:00"), std::string());
        QCOMPARE(r.Descartar(1, "em branco", "2026-01-01T10:02:00"), std::string());
        QVERIFY(r.Desfazer()); // the discard
        QCOMPARE(r.Salvar(), std::string());
        QVERIFY(!r.Alterada());
        QCOMPARE(ler(caminho("turma.csv")), lido);
        // The card column is the index plus one, lido keeps the value as read, even "?", and
        // quando is the text handed to Corrigir. Because the caller supplies the time, the whole
        // file can be compared byte for byte.
        QCOMPARE(ler(caminho("turma.correcoes.csv")),
                 QByteArray("cartao;item;lido;novo;quando\r\n"
                            "1;Questões:2;?;B;2026-01-01T10:00:00\r\n"
                            "2;Inscrição;0012346;0012347;2026-01-01T10:01:00\r\n"));
        // The corrected answers: the read file with those two values changed.
        QByteArray corrigido = lido;
        corrigido.replace(";?;", ";B;").replace("0012346", "0012347");
        QCOMPARE(QByteArray::fromStdString(r.RespostasCorrigidas()), corrigido);

        // A second session and review start from the files alone. Continuar brings back the rows
        // as read, and Carregar then lays the corrections over them, which must give the same
        // corrected answers as the first review.
        SessaoLeitura outra;
        QCOMPARE(outra.Continuar(caminho("turma.csv"), Prova::Carregar()), std::string());
        Revisao depois(outra);
        QCOMPARE(depois.Carregar(), std::string());
        QCOMPARE(depois.Correcoes().size(), std::size_t{2});
        QCOMPARE(depois.Valores(1)[0], std::string("0012347"));
        QCOMPARE(depois.RespostasCorrigidas(), r.RespostasCorrigidas());
    }
};

// Supplies a main with a core application and no window system. The moc file included next is
// needed because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TstSessao)
#include "tst_sessao.moc"
