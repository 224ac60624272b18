#pragma once

// A configurator window for tests that drive the editing panel: started in a
// working folder of its own (so no last-file record is found), with modal
// boxes answered from a script, shown and active so that focus moves as the
// operator makes them.

#include "common/tests/apoio/PlataformaRoteirizada.h"
#include "configurator/tests/apoio/AcessoFrmConfig.h"
#include "configurator/tests/apoio/PastaTemporaria.h"

#include <QDir>
#include <QTemporaryDir>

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
    SemAvisosDePopup semAvisos;
    PastaTemporaria pasta; // before the form: it looks for its files on creation
    PlataformaRoteirizada plataforma;
    TFrmConfig f;

    bool Ativar() {
        f.show();
        f.activateWindow();
        return QTest::qWaitForWindowActive(&f);
    }
};
