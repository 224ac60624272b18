// The stand-in library called from a separate executable through Vexa800.h,
// exactly as the reader test program binds it: the names it exports, the
// calling convention, the environment and files as the platform hands them
// over, and on Windows the wait that pumps the thread's messages. What the
// simulated reader does behind them is portavel_simulador's; a cancel from a
// Qt event during the wait, tst_vexa800's.
#include "SemExcecao.h"
#include "Simulador.h"
#include "Vexa800.h"

#include "driver/tests/apoio/LinhasDoArquivo.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

// The deck named by the environment read to its end, and the record of calls
// it leaves.
namespace CasosVexa800 {

// Two cards with CR LF line ends, as a Windows editor writes them.
constexpr std::string_view Baralho = "010000000000\r\n0000000000X0\r\n";
constexpr std::array<std::string_view, 2> Cartoes{"010000000000", "0000000000X0"};

// Opened on this port and configured so; the deck read until no card is left.
constexpr int Porta = 5;
constexpr int Linhas = 2;
constexpr char Forma = 'U';
constexpr std::array<std::string_view, 9> Registro{
    "Inicializa 5",  "Testa_Comunicacao", "Envia_Configuracao 2 U",
    "Le_Cartao",     "Recebe_Cartao",     "Le_Cartao",
    "Recebe_Cartao", "Le_Cartao",         "Finaliza"};

} // namespace CasosVexa800

namespace {

const std::set<std::string> SeteFuncoes = {
    "Inicializa",    "Testa_Comunicacao", "Envia_Configuracao", "Le_Cartao",
    "Recebe_Cartao", "Cancela_Leitura",   "Finaliza",
};

#ifdef _WIN32
HMODULE biblioteca() {
    return GetModuleHandleW(L"Vexa800.dll");
}

void* simbolo(const char* nome) {
    return reinterpret_cast<void*>(GetProcAddress(biblioteca(), nome));
}

// Every name in the export directory of the loaded library.
std::set<std::string> nomesExportados() {
    const auto* base = reinterpret_cast<const unsigned char*>(biblioteca());
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    std::set<std::string> nomes;
    if (dir.VirtualAddress == 0)
        return nomes;
    const auto* exp = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
    const auto* tabela = reinterpret_cast<const DWORD*>(base + exp->AddressOfNames);
    for (DWORD i = 0; i < exp->NumberOfNames; ++i)
        nomes.insert(reinterpret_cast<const char*>(base + tabela[i]));
    return nomes;
}

void definir(const char* nome, const fs::path& valor) {
    const std::wstring largo(nome, nome + std::strlen(nome));
    SetEnvironmentVariableW(largo.c_str(), valor.wstring().c_str());
}

void limpar(const char* nome) {
    const std::wstring largo(nome, nome + std::strlen(nome));
    SetEnvironmentVariableW(largo.c_str(), nullptr);
}

int processo() {
    return static_cast<int>(GetCurrentProcessId());
}

std::string bytes(const fs::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
#else
void* simbolo(const char* nome) {
    void* b = dlopen("libVexa800.so", RTLD_NOW | RTLD_NOLOAD);
    return b ? dlsym(b, nome) : nullptr;
}

void definir(const char* nome, const fs::path& valor) {
    setenv(nome, valor.c_str(), 1);
}

void limpar(const char* nome) {
    unsetenv(nome);
}

int processo() {
    return static_cast<int>(getpid());
}
#endif

// A folder of its own per test, and the simulated reader's settings cleared.
class Vexa800 : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        pasta_ = fs::temp_directory_path() /
                 ("vexa800-" + std::to_string(processo()) + "-" + info->name());
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
        for (const char* v :
             {"VEXA800_CARTOES", "VEXA800_FALHA", "VEXA800_FALHA_RECEBE", "VEXA800_REGISTRO"})
            limpar(v);
        definir("VEXA800_INTERVALO_MS", "0");
    }
    void TearDown() override {
        Finaliza();
        std::error_code erro;
        fs::remove_all(pasta_, erro);
    }

    fs::path pasta_;
};

