#pragma once

// The configuration file: Windows-1252 text, one value per line, CR LF after
// every line, 5 + 5n + 1081 lines for n groups. Pure code over bytes.

#include "ModeloCartao.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LayoutArquivo {
    std::int32_t PortaSerial = 1;
    char FormaLeitura = 'B';
    std::int32_t NumLinhas = 1;
    std::int32_t NumGrupos = 1;
    std::int32_t DigitoVerificador = 0;
    vet Grupos{};
    TMascara Mascara;

    friend bool operator==(const LayoutArquivo&, const LayoutArquivo&) = default;
};

// The default card: one unnamed, enabled group of type 0 on line 1, check
// digit 0. The reader's settings and the mask are no part of it and come from
// `atual`, as do the unused group entries.
inline LayoutArquivo CartaoPadrao(LayoutArquivo atual) {
    atual.NumLinhas = 1;
    atual.NumGrupos = 1;
    atual.DigitoVerificador = 0;
    atual.Grupos[1] = TGrupo{std::string(), 1, 1, 0, true};
    return atual;
}

// What a file that was read holds and a reader of cards cannot use as it
// stands; the layout keeps those values unchanged. Each program words them.
struct Observacao {
    enum class Tipo {
        MascaraIncompleta, // the file ends inside its mask: valor, the mask lines it holds
        PortaForaDaFaixa,  // valor, the port
        FormaDesconhecida, // a reading direction other than U or B: valor, its byte
        TipoForaDaTabela,  // group `grupo` has type valor, which the table lacks
    };
    Tipo tipo;
    int valor = 0;
    int grupo = 0;

    friend bool operator==(const Observacao&, const Observacao&) = default;
};

struct ResultadoLeitura {
    std::optional<LayoutArquivo> layout; // set only when the whole file is valid
    int linhaErro = 0;                   // 1-based line where reading failed
    std::string motivo;                  // why, in Portuguese (UTF-8), with the values concerned
    std::vector<Observacao> observacoes; // when read, in the file's order
};

// Interprets a whole file's bytes (opening the file is CargaArquivo's). Only
// a complete, consistent layout is returned: a group count of 1 to 10,
// groups that cover lines 1 to their end without gap or overlap, ending at
// line 90 at the latest. The card's line count is taken from the last group.
// Other out-of-range values (type, check digit, port, direction, mask
// characters) are kept as they are so that they are written back unchanged.
// Missing trailing mask lines read as '0'. A file that starts with UTF-8's
// byte-order mark (a Windows editor's "UTF-8") is read with UTF-8 names.
ResultadoLeitura InterpretarConfiguracao(std::string_view bytes);

// Why a file was refused, for the operator, in UTF-8: "Linha N: motivo.",
// e.g. "Linha 4: o número de grupos (11) deve estar entre 1 e 10.". Empty
// when the file was read.
std::string DescreverRecusa(const ResultadoLeitura& r);

// The file's bytes for a layout, groups 1 to NumGrupos.
std::string EscreverConfiguracao(const LayoutArquivo& layout);

// Parses a line as a 32-bit integer: optional blanks around an optional minus
// sign and decimal digits. Anything else, an empty line included, fails.
std::optional<std::int32_t> LerInteiro(std::string_view linha);
