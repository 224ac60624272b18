// The simulated reader driven directly, as the stand-in library drives it:
// ports, configuration, injected failures, its deck file read by the one deck
// reader, cards without data, the record of calls. Plain C++, so these run
// under Wine too; the wait inside a Qt program is tst_simulador's.
#include "Simulador.h"

#include "cartao/tests/apoio/CasosBaralho.h"
#include "cartao/tests/apoio/NomeDoCaso.h"

#include "driver/tests/apoio/LinhasDoArquivo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using NomeDoCaso::PrintTo;

// With no pause before each card the tests run at full speed, and the fixed seed repeats the same
// random sequence on each run, so a failure with random cards can be reproduced.
ConfiguracaoSimulador rapido() {
    ConfiguracaoSimulador c;
    c.intervaloMs = 0;
    c.semente = 12345;
    return c;
}

// A folder of its own for a test's files, removed at the end.
class Pasta {
public:
    // Must be constructed while a test is running: outside one, current_test_info() gives null and
    // info->name() would dereference it. The random number keeps two runs of the same test from
    // sharing a folder.
    Pasta() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        caminho_ =
            fs::temp_directory_path() / ("simulador-" + std::to_string(std::random_device{}()) +
                                         "-" + NomeDoCaso::Identificador(info->name()));
        fs::create_directories(caminho_);
    }
    // The error_code overload reports a failed removal in erro instead of throwing; an exception
    // leaving a destructor would end the whole test program.
    ~Pasta() {
        std::error_code erro;
        fs::remove_all(caminho_, erro);
    }
    // Each object removes its folder when it dies, so a copy would delete the files the other one
    // still uses.
    Pasta(const Pasta&) = delete;
    Pasta& operator=(const Pasta&) = delete;

    fs::path operator/(const char* nome) const { return caminho_ / nome; }

    // A file of the folder holding exactly these bytes.
    fs::path Escrever(const char* nome, const std::string& conteudo) const {
        const fs::path arquivo = caminho_ / nome;
        // Binary mode keeps LF and CR LF as given on Windows too. The temporary stream is
        // destroyed at the end of this statement, which flushes and closes the file before a
        // simulator opens it.
        std::ofstream(arquivo, std::ios::binary) << conteudo;
        return arquivo;
    }

private:
    fs::path caminho_;
};

// Opened and configured, ready to read.
void preparar(Simulador& s, unsigned char linhas = 38) {
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but goes
    // on with its next statement.
    ASSERT_TRUE(s.Inicializa(1));
    ASSERT_TRUE(s.Envia_Configuracao(linhas, 'B'));
}

// The text the simulator delivers for the next card ("" when its data did
// not arrive), or nothing at the end.
std::optional<std::string> lerCartao(Simulador& s) {
    // Has to start non-zero: Le_Cartao leaves the flag set when a card has passed and writes 0
    // only at the end of reading.
    unsigned char lendo = 1;
    s.Le_Cartao(&lendo);
    if (lendo == 0)
        return std::nullopt;
    char dados[ConstantesCartao::TamanhoDados];
    // With the buffer filled beforehand, a missing zero byte shows up as '#' characters in the
    // result, and strnlen stops at the buffer's end instead of running past it.
    std::memset(dados, '#', sizeof dados);
    if (!s.Recebe_Cartao(dados))
        return std::string();
    // An empty card of the deck also comes back as "", so a test that must tell it from a card
    // without data needs non-empty cards in its deck.
    return std::string(dados, strnlen(dados, sizeof dados));
}

// ---- Ports and configuration

struct Porta {
    const char* nome;
    int porta;
    bool abre;
};

class Portas : public ::testing::TestWithParam<Porta> {};