TEST_F(Vexa800, ExportaOsSeteNomesDoCabecalho) {
    for (const std::string& nome : SeteFuncoes)
        EXPECT_NE(simbolo(nome.c_str()), nullptr) << nome;
    // The simulator behind them stays private.
    EXPECT_EQ(simbolo("_ZN9Simulador10InicializaEi"), nullptr);
#ifdef _WIN32
    EXPECT_EQ(nomesExportados(), SeteFuncoes);
#endif
}

#if defined(_WIN32) && !defined(_WIN64)
// 32-bit Windows: the names carry no stdcall decoration, as the reader's own
// library exports them.
TEST_F(Vexa800, NomesSemDecoracao) {
    for (const char* nome : {"_Inicializa@4", "Inicializa@4", "_Envia_Configuracao@8",
                             "Envia_Configuracao@8", "_Finaliza@0", "Finaliza@0"})
        EXPECT_EQ(simbolo(nome), nullptr) << nome;
}
#endif

#if defined(_WIN32) && !defined(_WIN64) && defined(__GNUC__)

// Calls f with the given 32-bit argument slots pushed last to first, as the
// standard calling convention does, and returns how many bytes of them the
// called function removed from the stack.
std::uint32_t bytesRetirados(void* f, const std::vector<std::uint32_t>& slots) {
    std::uint32_t restantes = 0;
    const std::uint32_t* primeiro = slots.data();
    const std::uint32_t n = static_cast<std::uint32_t>(slots.size());
    asm volatile("movl %%esp, %%esi\n\t"
                 "movl %[n], %%ecx\n\t"
                 "1:\n\t"
                 "testl %%ecx, %%ecx\n\t"
                 "jz 2f\n\t"
                 "pushl -4(%[primeiro],%%ecx,4)\n\t"
                 "decl %%ecx\n\t"
                 "jmp 1b\n\t"
                 "2:\n\t"
                 "call *%[f]\n\t"
                 "movl %%esi, %%eax\n\t"
                 "subl %%esp, %%eax\n\t" // bytes still on the stack
                 "movl %%esi, %%esp\n\t"
                 : "=a"(restantes)
                 : [f] "b"(f), [primeiro] "D"(primeiro), [n] "m"(n)
                 : "ecx", "edx", "esi", "memory", "cc");
    return 4 * n - restantes;
}

struct Chamada {
    const char* nome;
    std::vector<std::uint32_t> slots;
};

// The called function removes its arguments: one 32-bit slot each, bytes
// included. A mismatch would leave the caller's stack off at every call.
TEST_F(Vexa800, ConvencaoPadraoRetiraOsArgumentos) {
    unsigned char flag = 1;
    char dados[VEXA800_TAMANHO_DADOS] = {};
    const auto endereco = [](void* p) {
        return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p));
    };
    const std::vector<Chamada> chamadas = {
        {"Inicializa", {1}},
        {"Testa_Comunicacao", {endereco(&flag)}},
        {"Envia_Configuracao", {38, 'B'}},
        {"Le_Cartao", {endereco(&flag)}},
        {"Recebe_Cartao", {endereco(dados)}},
        {"Cancela_Leitura", {}},
        {"Finaliza", {}},
    };
    for (const Chamada& c : chamadas) {
        void* f = simbolo(c.nome);
        ASSERT_NE(f, nullptr) << c.nome;
        EXPECT_EQ(bytesRetirados(f, c.slots), 4 * c.slots.size()) << c.nome;
    }
    // The calls did their work: the reader was opened, configured and read.
    EXPECT_EQ(std::string(dados).size(), 38u * 12u);
}
#endif

