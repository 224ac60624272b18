// What the programs' own code produces for the end-to-end run of
// scripts/e2e.sh, computed offscreen, and the pixel comparison of a screenshot
// with it. Not installed; built with the programs so that it always matches
// them.
//
//   referencia_e2e quadrel <folder> <step>...
//       Builds the layout of the steps through the configurator's window (the
//       same handlers the real clicks reach), saves it to <folder>/quadrel.cfg
//       with the configurator's save command, starts a second window that
//       reopens it through the last-file record, and writes the visible part
//       of its card picture to <folder>/quadrel.png. Prints "x y w h": where
//       that part lies in the window (the picture's origin) and its size.
//   referencia_e2e editar <file.cfg> <saved.cfg> <step>...
//       Starts the configurator as it reopens <file.cfg> through the last-file
//       record, performs the steps and saves the layout to <saved.cfg> with
//       its save command: what closing with unsaved changes and answering Yes
//       must save.
//   referencia_e2e probel <folder> <deck>
//       Draws every card of the deck, as the stand-in reader delivers them,
//       with the test program's MostraCartao, counting the cards with error;
//       writes the visible part of the last card to <folder>/probel.png and
//       prints "x y w h read with-error".
//   referencia_e2e comparar <expected.png> <screenshot.png> <x> <y> <diff.png>
//       Compares the expected picture with the screenshot's area at (x, y),
//       pixel for pixel (RGB). Exit 0 when equal; otherwise writes a picture of
//       the differences and exits 1.
//
// Steps, one argument each, as scripts/e2e.sh performs them with real input:
//   grupos +N|-N          N clicks on an arrow of the group count
//   linha-final G +N|-N   group G focused, N clicks on an arrow of its last line
//   tipo G T              group G focused, entry T chosen in the type list (also
//                         the entry already shown: a re-pick)
//   habilitado G sim|nao  group G focused, "Sim" or "Não" clicked
//   nome G text           group G focused, the name typed, then the field left
//   mascara R,C ...       mask mode on, a click on each cell, mask mode off

#include "GeometriaCartao.h"
#include "ImagemCartao.h"
#include "PlataformaRoteirizada.h"
#include "Simulador.h"
#include "TFrmConfig.h"
#include "TesteForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void falhar(const QString& motivo) {
    throw std::runtime_error(motivo.toStdString());
}

int inteiro(const QString& texto, const QString& passo) {
    bool ok = false;
    const int valor = texto.toInt(&ok); // "+3" and "-1" included
    if (!ok)
        falhar(QStringLiteral("not a number: \"%1\" in step \"%2\"").arg(texto, passo));
    return valor;
}

// The centre of a cell's painted area, in picture pixels: where the script
// clicks too.
QPoint centroCelula(int r, int c) {
    const GeometriaCartao::Retangulo celula = GeometriaCartao::RetanguloCelula(r, c);
    return {(celula.esquerda + celula.direita - 1) / 2, (celula.topo + celula.base - 1) / 2};
}

// One arrow click after another, as many as asked.
void setas(QSpinBox* spin, int cliques) {
    for (int i = 0; i < std::abs(cliques); ++i)
        spin->stepBy(cliques > 0 ? 1 : -1);
}

// Opens the list and clicks the entry in it, as a hand does: re-picking the
// entry shown goes the same way as choosing another one.
void escolherNaLista(QComboBox* lista, int entrada) {
    lista->showPopup();
    QAbstractItemView* vista = lista->view();
    if (!QTest::qWaitFor([vista] { return vista->isVisible(); }))
        falhar(QStringLiteral("the list did not open"));
    const QModelIndex item = lista->model()->index(entrada, lista->modelColumn());
    vista->scrollTo(item);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(item).center());
    if (!QTest::qWaitFor([vista] { return !vista->isVisible(); }))
        falhar(QStringLiteral("the list did not close"));
}

void focarGrupo(TFrmConfig& f, int grupo, const QString& passo) {
    if (grupo < 1 || grupo > f.SpeNumGrupo->maximum())
        falhar(QStringLiteral("no group %1 for step \"%2\"").arg(grupo).arg(passo));
    setas(f.SpeNumGrupo, grupo - f.SpeNumGrupo->value());
}

