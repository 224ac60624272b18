// Makes the lercartoes benchmark's input: a 90-line layout of ten groups of
// nine lines, one of each kind of reading (binary, registration, numeric in
// the three placements, letters in two, three and four divisions, single
// cells), and a deck of N full cards with about a quarter of the cells
// marked and now and then a cell read with error.
//   gera_baralho layout ARQUIVO.cfg
//   gera_baralho cartoes N > CARTOES.txt
#include "ArquivoConfiguracao.h"
#include "ConstantesCartao.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

int layout(const char* caminho) {
    LayoutArquivo l;
    l.Mascara.Preencher('0');
    const int tipos[10] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10};
    l.NumGrupos = 10;
    for (int k = 1; k <= 10; ++k)
        l.Grupos[static_cast<std::size_t>(k)] = {"Grupo " + std::to_string(k), 9 * k - 8, 9 * k,
                                                 tipos[k - 1], true};
    l.NumLinhas = ConstantesCartao::MaxLinhas;
    const std::string bytes = EscreverConfiguracao(l);
    std::FILE* f = std::fopen(caminho, "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
        return 1;
    return 0;
}

int cartoes(long long n) {
    // A pool of distinct cards, dealt round and round: the generator must be
    // much faster than what it feeds.
    constexpr int Distintos = 997;
    std::mt19937 aleatorio(2024);
    std::string pool;
    for (int i = 0; i < Distintos; ++i) {
        for (int c = 0; c < ConstantesCartao::MaxCelulas; ++c) {
            const auto x = aleatorio() % 1000;
            pool += x < 2 ? 'X' : (x < 250 ? '1' : '0');
        }
        pool += "\r\n";
    }
    for (long long feitos = 0; feitos < n;) {
        const long long agora = std::min<long long>(Distintos, n - feitos);
        if (std::fwrite(pool.data(), 1082, static_cast<std::size_t>(agora), stdout) !=
            static_cast<std::size_t>(agora))
            return 1;
        feitos += agora;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "layout") == 0)
        return layout(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "cartoes") == 0)
        return cartoes(std::atoll(argv[2]));
    std::fprintf(stderr, "uso: %s layout ARQUIVO.cfg | cartoes N\n", argv[0]);
    return 2;
}
