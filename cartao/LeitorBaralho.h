#pragma once

// Reads a deck of card texts as a stream: one card per line, LF or CR LF, the
// line end after the last card starting no card, an empty line an empty card,
// a line cut to the 1080 characters of a full card, a UTF-8 byte-order mark at
// the start skipped. The one deck reader: `lercartoes decodificar` and the
// stand-in reader library both read their decks with it. Memory stays at one
// buffer whatever the deck's size. Plain C++.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LeitorBaralho {
public:
    // Fills destino with up to maximo bytes: the count, 0 at the end of the
    // input, or a negative number on a read error.
    using Fonte = std::function<std::ptrdiff_t(char* destino, std::size_t maximo)>;

    explicit LeitorBaralho(Fonte fonte, std::size_t tamanhoBuffer = 256 * 1024);

    // The next card's text, valid until the next call; nothing at the end of
    // the deck or after a read error.
    std::optional<std::string_view> Proximo();

    bool Falhou() const { return falhou_; }
    // The last card's line was longer than a full card: its text was cut.
    bool Cortada() const { return cortada_; }

private:
    void guardar(const char* inicio, std::size_t tamanho);
    std::string_view cartao(std::string_view linha);

    Fonte fonte_;
    std::vector<char> buffer_;
    std::size_t inicio_ = 0;
    std::size_t fim_ = 0;
    bool acabou_ = false;
    bool falhou_ = false;
    bool cortada_ = false;
    bool primeira_ = true; // the first line, which may start with a byte-order mark
    std::string longa_;    // a line that spans buffer fills, kept up to what decides its text
};
