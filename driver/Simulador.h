#pragma once

#include "Espera.h"

#include "ConstantesCartao.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

// Settings of the simulated reader. The exported library takes them from the
// VEXA800_* environment variables; the tests build them directly.
struct ConfiguracaoSimulador {
    std::filesystem::path arquivoCartoes; // deck: one card text per line; empty = random cards
    int intervaloMs = 1000;               // pause before each card
    std::set<std::string> falhas;         // names of the functions made to fail
    std::set<long> cartoesSemDados; // Recebe_Cartao fails for these cards (1 = the first after
                                    // the configuration was sent)
    std::filesystem::path arquivoRegistro; // every call appended as one line; empty = no record
    std::uint32_t semente = std::random_device{}();

    static ConfiguracaoSimulador DoAmbiente();
};

// A Vexa800 reader without hardware: the seven driver calls with the
// behaviour the reader test program relies on, cards taken from a deck file or
// made up at random. Plain C++: only the wait (Espera.h) knows the platform.
class Simulador {
public:
    static constexpr int LinhasFormatoLivre = 30;

    explicit Simulador(ConfiguracaoSimulador configuracao = {});

    // Takes new settings (the library rereads them at each Inicializa).
    void Configurar(ConfiguracaoSimulador configuracao);

    bool Inicializa(int porta);
    void Testa_Comunicacao(unsigned char* resposta);
    bool Envia_Configuracao(unsigned char linhas, char sentido);
    void Le_Cartao(unsigned char* lendo);
    bool Recebe_Cartao(char* dados);
    void Cancela_Leitura();
    bool Finaliza();

    bool PortaAberta() const { return porta_ != 0; }
    bool Esperando() const { return esperando_; }
    const std::vector<std::string>& Baralho() const { return baralho_; }

    // A deck is refused above this size: room for about 7,700 cards of 90
    // lines, and a wrong name (a disc image, a log) cannot fill the memory.
    static constexpr std::uintmax_t TamanhoMaximoBaralho = 8u * 1024u * 1024u;

    // Reads a deck file with lercartoes' deck reader (LeitorBaralho): one
    // card per line (LF or CR LF), each cut to 1080 characters; the line end
    // after the last card starts no card, and a UTF-8 byte-order mark at the
    // start is skipped. Only a regular file of
    // at most TamanhoMaximoBaralho bytes is read: a folder, a pipe or a
    // device gives nothing, and motivo (when given) says why, in Portuguese.
    static std::optional<std::vector<std::string>> LerBaralho(const std::filesystem::path& arquivo,
                                                              std::string* motivo = nullptr);

    // The record file can be appended to without blocking: none is set, or
    // the name is free (the file is created), or it is a regular file.
    static bool RegistroUtilizavel(const std::filesystem::path& arquivo);

private:
    void registrar(const std::string& linha) const;
    bool falha(const char* funcao) const;
    bool esperar();
    std::string cartaoAleatorio();

    ConfiguracaoSimulador cfg_;
    std::mt19937 aleatorio_;
    std::unique_ptr<Espera> espera_;
    int porta_ = 0; // 0 = closed
    bool configurado_ = false;
    int linhas_ = 0;
    std::vector<std::string> baralho_;
    bool usarBaralho_ = false;
    std::size_t proximo_ = 0;
    long passados_ = 0;                 // cards that passed since the configuration was sent
    std::optional<std::string> cartao_; // the card that has passed, until the next wait
    bool esperando_ = false;            // a wait is in progress
    bool cancelado_ = false;
};
