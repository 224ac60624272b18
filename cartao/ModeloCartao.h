#pragma once

// The card layout the configurator edits. Plain C++ (no Qt): the file format
// code uses it too and is built where Qt is not available.

#include "ConstantesCartao.h"
#include "TiposGrupo.h"

#include <array>
#include <cstdint>
#include <string>

using ConstantesCartao::MaxGrupos;
using ConstantesCartao::TamanhoMascara;
inline constexpr int MaxTipo = TiposGrupo::MaxTipo;
inline constexpr int MaxDigitoVerificador = 4;

struct TGrupo {
    std::string Nome; // UTF-8
    std::int32_t LinhaInicial = 0;
    std::int32_t LinhaFinal = 0;
    std::int32_t Tipo = 0;
    bool Habilitado = false;

    friend bool operator==(const TGrupo&, const TGrupo&) = default;
};

// Groups 1 to 10; entry 0 is never used, so that group k is vet[k].
using vet = std::array<TGrupo, MaxGrupos + 1>;

// The cell mask: '0' a cell that is read, '1' a masked cell. Indexed 1 to TamanhoMascara
// as the file stores it; card line r, column c is the one mapping below.
class TMascara {
public:
    TMascara() { dados_.fill('\0'); }

    static constexpr int Indice(int r, int c) { return ConstantesCartao::Colunas * (r - 1) + c; }
    static constexpr bool LinhaNoCartao(int r) {
        return r >= 1 && r <= ConstantesCartao::MaxLinhas;
    }

    char& operator[](int i) { return dados_.at(static_cast<std::size_t>(i)); }
    char operator[](int i) const { return dados_.at(static_cast<std::size_t>(i)); }

    char& Celula(int r, int c) { return (*this)[Indice(r, c)]; }
    char Celula(int r, int c) const { return (*this)[Indice(r, c)]; }

    // All 12 cells of line r become x; a line outside the card is ignored.
    void DefinirLinha(int r, char x) {
        if (!LinhaNoCartao(r)) {
            ++linhasForaDoCartao_;
            return;
        }
        for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
            Celula(r, c) = x;
    }
    // Lines primeira..ultima (inclusive), clipped to the card.
    void DefinirLinhas(std::int64_t primeira, std::int64_t ultima, char x) {
        if (primeira <= ultima && (primeira < 1 || ultima > ConstantesCartao::MaxLinhas))
            ++linhasForaDoCartao_;
        const std::int64_t de = primeira < 1 ? 1 : primeira;
        const std::int64_t ate =
            ultima > ConstantesCartao::MaxLinhas ? ConstantesCartao::MaxLinhas : ultima;
        for (std::int64_t r = de; r <= ate; ++r)
            DefinirLinha(static_cast<int>(r), x);
    }
    void Preencher(char x) {
        for (int i = 1; i <= TamanhoMascara; ++i)
            (*this)[i] = x;
    }

    // Writes that asked for lines outside the card and were ignored. Editing
    // never asks for one; the tests watch this count to prove it.
    int LinhasForaDoCartao() const { return linhasForaDoCartao_; }

    // Two masks are equal when their cells are; the count above is no content.
    friend bool operator==(const TMascara& a, const TMascara& b) { return a.dados_ == b.dados_; }

private:
    std::array<char, TamanhoMascara + 1> dados_; // [0] unused
    int linhasForaDoCartao_ = 0;
};
