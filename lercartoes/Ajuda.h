#pragma once

#include "Argumentos.h"

// The --help text of the program (Comando::Nenhum) or of one command.
const char* TextoAjuda(Comando comando);
