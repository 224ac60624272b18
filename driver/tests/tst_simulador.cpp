#include "Simulador.h"
#include "cartao/tests/apoio/CasosBaralho.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>

namespace {
ConfiguracaoSimulador rapido() {
    ConfiguracaoSimulador c;
    c.intervaloMs = 0;
    c.semente = 12345;
    return c;
}

std::filesystem::path caminho(const QString& arquivo) {
    return std::filesystem::path(arquivo.toStdString());
}

std::filesystem::path escrever(const QTemporaryDir& dir, const QString& nome,
                               const QByteArray& conteudo) {
    QFile f(dir.filePath(nome));
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(conteudo);
    return caminho(f.fileName());
}

// Opened and configured, ready to read.
void preparar(Simulador& s, unsigned char linhas = 38) {
    QVERIFY(s.Inicializa(1));
    QVERIFY(s.Envia_Configuracao(linhas, 'B'));
}

// The text the simulator delivers for the next card, or nothing at the end.
std::optional<QByteArray> lerCartao(Simulador& s) {
    unsigned char lendo = 1;
    s.Le_Cartao(&lendo);
    if (lendo == 0)
        return std::nullopt;
    char dados[ConstantesCartao::TamanhoDados];
    std::memset(dados, '#', sizeof dados);
    if (!s.Recebe_Cartao(dados))
        return QByteArray();
    return QByteArray(dados, static_cast<qsizetype>(strnlen(dados, sizeof dados)));
}
} // namespace

class TstSimulador : public QObject {
    Q_OBJECT
private slots:
    void portas_data() {
        QTest::addColumn<int>("porta");
        QTest::addColumn<bool>("abre");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("9") << 9 << true;
        QTest::newRow("10") << 10 << false;
        QTest::newRow("-1") << -1 << false;
    }
    void portas() {
        QFETCH(int, porta);
        QFETCH(bool, abre);
        Simulador s(rapido());
        QCOMPARE(s.Inicializa(porta), abre);
        unsigned char resposta = 77;
        s.Testa_Comunicacao(&resposta);
        QCOMPARE(int(resposta), abre ? 1 : 0);
    }

    void leitoraSoRespondeComAPortaAberta() {
        Simulador s(rapido());
        unsigned char resposta = 77;
        s.Testa_Comunicacao(&resposta);
        QCOMPARE(int(resposta), 0);
        QVERIFY(s.Inicializa(4));
        s.Testa_Comunicacao(&resposta);
        QCOMPARE(int(resposta), 1);
        QVERIFY(s.Finaliza());
        s.Testa_Comunicacao(&resposta);
        QCOMPARE(int(resposta), 0);
        QVERIFY(!s.Envia_Configuracao(38, 'B'));
    }

    void configuracao_data() {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<char>("sentido");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("livre U") << 0 << 'U' << true;
        QTest::newRow("1 B") << 1 << 'B' << true;
        QTest::newRow("90 B") << 90 << 'B' << true;
        QTest::newRow("91") << 91 << 'B' << false;
        QTest::newRow("255") << 255 << 'U' << false;
        QTest::newRow("minuscula") << 38 << 'b' << false;
        QTest::newRow("outra letra") << 38 << 'X' << false;
        QTest::newRow("zero") << 38 << '\0' << false;
    }
    void configuracao() {
        QFETCH(int, linhas);
        QFETCH(char, sentido);
        QFETCH(bool, aceita);
        Simulador s(rapido());
        QVERIFY(s.Inicializa(1));
        QCOMPARE(s.Envia_Configuracao(static_cast<unsigned char>(linhas), sentido), aceita);
        // Refused: nothing to read.
        unsigned char lendo = 1;
        s.Le_Cartao(&lendo);
        QCOMPARE(lendo != 0, aceita);
    }

    void falhasInjetadas_data() {
        QTest::addColumn<QString>("funcao");
        QTest::newRow("Inicializa") << "Inicializa";
        QTest::newRow("Testa_Comunicacao") << "Testa_Comunicacao";
        QTest::newRow("Envia_Configuracao") << "Envia_Configuracao";
        QTest::newRow("Recebe_Cartao") << "Recebe_Cartao";
        QTest::newRow("Finaliza") << "Finaliza";
    }
    void falhasInjetadas() {
        QFETCH(QString, funcao);
        ConfiguracaoSimulador c = rapido();
        c.falhas = {funcao.toStdString()};
        Simulador s(c);
        const bool abriu = s.Inicializa(2);
        QCOMPARE(abriu, funcao != QLatin1String("Inicializa"));
        unsigned char resposta = 77;
        s.Testa_Comunicacao(&resposta);
        QCOMPARE(int(resposta), (abriu && funcao != QLatin1String("Testa_Comunicacao")) ? 1 : 0);
        QCOMPARE(s.Envia_Configuracao(38, 'U'),
                 abriu && funcao != QLatin1String("Envia_Configuracao"));
        const std::optional<QByteArray> cartao = lerCartao(s);
        if (abriu && funcao != QLatin1String("Envia_Configuracao")) {
            QVERIFY(cartao);
            // A card that was not received comes back empty from the helper.
            QCOMPARE(cartao->isEmpty(), funcao == QLatin1String("Recebe_Cartao"));
        }
        QCOMPARE(s.Finaliza(), funcao != QLatin1String("Finaliza"));
    }

