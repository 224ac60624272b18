/*
 * Builds the text of the results file in memory and decides whether an existing file can take more
 * rows; opening, reading and writing files is left to the caller. Header cells, numbers and values
 * needing quotes go through AcrescentarCampo, while rows free of special characters take a faster
 * copy. ConferirAnexo works from the other side, reading the last row's first field to find the
 * next number. The functions share no state, so header, rows and check must be given the same
 * separator.
 */
#include "Csv.h"

#include <charconv>
#include <cstdint>

namespace Csv {

namespace {

// 24 characters hold any 64-bit integer, at most 20 with its sign, without allocating. Texto()
// points into the object, so the view must not outlive it.
struct Numero {
    char texto[24];
    std::size_t tamanho;
    explicit Numero(std::int64_t n)
        : tamanho(static_cast<std::size_t>(std::to_chars(texto, texto + sizeof texto, n).ptr -
                                           texto)) {}
    std::string_view Texto() const { return {texto, tamanho}; }
};

bool precisaAspas(std::string_view campo, char separador) {
    // A whole row's values are looked at at once: a search per character.
    return campo.find(separador) != campo.npos || campo.find('"') != campo.npos ||
           campo.find('\r') != campo.npos || campo.find('\n') != campo.npos;
}

} // namespace

bool SeparadorValido(char separador) {
    // Where char is signed, a byte of 0x80 or more is negative and would pass the ASCII test
    // without this cast.
    const auto c = static_cast<unsigned char>(separador);
    return c != 0 && c < 0x80 && separador != '"' && separador != '\r' && separador != '\n';
}

std::optional<char> SeparadorDoTexto(std::string_view texto) {
    if (texto == "tab" || texto == "\\t")
        return '\t';
    if (texto.size() != 1 || !SeparadorValido(texto[0]))
        return std::nullopt;
    return texto[0];
}

void AcrescentarCampo(std::string& saida, std::string_view campo, char separador) {
    if (!precisaAspas(campo, separador)) {
        saida += campo;
        return;
    }
    saida += '"';
    // With its inner quote doubled, a"b is written as "a""b".
    for (const char c : campo) {
        if (c == '"')
            saida += '"';
        saida += c;
    }
    saida += '"';
}

std::string CelulaDeCabecalho(std::string_view nome) {
    constexpr std::string_view Perigosos = "=+-@\t\r'";
    if (!nome.empty() && Perigosos.find(nome.front()) != std::string_view::npos)
        return "'" + std::string(nome);
    return std::string(nome);
}

std::string Cabecalho(const std::vector<std::string>& colunas, char separador) {
    std::string linha;
    // Even the fixed names may need quotes: the separator can be a letter, such as 'a'.
    AcrescentarCampo(linha, "cartao", separador);
    linha += separador;
    AcrescentarCampo(linha, "erros", separador);
    for (const std::string& coluna : colunas) {
        linha += separador;
        AcrescentarCampo(linha, CelulaDeCabecalho(coluna), separador);
    }
    linha += FimDeLinha;
    return linha;
}

void AcrescentarLinha(std::string& saida, std::int64_t numero, const CartaoDecodificado& cartao,
                      char separador) {
    // A separator may be a digit: the numbers go through the quoting too.
    AcrescentarCampo(saida, Numero(numero).Texto(), separador);
    saida += separador;
    AcrescentarCampo(saida, Numero(cartao.Erros()).Texto(), separador);
    const std::string_view valores = cartao.Valores();
    // Tested on the values joined together: one special character sends the whole row through the
    // quoting.
    if (precisaAspas(valores, separador)) {
        for (std::size_t i = 0; i < cartao.Quantidade(); ++i) {
            saida += separador;
            AcrescentarCampo(saida, cartao.Valor(i), separador);
        }
    } else {
        // No value needs quotes (almost every row): the row's room is taken
        // once, and each value copied after its separator. Values are a
        // character or two: a plain copy, not a library call per value.
        const std::size_t antes = saida.size();
        // Exactly one separator per value plus the characters: values A, empty and BC take 3 + 3
        // bytes, as in ;A;;BC. Fins() must therefore have Quantidade() entries, the last one at
        // the values' end.
        saida.resize(antes + valores.size() + cartao.Quantidade());
        char* p = saida.data() + antes;
        const char* q = valores.data();
        for (const std::uint32_t fim : cartao.Fins()) {
            *p++ = separador;
            // q carries on from the previous value's end, so an empty value copies nothing.
            for (const char* const f = valores.data() + fim; q != f; ++q)
                *p++ = *q;
        }
    }
    saida += FimDeLinha;
}

Anexo ConferirAnexo(std::string_view cabecalho, char separador, std::uint64_t tamanho,
                    std::string_view inicio, std::string_view fim) {
    Anexo a;
    if (tamanho == 0) {
        a.aceito = true;
        a.escreverCabecalho = true;
        return a;
    }
    if (inicio.substr(0, cabecalho.size()) != cabecalho) {
        a.motivo = "o cabeçalho do arquivo não é o deste layout (com este separador)";
        return a;
    }
    if (fim.size() < FimDeLinha.size() ||
        fim.substr(fim.size() - FimDeLinha.size()) != FimDeLinha) {
        a.motivo = "a última linha do arquivo está incompleta";
        return a;
    }
    // The header matched and nothing follows it: numbering stays at 1.
    if (tamanho == cabecalho.size()) {
        a.aceito = true;
        return a;
    }
    const std::string_view corpo = fim.substr(0, fim.size() - FimDeLinha.size());
    // With the final row end cut off, the last one left closes the row before. If none is found,
    // the last row starts before the bytes given.
    const std::size_t antes = corpo.rfind(FimDeLinha);
    if (antes == std::string_view::npos) {
        a.motivo = "a última linha do arquivo é longa demais";
        return a;
    }
    const std::string_view ultima = corpo.substr(antes + FimDeLinha.size());
    const std::string_view campo = ultima.substr(0, ultima.find(separador));
    std::int64_t numero = 0;
    const auto [ptr, erro] = std::from_chars(campo.data(), campo.data() + campo.size(), numero);
    // The whole field must be digits, so 12x is refused; the largest integer is too, as adding 1
    // would overflow. A last row 41;0;A gives 42.
    if (campo.empty() || erro != std::errc() || ptr != campo.data() + campo.size() || numero < 1 ||
        campo.front() == '-' || numero == INT64_MAX) {
        a.motivo = "a última linha do arquivo não começa com o número de um cartão";
        return a;
    }
    a.aceito = true;
    a.proximoNumero = numero + 1;
    return a;
}

} // namespace Csv
