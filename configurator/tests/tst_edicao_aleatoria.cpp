// Random operator actions on the window, from the default card: arrow steps
// (keys, mouse, page keys) on the three spin boxes, list clicks and keys,
// radio clicks, typing and pasting names, typing into the check-digit list,
// the mask button, presses on the card picture, undo and redo by their keys.
// After every action the window and the model agree: the panel shows the
// focused group, the counts and the mark are the model's, and the model
// still keeps its invariants. The long soak of the rules themselves runs on
// the model alone (portavel_edicao_aleatoria); this one checks the wiring.
//
// The run is seeded and reproducible. Environment:
//   QUADREL_SOAK_ACOES    number of actions (default 1000; e.g. 100000 to soak)
//   QUADREL_SOAK_SEMENTE  seed (default 1)
// A failure names the seed, the action number and the last actions.

#include "GeometriaCartao.h"
#include "TextosQuadrel.h"
#include "TiposGrupo.h"

#include "configurator/tests/apoio/JanelaDeTeste.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

using A = AcessoFrmConfig;

namespace {

int DoAmbiente(const char* nome, int padrao) {
    bool ok = false;
    const int valor = qEnvironmentVariableIntValue(nome, &ok);
    return ok ? valor : padrao;
}

enum class Acao {
    GruposSeta,
    GruposPagina,
    FocoSeta,
    LinhaSeta,
    LinhaPagina,
    LinhaAteOLimite,
    TipoLista,
    TipoTeclado,
    Habilitado,
    Nome,
    NomeColado,
    DigitoLista,
    DigitoTexto,
    Serial,
    Leitura,
    BotaoMascara,
    Cartao,
    Desfazer,
    Refazer,
};

struct Peso {
    Acao acao;
    int peso;
    const char* nome;
};

constexpr Peso Pesos[] = {
    {Acao::GruposSeta, 10, "grupos seta"},
    {Acao::GruposPagina, 1, "grupos pagina"},
    {Acao::FocoSeta, 12, "foco seta"},
    {Acao::LinhaSeta, 22, "linha seta"},
    {Acao::LinhaPagina, 2, "linha pagina"},
    {Acao::LinhaAteOLimite, 1, "linha ate o limite"},
    {Acao::TipoLista, 6, "tipo lista"},
    {Acao::TipoTeclado, 2, "tipo teclado"},
    {Acao::Habilitado, 7, "habilitado"},
    {Acao::Nome, 5, "nome"},
    {Acao::NomeColado, 1, "nome colado"},
    {Acao::DigitoLista, 3, "digito lista"},
    {Acao::DigitoTexto, 3, "digito texto"},
    {Acao::Serial, 2, "serial"},
    {Acao::Leitura, 2, "leitura"},
    {Acao::BotaoMascara, 3, "botao mascara"},
    {Acao::Cartao, 6, "cartao"},
    {Acao::Desfazer, 5, "desfazer"},
    {Acao::Refazer, 3, "refazer"},
};

const TGrupo GrupoLivre{std::string(), 0, 0, 0, true};

// Lines, type and enabled flag: what no action but the line, type, enabled
// and count controls may change.
bool MesmaEstrutura(const vet& a, const vet& b) {
    for (int k = 1; k <= MaxGrupos; ++k)
        if (a[k].LinhaInicial != b[k].LinhaInicial || a[k].LinhaFinal != b[k].LinhaFinal ||
            a[k].Tipo != b[k].Tipo || a[k].Habilitado != b[k].Habilitado)
            return false;
    return true;
}

int CelulasDiferentes(const TMascara& a, const TMascara& b) {
    int diferentes = 0;
    for (int i = 0; i <= TamanhoMascara; ++i)
        diferentes += a[i] != b[i];
    return diferentes;
}

// The eight invariants of the group table, the mask past the card's end and
// outside the card, and the panel showing the focused group. Empty when all hold.
QString Verificar(TFrmConfig& f) {
    const vet& g = A::Grupos(f);
    const TMascara& m = A::Mascara(f);
    const int n = A::NumGrupos(f);
    const int foco = f.SpeNumGrupo->value();
    if (n < 1 || n > MaxGrupos || foco < 1 || foco > n)
        return QStringLiteral("1: n = %1, grupo em foco %2").arg(n).arg(foco);
    if (g[1].LinhaInicial != 1)
        return QStringLiteral("2: grupo 1 comeca na linha %1").arg(g[1].LinhaInicial);
    for (int k = 2; k <= n; ++k)
        if (g[k].LinhaInicial != g[k - 1].LinhaFinal + 1)
            return QStringLiteral("3: grupo %1 comeca na linha %2, o anterior termina na %3")
                .arg(k)
                .arg(g[k].LinhaInicial)
                .arg(g[k - 1].LinhaFinal);
    for (int k = 1; k <= n; ++k)
        if (g[k].LinhaFinal < g[k].LinhaInicial)
            return QStringLiteral("4: grupo %1 sem linha").arg(k);
    if (g[n].LinhaFinal > ConstantesCartao::MaxLinhas)
        return QStringLiteral("5: o cartao termina na linha %1").arg(g[n].LinhaFinal);
    if (f.EdtNumLinha->text() != QString::number(g[n].LinhaFinal))
        return QStringLiteral("6: numero de linhas mostrado %1").arg(f.EdtNumLinha->text());
    if (f.SpeNumGrupo->isEnabled() != (n > 1) || f.SpeNumGrupo->maximum() != n)
        return QStringLiteral("7: numero do grupo habilitado %1, maximo %2")
            .arg(f.SpeNumGrupo->isEnabled())
            .arg(f.SpeNumGrupo->maximum());
    if (f.SpeLinhaFinal->maximum() != foco - n + ConstantesCartao::MaxLinhas)
        return QStringLiteral("8: maximo da linha final %1").arg(f.SpeLinhaFinal->maximum());

    // A disabled group is wholly masked, whatever changed around it.
    for (int k = 1; k <= n; ++k)
        for (int r = g[k].LinhaInicial; !g[k].Habilitado && r <= g[k].LinhaFinal; ++r)
            for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
                if (m.Celula(r, c) != '1')
                    return QStringLiteral("mascara: celula (%1, %2) lida no grupo %3 desabilitado")
                        .arg(r)
                        .arg(c)
                        .arg(k);
    for (int r = g[n].LinhaFinal + 1; r <= ConstantesCartao::MaxLinhas; ++r)
        for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
            if (m.Celula(r, c) != '0')
                return QStringLiteral("mascara: celula (%1, %2) apos o fim do cartao")
                    .arg(r)
                    .arg(c);
    for (int i = 1; i < TamanhoMascara; ++i)
        if (m[i] != '0' && m[i] != '1')
            return QStringLiteral("mascara: caractere %1 invalido").arg(i);
    if (m[0] != '\0' || m[TamanhoMascara] != '0' || m.LinhasForaDoCartao() != 0)
        return QStringLiteral("mascara: escrita fora das linhas 1 a 90 (%1 pedidas)")
            .arg(m.LinhasForaDoCartao());
    for (int k = n + 1; k <= MaxGrupos; ++k)
        if (!(g[k] == GrupoLivre))
            return QStringLiteral("grupo %1 fora de uso guarda dados").arg(k);
    for (int k = 1; k <= n; ++k)
        if (g[k].Nome.find_first_of("\r\n") != std::string::npos)
            return QStringLiteral("o nome do grupo %1 tem quebra de linha").arg(k);

    const TGrupo& gf = g[foco];
    if (f.SpeMaxGrupo->value() != n || A::NumLinhas(f) != g[n].LinhaFinal)
        return QStringLiteral("contagem mostrada %1, NumLinhas %2")
            .arg(f.SpeMaxGrupo->value())
            .arg(A::NumLinhas(f));
    if (f.SpeLinhaFinal->value() != gf.LinhaFinal ||
        f.EdtLinhaInicial->text() != QString::number(gf.LinhaInicial) ||
        f.CobDivisao->currentIndex() != gf.Tipo ||
        f.RdgHabilitado->checkedId() != (gf.Habilitado ? 0 : 1))
        return QStringLiteral("o painel nao mostra o grupo %1").arg(foco);
    if (f.EdtNome->text() != QString::fromStdString(gf.Nome))
        return QStringLiteral("o campo do nome mostra \"%1\"").arg(f.EdtNome->text());
    const TiposGrupo::Tipo* tipo = TiposGrupo::Buscar(gf.Tipo);
    const bool inscricao = tipo && tipo->inscricao();
    if (f.Cobdigito->isEnabled() != inscricao)
        return QStringLiteral("lista do digito verificador habilitada fora de hora");
    if (f.Cobdigito->findText(f.Cobdigito->currentText(), Qt::MatchExactly) !=
        A::DigitoVerificador(f))
        return QStringLiteral("o digito mostrado \"%1\" nao e o guardado %2")
            .arg(f.Cobdigito->currentText())
            .arg(A::DigitoVerificador(f));
    if (A::PortaSerial(f) < ConstantesCartao::PortaMinima ||
        A::PortaSerial(f) > ConstantesCartao::PortaMaxima ||
        (A::FormaLeitura(f) != 'U' && A::FormaLeitura(f) != 'B'))
        return QStringLiteral("porta serial ou forma de leitura invalida");
    if (A::ModoMascara(f) != (f.BitMascara->text() == TextosQuadrel::CaptionMascaraLigado))
        return QStringLiteral("modo de mascara e texto do botao discordam");
    return {};
}

class Operacao {
public:
    Operacao(TFrmConfig& f, QRandomGenerator& sorte) : f_(f), sorte_(sorte) {}