// The deck named by the environment, in a folder whose name the ANSI code
// page of a Windows machine may not hold, with CR LF line ends as a Windows
// editor writes them; the record read back as text lines.
TEST_F(Vexa800, BaralhoERegistroPeloAmbiente) {
    using namespace CasosVexa800;
    const fs::path baralho = pasta_ / fs::path(u8"cartões ü") / "baralho.txt";
    fs::create_directories(baralho.parent_path());
    std::ofstream(baralho, std::ios::binary) << Baralho;
    const fs::path registro = pasta_ / "registro.txt";
    definir("VEXA800_CARTOES", baralho);
    definir("VEXA800_REGISTRO", registro);

    ASSERT_TRUE(Inicializa(Porta));
    unsigned char resposta = 7;
    Testa_Comunicacao(&resposta);
    EXPECT_EQ(resposta, 1);
    ASSERT_TRUE(Envia_Configuracao(Linhas, Forma));
    std::vector<std::string> lidos;
    for (int i = 0; i < 5; ++i) {
        unsigned char lendo = 1;
        Le_Cartao(&lendo);
        if (lendo == 0)
            break;
        char dados[VEXA800_TAMANHO_DADOS];
        ASSERT_TRUE(Recebe_Cartao(dados));
        lidos.emplace_back(dados);
    }
    EXPECT_EQ(lidos, std::vector<std::string>(Cartoes.begin(), Cartoes.end()));
    EXPECT_TRUE(Finaliza());
    EXPECT_EQ(LinhasDoArquivo(registro),
              std::vector<std::string>(Registro.begin(), Registro.end()));
#ifdef _WIN32
    // A text file of this platform: every line ends with CR LF.
    const std::string texto = bytes(registro);
    EXPECT_EQ(texto.substr(0, 14), "Inicializa 5\r\n");
    EXPECT_EQ(texto.substr(texto.size() - 10), "Finaliza\r\n");
#endif
}

// Settings come from the environment at each opening, faults included.
TEST_F(Vexa800, FalhasDoAmbiente) {
    definir("VEXA800_FALHA", " Envia_Configuracao ,Finaliza");
    ASSERT_TRUE(Inicializa(9));
    EXPECT_FALSE(Envia_Configuracao(10, 'B'));
    EXPECT_FALSE(Finaliza());
    limpar("VEXA800_FALHA");
    ASSERT_TRUE(Inicializa(9));
    EXPECT_TRUE(Envia_Configuracao(10, 'B'));
    EXPECT_TRUE(Finaliza());

    definir("VEXA800_FALHA", "Testa_Comunicacao, Finaliza");
    ASSERT_TRUE(Inicializa(1));
    unsigned char resposta = 7;
    Testa_Comunicacao(&resposta);
    EXPECT_EQ(resposta, 0);
    EXPECT_FALSE(Finaliza());
    limpar("VEXA800_FALHA");
    ASSERT_TRUE(Inicializa(1));
    Testa_Comunicacao(&resposta);
    EXPECT_EQ(resposta, 1);
    EXPECT_TRUE(Finaliza());
}

// Cards whose data is lost, by number, blanks around them allowed; anything
// else in the list is ignored.
TEST_F(Vexa800, CartoesSemDadosDoAmbiente) {
    definir("VEXA800_FALHA_RECEBE", " 2 ,x,, 3,-1");
    ASSERT_TRUE(Inicializa(1));
    ASSERT_TRUE(Envia_Configuracao(1, 'B'));
    std::vector<bool> recebidos;
    for (int i = 0; i < 4; ++i) {
        unsigned char lendo = 1;
        Le_Cartao(&lendo);
        ASSERT_NE(lendo, 0);
        char dados[VEXA800_TAMANHO_DADOS];
        recebidos.push_back(Recebe_Cartao(dados));
    }
    EXPECT_EQ(recebidos, (std::vector<bool>{true, false, false, true}));
    EXPECT_TRUE(Finaliza());
}

// The lines the driver wrote on standard error while f ran.
std::vector<std::string> linhasDeErro(const std::function<void()>& f) {
    ::testing::internal::CaptureStderr();
    try {
        f();
    } catch (...) {
        ::testing::internal::GetCapturedStderr();
        throw;
    }
    std::vector<std::string> linhas;
    std::string texto = ::testing::internal::GetCapturedStderr();
    for (std::size_t inicio = 0; inicio < texto.size();) {
        std::size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos)
            fim = texto.size();
        linhas.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    return linhas;
}

void escrever(const fs::path& arquivo, const std::string& conteudo) {
    std::ofstream(arquivo, std::ios::binary) << conteudo;
}

