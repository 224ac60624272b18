#include "Simulador.h"

#include "LeitorBaralho.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// The environment, read where this library meets the platform. On Windows it
// is the process's own, read as UTF-16: a deck name outside the ANSI code page
// still opens, and it does not depend on which C runtime the program uses.
#ifdef _WIN32
std::wstring variavel(const char* nome) {
    const std::wstring largo(nome, nome + std::strlen(nome));
    DWORD n = GetEnvironmentVariableW(largo.c_str(), nullptr, 0);
    if (n == 0)
        return {};
    std::wstring valor(n, L'\0');
    n = GetEnvironmentVariableW(largo.c_str(), valor.data(), n);
    valor.resize(n);
    return valor;
}

std::filesystem::path caminhoDoAmbiente(const char* nome) {
    return std::filesystem::path(variavel(nome));
}

std::string textoDoAmbiente(const char* nome) {
    std::string texto;
    for (const wchar_t c : variavel(nome))
        texto += c < 128 ? static_cast<char>(c) : '?';
    return texto;
}
#else
std::filesystem::path caminhoDoAmbiente(const char* nome) {
    const char* valor = std::getenv(nome);
    return valor ? std::filesystem::path(valor) : std::filesystem::path();
}

std::string textoDoAmbiente(const char* nome) {
    const char* valor = std::getenv(nome);
    return valor ? std::string(valor) : std::string();
}
#endif

bool ehBranco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string aparado(const std::string& s) {
    const auto inicio = std::find_if_not(s.begin(), s.end(), ehBranco);
    const auto fim = std::find_if_not(s.rbegin(), s.rend(), ehBranco).base();
    return inicio < fim ? std::string(inicio, fim) : std::string();
}

} // namespace

ConfiguracaoSimulador ConfiguracaoSimulador::DoAmbiente() {
    ConfiguracaoSimulador c;
    c.arquivoCartoes = caminhoDoAmbiente("VEXA800_CARTOES");
    const std::string intervalo = aparado(textoDoAmbiente("VEXA800_INTERVALO_MS"));
    if (!intervalo.empty() &&
        std::all_of(intervalo.begin(), intervalo.end(),
                    [](char d) { return d >= '0' && d <= '9'; }) &&
        intervalo.size() <= 9)
        c.intervaloMs = std::stoi(intervalo);
    std::istringstream falhas(textoDoAmbiente("VEXA800_FALHA"));
    for (std::string f; std::getline(falhas, f, ',');)
        if (const std::string nome = aparado(f); !nome.empty())
            c.falhas.insert(nome);
    std::istringstream semDados(textoDoAmbiente("VEXA800_FALHA_RECEBE"));
    for (std::string n; std::getline(semDados, n, ',');)
        if (const std::string numero = aparado(n);
            !numero.empty() && numero.size() <= 9 &&
            std::all_of(numero.begin(), numero.end(), [](char d) { return d >= '0' && d <= '9'; }))
            c.cartoesSemDados.insert(std::stol(numero));
    c.arquivoRegistro = caminhoDoAmbiente("VEXA800_REGISTRO");
    return c;
}

Simulador::Simulador(ConfiguracaoSimulador configuracao)
    : cfg_(std::move(configuracao)), aleatorio_(cfg_.semente), espera_(CriarEspera()) {}

void Simulador::Configurar(ConfiguracaoSimulador configuracao) {
    cfg_ = std::move(configuracao);
    aleatorio_.seed(cfg_.semente);
}

bool Simulador::RegistroUtilizavel(const std::filesystem::path& arquivo) {
    if (arquivo.empty())
        return true;
    std::error_code erro;
    const auto estado = std::filesystem::status(arquivo, erro);
    // Opening a pipe for writing waits for a reader; a folder or a device is
    // no record. A name that is not there yet is created.
    return estado.type() == std::filesystem::file_type::not_found ||
           (!erro && std::filesystem::is_regular_file(estado));
}

void Simulador::registrar(const std::string& linha) const {
    if (cfg_.arquivoRegistro.empty() || !RegistroUtilizavel(cfg_.arquivoRegistro))
        return;
    // Opened per call so that the record is complete even if the program dies;
    // text mode, so that it reads as ordinary lines on Windows too.
    std::ofstream arquivo(cfg_.arquivoRegistro, std::ios::app);
    arquivo << linha << '\n';
}

