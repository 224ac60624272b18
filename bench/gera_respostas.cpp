// Makes the grading benchmark's input: an answers file as lercartoes writes
// it (a registration column, a version column, 100 questions A to E) and its
// key with two versions and a row of weights. About one card in a hundred has
// a cell read with error, now and then a question has two marks or none, and
// one card in fifty thousand names no version. The class list holds the
// registrations 1 to N with accented names in 36 classes.
//   gera_respostas gabarito ARQUIVO.csv
//   gera_respostas respostas N > RESPOSTAS.csv
//   gera_respostas turma N > TURMA.csv
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Questoes = 100;
constexpr const char* Opcoes = "ABCDE";

std::string cabecalho() {
    std::string linha = "cartao,erros,Inscrição,Versão";
    for (int q = 1; q <= Questoes; ++q)
        linha += ",Questões:" + std::to_string(q);
    return linha + "\r\n";
}

// The right option of question q in version v (0 or 1): B shuffles A's.
char certa(int v, int q) {
    return Opcoes[(q * 7 + v * 3) % 5];
}

// The rows made so far onto standard output, in blocks of about a megabyte.
bool despejar(std::string& saida) {
    const bool feito = std::fwrite(saida.data(), 1, saida.size(), stdout) == saida.size();
    saida.clear();
    return feito;
}

int gabarito(const char* caminho) {
    std::string texto = cabecalho();
    for (int v = 0; v < 2; ++v) {
        texto += std::string(v == 0 ? "A" : "B") + ",0,,";
        for (int q = 1; q <= Questoes; ++q)
            texto += std::string(",") + (q == 50 ? '*' : certa(v, q));
        texto += "\r\n";
    }
    texto += "peso,,,";
    for (int q = 1; q <= Questoes; ++q)
        texto += q % 10 == 0 ? ",2" : ",1";
    texto += "\r\n";
    std::FILE* f = std::fopen(caminho, "wb");
    if (!f || std::fwrite(texto.data(), 1, texto.size(), f) != texto.size() || std::fclose(f) != 0)
        return 1;
    return 0;
}

int respostas(long long n) {
    // Pools of distinct answer rows per version, dealt round and round: the
    // generator must be much faster than what it feeds.
    constexpr int Distintos = 997;
    std::mt19937 aleatorio(2024);
    std::string pool[2];
    std::vector<std::size_t> inicio[2];
    std::vector<int> erros[2];
    for (int v = 0; v < 2; ++v)
        for (int i = 0; i < Distintos; ++i) {
            inicio[v].push_back(pool[v].size());
            const int habilidade = 30 + static_cast<int>(aleatorio() % 65); // % right
            int comErro = 0;
            for (int q = 1; q <= Questoes; ++q) {
                pool[v] += ',';
                const auto x = aleatorio() % 1000;
                if (i % 100 == 7 && q == 13) {
                    pool[v] += '?';
                    ++comErro;
                } else if (x < 30) {
                    // blank
                } else if (x < 45) {
                    pool[v] += "AC";
                } else if (static_cast<int>(aleatorio() % 100) < habilidade) {
                    pool[v] += certa(v, q);
                } else {
                    pool[v] += Opcoes[aleatorio() % 5];
                }
            }
            erros[v].push_back(comErro);
        }
    for (int v = 0; v < 2; ++v)
        inicio[v].push_back(pool[v].size());
    std::string saida = cabecalho();
    saida.reserve(1 << 20);
    for (long long c = 1; c <= n; ++c) {
        const int v = static_cast<int>(c % 2);
        const auto i = static_cast<std::size_t>(c % Distintos);
        char cabeca[64];
        const char* versao = c % 50000 == 0 ? "?" : (v == 0 ? "A" : "B");
        const int tamanho = std::snprintf(cabeca, sizeof cabeca, "%lld,%d,%07lld,%s", c,
                                          erros[v][i], c % 10000000, versao);
        saida.append(cabeca, static_cast<std::size_t>(tamanho));
        saida.append(pool[v], inicio[v][i], inicio[v][i + 1] - inicio[v][i]);
        saida += "\r\n";
        if (saida.size() >= (1 << 20) - 1024 && !despejar(saida))
            return 1;
    }
    return despejar(saida) && std::fflush(stdout) == 0 ? 0 : 1;
}

int turma(long long n) {
    constexpr const char* Nomes[] = {"Ana", "Álvaro", "Bruno", "Élio", "Íris", "Carla", "Zeca"};
    constexpr const char* Sobrenomes[] = {"Lima", "Araújo", "Conceição", "Souza", "Prado"};
    std::mt19937 aleatorio(7);
    std::string saida = "Inscrição;Nome;Turma\r\n";
    for (long long c = 1; c <= n; ++c) {
        char linha[160];
        const int tamanho = std::snprintf(
            linha, sizeof linha, "%07lld;%s %s %lld;%dº %c\r\n", c % 10000000,
            Nomes[aleatorio() % std::size(Nomes)], Sobrenomes[aleatorio() % std::size(Sobrenomes)],
            c, 1 + static_cast<int>(aleatorio() % 9), "ABCD"[aleatorio() % 4]);
        saida.append(linha, static_cast<std::size_t>(tamanho));
        if (saida.size() >= (1 << 20) - 1024 && !despejar(saida))
            return 1;
    }
    return despejar(saida) && std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "gabarito") == 0)
        return gabarito(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "respostas") == 0)
        return respostas(std::atoll(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "turma") == 0)
        return turma(std::atoll(argv[2]));
    std::fprintf(stderr, "uso: gera_respostas gabarito ARQUIVO.csv | respostas N > RESPOSTAS.csv | "
                         "turma N > TURMA.csv\n");
    return 2;
}
