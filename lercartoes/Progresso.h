#pragma once

// Progress of a reading on standard error: on a terminal one line that is
// rewritten after every card (cards read, cards with error, cards per
// minute); otherwise one line per card, for a log.

#include <QElapsedTimer>

#include <cstdint>
#include <string>

class Progresso {
public:
    explicit Progresso(bool terminal);

    // Reading starts now: the pace counts from here.
    void Iniciar(const std::string& aviso);
    void Cartao(std::int64_t numero, int erros);
    // A card outside the format: one line of its own (the live line is drawn again after it).
    void ForaDoFormato(std::int64_t numero, const std::string& motivo);
    // Takes the live line off the screen, so that a row written to the same
    // terminal starts at its left edge; the next Cartao draws it again below.
    void Apagar();
    // Ends the live line, so that what follows starts on a line of its own.
    void Encerrar();

    std::int64_t Lidos() const { return lidos_; }
    std::int64_t ComErro() const { return comErro_; }
    std::int64_t ForaDoFormato() const { return foraDoFormato_; }

private:
    void mostrarLinha();

    bool terminal_;
    QElapsedTimer relogio_;
    std::int64_t lidos_ = 0;
    std::int64_t comErro_ = 0;
    std::int64_t foraDoFormato_ = 0;
    std::size_t largura_ = 0;
};
