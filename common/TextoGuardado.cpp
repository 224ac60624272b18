/*
 * Paints fixed texts from stored coverage pictures, leaving the drawing to QLabel where none fits.
 * A paint event turns the label's text, font, area and alignment into a request, hashes that into
 * a resource name, decodes the picture on first use and lays the label's colour through it. The
 * switch, the listener and the picture cache are statics without a lock, so the calls belong on
 * one thread. A separate path renders the same kind of picture from a live font, for comparison.
 */
#include "TextoGuardado.h"

#include <QColor>
#include <QCryptographicHash>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QResource>

#include <algorithm>
#include <cstring>
#include <utility>

namespace TextoGuardado {

namespace {

bool usarGuardados = true;
std::function<void(const Pedido&)> ouvinte;

// A binary greymap: "P5", width, height, 255, then a byte a pixel.
QImage LerPgm(const QByteArray& dados) {
    QList<QByteArray> campos;
    qsizetype i = 0;
    // Each pass skips blanks, then takes one run of non-blanks: "P5 4 2 255" gives four fields and
    // leaves i on the blank after 255. Comments in the header are not recognised; their words
    // would count as fields and the picture would be refused.
    while (campos.size() < 4 && i < dados.size()) {
        while (i < dados.size() && QChar::isSpace(uchar(dados[i])))
            ++i;
        const qsizetype inicio = i;
        while (i < dados.size() && !QChar::isSpace(uchar(dados[i])))
            ++i;
        campos << dados.mid(inicio, i - inicio);
    }
    ++i; // the one blank after the maximum
    bool larguraOk = false, alturaOk = false;
    const int largura = campos.value(1).toInt(&larguraOk);
    const int altura = campos.value(2).toInt(&alturaOk);
    // The field count is tested first because the indexing after it relies on it. The data length
    // must match exactly: a 4 x 2 picture with an 11-byte header needs 19 bytes. That keeps each
    // row copy below inside the data.
    if (campos.size() < 4 || campos[0] != "P5" || campos[3] != "255" || !larguraOk || !alturaOk ||
        largura <= 0 || altura <= 0 || dados.size() - i != qsizetype(largura) * altura)
        return {};
    QImage imagem(largura, altura, QImage::Format_Grayscale8);
    // Copied row by row because QImage pads its lines to multiples of four bytes while the file's
    // rows are packed: a width of 5 takes 8 bytes here.
    for (int y = 0; y < altura; ++y)
        std::memcpy(imagem.scanLine(y), dados.constData() + i + qsizetype(y) * largura,
                    size_t(largura));
    return imagem;
}

} // namespace

// A font sized in points reports a pixel size of -1, which enters the request as it is.
Pedido PedidoDe(const QString& texto, const QFont& face, QSize area, int alinhamento) {
    return {texto,
            face.families().value(0, face.family()),
            face.pixelSize(),
            face.bold(),
            face.italic(),
            area,
            alinhamento};
}

QString Nome(const Pedido& p) {
    // Order, separators and number forms are all part of the hashed key, so changing one renames
    // every picture. Text "A" in face "F", 20 pixels, bold, 100x30, alignment 4 gives
    // "A|F|20|1|0|100x30|4".
    const QString chave = QStringLiteral("%1|%2|%3|%4|%5|%6x%7|%8")
                              .arg(p.texto, p.face)
                              .arg(p.pixels)
                              .arg(int(p.negrito))
                              .arg(int(p.italico))
                              .arg(p.area.width())
                              .arg(p.area.height())
                              .arg(p.alinhamento);
    return QString::fromLatin1(
        QCryptographicHash::hash(chave.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

QImage Cobertura(const Pedido& p) {
    // Read once: a label asks again at every repaint.
    static QHash<QString, QImage> lidas;
    const QString nome = Nome(p);
    const auto lida = lidas.constFind(nome);
    if (lida != lidas.cend())
        return *lida;
    const QResource recurso(QStringLiteral(":/textos/%1.pgm").arg(nome));
    QImage imagem = recurso.isValid() ? LerPgm(recurso.uncompressedData()) : QImage();
    // A picture of another size would put the text in the wrong place, so it counts as missing.
    if (imagem.size() != p.area)
        imagem = QImage();
    // Misses are kept too, as null images, so a text without a picture searches the resources only
    // once.
    lidas.insert(nome, imagem);
    return imagem;
}

QImage Guardada(const QString& texto, const QFont& face, QSize area, int alinhamento) {
    const Pedido pedido = PedidoDe(texto, face, area, alinhamento);
    // The listener comes before the switch, so it also hears the texts requested while pictures
    // are off.
    if (ouvinte)
        ouvinte(pedido);
    return usarGuardados ? Cobertura(pedido) : QImage();
}

void Pintar(QPainter& g, QPoint onde, const QImage& cobertura, const QColor& cor) {
    // Only the rows and columns the text covers: most of an area is blank.
    int topo = cobertura.height(), base = -1, esquerda = cobertura.width(), direita = -1;
    for (int y = 0; y < cobertura.height(); ++y) {
        const uchar* linha = cobertura.constScanLine(y);
        int x = 0;
        while (x < cobertura.width() && linha[x] == 0)
            ++x;
        if (x == cobertura.width())
            continue;
        int fim = cobertura.width() - 1;
        // Needs no lower bound: the row is known to hold a covered pixel. A row 0 0 9 7 0 gives x
        // = 2 and fim = 3.
        while (linha[fim] == 0)
            --fim;
        topo = std::min(topo, y);
        base = y;
        esquerda = std::min(esquerda, x);
        direita = std::max(direita, fim);
    }
    // base is still -1 when no row had coverage.
    if (base < 0)
        return;
    // The colour at each coverage, laid over what is there: the blend Qt
    // gives a face's glyphs.
    QRgb tinta[256];
    // Premultiplied to match the format of pintura: red 200 at coverage 128 becomes 100. The
    // colour's own alpha is ignored.
    for (int a = 0; a < 256; ++a)
        tinta[a] = qPremultiply(qRgba(cor.red(), cor.green(), cor.blue(), a));
    QImage pintura(direita - esquerda + 1, base - topo + 1, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pintura.height(); ++y) {
        const uchar* de = cobertura.constScanLine(topo + y) + esquerda;
        auto* para = reinterpret_cast<QRgb*>(pintura.scanLine(y));
        for (int x = 0; x < pintura.width(); ++x)
            para[x] = tinta[de[x]];
    }
    g.drawImage(onde + QPoint(esquerda, topo), pintura);
}

void UsarGuardados(bool usar) {
    usarGuardados = usar;
}

// An empty function stops the listening. A listener that captures local variables must be replaced
// before they go out of scope.
void Ouvir(std::function<void(const Pedido&)> novo) {
    ouvinte = std::move(novo);
}

QImage CoberturaDaFace(const Pedido& p, const QFont& face) {
    QImage desenho(p.area, QImage::Format_RGB32);
    desenho.fill(Qt::black);
    QPainter g(&desenho);
    g.setFont(face);
    g.setPen(Qt::white);
    g.drawText(QRect(QPoint(0, 0), p.area), p.alinhamento, p.texto);
    g.end();
    QImage cobertura(p.area, QImage::Format_Grayscale8);
    for (int y = 0; y < p.area.height(); ++y) {
        const auto* de = reinterpret_cast<const QRgb*>(desenho.constScanLine(y));
        uchar* para = cobertura.scanLine(y);
        // White on black makes a channel's value the coverage itself, so red alone is read.
        for (int x = 0; x < p.area.width(); ++x)
            para[x] = uchar(qRed(de[x]));
    }
    return cobertura;
}

} // namespace TextoGuardado

void RotuloGuardado::paintEvent(QPaintEvent* evento) {
    // Plain text in an enabled label without margins is the face's text in the
    // label's area, as QLabel draws it; anything else QLabel draws itself.
    const QImage cobertura =
        isEnabled() && textFormat() != Qt::RichText && !wordWrap() && indent() <= 0 &&
                margin() == 0 && frameWidth() == 0
            ? TextoGuardado::Guardada(text(), font(), contentsRect().size(), int(alignment()))
            : QImage();
    // Labels that do not qualify and texts without a picture both arrive here as a null image.
    if (cobertura.isNull()) {
        QLabel::paintEvent(evento);
        return;
    }
    QPainter g(this);
    TextoGuardado::Pintar(g, contentsRect().topLeft(), cobertura,
                          palette().color(foregroundRole()));
}
