#pragma once

// The commands, each from its parsed options to the exit code.

#include "Argumentos.h"
#include "ArquivoConfiguracao.h"
#include "Aviso.h"

#include <optional>

#include <string>
#include <vector>

namespace CodigoSaida {
inline constexpr int Sucesso = 0;
inline constexpr int Falha = 1;  // the reader failed, or reading or writing failed while working;
                                 // verificar: a layout was refused
inline constexpr int Recusa = 2; // usage, a refused layout, card file or output file
// decodificar stopped by Ctrl-C where the program ends it itself (Windows), as
// a shell reports a program ended by that signal.
inline constexpr int Interrompido = 130;
} // namespace CodigoSaida

// The whole program once the application is made, from its parsed arguments.
int Executar(const Argumentos& argumentos);

int ComandoLer(const Opcoes& opcoes);
int ComandoDecodificar(const Opcoes& opcoes);
int ComandoVerificar(const Opcoes& opcoes);
int ComandoCorrigir(const Opcoes& opcoes);

class SaidaRespostas;
// After a failed write of rows: the output is dropped, and the exit code
// returned — quietly 0 when the reader of the pipe went away (as with
// "| head"), else 1 after saying why.
int FalhaDeGravacao(SaidaRespostas& saida);

// The layout named, or nothing after "NOME: recusado: motivo" on standard
// error: every command refuses a layout as verificar reports it.
std::optional<LayoutArquivo> CarregarOuAvisar(const std::string& nome);
