// What opening a layout file makes of it: a damaged or unreadable file
// changes nothing, a short mask reads as zeros, the group spin boxes follow
// the new count, both reading directions, and a file made on Windows saves
// back byte for byte.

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

// What lies at the path chosen in "Abrir" when the file cannot be read:
// nothing, a file with the given bytes, a folder, a named pipe, or the
// last-file record itself.
enum class NoCaminho { Nada, Bytes, Pasta, Fifo, Registro };

Q_DECLARE_METATYPE(NoCaminho)

class TstArquivoAbrir : public QObject {
    Q_OBJECT
private slots:
    // The program's own start-up, which names the per-user folders.
    void initTestCase() { PrepararAplicacao(*qApp, QStringLiteral("Quadrel")); }

    // A file that cannot be read changes nothing: the message with the
    // reason under it, and the layout, the group shown, the file name, the
    // mark and the last-file record stay as they were, so the next start
    // reopens the file that was on screen.
    void arquivoQuebrado_data() {
        QTest::addColumn<NoCaminho>("tipo");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("motivo"); // the line under the message; "" for the reader's
        const QByteArray zeros = MascaraZeros();
        const QByteArray tres = CfgTres();
        const auto linhas = [&tres](int n) {
            qsizetype fim = 0;
            for (int i = 0; i < n; ++i)
                fim = tres.indexOf('\n', fim) + 1;
            return tres.left(fim);
        };
        // Four groups with other values throughout, cut inside group 3: read
        // value by value, it would change port, direction, check digit and
        // groups 1 and 2 before failing.
        const QByteArray quatro =
            Cfg(2, "B", 40, 4, 1,
                {{"a", 1, 10, 2, 1}, {"b", 11, 20, 4, 0}, {"c", 21, 30, 5, 1}, {"d", 31, 40, 6, 1}},
                zeros)
                .Bytes();
        QTest::newRow("inexistente") << NoCaminho::Nada << QByteArray() << "O arquivo não existe.";
        QTest::newRow("pasta") << NoCaminho::Pasta << QByteArray()
                               << "O nome escolhido é o de uma pasta.";
        QTest::newRow("fifo") << NoCaminho::Fifo << QByteArray()
                              << "O nome escolhido não é o de um arquivo comum.";
        QTest::newRow("o próprio registro") << NoCaminho::Registro << QByteArray() << QString();
        QTest::newRow("vazio") << NoCaminho::Bytes << QByteArray() << QString();
        QTest::newRow("truncado no cabeçalho") << NoCaminho::Bytes << linhas(3) << QString();
        QTest::newRow("truncado num grupo")
            << NoCaminho::Bytes << quatro.left(quatro.indexOf("c\r\n") + 6) << QString();
        QTest::newRow("linha não numérica")
            << NoCaminho::Bytes << QByteArray(tres).replace("\r\n4\r\n", "\r\nquatro\r\n")
            << QString();
        for (const char* n : {"0", "11", "-1", "2147483647"})
            QTest::addRow("grupos %s", n)
                << NoCaminho::Bytes
                << Cfg(1, "B", 1, QByteArray(n).toLongLong(), 0, {}, zeros).Bytes()
                << QStringLiteral("Linha 4: o número de grupos (%1) deve estar entre 1 e 10.")
                       .arg(QLatin1String(n));
        QTest::newRow("linhas além da 90")
            << NoCaminho::Bytes
            << Cfg(1, "B", 91, 2, 0, {{"", 1, 45, 0, 1}, {"", 46, 91, 0, 1}}, zeros).Bytes()
            << QString();
        QTest::newRow("grupos sobrepostos")
            << NoCaminho::Bytes
            << Cfg(1, "B", 8, 2, 0, {{"", 1, 5, 0, 1}, {"", 4, 8, 0, 1}}, zeros).Bytes()
            << QString();
        QTest::newRow("fins de linha só CR")
            << NoCaminho::Bytes << QByteArray(tres).replace("\r\n", "\r") << QString();
        QByteArray lixo(2048, '\0');
        for (qsizetype i = 0; i < lixo.size(); ++i)
            lixo[i] = static_cast<char>((i * 7919 + 13) % 256);
        QTest::newRow("lixo binário") << NoCaminho::Bytes << lixo << QString();
        QByteArray grande(5 * 1024 * 1024, '7');
        for (qsizetype i = 1000; i < grande.size(); i += 1000)
            grande[i] = '\n';
        grande[3] = 'x';
        QTest::newRow("5 MB") << NoCaminho::Bytes << grande << QString();
    }