// After a refused opening the reader is closed: it answers 0, takes no
// configuration and reads nothing; none of it throws.
void leitoraFechada() {
    unsigned char resposta = 7;
    Testa_Comunicacao(&resposta);
    EXPECT_EQ(resposta, 0);
    EXPECT_FALSE(Envia_Configuracao(38, 'B'));
    unsigned char lendo = 1;
    Le_Cartao(&lendo);
    EXPECT_EQ(lendo, 0);
    char dados[VEXA800_TAMANHO_DADOS];
    EXPECT_FALSE(Recebe_Cartao(dados));
    Cancela_Leitura();
}

// Only a regular file is a deck, up to the size limit; anything else makes
// the opening fail with one line on standard error naming the file.
TEST_F(Vexa800, BaralhoQueNaoServeImpedeAAbertura) {
    const fs::path grande = pasta_ / "grande.txt";
    escrever(grande, std::string(Simulador::TamanhoMaximoBaralho + 1, '0'));
    const std::vector<std::pair<fs::path, std::string>> casos = {
        {pasta_, "não é um arquivo comum"}, // a folder once crossed the C functions as an exception
        {pasta_ / "falta.txt", "não existe"},
        {grande, "passa de 8388608 bytes"},
    };
    for (const auto& [baralho, motivo] : casos) {
        SCOPED_TRACE(baralho.string());
        definir("VEXA800_CARTOES", baralho);
        bool abriu = true;
        const auto erros = linhasDeErro([&] { abriu = Inicializa(1); });
        EXPECT_FALSE(abriu);
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_NE(erros[0].find(baralho.filename().string()), std::string::npos) << erros[0];
        EXPECT_NE(erros[0].find(motivo), std::string::npos) << erros[0];
        leitoraFechada();
    }
}

TEST_F(Vexa800, BaralhoNoLimiteEhLido) {
    const fs::path baralho = pasta_ / "limite.txt";
    escrever(baralho, std::string(Simulador::TamanhoMaximoBaralho, '1'));
    definir("VEXA800_CARTOES", baralho);
    ASSERT_TRUE(Inicializa(1));
    ASSERT_TRUE(Envia_Configuracao(0, 'U'));
    unsigned char lendo = 1;
    Le_Cartao(&lendo);
    ASSERT_NE(lendo, 0);
    char dados[VEXA800_TAMANHO_DADOS];
    ASSERT_TRUE(Recebe_Cartao(dados));
    EXPECT_EQ(std::string(dados), std::string(1080, '1'));
}

// A deck saved by an editor that starts UTF-8 texts with a byte-order mark:
// the mark is no part of the first card; further on it is card text.
TEST_F(Vexa800, MarcaDeOrdemDeBytesNoInicioEhPulada) {
    const fs::path baralho = pasta_ / "bom.txt";
    escrever(baralho, "\xEF\xBB\xBF"
                      "010000000000\r\n\xEF\xBB\xBF"
                      "1\r\n");
    definir("VEXA800_CARTOES", baralho);
    ASSERT_TRUE(Inicializa(1));
    ASSERT_TRUE(Envia_Configuracao(1, 'U'));
    std::vector<std::string> lidos;
    for (unsigned char lendo = 1; lendo != 0;) {
        Le_Cartao(&lendo);
        char dados[VEXA800_TAMANHO_DADOS];
        if (lendo != 0 && Recebe_Cartao(dados))
            lidos.emplace_back(dados);
    }
    EXPECT_EQ(lidos, (std::vector<std::string>{"010000000000", "\xEF\xBB\xBF"
                                                               "1"}));
}