    Acao Sortear() {
        int total = 0;
        for (const Peso& p : Pesos)
            total += p.peso;
        for (;;) {
            int x = sorte_.bounded(total);
            for (const Peso& p : Pesos) {
                if (x < p.peso) {
                    if (Possivel(p.acao))
                        return p.acao;
                    break;
                }
                x -= p.peso;
            }
        }
    }

    // Runs the action; returns a short description of what the operator did.
    QString Executar(Acao acao) {
        switch (acao) {
        case Acao::GruposSeta:
            return Seta(f_.SpeMaxGrupo);
        case Acao::FocoSeta:
            return Seta(f_.SpeNumGrupo);
        case Acao::LinhaSeta:
            return Seta(f_.SpeLinhaFinal);
        case Acao::GruposPagina:
            return Pagina(f_.SpeMaxGrupo);
        case Acao::LinhaPagina:
            return Pagina(f_.SpeLinhaFinal);
        case Acao::LinhaAteOLimite: {
            // The operator holds the page key until the last line stops.
            f_.SpeLinhaFinal->setFocus(Qt::TabFocusReason);
            int passos = 0;
            while (f_.SpeLinhaFinal->value() < f_.SpeLinhaFinal->maximum() && passos++ < 10)
                QTest::keyClick(f_.SpeLinhaFinal, Qt::Key_PageUp);
            return QStringLiteral("ate %1").arg(f_.SpeLinhaFinal->value());
        }
        case Acao::TipoLista:
            return Lista(f_.CobDivisao);
        case Acao::TipoTeclado: {
            const bool desce = sorte_.bounded(2) == 0;
            f_.CobDivisao->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f_.CobDivisao, desce ? Qt::Key_Down : Qt::Key_Up);
            return desce ? QStringLiteral("tecla abaixo") : QStringLiteral("tecla acima");
        }
        case Acao::Habilitado:
        case Acao::Leitura: {
            QButtonGroup* grupo = acao == Acao::Habilitado ? f_.RdgHabilitado : f_.RdgLeitura;
            const int id = sorte_.bounded(2);
            Operador::ClicarRadio(grupo->button(id));
            return QStringLiteral("posicao %1").arg(id);
        }
        case Acao::Nome: {
            static const QStringList textos = {QString(), QStringLiteral("a"),
                                               QStringLiteral("Prova 1"),
                                               QStringLiteral("Matemática"), QStringLiteral("x y")};
            const QString texto = textos[sorte_.bounded(int(textos.size()))];
            Operador::Digitar(f_.EdtNome, texto);
            if (sorte_.bounded(3) == 0) {
                QTest::keyClick(f_.EdtNome, Qt::Key_Tab);
                return QStringLiteral("\"%1\" e Tab").arg(texto);
            }
            return QStringLiteral("\"%1\"").arg(texto);
        }
        case Acao::NomeColado: {
            static const QStringList textos = {QStringLiteral("um\r\ndois"), QStringLiteral("\n"),
                                               QStringLiteral("a\rb")};
            const QString texto = textos[sorte_.bounded(int(textos.size()))];
            Operador::Colar(f_.EdtNome, texto);
            return QStringLiteral("colado %1").arg(QString::fromLatin1(texto.toLatin1().toHex()));
        }
        case Acao::DigitoLista:
            return Lista(f_.Cobdigito);
        case Acao::DigitoTexto: {
            // Typed into the list, which picks an entry by its first letters.
            static const QStringList textos = {QStringLiteral("1"), QStringLiteral("11"),
                                               QStringLiteral("abc"), QStringLiteral("n")};
            const QString texto = textos[sorte_.bounded(int(textos.size()))];
            f_.Cobdigito->setFocus(Qt::TabFocusReason);
            Operador::Teclar(f_.Cobdigito, texto);
            return QStringLiteral("\"%1\"").arg(texto);
        }
        case Acao::Serial:
            return Lista(f_.CBSerial);
        case Acao::BotaoMascara:
            Operador::Clicar(f_.BitMascara);
            return QString();
        case Acao::Desfazer:
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f_,
                            Qt::Key_Z, Qt::ControlModifier);
            return QString();
        case Acao::Refazer: {
            const bool y = sorte_.bounded(2) == 0;
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f_,
                            y ? Qt::Key_Y : Qt::Key_Z,
                            y ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            return y ? QStringLiteral("Ctrl+Y") : QStringLiteral("Ctrl+Shift+Z");
        }
        case Acao::Cartao: {
            // A cell's hit area takes its four edges: 13 x 9 pixels.
            const int r = 1 + sorte_.bounded(92);
            const int c = 1 + sorte_.bounded(12);
            const auto celula = GeometriaCartao::RetanguloCelula(r, c);
            const QPoint ponto(celula.esquerda + sorte_.bounded(14),
                               celula.topo + sorte_.bounded(9));
            if (ponto.y() < GeometriaCartao::AlturaImagem)
                Operador::ClicarCartao(f_, ponto);
            return QStringLiteral("(%1, %2)").arg(ponto.x()).arg(ponto.y());
        }
        }
        return {};
    }

