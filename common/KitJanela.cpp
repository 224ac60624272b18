#include "KitJanela.h"

#include "Cores.h"
#include "TextoGuardado.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QVBoxLayout>

namespace KitJanela {

namespace {

// The card picture's scroll area, which draws the focus on its frame: the
// styles draw none there, so Tab would land on it unseen.
class AreaComFoco final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    bool event(QEvent* evento) override {
        const bool tratado = QScrollArea::event(evento);
        if (evento->type() == QEvent::Paint && hasFocus()) {
            QPainter pintor(this);
            pintor.setPen(QPen(palette().color(QPalette::Highlight), 2));
            pintor.setBrush(Qt::NoBrush);
            pintor.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
        return tratado;
    }
    void focusInEvent(QFocusEvent* evento) override {
        QScrollArea::focusInEvent(evento);
        update();
    }
    void focusOutEvent(QFocusEvent* evento) override {
        QScrollArea::focusOutEvent(evento);
        update();
    }
};

// The area of the window's page. The page's controls are placed, not laid
// out, so it hints no size, and neither does the area; QScrollArea would
// still measure the window's face for a bound on that, loading at start-up a
// face no control of the page may show.
class AreaDaPagina final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return {}; }
};

// The window icon is no part of the first picture: three sizes drawn with a
// face of their own. It is drawn once the window has been painted.
class IconeDepoisDaPintura final : public QObject {
public:
    IconeDepoisDaPintura(QWidget* janela, QChar letra) : QObject(janela), letra_(letra) {
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) {
            objeto->removeEventFilter(this);
            // After this paint has reached the screen.
            QTimer::singleShot(0, this, [this] {
                static_cast<QWidget*>(parent())->setWindowIcon(Figuras::IconeJanela(letra_));
                deleteLater();
            });
        }
        return false;
    }

private:
    QChar letra_;
};

} // namespace

QStringList FacesComGemea(const QString& face) {
    QStringList faces =
        face == TimesNewRoman ? QStringList{face, QStringLiteral("Liberation Serif")}
        : face == Arial       ? QStringList{face, QStringLiteral("Liberation Sans")}
                              : QStringList{face, QStringLiteral("Liberation Sans"), Arial};
    // A face that is not installed is left out: asked for first, it would
    // cost a fontconfig fallback search per face before the twin is taken.
    const QStringList instaladas = QFontDatabase::families();
    faces.removeIf([&](const QString& f) { return !instaladas.contains(f); });
    return faces.isEmpty() ? QStringList{face} : faces;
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
    new IconeDepoisDaPintura(janela, icone);
    // The designed size first: without a window manager maximising does nothing.
    janela->setGeometry(x, y, largura, altura);
    janela->setFont(Fonte(11));
    janela->setPalette(Paleta());
    Fundo(janela, Cores::clBtnFace);
}

QPalette Paleta() {
    const QColor claro = Cores::clWhite;
    const QColor sombra{0xA0, 0xA0, 0xA0};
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

QWidget* PaginaRolavel(QWidget* janela, const QSize& tamanhoDesenhado) {
    auto* area = new AreaDaPagina(janela);
    area->setObjectName(QStringLiteral("AreaDaJanela"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus); // Tab goes to the controls, which it scrolls into view
    area->setWidgetResizable(true);    // a larger window gives the page its room
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("Pagina"));
    pagina->setMinimumSize(tamanhoDesenhado);
    area->setWidget(pagina);
    auto* layout = new QVBoxLayout(janela);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return pagina;
}

void Habilitar(QWidget* janela, QWidget* controle, bool habilitado) {
    if (!habilitado && janela->focusWidget() == controle)
        janela->setFocus(Qt::OtherFocusReason);
    controle->setEnabled(habilitado);
}

void TeclaDeAjuda(QWidget* janela, QAbstractButton* ajuda) {
    auto* atalho = new QShortcut(QKeySequence(Qt::Key_F1), janela);
    QObject::connect(atalho, &QShortcut::activated, ajuda, [ajuda] {
        if (ajuda->isEnabled() && ajuda->isVisible())
            ajuda->click();
    });
}

QScrollArea* AreaCartao(QWidget* pai) {
    auto* area = new AreaComFoco(pai);
    area->setFocusPolicy(Qt::TabFocus);
    return area;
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
    QLabel* l = new RotuloGuardado(texto, pai);
    l->setFont(fonte);
    Cor(l, QPalette::WindowText, cor);
    if (fundo.isValid())
        Fundo(l, fundo);
    return l;
}

QGroupBox* Caixa(QWidget* pai, const QString& titulo, bool negrito) {
    // The face before the caption: a caption is measured as it is set, and
    // in the parent's face that would load a face for nothing.
    auto* g = new QGroupBox(pai);
    g->setFont(Fonte(13, negrito));
    g->setTitle(titulo);
    return g;
}

QPushButton* Botao(QWidget* pai, const QString& texto, Figuras::Glifo glifo, const QString& dica,
                   bool negrito) {
    auto* b = new QPushButton(Figuras::GlifoBotao(glifo), texto, pai);
    // Qt buttons click on Space only; outside dialogs Enter needs this.
    b->setAutoDefault(true);
    b->setFont(Fonte(13, negrito));
    b->setToolTip(dica);
    return b;
}

QLineEdit* Visor(QWidget* pai, const QString& texto, const QFont& fonte) {
    // The face before the text, which is laid out as it is set.
    auto* e = new QLineEdit(pai);
    e->setFont(fonte);
    e->setText(texto);
    e->setReadOnly(true);
    return e;
}

QWidget* PopupDaLista(const QComboBox* lista) {
    // Qt's popup is the list's one child window.
    for (QWidget* filho : lista->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (filho->isWindow())
            return filho;
    return nullptr;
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
