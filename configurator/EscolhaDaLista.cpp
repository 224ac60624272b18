#include "EscolhaDaLista.h"

#include "KitJanela.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

EscolhaDaLista::EscolhaDaLista(QComboBox* lista) : QObject(lista), lista_(lista) {
    // Without wheel focus a wheel turn neither focuses the list nor, through
    // the filter below, changes it.
    lista_->setFocusPolicy(Qt::StrongFocus);
    // Every operator action that can end in `activated` starts with one of
    // these: an input event on the list or its text field, or its popup
    // showing (also when opened from code).
    lista_->installEventFilter(this);
    if (QLineEdit* texto = lista_->lineEdit())
        texto->installEventFilter(this);
    // The popup is watched once Qt has built it (asking for it here would
    // build it at start-up): it is polished, and the list told, before it shows.
    VigiarPopup();
    connect(lista_, &QComboBox::activated, this, &EscolhaDaLista::Escolhida);
    Lembrar();
}

bool EscolhaDaLista::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::ChildPolished && objeto == lista_ && !vista_) {
        VigiarPopup();
        return QObject::eventFilter(objeto, evento);
    }
    // Compared by the pointer kept: the popup's children still send events
    // while the list is being destroyed, when it may no longer be asked.
    if (objeto == vista_) {
        // Inside the open popup only its showing matters: the entry shown
        // stays until the pick.
        if (tipo == QEvent::Show)
            Lembrar();
    } else if (tipo == QEvent::Wheel && objeto == lista_ && !lista_->hasFocus()) {
        return true;
    } else if (tipo == QEvent::Wheel || tipo == QEvent::KeyPress ||
               tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick ||
               tipo == QEvent::FocusOut) {
        Lembrar();
    }
    return QObject::eventFilter(objeto, evento);
}

void EscolhaDaLista::VigiarPopup() {
    if (!KitJanela::PopupDaLista(lista_))
        return;
    vista_ = lista_->view();
    vista_->installEventFilter(this);
}

void EscolhaDaLista::Lembrar() {
    indiceMostrado_ = lista_->currentIndex();
    textoMostrado_ = lista_->currentText();
}

void EscolhaDaLista::Escolhida(int indice) {
    // An editable list may show typed text over an unchanged entry: picking
    // that entry then changes what the operator sees.
    const bool mudou = indice != indiceMostrado_ || lista_->currentText() != textoMostrado_;
    Lembrar();
    if (mudou)
        emit Alterada();
}
