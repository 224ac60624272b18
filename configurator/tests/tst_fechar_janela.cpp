// Every way of closing the window and the end of the desktop session: the
// question "Salvar antes de sair?" and what each answer keeps or saves.

#include "ArquivoConfiguracao.h"

#include "configurator/tests/apoio/CfgSalvo.h"
#include "configurator/tests/apoio/JanelaDeTeste.h"

#include <QCloseEvent>
#include <QFile>

#include <functional>
#include <utility>

using A = AcessoFrmConfig;

// The ways the window is asked to close.
enum class Fechamento { Botao, Close, EventoDoSistema };

// How the question "Salvar antes de sair?" ends: not asked (no unsaved
// changes, or nobody to ask), No, Yes with the save dialog cancelled, Yes and
// saved, Yes and the save failing, or the question escaped (Esc, its close
// button).
enum class Desfecho { SemPergunta, Nao, Cancela, Salva, Falha, Escapa };

Q_DECLARE_METATYPE(Fechamento)
Q_DECLARE_METATYPE(Desfecho)

namespace {

// Asks the window to close the given way; `fechar` is how the operator
// presses "&Fechar" in that test.
void Fechar(TFrmConfig& f, Fechamento caminho, const std::function<void()>& fechar) {
    switch (caminho) {
    case Fechamento::Botao:
        fechar();
        return;
    case Fechamento::Close:
        f.close();
        return;
    case Fechamento::EventoDoSistema: {
        QCloseEvent evento;
        QApplication::sendEvent(f.windowHandle(), &evento);
        return;
    }
    }
    QFAIL("unknown way of closing in the table");
}

// Where the save dialog points: into a file where a folder is expected when
// the save must fail.
QString Destino(const PastaTemporaria& pasta, Desfecho d) {
    return pasta.Caminho(d == Desfecho::Falha ? QStringLiteral("arquivo/fim.cfg")
                                              : QStringLiteral("fim.cfg"));
}

// The operator's answer to the question and the save dialog's choice.
void Roteirizar(DialogosRoteirizados& dialogos, Desfecho d, const QString& destino) {
    if (d != Desfecho::SemPergunta)
        dialogos.respostas << (d == Desfecho::Nao      ? Dialogos::Resposta::Nao
                               : d == Desfecho::Escapa ? Dialogos::Resposta::Cancela
                                                       : Dialogos::Resposta::Sim);
    dialogos.arquivosSalvar << (d == Desfecho::Cancela ? QString() : destino);
}

// The boxes and dialogs shown, in order.
QStringList CaixasEsperadas(Desfecho d) {
    const QString pergunta = QStringLiteral("pergunta");
    const QString salvar = QStringLiteral("salvar");
    switch (d) {
    case Desfecho::SemPergunta:
        return {};
    case Desfecho::Nao:
    case Desfecho::Escapa:
        return {pergunta};
    case Desfecho::Cancela:
    case Desfecho::Salva:
        return {pergunta, salvar};
    case Desfecho::Falha:
        return {pergunta, salvar, QStringLiteral("erro")};
    }
    return {QStringLiteral("(unknown outcome in the table)")};
}

} // namespace