bool Simulador::falha(const char* funcao) const {
    return cfg_.falhas.count(funcao) != 0;
}

namespace {
// Why a deck file is no deck, in Portuguese; nothing when it may be read:
// a regular file of at most `maximo` bytes. Checked before opening: a pipe
// or a terminal would block the opening or the reading, a folder cannot be
// read, a device may never end.
std::optional<std::string> recusaDoBaralho(const std::filesystem::path& arquivo,
                                           std::uintmax_t maximo) {
    namespace fs = std::filesystem;
    std::error_code erro;
    const fs::file_status estado = fs::status(arquivo, erro);
    if (estado.type() == fs::file_type::not_found)
        return "não existe";
    if (erro)
        return "não pode ser consultado (" + erro.message() + ")";
    if (!fs::is_regular_file(estado))
        return "não é um arquivo comum";
    const std::uintmax_t tamanho = fs::file_size(arquivo, erro);
    if (erro)
        return "não pode ser consultado (" + erro.message() + ")";
    if (tamanho > maximo)
        return "passa de " + std::to_string(maximo) + " bytes";
    return std::nullopt;
}

std::optional<std::vector<std::string>> lerCartoes(const std::filesystem::path& arquivo,
                                                   std::uintmax_t maximo, std::string& motivo) {
    if (auto recusa = recusaDoBaralho(arquivo, maximo)) {
        motivo = std::move(*recusa);
        return std::nullopt;
    }
    std::ifstream f(arquivo, std::ios::binary);
    if (!f) {
        motivo = "não pode ser aberto";
        return std::nullopt;
    }
    // The same reader as lercartoes; the limit is counted again while
    // reading, so that a file that grew since its size was taken is refused.
    std::uintmax_t lidos = 0;
    bool grande = false;
    LeitorBaralho leitor([&](char* destino, std::size_t maximoBloco) -> std::ptrdiff_t {
        f.read(destino, static_cast<std::streamsize>(maximoBloco));
        if (f.bad())
            return -1;
        const auto n = static_cast<std::size_t>(f.gcount());
        lidos += n;
        if (lidos > maximo) {
            grande = true;
            return -1;
        }
        return static_cast<std::ptrdiff_t>(n);
    });
    std::vector<std::string> cartoes;
    while (const auto cartao = leitor.Proximo())
        cartoes.emplace_back(*cartao);
    if (grande) {
        motivo = "passa de " + std::to_string(maximo) + " bytes";
        return std::nullopt;
    }
    if (leitor.Falhou()) {
        motivo = "não pode ser lido";
        return std::nullopt;
    }
    return cartoes;
}
} // namespace

std::optional<std::vector<std::string>> Simulador::LerBaralho(const std::filesystem::path& arquivo,
                                                              std::string* motivo) {
    std::string porque;
    std::optional<std::vector<std::string>> cartoes;
    try {
        cartoes = lerCartoes(arquivo, TamanhoMaximoBaralho, porque);
    } catch (const std::exception& e) {
        porque = std::string("não pode ser lido (") + e.what() + ")";
    }
    if (!cartoes && motivo)
        *motivo = porque;
    return cartoes;
}

namespace {
// One line on standard error: the only way the simulator tells why it failed.
void avisar(const char* oque, const std::filesystem::path& arquivo, const std::string& motivo) {
    const std::u8string nome = arquivo.u8string();
    std::fprintf(stderr, "Vexa800 (simulado): %s %s %s\n", oque,
                 reinterpret_cast<const char*>(nome.c_str()), motivo.c_str());
}
} // namespace

bool Simulador::Inicializa(int porta) {
    // Checked before anything is recorded: appending to a pipe would block.
    if (!RegistroUtilizavel(cfg_.arquivoRegistro)) {
        avisar("o registro", cfg_.arquivoRegistro, "não é um arquivo comum");
        return false;
    }
    registrar("Inicializa " + std::to_string(porta));
    if (falha("Inicializa") || porta < ConstantesCartao::PortaMinima ||
        porta > ConstantesCartao::PortaMaxima)
        return false;
    usarBaralho_ = !cfg_.arquivoCartoes.empty();
    if (usarBaralho_) {
        std::string motivo;
        auto baralho = LerBaralho(cfg_.arquivoCartoes, &motivo);
        if (!baralho) {
            avisar("o baralho de cartões", cfg_.arquivoCartoes, motivo);
            return false;
        }
        baralho_ = std::move(*baralho);
    } else {
        baralho_.clear();
    }
    porta_ = porta;
    configurado_ = false;
    proximo_ = 0;
    return true;
}

