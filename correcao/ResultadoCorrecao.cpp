/*
 * Turns the key's accepted values into the table of ChaveQuestao by which answers are judged.
 */
#include "ResultadoCorrecao.h"

#include "Gabarito.h"

ChaveQuestao::ChaveQuestao(const std::vector<std::string>& aceitos) {
    if (aceitos.empty())
        return;
    if (aceitos.size() == 1 && aceitos.front() == MarcaAnulada) {
        tipo = Tipo::Anulada;
        return;
    }
    tipo = Tipo::Normal;
    for (const std::string& a : aceitos) {
        // B has code 66, so it sets bit 2 of unicos[1], the bit Avaliar tests.
        if (a.size() == 1 && static_cast<unsigned char>(a[0]) < 128)
            unicos[static_cast<unsigned char>(a[0]) / 64] |=
                std::uint64_t{1} << (static_cast<unsigned char>(a[0]) % 64);
        else
            longos.push_back(a);
    }
}

void ResultadoCorrecao::MontarChaves() {
    const std::size_t k = questoes.size();
    // Entries start as not graded. Call again after questoes or versoes change, since AcertoDe
    // indexes by their sizes.
    chaves.assign(versoes.size() * k, ChaveQuestao());
    for (std::size_t v = 0; v < versoes.size(); ++v)
        for (std::size_t q = 0; q < k; ++q)
            if (v < questoes[q].gabarito.size())
                chaves[v * k + q] = ChaveQuestao(questoes[q].gabarito[v]);
}
