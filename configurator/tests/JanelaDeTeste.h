#pragma once

// A configurator window for tests that drive the editing panel: started in a
// working folder of its own (so no last-file record is found), with modal
// boxes answered from a script, shown and active so that focus moves as the
// operator makes them.

#include "AcessoFrmConfig.h"
#include "PlataformaRoteirizada.h"

#include <QDir>
#include <QTemporaryDir>

struct PastaTemporaria {
    QTemporaryDir dir;
    QString anterior = QDir::currentPath();
    PastaTemporaria() { QDir::setCurrent(dir.path()); }
    ~PastaTemporaria() { QDir::setCurrent(anterior); }
};

struct JanelaDeTeste {
    PastaTemporaria pasta; // first: the form looks for its files on creation
    PlataformaRoteirizada plataforma;
    TFrmConfig f;

    bool Ativar() {
        f.show();
        f.activateWindow();
        return QTest::qWaitForWindowActive(&f);
    }
};
