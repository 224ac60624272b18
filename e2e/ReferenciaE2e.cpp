// The reference and the plan of the real-window end-to-end run
// (scripts/e2e.sh). It runs the programs' own windows offscreen, performs
// each step there with the input events an operator's hand makes, at places
// taken from the live widgets, and prints those events as the plan the script
// replays on the screen. What the steps save and show offscreen is what the
// real window must save and show. Not installed; built with the programs so
// that it always matches them.
//
//   referencia_e2e quadrel <folder> <step>...
//       One session of the configurator started from <folder> (its working
//       folder: the last-file record and Config/ live there, so a second
//       session reopens what the first one saved).
//   referencia_e2e probel <folder> <deck> <step>...
//       One session of the test program with the stand-in reader reading
//       <deck> at no pace (its record goes to <folder>/vexa800.log). Once it
//       has read, the last card on the window and the counters must equal
//       what MostraCartao makes of the deck's cards drawn one by one.
//   referencia_e2e leitura <folder> <deck> <step>...
//       One session of the reading window started from <folder>, the
//       stand-in reader reading <deck>; its steps are listed in
//       ReferenciaLeitura.cpp.
//   With E2E_TAMANHO_JANELA="W H" in the environment, the window is given
//   that client size before its steps (the size it has on the screen).
//   referencia_e2e comparar <expected.png> <screenshot.png> <x> <y> <diff.png> [radius]
//       Exit 0 when the screenshot's area at (x, y) equals the picture (or,
//       with a radius, an area up to that many pixels away); otherwise
//       writes a picture of the differences at (x, y) and exits 1.
//
// Steps of the configurator, one argument each:
//   grupos +N|-N          N clicks on an arrow of the group count
//   linha-final G +N|-N   group G focused, N clicks on an arrow of its last line
//   tipo G T              group G focused, entry T chosen in the type list (also
//                         the entry already shown: a re-pick)
//   habilitado G sim|nao  group G focused, "Sim" or "Não" clicked
//   nome G text           group G focused, the name typed, then Tab
//   mascara R,C ...       mask mode on, a click on each cell, mask mode off
//   salvar NAME           "Salvar...", NAME typed in the dialog, Enter
//   fechar                "Fechar" (the program ends)
//   fechar-janela nao     the window system asks the window to close; the
//                         question answered "Não" (the program ends)
//   fechar-janela sim NAME  ... answered "Sim", NAME typed in the save dialog
//   fechar-janela-esc     the window system asks the window to close; the
//                         question escaped with Esc (the program goes on)
// Steps of the test program:
//   enviar, iniciar, sair  its three buttons
//   copiar lidos|erros     the counter's text selected and copied
//   encerrada             (offscreen only) the reader has ended reading by
//                         itself: the status says so with the deck's count and
//                         the cards without data, "&Parar Leitura" is off and
//                         "&Sair" on. The stand-in reader loses the data of the
//                         cards VEXA800_FALHA_RECEBE names, here as on the screen.
// Of both:
//   conferir NAME         the script's own check NAME runs here; the visible
//                         card picture, if one is drawn, is written to
//                         <folder>/NAME.png
//
// The plan, one event per line, coordinates in the window's client area
// (top-left 0 0) unless said otherwise:
//   passo STEP            the step whose events follow
//   clicar X Y            a left click
//   lista X Y W H         in the drop-down list that opened, a window of W x H,
//                         a click at X Y of that window; the list then closes
//   teclas KEY...         keys, named as xdotool names them
//   digitar TEXT          the text typed (UTF-8)
//   janela TITLE          wait for the program's window of that exact title and
//                         for it to take the keyboard focus; keys go to it
//   fechada               wait for that window to close
//   pedir-fechamento      the window system's close request (WM_DELETE_WINDOW)
//   marcar-area           (the script marks the clipboard, to see a fresh copy)
//   copiado NAME TEXT     the clipboard now holds TEXT, the field's text
//   conferir NAME [X Y W H]  the script's check; NAME.png shows at X Y
//   fim                   the program ends by itself

