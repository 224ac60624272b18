// Which card had errors: each card drawn is numbered, the last card counted
// with error comes back on request, and the counters can be zeroed.
#include "ImagemCartao.h"

#include "tester/tests/apoio/Apoio.h"
#include "tester/tests/apoio/ConfereCartao.h"

#include <QLabel>
#include <QLineEdit>

using namespace Apoio;
using DubleVexa800::Cartao;
using DubleVexa800::Encerrar;

namespace {
const QByteArray Limpo("010000000000");
const QByteArray ComErro("0X0000000000"
                         "000000000001");
const QByteArray OutroErro("X00000000000");

// The reader's cards, one letter each: L clean, E and F two different cards
// with error, S a card whose data does not arrive; then reading ends.
QList<DubleVexa800::Leitura> roteiro(const QString& cartoes,
                                     const std::function<void()>& entreCartoes = {}) {
    QList<DubleVexa800::Leitura> l;
    for (const QChar c : cartoes) {
        DubleVexa800::Leitura cartao = Cartao(c == QLatin1Char('E')   ? ComErro
                                              : c == QLatin1Char('F') ? OutroErro
                                                                      : Limpo,
                                              entreCartoes);
        cartao.recebe = c != QLatin1Char('S');
        l << cartao;
    }
    return l << Encerrar(entreCartoes);
}

// Sent and read.
void ler(Janela& j, const QString& cartoes, const std::function<void()>& entreCartoes = {}) {
    if (!j->BitBtn3->isEnabled())
        Enviar(*j, 1);
    DubleVexa800::Atual().leituras = roteiro(cartoes, entreCartoes);
    Clicar(j->BitBtn3);
}
} // namespace

class TstNumeracao : public QObject {
    Q_OBJECT
private slots:
    // The label names the card on the picture; a card without data draws
    // nothing, so the number stays the previous card's.
    void cadaCartaoDesenhadoNumerado() {
        Janela j;
        QStringList vistos;
        ler(j, QStringLiteral("LESL"), [&] { vistos << j->LblCartao->text(); });
        QCOMPARE(vistos, (QStringList{"", "Cartão 1", "Cartão 2", "Cartão 2", "Cartão 4"}));
        // The numbers go on across readings, as the counter does.
        ler(j, QStringLiteral("L"));
        QCOMPARE(j->LblCartao->text(), QStringLiteral("Cartão 5"));
    }

    void mostrarUltimoComErro_data() {
        QTest::addColumn<QString>("cartoes");
        QTest::addColumn<QString>("numero"); // the label once shown
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<int>("linhas");
        QTest::newRow("erro, depois limpos") << "LELL"
                                             << "Cartão 2 com erro" << ComErro << 2;
        QTest::newRow("o último de dois") << "EFL"
                                          << "Cartão 2 com erro" << OutroErro << 1;
        // A card without data has an empty text: an empty card.
        QTest::newRow("sem dados por último") << "ESL"
                                              << "Cartão 2 sem dados" << QByteArray() << 0;
        QTest::newRow("erro depois de um sem dados") << "SEL"
                                                     << "Cartão 2 com erro" << ComErro << 2;
    }
    void mostrarUltimoComErro() {
        QFETCH(QString, cartoes);
        QFETCH(QString, numero);
        QFETCH(QByteArray, texto);
        QFETCH(int, linhas);
        Janela j;
        ler(j, cartoes);
        QVERIFY(j->BitMostrarErro->isEnabled());
        Clicar(j->BitMostrarErro);
        QCOMPARE(j->LblCartao->text(), numero);
        const QString diferenca = ConfereCartao::Conferir(j->ImgCartao->Imagem(), texto, linhas);
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
        // Nothing was counted or read by showing it.
        QCOMPARE(j->Edit2->text(), QString::number(cartoes.size()));
        QCOMPARE(DubleVexa800::Atual().chamadas.count(QStringLiteral("Le_Cartao")),
                 cartoes.size() + 1);
    }

    // Shown during reading, it stays until the next card is drawn.
    void ultimoComErroDuranteALeitura() {
        Janela j;
        QString durante;
        bool clicou = false;
        ler(j, QStringLiteral("ELL"), [&] {
            if (j->LblCartao->text() == QStringLiteral("Cartão 2") && !clicou) {
                clicou = true;
                Clicar(j->BitMostrarErro);
                durante = j->LblCartao->text();
            }
        });
        QVERIFY(clicou);
        QCOMPARE(durante, QStringLiteral("Cartão 1 com erro"));
        QCOMPARE(j->LblCartao->text(), QStringLiteral("Cartão 3"));
        const QString diferenca = ConfereCartao::Conferir(j->ImgCartao->Imagem(), Limpo, 1);
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
    }

    void semCartaoComErroNadaAMostrar() {
        Janela j;
        ler(j, QStringLiteral("LL"));
        QVERIFY(!j->BitMostrarErro->isEnabled());
        j->BitMostrarErroClick();
        QCOMPARE(j->LblCartao->text(), QStringLiteral("Cartão 2"));
    }

    // Zeroing, stopped or while cards are being read: both counters, the
    // numbering and the card kept with error start again.
    void zerar_data() {
        QTest::addColumn<bool>("lendo");
        QTest::newRow("parado") << false;
        QTest::newRow("durante a leitura") << true;
    }
    void zerar() {
        QFETCH(bool, lendo);
        Janela j;
        ler(j, QStringLiteral("LEL"));
        QCOMPARE(j->Edit2->text(), QStringLiteral("3"));
        QCOMPARE(j->Edit3->text(), QStringLiteral("1"));
        QStringList depois; // counters, label and button right after the click
        auto zerarAgora = [&] {
            Clicar(j->BitZerar);
            depois << j->Edit2->text() << j->Edit3->text() << j->LblCartao->text()
                   << (j->BitMostrarErro->isEnabled() ? "mostrar" : "-");
        };
        if (lendo) {
            bool feito = false;
            ler(j, QStringLiteral("LL"), [&] {
                if (!feito && j->Edit2->text() == QStringLiteral("4")) {
                    feito = true;
                    zerarAgora();
                }
            });
            QCOMPARE(j->Edit2->text(), QStringLiteral("1")); // the card after the zeroing
            QCOMPARE(j->LblCartao->text(), QStringLiteral("Cartão 1"));
        } else {
            zerarAgora();
            ler(j, QStringLiteral("LF"));
            QCOMPARE(j->Edit2->text(), QStringLiteral("2"));
            QCOMPARE(j->Edit3->text(), QStringLiteral("1"));
            Clicar(j->BitMostrarErro);
            QCOMPARE(j->LblCartao->text(), QStringLiteral("Cartão 2 com erro"));
        }
        QCOMPARE(depois, (QStringList{"0", "0", "", "-"}));
        QCOMPARE(j->CartoesComErro, 0 + (lendo ? 0 : 1));
    }
};

QTEST_MAIN(TstNumeracao)
#include "tst_numeracao.moc"