private:
    bool Possivel(Acao acao) const {
        switch (acao) {
        case Acao::FocoSeta:
            return f_.SpeNumGrupo->isEnabled();
        case Acao::DigitoLista:
        case Acao::DigitoTexto:
            return f_.Cobdigito->isEnabled();
        default:
            return true;
        }
    }

    QString Seta(QSpinBox* spin) {
        const bool sobe = sorte_.bounded(2) == 0;
        if (sorte_.bounded(2) == 0) {
            Operador::Seta(spin, sobe);
            return sobe ? QStringLiteral("tecla acima") : QStringLiteral("tecla abaixo");
        }
        Operador::ClicarSeta(spin, sobe);
        return sobe ? QStringLiteral("clique acima") : QStringLiteral("clique abaixo");
    }

    // Several steps in one event: the page keys, or an arrow key with Ctrl.
    QString Pagina(QSpinBox* spin) {
        const bool sobe = sorte_.bounded(2) == 0;
        spin->setFocus(Qt::TabFocusReason);
        if (sorte_.bounded(2) == 0) {
            QTest::keyClick(spin, sobe ? Qt::Key_PageUp : Qt::Key_PageDown);
            return sobe ? QStringLiteral("PageUp") : QStringLiteral("PageDown");
        }
        QTest::keyClick(spin, sobe ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
        return sobe ? QStringLiteral("Ctrl+acima") : QStringLiteral("Ctrl+abaixo");
    }

    QString Lista(QComboBox* lista) {
        const int indice = sorte_.bounded(lista->count());
        reescolha_ =
            indice == lista->currentIndex() && lista->currentText() == lista->itemText(indice);
        Operador::ClicarLista(lista, indice);
        return QStringLiteral("entrada %1%2").arg(indice).arg(reescolha_ ? " (a mostrada)" : "");
    }

public:
    // Whether the last action picked the entry its list already showed.
    bool Reescolha() { return std::exchange(reescolha_, false); }

private:
    TFrmConfig& f_;
    QRandomGenerator& sorte_;
    bool reescolha_ = false;
};

} // namespace

