// The streaming deck reader deals the same cards whatever the sizes in which
// the bytes arrive (the stand-in reader's own deck files: portavel_simulador).
#include "LeitorBaralho.h"

#include "cartao/tests/apoio/CasosBaralho.h"
#include "cartao/tests/apoio/NomeDoCaso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using NomeDoCaso::PrintTo;

// The cards of a byte string, read through buffers of the given size with the
// source handing out at most `pedaco` bytes at a time, failing from byte
// `falhaEm` on when one is given.
std::vector<std::string> ler(const std::string& bytes, std::size_t buffer, std::size_t pedaco,
                             bool* falhou = nullptr, std::ptrdiff_t falhaEm = -1) {
    std::size_t posicao = 0;
    LeitorBaralho leitor(
        [&](char* destino, std::size_t maximo) -> std::ptrdiff_t {
            if (falhaEm >= 0 && posicao >= static_cast<std::size_t>(falhaEm))
                return -1;
            const std::size_t n = std::min({bytes.size() - posicao, maximo, pedaco});
            std::memcpy(destino, bytes.data() + posicao, n);
            posicao += n;
            return static_cast<std::ptrdiff_t>(n);
        },
        buffer);
    std::vector<std::string> cartoes;
    while (const auto c = leitor.Proximo())
        cartoes.emplace_back(*c);
    if (falhou)
        *falhou = leitor.Falhou();
    return cartoes;
}

class Cartoes : public ::testing::TestWithParam<CasosBaralho::Baralho> {};

// Every buffer and piece size, from one byte up, gives the same cards as
// the whole file read at once.
TEST_P(Cartoes, EmQualquerTamanhoDeLeitura) {
    for (const std::size_t buffer : {1u, 2u, 3u, 7u, 1081u, 1082u, 1083u, 4096u})
        for (const std::size_t pedaco : {std::size_t{1}, std::size_t{5}, std::size_t{1} << 20}) {
            SCOPED_TRACE("buffer " + std::to_string(buffer) + ", pedaço " + std::to_string(pedaco));
            EXPECT_EQ(ler(GetParam().bytes, buffer, pedaco), GetParam().esperados);
        }
}

INSTANTIATE_TEST_SUITE_P(Baralhos, Cartoes, ::testing::ValuesIn(CasosBaralho::Casos()),
                         NomeDoCaso::PeloNome());

// Only a line longer than a full card is cut, wherever the fills split it.
TEST(LeitorBaralho, SoALinhaLongaEhCortada) {
    const std::string bytes = std::string(1080, '1') + "\r\n" + std::string(1081, '0') + "\n" +
                              std::string(5000, 'X') + "\r\n" + "01\n" + "\xEF\xBB\xBF";
    for (const std::size_t buffer : {1u, 7u, 1082u, 4096u}) {
        SCOPED_TRACE("buffer " + std::to_string(buffer));
        std::size_t posicao = 0;
        LeitorBaralho leitor(
            [&](char* destino, std::size_t maximo) -> std::ptrdiff_t {
                const std::size_t n = std::min(bytes.size() - posicao, maximo);
                std::memcpy(destino, bytes.data() + posicao, n);
                posicao += n;
                return static_cast<std::ptrdiff_t>(n);
            },
            buffer);
        std::vector<bool> cortadas;
        while (leitor.Proximo())
            cortadas.push_back(leitor.Cortada());
        EXPECT_EQ(cortadas, (std::vector<bool>{false, true, true, false, false}));
    }
}

TEST(LeitorBaralho, FalhaDeLeitura) {
    bool falhou = false;
    const std::vector<std::string> cartoes = ler("0101\n1111\n0000", 4, 4, &falhou, 8);
    EXPECT_TRUE(falhou);
    // The line cut by the failure is not a card.
    EXPECT_EQ(cartoes, std::vector<std::string>{"0101"});
    ler("0101\n", 4, 4, &falhou);
    EXPECT_FALSE(falhou);
}

} // namespace
