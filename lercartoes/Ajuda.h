#pragma once

#include "Argumentos.h"

#include <string>

// The --help text of the program (Comando::Nenhum) or of one command.
std::string TextoAjuda(Comando comando);
