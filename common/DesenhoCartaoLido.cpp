/*
 * Paints a card's text as a grid on an image: the number of lines found in the text sizes the card
 * area, then each line gets its number, mark and cells, each character choosing its cell's colour.
 * The error result is gathered in the same pass. The outline is laid over a finished picture, so
 * it has to follow the repaint, which erases it.
 */
#include "DesenhoCartaoLido.h"

#include "Cores.h"
#include "GeometriaCartao.h"
#include "Tela.h"
#include "TextoCartao.h"

#include <charconv>

bool DesenhoCartaoLido::Desenhar(QImage& superficie, std::span<const char> dados) {
    using namespace GeometriaCartao;
    Tela tela(superficie);
    // The whole surface every time: nothing of a longer card may remain.
    // (QImage::fill is the fill primitive on the whole image, vectorised.)
    superficie.fill(Cores::clBtnFace);

    // Full lines only: 30 characters give 2 lines, and the last 6 are not drawn.
    const int linhas = TextoCartao::Contar(dados).linhas;
    const Retangulo area = RetanguloAreaCartao(linhas);
    tela.Preencher(area, Cores::clWhite);
    tela.Moldurar(area, Cores::clBlack);
    bool erro = false;

    for (int r = 1; r <= linhas; ++r) {
        char numero[4];
        // to_chars writes no terminating zero, so the text's length comes from fim.
        const auto fim = std::to_chars(numero, numero + sizeof numero, r).ptr;
        const Retangulo caixa = RetanguloNumeroLinha(r);
        // Unlike the configurator's picture, the numbers keep the default text colour.
        tela.CaixaTexto(caixa, caixa.esquerda, caixa.topo,
                        std::string_view(numero, static_cast<std::size_t>(fim - numero)),
                        FontePequena::Tamanho::Pontos6, Cores::clBtnFace, Cores::clWindowText);
        tela.Preencher(RetanguloMarca(r), Cores::clBlack);

        for (int c = 1; c <= Colunas; ++c) {
            const Retangulo celula = RetanguloCelula(r, c);
            const char ch =
                dados[static_cast<std::size_t>(ConstantesCartao::Colunas * (r - 1) + (c - 1))];
            switch (TextoCartao::Classificar(ch)) {
            case TextoCartao::Celula::SemMarca:
                tela.Preencher(celula, Cores::clWhite);
                break;
            case TextoCartao::Celula::Marca:
                tela.Preencher(celula, Cores::clBlue);
                break;
            case TextoCartao::Celula::Erro:
                tela.Preencher(celula, Cores::clRed);
                erro = true;
                break;
            case TextoCartao::Celula::Outra:
                break; // the card area's white shows through
            }
            tela.Moldurar(celula, Cores::clRed);
        }
    }
    return erro;
}

void DesenhoCartaoLido::Contornar(QImage& superficie, int linha, int coluna) {
    GeometriaCartao::Retangulo r = GeometriaCartao::RetanguloCelula(linha, coluna);
    Tela(superficie)
        .Moldurar({r.esquerda - 1, r.topo - 1, r.direita + 1, r.base + 1}, Cores::clGreen);
}