#include "ComparacaoTela.h"
#include "DialogosDoPlano.h"
#include "ImagemCartao.h"
#include "Operador.h"
#include "PassosDoPlano.h"
#include "Simulador.h"
#include "TFrmConfig.h"
#include "TTesteForm.h"

#include "common/tests/apoio/LugarDeClique.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

int inteiro(const QString& texto, const QString& passo) {
    bool ok = false;
    const int valor = texto.toInt(&ok); // "+3" and "-1" included
    if (!ok)
        throw FalhaPlano(QStringLiteral("not a number: \"%1\" in step \"%2\"").arg(texto, passo));
    return valor;
}

// The script's check NAME comes here. With a card drawn, its visible part is
// written to <folder>/<name>.png and its place in the window goes to the plan.
void conferir(QWidget& janela, QScrollArea* area, ImagemCartao* imagem, const QString& pasta,
              const QString& nome) {
    if (!imagem->TemImagem()) {
        Planejar(QStringLiteral("conferir ") + nome);
        return;
    }
    QCoreApplication::processEvents(); // the scroll area lays itself out
    QWidget* vista = area->viewport();
    const QPoint origem = imagem->mapTo(vista, QPoint(0, 0));
    const QRect visivel = QRect(origem, imagem->size()).intersected(vista->rect());
    if (visivel.isEmpty() || visivel.topLeft() != origem)
        throw FalhaPlano(QStringLiteral("the card picture is scrolled or hidden"));
    const QString arquivo = QDir(pasta).absoluteFilePath(nome + QStringLiteral(".png"));
    if (!imagem->Imagem().copy(visivel.translated(-origem)).save(arquivo, "PNG"))
        throw FalhaPlano(QStringLiteral("cannot write %1").arg(arquivo));
    const QPoint p = imagem->mapTo(&janela, QPoint(0, 0));
    Planejar(QStringLiteral("conferir %1 %2 %3 %4 %5")
                 .arg(nome)
                 .arg(p.x())
                 .arg(p.y())
                 .arg(visivel.width())
                 .arg(visivel.height()));
}

void mostrar(QWidget& janela) {
    // The client size of the window on the screen, where it differs from the
    // designed one: under Wine the window system maximizes a window that asks
    // for it (the programs start maximized), and a window laid out by its
    // layouts then puts its controls elsewhere.
    const QStringList tamanho = QString::fromLocal8Bit(qgetenv("E2E_TAMANHO_JANELA"))
                                    .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!tamanho.isEmpty()) {
        exigir(tamanho, 2, QStringLiteral("E2E_TAMANHO_JANELA"));
        janela.resize(inteiro(tamanho[0], QStringLiteral("E2E_TAMANHO_JANELA")),
                      inteiro(tamanho[1], QStringLiteral("E2E_TAMANHO_JANELA")));
    }
    janela.show();
    janela.activateWindow();
    if (!QTest::qWaitForWindowActive(&janela))
        throw FalhaPlano(QStringLiteral("the window did not become active"));
}