    void arquivoQuebrado() {
        QFETCH(NoCaminho, tipo);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, motivo);
        PastaDeTrabalho pasta;
        const QString bom = pasta.Caminho(QStringLiteral("bom.cfg"));
        QVERIFY(Gravar(bom, CfgTres()));
        QString quebrado = pasta.Caminho(QStringLiteral("quebrado.cfg"));
        switch (tipo) {
        case NoCaminho::Nada:
            break;
        case NoCaminho::Bytes:
            QVERIFY(Gravar(quebrado, bytes));
            break;
        case NoCaminho::Pasta:
            QVERIFY(QDir::current().mkdir(QStringLiteral("quebrado.cfg")));
            break;
        case NoCaminho::Fifo:
            if (!FalhasDeDisco::CriarFifo(quebrado))
                QSKIP("named pipes are not available here");
            break;
        case NoCaminho::Registro:
            quebrado = pasta.Registro();
            break;
        default:
            QFAIL("unknown path kind in the table");
        }

        DialogosRoteirizados dialogos;
        {
            TFrmConfig f;
            QVERIFY(Mostrar(f));
            dialogos.arquivosAbrir << bom;
            Operador::Clicar(f.BitAbrir);
            QCOMPARE(A::NumGrupos(f), 3);
            Operador::Seta(f.SpeNumGrupo, true);
            Operador::Seta(f.SpeNumGrupo, true);
            Operador::Clicar(f.BitMascara); // the mask mode on and off: only the mark changes
            Operador::Clicar(f.BitMascara);
            QVERIFY(f.BitSalvar->isEnabled());
            const LayoutArquivo antes = A::Layout(f);
            const QImage figura = f.ImgCartao->Imagem();
            dialogos.caixas.clear();

            if (motivo.isEmpty()) { // the reader's own words for the file's bytes
                const QByteArray lido = Ler(quebrado);
                motivo = QString::fromStdString(DescreverRecusa(InterpretarConfiguracao(
                    std::string_view(lido.constData(), static_cast<std::size_t>(lido.size())))));
                QVERIFY(motivo.startsWith(QLatin1String("Linha ")));
            }
            dialogos.respostas << Resposta::Nao;
            dialogos.arquivosAbrir << quebrado;
            Operador::Clicar(f.BitAbrir);
            // The error box a failed save shows: its caption and icon, the file.
            QCOMPARE(dialogos.Tipos(),
                     (QStringList{QStringLiteral("pergunta"), QStringLiteral("abrir"),
                                  QStringLiteral("erro")}));
            QCOMPARE(dialogos.caixas[2].titulo, QStringLiteral("Quadrel"));
            QCOMPARE(dialogos.caixas[2].texto,
                     QStringLiteral("%1\n\"%2\"\n%3")
                         .arg(ErroLeitura, QFileInfo(quebrado).absoluteFilePath(), motivo));
            QVERIFY2(A::Layout(f) == antes, qPrintable(Diferenca(A::Layout(f), antes)));
            QCOMPARE(f.ImgCartao->Imagem(), figura);
            QCOMPARE(f.SpeNumGrupo->value(), 3);
            QCOMPARE(f.SpeNumGrupo->maximum(), 3);
            QVERIFY(f.BitSalvar->isEnabled());
            QCOMPARE(f.EdtArquivo->text(), QStringLiteral("bom.cfg"));
            QCOMPARE(Ler(pasta.Registro()), QFile::encodeName(bom));
        }

