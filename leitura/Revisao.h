#pragma once

// The review of a session: why a card needs a look (a read error, a
// registration illegible or repeated, the version missing, several marks
// where one is expected), the operator's corrections kept apart from what the
// reader read, in a file beside the session (NOME.correcoes.csv: card, item,
// read value, new value, when; a card set aside has the item "cartao" and the
// new value "descartar: " and the reason), and the answers as corrected, for
// the grading. The read rows are never rewritten. Qt Core.

#include "SessaoLeitura.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct Correcao {
    std::int64_t cartao = 0;
    std::string item; // the column's name as the header holds it; "cartao": set aside
    std::string lido;
    std::string novo;
    std::string quando; // local time, ISO 8601
};

struct Motivo {
    std::ptrdiff_t item = -1; // the column; -1: the card as a whole
    std::string texto;
};

class Revisao {
public:
    static constexpr const char* ItemDescarte = "cartao"; // no column is ever named so
    static constexpr const char* Descarte = "descartar: ";

    explicit Revisao(const SessaoLeitura& sessao);
    const SessaoLeitura& Sessao() const { return sessao_; }

    // The corrections file of the session, when there is one. Empty when read.
    std::string Carregar();
    // The whole file written again (atomically). Empty when saved.
    std::string Salvar();
    bool Alterada() const { return alterada_; }

    // A key read as cards: only read errors need a look (a key has no
    // registration, and two marks are an answer that wants both).
    void DefinirGabarito(bool gabarito) {
        gabarito_ = gabarito;
        revisarTudo();
    }
    bool Gabarito() const { return gabarito_; }

    // The column that names the exam version (-1: none).
    void DefinirColunaVersao(std::ptrdiff_t coluna) {
        versao_ = coluna;
        revisarTudo();
    }
    std::ptrdiff_t ColunaVersao() const { return versao_; }

    // A new value for an item of card `indice` (its place in the session);
    // refused (the reason in Portuguese) when the item cannot hold it.
    std::string Corrigir(std::size_t indice, std::size_t item, const std::string& valor,
                         const std::string& quando);
    std::string Descartar(std::size_t indice, const std::string& motivo, const std::string& quando);
    // Takes back the last correction; false when there is none.
    bool Desfazer();
    const std::vector<Correcao>& Correcoes() const { return correcoes_; }

    // The card's values after the corrections (valid until the next change
    // or the next card asked for).
    const std::vector<std::string>& Valores(std::size_t indice) const;
    // The reason it was set aside, when it was.
    const std::optional<std::string>& Descartado(std::size_t indice) const;
    // Per card, why it needs a look, on the corrected values (a card set aside
    // needs none). Kept as cards come: a card read adds its own reasons, and
    // an earlier card's when it repeats that card's registration; a
    // correction or a setting changed reviews the session again. Valid until
    // the next change or the next call.
    const std::vector<std::vector<Motivo>>& Motivos() const;
    // The cards whose reasons were made or changed since the last call, in
    // the order they were; every card after a correction or a setting changed.
    std::vector<std::size_t> TomarAlterados() const;
    // The cards with a reason.
    std::size_t ARevisar() const;

    // The header and the rows, corrected, of the cards not set aside: what
    // the grading takes, as a file of them would be read.
    std::vector<std::vector<std::string>> LinhasCorrigidas() const;
    // The same as a CSV, in the session's bytes (the rows as ler writes them).
    std::string RespostasCorrigidas() const;
    // That CSV beside the session (NOME.corrigidas.csv), replaced whole: what
    // a grading was made from, for corrigir to make it again. Empty when written.
    std::string GravarRespostasCorrigidas() const;

private:
    // Each card's corrected values and discard, kept as cards come and
    // corrections change, so that a list of thousands of cards is not
    // rebuilt from the corrections at every card read.
    struct Estado {
        std::vector<std::string> valores;
        std::optional<std::string> descarte;
    };
    const Estado& estado(std::size_t indice) const;
    void refazer(std::int64_t cartao); // after a change to that card's corrections
    void indexar();                    // porCartao_ made again from correcoes_

    // The reasons of the cards up to the last one asked for, and the cards
    // each legible registration value is on (cards set aside left out).
    struct Motivos_ {
        std::vector<std::vector<Motivo>> porCartao;
        std::map<std::pair<std::size_t, std::string>, std::vector<std::size_t>> inscricoes;
        std::vector<std::size_t> alterados;
        std::size_t revisar = 0;
    };
    std::vector<Motivo> motivosDe(std::size_t indice) const;
    void revisarTudo() const; // every card's reasons made again when next asked for

    const SessaoLeitura& sessao_;
    std::vector<Correcao> correcoes_;
    // Per card number, its corrections' places in correcoes_, in order.
    std::map<std::int64_t, std::vector<std::size_t>> porCartao_;
    mutable std::vector<Estado> estados_; // per card of the session, up to the last asked for
    mutable Motivos_ motivos_;
    std::ptrdiff_t versao_ = -1;
    bool alterada_ = false;
    bool gabarito_ = false;
};
