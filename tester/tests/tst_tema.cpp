// The window keeps its own colours under a dark desktop theme.
#include "TTesteForm.h"

#include "common/tests/apoio/CoresDaJanela.h"
#include "tester/tests/apoio/DubleVexa800.h"

#include <QTest>

class TstTema : public QObject {
    Q_OBJECT
private slots:
    void coresNaoSeguemOTema() {
        DubleVexa800::Reiniciar();
        const QString diferencas = CoresDaJanela::Diferencas([] {
            // The form is built and shown inside the callback, so CoresDaJanela decides when that
            // happens. The move converts the pointer to unique_ptr<QWidget> and hands ownership to
            // the caller.
            auto f = std::make_unique<TTesteForm>();
            f->show();
            return std::unique_ptr<QWidget>(std::move(f));
        });
        QVERIFY2(diferencas.isEmpty(), qPrintable(diferencas));
    }
};

QTEST_MAIN(TstTema)
#include "tst_tema.moc"
