/*
 * Writes each message as one prefixed line, flushed at once.
 */
#include "Aviso.h"

#include <cstdio>

void Avisar(const std::string& mensagem) {
    std::fprintf(stderr, "lercartoes: %s\n", mensagem.c_str());
    std::fflush(stderr);
}
