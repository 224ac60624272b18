#pragma once

// The live Tab chain of a window against the stops a test expects.

#include <QTest>
#include <QWidget>

namespace CadeiaDeTab {

// The live Tab chain, once round from the first expected stop, visits the
// expected stops in their order.
inline void Conferir(const QList<QWidget*>& esperada) {
    QVERIFY(!esperada.isEmpty());
    QList<QWidget*> vista;
    QWidget* w = esperada.first();
    do {
        if (esperada.contains(w) && !vista.contains(w))
            vista << w;
        w = w->nextInFocusChain();
    } while (w != esperada.first());
    QCOMPARE(vista, esperada);
}

} // namespace CadeiaDeTab