class TstFecharJanela : public QObject {
    Q_OBJECT
private slots:
    // Every way of closing asks as "Fechar" does when the layout has unsaved
    // changes: the button, close() as the title bar and Alt+F4 reach it, and
    // the close event the window system sends to the window. Yes keeps the
    // window unless the layout is really saved.
    void fecharPorQualquerCaminho_data() {
        QTest::addColumn<Fechamento>("caminho");
        QTest::addColumn<Desfecho>("resposta");
        const std::pair<const char*, Fechamento> caminhos[] = {
            {"Fechar", Fechamento::Botao},
            {"close()", Fechamento::Close},
            {"QCloseEvent", Fechamento::EventoDoSistema}};
        const std::pair<const char*, Desfecho> respostas[] = {
            {"sem marca", Desfecho::SemPergunta}, {"não", Desfecho::Nao},
            {"cancela", Desfecho::Cancela},       {"salva", Desfecho::Salva},
            {"falha", Desfecho::Falha},           {"Esc", Desfecho::Escapa}};
        for (const auto& [nomeCaminho, caminho] : caminhos)
            for (const auto& [nomeResposta, resposta] : respostas)
                QTest::addRow("%s, %s", nomeCaminho, nomeResposta) << caminho << resposta;
    }
    void fecharPorQualquerCaminho() {
        QFETCH(Fechamento, caminho);
        QFETCH(Desfecho, resposta);
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        j.pasta.Criar(QStringLiteral("arquivo"));
        const QString destino = Destino(j.pasta, resposta);
        Roteirizar(j.dialogos, resposta, destino);
        QVERIFY(j.Ativar());
        const bool marca = resposta != Desfecho::SemPergunta;
        if (marca)
            Operador::ClicarRadio(f.RdgLeitura->button(0)); // an edit sets the mark
        QCOMPARE(f.BitSalvar->isEnabled(), marca);
        const LayoutArquivo editado = A::Layout(f);

        Fechar(f, caminho, [&f] { Operador::Clicar(f.BitFechar); });

        QCOMPARE(j.dialogos.Tipos(),
                 CaixasEsperadas(resposta)); // asked once, also through "Fechar"
        if (marca) {
            QCOMPARE(j.dialogos.caixas[0].titulo, QStringLiteral("Quadrel"));
            QCOMPARE(j.dialogos.caixas[0].texto,
                     QStringLiteral("O arquivo não foi salvo. Salvar antes de sair?"));
        }
        const bool fecha = resposta == Desfecho::SemPergunta || resposta == Desfecho::Nao ||
                           resposta == Desfecho::Salva;
        QCOMPARE(f.isVisible(), !fecha);
        QCOMPARE(f.BitSalvar->isEnabled(), marca && resposta != Desfecho::Salva);
        QCOMPARE(QFile::exists(destino), resposta == Desfecho::Salva);
        QCOMPARE(QFile::exists(j.pasta.Caminho(QStringLiteral("Cfg.inf"))),
                 resposta == Desfecho::Salva);
        if (resposta == Desfecho::Salva) {
            ResultadoLeitura lido;
            QVERIFY(LerCfgSalvo(destino, lido));
            QVERIFY2(lido.layout, lido.motivo.c_str());
            LayoutArquivo gravado = *lido.layout;
            for (int k = gravado.NumGrupos + 1; k <= MaxGrupos; ++k)
                gravado.Grupos[k] = editado.Grupos[k]; // groups past the count are not written
            QVERIFY(gravado == editado);
            QFile registro(j.pasta.Caminho(QStringLiteral("Cfg.inf")));
            QVERIFY(registro.open(QIODevice::ReadOnly));
            QCOMPARE(registro.readAll(), QFile::encodeName(destino));
        }
    }

    // A name being typed is part of the layout from its first key: every way
    // of closing asks, and Yes saves the name as typed, though the focus never
    // left the field.
    void nomeDigitadoPedeParaSalvar_data() {
        QTest::addColumn<Fechamento>("caminho");
        QTest::newRow("Alt+F") << Fechamento::Botao;
        QTest::newRow("X da barra de titulo, Alt+F4") << Fechamento::Close;
        QTest::newRow("pedido do sistema de janelas") << Fechamento::EventoDoSistema;
    }
    void nomeDigitadoPedeParaSalvar() {
        QFETCH(Fechamento, caminho);
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        const QString destino = j.pasta.Caminho(QStringLiteral("nome.cfg"));
        Roteirizar(j.dialogos, Desfecho::Salva, destino);
        QVERIFY(j.Ativar());
        Operador::Digitar(f.EdtNome, QStringLiteral("Redação"));
        QVERIFY(f.EdtNome->hasFocus());
        QVERIFY(f.isWindowModified()); // the title shows the change

        Fechar(f, caminho, [&f] { QTest::keyClick(f.EdtNome, Qt::Key_F, Qt::AltModifier); });
        QTRY_COMPARE(j.dialogos.Tipos(), CaixasEsperadas(Desfecho::Salva));
        QTRY_VERIFY(!f.isVisible());
        ResultadoLeitura lido;
        QVERIFY(LerCfgSalvo(destino, lido));
        QVERIFY2(lido.layout, lido.motivo.c_str());
        QCOMPARE(lido.layout->Grupos[1].Nome, std::string("Redação"));
    }

