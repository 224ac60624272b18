#include "Operador.h"

#include "common/tests/apoio/LugarDeClique.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

void Planejar(const QString& linha) {
    std::fputs(linha.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

namespace {

QString nome(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QWidget* focado() {
    QWidget* w = QApplication::focusWidget();
    if (!w)
        throw FalhaPlano(QStringLiteral("no control has the keyboard focus"));
    return w;
}

} // namespace

Operador::Operador(QWidget* janela) : janela_(janela) {}

// The event goes to the window, which finds its target by the position as it
// does for a click from the screen.
void Operador::clicarNaJanela(QWidget* janela, QPoint ponto) {
    QWindow* w = janela->windowHandle();
    if (!w)
        throw FalhaPlano(QStringLiteral("%1 has no window").arg(nome(janela)));
    QTest::mouseClick(w, Qt::LeftButton, {}, ponto);
}

void Operador::Clicar(QWidget* controle, QPoint ponto) {
    if (!controle->isVisible() || !controle->isEnabled())
        throw FalhaPlano(QStringLiteral("%1 is hidden or disabled").arg(nome(controle)));
    if (controle->window() != janela_)
        throw FalhaPlano(QStringLiteral("%1 is not on the window").arg(nome(controle)));
    const QPoint p = LugarDeClique::NaJanela(controle, ponto);
    QWidget* alvo = janela_->childAt(p);
    if (alvo != controle && !controle->isAncestorOf(alvo))
        throw FalhaPlano(QStringLiteral("the point %1 %2 of %3 lies on %4")
                             .arg(p.x())
                             .arg(p.y())
                             .arg(nome(controle), alvo ? nome(alvo) : QStringLiteral("nothing")));
    Planejar(QStringLiteral("clicar %1 %2").arg(p.x()).arg(p.y()));
    clicarNaJanela(janela_, p);
}

void Operador::ClicarCentro(QWidget* controle) {
    Clicar(controle, LugarDeClique::Controle(controle));
}

void Operador::ClicarRadio(QAbstractButton* botao) {
    Clicar(botao, LugarDeClique::Radio(botao));
    if (!botao->isChecked())
        throw FalhaPlano(QStringLiteral("the click did not select %1").arg(botao->text()));
}

void Operador::Setas(QSpinBox* spin, int cliques) {
    const QPoint ponto = LugarDeClique::Seta(spin, cliques > 0);
    for (int i = 0; i < std::abs(cliques); ++i) {
        const int antes = spin->value();
        Clicar(spin, ponto);
        if (spin->value() != antes + (cliques > 0 ? 1 : -1))
            throw FalhaPlano(QStringLiteral("an arrow click took %1 from %2 to %3")
                                 .arg(nome(spin))
                                 .arg(antes)
                                 .arg(spin->value()));
    }
}

void Operador::EscolherNaLista(QComboBox* lista, int entrada) {
    if (entrada < 0 || entrada >= lista->count())
        throw FalhaPlano(QStringLiteral("%1 has no entry %2").arg(nome(lista)).arg(entrada));
    ClicarCentro(lista);
    QAbstractItemView* vista = lista->view();
    if (!QTest::qWaitFor([vista] { return vista->isVisible(); }))
        throw FalhaPlano(QStringLiteral("the click did not open %1").arg(nome(lista)));
    // The list is a window of its own: the entry's place is given in it,
    // with its size to tell it from any other window.
    QWidget* janelaLista = vista->window();
    // A list that scrolls (the Windows style shows ten entries at most)
    // opens scrolled as Qt's code puts it, on any screen large enough for
    // the list; the list's size, which would change on a smaller one, is
    // awaited on the screen. The entry must be among those shown, where the
    // click lands: a scroll is no operator's click.
    if (!vista->viewport()->rect().contains(LugarDeClique::EntradaDaLista(lista, entrada)))
        throw FalhaPlano(QStringLiteral("%1 would have to scroll to show entry %2")
                             .arg(nome(lista))
                             .arg(entrada));
    const QPoint p =
        LugarDeClique::NaJanela(vista->viewport(), LugarDeClique::EntradaDaLista(lista, entrada));
    Planejar(QStringLiteral("lista %1 %2 %3 %4")
                 .arg(p.x())
                 .arg(p.y())
                 .arg(janelaLista->width())
                 .arg(janelaLista->height()));
    clicarNaJanela(janelaLista, p);
    if (!QTest::qWaitFor([vista] { return !vista->isVisible(); }))
        throw FalhaPlano(QStringLiteral("the click did not close %1").arg(nome(lista)));
    if (lista->currentIndex() != entrada)
        throw FalhaPlano(QStringLiteral("%1 shows entry %2, not %3")
                             .arg(nome(lista))
                             .arg(lista->currentIndex())
                             .arg(entrada));
}

void Operador::Pressionar(std::initializer_list<Tecla> teclas) {
    QStringList nomes;
    for (const Tecla& t : teclas)
        nomes << QString::fromLatin1(t.nome);
    Planejar(QStringLiteral("teclas ") + nomes.join(QLatin1Char(' ')));
    for (const Tecla& t : teclas)
        QTest::keyClick(focado(), t.codigo, t.modificador);
}

void Operador::Digitar(const QString& texto) {
    Planejar(QStringLiteral("digitar ") + texto);
    // Character by character, accented letters too (keyClicks takes ASCII
    // only): the key of a letter is its capital's code.
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, focado(), static_cast<Qt::Key>(c.toUpper().unicode()),
                            QString(c), Qt::NoModifier);
}