// A record file that is not a regular file (here a folder) makes the opening
// fail; no call writes to it, and none throws.
TEST_F(Vexa800, RegistroQueNaoEhArquivoComumImpedeAAbertura) {
    definir("VEXA800_REGISTRO", pasta_);
    bool abriu = true;
    const auto erros = linhasDeErro([&] { abriu = Inicializa(2); });
    EXPECT_FALSE(abriu);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].find("registro"), std::string::npos) << erros[0];
    EXPECT_NE(erros[0].find("não é um arquivo comum"), std::string::npos) << erros[0];
    leitoraFechada();
    Finaliza();
    EXPECT_TRUE(fs::is_empty(pasta_)); // nothing was written into the folder
    // A free name is created, as before.
    definir("VEXA800_REGISTRO", pasta_ / "registro.txt");
    EXPECT_TRUE(Inicializa(2));
    EXPECT_EQ(LinhasDoArquivo(pasta_ / "registro.txt"), (std::vector<std::string>{"Inicializa 2"}));
}

// What the exported functions do with an exception from inside: the failure
// answer, one line naming the function, nothing thrown to the caller.
TEST(SemExcecao, ViraRespostaDeFalha) {
    bool resultado = true;
    const auto erros = linhasDeErro([&] {
        resultado = SemExcecao(
            "Inicializa", []() -> bool { throw std::runtime_error("falhou"); },
            [] { return false; });
    });
    EXPECT_FALSE(resultado);
    EXPECT_EQ(erros, (std::vector<std::string>{"Vexa800 (simulado): Inicializa: falhou"}));
    unsigned char lendo = 1;
    const auto outros = linhasDeErro([&] {
        SemExcecao(
            "Le_Cartao", [] { throw 42; }, [&] { lendo = 0; });
    });
    EXPECT_EQ(lendo, 0);
    EXPECT_EQ(outros, (std::vector<std::string>{"Vexa800 (simulado): Le_Cartao: erro inesperado"}));
    // Without a throw the body's answer passes unchanged.
    EXPECT_TRUE(SemExcecao(
        "Finaliza", [] { return true; }, [] { return false; }));
}

#ifndef _WIN32
// Runs f on its own thread for a few seconds. Should it block on the pipe,
// the pipe's other end is opened to release it, and the answer is false.
bool terminaSemBloquear(const std::function<void()>& f, const fs::path& pipe, int outraPonta) {
    std::packaged_task<void()> tarefa(f);
    std::future<void> fim = tarefa.get_future();
    std::thread linha(std::move(tarefa));
    const bool terminou = fim.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    int fd = -1;
    if (!terminou)
        fd = open(pipe.c_str(), outraPonta | O_NONBLOCK);
    // A reader released by a writer that is gone reads the end of the file;
    // a writer needs its reader for as long as it goes on writing.
    if (fd >= 0 && outraPonta == O_WRONLY) {
        close(fd);
        fd = -1;
    }
    linha.join();
    if (fd >= 0)
        close(fd);
    return terminou;
}

// Named pipes and devices are no deck and no record: opening a pipe waits
// for its other end, and a device may never end.
TEST_F(Vexa800, PipeEDispositivoNaoSaoBaralho) {
    std::signal(SIGPIPE, SIG_IGN);
    const fs::path pipe = pasta_ / "cartoes.fifo";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const fs::path& baralho : {pipe, fs::path("/dev/null")}) {
        SCOPED_TRACE(baralho.string());
        definir("VEXA800_CARTOES", baralho);
        bool abriu = true;
        std::vector<std::string> erros;
        EXPECT_TRUE(terminaSemBloquear(
            [&] { erros = linhasDeErro([&] { abriu = Inicializa(3); }); }, pipe, O_WRONLY));
        EXPECT_FALSE(abriu);
        EXPECT_EQ(erros.size(), 1u);
    }
}

TEST_F(Vexa800, PipeNaoEhRegistro) {
    std::signal(SIGPIPE, SIG_IGN);
    const fs::path pipe = pasta_ / "registro.fifo";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    definir("VEXA800_REGISTRO", pipe);
    bool abriu = true;
    EXPECT_TRUE(terminaSemBloquear(
        [&] {
            abriu = Inicializa(3);
            Finaliza();
        },
        pipe, O_RDONLY));
    EXPECT_FALSE(abriu);
    // Settings are taken at the opening: without a record from here on.
    limpar("VEXA800_REGISTRO");
    EXPECT_TRUE(Inicializa(3));
}
#endif

