/*
 * Turns a ResultadoCorrecao into CSV text appended to the caller's string, keeping no state
 * between calls. Cabecalho and the card and absent-student writers each repeat the same tests on
 * the result (registration, version, aprovacao, class column), so a column added or moved in one
 * must change alike in the others, or fields drift from their headings. The LinhaNotas overload
 * chooses between the two row writers; ListaDeRevisao builds a separate table of three columns.
 */
#include "CsvNotas.h"

#include "Correcao.h"
#include "Csv.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace CsvNotas {

namespace {

char marcaDecimal(char separador) {
    return separador == ';' ? ',' : '.';
}

// The longest 64-bit value takes 20 characters with its sign, so the buffer suffices and the error
// code needs no test.
void inteiro(std::string& saida, std::int64_t n) {
    char texto[24];
    saida.append(texto, std::to_chars(texto, texto + sizeof texto, n).ptr);
}

} // namespace

// Halves round away from zero: 0.125 is 12.5 cents, becomes 13 and is written 0.13, or 0,13 when
// marca is a comma.
void AcrescentarNumero(std::string& saida, double valor, char marca) {
    // Rounded to cents first, so that -0.001 is written as 0.00, not -0.00.
    double centavos = std::round(valor * 100);
    // Negative zero compares equal to 0, so this assignment drops its sign.
    if (centavos == 0)
        centavos = 0;
    char texto[400]; // the largest double in fixed notation, with its cents
    const auto [fim, erro] =
        std::to_chars(texto, texto + sizeof texto, centavos / 100, std::chars_format::fixed, 2);
    if (erro != std::errc()) { // not finite: an empty field rather than bytes never written
        return;
    }
    // to_chars ignores the locale and writes a point, which is the one character to replace.
    for (char* p = texto; p < fim; ++p)
        if (*p == '.')
            *p = marca;
    saida.append(texto, fim);
}

std::string Cabecalho(const ResultadoCorrecao& r, char separador) {
    std::string linha;
    const auto coluna = [&](std::string_view nome) {
        // The first name, "cartao", is not empty, so an empty linha means that no separator is due
        // yet.
        if (!linha.empty())
            linha += separador;
        Csv::AcrescentarCampo(linha, nome, separador);
    };
    coluna("cartao");
    if (!r.colunaInscricao.empty())
        coluna(r.colunaInscricao);
    for (const std::string& c : r.colunasTurma)
        coluna(Csv::CelulaDeCabecalho(c));
    // r.colunaVersao only decides whether the column exists; its heading is fixed.
    if (!r.colunaVersao.empty())
        coluna("versao");
    for (const char* nome : {"certas", "erradas", "brancas", "ilegiveis", "pontos", "nota"})
        coluna(nome);
    if (r.aprovacao)
        coluna("situacao");
    coluna("posicao");
    coluna("percentual");
    coluna("percentil");
    if (r.colunaDaTurma >= 0)
        coluna("posicao_turma");
    coluna("motivo");
    linha += Csv::FimDeLinha;
    return linha;
}

