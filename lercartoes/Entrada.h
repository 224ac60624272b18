#pragma once

// The file a command reads its data from: a file named by the operator, or
// standard input ("-"). Opened with the refusal in Portuguese when it cannot
// be, then read in pieces, a failure said in Portuguese too.

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <string>

class Entrada {
public:
    // nome: the file, or "-" for standard input; papel: what it holds, for
    // the messages ("o arquivo de cartões"). Empty when open, else why not.
    std::string Abrir(const std::string& nome, const std::string& papel);

    bool DaEntradaPadrao() const { return padrao_; }
    // "a entrada padrão" or "o arquivo de cartões NOME".
    const std::string& Descricao() const { return descricao_; }
    // A regular file's size; 0 for standard input, a pipe or a device.
    std::uint64_t Tamanho() const { return tamanho_; }

    // Up to maximo bytes; 0 at the end; -1 on failure, Erro() saying why.
    std::ptrdiff_t Ler(char* destino, std::size_t maximo);
    const std::string& Erro() const { return erro_; }

private:
    QFile arquivo_;
    bool padrao_ = false;
    std::uint64_t tamanho_ = 0;
    std::string descricao_;
    std::string erro_;
};