    void baralhoLidoComoOOperadorEscreve() {
        QTemporaryDir dir;
        const QByteArray longa(2000, '1');
        const std::filesystem::path arquivo = escrever(dir, QStringLiteral("cartoes.txt"),
                                                       "000000000000\r\n"
                                                       "1X0\n"
                                                       "\n" +
                                                           longa + "\r\n");
        const auto baralho = Simulador::LerBaralho(arquivo);
        QVERIFY(baralho);
        QCOMPARE(baralho->size(), std::size_t{4}); // the final line end starts no card
        QCOMPARE(baralho->at(0), std::string("000000000000"));
        QCOMPARE(baralho->at(1), std::string("1X0"));
        QCOMPARE(baralho->at(2), std::string());
        QCOMPARE(baralho->at(3), std::string(1080, '1'));
        QVERIFY(!Simulador::LerBaralho(caminho(dir.filePath(QStringLiteral("nao-existe.txt")))));
    }

    // Every deck of the deck reader's table, written to a file, gives the
    // same cards through the stand-in reader.
    void baralhoComoOLeitorDeBaralho_data() { CasosBaralho::Tabela(); }

    void baralhoComoOLeitorDeBaralho() {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QByteArray>, esperados);
        QTemporaryDir dir;
        const auto baralho =
            Simulador::LerBaralho(escrever(dir, QStringLiteral("baralho.txt"), bytes));
        QVERIFY(baralho.has_value());
        QList<QByteArray> cartoes;
        for (const std::string& c : *baralho)
            cartoes << QByteArray(c.data(), static_cast<qsizetype>(c.size()));
        QCOMPARE(cartoes, esperados);
    }

    void baralhoIlegivelImpedeAAbertura() {
        ConfiguracaoSimulador c = rapido();
        c.arquivoCartoes = "/nao/existe/cartoes.txt";
        Simulador s(c);
        QVERIFY(!s.Inicializa(1));
        QVERIFY(!s.PortaAberta());
    }

    void leOBaralhoEParaSozinhoNoFim() {
        QTemporaryDir dir;
        ConfiguracaoSimulador c = rapido();
        c.arquivoCartoes = escrever(dir, QStringLiteral("c.txt"), "111111111111\n0X\n");
        Simulador s(c);
        preparar(s);
        QCOMPARE(lerCartao(s).value_or("<fim>"), QByteArray("111111111111"));
        QCOMPARE(lerCartao(s).value_or("<fim>"), QByteArray("0X"));
        QVERIFY(!lerCartao(s));
        char dados[ConstantesCartao::TamanhoDados] = {};
        QVERIFY(!s.Recebe_Cartao(dados)); // no card has passed
        // A new configuration puts the deck back.
        QVERIFY(s.Envia_Configuracao(0, 'U'));
        QCOMPARE(lerCartao(s).value_or("<fim>"), QByteArray("111111111111"));
    }

    // Chosen cards pass the reader but their data never arrives; the count
    // starts again with each configuration sent.
    void recebeFalhaNosCartoesEscolhidos() {
        QTemporaryDir dir;
        ConfiguracaoSimulador c = rapido();
        c.arquivoCartoes = escrever(dir, QStringLiteral("c.txt"), "1\n2\n3\n4\n");
        c.cartoesSemDados = {2, 4, 9};
        Simulador s(c);
        preparar(s);
        QList<QByteArray> lidos;
        while (const auto cartao = lerCartao(s))
            lidos << (cartao->isEmpty() ? QByteArray("<sem dados>") : *cartao);
        QCOMPARE(lidos, (QList<QByteArray>{"1", "<sem dados>", "3", "<sem dados>"}));
        QVERIFY(s.Envia_Configuracao(0, 'U'));
        QCOMPARE(lerCartao(s).value_or("<fim>"), QByteArray("1"));
        QCOMPARE(lerCartao(s).value_or("<fim>"), QByteArray());
    }

    void recebeNuncaEscreveMaisQue1081Bytes() {
        QTemporaryDir dir;
        ConfiguracaoSimulador c = rapido();
        c.arquivoCartoes = escrever(dir, QStringLiteral("c.txt"), QByteArray(5000, 'X') + '\n');
        Simulador s(c);
        preparar(s);
        unsigned char lendo = 1;
        s.Le_Cartao(&lendo);
        QVERIFY(lendo != 0);
        QByteArray buffer(1200, '#');
        QVERIFY(s.Recebe_Cartao(buffer.data()));
        QCOMPARE(buffer.left(1080), QByteArray(1080, 'X'));
        QCOMPARE(buffer.at(1080), '\0');
        QCOMPARE(buffer.mid(1081), QByteArray(1200 - 1081, '#'));
    }

    void cartoesAleatoriosDoNumeroDeLinhasConfigurado_data() {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("caracteres");
        QTest::newRow("formato livre") << 0 << 30 * 12;
        QTest::newRow("1 linha") << 1 << 12;
        QTest::newRow("38 linhas") << 38 << 38 * 12;
        QTest::newRow("90 linhas") << 90 << 1080;
    }
    void cartoesAleatoriosDoNumeroDeLinhasConfigurado() {
        QFETCH(int, linhas);
        QFETCH(int, caracteres);
        Simulador s(rapido());
        preparar(s, static_cast<unsigned char>(linhas));
        int comErro = 0;
        const int total = 1000;
        for (int i = 0; i < total; ++i) {
            const std::optional<QByteArray> cartao = lerCartao(s);
            QVERIFY(cartao);
            QCOMPARE(cartao->size(), caracteres);
            for (char ch : *cartao)
                QVERIFY(ch == '0' || ch == '1' || ch == 'X');
            comErro += cartao->count('X');
        }
        // About one in ten, at most one error cell per card.
        QVERIFY2(comErro > total / 20 && comErro < total / 5, qPrintable(QString::number(comErro)));
    }

    void esperaDeixaOsEventosCorrerem() {
        ConfiguracaoSimulador c = rapido();
        c.intervaloMs = 50;
        Simulador s(c);
        preparar(s);
        bool tratado = false;
        QTimer::singleShot(0, this, [&] { tratado = true; });
        unsigned char lendo = 1;
        s.Le_Cartao(&lendo);
        QVERIFY(tratado);
        QCOMPARE(int(lendo), 1);
    }

    void cancelaDuranteAEsperaTerminaALeitura() {
        ConfiguracaoSimulador c = rapido();
        c.intervaloMs = 60000;
        Simulador s(c);
        preparar(s);
        bool esperava = false;
        QTimer::singleShot(10, this, [&] {
            esperava = s.Esperando();
            s.Cancela_Leitura();
        });
        QElapsedTimer relogio;
        relogio.start();
        unsigned char lendo = 1;
        s.Le_Cartao(&lendo);
        QVERIFY(esperava);
        QCOMPARE(int(lendo), 0);
        QVERIFY(relogio.elapsed() < 30000);
        char dados[ConstantesCartao::TamanhoDados] = {};
        QVERIFY(!s.Recebe_Cartao(dados));
        // A cancel with nothing waiting does not spoil the next read.
        s.Cancela_Leitura();
        s.Configurar(rapido());
        lendo = 1;
        s.Le_Cartao(&lendo);
        QCOMPARE(int(lendo), 1);
    }

    void segundaLeituraAninhadaNaoEspera() {
        ConfiguracaoSimulador c = rapido();
        c.intervaloMs = 100;
        Simulador s(c);
        preparar(s);
        unsigned char interna = 1;
        QTimer::singleShot(0, this, [&] { s.Le_Cartao(&interna); });
        unsigned char lendo = 1;
        s.Le_Cartao(&lendo);
        QCOMPARE(int(interna), 0);
        QCOMPARE(int(lendo), 1); // the outer wait still delivers its card
    }

    void leituraSemConfiguracaoTerminaLogo() {
        Simulador s(rapido());
        unsigned char lendo = 1;
        s.Le_Cartao(&lendo);
        QCOMPARE(int(lendo), 0);
        QVERIFY(s.Inicializa(1));
        lendo = 1;
        s.Le_Cartao(&lendo);
        QCOMPARE(int(lendo), 0);
    }

    void registroDeCadaChamada() {
        QTemporaryDir dir;
        ConfiguracaoSimulador c = rapido();
        c.arquivoRegistro = caminho(dir.filePath(QStringLiteral("registro.txt")));
        Simulador s(c);
        QVERIFY(s.Inicializa(3));
        unsigned char resposta = 0;
        s.Testa_Comunicacao(&resposta);
        QVERIFY(s.Envia_Configuracao(38, 'B'));
        QVERIFY(!s.Envia_Configuracao(7, 'u'));
        QVERIFY(!s.Envia_Configuracao(7, '\n'));
        QVERIFY(lerCartao(s));
        s.Cancela_Leitura();
        QVERIFY(s.Finaliza());
        QFile f(QString::fromStdString(c.arquivoRegistro.string()));
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList linhas = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(linhas,
                 (QStringList{"Inicializa 3", "Testa_Comunicacao", "Envia_Configuracao 38 B",
                              "Envia_Configuracao 7 u", "Envia_Configuracao 7 10", "Le_Cartao",
                              "Recebe_Cartao", "Cancela_Leitura", "Finaliza"}));
    }
};

QTEST_GUILESS_MAIN(TstSimulador)
#include "tst_simulador.moc"
