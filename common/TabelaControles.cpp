#include "TabelaControles.h"

#include "Cores.h"
#include "ImagemCartao.h"
#include "KitJanela.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>

#include <algorithm>

namespace KitJanela {

namespace {

// The gap a label leaves before the control that follows it on its line.
constexpr int FolgaRotulo = 4;

// A list's face changing makes Qt build the list's popup at once. Set here,
// before the list was measured or shown, the change needs nothing of the
// list: the popup, built when first opened, takes the list's face then.
class SemPopupNaTroca final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        return evento->type() == QEvent::FontChange;
    }
};

void DarFace(QWidget* w, const QFont& face) {
    if (!qobject_cast<QComboBox*>(w)) {
        w->setFont(face);
        return;
    }
    SemPopupNaTroca filtro;
    w->installEventFilter(&filtro);
    w->setFont(face);
    w->removeEventFilter(&filtro);
}

template <typename W> W* ou(const Controle& c, QWidget* pai) {
    return c.criar ? dynamic_cast<W*>(c.criar(pai)) : new W(pai);
}

void colocarRotulo(QLabel* l, const Controle& c) {
    if (!c.lugar.isEmpty()) {
        l->setGeometry(c.lugar);
        return;
    }
    l->move(c.lugar.topLeft());
    l->adjustSize();
    if (c.limite > 0)
        l->resize(std::min(l->width(), c.limite - FolgaRotulo - c.lugar.x()), l->height());
}

// The banner at the top of both windows, in its own faces and colours.
QWidget* banner(const Controle& c, QWidget* pai) {
    switch (c.tipo) {
    case Tipo::Logotipo: {
        auto* l = new QLabel(pai);
        l->setPixmap(Figuras::Logotipo(c.lugar.size()));
        return l;
    }
    case Tipo::NomePrograma:
        return TextoEstatico(pai, c.texto, Fonte(27, true, Arial), Cores::clRed);
    default:
        return TextoEstatico(pai, c.texto, Fonte(19, true, TimesNewRoman), Cores::clRed,
                             Cores::clActiveBorder);
    }
}

QWidget* criar(const Controle& c, QWidget* pai) {
    // The face of the kinds that take one; with no height of its own a
    // control keeps its parent's.
    const QFont face = Fonte(c.pixels > 0 ? c.pixels : 13, c.negrito);
    switch (c.tipo) {
    case Tipo::Logotipo:
    case Tipo::NomePrograma:
    case Tipo::Faixa:
        return banner(c, pai);
    case Tipo::Caixa:
        return Caixa(pai, c.texto, c.negrito);
    case Tipo::Rotulo: {
        QLabel* l = Rotulo(pai, c.texto);
        colocarRotulo(l, c);
        return l;
    }
    case Tipo::Botao:
        return Botao(pai, c.texto, c.glifo, c.dica, c.negrito);
    case Tipo::BotaoSimples: {
        auto* b = new QPushButton(c.texto, pai);
        b->setFont(face);
        return b;
    }
    case Tipo::Visor: {
        QLineEdit* e = Visor(pai, c.texto, face);
        // A display outside the Tab chain takes no focus at all.
        if (c.ordemTab == 0)
            e->setFocusPolicy(Qt::NoFocus);
        return e;
    }
    case Tipo::Texto:
    case Tipo::Lista:
    case Tipo::Numero: {
        QWidget* w = c.tipo == Tipo::Texto   ? static_cast<QWidget*>(ou<QLineEdit>(c, pai))
                     : c.tipo == Tipo::Lista ? static_cast<QWidget*>(ou<QComboBox>(c, pai))
                                             : static_cast<QWidget*>(ou<QSpinBox>(c, pai));
        if (c.pixels > 0)
            DarFace(w, face);
        return w;
    }
    case Tipo::Radio:
        return new GrupoRadio(c.texto, c.itens, c.lugaresItens, c.parada, pai);
    case Tipo::Moldura: {
        auto* f = new QFrame(pai);
        f->setFrameStyle(QFrame::Box | QFrame::Sunken);
        return f;
    }
    case Tipo::BarraStatus: {
        auto* s = new QStatusBar(pai);
        s->setSizeGripEnabled(false);
        return s;
    }
    case Tipo::AreaCartao:
        return AreaCartao(pai);
    case Tipo::ImagemCartao: {
        auto* imagem = new ::ImagemCartao;
        // The picture at its own size, inside the area that scrolls it.
        if (auto* area = qobject_cast<QScrollArea*>(pai)) {
            area->setWidget(imagem);
            area->setWidgetResizable(false);
        }
        return imagem;
    }
    }
    return nullptr;
}

// While a table's controls are made, the application's face is the controls'
// own: Qt's line edits (and the spin boxes' fields) lay out their empty text in
// the application's face before they take their control's face, and that face
// would be loaded for nothing. The application's face is put back after.
class FaceDosControles {
public:
    FaceDosControles() : daAplicacao_(QApplication::font()) { QApplication::setFont(Fonte(13)); }
    ~FaceDosControles() { QApplication::setFont(daAplicacao_); }
    FaceDosControles(const FaceDosControles&) = delete;
    FaceDosControles& operator=(const FaceDosControles&) = delete;

private:
    QFont daAplicacao_;
};

} // namespace

void CriarControles(QWidget* janela, QWidget* pagina, std::span<const Controle> tabela) {
    QHash<QByteArray, QWidget*> criados;
    const FaceDosControles face;
    for (const Controle& c : tabela) {
        QWidget* pai = *c.pai ? criados.value(c.pai) : pagina;
        Q_ASSERT_X(pai, c.nome, "the parent comes before its controls in the table");
        QWidget* w = criar(c, pai);
        w->setObjectName(QLatin1String(c.nome));
        if (c.tipo != Tipo::Rotulo)
            w->setGeometry(c.lugar);
        if (!c.dica.isEmpty())
            w->setToolTip(c.dica);
        if (c.tipo == Tipo::Moldura)
            w->lower(); // behind the controls it frames
        criados.insert(c.nome, w);
        if (c.membro)
            c.membro(janela, w);
    }
}

QList<QWidget*> ParadasDeTab(QWidget* janela, std::span<const Controle> tabela) {
    std::vector<const Controle*> ordem;
    for (const Controle& c : tabela)
        if (c.ordemTab > 0)
            ordem.push_back(&c);
    std::stable_sort(ordem.begin(), ordem.end(), [](const Controle* a, const Controle* b) {
        return a->ordemTab < b->ordemTab;
    });
    QList<QWidget*> paradas;
    for (const Controle* c : ordem) {
        auto* w = janela->findChild<QWidget*>(QLatin1String(c->nome));
        if (auto* grupo = qobject_cast<GrupoRadio*>(w)) {
            for (int i = 0; i < grupo->Itens()->buttons().size(); ++i)
                paradas << grupo->Item(i);
        } else if (w) {
            paradas << w;
        }
    }
    return paradas;
}

void OrdemTabulacao(QWidget* janela, std::span<const Controle> tabela) {
    OrdemTabulacao(ParadasDeTab(janela, tabela));
}

QString TextoDe(const QWidget* controle) {
    if (auto* b = qobject_cast<const QAbstractButton*>(controle))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(controle))
        return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(controle))
        return e->text();
    if (auto* g = qobject_cast<const QGroupBox*>(controle))
        return g->title();
    return {};
}

} // namespace KitJanela
