// Leitura's offscreen session of the end-to-end plan: the reading window
// started from <folder> (its working folder, where the layout, the key and
// the class list are given by name and the session's files land), the
// stand-in reader reading <deck> at no pace.
//
// Steps, one argument each:
//   nova LAYOUT SESSION   "Nova leitura", LAYOUT typed in the open dialog,
//                         SESSION in the save dialog
//   enviar, iniciar, sair  "Enviar Configuração", "Iniciar Leitura", "Sair"
//                         (offscreen the whole deck is read inside "iniciar":
//                         every card of the deck must be in the list)
//   proximo               F3: the next card to review is shown
//   cartao N              a click on the list, Home and Down to card N
//   corrigir VALUE        the flagged item shown: VALUE typed over its value, Enter
//   descartar REASON      the card shown set aside: REASON typed, Enter
//   salvar                Ctrl+S: the corrections saved beside the session
//   gabarito FILE         "Gabarito...", FILE typed in the open dialog
//   turma FILE            "Turma...", FILE typed in the open dialog
//   errada P              P typed into "Errada" (in the locale's figures), then Tab
//   aprovacao             "Aprovação" ticked (the pass mark as the form sets it)
//   notas WORKBOOK REPORT  "Corrigir notas", the names typed in the save dialogs
//   conferir NAME         the script's check NAME runs here (the card shown
//                         to <folder>/NAME.png)
#include "DialogosDoPlano.h"
#include "LeituraForm.h"
#include "Operador.h"
#include "PassosDoPlano.h"
#include "Simulador.h"

#include <QDir>
#include <QFile>

