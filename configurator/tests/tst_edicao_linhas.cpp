// The editing panel's group count, focused group and last line, driven
// through their controls, with the line rules that keep the groups
// contiguous.

#include "GeometriaCartao.h"

#include "configurator/tests/apoio/JanelaDeTeste.h"
#include "configurator/tests/apoio/PainelDeEdicao.h"

#include <array>

using A = AcessoFrmConfig;
using namespace PainelDeEdicao;
using Operador::ClicarLista;
using Operador::ClicarRadio;
using Operador::Seta;

namespace {

const TGrupo GrupoRemovido{std::string(), 0, 0, 0, true};

} // namespace

class TstEdicaoLinhas : public QObject {
    Q_OBJECT
private slots:
    // --- group count -----------------------------------------------------

    void crescerAcrescentaGrupoDepoisDoUltimo_data() {
        QTest::addColumn<QList<int>>("ultimas");
        QTest::addColumn<int>("foco");
        QTest::newRow("de um grupo") << QList<int>{1} << 1;
        QTest::newRow("tres grupos, foco no 2") << QList<int>{3, 5, 9} << 2;
        QTest::newRow("ultimo termina na 89") << QList<int>{30, 89} << 1;
    }
    void crescerAcrescentaGrupoDepoisDoUltimo() {
        QFETCH(QList<int>, ultimas);
        QFETCH(int, foco);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        const int n = int(ultimas.size());
        const int fim = ultimas.last();
        QVERIFY(Montar(f, ultimas, n));
        // The last group: a name, type 4 and disabled; none of it but the
        // type may pass to the new group.
        Operador::Digitar(f.EdtNome, QStringLiteral("ultimo"));
        ClicarLista(f.CobDivisao, 4);
        ClicarRadio(f.RdgHabilitado->button(1));
        Focar(f, foco);
        A::LimparMarca(f);
        const vet antes = A::Grupos(f);
        const TMascara mascaraAntes = A::Mascara(f);

        Seta(f.SpeMaxGrupo, true);

        QCOMPARE(A::NumGrupos(f), n + 1);
        QCOMPARE(f.SpeMaxGrupo->value(), n + 1);
        for (int k = 1; k <= n; ++k)
            QCOMPARE(A::Grupos(f)[k], antes[k]);
        QCOMPARE(A::Grupos(f)[n + 1], (TGrupo{std::string(), fim + 1, fim + 1, 4, true}));
        QCOMPARE(f.EdtNumLinha->text(), QString::number(fim + 1));
        QCOMPARE(A::NumLinhas(f), fim + 1);
        QVERIFY(f.BitSalvar->isEnabled());
        // The focus stays; the focused group's room shrinks by the new line.
        QVERIFY(f.SpeNumGrupo->isEnabled());
        QCOMPARE(f.SpeNumGrupo->maximum(), n + 1);
        QVERIFY(MostraGrupo(f, foco));
        QCOMPARE(f.SpeLinhaFinal->maximum(), foco - (n + 1) + 90);
        // The new line lay past the card's end: its answer cells are read.
        QVERIFY(LinhasIguais(A::Mascara(f), mascaraAntes, 1, fim));
        QCOMPARE(A::Mascara(f).Celula(fim + 1, 2), '0');
        QCOMPARE(A::Mascara(f).Celula(fim + 1, 1), '1'); // the type's label column

        if (fim + 1 == 90) { // no line left: the next growth is refused
            Seta(f.SpeMaxGrupo, true);
            QCOMPARE(A::NumGrupos(f), n + 1);
            QCOMPARE(f.SpeMaxGrupo->value(), n + 1);
        }
    }

