#pragma once

// Whether a window's colours follow the desktop's theme: the window is built
// once under a light and once under a dark application palette, and every
// colour of every control is compared.

#include <QApplication>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include <functional>
#include <memory>

namespace CoresDaJanela {

// A dark desktop theme: light text on dark faces.
inline QPalette Escura() {
    const QColor fundo(0x2B, 0x2B, 0x2B);
    const QColor texto(0xEE, 0xEE, 0xEE);
    QPalette p(texto, fundo, QColor(0x50, 0x50, 0x50), QColor(0x10, 0x10, 0x10),
               QColor(0x30, 0x30, 0x30), texto, Qt::white, QColor(0x1E, 0x1E, 0x1E), fundo);
    p.setColor(QPalette::ToolTipBase, fundo);
    p.setColor(QPalette::ToolTipText, texto);
    p.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    p.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    return p;
}

// Every colour of every control of the window, one line each. Windows of
// their own (a list's popup, styled as a menu of the theme) are left out.
inline QStringList Cores(const QWidget& janela) {
    QStringList linhas;
    const QList<QWidget*> controles = janela.findChildren<QWidget*>();
    for (qsizetype i = -1; i < controles.size(); ++i) {
        const QWidget* w = i < 0 ? &janela : controles.at(i);
        if (w->window() != &janela)
            continue;
        const QPalette p = w->palette();
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r)
                linhas << QStringLiteral("%1 %2 \"%3\": grupo %4 papel %5 %6")
                              .arg(i)
                              .arg(QString::fromLatin1(w->metaObject()->className()),
                                   w->objectName())
                              .arg(g)
                              .arg(r)
                              .arg(p.color(QPalette::ColorGroup(g), QPalette::ColorRole(r))
                                       .name(QColor::HexArgb));
    }
    return linhas;
}

// The colours that differ between a light and a dark theme; empty when the
// window keeps its own.
inline QString Diferencas(const std::function<std::unique_ptr<QWidget>()>& criar) {
    const QPalette original = QApplication::palette();
    QApplication::setPalette(QApplication::style()->standardPalette());
    const QStringList claras = Cores(*criar());
    QApplication::setPalette(Escura());
    const QStringList escuras = Cores(*criar());
    QApplication::setPalette(original);
    if (claras.size() != escuras.size())
        return QStringLiteral("the window has %1 controls in one theme, %2 in the other")
            .arg(claras.size())
            .arg(escuras.size());
    QStringList diferentes;
    for (qsizetype i = 0; i < claras.size() && diferentes.size() < 10; ++i)
        if (claras[i] != escuras[i])
            diferentes << claras[i] + QStringLiteral(" / escuro ") + escuras[i].section(' ', -1);
    return diferentes.join(QLatin1Char('\n'));
}

} // namespace CoresDaJanela