void aplicarPasso(TFrmConfig& f, const QString& passo) {
    const QStringList p = passo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString tipo = p.value(0);
    auto exigir = [&](qsizetype minimo) {
        if (p.size() < minimo)
            falhar(QStringLiteral("step \"%1\" is incomplete").arg(passo));
    };
    if (tipo == QLatin1String("grupos")) {
        exigir(2);
        setas(f.SpeMaxGrupo, inteiro(p[1], passo));
    } else if (tipo == QLatin1String("linha-final")) {
        exigir(3);
        focarGrupo(f, inteiro(p[1], passo), passo);
        setas(f.SpeLinhaFinal, inteiro(p[2], passo));
    } else if (tipo == QLatin1String("tipo")) {
        exigir(3);
        focarGrupo(f, inteiro(p[1], passo), passo);
        const int entrada = inteiro(p[2], passo);
        if (entrada < 0 || entrada >= f.CobDivisao->count())
            falhar(QStringLiteral("no type %1").arg(entrada));
        escolherNaLista(f.CobDivisao, entrada);
    } else if (tipo == QLatin1String("habilitado")) {
        exigir(3);
        focarGrupo(f, inteiro(p[1], passo), passo);
        f.RdgHabilitado->button(p[2] == QLatin1String("nao") ? 1 : 0)->click();
    } else if (tipo == QLatin1String("nome")) {
        exigir(3);
        focarGrupo(f, inteiro(p[1], passo), passo);
        // The name is the rest of the step, blanks inside it included.
        const QString nome = passo.section(QLatin1Char(' '), 2).trimmed();
        f.EdtNome->setText(nome);
        f.EdtNomeExit(); // the field is left
    } else if (tipo == QLatin1String("mascara")) {
        exigir(2);
        f.BitMascara->click();
        for (qsizetype i = 1; i < p.size(); ++i) {
            const QStringList rc = p[i].split(QLatin1Char(','));
            if (rc.size() != 2)
                falhar(QStringLiteral("cell \"%1\" is not line,column").arg(p[i]));
            QTest::mouseClick(f.ImgCartao, Qt::LeftButton, {},
                              centroCelula(inteiro(rc[0], passo), inteiro(rc[1], passo)));
        }
        f.BitMascara->click();
    } else {
        falhar(QStringLiteral("unknown step \"%1\"").arg(passo));
    }
}

struct Regiao {
    QPoint naJanela; // the picture's origin in the window
    QRect naImagem;  // the part of the picture the scroll area shows
};

// The part of the card picture that shows on screen, unscrolled.
Regiao regiaoVisivel(QWidget& janela, QScrollArea* area, ImagemCartao* imagem) {
    janela.show();
    QCoreApplication::processEvents(); // the scroll area lays itself out
    QWidget* vista = area->viewport();
    const QPoint origem = imagem->mapTo(vista, QPoint(0, 0));
    const QRect visivel = QRect(origem, imagem->size()).intersected(vista->rect());
    if (visivel.isEmpty() || visivel.topLeft() != origem)
        falhar(QStringLiteral("the card picture is scrolled or hidden"));
    return {imagem->mapTo(&janela, QPoint(0, 0)), visivel.translated(-origem)};
}

void gravarImagem(const QImage& imagem, const QString& arquivo) {
    if (!imagem.save(arquivo, "PNG"))
        falhar(QStringLiteral("cannot write %1").arg(arquivo));
}

int quadrel(const QString& pasta, const QStringList& passos) {
    // The window's working folder: its last-file record lands there.
    QTemporaryDir trabalho;
    if (!trabalho.isValid() || !QDir::setCurrent(trabalho.path()))
        falhar(QStringLiteral("no working folder"));
    PlataformaRoteirizada plataforma;
    const QString cfg = QDir(pasta).absoluteFilePath(QStringLiteral("quadrel.cfg"));
    QFile::remove(cfg);
    {
        TFrmConfig f;
        f.show();
        for (const QString& passo : passos)
            aplicarPasso(f, passo);
        if (!f.BitSalvar->isEnabled())
            falhar(QStringLiteral("the steps left nothing to save"));
        plataforma.arquivosSalvar << cfg;
        f.BitSalvar->click();
        if (plataforma.Tipos() != QStringList{QStringLiteral("salvar")} || !QFileInfo::exists(cfg))
            falhar(QStringLiteral("saving %1 failed").arg(cfg));
    }
    TFrmConfig f; // started again: the last file reopens
    const Regiao r = regiaoVisivel(f, f.ScrollBox1, f.ImgCartao);
    if (!f.ImgCartao->TemImagem())
        falhar(QStringLiteral("the reopened window drew no card"));
    gravarImagem(f.ImgCartao->Imagem().copy(r.naImagem),
                 QDir(pasta).absoluteFilePath(QStringLiteral("quadrel.png")));
    std::printf("%d %d %d %d\n", r.naJanela.x(), r.naJanela.y(), r.naImagem.width(),
                r.naImagem.height());
    return 0;
}

int editar(const QString& arquivo, const QString& salvo, const QStringList& passos) {
    QTemporaryDir trabalho;
    if (!trabalho.isValid() || !QDir::setCurrent(trabalho.path()))
        falhar(QStringLiteral("no working folder"));
    QFile registro(QStringLiteral("Cfg.inf"));
    if (!registro.open(QIODevice::WriteOnly) || registro.write(QFile::encodeName(arquivo)) < 0)
        falhar(QStringLiteral("cannot write the last-file record"));
    registro.close();
    PlataformaRoteirizada plataforma;
    QFile::remove(salvo);
    TFrmConfig f;
    if (f.EdtArquivo->text() != QFileInfo(arquivo).fileName())
        falhar(QStringLiteral("%1 did not reopen").arg(arquivo));
    f.show();
    for (const QString& passo : passos)
        aplicarPasso(f, passo);
    plataforma.arquivosSalvar << salvo;
    if (f.BitSalvarClick() != TFrmConfig::ResultadoSalvar::Salvo)
        falhar(QStringLiteral("saving %1 failed").arg(salvo));
    return 0;
}

