// Manual mask editing: while the mode is on, the masked cells of enabled
// groups show green and a press on a cell toggles it.

#include "Cores.h"
#include "ImagemCartao.h"
#include "TFrmConfig.h"
#include "Tela.h"
#include "TextosQuadrel.h"

#include <QPushButton>

#include <algorithm>

using namespace GeometriaCartao;

namespace {
// The cells a group's lines cover on the card; lines outside it are skipped.
int primeiraLinha(const TGrupo& g) {
    return std::max(g.LinhaInicial, 1);
}
int ultimaLinha(const TGrupo& g) {
    return std::min(g.LinhaFinal, ConstantesCartao::MaxLinhas);
}
} // namespace

void TFrmConfig::BitMascaraClick() {
    if (BitMascara->text() != TextosQuadrel::CaptionMascaraDesligado) {
        Modelo.MascaraManual(false);
        Editado();
        Canvas(); // ends the mode and draws the card in full again
        return;
    }
    Modelo.MascaraManual(true);
    Editado();
    BitMascara->setText(TextosQuadrel::CaptionMascaraLigado);
    ModoMascara = true;
    Tela tela(ImgCartao->Superficie());
    const LayoutArquivo& l = Modelo.Layout();
    for (int k = 1; k <= std::clamp(l.NumGrupos, 0, MaxGrupos); ++k) {
        const TGrupo& g = l.Grupos[static_cast<std::size_t>(k)];
        if (!g.Habilitado)
            continue;
        for (int r = primeiraLinha(g); r <= ultimaLinha(g); ++r)
            for (int c = 1; c <= Colunas; ++c)
                if (l.Mascara.Celula(r, c) == '1')
                    tela.Preencher(RetanguloCelula(r, c), Cores::clGreen);
    }
}

// A press toggles the cell under it, in the model (one step of undo); the
// cell is painted by what it now holds. Cells do not overlap, even with the
// hit area's extra pixel, so at most one cell is hit.
void TFrmConfig::ImgCartaoMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    if (!ModoMascara)
        return;
    for (int r = 1; r <= ConstantesCartao::MaxLinhas; ++r) {
        for (int c = 1; c <= Colunas; ++c) {
            const Retangulo celula = RetanguloCelula(r, c);
            // All four edges count: the hit area reaches one pixel past the
            // painted cell to the right and below.
            if (X < celula.esquerda || X > celula.direita || Y < celula.topo || Y > celula.base)
                continue;
            if (!Modelo.AlternarCelula(r, c))
                return; // not a cell of an enabled group, or neither '0' nor '1'
            Tela tela(ImgCartao->Superficie());
            if (Modelo.Layout().Mascara.Celula(r, c) == '1') {
                tela.Preencher(celula, Cores::clGreen);
            } else {
                tela.Preencher(celula, Cores::clWhite);
                tela.Moldurar(celula, Cores::clRed);
            }
            Editado();
            return;
        }
    }
}
