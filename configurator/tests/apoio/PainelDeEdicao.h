#pragma once

// What the editing panel's tests share: the groups built and read through the
// panel's controls, and the line rules' views of the model.

#include "GeometriaCartao.h"

#include "configurator/tests/apoio/AcessoFrmConfig.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace PainelDeEdicao {

// The groups' lines as "first-last", group by group: "1-5 6-6 7-10".
inline QString Faixas(TFrmConfig& f) {
    QStringList faixas;
    for (int k = 1; k <= AcessoFrmConfig::NumGrupos(f); ++k)
        faixas << QStringLiteral("%1-%2")
                      .arg(AcessoFrmConfig::Grupos(f)[k].LinhaInicial)
                      .arg(AcessoFrmConfig::Grupos(f)[k].LinhaFinal);
    return faixas.join(QLatin1Char(' '));
}

// Whether every cell of lines de..ate holds x.
inline bool LinhasSao(const TMascara& m, int de, int ate, char x) {
    for (int r = de; r <= ate; ++r)
        for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
            if (m.Celula(r, c) != x)
                return false;
    return true;
}

// Whether lines de..ate are the same in both masks.
inline bool LinhasIguais(const TMascara& a, const TMascara& b, int de, int ate) {
    for (int r = de; r <= ate; ++r)
        for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
            if (a.Celula(r, c) != b.Celula(r, c))
                return false;
    return true;
}

// Brings group `grupo` into the panel with the arrows of its spin box.
inline void Focar(TFrmConfig& f, int grupo) {
    Operador::AjustarSpin(f.SpeNumGrupo, grupo);
}

// Group `grupo` brought into the panel and "Não" clicked.
inline void Desabilitar(TFrmConfig& f, int grupo) {
    Focar(f, grupo);
    Operador::ClicarRadio(f.RdgHabilitado->button(1));
}

// Builds through the panel the groups that end on the given lines (group 1
// from line 1): each is added with the group-count arrow and stretched with
// the last-line arrow while it is the last group. Ends with group `foco`
// shown and the mark clear.
inline bool Montar(TFrmConfig& f, const QList<int>& ultimas, int foco) {
    for (int k = 1; k <= ultimas.size(); ++k) {
        if (k > 1)
            Operador::Seta(f.SpeMaxGrupo, true);
        Focar(f, k);
        Operador::AjustarSpin(f.SpeLinhaFinal, ultimas[k - 1]);
    }
    Focar(f, foco);
    AcessoFrmConfig::LimparMarca(f);
    QStringList esperado;
    int inicio = 1;
    for (int u : ultimas) {
        esperado << QStringLiteral("%1-%2").arg(inicio).arg(u);
        inicio = u + 1;
    }
    return Faixas(f) == esperado.join(QLatin1Char(' ')) && f.SpeNumGrupo->value() == foco;
}

// The panel shows group k.
inline bool MostraGrupo(TFrmConfig& f, int k) {
    const TGrupo& g = AcessoFrmConfig::Grupos(f)[k];
    return f.SpeNumGrupo->value() == k && f.SpeLinhaFinal->value() == g.LinhaFinal &&
           f.EdtLinhaInicial->text() == QString::number(g.LinhaInicial) &&
           f.EdtNome->text() == QString::fromStdString(g.Nome) &&
           f.CobDivisao->currentIndex() == g.Tipo &&
           f.RdgHabilitado->checkedId() == (g.Habilitado ? 0 : 1);
}

// Whether some pixel of the area has the colour.
inline bool TemCor(const QImage& imagem, const GeometriaCartao::Retangulo& r, QColor cor) {
    for (int y = r.topo; y < r.base; ++y)
        for (int x = r.esquerda; x < r.direita; ++x)
            if (imagem.pixelColor(x, y) == cor)
                return true;
    return false;
}

} // namespace PainelDeEdicao
