#include "KitJanela.h"

#include "Cores.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace KitJanela {

QStringList FacesComGemea(const QString& face) {
    if (face == TimesNewRoman)
        return {face, QStringLiteral("Liberation Serif")};
    if (face == Arial)
        return {face, QStringLiteral("Liberation Sans")};
    return {face, QStringLiteral("Liberation Sans"), Arial};
}

QFont Fonte(int pixels, bool negrito, const QString& face) {
    QFont f;
    f.setFamilies(FacesComGemea(face));
    f.setPixelSize(pixels);
    f.setBold(negrito);
    return f;
}

void PrepararJanela(QWidget* janela, const QString& titulo, QChar icone, int x, int y, int largura,
                    int altura) {
    janela->setWindowTitle(titulo);
    janela->setWindowIcon(Figuras::IconeJanela(icone));
    // The designed size first: without a window manager maximising does nothing.
    janela->setGeometry(x, y, largura, altura);
    janela->setFont(Fonte(11));
    Fundo(janela, Cores::clBtnFace);
}

void Cor(QWidget* w, QPalette::ColorRole papel, const QColor& cor) {
    QPalette p = w->palette();
    p.setColor(papel, cor);
    w->setPalette(p);
}

void Fundo(QWidget* w, const QColor& cor) {
    Cor(w, QPalette::Window, cor);
    w->setAutoFillBackground(true);
}

QLabel* Rotulo(QWidget* pai, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    l->setFont(Fonte(13));
    return l;
}

QLabel* Rotulo(QWidget* pai, const QString& texto, int x, int y) {
    QLabel* l = Rotulo(pai, texto);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QLabel* TextoEstatico(QWidget* pai, const QString& texto, const QFont& fonte, const QColor& cor,
                      const QColor& fundo) {
    auto* l = new QLabel(texto, pai);
    l->setFont(fonte);
    Cor(l, QPalette::WindowText, cor);
    if (fundo.isValid())
        Fundo(l, fundo);
    return l;
}

QGroupBox* Caixa(QWidget* pai, const QString& titulo, bool negrito) {
    auto* g = new QGroupBox(titulo, pai);
    g->setFont(Fonte(13, negrito));
    return g;
}

QPushButton* Botao(QWidget* pai, const QString& texto, Figuras::Glifo glifo, const QString& dica,
                   bool negrito) {
    auto* b = new QPushButton(Figuras::GlifoBotao(glifo), texto, pai);
    b->setFont(Fonte(13, negrito));
    b->setToolTip(dica);
    return b;
}

QLineEdit* Visor(QWidget* pai, const QString& texto, const QFont& fonte) {
    auto* e = new QLineEdit(texto, pai);
    e->setFont(fonte);
    e->setReadOnly(true);
    return e;
}

void OrdemTabulacao(const QList<QWidget*>& ordem) {
    for (qsizetype i = 1; i < ordem.size(); ++i)
        QWidget::setTabOrder(ordem.at(i - 1), ordem.at(i));
}

void Nomear(std::initializer_list<std::pair<QWidget*, const char*>> nomes) {
    for (const auto& [controle, nome] : nomes)
        controle->setObjectName(QLatin1String(nome));
}

} // namespace KitJanela
