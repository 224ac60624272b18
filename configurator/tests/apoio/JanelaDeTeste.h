#pragma once

// A configurator window for the window's tests: started in a working folder
// of its own (so no last-file record is found unless the test puts one there
// first), with modal boxes answered from a script, and once shown and active
// (Ativar) focus moves as the operator makes it.

#include "common/tests/apoio/DialogosRoteirizados.h"
#include "configurator/tests/apoio/AcessoFrmConfig.h"
#include "configurator/tests/apoio/PastaTemporaria.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>

// The offscreen platform warns at every list popup that it can neither raise
// it nor grab the keyboard; a long random run opens thousands of them.
struct SemAvisosDePopup {
    static inline QtMessageHandler anterior = nullptr;
    SemAvisosDePopup() { anterior = qInstallMessageHandler(&Filtrar); }
    ~SemAvisosDePopup() { qInstallMessageHandler(anterior); }
    static void Filtrar(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
        if (tipo == QtWarningMsg && texto.startsWith(QLatin1String("This plugin does not support")))
            return;
        anterior(tipo, contexto, texto);
    }
};

struct JanelaDeTeste {
    // What the folder holds before the form starts: the files it looks for
    // on creation (its executable, its help file, a last-file record).
    using Preparo = std::function<void(PastaTemporaria&)>;

    SemAvisosDePopup semAvisos;
    PastaTemporaria pasta; // before the form: it looks for its files on creation
    DialogosRoteirizados dialogos;

private:
    [[maybe_unused]] bool preparada_; // after the folder, before the form

public:
    TFrmConfig f;

    JanelaDeTeste() : JanelaDeTeste(Preparo()) {}
    explicit JanelaDeTeste(const Preparo& preparo) : preparada_(Preparar(pasta, preparo)) {}

    bool Ativar() {
        f.show();
        f.activateWindow();
        return QTest::qWaitForWindowActive(&f);
    }

private:
    static bool Preparar(PastaTemporaria& pasta, const Preparo& preparo) {
        if (preparo)
            preparo(pasta);
        return true;
    }
};
