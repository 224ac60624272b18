#pragma once

// A layout file read for the tool: the same reader as the configurator's,
// and a refusal described the same way.

#include "ArquivoConfiguracao.h"

#include <QString>

#include <optional>
#include <string>

struct LayoutCarregado {
    std::optional<LayoutArquivo> layout;
    std::string motivo; // Portuguese, when refused
};

// Only a regular file is opened (a pipe would keep the tool waiting), and
// only its first 16 MB are read, as the configurator does.
LayoutCarregado CarregarLayout(const QString& caminho);
