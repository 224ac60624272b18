/*
 * Turns a libxlsxwriter error code into a Portuguese reason that the workbook's writer can show or
 * add to its own message, with an empty text for success.
 */
#include "PastaXlsx.h"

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
    // Codes without a phrase of their own keep the library's English text in brackets, so the
    // cause is still told.
    default:
        return std::string("erro ao montar a planilha (") + lxw_strerror(erro) + ")";
    }
}

} // namespace PastaXlsx
