// Drawing the card just read: the same grid as the configurator's picture,
// each line whole (number, mark, twelve cells coloured from the card text).
#include "TTesteForm.h"

#include "DesenhoCartaoLido.h"
#include "ImagemCartao.h"

void TTesteForm::MostraCartao() {
    if (desenharCartao(DadosCartao))
        CartaoComErro = true; // never cleared here: the reading loop clears it
}

bool TTesteForm::desenharCartao(std::span<const char> dados) {
    return DesenhoCartaoLido::Desenhar(ImgCartao->Superficie(), dados);
}