// Runs the steps one by one, each announced in the plan; after a step that
// closed the window, the plan says the program ends and no step may follow.
void executar(QWidget& janela, DialogosDoPlano& dialogos, const QStringList& passos,
              const std::function<void(const QString&, const QStringList&)>& passo) {
    for (const QString& p : passos) {
        if (!janela.isVisible())
            throw FalhaPlano(QStringLiteral("step \"%1\" after the window closed").arg(p));
        Planejar(QStringLiteral("passo ") + p);
        passo(p, p.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        if (!dialogos.falha.isEmpty())
            throw FalhaPlano(dialogos.falha);
        if (!janela.isVisible())
            Planejar(QStringLiteral("fim"));
    }
    if (!dialogos.respostas.isEmpty() || !dialogos.nomes.isEmpty() || !dialogos.abertos.isEmpty())
        throw FalhaPlano(QStringLiteral("a question or a dialog the steps announced never came"));
}

void exigir(const QStringList& p, qsizetype minimo, const QString& passo) {
    if (p.size() < minimo)
        throw FalhaPlano(QStringLiteral("step \"%1\" is incomplete").arg(passo));
}

namespace {

// A close request whose question is escaped: nothing is saved, discarded or
// closed. False for any other step.
bool passoFecharEscapado(TFrmConfig& f, DialogosDoPlano& dialogos, const QString& tipo) {
    if (tipo != QLatin1String("fechar-janela-esc"))
        return false;
    if (!f.BitSalvar->isEnabled())
        throw FalhaPlano(QStringLiteral("no unsaved change for the close question"));
    dialogos.respostas << Dialogos::Resposta::Cancela;
    Planejar(QStringLiteral("pedir-fechamento"));
    f.close();
    if (!f.isVisible() || !f.BitSalvar->isEnabled())
        throw FalhaPlano(QStringLiteral("the escaped question closed the window or lost the edit"));
    return true;
}

void passoQuadrel(TFrmConfig& f, Operador& mao, DialogosDoPlano& dialogos, const QString& pasta,
                  const QString& passo, const QStringList& p) {
    const QString tipo = p.value(0);
    if (passoFecharEscapado(f, dialogos, tipo))
        return;
    // Group G in the editing panel, with its arrows.
    auto focar = [&](const QString& grupo) {
        const int g = inteiro(grupo, passo);
        if (g < 1 || g > f.SpeNumGrupo->maximum())
            throw FalhaPlano(QStringLiteral("no group %1 for step \"%2\"").arg(g).arg(passo));
        mao.Setas(f.SpeNumGrupo, g - f.SpeNumGrupo->value());
    };
    if (tipo == QLatin1String("grupos")) {
        exigir(p, 2, passo);
        mao.Setas(f.SpeMaxGrupo, inteiro(p[1], passo));
    } else if (tipo == QLatin1String("linha-final")) {
        exigir(p, 3, passo);
        focar(p[1]);
        mao.Setas(f.SpeLinhaFinal, inteiro(p[2], passo));
    } else if (tipo == QLatin1String("tipo")) {
        exigir(p, 3, passo);
        focar(p[1]);
        mao.EscolherNaLista(f.CobDivisao, inteiro(p[2], passo));
    } else if (tipo == QLatin1String("habilitado")) {
        exigir(p, 3, passo);
        focar(p[1]);
        mao.ClicarRadio(f.RdgHabilitado->button(p[2] == QLatin1String("nao") ? 1 : 0));
    } else if (tipo == QLatin1String("nome")) {
        exigir(p, 3, passo);
        focar(p[1]);
        // The name is the rest of the step, blanks inside it included.
        const QString nome = passo.section(QLatin1Char(' '), 2).trimmed();
        mao.ClicarCentro(f.EdtNome);
        mao.Pressionar({Teclas::CtrlA});
        mao.Digitar(nome);
        mao.Pressionar({Teclas::Tab}); // the name is stored as typed; Tab leaves the field
        if (f.EdtNome->text() != nome || f.EdtNome->hasFocus())
            throw FalhaPlano(QStringLiteral("the name was not typed or the field not left"));
    } else if (tipo == QLatin1String("digito")) {
        exigir(p, 3, passo);
        focar(p[1]);
        mao.EscolherNaLista(f.Cobdigito, inteiro(p[2], passo));
    } else if (tipo == QLatin1String("serial")) {
        exigir(p, 2, passo);
        mao.EscolherNaLista(f.CBSerial, inteiro(p[1], passo) - 1);
    } else if (tipo == QLatin1String("leitura")) {
        exigir(p, 2, passo);
        mao.ClicarRadio(f.RdgLeitura->button(p[1] == QLatin1String("u") ? 0 : 1));
    } else if (tipo == QLatin1String("desfazer") || tipo == QLatin1String("refazer") ||
               tipo == QLatin1String("refazer-shift")) {
        // Pressed where the focus is, as the operator does; each must move the
        // layout one step.
        const auto vista = [&f] {
            return std::make_pair(QStringList{QString::number(f.SpeMaxGrupo->value()),
                                              QString::number(f.SpeNumGrupo->value()),
                                              QString::number(f.SpeLinhaFinal->value()),
                                              f.EdtNome->text(),
                                              QString::number(f.CobDivisao->currentIndex()),
                                              QString::number(f.RdgHabilitado->checkedId()),
                                              QString::number(f.Cobdigito->currentIndex()),
                                              QString::number(f.CBSerial->currentIndex()),
                                              QString::number(f.RdgLeitura->checkedId())},
                                  f.ImgCartao->Imagem());
        };
        const auto antes = vista();
        mao.Pressionar({tipo == QLatin1String("desfazer")  ? Teclas::CtrlZ
                        : tipo == QLatin1String("refazer") ? Teclas::CtrlY
                                                           : Teclas::CtrlShiftZ});
        if (vista() == antes)
            throw FalhaPlano(QStringLiteral("\"%1\" changed nothing").arg(passo));
    } else if (tipo == QLatin1String("mascara")) {
        exigir(p, 2, passo);
        mao.ClicarCentro(f.BitMascara);
        for (qsizetype i = 1; i < p.size(); ++i) {
            const QStringList rc = p[i].split(QLatin1Char(','));
            if (rc.size() != 2)
                throw FalhaPlano(QStringLiteral("cell \"%1\" is not line,column").arg(p[i]));
            mao.Clicar(f.ImgCartao,
                       LugarDeClique::Celula(inteiro(rc[0], passo), inteiro(rc[1], passo)));
        }
        mao.ClicarCentro(f.BitMascara);
    } else if (tipo == QLatin1String("salvar")) {
        exigir(p, 2, passo);
        dialogos.nomes << p[1];
        mao.ClicarCentro(f.BitSalvar);
        if (f.BitSalvar->isEnabled())
            throw FalhaPlano(QStringLiteral("the layout was not saved"));
    } else if (tipo == QLatin1String("fechar")) {
        mao.ClicarCentro(f.BitFechar);
    } else if (tipo == QLatin1String("fechar-janela")) {
        exigir(p, 2, passo);
        const bool sim = p[1] == QLatin1String("sim");
        dialogos.respostas << (sim ? Dialogos::Resposta::Sim : Dialogos::Resposta::Nao);
        if (sim) {
            exigir(p, 3, passo);
            dialogos.nomes << p[2];
        }
        Planejar(QStringLiteral("pedir-fechamento"));
        f.close();
    } else if (tipo == QLatin1String("conferir")) {
        exigir(p, 2, passo);
        // Every edit undone: the layout is the saved one again, unmarked.
        if (p[1] == QLatin1String("desfeito") && f.BitSalvar->isEnabled())
            throw FalhaPlano(QStringLiteral("undone to the saved layout, yet marked as changed"));
        conferir(f, f.ScrollBox1, f.ImgCartao, pasta, p[1]);
    } else {
        throw FalhaPlano(QStringLiteral("unknown step \"%1\"").arg(passo));
    }
}

int quadrel(const QString& pasta, const QStringList& passos) {
    // The folder stands for the program's: its last-file record lands there.
    if (!QDir().mkpath(pasta + QStringLiteral("/Config")) || !QDir::setCurrent(pasta))
        throw FalhaPlano(QStringLiteral("no working folder %1").arg(pasta));
    DialogosDoPlano dialogos;
    TFrmConfig f;
    mostrar(f);
    Operador mao(&f);
    executar(f, dialogos, passos, [&](const QString& passo, const QStringList& p) {
        passoQuadrel(f, mao, dialogos, pasta, passo, p);
    });
    return 0;
}

struct Desenho {
    QImage ultimo;
    int lidos = 0;
    int comErro = 0;
    int semDados = 0; // cards whose data the stand-in reader lost; they count with error
};

// Every card of the deck drawn with MostraCartao as Recebe_Cartao hands it
// over, outside the reading loop.
Desenho desenharBaralho(const QString& baralho) {
    const auto cartoes = Simulador::LerBaralho(baralho.toStdU16String());
    if (!cartoes || cartoes->empty())
        throw FalhaPlano(QStringLiteral("no cards in %1").arg(baralho));
    TTesteForm f;
    Desenho d;
    const auto semDados = ConfiguracaoSimulador::DoAmbiente().cartoesSemDados;
    for (const std::string& cartao : *cartoes) {
        if (semDados.count(d.lidos + 1) != 0) {
            ++d.lidos;
            ++d.comErro;
            ++d.semDados;
            continue; // nothing drawn
        }
        f.DadosCartao.fill('\0');
        std::memcpy(f.DadosCartao.data(), cartao.data(),
                    std::min<std::size_t>(cartao.size(), f.DadosCartao.size() - 1));
        f.CartaoComErro = false;
        f.MostraCartao();
        ++d.lidos;
        d.comErro += f.CartaoComErro ? 1 : 0;
    }
    d.ultimo = f.ImgCartao->Imagem();
    return d;
}

void passoProbel(TTesteForm& f, Operador& mao, const QString& pasta, const QString& passo,
                 const QStringList& p) {
    const QString tipo = p.value(0);
    if (tipo == QLatin1String("enviar")) {
        mao.ClicarCentro(f.BitBtn1);
    } else if (tipo == QLatin1String("iniciar")) {
        mao.ClicarCentro(f.BitBtn3); // offscreen the whole deck is read inside the click
    } else if (tipo == QLatin1String("sair")) {
        mao.ClicarCentro(f.BitBtn5);
    } else if (tipo == QLatin1String("copiar")) {
        exigir(p, 2, passo);
        QLineEdit* campo = p[1] == QLatin1String("lidos")   ? f.Edit2
                           : p[1] == QLatin1String("erros") ? f.Edit3
                                                            : nullptr;
        if (!campo)
            throw FalhaPlano(QStringLiteral("no counter \"%1\"").arg(p[1]));
        QApplication::clipboard()->clear();
        Planejar(QStringLiteral("marcar-area"));
        mao.ClicarCentro(campo);
        mao.Pressionar({Teclas::CtrlA, Teclas::CtrlC, Teclas::Fim});
        const QString copiado = QApplication::clipboard()->text();
        if (copiado != campo->text())
            throw FalhaPlano(QStringLiteral("copying the counter gave \"%1\"").arg(copiado));
        Planejar(QStringLiteral("copiado %1 %2").arg(p[1], copiado));
    } else if (tipo == QLatin1String("conferir")) {
        exigir(p, 2, passo);
        conferir(f, f.ScrollBox1, f.ImgCartao, pasta, p[1]);
    } else {
        throw FalhaPlano(QStringLiteral("unknown step \"%1\"").arg(passo));
    }
}

// The reader ended reading by itself, as the window must say and leave it.
void conferirEncerrada(TTesteForm& f, const Desenho& esperado) {
    QString status =
        QStringLiteral("     Status : Leitura encerrada pela leitora ! %1 cartões lidos")
            .arg(esperado.lidos);
    if (esperado.semDados > 0)
        status += QStringLiteral(", %1 sem dados").arg(esperado.semDados);
    if (f.TextoStatus() != status)
        throw FalhaPlano(
            QStringLiteral("the status reads \"%1\", not \"%2\"").arg(f.TextoStatus(), status));
    if (f.BitBtn4->isEnabled() || !f.BitBtn5->isEnabled())
        throw FalhaPlano(QStringLiteral("\"Parar Leitura\" on or \"Sair\" off after the end"));
}

int probel(const QString& pasta, const QString& baralho, const QStringList& passos) {
    const Desenho esperado = desenharBaralho(baralho);
    // The stand-in reader takes its settings at each Inicializa.
    qputenv("VEXA800_CARTOES", QFile::encodeName(baralho));
    qputenv("VEXA800_INTERVALO_MS", "0");
    qputenv("VEXA800_REGISTRO",
            QFile::encodeName(QDir(pasta).absoluteFilePath(QStringLiteral("vexa800.log"))));
    DialogosDoPlano dialogos;
    TTesteForm f;
    mostrar(f);
    Operador mao(&f);
    executar(f, dialogos, passos, [&](const QString& passo, const QStringList& p) {
        if (p.value(0) == QLatin1String("encerrada"))
            conferirEncerrada(f, esperado);
        else
            passoProbel(f, mao, pasta, passo, p);
    });
    if (f.CartoesLidos > 0 &&
        (f.CartoesLidos != esperado.lidos || f.CartoesComErro != esperado.comErro ||
         f.ImgCartao->Imagem() != esperado.ultimo))
        throw FalhaPlano(QStringLiteral("the reading loop read %1 cards, %2 with error, or "
                                        "shows another last card than MostraCartao makes of "
                                        "the deck (%3 cards, %4 with error)")
                             .arg(f.CartoesLidos)
                             .arg(f.CartoesComErro)
                             .arg(esperado.lidos)
                             .arg(esperado.comErro));
    return 0;
}

int uso() {
    std::fprintf(stderr, "usage: referencia_e2e quadrel <folder> <step>...\n"
                         "       referencia_e2e probel <folder> <deck> <step>...\n"
                         "       referencia_e2e leitura <folder> <deck> <step>...\n"
                         "       referencia_e2e comparar <expected.png> <screenshot.png> <x> <y> "
                         "<diff.png> [radius]\n"
                         "       referencia_e2e lugar quadrel|probel <control>\n");
    return 2;
}

// A control's place in the window's client area, "X Y W H", for scripts
// that click the installed programs without a plan (scripts/pacotes.sh): the
// live widget of that name, in the window its form makes.
template <typename Janela> int lugar(const QString& nome) {
    QTemporaryDir pasta; // no last-file record: the window as first started
    if (!pasta.isValid() || !QDir::setCurrent(pasta.path()))
        throw FalhaPlano(QStringLiteral("no temporary folder"));
    DialogosDoPlano dialogos;
    Janela f;
    mostrar(f);
    const QWidget* w = f.template findChild<QWidget*>(nome);
    if (!w)
        throw FalhaPlano(QStringLiteral("no control %1 in the window").arg(nome));
    const QPoint p = LugarDeClique::NaJanela(w, QPoint(0, 0));
    std::printf("%d %d %d %d\n", p.x(), p.y(), w->width(), w->height());
    return 0;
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
        if (modo == QLatin1String("probel") && a.size() >= 4)
            return probel(QFileInfo(a[2]).absoluteFilePath(), QFileInfo(a[3]).absoluteFilePath(),
                          a.mid(4));
        if (modo == QLatin1String("leitura") && a.size() >= 4)
            return leitura(QFileInfo(a[2]).absoluteFilePath(), QFileInfo(a[3]).absoluteFilePath(),
                           a.mid(4));
        if (modo == QLatin1String("lugar") && a.size() == 4 && a[2] == QLatin1String("quadrel"))
            return lugar<TFrmConfig>(a[3]);
        if (modo == QLatin1String("lugar") && a.size() == 4 && a[2] == QLatin1String("probel"))
            return lugar<TTesteForm>(a[3]);
        if (modo == QLatin1String("comparar") && (a.size() == 7 || a.size() == 8))
            return CompararTela(a[2], a[3], inteiro(a[4], a[4]), inteiro(a[5], a[5]), a[6],
                                a.size() == 8 ? inteiro(a[7], a[7]) : 0);
        return uso();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "referencia_e2e: %s\n", e.what());
        return 2;
    }
}
