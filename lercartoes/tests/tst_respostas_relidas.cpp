// The answers file read again for the workbook: the rows graded come back as
// they were, and a file changed in any way between the two readings (an
// answer, a card's number, a row more or less, gone) is said, never shown.
#include "RespostasRelidas.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The replacements in mudou_data must match these bytes exactly, or the changed file would equal
// this one. The accented letters of "Inscrição" are the only text outside ASCII, so they alone
// tell the UTF-8 and Windows-1252 cases apart.
const QByteArray Original = "cartao,erros,Inscrição,Q:1,Q:2\r\n"
                            "1,0,0011,A,B\r\n"
                            "2,0,0012,AC,\r\n"
                            "3,1,0013,?,D\r\n";

// The card numbers in r.cartoes are views into the blocks held by r.textos, so the views last only
// as long as r does.
struct Lido {
    ResultadoCorrecao r;
    std::uint64_t impressao = 0;
    bool cp1252 = false;
};

// The first reading, as corrigir makes it: each card's number kept, the rows
// converted to UTF-8 and fingerprinted.
Lido lerUmaVez(const QByteArray& bytes) {
    Lido l;
    std::size_t i = 0;
    // Plays the part of a file: each call hands over at most maximo bytes from position i, and
    // returns 0 once i has reached the end.
    Csv::LeitorCsv leitor([&](char* destino, std::size_t maximo) {
        const std::size_t n = std::min(maximo, static_cast<std::size_t>(bytes.size()) - i);
        std::memcpy(destino, bytes.constData() + i, n);
        i += n;
        return static_cast<std::ptrdiff_t>(n);
    });
    leitor.DefinirSeparador(',');
    TextoRespostas texto;
    ImpressaoRespostas impressao;
    std::vector<std::string_view> campos;
    leitor.Proxima(campos);
    l.cp1252 = !texto.Utf8(campos);
    texto.Converter(campos);
    l.r.colunasRespostas.assign(campos.begin(), campos.end());
    // The header enters the fingerprint before the rows, which is why a renamed column can be
    // noticed although every row is the same.
    impressao.Acrescentar(campos);
    while (leitor.Proxima(campos)) {
        texto.Converter(campos);
        impressao.Acrescentar(campos);
        // campos is refilled on each turn, so the number is copied to a heap block of its own. Its
        // address stays the same when the block moves into textos and when textos grows, which
        // keeps the view in n valid.
        auto bloco = std::make_unique<char[]>(campos[0].size());
        std::memcpy(bloco.get(), campos[0].data(), campos[0].size());
        NotaCartao n;
        n.cartao = std::string_view(bloco.get(), campos[0].size());
        l.r.textos.push_back(std::move(bloco));
        l.r.cartoes.push_back(n);
    }
    l.impressao = impressao.Valor();
    return l;
}

} // namespace

class TstRespostasRelidas : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString arquivo() const { return dir_.filePath(QStringLiteral("respostas.csv")); }
    void escrever(const QByteArray& bytes) {
        QFile f(arquivo());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

private slots:
    // Read twice: every row as graded (converted from Windows-1252 alike).
    void igual_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8") << Original;
        // Both ç and ã have the same single byte in Latin-1 and in Windows-1252, so toLatin1
        // yields a proper Windows-1252 file that is not valid UTF-8.
        QTest::newRow("Windows-1252") << QString::fromUtf8(Original).toLatin1();
    }
    void igual() {
        QFETCH(QByteArray, bytes);
        escrever(bytes);
        const Lido l = lerUmaVez(bytes);
        RespostasRelidas relidas(QFile::encodeName(arquivo()).toStdString(), ',', l.impressao, l.r);
        std::vector<std::string_view> campos;
        std::string erro;
        for (std::size_t i = 0; i < l.r.cartoes.size(); ++i) {
            QVERIFY2(relidas.Linha(i, campos, erro), erro.c_str());
            QCOMPARE(campos.size(), std::size_t{5});
            QCOMPARE(campos[0], l.r.cartoes[i].cartao);
        }
        // campos still holds the last row given, that of card 3, whose first answer is "?".
        QCOMPARE(campos[3], std::string_view("?"));
        QVERIFY2(relidas.Concluir(erro), erro.c_str());
    }

    // The file as it is when read again; the row where that is seen (-1: at
    // the end, once every row was given).
    void mudou_data() {
        QTest::addColumn<QByteArray>("depois");
        QTest::addColumn<int>("linhaDoErro");
        QTest::addColumn<QString>("mensagem");
        const QString mudou = QStringLiteral("mudou durante a correção");
        // Card number and field count stay the same here, so the three rows are given and only
        // Concluir can refuse the file.
        QByteArray resposta = Original;
        resposta.replace("1,0,0011,A,B", "1,0,0011,A,C");
        QTest::newRow("uma resposta") << resposta << -1 << mudou;
        // Card 2 turns into 7, which no longer agrees with the graded number at index 1, so the
        // second row is refused.
        QByteArray numero = Original;
        numero.replace("2,0,0012", "7,0,0012");
        QTest::newRow("o número de um cartão") << numero << 1 << mudou;
        QTest::newRow("uma linha a mais") << Original + "4,0,0014,B,B\r\n" << -1 << mudou;
        QByteArray menos = Original;
        menos.chop(QByteArrayView("3,1,0013,?,D\r\n").size());
        QTest::newRow("uma linha a menos") << menos << 2 << mudou;
        QByteArray campo = Original;
        campo.replace("3,1,0013,?,D", "3,1,0013,?,D,E");
        QTest::newRow("um campo a mais") << campo << 2 << mudou;
        QByteArray cabecalho = Original;
        cabecalho.replace("Q:2", "Q:3");
        QTest::newRow("o cabeçalho") << cabecalho << -1 << mudou;
        // Empty bytes tell mudou to remove the file instead of writing it. The failure then shows
        // at the first row, index 0, with a message of its own.
        QTest::newRow("apagado") << QByteArray() << 0 << QStringLiteral("não foi possível abrir");
    }
    void mudou() {
        QFETCH(QByteArray, depois);
        QFETCH(int, linhaDoErro);
        QFETCH(QString, mensagem);
        escrever(Original);
        const Lido l = lerUmaVez(Original);
        if (depois.isEmpty())
            QVERIFY(QFile::remove(arquivo()));
        else
            escrever(depois);
        RespostasRelidas relidas(QFile::encodeName(arquivo()).toStdString(), ',', l.impressao, l.r);
        std::vector<std::string_view> campos;
        std::string erro;
        int falhou = -1;
        // Stops at the first refused row, so that erro keeps the message of that row for the last
        // check.
        for (std::size_t i = 0; i < l.r.cartoes.size() && falhou < 0; ++i)
            if (!relidas.Linha(i, campos, erro))
                falhou = static_cast<int>(i);
        QCOMPARE(falhou, linhaDoErro);
        if (falhou < 0)
            QVERIFY(!relidas.Concluir(erro));
        QVERIFY2(QString::fromStdString(erro).contains(mensagem), erro.c_str());
    }
};

QTEST_GUILESS_MAIN(TstRespostasRelidas)
#include "tst_respostas_relidas.moc"