namespace {

void passoLeitura(TLeituraForm& f, Operador& mao, DialogosDoPlano& dialogos, const QString& pasta,
                  const QString& passo, const QStringList& p) {
    const QString tipo = p.value(0);
    // The rest of the step, blanks inside it included.
    const QString resto = passo.section(QLatin1Char(' '), 1).trimmed();
    if (tipo == QLatin1String("nova")) {
        exigir(p, 3, passo);
        dialogos.abertos << p[1];
        dialogos.nomes << p[2];
        mao.ClicarCentro(f.BitNova);
        if (!f.Sessao())
            throw FalhaPlano(QStringLiteral("no session opened: ") + dialogos.falha);
    } else if (tipo == QLatin1String("enviar")) {
        mao.ClicarCentro(f.BitEnviar);
        if (!f.BitIniciar->isEnabled())
            throw FalhaPlano(QStringLiteral("the configuration was not taken: ") +
                             f.LblStatus->text());
    } else if (tipo == QLatin1String("iniciar")) {
        mao.ClicarCentro(f.BitIniciar);
    } else if (tipo == QLatin1String("sair")) {
        mao.ClicarCentro(f.BitSair);
    } else if (tipo == QLatin1String("proximo")) {
        const int antes = f.CartaoMostrado();
        mao.Pressionar({Teclas::F3});
        if (f.CartaoMostrado() == antes || !f.EdtValor->hasFocus())
            throw FalhaPlano(QStringLiteral("F3 showed no other card to review"));
    } else if (tipo == QLatin1String("cartao")) {
        exigir(p, 2, passo);
        const int n = inteiro(p[1], passo);
        if (n < 1 || n > f.LstCartoes->topLevelItemCount())
            throw FalhaPlano(QStringLiteral("no card %1 in the list").arg(n));
        mao.ClicarCentro(f.LstCartoes->viewport());
        mao.Pressionar({Teclas::Inicio});
        for (int k = 1; k < n; ++k)
            mao.Pressionar({Teclas::Baixo});
        if (f.CartaoMostrado() != n - 1)
            throw FalhaPlano(QStringLiteral("the list shows card %1, not %2")
                                 .arg(f.CartaoMostrado() + 1)
                                 .arg(n));
    } else if (tipo == QLatin1String("corrigir")) {
        exigir(p, 2, passo);
        const std::size_t antes = f.RevisaoAtual()->Correcoes().size();
        mao.ClicarCentro(f.EdtValor);
        mao.Pressionar({Teclas::CtrlA});
        mao.Digitar(resto);
        mao.Pressionar({Teclas::Enter});
        if (f.RevisaoAtual()->Correcoes().size() != antes + 1)
            throw FalhaPlano(QStringLiteral("the value was not taken: ") + f.LblStatus->text());
    } else if (tipo == QLatin1String("descartar")) {
        exigir(p, 2, passo);
        mao.ClicarCentro(f.EdtMotivo);
        mao.Digitar(resto);
        mao.Pressionar({Teclas::Enter});
        if (!f.RevisaoAtual()->Descartado(static_cast<std::size_t>(f.CartaoMostrado())))
            throw FalhaPlano(QStringLiteral("the card was not set aside: ") + f.LblStatus->text());
    } else if (tipo == QLatin1String("salvar")) {
        mao.Pressionar({Teclas::CtrlS});
        if (f.RevisaoAtual()->Alterada())
            throw FalhaPlano(QStringLiteral("the corrections were not saved"));
    } else if (tipo == QLatin1String("gabarito") || tipo == QLatin1String("turma")) {
        exigir(p, 2, passo);
        dialogos.abertos << resto;
        const bool gabarito = tipo == QLatin1String("gabarito");
        mao.ClicarCentro(gabarito ? f.BitGabarito : f.BitTurma);
        if ((gabarito ? f.EdtGabarito : f.EdtTurma)->text().isEmpty())
            throw FalhaPlano(QStringLiteral("no file chosen"));
    } else if (tipo == QLatin1String("errada")) {
        exigir(p, 2, passo);
        bool ok = false;
        const double valor = p[1].toDouble(&ok);
        if (!ok)
            throw FalhaPlano(QStringLiteral("not a number: \"%1\"").arg(p[1]));
        mao.ClicarCentro(f.SpeErrada);
        mao.Pressionar({Teclas::CtrlA});
        mao.Digitar(f.SpeErrada->locale().toString(valor));
        mao.Pressionar({Teclas::Tab});
        if (f.SpeErrada->value() != valor)
            throw FalhaPlano(QStringLiteral("\"Errada\" shows %1").arg(f.SpeErrada->value()));
    } else if (tipo == QLatin1String("aprovacao")) {
        mao.ClicarRadio(f.ChkAprovacao); // its click area, as a radio button's
    } else if (tipo == QLatin1String("notas")) {
        exigir(p, 3, passo);
        dialogos.nomes << p[1] << p[2];
        QStringList abertos;
        f.AbrirResultado = [&abertos](const QString& c) { abertos << c; };
        mao.ClicarCentro(f.BitCorrigirNotas);
        if (abertos.size() != 2)
            throw FalhaPlano(QStringLiteral("the grading opened %1 files: ").arg(abertos.size()) +
                             f.LblStatus->text());
    } else if (tipo == QLatin1String("conferir")) {
        exigir(p, 2, passo);
        conferir(f, f.ScrollBox1, f.ImgCartao, pasta, p[1]);
    } else {
        throw FalhaPlano(QStringLiteral("unknown step \"%1\"").arg(passo));
    }
}

} // namespace

int leitura(const QString& pasta, const QString& baralho, const QStringList& passos) {
    const auto cartoes = Simulador::LerBaralho(baralho.toStdU16String());
    if (!cartoes || cartoes->empty())
        throw FalhaPlano(QStringLiteral("no cards in %1").arg(baralho));
    if (!QDir::setCurrent(pasta))
        throw FalhaPlano(QStringLiteral("no working folder %1").arg(pasta));
    qputenv("VEXA800_CARTOES", QFile::encodeName(baralho));
    qputenv("VEXA800_INTERVALO_MS", "0");
    qputenv("VEXA800_REGISTRO",
            QFile::encodeName(QDir(pasta).absoluteFilePath(QStringLiteral("vexa800.log"))));
    DialogosDoPlano dialogos;
    TLeituraForm f;
    mostrar(f);
    Operador mao(&f);
    executar(f, dialogos, passos, [&](const QString& passo, const QStringList& p) {
        passoLeitura(f, mao, dialogos, pasta, passo, p);
        if (p.value(0) == QLatin1String("iniciar") &&
            (!f.Sessao() || f.Sessao()->Cartoes().size() != cartoes->size() ||
             f.LstCartoes->topLevelItemCount() != static_cast<int>(cartoes->size())))
            throw FalhaPlano(QStringLiteral("the reading did not list every card of the deck"));
    });
    return 0;
}
