// The card picture: background, card area, line numbers and marks, then each
// group drawn by the renderer of its type.

#include "Cores.h"
#include "ImagemCartao.h"
#include "TFrmConfig.h"
#include "Tela.h"
#include "TextosQuadrel.h"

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

    QImage& imagem = ImgCartao->Superficie();
    Tela tela(imagem);
    tela.Preencher({0, 0, imagem.width(), imagem.height()}, Cores::clBtnFace);

    const int N = EdtNumLinha->text().toInt();
    NumLinhas = N;
    tela.Preencher(RetanguloAreaCartao(N), Cores::clWhite);
    tela.Moldurar(RetanguloAreaCartao(N), Cores::clBlack);
    for (int r = 1; r <= std::min(N, UltimaLinhaVisivel); ++r) {
        tela.CaixaTexto(RetanguloNumeroLinha(r), 10, 9 * r + 2, std::to_string(r),
                        FontePequena::Tamanho::Pontos6, Cores::clBtnFace, Cores::clRed);
        tela.Preencher(RetanguloMarca(r), Cores::clBlack);
    }

    for (int k = 1; k <= std::clamp(NumGrupos, 0, MaxGrupos); ++k) {
        const TGrupo& g = Grupos[k];
        switch (g.Tipo) {
        case 0:
            Canvas_12(g.LinhaInicial, g.LinhaFinal);
            break;
        case 1:
        case 2:
            Canvas_10(g.LinhaInicial, g.LinhaFinal);
            break;
        case 3:
            Canvas_5(g.LinhaInicial, g.LinhaFinal);
            break;
        case 4:
            Canvas_3(g.LinhaInicial, g.LinhaFinal);
            break;
        case 5:
            Canvas_2(g.LinhaInicial, g.LinhaFinal);
            break;
        case 6:
            Canvas_1(g.LinhaInicial, g.LinhaFinal);
            break;
        case 7:
        case 9:
            Canvas_10Desl1(g.LinhaInicial, g.LinhaFinal);
            break;
        case 8:
        case 10:
            Canvas_10Desl2(g.LinhaInicial, g.LinhaFinal);
            break;
        default:
            break; // an unknown type draws nothing
        }
    }
}

// Each renderer is its twelve card columns, left to right:
//   'L' the division label (running item number), its mask cell set to '1';
//   'F' the spare column of a ten-digit type, masked and never drawn;
//   '.' an answer cell without text; any other character an answer cell
//       showing that character. Answer cells are drawn only where unmasked.
void TFrmConfig::Canvas_12(int F, int L) {
    DesenharGrupo(F, L, "............");
}
void TFrmConfig::Canvas_10(int F, int L) {
    DesenharGrupo(F, L, "FL0123456789");
}
void TFrmConfig::Canvas_10Desl1(int F, int L) {
    DesenharGrupo(F, L, "L0123456789F");
}
void TFrmConfig::Canvas_10Desl2(int F, int L) {
    DesenharGrupo(F, L, "0123456789FL");
}
void TFrmConfig::Canvas_5(int F, int L) {
    DesenharGrupo(F, L, "LABCDELABCDE");
}
void TFrmConfig::Canvas_3(int F, int L) {
    DesenharGrupo(F, L, "LABCLABCLABC");
}
void TFrmConfig::Canvas_2(int F, int L) {
    DesenharGrupo(F, L, "LABLABLABLAB");
}
void TFrmConfig::Canvas_1(int F, int L) {
    DesenharGrupo(F, L, "L.L.L.L.L.L.");
}

void TFrmConfig::DesenharGrupo(int F, int L, std::string_view colunas) {
    if (L < F)
        return;
    Tela tela(ImgCartao->Superficie());
    const std::int64_t linhasGrupo = std::int64_t{L} - F + 1;
    // Lines outside the card (only from a damaged file) are skipped.
    const int primeira = std::max(F, 1);
    const int ultima = std::min(L, MaxLinhasCartao);
    for (int r = primeira; r <= ultima; ++r) {
        int divisao = 0;
        for (int c = 1; c <= Colunas; ++c) {
            const char papel = colunas[static_cast<std::size_t>(c - 1)];
            const Retangulo celula = RetanguloCelula(r, c);
            if (papel == 'F') {
                Mascara.Celula(r, c) = '1';
            } else if (papel == 'L') {
                const std::int64_t rotulo = (std::int64_t{r} - F + 1) + divisao * linhasGrupo;
                tela.CaixaTexto(celula, celula.esquerda, celula.topo, std::to_string(rotulo),
                                FontePequena::Tamanho::Pontos5, Cores::clWhite, Cores::clRed);
                Mascara.Celula(r, c) = '1';
                ++divisao;
            } else if (Mascara.Celula(r, c) == '0') {
                if (papel != '.')
                    tela.CaixaTexto(celula, celula.esquerda + 4, celula.topo,
                                    std::string_view(&papel, 1), FontePequena::Tamanho::Pontos5,
                                    Cores::clWhite, Cores::clRed);
                tela.Moldurar(celula, Cores::clRed);
            }
        }
    }
}
