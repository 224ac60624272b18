// The real Yes/No box of Dialogos, answered from a timer as the
// operator would: Esc and the box's close button cancel the question, they
// never answer it.
#include "Dialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// What the operator does to the open box.
enum class Gesto { Esc, FecharCaixa, ClicarSim, ClicarNao, AltN, Enter };
Q_DECLARE_METATYPE(Gesto)
Q_DECLARE_METATYPE(Dialogos::Resposta)

namespace {

QAbstractButton* botao(QMessageBox* caixa, const QString& texto) {
    for (QAbstractButton* b : caixa->buttons())
        if (b->text() == texto)
            return b;
    return nullptr;
}

// Waits for the box to come up, then acts on it once.
void responderQuandoAbrir(Gesto gesto, bool& atendida) {
    auto* tempo = new QTimer;
    tempo->setInterval(10);
    QObject::connect(tempo, &QTimer::timeout, [tempo, gesto, &atendida] {
        // Shown is not enough: a mnemonic reaches only the active window, and
        // activation can come a moment after the box turns modal (seen under
        // emulation with another program running).
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa || QApplication::activeWindow() != caixa)
            return;
        tempo->stop();
        tempo->deleteLater();
        atendida = true;
        // Keys go where the keyboard is: the focused button, then up to the box.
        QWidget* foco = caixa->focusWidget() ? caixa->focusWidget() : caixa;
        switch (gesto) {
        case Gesto::Esc:
            QTest::keyClick(foco, Qt::Key_Escape);
            break;
        case Gesto::FecharCaixa:
            caixa->close(); // what the title bar's close button asks
            break;
        case Gesto::ClicarSim:
            QTest::mouseClick(botao(caixa, QStringLiteral("&Sim")), Qt::LeftButton);
            break;
        case Gesto::ClicarNao:
            QTest::mouseClick(botao(caixa, QStringLiteral("&Não")), Qt::LeftButton);
            break;
        case Gesto::AltN:
            QTest::keyClick(foco, Qt::Key_N, Qt::AltModifier);
            break;
        case Gesto::Enter:
            QTest::keyClick(foco, Qt::Key_Return);
            break;
        }
    });
    tempo->start();
}

} // namespace

class TstPergunta : public QObject {
    Q_OBJECT
private slots:
    void respostas_data() {
        QTest::addColumn<Gesto>("gesto");
        QTest::addColumn<Dialogos::Resposta>("resposta");
        QTest::newRow("Esc") << Gesto::Esc << Dialogos::Resposta::Cancela;
        QTest::newRow("botão de fechar da caixa")
            << Gesto::FecharCaixa << Dialogos::Resposta::Cancela;
        QTest::newRow("Sim") << Gesto::ClicarSim << Dialogos::Resposta::Sim;
        QTest::newRow("Não") << Gesto::ClicarNao << Dialogos::Resposta::Nao;
        QTest::newRow("Alt+N") << Gesto::AltN << Dialogos::Resposta::Nao;
        QTest::newRow("Enter: o padrão, Sim") << Gesto::Enter << Dialogos::Resposta::Sim;
    }
    void respostas() {
        QFETCH(Gesto, gesto);
        QFETCH(Dialogos::Resposta, resposta);
        QWidget janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        bool atendida = false;
        responderQuandoAbrir(gesto, atendida);
        const Dialogos::Resposta dada = Dialogos::Atual().Pergunta(
            &janela, QStringLiteral("Erro!"),
            QStringLiteral("O arquivo não foi salvo. Salvar antes de sair?"));
        QVERIFY(atendida);
        QCOMPARE(dada, resposta);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TstPergunta)
#include "tst_pergunta.moc"
