#pragma once

// Where the rows go: standard output, a new file, or an existing file of the
// same layout to which they are appended. A file is never overwritten.

#include <QFile>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class SaidaCsv {
public:
    // Opens the output and writes the header where it belongs (synchronized
    // with the disk). Empty when done, else the refusal in Portuguese.
    std::string Abrir(const std::optional<std::string>& caminho, bool anexar,
                      const std::string& cabecalho, char separador);

    // The number of the first card to write: 1, or after the appended file's last row.
    std::int64_t ProximoNumero() const { return proximo_; }

    // Writes all the bytes; with sincronizar they are on the disk when it
    // returns true. On false, Erro() says why.
    bool Gravar(std::string_view bytes, bool sincronizar);

    std::string Erro() const { return erro_; }
    // "no arquivo X" or "na saída padrão", for the summaries.
    std::string Descricao() const { return descricao_; }

private:
    std::string abrirNovo(const QString& caminho, const std::string& cabecalho);
    std::string abrirAnexo(const QString& caminho, const std::string& cabecalho, char separador);

    QFile arquivo_;
    std::int64_t proximo_ = 1;
    std::string erro_;
    std::string descricao_ = "na saída padrão";
};
