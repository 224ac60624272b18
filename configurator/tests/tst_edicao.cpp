// The editing panel driven through its controls: group count, focused group,
// last line, type, enabled flag, name, check digit, serial port and reading
// direction, with the line rules that keep the groups contiguous.

#include "ArquivoConfiguracao.h"
#include "GeometriaCartao.h"
#include "TextosQuadrel.h"

#include "configurator/tests/apoio/EdicaoDoPainel.h"
#include "configurator/tests/apoio/JanelaDeTeste.h"
#include "configurator/tests/apoio/ListaDoPainel.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QWheelEvent>

#include <array>
#include <optional>
#include <utility>

using A = AcessoFrmConfig;
using Operador::ClicarLista;
using Operador::ClicarRadio;
using Operador::Seta;

// How the focus leaves the name field.
enum class SaidaDoNome { Tab, Radio, Mascara, Grupo };

// How a text reaches the name field.
enum class Entrada { Digitar, Colar };

// The panel's spin boxes.
enum class Spin { MaxGrupo, NumGrupo, LinhaFinal };

// What is done to a spin box that must not move it.
enum class GestoNoSpin { RodaAcima, RodaAbaixo, CtrlRoda, PageUp, PageDown };

// How a spin box is stepped with Ctrl held.
enum class PassoCom { Tecla, Clique };

Q_DECLARE_METATYPE(SaidaDoNome)
Q_DECLARE_METATYPE(Entrada)
Q_DECLARE_METATYPE(Spin)
Q_DECLARE_METATYPE(GestoNoSpin)
Q_DECLARE_METATYPE(PassoCom)

namespace {

// The groups' lines as "first-last", group by group: "1-5 6-6 7-10".
QString Faixas(TFrmConfig& f) {
    QStringList faixas;
    for (int k = 1; k <= A::NumGrupos(f); ++k)
        faixas << QStringLiteral("%1-%2")
                      .arg(A::Grupos(f)[k].LinhaInicial)
                      .arg(A::Grupos(f)[k].LinhaFinal);
    return faixas.join(QLatin1Char(' '));
}

// Whether every cell of lines de..ate holds x.
bool LinhasSao(const TMascara& m, int de, int ate, char x) {
    for (int r = de; r <= ate; ++r)
        for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
            if (m.Celula(r, c) != x)
                return false;
    return true;
}

bool LinhasIguais(const TMascara& a, const TMascara& b, int de, int ate) {
    for (int r = de; r <= ate; ++r)
        for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
            if (a.Celula(r, c) != b.Celula(r, c))
                return false;
    return true;
}

void Focar(TFrmConfig& f, int grupo) {
    Operador::AjustarSpin(f.SpeNumGrupo, grupo);
}

void Desabilitar(TFrmConfig& f, int grupo) {
    Focar(f, grupo);
    ClicarRadio(f.RdgHabilitado->button(1));
}

// Builds through the panel the groups that end on the given lines (group 1
// from line 1): each is added with the group-count arrow and stretched with
// the last-line arrow while it is the last group. Ends with group `foco`
// shown and the mark clear.
bool Montar(TFrmConfig& f, const QList<int>& ultimas, int foco) {
    for (int k = 1; k <= ultimas.size(); ++k) {
        if (k > 1)
            Seta(f.SpeMaxGrupo, true);
        Focar(f, k);
        Operador::AjustarSpin(f.SpeLinhaFinal, ultimas[k - 1]);
    }
    Focar(f, foco);
    A::LimparMarca(f);
    QStringList esperado;
    int inicio = 1;
    for (int u : ultimas) {
        esperado << QStringLiteral("%1-%2").arg(inicio).arg(u);
        inicio = u + 1;
    }
    return Faixas(f) == esperado.join(QLatin1Char(' ')) && f.SpeNumGrupo->value() == foco;
}

// The panel shows group k.
bool MostraGrupo(TFrmConfig& f, int k) {
    const TGrupo& g = A::Grupos(f)[k];
    return f.SpeNumGrupo->value() == k && f.SpeLinhaFinal->value() == g.LinhaFinal &&
           f.EdtLinhaInicial->text() == QString::number(g.LinhaInicial) &&
           f.EdtNome->text() == QString::fromStdString(g.Nome) &&
           f.CobDivisao->currentIndex() == g.Tipo &&
           f.RdgHabilitado->checkedId() == (g.Habilitado ? 0 : 1);
}

bool TemCor(const QImage& imagem, const GeometriaCartao::Retangulo& r, QColor cor) {
    for (int y = r.topo; y < r.base; ++y)
        for (int x = r.esquerda; x < r.direita; ++x)
            if (imagem.pixelColor(x, y) == cor)
                return true;
    return false;
}

const TGrupo GrupoRemovido{std::string(), 0, 0, 0, true};

// One notch of the mouse wheel over a point of a control (its middle unless
// given), delivered to the widget under the pointer (a spin box's text field,
// say) as the platform does; what that widget ignores goes on to its parent.
void Rodar(QWidget* controle, int angulo, Qt::KeyboardModifiers teclas = {},
           std::optional<QPoint> ponto = std::nullopt) {
    const QPoint onde = ponto.value_or(controle->rect().center());
    QWidget* alvo = controle->childAt(onde);
    if (!alvo)
        alvo = controle;
    const QPoint local = alvo->mapFrom(controle, onde);
    QWheelEvent roda(local, alvo->mapToGlobal(local), QPoint(), QPoint(0, angulo), Qt::NoButton,
                     teclas, Qt::NoScrollPhase, false);
    QApplication::sendEvent(alvo, &roda);
}

// The spin boxes by the names the rows carry.
const std::pair<const char*, Spin> Spins[] = {{"SpeMaxGrupo", Spin::MaxGrupo},
                                              {"SpeNumGrupo", Spin::NumGrupo},
                                              {"SpeLinhaFinal", Spin::LinhaFinal}};

// Null for a value the table should not hold.
QSpinBox* SpinDe(TFrmConfig& f, Spin spin) {
    switch (spin) {
    case Spin::MaxGrupo:
        return f.SpeMaxGrupo;
    case Spin::NumGrupo:
        return f.SpeNumGrupo;
    case Spin::LinhaFinal:
        return f.SpeLinhaFinal;
    }
    return nullptr;
}

} // namespace