void Simulador::Testa_Comunicacao(unsigned char* resposta) {
    registrar("Testa_Comunicacao");
    if (resposta)
        *resposta = (PortaAberta() && !falha("Testa_Comunicacao")) ? 1 : 0;
}

bool Simulador::Envia_Configuracao(unsigned char linhas, char sentido) {
    const unsigned char s = static_cast<unsigned char>(sentido);
    const std::string letra = (s > 32 && s < 127) ? std::string(1, sentido) : std::to_string(s);
    registrar("Envia_Configuracao " + std::to_string(linhas) + " " + letra);
    if (falha("Envia_Configuracao") || !PortaAberta() || linhas > ConstantesCartao::MaxLinhas ||
        (sentido != 'U' && sentido != 'B'))
        return false;
    configurado_ = true;
    linhas_ = linhas;
    proximo_ = 0; // a new configuration puts the whole deck back in the hopper
    passados_ = 0;
    return true;
}

bool Simulador::esperar() {
    cancelado_ = false;
    esperando_ = true;
    // The caller's events are handled in here; a handler may call
    // Cancela_Leitura or Finaliza, which end the wait.
    const bool chegou = espera_->Esperar(cfg_.intervaloMs);
    esperando_ = false;
    return chegou && !cancelado_;
}

void Simulador::Le_Cartao(unsigned char* lendo) {
    registrar("Le_Cartao");
    cartao_.reset();
    if (!lendo)
        return;
    // A second wait nested in the first, a closed port or no configuration:
    // there is nothing to read.
    if (esperando_ || !PortaAberta() || !configurado_) {
        *lendo = 0;
        return;
    }
    if (usarBaralho_ && proximo_ >= baralho_.size()) {
        *lendo = 0; // the hopper is empty: the reader stops by itself
        return;
    }
    if (!esperar()) {
        *lendo = 0;
        return;
    }
    if (!PortaAberta() || !configurado_) { // closed while waiting
        *lendo = 0;
        return;
    }
    cartao_ = usarBaralho_ ? baralho_.at(proximo_++) : cartaoAleatorio();
    ++passados_;
    // *lendo is left as the caller set it.
}

std::string Simulador::cartaoAleatorio() {
    const int linhas = linhas_ > 0 ? linhas_ : LinhasFormatoLivre;
    std::string texto(static_cast<std::size_t>(linhas) * ConstantesCartao::Colunas, '0');
    std::uniform_int_distribution<int> quarto(0, 3);
    for (char& c : texto)
        c = quarto(aleatorio_) == 0 ? '1' : '0';
    // About one card in ten has a cell read with error.
    if (std::uniform_int_distribution<int>(0, 9)(aleatorio_) == 0)
        texto[std::uniform_int_distribution<std::size_t>(0, texto.size() - 1)(aleatorio_)] = 'X';
    return texto;
}

bool Simulador::Recebe_Cartao(char* dados) {
    registrar("Recebe_Cartao");
    if (falha("Recebe_Cartao") || !dados || !cartao_ || cfg_.cartoesSemDados.count(passados_) != 0)
        return false;
    const std::size_t n =
        std::min(cartao_->size(), static_cast<std::size_t>(ConstantesCartao::MaxCelulas));
    std::memcpy(dados, cartao_->data(), n);
    dados[n] = '\0';
    return true;
}

void Simulador::Cancela_Leitura() {
    registrar("Cancela_Leitura");
    cancelado_ = true;
    if (esperando_)
        espera_->Interromper();
}

bool Simulador::Finaliza() {
    registrar("Finaliza");
    if (falha("Finaliza"))
        return false;
    porta_ = 0;
    configurado_ = false;
    cartao_.reset();
    if (esperando_) { // a wait still in progress ends without a card
        cancelado_ = true;
        espera_->Interromper();
    }
    return true;
}
