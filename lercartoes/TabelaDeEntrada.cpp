/*
 * Turns a file's bytes into a table step by step: load, size check, encoding, separator, parsing.
 * A step that fails returns at once with erro set and tabela empty, while a change of encoding
 * only adds to avisos. The separator is sought after the byte-order mark is gone and the text is
 * UTF-8.
 */
#include "TabelaDeEntrada.h"

#include "CargaArquivo.h"
#include "Cp1252.h"
#include "LayoutCarregado.h"

#include <QByteArrayView>
#include <QFileInfo>

namespace {
// Read whole; a class list of two million students takes about a hundred
// megabytes. Larger files are refused, with their size.
constexpr qint64 TamanhoMaximoTabela = 256 * 1024 * 1024;
} // namespace

bool EmUtf8(std::string_view texto) {
    return QByteArrayView(texto.data(), static_cast<qsizetype>(texto.size())).isValidUtf8();
}

TabelaDeEntrada LerTabelaDeEntrada(const std::string& nome, const std::string& papel,
                                   bool deResultados) {
    TabelaDeEntrada r;
    // The extra byte tells a file of exactly 268435456 bytes, accepted, from a longer one.
    const CargaArquivo::Conteudo c =
        CargaArquivo::LerArquivo(QString::fromStdString(nome), TamanhoMaximoTabela + 1);
    if (c.falha != CargaArquivo::Falha::Nenhuma) {
        r.erro = MotivoDoArquivo(c, papel + " " + nome);
        return r;
    }
    if (c.bytes.size() > TamanhoMaximoTabela) {
        r.erro = papel + " " + nome + " tem " +
                 std::to_string(QFileInfo(QString::fromStdString(nome)).size()) +
                 " bytes, mais que o máximo de " + std::to_string(TamanhoMaximoTabela) + " bytes";
        return r;
    }
    std::string_view texto(c.bytes.constData(), static_cast<std::size_t>(c.bytes.size()));
    if (texto.substr(0, 3) == "\xEF\xBB\xBF")
        texto.remove_prefix(3);
    // Declared out here because texto points into it until the parsing below is done.
    std::string convertido;
    // One invalid sequence anywhere converts the whole text: "é" stored as the lone byte E9 before
    // ";" is enough. Plain ASCII passes unchanged.
    if (!EmUtf8(texto)) {
        r.avisos.push_back(papel + " " + nome +
                           " não está em UTF-8: lido como Windows-1252 (o \"CSV\" do Excel)");
        convertido = Cp1252::ParaUtf8(texto);
        texto = convertido;
    }
    // Without a line end, find_first_of gives npos and the whole text is the header.
    const std::string_view primeira = texto.substr(0, texto.find_first_of("\r\n"));
    char separador = Csv::SeparadorDeLista(primeira);
    if (deResultados) {
        separador = Csv::SeparadorDeResultados(primeira);
        if (!separador) {
            r.erro = papel + " " + nome +
                     " não é um CSV do lercartoes: o cabeçalho deve começar com \"cartao\" e o "
                     "separador";
            return r;
        }
    }
    Csv::Tabela t = Csv::LerTabela(texto, separador);
    if (!t.defeito.empty()) {
        r.erro = papel + " " + nome + ": " + t.defeito;
        return r;
    }
    r.tabela = std::move(t);
    return r;
}
