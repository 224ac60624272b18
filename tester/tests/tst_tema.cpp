// The window keeps its own colours under a dark desktop theme, and draws its
// banner's texts from their kept pictures.
#include "TesteForm.h"

#include "common/tests/apoio/CoresDaJanela.h"
#include "common/tests/apoio/TextosGuardados.h"
#include "tester/tests/apoio/DubleVexa800.h"

#include <QTest>

class TstTema : public QObject {
    Q_OBJECT
private slots:
    void coresNaoSeguemOTema() {
        DubleVexa800::Reiniciar();
        const QString diferencas = CoresDaJanela::Diferencas([] {
            auto f = std::make_unique<TTesteForm>();
            f->show();
            return std::unique_ptr<QWidget>(std::move(f));
        });
        QVERIFY2(diferencas.isEmpty(), qPrintable(diferencas));
    }

    // The banner's texts (the logo's word, the program's name and its two
    // lines) are drawn from their kept pictures, which are the faces' own
    // pixels: the window is the same drawn either way.
    void textosDaFaixaGuardados() {
#ifdef Q_OS_WIN
        QSKIP("the kept pictures are the faces' coverage as FreeType draws it on Linux; this "
              "build's faces are drawn by another rasterizer");
#endif
        DubleVexa800::Reiniciar();
        const TextosGuardados::Resultado r =
            TextosGuardados::Conferir([] { return std::make_unique<TTesteForm>(); });
        QVERIFY2(r.problemas.isEmpty(), qPrintable(r.problemas.join(QLatin1Char('\n'))));
        QCOMPARE(r.textos, 4);
        if (!r.outrasFaces.isEmpty())
            QSKIP(qPrintable(QStringLiteral("the pictures were taken from the twin faces: ") +
                             r.outrasFaces.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TstTema)
#include "tst_tema.moc"
