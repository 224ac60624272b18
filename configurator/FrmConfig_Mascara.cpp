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
    DefinirMarca(true);
    if (BitMascara->text() != TextosQuadrel::CaptionMascaraDesligado) {
        Canvas(); // ends the mode and draws the card in full again
        return;
    }
    BitMascara->setText(TextosQuadrel::CaptionMascaraLigado);
    ModoMascara = true;
    Tela tela(ImgCartao->Superficie());
    for (int k = 1; k <= std::clamp(NumGrupos, 0, MaxGrupos); ++k) {
        const TGrupo& g = Grupos[k];
        if (!g.Habilitado)
            continue;
        for (int r = primeiraLinha(g); r <= ultimaLinha(g); ++r)
            for (int c = 1; c <= Colunas; ++c)
                if (Mascara.Celula(r, c) == '1')
                    tela.Preencher(RetanguloCelula(r, c), Cores::clGreen);
    }
}

void TFrmConfig::ImgCartaoMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    if (!ModoMascara)
        return;
    Tela tela(ImgCartao->Superficie());
    for (int k = 1; k <= std::clamp(NumGrupos, 0, MaxGrupos); ++k) {
        const TGrupo& g = Grupos[k];
        if (!g.Habilitado)
            continue;
        for (int r = primeiraLinha(g); r <= ultimaLinha(g); ++r) {
            for (int c = 1; c <= Colunas; ++c) {
                const Retangulo celula = RetanguloCelula(r, c);
                // All four edges count: the hit area reaches one pixel past the
                // painted cell to the right and below.
                if (X < celula.esquerda || X > celula.direita || Y < celula.topo || Y > celula.base)
                    continue;
                char& valor = Mascara.Celula(r, c);
                if (valor == '0') {
                    tela.Preencher(celula, Cores::clGreen);
                    valor = '1';
                } else if (valor == '1') {
                    tela.Preencher(celula, Cores::clWhite);
                    tela.Moldurar(celula, Cores::clRed);
                    valor = '0';
                }
            }
        }
    }
}