int probel(const QString& pasta, const QString& baralho) {
    // The cards exactly as the stand-in reader reads them from the deck.
    const auto cartoes = Simulador::LerBaralho(baralho.toStdU16String());
    if (!cartoes || cartoes->empty())
        falhar(QStringLiteral("no cards in %1").arg(baralho));
    TTesteForm f;
    int comErro = 0;
    for (const std::string& cartao : *cartoes) {
        // As Recebe_Cartao fills the buffer: the text, then a zero byte.
        f.DadosCartao.fill('\0');
        std::memcpy(f.DadosCartao.data(), cartao.data(),
                    std::min<std::size_t>(cartao.size(), f.DadosCartao.size() - 1));
        f.CartaoComErro = false;
        f.MostraCartao();
        comErro += f.CartaoComErro ? 1 : 0;
    }
    const Regiao r = regiaoVisivel(f, f.ScrollBox1, f.ImgCartao);
    gravarImagem(f.ImgCartao->Imagem().copy(r.naImagem),
                 QDir(pasta).absoluteFilePath(QStringLiteral("probel.png")));
    std::printf("%d %d %d %d %lld %d\n", r.naJanela.x(), r.naJanela.y(), r.naImagem.width(),
                r.naImagem.height(), static_cast<long long>(cartoes->size()), comErro);
    return 0;
}

QString corHex(QRgb cor) {
    return QStringLiteral("#%1").arg(cor & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

int comparar(const QString& esperadoArquivo, const QString& telaArquivo, int x, int y,
             const QString& diferencasArquivo) {
    const QImage esperado = QImage(esperadoArquivo).convertToFormat(QImage::Format_RGB32);
    const QImage tela = QImage(telaArquivo).convertToFormat(QImage::Format_RGB32);
    if (esperado.isNull() || tela.isNull())
        falhar(QStringLiteral("cannot read %1 or %2").arg(esperadoArquivo, telaArquivo));
    const QRect area(x, y, esperado.width(), esperado.height());
    if (!tela.rect().contains(area))
        falhar(QStringLiteral("the area %1,%2 %3x%4 lies outside the screenshot")
                   .arg(x)
                   .arg(y)
                   .arg(area.width())
                   .arg(area.height()));
    // Differences in red over a faded copy of the expected picture.
    QImage diferencas(esperado.size(), QImage::Format_RGB32);
    int quantas = 0;
    QString primeira;
    for (int j = 0; j < esperado.height(); ++j) {
        for (int i = 0; i < esperado.width(); ++i) {
            const QRgb e = esperado.pixel(i, j) & 0xFFFFFFu;
            const QRgb t = tela.pixel(x + i, y + j) & 0xFFFFFFu;
            if (e == t) {
                const int cinza = 192 + qGray(e) / 4;
                diferencas.setPixel(i, j, qRgb(cinza, cinza, cinza));
                continue;
            }
            diferencas.setPixel(i, j, qRgb(255, 0, 0));
            if (quantas++ == 0)
                primeira = QStringLiteral("first at picture pixel (%1, %2): expected %3, on "
                                          "screen %4")
                               .arg(i)
                               .arg(j)
                               .arg(corHex(e), corHex(t));
        }
    }
    if (quantas == 0)
        return 0;
    gravarImagem(diferencas, diferencasArquivo);
    std::printf("%d of %d pixels differ; %s\n", quantas, esperado.width() * esperado.height(),
                qPrintable(primeira));
    return 1;
}

int uso() {
    std::fprintf(stderr, "usage: referencia_e2e quadrel <folder> <step>...\n"
                         "       referencia_e2e editar <file.cfg> <saved.cfg> <step>...\n"
                         "       referencia_e2e probel <folder> <deck>\n"
                         "       referencia_e2e comparar <expected.png> <screenshot.png> <x> <y> "
                         "<diff.png>\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    // Offscreen always: this runs beside the programs, never on their screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    try {
        const QString modo = a.value(1);
        if (modo == QLatin1String("quadrel") && a.size() >= 3)
            return quadrel(QFileInfo(a[2]).absoluteFilePath(), a.mid(3));
        if (modo == QLatin1String("editar") && a.size() >= 4)
            return editar(QFileInfo(a[2]).absoluteFilePath(), QFileInfo(a[3]).absoluteFilePath(),
                          a.mid(4));
        if (modo == QLatin1String("probel") && a.size() == 4)
            return probel(QFileInfo(a[2]).absoluteFilePath(), a[3]);
        if (modo == QLatin1String("comparar") && a.size() == 7)
            return comparar(a[2], a[3], inteiro(a[4], a[4]), inteiro(a[5], a[5]), a[6]);
        return uso();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "referencia_e2e: %s\n", e.what());
        return 2;
    }
}