        dialogos.caixas.clear();
        TFrmConfig g;
        QVERIFY(dialogos.caixas.isEmpty());
        VERIFICAR_CARTAO(A::Layout(g), LayoutDe(CfgTres()));
        VERIFICAR_JANELA(g);
        QCOMPARE(g.EdtArquivo->text(), QStringLiteral("bom.cfg"));
    }

    void mascaraTruncadaAbreComZeros() {
        PastaDeTrabalho pasta;
        QByteArray mascara = MascaraZeros();
        mascara.replace(0, 30, QByteArray(30, '1'));
        LinhasCfg cfg = Cfg(1, "B", 10, 1, 0, {{"", 1, 10, 0, 1}}, mascara);
        cfg.linhas = cfg.linhas.mid(0, 10 + 30);
        const QString arquivo = pasta.Caminho(QStringLiteral("curto.cfg"));
        QVERIFY(Gravar(arquivo, cfg.Bytes()));
        DialogosRoteirizados dialogos;
        dialogos.arquivosAbrir << arquivo;
        TFrmConfig f;
        Operador::Clicar(f.BitAbrir);
        QCOMPARE(dialogos.Tipos(), QStringList{QStringLiteral("abrir")});
        VERIFICAR_CARTAO(A::Layout(f), Layout(1, 'B', 0, {TGrupo{"", 1, 10, 0, true}}, mascara));
        VERIFICAR_JANELA(f);
    }

    // Loading sets the group spin boxes for the new count, also down from a
    // larger layout focused on its last group.
    void carregarAjustaOsGrupos_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("noInicio");
        for (int n : {1, 2, 10}) {
            QTest::addRow("%d grupo(s), no início", n) << n << true;
            QTest::addRow("%d grupo(s), com Abrir", n) << n << false;
        }
    }

    void carregarAjustaOsGrupos() {
        QFETCH(int, n);
        QFETCH(bool, noInicio);
        QList<GrupoCfg> grupos;
        const int altura = 90 / n;
        for (int k = 1; k <= n; ++k)
            grupos << GrupoCfg{"G" + QByteArray::number(k), altura * (k - 1) + 1, altura * k,
                               k % 2 ? 0 : 11, k % 3 ? 1 : 0};
        const QByteArray bytes = Cfg(4, "B", 90, n, 1, grupos, MascaraZeros()).Bytes();
        PastaDeTrabalho pasta;
        const QString arquivo = pasta.Caminho(QStringLiteral("grupos.cfg"));
        QVERIFY(Gravar(arquivo, bytes));
        DialogosRoteirizados dialogos;
        std::optional<TFrmConfig> f;
        if (noInicio) {
            QVERIFY(Gravar(pasta.Registro(), QFile::encodeName(arquivo)));
            f.emplace();
        } else {
            f.emplace();
            QVERIFY(Mostrar(*f));
            Operador::Seta(f->SpeMaxGrupo, true);
            Operador::Seta(f->SpeMaxGrupo, true);
            Operador::Seta(f->SpeNumGrupo, true);
            Operador::Seta(f->SpeNumGrupo, true);
            QCOMPARE(f->SpeNumGrupo->value(), 3);
            dialogos.arquivosAbrir << arquivo;
            Operador::Clicar(f->BitAbrir);
        }
        VERIFICAR_CARTAO(A::Layout(*f), LayoutDe(bytes));
        VERIFICAR_JANELA(*f);
        QCOMPARE(f->SpeNumGrupo->isEnabled(), n > 1);
        QCOMPARE(f->SpeNumGrupo->maximum(), n);
        QCOMPARE(f->EdtArquivo->text(), QStringLiteral("grupos.cfg"));
        QCOMPARE(f->CBSerial->currentIndex(), 3);
    }

    void formaDeLeitura_data() {
        QTest::addColumn<QByteArray>("linha2");
        QTest::addColumn<int>("radioAntes");
        QTest::addColumn<char>("forma");
        QTest::addColumn<int>("radioDepois");
        QTest::newRow("Bidirecional") << QByteArray("Bidirecional") << 0 << 'B' << 1;
        QTest::newRow("B") << QByteArray("B") << 0 << 'B' << 1;
        QTest::newRow("U") << QByteArray("U") << 1 << 'U' << 0;
        QTest::newRow("Unidirecional") << QByteArray("Unidirecional") << 1 << 'U' << 0;
        QTest::newRow("X mantém Unidirecional") << QByteArray("X") << 0 << 'X' << 0;
        QTest::newRow("X mantém Bidirecional") << QByteArray("X") << 1 << 'X' << 1;
    }

    void formaDeLeitura() {
        QFETCH(QByteArray, linha2);
        QFETCH(int, radioAntes);
        QFETCH(char, forma);
        QFETCH(int, radioDepois);
        JanelaDeTeste j(ComOPrograma);
        PastaTemporaria& pasta = j.pasta;
        DialogosRoteirizados& dialogos = j.dialogos;
        TFrmConfig& f = j.f;
        QVERIFY(j.Ativar());
        const QString arquivo = pasta.Caminho(QStringLiteral("forma.cfg"));
        QVERIFY(
            Gravar(arquivo, Cfg(1, linha2, 1, 1, 0, {{"", 1, 1, 0, 1}}, MascaraZeros()).Bytes()));
        if (radioAntes == 0)
            Operador::ClicarRadio(f.RdgLeitura->button(0));
        dialogos.arquivosAbrir << arquivo;
        Operador::Clicar(f.BitAbrir);
        QCOMPARE(A::FormaLeitura(f), forma);
        QCOMPARE(f.RdgLeitura->checkedId(), radioDepois);
        QVERIFY(!f.BitSalvar->isEnabled()); // the radio's own handler set it
    }

    // A file made on Windows, with accents and values the configurator itself
    // never writes, is saved back byte for byte.
    void arquivoDoWindowsVoltaIgual() {
        QByteArray mascara = MascaraZeros();
        for (int r = 1; r <= 6; ++r)
            Celula(mascara, r, 1) = Celula(mascara, r, 2) = '1';
        Celula(mascara, 3, 5) = '1';
        MascararLinhas(mascara, 7, 12);
        mascara[TamanhoMascara - 1] = '1';
        const QByteArray original = Cfg(12, "X", 13, 3, -1,
                                        {{"  Inscri\xE7\xE3o do aluno ", 1, 6, 1, 1},
                                         {"Quest\xF5"
                                          "es \x96 parte \xDA",
                                          7, 12, 11, 0},
                                         {"", 13, 13, 0, 1}},
                                        mascara)
                                        .Bytes();
        JanelaDeTeste j(ComOPrograma);
        PastaTemporaria& pasta = j.pasta;
        DialogosRoteirizados& dialogos = j.dialogos;
        TFrmConfig& f = j.f;
        QVERIFY(j.Ativar());
        const QString arquivo = pasta.Caminho(QStringLiteral("windows.cfg"));
        const QString copia = pasta.Caminho(QStringLiteral("copia.cfg"));
        QVERIFY(Gravar(arquivo, original));
        dialogos.arquivosAbrir << arquivo;
        Operador::Clicar(f.BitAbrir);
        QCOMPARE(f.EdtNome->text(), QStringLiteral("  Inscrição do aluno "));
        QCOMPARE(f.CBSerial->currentIndex(), -1);
        A::MarcarAlteracao(f); // so that it can be saved unchanged
        QVERIFY(f.BitSalvar->isEnabled());
        dialogos.arquivosSalvar << copia;
        Operador::Clicar(f.BitSalvar);
        // It opens with one box that says what no edit would give, as
        // "lercartoes verificar" does; the save writes it back all the same.
        QCOMPARE(dialogos.Tipos(),
                 (QStringList{QStringLiteral("abrir"), QStringLiteral("mensagem"), "salvar"}));
        QCOMPARE(dialogos.caixas[1].titulo, QStringLiteral("Quadrel"));
        QCOMPARE(dialogos.caixas[1].texto,
                 QStringLiteral("O arquivo \"windows.cfg\" foi aberto, mas:\n"
                                "- a porta serial (12) está fora de 1 a 9;\n"
                                "- o grupo 2 é do tipo 11, que não existe (0 a 10)."));
        QCOMPARE(Ler(copia), original);
    }
};

QTEST_MAIN(TstArquivoAbrir)
#include "tst_arquivo_abrir.moc"