class TstEdicao : public QObject {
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
        QVERIFY(j.plataforma.caixas.isEmpty()); // no message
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

    void nomeGuardadoAoSairDoCampo_data() {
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
    void nomeGuardadoAoSairDoCampo() {
        QFETCH(SaidaDoNome, saida);
        QFETCH(QString, digitado);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {2, 4}, 1));

        Operador::Digitar(f.EdtNome, digitado);
        // Neither typing nor a press on the card picture, which takes no
        // focus, stores the name.
        Operador::ClicarCelula(f, 1, 1);
        QVERIFY(f.EdtNome->hasFocus());
        QCOMPARE(A::Grupos(f)[1].Nome, std::string());
        QVERIFY(!f.BitSalvar->isEnabled());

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
        QVERIFY(f.BitSalvar->isEnabled()); // also when nothing was typed
        if (saida == SaidaDoNome::Grupo) { // stored in the group that had the focus
            QVERIFY(MostraGrupo(f, 2));
            QCOMPARE(A::Grupos(f)[2].Nome, std::string());
        }
    }

    // Switching to another window or opening the field's own menu is not
    // leaving the field; the name is stored when the focus really leaves it.
    void focoQueSaiDaJanelaNaoGuardaNome_data() {
        QTest::addColumn<bool>("outraJanela");
        QTest::newRow("outra janela ativada") << true;
        QTest::newRow("menu de contexto do campo") << false;
    }
    void focoQueSaiDaJanelaNaoGuardaNome() {
        QFETCH(bool, outraJanela);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        Operador::Digitar(f.EdtNome, QStringLiteral("Física"));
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
            QCOMPARE(A::Grupos(f)[1].Nome, std::string());
            menu->close();
        }
        QCOMPARE(A::Grupos(f)[1].Nome, std::string());
        QVERIFY(!f.BitSalvar->isEnabled());
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTRY_VERIFY(f.EdtNome->hasFocus());
        QTest::keyClick(f.EdtNome, Qt::Key_Tab);
        QCOMPARE(A::Grupos(f)[1].Nome, std::string("Física"));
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
        j.plataforma.arquivosSalvar << arquivo;
        Operador::Clicar(f.BitSalvar);
        QFile salvo(arquivo);
        QVERIFY(salvo.open(QIODevice::ReadOnly));
        const QByteArray bytes = salvo.readAll();
        const ResultadoLeitura lido =
            LerConfiguracao(std::string_view(bytes.constData(), bytes.size()));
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
        Operador::Digitar(f.EdtNome, QString());
        QTest::keyClick(f.EdtNome, Qt::Key_Tab);
        QCOMPARE(A::Grupos(f)[2].Nome, std::string("x y"));
    }

    // --- the wheel and the page keys ----------------------------------------

    // The operator moves a spin box only with its arrows and the Up and Down
    // keys: the wheel (also with Ctrl) and the page keys change nothing,
    // whether the box has the focus or not.
    void spinIgnoraRodaEPaginas_data() {
        QTest::addColumn<Spin>("spin");
        QTest::addColumn<GestoNoSpin>("evento");
        QTest::addColumn<bool>("comFoco");
        const std::pair<const char*, GestoNoSpin> rodas[] = {
            {"roda acima", GestoNoSpin::RodaAcima},
            {"roda abaixo", GestoNoSpin::RodaAbaixo},
            {"Ctrl+roda", GestoNoSpin::CtrlRoda}};
        const std::pair<const char*, GestoNoSpin> teclas[] = {{"PageUp", GestoNoSpin::PageUp},
                                                              {"PageDown", GestoNoSpin::PageDown}};
        for (const auto& [nome, spin] : Spins) {
            for (const auto& [gesto, evento] : rodas)
                for (const bool foco : {true, false})
                    QTest::addRow("%s, %s%s", nome, gesto, foco ? ", com foco" : "")
                        << spin << evento << foco;
            for (const auto& [tecla, evento] : teclas)
                QTest::addRow("%s, %s", nome, tecla) << spin << evento << true;
        }
    }
    void spinIgnoraRodaEPaginas() {
        QFETCH(Spin, spin);
        QFETCH(GestoNoSpin, evento);
        QFETCH(bool, comFoco);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {10, 20, 30}, 2));
        QSpinBox* alvo = SpinDe(f, spin);
        QVERIFY2(alvo, "unknown spin box in the table");
        if (comFoco)
            alvo->setFocus(Qt::TabFocusReason);
        else
            f.BitAjuda->setFocus(Qt::TabFocusReason);
        const int valor = alvo->value();
        const LayoutArquivo antes = A::Layout(f);
        const QImage figura = f.ImgCartao->Imagem();

        // Over the arrows and over the text: the wheel does nothing anywhere.
        const QPoint seta(alvo->width() - 6, alvo->height() / 4);
        switch (evento) {
        case GestoNoSpin::RodaAcima:
            Rodar(alvo, 120, {}, seta);
            Rodar(alvo, 120);
            break;
        case GestoNoSpin::RodaAbaixo:
            Rodar(alvo, -120, {}, seta);
            Rodar(alvo, -120);
            break;
        case GestoNoSpin::CtrlRoda:
            Rodar(alvo, 120, Qt::ControlModifier, seta);
            Rodar(alvo, 120, Qt::ControlModifier);
            break;
        case GestoNoSpin::PageUp:
            QTest::keyClick(alvo, Qt::Key_PageUp);
            break;
        case GestoNoSpin::PageDown:
            QTest::keyClick(alvo, Qt::Key_PageDown);
            break;
        default:
            QFAIL("unknown spin box gesture in the table");
        }

        QCOMPARE(alvo->value(), valor);
        QVERIFY(A::Layout(f) == antes);
        QCOMPARE(f.ImgCartao->Imagem(), figura);
        QVERIFY(!f.BitSalvar->isEnabled());
        QCOMPARE(alvo->hasFocus(), comFoco); // the wheel takes no focus
    }

    // Ctrl makes Qt step a spin box by ten, with a key or an arrow click: here
    // every event is one step.
    void umPassoPorEvento_data() {
        QTest::addColumn<Spin>("spin");
        QTest::addColumn<PassoCom>("evento");
        QTest::addColumn<int>("passo");
        for (const auto& [nome, spin] : Spins) {
            QTest::addRow("%s, Ctrl+acima", nome) << spin << PassoCom::Tecla << 1;
            QTest::addRow("%s, Ctrl+abaixo", nome) << spin << PassoCom::Tecla << -1;
            QTest::addRow("%s, Ctrl+clique acima", nome) << spin << PassoCom::Clique << 1;
            QTest::addRow("%s, Ctrl+clique abaixo", nome) << spin << PassoCom::Clique << -1;
        }
    }
    void umPassoPorEvento() {
        QFETCH(Spin, spin);
        QFETCH(PassoCom, evento);
        QFETCH(int, passo);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        // Ten steps would land elsewhere than one on each box, either way.
        QVERIFY(Montar(f, {20, 40, 60, 70, 80}, 3));
        QSpinBox* alvo = SpinDe(f, spin);
        QVERIFY2(alvo, "unknown spin box in the table");
        const int valor = alvo->value();
        alvo->setFocus(Qt::TabFocusReason);

        switch (evento) {
        case PassoCom::Tecla:
            QTest::keyClick(alvo, passo > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
            break;
        case PassoCom::Clique:
            Operador::ClicarSeta(alvo, passo > 0, Qt::ControlModifier);
            break;
        default:
            QFAIL("unknown way of stepping in the table");
        }

        QCOMPARE(alvo->value(), valor + passo);
        if (alvo == f.SpeMaxGrupo)
            QCOMPARE(A::NumGrupos(f), valor + passo);
        else if (alvo == f.SpeLinhaFinal)
            QCOMPARE(A::Grupos(f)[3].LinhaFinal, valor + passo);
        else
            QVERIFY(MostraGrupo(f, valor + passo));
    }

    // A wheel turn over a list changes it only while the list has the
    // keyboard focus (over the type list it would wipe the group's masks).
    void listaSegueARodaSoComFoco_data() {
        QTest::addColumn<ListaDoPainel>("lista");
        QTest::addColumn<bool>("comFoco");
        for (const auto& [nome, lista] : ListasDoPainel)
            for (const bool foco : {false, true})
                QTest::addRow("%s%s", nome, foco ? ", com foco" : ", sem foco") << lista << foco;
    }
    void listaSegueARodaSoComFoco() {
        QFETCH(ListaDoPainel, lista);
        QFETCH(bool, comFoco);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {3, 6}, 1));
        ClicarLista(f.CobDivisao, 1);
        ClicarLista(f.Cobdigito, 2);
        ClicarLista(f.CBSerial, 4);
        // A cell masked by hand, which a change of type would wipe.
        Operador::Clicar(f.BitMascara);
        Operador::ClicarCelula(f, 2, 5);
        Operador::Clicar(f.BitMascara);
        QCOMPARE(A::Mascara(f).Celula(2, 5), '1');
        A::LimparMarca(f);

        QComboBox* alvo = ListaDe(f, lista);
        QVERIFY2(alvo, "unknown list in the table");
        if (comFoco)
            alvo->setFocus(Qt::TabFocusReason);
        else
            f.BitAjuda->setFocus(Qt::TabFocusReason);
        const int indice = alvo->currentIndex();
        const LayoutArquivo antes = A::Layout(f);

        // Towards the next entry, over the list's arrow.
        Rodar(alvo, -120, {}, QPoint(alvo->width() - 6, alvo->height() / 2));

        QCOMPARE(alvo->hasFocus(), comFoco);
        if (!comFoco) {
            QCOMPARE(alvo->currentIndex(), indice);
            QVERIFY(A::Layout(f) == antes);
            QVERIFY(!f.BitSalvar->isEnabled());
            return;
        }
        QCOMPARE(alvo->currentIndex(), indice + 1);
        QVERIFY(f.BitSalvar->isEnabled());
        if (alvo == f.CobDivisao) {
            QCOMPARE(A::Grupos(f)[1].Tipo, indice + 1);
            QCOMPARE(A::Mascara(f).Celula(2, 5), '0');
        } else if (alvo == f.Cobdigito) {
            QCOMPARE(A::DigitoVerificador(f), indice + 1);
        } else {
            QCOMPARE(A::PortaSerial(f), indice + 2);
        }
    }

    // --- check digit, serial port, reading direction ---------------------------

    void digitoVerificadorValeParaTodaInscricao() {
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {1, 2, 3}, 1));
        QVERIFY(!f.Cobdigito->isEnabled());
        ClicarLista(f.CobDivisao, 1);
        QVERIFY(f.Cobdigito->isEnabled());
        A::LimparMarca(f);

        ClicarLista(f.Cobdigito, 3);

        QCOMPARE(A::DigitoVerificador(f), 3);
        QVERIFY(f.BitSalvar->isEnabled());
        // One value for every group of type 1, 7 or 8.
        Focar(f, 2);
        ClicarLista(f.CobDivisao, 7);
        QVERIFY(f.Cobdigito->isEnabled());
        QCOMPARE(f.Cobdigito->currentIndex(), 3);
        Focar(f, 3);
        ClicarLista(f.CobDivisao, 8);
        QCOMPARE(f.Cobdigito->currentIndex(), 3);
        // Another type disables the list and keeps the value.
        ClicarLista(f.CobDivisao, 9);
        QVERIFY(!f.Cobdigito->isEnabled());
        QCOMPARE(f.Cobdigito->currentText(), QStringLiteral("11 - B"));
        QCOMPARE(A::DigitoVerificador(f), 3);
    }

    // The check-digit list takes only its entries: typing into it picks an
    // entry by its first letters or nothing, never a text of its own (which
    // would be stored as -1 and reopen blank).
    void digitoVerificadorSoAceitaEntradas_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("valor");
        QTest::newRow("texto que nao e entrada") << QStringLiteral("abc") << 3;
        QTest::newRow("inicial de uma entrada") << QStringLiteral("n") << 0;
    }
    void digitoVerificadorSoAceitaEntradas() {
        QFETCH(QString, texto);
        QFETCH(int, valor);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {1, 2}, 1));
        ClicarLista(f.CobDivisao, 1);
        ClicarLista(f.Cobdigito, 3);
        A::LimparMarca(f);
        QVERIFY(!f.Cobdigito->isEditable());

        Operador::Teclar(f.Cobdigito, texto);

        QCOMPARE(A::DigitoVerificador(f), valor);
        QCOMPARE(f.Cobdigito->currentIndex(), valor);
        QCOMPARE(f.Cobdigito->currentText(), TextosQuadrel::DigitosVerificadores.at(valor));
        QCOMPARE(f.BitSalvar->isEnabled(), valor != 3);
        // Leaving the list keeps the entry and the value together.
        QTest::keyClick(f.Cobdigito, Qt::Key_Tab);
        QCOMPARE(f.Cobdigito->currentIndex(), valor);
        QCOMPARE(A::DigitoVerificador(f), valor);
        // The layout saved names that entry.
        const QString destino = j.pasta.Caminho(QStringLiteral("digito.cfg"));
        j.plataforma.arquivosSalvar << destino;
        ClicarLista(f.CobDivisao, 2); // a change, so that "Salvar..." is on
        Operador::Clicar(f.BitSalvar);
        QFile salvo(destino);
        QVERIFY(salvo.open(QIODevice::ReadOnly));
        QCOMPARE(salvo.readAll().split('\n').value(4), QByteArray::number(valor) + "\r");
    }

    void portaSerial_data() {
        QTest::addColumn<int>("entrada");
        QTest::newRow("COM 1") << 0;
        QTest::newRow("COM 9") << 8;
    }
    void portaSerial() {
        QFETCH(int, entrada);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        A::PortaSerial(f) = 5; // so that COM 1 shows a change
        ClicarLista(f.CBSerial, entrada);
        QCOMPARE(A::PortaSerial(f), entrada + 1);
        QCOMPARE(f.CBSerial->currentText(), QStringLiteral("COM %1").arg(entrada + 1));
        QVERIFY(f.BitSalvar->isEnabled());
    }

    void formaDeLeitura() {
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        ClicarRadio(f.RdgLeitura->button(0));
        QCOMPARE(A::FormaLeitura(f), 'U');
        QVERIFY(f.BitSalvar->isEnabled());
        A::LimparMarca(f);
        ClicarRadio(f.RdgLeitura->button(1));
        QCOMPARE(A::FormaLeitura(f), 'B');
        QVERIFY(f.BitSalvar->isEnabled());
    }
};

QTEST_MAIN(TstEdicao)
#include "tst_edicao.moc"