#ifdef _WIN32
// The wait of Le_Cartao pumps the calling thread's messages, as a window
// program needs: a message-only window stands for the program's window.
class Janela {
public:
    Janela() {
        WNDCLASSW classe = {};
        classe.lpfnWndProc = &Janela::procedimento;
        classe.hInstance = GetModuleHandleW(nullptr);
        classe.lpszClassName = L"Vexa800Teste";
        RegisterClassW(&classe);
        hwnd_ = CreateWindowExW(0, L"Vexa800Teste", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                classe.hInstance, nullptr);
        atual_ = this;
    }
    ~Janela() {
        DestroyWindow(hwnd_);
        atual_ = nullptr;
    }
    Janela(const Janela&) = delete;
    Janela& operator=(const Janela&) = delete;

    HWND hwnd() const { return hwnd_; }

    // What the window does with WM_APP and with its timer.
    std::function<void()> aoReceber;
    int recebidas = 0;

private:
    static LRESULT CALLBACK procedimento(HWND h, UINT m, WPARAM w, LPARAM l) {
        if (atual_ && (m == WM_APP || m == WM_TIMER)) {
            if (m == WM_TIMER)
                KillTimer(h, w);
            ++atual_->recebidas;
            if (atual_->aoReceber)
                atual_->aoReceber();
            return 0;
        }
        return DefWindowProcW(h, m, w, l);
    }

    HWND hwnd_ = nullptr;
    static inline Janela* atual_ = nullptr;
};

void prepararLeitura(int intervaloMs) {
    definir("VEXA800_INTERVALO_MS", std::to_string(intervaloMs));
    ASSERT_TRUE(Inicializa(1));
    ASSERT_TRUE(Envia_Configuracao(0, 'B'));
}

TEST_F(Vexa800, EsperaTrataAsMensagensDaJanela) {
    Janela janela;
    ASSERT_NE(janela.hwnd(), nullptr);
    prepararLeitura(50);
    // A second read from a handler inside the wait has nothing to read.
    unsigned char interna = 1;
    janela.aoReceber = [&] { Le_Cartao(&interna); };
    PostMessageW(janela.hwnd(), WM_APP, 0, 0);
    unsigned char lendo = 1;
    Le_Cartao(&lendo);
    EXPECT_EQ(janela.recebidas, 1);
    EXPECT_EQ(interna, 0);
    EXPECT_EQ(lendo, 1); // the outer wait still delivers its card
    char dados[VEXA800_TAMANHO_DADOS];
    EXPECT_TRUE(Recebe_Cartao(dados));
}

struct Encerramento {
    const char* nome;
    void (*acao)();
};

class EncerraAEspera : public Vexa800, public ::testing::WithParamInterface<Encerramento> {};

// A handler running inside the wait ends it: no card has passed.
TEST_P(EncerraAEspera, VindoDeUmaMensagem) {
    Janela janela;
    prepararLeitura(600000);
    janela.aoReceber = GetParam().acao;
    SetTimer(janela.hwnd(), 1, 20, nullptr);
    unsigned char lendo = 1;
    Le_Cartao(&lendo);
    EXPECT_EQ(janela.recebidas, 1);
    EXPECT_EQ(lendo, 0);
    char dados[VEXA800_TAMANHO_DADOS];
    EXPECT_FALSE(Recebe_Cartao(dados));
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, EncerraAEspera,
    ::testing::Values(Encerramento{"Cancela_Leitura", [] { Cancela_Leitura(); }},
                      Encerramento{"Finaliza", [] { Finaliza(); }}),
    [](const ::testing::TestParamInfo<Encerramento>& i) { return std::string(i.param.nome); });

// A program that is quitting ends the wait, and its quit message is left for
// its own loop.
TEST_F(Vexa800, QuitTerminaAEsperaESobraParaOPrograma) {
    prepararLeitura(600000);
    PostQuitMessage(3);
    unsigned char lendo = 1;
    Le_Cartao(&lendo);
    EXPECT_EQ(lendo, 0);
    MSG mensagem;
    ASSERT_TRUE(PeekMessageW(&mensagem, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(mensagem.wParam, 3u);
}
#endif

} // namespace
