/*
 * Sets up font substitutions, a fixed palette, the F1 shortcut and focus handling for windows
 * passed in as plain widgets. PrepararJanela applies what Paleta builds; the other functions are
 * independent of one another, and the only state kept here is the run-once flag of the
 * substitutions.
 */
#include "KitJanela.h"

#include "Cores.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontDatabase>
#include <QShortcut>
#include <QWidget>

namespace KitJanela {

void SubstituirFaces() {
    // The static's initializer runs once, so repeated calls do not add the same substitutes to
    // Qt's lists again.
    static const bool feito = [] {
        const QString sans = QStringLiteral("Liberation Sans");
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Arial"), sans);
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {sans, QStringLiteral("Arial")});
        return true;
    }();
    Q_UNUSED(feito);
}

void PrepararJanela(QWidget* janela) {
    janela->setPalette(Paleta());
    janela->setAutoFillBackground(true);
}

QPalette Paleta() {
    const QColor claro = Cores::clWhite;
    const QColor sombra{0xA0, 0xA0, 0xA0};
    // This constructor fills all colour groups alike, so the overrides for the disabled group
    // further down must come after it.
    QPalette p(Cores::clWindowText, Cores::clBtnFace, claro, sombra, sombra, Cores::clWindowText,
               claro, Cores::clWhite, Cores::clBtnFace);
    p.setColor(QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
    p.setColor(QPalette::Shadow, QColor(0x69, 0x69, 0x69));
    p.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    p.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
    p.setColor(QPalette::HighlightedText, Cores::clWhite);
    p.setColor(QPalette::ToolTipBase, Cores::clInfoBk);
    p.setColor(QPalette::ToolTipText, Cores::clWindowText);
    p.setColor(QPalette::PlaceholderText, QColor(0x6D, 0x6D, 0x6D));
    p.setColor(QPalette::Link, Cores::clBlue);
    p.setColor(QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
    const QColor cinza{0x6D, 0x6D, 0x6D}; // the grey text of disabled controls
    for (const auto papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, papel, cinza);
    p.setColor(QPalette::Disabled, QPalette::Base, Cores::clBtnFace);
    p.setColor(QPalette::Disabled, QPalette::Highlight, sombra);
    return p;
}

void Habilitar(QWidget* janela, QWidget* controle, bool habilitado) {
    // The focus moves before the disabling, because afterwards Qt would already have passed it on;
    // if another control has it, it stays there.
    if (!habilitado && janela->focusWidget() == controle)
        janela->setFocus(Qt::OtherFocusReason);
    controle->setEnabled(habilitado);
}

void TeclaDeAjuda(QWidget* janela, QAbstractButton* ajuda) {
    auto* atalho = new QShortcut(QKeySequence(Qt::Key_F1), janela);
    // With ajuda as the context object the connection ends when the button is destroyed, so the
    // lambda cannot run on a dangling pointer.
    QObject::connect(atalho, &QShortcut::activated, ajuda, [ajuda] {
        if (ajuda->isEnabled() && ajuda->isVisible())
            ajuda->click();
    });
}

} // namespace KitJanela