TEST_P(Portas, SoDe1A9) {
    Simulador s(rapido());
    EXPECT_EQ(s.Inicializa(GetParam().porta), GetParam().abre);
    // 77 is neither of the two answers, so the check also shows that the answer is written when
    // the port is refused.
    unsigned char resposta = 77;
    s.Testa_Comunicacao(&resposta);
    EXPECT_EQ(int(resposta), GetParam().abre ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Portas, Portas,
                         ::testing::Values(Porta{"0", 0, false}, Porta{"1", 1, true},
                                           Porta{"9", 9, true}, Porta{"10", 10, false},
                                           Porta{"-1", -1, false}),
                         NomeDoCaso::PeloNome());

TEST(Simulador, LeitoraSoRespondeComAPortaAberta) {
    Simulador s(rapido());
    unsigned char resposta = 77;
    s.Testa_Comunicacao(&resposta);
    EXPECT_EQ(int(resposta), 0);
    ASSERT_TRUE(s.Inicializa(4));
    s.Testa_Comunicacao(&resposta);
    EXPECT_EQ(int(resposta), 1);
    EXPECT_TRUE(s.Finaliza());
    s.Testa_Comunicacao(&resposta);
    EXPECT_EQ(int(resposta), 0);
    // The same values are accepted on an open port; here only the closed port makes them fail.
    EXPECT_FALSE(s.Envia_Configuracao(38, 'B'));
}

struct Configuracao {
    const char* nome;
    // Kept as int for the table and narrowed at the call; 91 and 255 both fit an unsigned char, so
    // they reach the simulator unchanged.
    int linhas;
    char sentido;
    bool aceita;
};

class Configuracoes : public ::testing::TestWithParam<Configuracao> {};

TEST_P(Configuracoes, AceitaOuNadaALer) {
    Simulador s(rapido());
    ASSERT_TRUE(s.Inicializa(1));
    EXPECT_EQ(
        s.Envia_Configuracao(static_cast<unsigned char>(GetParam().linhas), GetParam().sentido),
        GetParam().aceita);
    // Refused: nothing to read.
    unsigned char lendo = 1;
    // No deck is set, so an accepted configuration yields a random card and the flag stays at 1,
    // while a refused one brings it to 0.
    s.Le_Cartao(&lendo);
    EXPECT_EQ(lendo != 0, GetParam().aceita);
}

INSTANTIATE_TEST_SUITE_P(Configuracoes, Configuracoes,
                         ::testing::Values(Configuracao{"livre U", 0, 'U', true},
                                           Configuracao{"1 B", 1, 'B', true},
                                           Configuracao{"90 B", 90, 'B', true},
                                           Configuracao{"91", 91, 'B', false},
                                           Configuracao{"255", 255, 'U', false},
                                           Configuracao{"minuscula", 38, 'b', false},
                                           Configuracao{"outra letra", 38, 'X', false},
                                           Configuracao{"zero", 38, '\0', false}),
                         NomeDoCaso::PeloNome());

struct Falha {
    const char* nome; // the function made to fail
};

class FalhasInjetadas : public ::testing::TestWithParam<Falha> {};

TEST_P(FalhasInjetadas, SoAFuncaoEscolhida) {
    const std::string funcao = GetParam().nome;
    ConfiguracaoSimulador c = rapido();
    c.falhas = {funcao};
    Simulador s(c);
    const bool abriu = s.Inicializa(2);
    // A failed opening makes the later calls fail as well, which is why the expectations below
    // combine abriu with the name of the failing function.
    EXPECT_EQ(abriu, funcao != "Inicializa");
    unsigned char resposta = 77;
    s.Testa_Comunicacao(&resposta);
    EXPECT_EQ(int(resposta), (abriu && funcao != "Testa_Comunicacao") ? 1 : 0);
    EXPECT_EQ(s.Envia_Configuracao(38, 'U'), abriu && funcao != "Envia_Configuracao");
    const std::optional<std::string> cartao = lerCartao(s);
    if (abriu && funcao != "Envia_Configuracao") {
        ASSERT_TRUE(cartao.has_value());
        // A card that was not received comes back empty from the helper.
        EXPECT_EQ(cartao->empty(), funcao == "Recebe_Cartao");
    }
    // Closing succeeds even when the opening was made to fail: for the "Inicializa" case no port
    // is open, and true is still expected.
    EXPECT_EQ(s.Finaliza(), funcao != "Finaliza");
}

INSTANTIATE_TEST_SUITE_P(Funcoes, FalhasInjetadas,
                         ::testing::Values(Falha{"Inicializa"}, Falha{"Testa_Comunicacao"},
                                           Falha{"Envia_Configuracao"}, Falha{"Recebe_Cartao"},
                                           Falha{"Finaliza"}),
                         NomeDoCaso::PeloNome());

// ---- The deck file

TEST(Baralho, LidoComoOOperadorEscreve) {
    const Pasta pasta;
    const std::string longa(2000, '1');
    // Four cards with mixed line ends: the lone "\n" is an empty card that counts like the others,
    // and the 2000 characters come back as 1080.
    const fs::path arquivo = pasta.Escrever("cartoes.txt", "000000000000\r\n"
                                                           "1X0\n"
                                                           "\n" +
                                                               longa + "\r\n");
    const auto baralho = Simulador::LerBaralho(arquivo);
    ASSERT_TRUE(baralho.has_value());
    // The final line end starts no card.
    EXPECT_EQ(*baralho,
              (std::vector<std::string>{"000000000000", "1X0", "", std::string(1080, '1')}));
    EXPECT_FALSE(Simulador::LerBaralho(pasta / "nao-existe.txt").has_value());
}

// Every deck of the deck reader's table, written to a file, gives the same
// cards through the stand-in reader.
class ComoOLeitorDeBaralho : public ::testing::TestWithParam<CasosBaralho::Baralho> {};

TEST_P(ComoOLeitorDeBaralho, MesmosCartoes) {
    const Pasta pasta;
    const auto baralho = Simulador::LerBaralho(pasta.Escrever("baralho.txt", GetParam().bytes));
    ASSERT_TRUE(baralho.has_value());
    EXPECT_EQ(*baralho, GetParam().esperados);
}

INSTANTIATE_TEST_SUITE_P(Baralhos, ComoOLeitorDeBaralho, ::testing::ValuesIn(CasosBaralho::Casos()),
                         NomeDoCaso::PeloNome());

TEST(Baralho, IlegivelImpedeAAbertura) {
    const Pasta pasta;
    ConfiguracaoSimulador c = rapido();
    c.arquivoCartoes = pasta / "nao-existe" / "cartoes.txt";
    // Building the simulator with a deck that cannot be read raises no error; the refusal comes
    // from Inicializa, and the port stays closed.
    Simulador s(c);
    EXPECT_FALSE(s.Inicializa(1));
    EXPECT_FALSE(s.PortaAberta());
}

TEST(Baralho, LidoAteOFimEParaSozinho) {
    const Pasta pasta;
    ConfiguracaoSimulador c = rapido();
    c.arquivoCartoes = pasta.Escrever("c.txt", "111111111111\n0X\n");
    Simulador s(c);
    preparar(s);
    EXPECT_EQ(lerCartao(s).value_or("<fim>"), "111111111111");
    // The card arrives with its own two characters although 38 lines were configured: the line
    // count neither pads nor rejects cards from a deck.
    EXPECT_EQ(lerCartao(s).value_or("<fim>"), "0X");
    EXPECT_FALSE(lerCartao(s).has_value());
    char dados[ConstantesCartao::TamanhoDados] = {};
    EXPECT_FALSE(s.Recebe_Cartao(dados)); // no card has passed
    // A new configuration puts the deck back.
    ASSERT_TRUE(s.Envia_Configuracao(0, 'U'));
    EXPECT_EQ(lerCartao(s).value_or("<fim>"), "111111111111");
}

// Chosen cards pass the reader but their data never arrives; the count
// starts again with each configuration sent.
TEST(Baralho, RecebeFalhaNosCartoesEscolhidos) {
    const Pasta pasta;
    ConfiguracaoSimulador c = rapido();
    c.arquivoCartoes = pasta.Escrever("c.txt", "1\n2\n3\n4\n");
    // Card 9 lies beyond the four cards of the deck and has no effect.
    c.cartoesSemDados = {2, 4, 9};
    Simulador s(c);
    preparar(s);
    std::vector<std::string> lidos;
    // The loop tests whether there is a card, not whether it has text, so a "" from a card without
    // data does not stop it; the fifth read finds the deck used up and ends it.
    while (const auto cartao = lerCartao(s))
        lidos.push_back(cartao->empty() ? "<sem dados>" : *cartao);
    EXPECT_EQ(lidos, (std::vector<std::string>{"1", "<sem dados>", "3", "<sem dados>"}));
    ASSERT_TRUE(s.Envia_Configuracao(0, 'U'));
    EXPECT_EQ(lerCartao(s).value_or("<fim>"), "1");
    // The empty text means that card 2 passed and lost its data again; an exhausted deck would
    // give "<fim>".
    EXPECT_EQ(lerCartao(s).value_or("<fim>"), "");
}

TEST(Baralho, RecebeNuncaEscreveMaisQue1081Bytes) {
    const Pasta pasta;
    ConfiguracaoSimulador c = rapido();
    c.arquivoCartoes = pasta.Escrever("c.txt", std::string(5000, 'X') + '\n');
    Simulador s(c);
    preparar(s);
    unsigned char lendo = 1;
    s.Le_Cartao(&lendo);
    ASSERT_NE(lendo, 0);
    // Larger than the 1081 bytes allowed, so that a write too far lands in the test's own memory
    // and changes one of the 119 trailing '#'.
    std::string buffer(1200, '#');
    ASSERT_TRUE(s.Recebe_Cartao(buffer.data()));
    EXPECT_EQ(buffer.substr(0, 1080), std::string(1080, 'X'));
    EXPECT_EQ(buffer[1080], '\0');
    EXPECT_EQ(buffer.substr(1081), std::string(1200 - 1081, '#'));
}

// ---- Random cards

struct Aleatorio {
    const char* nome;
    int linhas;
    // Twelve characters per line: 38 lines give 456. Line count 0 stands for free format, where
    // random cards have 30 lines, hence 360.
    int caracteres;
};

class CartoesAleatorios : public ::testing::TestWithParam<Aleatorio> {};

TEST_P(CartoesAleatorios, DoNumeroDeLinhasConfigurado) {
    Simulador s(rapido());
    preparar(s, static_cast<unsigned char>(GetParam().linhas));
    int comErro = 0;
    const int total = 1000;
    for (int i = 0; i < total; ++i) {
        const std::optional<std::string> cartao = lerCartao(s);
        ASSERT_TRUE(cartao.has_value());
        ASSERT_EQ(cartao->size(), static_cast<std::size_t>(GetParam().caracteres));
        for (char ch : *cartao)
            ASSERT_TRUE(ch == '0' || ch == '1' || ch == 'X') << int{ch};
        // Adds up the X cells of all cards. With 1000 cards the total must lie strictly between 50
        // and 200, around the expected 100.
        comErro += static_cast<int>(std::count(cartao->begin(), cartao->end(), 'X'));
    }
    // About one in ten, at most one error cell per card.
    EXPECT_GT(comErro, total / 20);
    EXPECT_LT(comErro, total / 5);
}

INSTANTIATE_TEST_SUITE_P(Linhas, CartoesAleatorios,
                         ::testing::Values(Aleatorio{"formato livre", 0, 30 * 12},
                                           Aleatorio{"1 linha", 1, 12},
                                           Aleatorio{"38 linhas", 38, 38 * 12},
                                           Aleatorio{"90 linhas", 90, 1080}),
                         NomeDoCaso::PeloNome());

TEST(Simulador, LeituraSemConfiguracaoTerminaLogo) {
    Simulador s(rapido());
    unsigned char lendo = 1;
    s.Le_Cartao(&lendo);
    EXPECT_EQ(int(lendo), 0);
    ASSERT_TRUE(s.Inicializa(1));
    // Set again because the first call left 0, which would let the second check pass even if
    // nothing were written.
    lendo = 1;
    s.Le_Cartao(&lendo);
    EXPECT_EQ(int(lendo), 0);
}

TEST(Simulador, RegistroDeCadaChamada) {
    const Pasta pasta;
    ConfiguracaoSimulador c = rapido();
    c.arquivoRegistro = pasta / "registro.txt";
    Simulador s(c);
    ASSERT_TRUE(s.Inicializa(3));
    unsigned char resposta = 0;
    s.Testa_Comunicacao(&resposta);
    EXPECT_TRUE(s.Envia_Configuracao(38, 'B'));
    EXPECT_FALSE(s.Envia_Configuracao(7, 'u'));
    // A line feed is recorded as its number, 10, since the character itself would split the entry
    // over two lines; the printable 'u' is recorded as it is. Refused calls are recorded too.
    EXPECT_FALSE(s.Envia_Configuracao(7, '\n'));
    // A card still comes after the two refusals, so a refused configuration leaves the accepted
    // one in force. The helper accounts for two entries, Le_Cartao and Recebe_Cartao.
    EXPECT_TRUE(lerCartao(s).has_value());
    // No wait is in progress here; the call is recorded all the same.
    s.Cancela_Leitura();
    EXPECT_TRUE(s.Finaliza());
    // The simulator is still alive at this point, so its entries must already be in the file and
    // not held in a buffer until destruction.
    EXPECT_EQ(
        LinhasDoArquivo(c.arquivoRegistro),
        (std::vector<std::string>{"Inicializa 3", "Testa_Comunicacao", "Envia_Configuracao 38 B",
                                  "Envia_Configuracao 7 u", "Envia_Configuracao 7 10", "Le_Cartao",
                                  "Recebe_Cartao", "Cancela_Leitura", "Finaliza"}));
}

} // namespace
