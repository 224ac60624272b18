// The card picture: background, card area, line numbers and marks, then each
// group drawn by the renderer of its type. The picture shows the model: the
// mask rules every redraw applies (the label and spare columns masked, the
// lines past the card's end read) are the model's, and the renderers only draw.

#include "Cores.h"
#include "GeometriaCartao.h"
#include "ImagemCartao.h"
#include "RenderizadoresGrupo.h"
#include "TFrmConfig.h"
#include "Tela.h"
#include "TextosQuadrel.h"
#include "TiposGrupo.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string>

using namespace GeometriaCartao;

namespace {
// Lines below this one fall wholly outside the 850-pixel picture.
constexpr int UltimaLinhaVisivel = (AlturaImagem - 2) / 9;
} // namespace

void TFrmConfig::Canvas() {
    BitMascara->setText(TextosQuadrel::CaptionMascaraDesligado);
    ModoMascara = false;
    Modelo.Redesenhar();
    const LayoutArquivo& l = Modelo.Layout();

    QImage& imagem = ImgCartao->Superficie();
    Tela tela(imagem);
    tela.Preencher({0, 0, imagem.width(), imagem.height()}, Cores::clBtnFace);

    const int N = l.NumLinhas;
    tela.Preencher(RetanguloAreaCartao(N), Cores::clWhite);
    tela.Moldurar(RetanguloAreaCartao(N), Cores::clBlack);
    for (int r = 1; r <= std::min(N, UltimaLinhaVisivel); ++r) {
        tela.CaixaTexto(RetanguloNumeroLinha(r), 10, 9 * r + 2, std::to_string(r),
                        FontePequena::Tamanho::Pontos6, Cores::clBtnFace, Cores::clRed);
        tela.Preencher(RetanguloMarca(r), Cores::clBlack);
    }

    for (int k = 1; k <= std::clamp(l.NumGrupos, 0, MaxGrupos); ++k) {
        const TGrupo& g = l.Grupos[static_cast<std::size_t>(k)];
        const TiposGrupo::Tipo* tipo = TiposGrupo::Buscar(g.Tipo);
        if (!tipo)
            continue; // an unknown type draws nothing
        using R = RenderizadoresGrupo::Renderizador;
        switch (RenderizadoresGrupo::DoTipo(*tipo)) {
        case R::Canvas_12:
            Canvas_12(g.LinhaInicial, g.LinhaFinal);
            break;
        case R::Canvas_10:
            Canvas_10(g.LinhaInicial, g.LinhaFinal);
            break;
        case R::Canvas_10Desl1:
            Canvas_10Desl1(g.LinhaInicial, g.LinhaFinal);
            break;
        case R::Canvas_10Desl2:
            Canvas_10Desl2(g.LinhaInicial, g.LinhaFinal);
            break;
        case R::Canvas_5:
            Canvas_5(g.LinhaInicial, g.LinhaFinal);
            break;
        case R::Canvas_3:
            Canvas_3(g.LinhaInicial, g.LinhaFinal);
            break;
        case R::Canvas_2:
            Canvas_2(g.LinhaInicial, g.LinhaFinal);
            break;
        case R::Canvas_1:
            Canvas_1(g.LinhaInicial, g.LinhaFinal);
            break;
        }
    }
}

// Each renderer draws its group by the column roles the type table gives it.
using R = RenderizadoresGrupo::Renderizador;
void TFrmConfig::Canvas_12(int F, int L) {
    DesenharGrupo(F, L, RenderizadoresGrupo::Colunas(R::Canvas_12));
}
void TFrmConfig::Canvas_10(int F, int L) {
    DesenharGrupo(F, L, RenderizadoresGrupo::Colunas(R::Canvas_10));
}
void TFrmConfig::Canvas_10Desl1(int F, int L) {
    DesenharGrupo(F, L, RenderizadoresGrupo::Colunas(R::Canvas_10Desl1));
}
void TFrmConfig::Canvas_10Desl2(int F, int L) {
    DesenharGrupo(F, L, RenderizadoresGrupo::Colunas(R::Canvas_10Desl2));
}
void TFrmConfig::Canvas_5(int F, int L) {
    DesenharGrupo(F, L, RenderizadoresGrupo::Colunas(R::Canvas_5));
}
void TFrmConfig::Canvas_3(int F, int L) {
    DesenharGrupo(F, L, RenderizadoresGrupo::Colunas(R::Canvas_3));
}
void TFrmConfig::Canvas_2(int F, int L) {
    DesenharGrupo(F, L, RenderizadoresGrupo::Colunas(R::Canvas_2));
}
void TFrmConfig::Canvas_1(int F, int L) {
    DesenharGrupo(F, L, RenderizadoresGrupo::Colunas(R::Canvas_1));
}

void TFrmConfig::DesenharGrupo(int F, int L, std::string_view colunas) {
    if (L < F)
        return;
    Tela tela(ImgCartao->Superficie());
    const TMascara& mascara = Modelo.Layout().Mascara;
    const std::int64_t linhasGrupo = std::int64_t{L} - F + 1;
    // Lines outside the card (only from a damaged file) are skipped.
    const int primeira = std::max(F, 1);
    const int ultima = std::min(L, ConstantesCartao::MaxLinhas);
    for (int r = primeira; r <= ultima; ++r) {
        int divisao = 0;
        for (int c = 1; c <= Colunas; ++c) {
            const char papel = colunas[static_cast<std::size_t>(c - 1)];
            const Retangulo celula = RetanguloCelula(r, c);
            if (papel == TiposGrupo::Forcada)
                continue; // masked and never drawn
            if (papel == TiposGrupo::Rotulo) {
                const std::int64_t rotulo = (std::int64_t{r} - F + 1) + divisao * linhasGrupo;
                tela.CaixaTexto(celula, celula.esquerda, celula.topo, std::to_string(rotulo),
                                FontePequena::Tamanho::Pontos5, Cores::clWhite, Cores::clRed);
                ++divisao;
            } else if (mascara.Celula(r, c) == '0') {
                if (papel != TiposGrupo::SemTexto)
                    tela.CaixaTexto(celula, celula.esquerda + 4, celula.topo,
                                    std::string_view(&papel, 1), FontePequena::Tamanho::Pontos5,
                                    Cores::clWhite, Cores::clRed);
                tela.Moldurar(celula, Cores::clRed);
            }
        }
    }
}
