#pragma once

// A layout file read for the tool: the same reader as the configurator's,
// and a refusal described the same way; and the one wording of why a file
// named on the command line could not be read.

#include "ArquivoConfiguracao.h"
#include "CargaArquivo.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

struct LayoutCarregado {
    std::optional<LayoutArquivo> layout;
    std::string motivo; // Portuguese, when refused
    // What the configurator opens without a word but the reading cannot use
    // as it stands: the file cut inside its mask, a port outside 1 to 9, a
    // direction other than U or B, an enabled group of a type that gives no
    // column, no column at all. Portuguese, one line each.
    std::vector<std::string> avisos;
};

// Read as the configurator reads it (CargaArquivo): only a regular file, its
// first 16 MB, a failure to open or read it named in Portuguese.
LayoutCarregado CarregarLayout(const QString& caminho);

// Why a file could not be read, said of it (sujeito: "o arquivo", "o
// gabarito NOME"): "SUJEITO não existe", "... é uma pasta", "... não é um
// arquivo comum", "não foi possível abrir SUJEITO: motivo", "não foi possível
// ler SUJEITO: motivo". Empty when it was read.
std::string MotivoDoArquivo(const CargaArquivo::Conteudo& arquivo, const std::string& sujeito);