    // The desktop session ends: the same question; the session may end only
    // when the layout is saved or the operator answered No, and never when
    // nobody can be asked.
    void sessaoQueTermina_data() {
        QTest::addColumn<bool>("marca");
        QTest::addColumn<bool>("interage");
        QTest::addColumn<Desfecho>("resposta");
        QTest::addColumn<bool>("termina");
        QTest::newRow("sem marca") << false << true << Desfecho::SemPergunta << true;
        QTest::newRow("sem marca, sem interação")
            << false << false << Desfecho::SemPergunta << true;
        QTest::newRow("com marca, sem interação")
            << true << false << Desfecho::SemPergunta << false;
        QTest::newRow("Não") << true << true << Desfecho::Nao << true;
        QTest::newRow("Sim e cancela") << true << true << Desfecho::Cancela << false;
        QTest::newRow("Sim e salva") << true << true << Desfecho::Salva << true;
        QTest::newRow("Sim e falha") << true << true << Desfecho::Falha << false;
        QTest::newRow("Esc") << true << true << Desfecho::Escapa << false;
    }
    void sessaoQueTermina() {
        QFETCH(bool, marca);
        QFETCH(bool, interage);
        QFETCH(Desfecho, resposta);
        QFETCH(bool, termina);
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        j.pasta.Criar(QStringLiteral("arquivo"));
        const QString destino = Destino(j.pasta, resposta);
        Roteirizar(j.dialogos, resposta, destino);
        QVERIFY(j.Ativar());
        if (marca)
            Operador::ClicarRadio(f.RdgLeitura->button(0));

        QCOMPARE(A::PodeEncerrarSessao(f, interage), termina);
        QCOMPARE(j.dialogos.Tipos(), CaixasEsperadas(resposta));
        QCOMPARE(QFile::exists(destino), resposta == Desfecho::Salva);
        QCOMPARE(f.BitSalvar->isEnabled(), marca && resposta != Desfecho::Salva);

        // The window's close as the session ends asks nothing more once the
        // operator has answered; left open, it asks again.
        j.dialogos.caixas.clear();
        j.dialogos.respostas << Dialogos::Resposta::Nao;
        f.close();
        QVERIFY(!f.isVisible());
        QCOMPARE(j.dialogos.caixas.size(), termina ? 0 : 1);
    }

    // Answered No as the session ended, then the session went on: a new edit
    // makes the next close ask again.
    void sessaoQueContinuaPerguntaAposNovaEdicao() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        QVERIFY(j.Ativar());
        Operador::ClicarRadio(f.RdgLeitura->button(0));
        j.dialogos.respostas << Dialogos::Resposta::Nao << Dialogos::Resposta::Nao;
        QVERIFY(A::PodeEncerrarSessao(f, true));
        Operador::ClicarRadio(f.RdgLeitura->button(1));
        f.close();
        QCOMPARE(j.dialogos.Tipos(),
                 (QStringList{QStringLiteral("pergunta"), QStringLiteral("pergunta")}));
        QVERIFY(!f.isVisible());
    }
};

QTEST_MAIN(TstFecharJanela)
#include "tst_fechar_janela.moc"