    void crescimentoRecusadoNaLinha90_data() {
        QTest::addColumn<QList<int>>("ultimas");
        QTest::addColumn<int>("foco");
        QTest::newRow("um grupo") << QList<int>{90} << 1;
        QTest::newRow("dois grupos, foco no 1") << QList<int>{40, 90} << 1;
    }
    void crescimentoRecusadoNaLinha90() {
        QFETCH(QList<int>, ultimas);
        QFETCH(int, foco);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, ultimas, foco));
        Desabilitar(f, foco); // a mask that is not all '0'
        A::LimparMarca(f);
        const int n = int(ultimas.size());
        const vet antes = A::Grupos(f);
        const TMascara mascaraAntes = A::Mascara(f);
        const bool numGrupoHabilitado = f.SpeNumGrupo->isEnabled();

        Seta(f.SpeMaxGrupo, true);

        QCOMPARE(f.SpeMaxGrupo->value(), n); // the count shown again
        QCOMPARE(A::NumGrupos(f), n);
        QVERIFY(A::Grupos(f) == antes);
        QVERIFY(A::Mascara(f) == mascaraAntes);
        QVERIFY(f.BitSalvar->isEnabled()); // set all the same
        QCOMPARE(f.EdtNumLinha->text(), QStringLiteral("90"));
        QCOMPARE(f.SpeNumGrupo->maximum(), n);
        QCOMPARE(f.SpeNumGrupo->isEnabled(), numGrupoHabilitado);
        QVERIFY(MostraGrupo(f, foco));
        QVERIFY(j.dialogos.caixas.isEmpty()); // no message
    }

    // A change of several steps at once never comes from the operator (see
    // umPassoPorEvento); should code make one, groups are added while lines
    // are left, and the count shown stops at the groups that fit.
    void variosGruposDeUmaVez() {
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {85}, 1));
        f.SpeMaxGrupo->setValue(10);

        QCOMPARE(Faixas(f), QStringLiteral("1-85 86-86 87-87 88-88 89-89 90-90"));
        QCOMPARE(f.SpeMaxGrupo->value(), 6);
        QCOMPARE(f.SpeNumGrupo->maximum(), 6);
        QVERIFY(MostraGrupo(f, 1));
        QCOMPARE(f.SpeLinhaFinal->maximum(), 85);
        for (int k = 7; k <= MaxGrupos; ++k)
            QCOMPARE(A::Grupos(f)[k], GrupoRemovido);

        f.SpeMaxGrupo->setValue(1);
        QCOMPARE(Faixas(f), QStringLiteral("1-85"));
        QVERIFY(!f.SpeNumGrupo->isEnabled());
    }

    void removerGrupo_data() {
        QTest::addColumn<QList<int>>("ultimas");
        QTest::addColumn<int>("foco");
        QTest::addColumn<int>("focoDepois");
        QTest::newRow("foco no grupo removido") << QList<int>{2, 5, 9} << 3 << 2;
        QTest::newRow("foco antes dele") << QList<int>{2, 5, 9} << 1 << 1;
        QTest::newRow("fica um grupo") << QList<int>{2, 5} << 2 << 1;
    }
    void removerGrupo() {
        QFETCH(QList<int>, ultimas);
        QFETCH(int, foco);
        QFETCH(int, focoDepois);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        const int n = int(ultimas.size());
        QVERIFY(Montar(f, ultimas, n));
        Operador::Digitar(f.EdtNome, QStringLiteral("removido"));
        ClicarLista(f.CobDivisao, 5);
        ClicarRadio(f.RdgHabilitado->button(1)); // its lines all '1'
        Focar(f, foco);
        A::LimparMarca(f);
        const vet antes = A::Grupos(f);

        Seta(f.SpeMaxGrupo, false);

        QCOMPARE(A::NumGrupos(f), n - 1);
        for (int k = 1; k < n; ++k)
            QCOMPARE(A::Grupos(f)[k], antes[k]);
        QCOMPARE(A::Grupos(f)[n], GrupoRemovido);
        QCOMPARE(f.SpeNumGrupo->maximum(), n - 1);
        QCOMPARE(f.SpeNumGrupo->isEnabled(), n - 1 > 1);
        QVERIFY(MostraGrupo(f, focoDepois));
        QCOMPARE(f.SpeLinhaFinal->maximum(), focoDepois - (n - 1) + 90);
        const int fim = ultimas[n - 2];
        QCOMPARE(f.EdtNumLinha->text(), QString::number(fim));
        QCOMPARE(A::NumLinhas(f), fim);
        QVERIFY(LinhasSao(A::Mascara(f), fim + 1, 90, '0')); // the dropped lines
        QVERIFY(f.BitSalvar->isEnabled());
    }

    void grupoReacrescentadoNadaGuardaDoRemovido() {
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {3, 7}, 1));
        ClicarLista(f.CobDivisao, 3);
        Focar(f, 2);
        Operador::Digitar(f.EdtNome, QStringLiteral("removido"));
        ClicarLista(f.CobDivisao, 5);
        ClicarRadio(f.RdgHabilitado->button(1));

        Seta(f.SpeMaxGrupo, false);
        Seta(f.SpeMaxGrupo, true);

        QCOMPARE(A::Grupos(f)[2], (TGrupo{std::string(), 4, 4, 3, true}));
        Focar(f, 2);
        QVERIFY(MostraGrupo(f, 2));
        QVERIFY(f.EdtNome->text().isEmpty());
        // Type 3: labels in columns 1 and 7, every answer cell read.
        for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
            QCOMPARE(A::Mascara(f).Celula(4, c), c == 1 || c == 7 ? '1' : '0');
        QVERIFY(LinhasSao(A::Mascara(f), 5, 90, '0'));
    }

    // --- focused group -----------------------------------------------------

    // Showing another group runs none of the line rules: in particular the
    // last-line bound that shrinks when the focus leaves a last group ending
    // on line 90 must not shorten the group shown next.
    void trocarDeGrupoNaoMudaLinhasNemMarca_data() {
        QTest::addColumn<QList<int>>("ultimas");
        QTest::addColumn<int>("de");
        QTest::addColumn<int>("para");
        QTest::newRow("ultimo na 90 para o 1") << QList<int>{5, 90} << 2 << 1;
        QTest::newRow("ultimo na 90 para o 2 de 3") << QList<int>{88, 89, 90} << 3 << 2;
        QTest::newRow("ultimo na 90 para o 1 de 3") << QList<int>{88, 89, 90} << 3 << 1;
        QTest::newRow("do 1 para o ultimo") << QList<int>{10, 40, 90} << 1 << 3;
        QTest::newRow("cartao curto") << QList<int>{3, 4, 9} << 3 << 1;
    }
    void trocarDeGrupoNaoMudaLinhasNemMarca() {
        QFETCH(QList<int>, ultimas);
        QFETCH(int, de);
        QFETCH(int, para);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, ultimas, 1));
        // Each group of its own type, the one shown next disabled: showing it
        // must neither reset its cells nor set the mark.
        for (int k = 1; k <= int(ultimas.size()); ++k) {
            Focar(f, k);
            ClicarLista(f.CobDivisao, k + 2);
        }
        Desabilitar(f, para);
        Focar(f, de);
        A::LimparMarca(f);
        const vet antes = A::Grupos(f);
        const TMascara mascaraAntes = A::Mascara(f);

        Focar(f, para);

        QVERIFY(A::Grupos(f) == antes);
        QVERIFY(A::Mascara(f) == mascaraAntes);
        QVERIFY(!f.BitSalvar->isEnabled());
        QVERIFY(MostraGrupo(f, para));
        QCOMPARE(f.SpeLinhaFinal->maximum(), para - int(ultimas.size()) + 90);
    }

    // --- last line -------------------------------------------------------

    // Groups 1 (lines 1-5), 2 (line 6), 3 (lines 7-10), group 1 focused,
    // every enabled group with a cell masked by hand. Its last line moved:
    // the lines of all three are reset, hand masks erased, while a disabled
    // group stays wholly masked (its panel still says "Não").
    void linhaFinalEmTresGrupos_data() {
        QTest::addColumn<bool>("sobe");
        QTest::addColumn<QList<int>>("desabilitados");
        QTest::addColumn<QString>("faixas");
        const QList<QPair<const char*, QList<int>>> casos = {
            {"todos habilitados", {}}, {"2 desabilitado", {2}}, {"todos desabilitados", {1, 2, 3}}};
        for (const auto& [nome, desabilitados] : casos) {
            // Group 1 grows into the one-line group 2, which pushes nothing more.
            QTest::addRow("sobe para 6, %s", nome)
                << true << desabilitados << QStringLiteral("1-6 7-7 8-10");
            // Group 1 hands its line to group 2, whose last line stays.
            QTest::addRow("desce para 4, %s", nome)
                << false << desabilitados << QStringLiteral("1-4 5-6 7-10");
        }
    }
    void linhaFinalEmTresGrupos() {
        QFETCH(bool, sobe);
        QFETCH(QList<int>, desabilitados);
        QFETCH(QString, faixas);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {5, 6, 10}, 1));
        Operador::Clicar(f.BitMascara);
        for (const int linha : {2, 6, 9})
            Operador::ClicarCelula(f, linha, 4);
        Operador::Clicar(f.BitMascara);
        for (int k = 3; k >= 1; --k)
            if (desabilitados.contains(k))
                Desabilitar(f, k);
        Focar(f, 1);
        A::LimparMarca(f);
        for (int k = 1; k <= 3; ++k)
            if (!desabilitados.contains(k))
                QCOMPARE(A::Mascara(f).Celula(std::array{2, 6, 9}[k - 1], 4), '1');

        Seta(f.SpeLinhaFinal, sobe);

        QCOMPARE(Faixas(f), faixas);
        QCOMPARE(f.EdtNumLinha->text(), QStringLiteral("10"));
        QCOMPARE(A::NumLinhas(f), 10);
        for (int k = 1; k <= 3; ++k) {
            const TGrupo& g = A::Grupos(f)[k];
            const bool desabilitado = desabilitados.contains(k);
            QCOMPARE(g.Habilitado, !desabilitado);
            QVERIFY2(
                LinhasSao(A::Mascara(f), g.LinhaInicial, g.LinhaFinal, desabilitado ? '1' : '0'),
                qPrintable(QStringLiteral("grupo %1").arg(k)));
        }
        QVERIFY(LinhasSao(A::Mascara(f), 11, 90, '0'));
        QVERIFY(f.BitSalvar->isEnabled());
        QVERIFY(MostraGrupo(f, 1));
        // A disabled group shows no answer cell, only what its type labels.
        const QImage& imagem = f.ImgCartao->Imagem();
        for (int k = 1; k <= 3; ++k) {
            const TGrupo& g = A::Grupos(f)[k];
            for (int r = g.LinhaInicial; r <= g.LinhaFinal; ++r)
                QCOMPARE(TemCor(imagem, GeometriaCartao::RetanguloCelula(r, 4), Qt::red),
                         !desabilitados.contains(k));
        }
    }

    void linhaFinalDoUltimoGrupo_data() {
        QTest::addColumn<bool>("sobe");
        QTest::newRow("sobe: uma linha a mais") << true;
        QTest::newRow("desce: uma linha a menos") << false;
    }
    void linhaFinalDoUltimoGrupo() {
        QFETCH(bool, sobe);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {4, 8}, 2));
        Desabilitar(f, 1);
        Desabilitar(f, 2);
        A::LimparMarca(f);
        const TMascara antes = A::Mascara(f);

        Seta(f.SpeLinhaFinal, sobe);

        const int fim = sobe ? 9 : 7;
        QCOMPARE(Faixas(f), QStringLiteral("1-4 5-%1").arg(fim));
        QCOMPARE(f.EdtNumLinha->text(), QString::number(fim));
        QVERIFY(f.BitSalvar->isEnabled());
        // Only the line that joined or left the card changes: the disabled
        // group masks the line it gained; the line it lost reads '0'.
        QVERIFY(LinhasIguais(A::Mascara(f), antes, 1, 7));
        QVERIFY(LinhasSao(A::Mascara(f), 8, fim, '1'));
        QVERIFY(LinhasSao(A::Mascara(f), fim + 1, 90, '0'));
    }

    void limiteDaLinhaFinal_data() {
        QTest::addColumn<QList<int>>("ultimas");
        QTest::addColumn<int>("foco");
        QTest::newRow("tres grupos, foco no 1") << QList<int>{5, 6, 10} << 1;
        QTest::newRow("tres grupos, foco no 2") << QList<int>{5, 6, 10} << 2;
        QTest::newRow("tres grupos, foco no 3") << QList<int>{5, 6, 10} << 3;
        QTest::newRow("dez grupos, foco no 1") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 1;
    }
    void limiteDaLinhaFinal() {
        QFETCH(QList<int>, ultimas);
        QFETCH(int, foco);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, ultimas, foco));
        const int n = int(ultimas.size());
        const int limite = foco - n + 90;
        QCOMPARE(f.SpeLinhaFinal->maximum(), limite);

        Operador::AjustarSpin(f.SpeLinhaFinal, 90); // the arrow stops at the bound
        Seta(f.SpeLinhaFinal, true);

        QCOMPARE(A::Grupos(f)[foco].LinhaFinal, limite);
        // Every group after the focused one is left with one line, up to 90.
        for (int k = foco + 1; k <= n; ++k) {
            QCOMPARE(A::Grupos(f)[k].LinhaInicial, limite + k - foco);
            QCOMPARE(A::Grupos(f)[k].LinhaFinal, limite + k - foco);
        }
        QCOMPARE(f.EdtNumLinha->text(), QStringLiteral("90"));
        QVERIFY(LinhasSao(A::Mascara(f), 1, 90, '0'));
    }

    // The down arrow on a one-line group changes no line, yet the lines from
    // that group to the card's end are reset when it is not the last group:
    // hand masks erased, disabled groups wholly masked.
    void setaParaBaixoEmGrupoDeUmaLinha_data() {
        QTest::addColumn<QList<int>>("ultimas");
        QTest::addColumn<bool>("desabilitados"); // groups 2 on, or hand masks there
        QTest::addColumn<char>("linhas");        // lines 4 to the end afterwards; 0 unchanged
        QTest::newRow("grupo do meio") << QList<int>{3, 4, 6} << false << '0';
        QTest::newRow("grupo do meio, desabilitados") << QList<int>{3, 4, 6} << true << '1';
        QTest::newRow("ultimo grupo") << QList<int>{3, 4} << false << char(0);
        QTest::newRow("ultimo grupo, desabilitado") << QList<int>{3, 4} << true << char(0);
    }
    void setaParaBaixoEmGrupoDeUmaLinha() {
        QFETCH(QList<int>, ultimas);
        QFETCH(bool, desabilitados);
        QFETCH(char, linhas);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, ultimas, 1));
        Operador::Clicar(f.BitMascara);
        for (int r = 4; r <= ultimas.last(); ++r)
            Operador::ClicarCelula(f, r, 5);
        Operador::Clicar(f.BitMascara);
        for (int k = 1; k <= int(ultimas.size()); ++k)
            if (k == 1 || desabilitados)
                Desabilitar(f, k);
        Focar(f, 2);
        A::LimparMarca(f);
        const QString faixas = Faixas(f);
        const TMascara antes = A::Mascara(f);
        QCOMPARE(antes.Celula(4, 5), '1');

        Seta(f.SpeLinhaFinal, false);

        QCOMPARE(Faixas(f), faixas);
        QCOMPARE(f.SpeLinhaFinal->value(), 4); // the first line shown again
        QVERIFY(f.BitSalvar->isEnabled());
        QVERIFY(LinhasIguais(A::Mascara(f), antes, 1, 3));
        if (linhas)
            QVERIFY(LinhasSao(A::Mascara(f), 4, 6, linhas));
        else
            QVERIFY(A::Mascara(f) == antes);
    }

    // The spin boxes change only with their arrows and the Up and Down keys.
    void caixasNumericasNaoAceitamTexto_data() {
        QTest::addColumn<int>("caixa");
        QTest::newRow("numero de grupos") << 0;
        QTest::newRow("grupo em foco") << 1;
        QTest::newRow("linha final") << 2;
    }
    void caixasNumericasNaoAceitamTexto() {
        QFETCH(int, caixa);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {3, 4}, 1));
        QSpinBox* const caixas[] = {f.SpeMaxGrupo, f.SpeNumGrupo, f.SpeLinhaFinal};
        QSpinBox* spin = caixas[caixa];
        const int valor = spin->value();
        spin->setFocus(Qt::TabFocusReason);
        QTest::keyClick(spin, Qt::Key_End);
        QTest::keyClicks(spin, "2");
        QTest::keyClick(spin, Qt::Key_Backspace);
        QGuiApplication::clipboard()->setText(QStringLiteral("2"));
        QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(spin, Qt::Key_Tab);
        QCOMPARE(spin->value(), valor);
        QCOMPARE(Faixas(f), QStringLiteral("1-3 4-4"));
        QVERIFY(!f.BitSalvar->isEnabled());

        Seta(spin, true); // the arrow still works
        QCOMPARE(spin->value(), valor + 1);
    }
};

QTEST_MAIN(TstEdicaoLinhas)
#include "tst_edicao_linhas.moc"
