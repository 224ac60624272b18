#include "PastaXlsx.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

namespace PastaXlsx {

std::string Motivo(lxw_error erro) {
    switch (erro) {
    case LXW_NO_ERROR:
        return {};
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return "memória insuficiente";
    case LXW_ERROR_CREATING_XLSX_FILE:
        return "não foi possível criar o arquivo (pasta inexistente ou sem permissão de escrita?)";
    case LXW_ERROR_CREATING_TMPFILE:
        return "não foi possível criar um arquivo temporário";
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return "não foi possível escrever o arquivo (disco cheio?)";
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
        return "a planilha comporta no máximo " + std::to_string(LinhasDeDados) +
               " linhas de dados";
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return "um texto passa de 32767 caracteres, o máximo de uma célula";
    default:
        return std::string("erro ao montar a planilha (") + lxw_strerror(erro) + ")";
    }
}

std::string NomeTemporario(const std::string& caminho) {
    const std::filesystem::path final(caminho);
    std::random_device aleatorio;
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        char sufixo[16];
        std::snprintf(sufixo, sizeof sufixo, "%08x", static_cast<unsigned>(aleatorio()));
        const std::filesystem::path nome =
            final.parent_path() / ("." + final.filename().string() + "." + sufixo + ".parcial");
        std::error_code erro;
        if (!std::filesystem::exists(std::filesystem::symlink_status(nome, erro)))
            return nome.string();
    }
    return (final.parent_path() / ("." + final.filename().string() + ".parcial")).string();
}

std::string DarNome(const std::string& temporario, const std::string& caminho) {
    std::error_code erro;
    std::filesystem::rename(temporario, caminho, erro);
    if (!erro)
        return {};
    std::filesystem::remove(temporario);
    return "não foi possível dar o nome ao arquivo: " + erro.message();
}

} // namespace PastaXlsx
