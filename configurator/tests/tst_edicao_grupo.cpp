// The focused group's type, enabled flag and name, driven through the
// editing panel's controls.

#include "ArquivoConfiguracao.h"
#include "GeometriaCartao.h"

#include "configurator/tests/apoio/CfgSalvo.h"
#include "configurator/tests/apoio/JanelaDeTeste.h"
#include "configurator/tests/apoio/PainelDeEdicao.h"

#include <QContextMenuEvent>
#include <QFile>

using A = AcessoFrmConfig;
using namespace PainelDeEdicao;
using Operador::ClicarLista;
using Operador::ClicarRadio;
using Operador::Seta;

// How the focus leaves the name field.
enum class SaidaDoNome { Tab, Radio, Mascara, Grupo };

// How a text reaches the name field.
enum class Entrada { Digitar, Colar };

Q_DECLARE_METATYPE(SaidaDoNome)
Q_DECLARE_METATYPE(Entrada)

class TstEdicaoGrupo : public QObject {
    Q_OBJECT
private slots:
    // --- type and enabled flag -----------------------------------------------

    void tipoNovoZeraAsLinhasDoGrupo_data() {
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("grupo habilitado, com mascara manual") << true;
        QTest::newRow("grupo desabilitado") << false;
    }
    void tipoNovoZeraAsLinhasDoGrupo() {
        QFETCH(bool, habilitado);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {2, 5, 8}, 2));
        Desabilitar(f, 1);
        Desabilitar(f, 3);
        Focar(f, 2);
        if (habilitado) {
            Operador::Clicar(f.BitMascara);
            Operador::ClicarCelula(f, 4, 5);
            Operador::Clicar(f.BitMascara);
            QCOMPARE(A::Mascara(f).Celula(4, 5), '1');
        } else {
            ClicarRadio(f.RdgHabilitado->button(1));
        }
        A::LimparMarca(f);
        const TMascara antes = A::Mascara(f);

        ClicarLista(f.CobDivisao, 3);

        QCOMPARE(A::Grupos(f)[2].Tipo, 3);
        QCOMPARE(A::Grupos(f)[2].Habilitado, habilitado);
        QCOMPARE(f.RdgHabilitado->checkedId(), habilitado ? 0 : 1);
        QCOMPARE(A::Grupos(f)[1].Tipo, 0);
        QCOMPARE(A::Grupos(f)[3].Tipo, 0);
        QVERIFY(f.BitSalvar->isEnabled());
        // An enabled group's hand masks are gone; a disabled group stays
        // wholly masked.
        for (int r = 3; r <= 5; ++r)
            for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
                QCOMPARE(A::Mascara(f).Celula(r, c), !habilitado || c == 1 || c == 7 ? '1' : '0');
        QVERIFY(LinhasIguais(A::Mascara(f), antes, 1, 2));
        QVERIFY(LinhasIguais(A::Mascara(f), antes, 6, 90));
        QVERIFY(!f.Cobdigito->isEnabled());
    }

    void desabilitarEHabilitar() {
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {3, 6}, 1));
        ClicarLista(f.CobDivisao, 3);
        Operador::Clicar(f.BitMascara); // a cell masked by hand
        Operador::ClicarCelula(f, 2, 3);
        Operador::Clicar(f.BitMascara);
        QCOMPARE(A::Mascara(f).Celula(2, 3), '1');
        A::LimparMarca(f);
        const TMascara antes = A::Mascara(f);

        ClicarRadio(f.RdgHabilitado->button(1));

        QVERIFY(!A::Grupos(f)[1].Habilitado);
        QVERIFY(LinhasSao(A::Mascara(f), 1, 3, '1'));
        QVERIFY(LinhasIguais(A::Mascara(f), antes, 4, 90));
        QVERIFY(f.BitSalvar->isEnabled());
        // The picture keeps the division labels and shows no answer cell.
        const QImage& imagem = f.ImgCartao->Imagem();
        QVERIFY(TemCor(imagem, GeometriaCartao::RetanguloCelula(1, 1), Qt::red));
        QVERIFY(!TemCor(imagem, GeometriaCartao::RetanguloCelula(1, 2), Qt::red));
        QVERIFY(!TemCor(imagem, GeometriaCartao::RetanguloCelula(3, 12), Qt::red));
        QVERIFY(TemCor(imagem, GeometriaCartao::RetanguloCelula(4, 2), Qt::red));

        A::LimparMarca(f);
        ClicarRadio(f.RdgHabilitado->button(0));

        QVERIFY(A::Grupos(f)[1].Habilitado);
        // Every answer cell is read again, the one masked by hand too.
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
                QCOMPARE(A::Mascara(f).Celula(r, c), c == 1 || c == 7 ? '1' : '0');
        QVERIFY(f.BitSalvar->isEnabled());
        QVERIFY(TemCor(f.ImgCartao->Imagem(), GeometriaCartao::RetanguloCelula(2, 3), Qt::red));
    }

    // Clicking the position already chosen is no change of position.
    void clicarNaPosicaoJaEscolhidaNaoFazNada() {
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {3}, 1));
        Operador::Clicar(f.BitMascara);
        Operador::ClicarCelula(f, 2, 3);
        Operador::Clicar(f.BitMascara);
        A::LimparMarca(f);
        const TMascara antes = A::Mascara(f);

        ClicarRadio(f.RdgHabilitado->button(0));
        ClicarRadio(f.RdgLeitura->button(1));

        QVERIFY(A::Mascara(f) == antes); // the hand mask survives
        QVERIFY(!f.BitSalvar->isEnabled());
        QCOMPARE(A::FormaLeitura(f), 'B');
    }

    // --- name ----------------------------------------------------------------

    // The name is part of the layout from the first key typed; leaving the
    // field changes nothing more, and passing through it is no change.
    void nomeGuardadoDesdeAPrimeiraTecla_data() {
        QTest::addColumn<SaidaDoNome>("saida");
        QTest::addColumn<QString>("digitado");
        QTest::newRow("tecla Tab") << SaidaDoNome::Tab << QStringLiteral("Matemática");
        QTest::newRow("clique no radio") << SaidaDoNome::Radio << QStringLiteral("Matemática");
        QTest::newRow("clique no botao da mascara")
            << SaidaDoNome::Mascara << QStringLiteral("Matemática");
        QTest::newRow("seta do numero do grupo")
            << SaidaDoNome::Grupo << QStringLiteral("Matemática");
        QTest::newRow("sem digitar nada") << SaidaDoNome::Tab << QString();
    }
    void nomeGuardadoDesdeAPrimeiraTecla() {
        QFETCH(SaidaDoNome, saida);
        QFETCH(QString, digitado);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {2, 4}, 1));

        Operador::Digitar(f.EdtNome, digitado);
        // A press on the card picture takes no focus: the field is still edited.
        Operador::ClicarCelula(f, 1, 1);
        QVERIFY(f.EdtNome->hasFocus());
        QCOMPARE(QString::fromStdString(A::Grupos(f)[1].Nome), digitado);
        QCOMPARE(f.BitSalvar->isEnabled(), !digitado.isEmpty());
        QCOMPARE(f.isWindowModified(), !digitado.isEmpty()); // the title shows it

        switch (saida) {
        case SaidaDoNome::Tab:
            QTest::keyClick(f.EdtNome, Qt::Key_Tab);
            break;
        case SaidaDoNome::Radio:
            ClicarRadio(f.RdgLeitura->button(1)); // the position already chosen
            break;
        case SaidaDoNome::Mascara:
            Operador::Clicar(f.BitMascara);
            break;
        case SaidaDoNome::Grupo:
            Operador::ClicarSeta(f.SpeNumGrupo, true);
            break;
        default:
            QFAIL("unknown way out of the name field in the table");
        }

        QVERIFY(!f.EdtNome->hasFocus());
        QCOMPARE(QString::fromStdString(A::Grupos(f)[1].Nome), digitado);
        if (saida != SaidaDoNome::Mascara)
            QCOMPARE(f.BitSalvar->isEnabled(), !digitado.isEmpty());
        if (saida == SaidaDoNome::Grupo) { // stored in the group that had the focus
            QVERIFY(MostraGrupo(f, 2));
            QCOMPARE(A::Grupos(f)[2].Nome, std::string());
        }
    }

    // Switching to another window or opening the field's own menu is not
    // leaving the field: the keys typed before and after are one step of undo.
    void focoQueSaiDaJanelaNaoTerminaONome_data() {
        QTest::addColumn<bool>("outraJanela");
        QTest::newRow("outra janela ativada") << true;
        QTest::newRow("menu de contexto do campo") << false;
    }
    void focoQueSaiDaJanelaNaoTerminaONome() {
        QFETCH(bool, outraJanela);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        Operador::Digitar(f.EdtNome, QStringLiteral("Fís"));
        if (outraJanela) {
            QWidget outra;
            outra.show();
            outra.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&outra));
            QVERIFY(!f.EdtNome->hasFocus());
        } else {
            QContextMenuEvent pedido(QContextMenuEvent::Mouse, QPoint(5, 5),
                                     f.EdtNome->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(f.EdtNome, &pedido);
            QWidget* menu = QApplication::activePopupWidget();
            QVERIFY(menu != nullptr);
            menu->close();
        }
        QCOMPARE(A::Grupos(f)[1].Nome, std::string("Fís"));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTRY_VERIFY(f.EdtNome->hasFocus());
        QTest::keyClick(f.EdtNome, Qt::Key_End);
        Operador::Teclar(f.EdtNome, QStringLiteral("ica"));
        QCOMPARE(A::Grupos(f)[1].Nome, std::string("Física"));
        QTest::keyClick(f.EdtNome, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(A::Grupos(f)[1].Nome, std::string());
        QCOMPARE(f.EdtNome->text(), QString());
        QVERIFY(!f.BitSalvar->isEnabled());
    }

    // The file holds names in Windows-1252: a character the code page cannot
    // hold is refused as it is typed or pasted (the field keeps what it had),
    // so the name saved is the name shown.
    void nomeSoComCaracteresDoArquivo_data() {
        QTest::addColumn<Entrada>("como");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("nome");
        const QString ana = QStringLiteral("Ana");
        QTest::newRow("digitado: l com traco") << Entrada::Digitar << QStringLiteral("ł") << ana;
        QTest::newRow("digitado: seta") << Entrada::Digitar << QStringLiteral("→") << ana;
        QTest::newRow("digitado: emoji") << Entrada::Digitar << QStringLiteral("😀") << ana;
        QTest::newRow("digitado: euro") << Entrada::Digitar << QStringLiteral("€") << "Ana€";
        QTest::newRow("digitado: S com caron") << Entrada::Digitar << QStringLiteral("Š") << "AnaŠ";
        QTest::newRow("digitado: c cedilha") << Entrada::Digitar << QStringLiteral("ç") << "Anaç";
        QTest::newRow("colado com um de fora")
            << Entrada::Colar << QStringLiteral("Zoë – Łódź") << ana;
        QTest::newRow("colado todo no arquivo")
            << Entrada::Colar << QStringLiteral("Zoë – “1º”") << QStringLiteral("Zoë – “1º”");
    }
    void nomeSoComCaracteresDoArquivo() {
        QFETCH(Entrada, como);
        QFETCH(QString, texto);
        QFETCH(QString, nome);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        Operador::Digitar(f.EdtNome, QStringLiteral("Ana"));
        switch (como) {
        case Entrada::Digitar:
            QTest::sendKeyEvent(QTest::Click, f.EdtNome, Qt::Key_unknown, texto, Qt::NoModifier);
            break;
        case Entrada::Colar:
            Operador::Colar(f.EdtNome, texto);
            break;
        default:
            QFAIL("unknown way of entering the name in the table");
        }
        QCOMPARE(f.EdtNome->text(), nome);
        QTest::keyClick(f.EdtNome, Qt::Key_Tab);
        QCOMPARE(QString::fromStdString(A::Grupos(f)[1].Nome), nome);

        const QString arquivo = j.pasta.Caminho(QStringLiteral("nome.cfg"));
        j.dialogos.arquivosSalvar << arquivo;
        Operador::Clicar(f.BitSalvar);
        ResultadoLeitura lido;
        QVERIFY(LerCfgSalvo(arquivo, lido));
        QVERIFY(lido.layout);
        QCOMPARE(QString::fromStdString(lido.layout->Grupos[1].Nome), nome);
    }

    // A name is one line of the configuration file.
    void nomeNuncaTemQuebraDeLinha_data() {
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("nome");
        QTest::newRow("CR LF") << QStringLiteral("um\r\ndois") << QStringLiteral("um  dois");
        QTest::newRow("LF") << QStringLiteral("a\nb\n") << QStringLiteral("a b ");
        QTest::newRow("CR") << QStringLiteral("\rx") << QStringLiteral(" x");
    }
    void nomeNuncaTemQuebraDeLinha() {
        QFETCH(QString, colado);
        QFETCH(QString, nome);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        Operador::Colar(f.EdtNome, colado);
        QCOMPARE(f.EdtNome->text(), nome); // the field shows what will be stored
        QTest::keyClick(f.EdtNome, Qt::Key_Tab);
        QCOMPARE(QString::fromStdString(A::Grupos(f)[1].Nome), nome);
    }

    // A name that holds a line break (a file can carry one) is shown and
    // stored with a blank instead.
    void nomeComQuebraVindoDoModelo() {
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {1, 2}, 1));
        A::Grupos(f)[2].Nome = "x\ry";
        Focar(f, 2);
        QCOMPARE(f.EdtNome->text(), QStringLiteral("x y"));
        // Passing through the field changes nothing; the first key stores
        // the name the field shows.
        Operador::Digitar(f.EdtNome, QString());
        QTest::keyClick(f.EdtNome, Qt::Key_Tab);
        QCOMPARE(A::Grupos(f)[2].Nome, std::string("x\ry"));
        QVERIFY(!f.BitSalvar->isEnabled());
        Operador::Digitar(f.EdtNome, QString());
        QTest::keyClick(f.EdtNome, Qt::Key_End);
        Operador::Teclar(f.EdtNome, QStringLiteral("z"));
        QCOMPARE(A::Grupos(f)[2].Nome, std::string("x yz"));
    }
};

QTEST_MAIN(TstEdicaoGrupo)
#include "tst_edicao_grupo.moc"
