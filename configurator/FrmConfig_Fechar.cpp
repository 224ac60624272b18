// Closing the window. "Fechar", the title bar, Alt+F4 and any other close
// request of the window system all reach closeEvent and ask the same question
// when the layout has unsaved changes; the end of the desktop session asks it
// too, so no way out discards a layout without the operator's word.

#include "Dialogos.h"
#include "TFrmConfig.h"
#include "TextosQuadrel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QSessionManager>

using TextosQuadrel::TituloPrograma;

void TFrmConfig::BitFecharClick() {
    close(); // the question, if any, comes from closeEvent: asked once
}

void TFrmConfig::closeEvent(QCloseEvent* evento) {
    if (PodeFechar())
        evento->accept();
    else
        evento->ignore();
}

bool TFrmConfig::PodeFechar() {
    if (!Modelo.Alterado() || SairSemSalvar)
        return true;
    // Another close request while the question or the save dialog is open
    // waits for that answer.
    if (PerguntandoAntesDeSair)
        return false;
    PerguntandoAntesDeSair = true;
    // Yes keeps the window unless the layout is really saved: a cancelled or
    // failed save means the operator still has unsaved edits. An escaped
    // question keeps it too: only No discards.
    const Dialogos::Resposta resposta = Dialogos::Atual().Pergunta(
        this, TituloPrograma, QStringLiteral("O arquivo não foi salvo. Salvar antes de sair?"));
    const bool pode =
        resposta == Dialogos::Resposta::Nao ||
        (resposta == Dialogos::Resposta::Sim && BitSalvarClick() == ResultadoSalvar::Salvo);
    PerguntandoAntesDeSair = false;
    return pode;
}

bool TFrmConfig::PodeEncerrarSessao(bool podeInteragir) {
    if (!Modelo.Alterado() || SairSemSalvar)
        return true;
    // Nobody can be asked: the session must not end over an unsaved layout.
    if (!podeInteragir || !PodeFechar())
        return false;
    // Answered: the window's own close as the session ends asks no more.
    SairSemSalvar = Modelo.Alterado();
    return true;
}

void TFrmConfig::conectarFimDeSessao() {
#ifndef QT_NO_SESSIONMANAGER
    auto* aplicacao = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!aplicacao)
        return;
    // Direct, as Qt requires: the session manager waits inside the signal.
    connect(
        aplicacao, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager& sessao) {
            const bool perguntar = Modelo.Alterado() && !SairSemSalvar;
            const bool podeInteragir = perguntar && sessao.allowsInteraction();
            if (!PodeEncerrarSessao(podeInteragir))
                sessao.cancel();
            if (podeInteragir)
                sessao.release();
        },
        Qt::DirectConnection);
#endif
}
