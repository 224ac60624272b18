#pragma once

// What the tests of the file commands share: a working folder that holds the
// program, files written and read back, the window shown, a layout of three
// groups, and the checks of the model and the window after a layout is
// created or loaded.

#include "ArquivoConfiguracao.h"
#include "TextosQuadrel.h"

#include "configurator/tests/apoio/AcessoFrmConfig.h"
#include "configurator/tests/apoio/FormatoTeste.h"
#include "configurator/tests/apoio/JanelaDeTeste.h"
#include "configurator/tests/apoio/PastaTemporaria.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace ArquivosDaJanela {

using namespace FormatoTeste;

inline const QString PerguntaSalvar =
    QStringLiteral("O arquivo não foi salvo. Salvar antes de abrir um arquivo novo?");
inline const QString ErroLeitura =
    QStringLiteral("O arquivo não foi encontrado ou houve erro de leitura do arquivo.");

inline bool Gravar(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the test from a folder of its own that holds the program, as the
// operator starts it: the last-file record and the dialogs' folder live here.
struct PastaDeTrabalho : PastaTemporaria {
    PastaDeTrabalho() { Gravar(Caminho(TextosQuadrel::NomeExecutavel), "programa"); }
    QString Registro() const { return Caminho(QStringLiteral("Cfg.inf")); }
};

// The same folder for a JanelaDeTeste: the program put there before the
// form starts, and its last-file record beside it.
inline void ComOPrograma(PastaTemporaria& pasta) {
    QVERIFY(Gravar(pasta.Caminho(TextosQuadrel::NomeExecutavel), "programa"));
}
inline QString RegistroAoLado(const PastaTemporaria& pasta) {
    return pasta.Caminho(QStringLiteral("Cfg.inf"));
}

// Shown and active, so that focus changes and list popups work as for the operator.
inline bool Mostrar(TFrmConfig& f) {
    f.show();
    f.activateWindow();
    return QTest::qWaitForWindowActive(&f);
}

inline LayoutArquivo LayoutDe(const QByteArray& bytes) {
    const ResultadoLeitura lido = InterpretarConfiguracao(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return lido.layout.value_or(LayoutArquivo{});
}

inline QByteArray CfgTres() {
    return Cfg(7, "U", 10, 3, 3,
               {{"Inscri\xE7\xE3o", 1, 4, 1, 1}, {"Meio", 5, 5, 3, 0}, {"Fim", 6, 10, 6, 1}},
               MascaraTresGrupos())
        .Bytes();
}

// The model of a form against a file's layout; group entries past the count
// are no part of a layout and keep whatever the form had.
inline QString DiferencaCartao(const LayoutArquivo& modelo, LayoutArquivo esperado) {
    for (int k = esperado.NumGrupos + 1; k <= MaxGrupos; ++k)
        esperado.Grupos[k] = modelo.Grupos[k];
    return modelo == esperado ? QString() : Diferenca(modelo, esperado);
}

// After a layout is created or loaded: group 1 shown, the spin boxes' bounds
// follow the group count, the line count is the last group's end, no mark.
inline void VerificarJanela(TFrmConfig& f) {
    const int n = AcessoFrmConfig::NumGrupos(f);
    const TGrupo& g1 = AcessoFrmConfig::Grupos(f)[1];
    QCOMPARE(f.SpeMaxGrupo->value(), n);
    QCOMPARE(f.SpeNumGrupo->value(), 1);
    QCOMPARE(f.SpeNumGrupo->maximum(), n);
    QCOMPARE(f.SpeNumGrupo->isEnabled(), n > 1);
    QCOMPARE(f.SpeLinhaFinal->maximum(), 91 - n);
    QCOMPARE(f.SpeLinhaFinal->value(), g1.LinhaFinal);
    QCOMPARE(f.EdtLinhaInicial->text(), QStringLiteral("1"));
    QCOMPARE(f.EdtNumLinha->text(), QString::number(AcessoFrmConfig::Grupos(f)[n].LinhaFinal));
    QCOMPARE(AcessoFrmConfig::NumLinhas(f), AcessoFrmConfig::Grupos(f)[n].LinhaFinal);
    QCOMPARE(f.EdtNome->text(), QString::fromStdString(g1.Nome));
    QCOMPARE(f.CobDivisao->currentIndex(), g1.Tipo >= 0 && g1.Tipo <= 10 ? g1.Tipo : -1);
    QVERIFY(!f.BitSalvar->isEnabled());
}

#define VERIFICAR_JANELA(f)                                                                        \
    do {                                                                                           \
        VerificarJanela(f);                                                                        \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

#define VERIFICAR_CARTAO(modelo, esperado)                                                         \
    do {                                                                                           \
        const QString d_ = DiferencaCartao(modelo, esperado);                                      \
        QVERIFY2(d_.isEmpty(), qPrintable(d_));                                                    \
    } while (false)

} // namespace ArquivosDaJanela
