#pragma once

// Why Quadrel could not open a file, in the operator's words: the one place
// its message boxes take them from.

#include "CargaArquivo.h"

#include <QString>
#include <QStringList>

// Why the file could not be read ("O arquivo não existe.", ...); empty when it was.
QString MotivoArquivo(const CargaArquivo::Conteudo& arquivo);

// Why a layout file did not open: the file could not be read, or the reader
// refused it ("Linha 4: o número de grupos (11) deve estar entre 1 e 10.").
// Empty when it opened.
QString MotivoLayout(const CargaArquivo::Layout& carga);

// What a file that opened holds that no edit would give, in the words of
// "lercartoes verificar": a port outside COM 1 to COM 9, a type outside the
// table. The layout still opens, and a save writes those values back unchanged.
QStringList DuvidasDoLayout(const ResultadoLeitura& lido);
