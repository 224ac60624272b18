/*
 * Reads the answers file again row by row and proves it is still the one that was graded. The
 * first Linha opens the file and takes the header; each row then passes from the CSV reader
 * through the UTF-8 conversion to the fingerprint. Linha catches a wrong card or field count at
 * once, but a changed answer shows only in Concluir, so rows already handed out stay provisional
 * until it returns true.
 */
#include "RespostasRelidas.h"

#include "Cp1252.h"
#include "TabelaDeEntrada.h"

bool TextoRespostas::Utf8(const std::vector<std::string_view>& cabecalho) {
    for (const std::string_view c : cabecalho)
        if (!EmUtf8(c))
            cp1252_ = true;
    return !cp1252_;
}

// Clearing guardados_ ends the views given for the previous row. On false, earlier fields of
// campos may already be replaced.
bool TextoRespostas::Converter(std::vector<std::string_view>& campos) {
    guardados_.clear();
    // Room for every field: the views below must not move with the strings.
    guardados_.reserve(campos.size());
    for (std::string_view& c : campos) {
        if (EmUtf8(c))
            continue;
        if (!cp1252_)
            return false;
        guardados_.push_back(Cp1252::ParaUtf8(c));
        c = guardados_.back();
    }
    return true;
}

void ImpressaoRespostas::Acrescentar(const std::vector<std::string_view>& campos) {
    constexpr std::uint64_t Primo = 1099511628211ull;
    std::uint64_t h = valor_;
    for (const std::string_view c : campos) {
        for (const char ch : c)
            h = (h ^ static_cast<unsigned char>(ch)) * Primo;
        // The field's end, so that "AB","C" and "A","BC" differ.
        h = (h ^ 0x100u) * Primo;
    }
    // 0x100 and 0x200 lie outside the byte range, so no character passes for an end mark; the row
    // mark keeps the rows "A" and "B" apart from one row "A","B".
    valor_ = (h ^ 0x200u) * Primo;
}

// r is kept by reference and must outlive this object.
RespostasRelidas::RespostasRelidas(std::string nome, char separador, std::uint64_t impressao,
                                   const ResultadoCorrecao& r)
    : nome_(std::move(nome)), separador_(separador), esperada_(impressao), r_(r) {}

std::string RespostasRelidas::mudou() const {
    return entrada_.Descricao() +
           " mudou durante a correção: as respostas lidas de novo para a planilha não são as "
           "corrigidas";
}

bool RespostasRelidas::abrir(std::string& erro) {
    if (std::string recusa = entrada_.Abrir(nome_, "o arquivo de respostas"); !recusa.empty()) {
        erro = std::move(recusa);
        return false;
    }
    leitor_ = std::make_unique<Csv::LeitorCsv>(
        [this](char* destino, std::size_t maximo) { return entrada_.Ler(destino, maximo); });
    leitor_->DefinirSeparador(separador_);
    std::vector<std::string_view> cabecalho;
    if (!leitor_->Proxima(cabecalho)) {
        erro = leitor_->Falhou()
                   ? "erro de leitura d" + entrada_.Descricao() + " (" + entrada_.Erro() + ")"
                   : mudou();
        return false;
    }
    texto_.Utf8(cabecalho);
    // Cannot fail here: a header field that is not UTF-8 has just set cp1252_.
    texto_.Converter(cabecalho);
    impressao_.Acrescentar(cabecalho);
    return true;
}

bool RespostasRelidas::Linha(std::size_t cartao, std::vector<std::string_view>& campos,
                             std::string& erro) {
    if (!leitor_ && !abrir(erro))
        return false;
    // After card 0 only card 1 is accepted; a repeat or a skip is refused before anything is read.
    if (cartao != proximo_ || cartao >= r_.cartoes.size()) {
        erro = "as respostas relidas foram pedidas fora de ordem";
        return false;
    }
    ++proximo_;
    if (!leitor_->Proxima(campos)) {
        erro = leitor_->Falhou()
                   ? "erro de leitura d" + entrada_.Descricao() + " (" + entrada_.Erro() + ")"
                   : mudou();
        return false;
    }
    // Converted before the number is compared and the row fingerprinted, since both expected
    // values come from converted text.
    if (campos.size() != r_.colunasRespostas.size() || !texto_.Converter(campos) ||
        campos.front() != r_.cartoes[cartao].cartao) {
        erro = mudou();
        return false;
    }
    impressao_.Acrescentar(campos);
    return true;
}

bool RespostasRelidas::Concluir(std::string& erro) {
    if (!leitor_)
        return true; // no row was asked for
    std::vector<std::string_view> campos;
    const bool mais = leitor_->Proxima(campos);
    // Checked first, because Proxima also returns false on a read error, which would otherwise
    // pass for the end.
    if (leitor_->Falhou()) {
        erro = "erro de leitura d" + entrada_.Descricao() + " (" + entrada_.Erro() + ")";
        return false;
    }
    if (mais || proximo_ != r_.cartoes.size() || impressao_.Valor() != esperada_) {
        erro = mudou();
        return false;
    }
    return true;
}
