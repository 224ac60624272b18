// Counting the characters and lines of the card data text.
#include "TextoCartao.h"

#include "cartao/tests/apoio/CasosTextoCartao.h"

#include <QTest>

#include <memory>

using namespace TextoCartao;
using ConstantesCartao::TamanhoDados;

class TstTextoCartao : public QObject {
    Q_OBJECT
private slots:
    void contagem_data() {
        QTest::addColumn<int>("caracteres");
        QTest::addColumn<int>("linhas");
        for (const auto& caso : CasosTextoCartao::Contagens)
            QTest::newRow(caso.nome) << caso.caracteres << caso.linhas;
    }
    void contagem() {
        QFETCH(int, caracteres);
        QFETCH(int, linhas);
        std::array<char, TamanhoDados> dados{};
        std::fill_n(dados.begin(), caracteres, '1');
        const Contagem c = Contar(dados);
        QCOMPARE(c.caracteres, caracteres);
        QCOMPARE(c.linhas, linhas);
    }

    // The scan stops at the end of the buffer: exactly 1081 bytes on the
    // heap, so that the sanitizer build catches a single byte read beyond.
    void semByteZeroNaoPassaDoFim() {
        auto dados = std::make_unique<char[]>(TamanhoDados);
        std::fill_n(dados.get(), TamanhoDados, 'X');
        const Contagem c = Contar({dados.get(), static_cast<std::size_t>(TamanhoDados)});
        QCOMPARE(c.caracteres, 1081);
        QCOMPARE(c.linhas, 90);
    }

    void paraNoPrimeiroZero() {
        std::array<char, TamanhoDados> dados;
        dados.fill('0');
        dados[30] = '\0';
        dados[500] = '\0';
        QCOMPARE(Contar(dados).caracteres, 30);
        QCOMPARE(Contar(dados).linhas, 2);
    }

    void classificacao() {
        for (const auto& caso : CasosTextoCartao::Classificacoes)
            QCOMPARE(Classificar(caso.byte), caso.celula);
    }
};

QTEST_GUILESS_MAIN(TstTextoCartao)
#include "tst_textocartao.moc"