// c must come from r, because its turma and versaoIndice index r's tables. An optional column that
// is present writes its separator even without a value, which keeps the row aligned with the
// header.
void AcrescentarLinha(std::string& saida, const ResultadoCorrecao& r, const NotaCartao& c,
                      char separador) {
    Csv::AcrescentarCampo(saida, c.cartao, separador);
    if (!r.colunaInscricao.empty()) {
        saida += separador;
        Csv::AcrescentarCampo(saida, c.inscricao, separador);
    }
    for (std::size_t i = 0; i < r.colunasTurma.size(); ++i) {
        saida += separador;
        // A card not on the class list has turma -1 and leaves these cells empty. Otherwise the
        // student's row needs a cell for each of colunasTurma.
        if (c.turma >= 0)
            Csv::AcrescentarCampo(saida, r.turma[static_cast<std::size_t>(c.turma)][i], separador);
    }
    if (!r.colunaVersao.empty()) {
        saida += separador;
        Csv::AcrescentarCampo(saida, c.versao, separador);
    }
    // The usual separators never occur in a figure; any other goes through the quoting.
    const bool numeros = separador == ',' || separador == ';' || separador == '\t' ||
                         separador == '|' || separador == ' ';
    const char marca = marcaDecimal(separador);
    const auto figura = [&](auto escrever) {
        saida += separador;
        // The separator is already out, so the field stays empty. Leaving before escrever also
        // keeps Percentual from indexing maximos with a versaoIndice of -1.
        if (!c.corrigido)
            return;
        if (numeros) {
            escrever(saida);
        } else {
            // With '.' as the separator, 7.50 would itself contain it, so the figure is built
            // apart and written as a text field.
            std::string campo;
            escrever(campo);
            Csv::AcrescentarCampo(saida, campo, separador);
        }
    };
    for (const std::int32_t n : {c.certas, c.erradas, c.brancas, c.ilegiveis})
        figura([n](std::string& s) { inteiro(s, n); });
    figura([&](std::string& s) { AcrescentarNumero(s, c.pontos, marca); });
    figura([&](std::string& s) { AcrescentarNumero(s, c.nota, marca); });
    if (r.aprovacao)
        figura([&](std::string& s) { s += c.aprovado.value_or(false) ? "aprovado" : "reprovado"; });
    figura([&](std::string& s) { inteiro(s, c.posicao); });
    figura([&](std::string& s) { AcrescentarNumero(s, Percentual(r, c), marca); });
    figura([&](std::string& s) { AcrescentarNumero(s, c.percentil, marca); });
    // Does not use figura, because a graded card may still have no class rank: posicaoTurma 0
    // leaves the field empty.
    if (r.colunaDaTurma >= 0) {
        saida += separador;
        if (c.corrigido && c.posicaoTurma > 0)
            inteiro(saida, c.posicaoTurma);
    }
    saida += separador;
    // Written for ungraded cards too, since the reasons explain why a row has no figures.
    if (c.motivos)
        Csv::AcrescentarCampo(saida, TextoDosMotivos(c.motivos), separador);
    saida += Csv::FimDeLinha;
}

void AcrescentarAusente(std::string& saida, const ResultadoCorrecao& r, std::size_t aluno,
                        char separador) {
    // No card: the registration, the student's columns, and every other field empty.
    if (!r.colunaInscricao.empty()) {
        saida += separador;
        Csv::AcrescentarCampo(saida, r.inscricoesTurma[aluno], separador);
    }
    // Goes by the student's cells, not by colunasTurma, so the two must have equal length for the
    // later fields to line up.
    for (const std::string& valor : r.turma[aluno]) {
        saida += separador;
        Csv::AcrescentarCampo(saida, valor, separador);
    }
    // Counts the empty fields between the class list and "motivo": 6 from "certas" to "nota", 3
    // for "posicao", "percentual" and "percentil". With all the optional columns that is 1 + 6 + 1
    // + 3 + 1 = 12, with none of them 9.
    const std::size_t vazias = (r.colunaVersao.empty() ? 0 : 1) + 6 + (r.aprovacao ? 1 : 0) + 3 +
                               (r.colunaDaTurma >= 0 ? 1 : 0);
    saida.append(vazias, separador);
    saida += separador;
    Csv::AcrescentarCampo(saida, MotivoRevisao::Ausente, separador);
    saida += Csv::FimDeLinha;
}

void AcrescentarLinha(std::string& saida, const ResultadoCorrecao& r, const LinhaNotas& linha,
                      char separador) {
    if (linha.ausente)
        AcrescentarAusente(saida, r, linha.indice, separador);
    else
        AcrescentarLinha(saida, r, r.cartoes[linha.indice], separador);
}

std::string ListaDeRevisao(const ResultadoCorrecao& r, char separador) {
    std::string texto;
    const auto linha = [&](std::string_view a, std::string_view b, std::string_view c) {
        Csv::AcrescentarCampo(texto, a, separador);
        texto += separador;
        Csv::AcrescentarCampo(texto, b, separador);
        texto += separador;
        Csv::AcrescentarCampo(texto, c, separador);
        texto += Csv::FimDeLinha;
    };
    // The temporary string lives until the call ends, so linha can take it as a view.
    linha("cartao",
          r.colunaInscricao.empty() ? std::string("inscricao")
                                    : Csv::CelulaDeCabecalho(r.colunaInscricao),
          "motivo");
    for (const ItemRevisao& item : r.revisao)
        linha(item.cartao, item.inscricao, item.motivo);
    return texto;
}

} // namespace CsvNotas
