// A list's choice as the operator makes it: an entry picked in a popup opened
// from code is a change only when it differs from what the list showed as the
// popup opened.

#include "EscolhaDaLista.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Picks an entry of the open popup from the keyboard, `passos` entries up
// from the one it opened on.
void EscolherNoPopup(QComboBox& lista, int passos) {
    QAbstractItemView* vista = lista.view();
    QTRY_VERIFY(vista->isVisible());
    for (int i = 0; i < passos; ++i)
        QTest::keyClick(vista, Qt::Key_Up);
    QTest::keyClick(vista, Qt::Key_Return);
    QTRY_VERIFY(!vista->isVisible());
}

} // namespace

class TstEscolhaDaLista : public QObject {
    Q_OBJECT
private slots:
    // The popup opened from code, with the focus elsewhere: the list hears no
    // input before it, only its opening.
    void popupAbertoPeloCodigo_data() {
        QTest::addColumn<bool>("popupAntes");
        QTest::newRow("lista nova") << false;
        QTest::newRow("popup já aberto antes") << true;
    }
    void popupAbertoPeloCodigo() {
        QFETCH(bool, popupAntes);
        QWidget janela;
        auto* lista = new EscolhaDaLista(&janela);
        lista->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        auto* outro = new QLineEdit(&janela);
        outro->move(0, 40);
        QSignalSpy alterada(lista, &EscolhaDaLista::Alterada);
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        // The focus elsewhere, so the list hears nothing of what follows.
        outro->setFocus();
        QTRY_VERIFY(outro->hasFocus());
        // A selection from code, then the popup opened from code: the entry
        // shown then is picked again, which is no change.
        if (popupAntes) {
            lista->showPopup();
            EscolherNoPopup(*lista, 0);
            QCOMPARE(alterada.count(), 0);
        }
        lista->setCurrentIndex(2);
        lista->showPopup();
        EscolherNoPopup(*lista, 0);
        QCOMPARE(lista->currentIndex(), 2);
        QCOMPARE(alterada.count(), 0);
        // Another entry is.
        lista->showPopup();
        EscolherNoPopup(*lista, 2);
        QCOMPARE(lista->currentIndex(), 0);
        QCOMPARE(alterada.count(), 1);
    }
};

QTEST_MAIN(TstEscolhaDaLista)
#include "tst_escolha_da_lista.moc"
