// Where the last-file record and the dialogs' Config folder live.
//
// A program folder the user may write (a copy unpacked anywhere) keeps both
// beside the program, as always. One the user cannot write (installed under
// /usr, /opt or Program Files, or on a read-only disk) would make every open
// and save end with an error, so the record moves to the user's settings
// folder and the dialogs start in the user's documents.
//
// At start-up the record of the place where records are now written wins;
// the other place's record is read only when there is none there. So a
// writable folder keeps reopening its own last file, and a record kept per
// user because writing beside the program failed is still found.

#include "PastasUsuario.h"
#include "TFrmConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void TFrmConfig::DefinirLocais() {
    const QString aoLado = DirPrograma + QStringLiteral("Cfg.inf");
    PastaProgramaGravavel =
        PastasUsuario::ProgramaGravavel(DirPrograma, QCoreApplication::applicationDirPath());
    ArquivoInfUsuario = PastasUsuario::Registro();
    const QString configUsuario = PastasUsuario::Config();
    ArquivoInf =
        !PastaProgramaGravavel && !ArquivoInfUsuario.isEmpty() ? ArquivoInfUsuario : aoLado;
    DiretorioDialogos = !PastaProgramaGravavel && !configUsuario.isEmpty()
                            ? configUsuario
                            : DirPrograma + QStringLiteral("Config");
}

QString TFrmConfig::RegistroExistente() const {
    const QString aoLado = DirPrograma + QStringLiteral("Cfg.inf");
    const QString outro = ArquivoInf == aoLado ? ArquivoInfUsuario : aoLado;
    for (const QString& registro : {ArquivoInf, outro}) {
        // Only a plain, visible file counts; a folder of that name does not.
        const QFileInfo info(registro);
        if (!registro.isEmpty() && info.isFile() && !info.isHidden())
            return registro;
    }
    return {};
}

QString TFrmConfig::PastaDosDialogos() {
    // The user's own Config folder is made when first needed; beside the
    // program it is the folder's own business, as it always was.
    if (!PastaProgramaGravavel)
        QDir().mkpath(DiretorioDialogos);
    return DiretorioDialogos;
}