class TstEdicaoAleatoria : public QObject {
    Q_OBJECT
private slots:
    void acoesAleatorias() {
        const int acoes = DoAmbiente("QUADREL_SOAK_ACOES", 1000);
        const auto semente = static_cast<quint32>(DoAmbiente("QUADREL_SOAK_SEMENTE", 1));
        qInfo("%d acoes, semente %u", acoes, semente);
        QRandomGenerator sorte(semente);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QCOMPARE(Verificar(f), QString());
        Operacao operacao(f, sorte);
        QStringList historico;
        QMap<QString, int> contagem;
        int maiorContagem = 0;
        int passosNaLinha90 = 0;
        QElapsedTimer relogio;
        relogio.start();

        for (int passo = 1; passo <= acoes; ++passo) {
            // Now and then the mark is cleared as a save would, so that the
            // actions that must not set it can show it.
            if (sorte.bounded(4) == 0)
                A::LimparMarca(f);
            const Acao acao = operacao.Sortear();
            const vet gruposAntes = A::Grupos(f);
            const TMascara mascaraAntes = A::Mascara(f);
            const bool marcaAntes = f.BitSalvar->isEnabled();
            const bool modoAntes = A::ModoMascara(f);
            const int focoAntes = f.SpeNumGrupo->value();
            QWidget* const widgetAntes = QApplication::focusWidget();

            QString descricao;
            try {
                descricao = operacao.Executar(acao);
            } catch (const std::exception& e) {
                descricao = QStringLiteral("excecao: %1").arg(QString::fromUtf8(e.what()));
                QFAIL(qPrintable(descricao));
            }
            const char* nome = Pesos[0].nome;
            for (const Peso& p : Pesos)
                if (p.acao == acao)
                    nome = p.nome;
            ++contagem[QString::fromLatin1(nome)];
            historico << QStringLiteral("#%1 %2 %3").arg(passo).arg(QLatin1String(nome), descricao);
            if (historico.size() > 12)
                historico.removeFirst();
            const auto contexto = [&](const QString& erro) {
                return QStringLiteral("semente %1, acao %2: %3\nultimas acoes:\n  %4")
                    .arg(semente)
                    .arg(passo)
                    .arg(erro, historico.join(QStringLiteral("\n  ")));
            };
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(contexto(QStringLiteral("o operador nao conseguiu agir"))));

            QString erro = Verificar(f);
            const vet& grupos = A::Grupos(f);
            const bool semRedesenho = acao == Acao::Nome || acao == Acao::NomeColado ||
                                      acao == Acao::DigitoLista || acao == Acao::DigitoTexto ||
                                      acao == Acao::Serial || acao == Acao::Leitura ||
                                      acao == Acao::Cartao;
            if (erro.isEmpty() && (semRedesenho || acao == Acao::FocoSeta) &&
                !MesmaEstrutura(grupos, gruposAntes))
                erro = QStringLiteral("linhas, tipo ou habilitacao mudaram");
            if (erro.isEmpty() && semRedesenho && A::ModoMascara(f) != modoAntes)
                erro = QStringLiteral("o modo de mascara mudou sem redesenho");
            if (erro.isEmpty() && semRedesenho && acao != Acao::Cartao &&
                !(A::Mascara(f) == mascaraAntes))
                erro = QStringLiteral("a mascara mudou");
            if (erro.isEmpty() && acao == Acao::Cartao &&
                CelulasDiferentes(A::Mascara(f), mascaraAntes) > (modoAntes ? 1 : 0))
                erro = QStringLiteral("o clique no cartao mudou mais que uma celula");
            // Showing another group changes no cell and sets no mark; a press
            // on the picture sets it only when it toggled a cell. Only leaving
            // the check-digit field on the way may set it.
            const bool saidaSemEfeito = widgetAntes != f.Cobdigito;
            if (erro.isEmpty() && acao == Acao::FocoSeta && !modoAntes &&
                !(A::Mascara(f) == mascaraAntes))
                erro = QStringLiteral("mudar o grupo em foco mudou a mascara");
            const bool celulaMudou = !(A::Mascara(f) == mascaraAntes);
            if (erro.isEmpty() &&
                ((acao == Acao::FocoSeta && saidaSemEfeito) ||
                 (acao == Acao::Cartao && !celulaMudou)) &&
                f.BitSalvar->isEnabled() != marcaAntes)
                erro = QStringLiteral("a marca de alteracao mudou");
            if (erro.isEmpty() && f.BitSalvar->isEnabled() != A::Modelo(f).Alterado())
                erro = QStringLiteral("a marca mostrada nao e a do modelo");
            // Re-picking the entry shown is no change at all.
            const bool reescolha = operacao.Reescolha();
            if (erro.isEmpty() && reescolha &&
                (!(A::Mascara(f) == mascaraAntes) || !MesmaEstrutura(grupos, gruposAntes) ||
                 A::ModoMascara(f) != modoAntes ||
                 (saidaSemEfeito && f.BitSalvar->isEnabled() != marcaAntes)))
                erro = QStringLiteral("escolher a entrada mostrada mudou algo");
            if (erro.isEmpty() && acao == Acao::BotaoMascara && !f.BitSalvar->isEnabled())
                erro = QStringLiteral("o botao da mascara nao marcou alteracao");
            // The name is part of the layout from the first key typed: the
            // group that had the focus holds what its field showed.
            const bool digitaNome = acao == Acao::Nome || acao == Acao::NomeColado;
            if (erro.isEmpty() && digitaNome && focoAntes == f.SpeNumGrupo->value() &&
                grupos[focoAntes].Nome != f.EdtNome->text().toStdString())
                erro = QStringLiteral("o nome \"%1\" digitado nao foi guardado")
                           .arg(f.EdtNome->text());
            if (!erro.isEmpty())
                QFAIL(qPrintable(contexto(erro)));
            maiorContagem = std::max(maiorContagem, A::NumGrupos(f));
            passosNaLinha90 += grupos[A::NumGrupos(f)].LinhaFinal == ConstantesCartao::MaxLinhas;
        }

        QStringList resumo;
        for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
            resumo << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        qInfo("%s; ate %d grupos, %d passos com o cartao na linha 90; %lld ms",
              qPrintable(resumo.join(QStringLiteral(", "))), maiorContagem, passosNaLinha90,
              static_cast<long long>(relogio.elapsed()));
    }
};

QTEST_MAIN(TstEdicaoAleatoria)
#include "tst_edicao_aleatoria.moc"
