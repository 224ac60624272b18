/*
 * Turns a byte stream into rows of CSV fields, and guesses the separator from a first row. Proxima
 * drives the reader: fimDaLinha looks for the end of the row in the buffer, encher brings more
 * bytes when there is none yet, and dividir cuts the finished row into views over that same
 * buffer. The search state is kept relative to inicio_, so it survives both the buffer's moves and
 * a row arriving in pieces. A caller that must discover the separator peeks at the first row and
 * sets it before the first Proxima, since rows are split as they are read.
 */
#include "LeituraCsv.h"

#include <algorithm>
#include <cstring>

namespace Csv {

namespace {
constexpr std::string_view MarcaDeOrdem = "\xEF\xBB\xBF";
} // namespace

// "cartao;erros" gives ';'. A letter, digit, quote, line end or non-ASCII byte in that place gives
// 0, so "cartaoX" is no results header. The cast matters where char is signed: bytes from 0x80 up
// would compare as negative.
char SeparadorDeResultados(std::string_view primeiraLinha) {
    constexpr std::string_view Cartao = "cartao";
    if (primeiraLinha.size() <= Cartao.size() || primeiraLinha.substr(0, Cartao.size()) != Cartao)
        return 0;
    const char c = primeiraLinha[Cartao.size()];
    if (c == '"' || c == '\r' || c == '\n' || static_cast<unsigned char>(c) >= 0x80 ||
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return 0;
    return c;
}

// A doubled quote flips the state twice and so changes nothing. With "a;b";c,d the first ';' is
// inside quotes and the second one is returned.
char SeparadorDeLista(std::string_view primeiraLinha) {
    bool aspas = false;
    for (const char c : primeiraLinha) {
        if (c == '"')
            aspas = !aspas;
        else if (!aspas && (c == ',' || c == ';' || c == '\t'))
            return c;
    }
    return ',';
}

// The minimum keeps the doubling in encher working: a buffer of size 0 would stay at 0, and a
// request for no bytes would look like the end of the input.
LeitorCsv::LeitorCsv(Fonte fonte, std::size_t tamanhoBuffer)
    : fonte_(std::move(fonte)), buffer_(tamanhoBuffer < 16 ? 16 : tamanhoBuffer) {}

bool LeitorCsv::encher() {
    if (acabou_ || falhou_)
        return false;
    // The unread bytes move to the front before the buffer may grow, so it grows only when one row
    // fills it. Views handed out earlier are no longer valid after this.
    if (inicio_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + inicio_, fim_ - inicio_);
        fim_ -= inicio_;
        inicio_ = 0;
    }
    if (fim_ == buffer_.size())
        buffer_.resize(buffer_.size() * 2);
    const std::ptrdiff_t n = fonte_(buffer_.data() + fim_, buffer_.size() - fim_);
    if (n < 0) {
        falhou_ = true;
        return false;
    }
    if (n == 0) {
        acabou_ = true;
        return false;
    }
    fim_ += static_cast<std::size_t>(n);
    // The mark may arrive split over several reads, so the test waits until three bytes are there.
    if (primeira_ && (fim_ - inicio_ >= MarcaDeOrdem.size())) {
        primeira_ = false;
        if (std::string_view(buffer_.data() + inicio_, MarcaDeOrdem.size()) == MarcaDeOrdem) {
            inicio_ += MarcaDeOrdem.size();
            // What a search saw of the row so far was the mark's first bytes
            // (no quote, no line end): the row now starts after them.
            varrido_ = 0;
        }
    }
    return true;
}

std::size_t LeitorCsv::fimDaLinha(bool& aspas, std::int64_t& quebras) {
    const char* base = buffer_.data();
    // A row longer than one read (a pipe hands over a few kilobytes at a
    // time) is searched once: from where the last search stopped, with what
    // it had seen.
    std::size_t i = inicio_ + varrido_;
    if (!aspasVistas_) {
        const char* lf = static_cast<const char*>(std::memchr(base + i, '\n', fim_ - i));
        const std::size_t ate = lf ? static_cast<std::size_t>(lf - base) : fim_;
        const char* aspa = static_cast<const char*>(std::memchr(base + i, '"', ate - i));
        if (!aspa) {
            varridos_ += ate - i;
            aspas = false;
            quebras = 0;
            if (lf || acabou_)
                return ate;
            varrido_ = fim_ - inicio_;
            return std::string_view::npos;
        }
        varridos_ += static_cast<std::size_t>(aspa - base) - i;
        aspasVistas_ = true;
        // The quote itself is left for the loop below, which has to see it to set dentro_.
        i = static_cast<std::size_t>(aspa - base);
    }
    // A line end inside quotes belongs to the field.
    aspas = true;
    for (; i < fim_; ++i) {
        ++varridos_;
        const char c = base[i];
        if (c == '"') {
            dentro_ = !dentro_; // a doubled quote flips twice
        } else if (c == '\n') {
            if (!dentro_) {
                quebras = quebras_;
                return i;
            }
            ++quebras_;
        }
    }
    quebras = quebras_;
    varrido_ = fim_ - inicio_;
    if (!acabou_)
        return std::string_view::npos;
    // Reached only once the input has ended: until then the closing quote could still come.
    if (dentro_)
        defeito_ =
            "aspas abertas e não fechadas a partir da linha " + std::to_string(proximaLinha_);
    return fim_;
}

void LeitorCsv::dividir(char* inicio, char* fim, bool aspas,
                        std::vector<std::string_view>& campos) {
    campos.clear();
    if (fim > inicio && fim[-1] == '\r')
        --fim;
    if (!aspas) {
        // Fields are mostly a character or two: a plain loop beats a search call per field.
        const char sep = separador_;
        char* comeco = inicio;
        for (char* p = inicio; p < fim; ++p)
            if (*p == sep) {
                campos.emplace_back(comeco, static_cast<std::size_t>(p - comeco));
                comeco = p + 1;
            }
        // The last field has no separator after it, so "a;" gives two fields, the second one
        // empty.
        campos.emplace_back(comeco, static_cast<std::size_t>(fim - comeco));
        return;
    }
    // Quoted fields are unescaped in place: what is written never passes what is read.
    char* r = inicio;
    char* w = inicio;
    for (;;) {
        char* comeco = w;
        // With separator ';', "a""b";c becomes a"b and c. Text between a closing quote and the
        // separator is appended to the field: "ab"c gives abc.
        if (r < fim && *r == '"') {
            ++r;
            while (r < fim) {
                if (*r == '"') {
                    if (r + 1 < fim && r[1] == '"') {
                        *w++ = '"';
                        r += 2;
                        continue;
                    }
                    ++r;
                    break;
                }
                *w++ = *r++;
            }
        }
        while (r < fim && *r != separador_)
            *w++ = *r++;
        campos.emplace_back(comeco, static_cast<std::size_t>(w - comeco));
        if (r >= fim)
            return;
        ++r; // the separator
    }
}

std::string_view LeitorCsv::EspiarPrimeiraLinha() {
    for (;;) {
        // Taken again on each turn, because encher may move or reallocate the buffer.
        const char* base = buffer_.data();
        const void* lf = std::memchr(base + inicio_, '\n', fim_ - inicio_);
        if (lf || fim_ - inicio_ > MaximoLinha || !encher()) {
            std::size_t ate =
                lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - base) : fim_;
            if (ate > inicio_ && buffer_[ate - 1] == '\r')
                --ate;
            return std::string_view(buffer_.data() + inicio_, ate - inicio_);
        }
    }
}

bool LeitorCsv::Proxima(std::vector<std::string_view>& campos) {
    for (;;) {
        // A defect or a read error is final: later calls keep returning false.
        if (!defeito_.empty() || falhou_)
            return false;
        if (inicio_ == fim_ && !encher())
            return false;
        bool aspas = false;
        std::int64_t quebras = 0;
        const std::size_t fim = fimDaLinha(aspas, quebras);
        if (fim == std::string_view::npos) {
            // A row is a few kilobytes: a file without line ends (or a device
            // that never ends) is refused before it fills the memory.
            if (fim_ - inicio_ > MaximoLinha) {
                defeito_ = "a linha " + std::to_string(proximaLinha_) + " passa de " +
                           std::to_string(MaximoLinha) + " bytes sem terminar";
                return false;
            }
            // A false from encher at the end of the input is no failure: acabou_ is now set, and
            // the next search returns what is left as the last row.
            if (!encher() && falhou_)
                return false;
            continue;
        }
        // fimDaLinha has just found a quote left open, so the row is not handed out.
        if (!defeito_.empty())
            return false;
        char* base = buffer_.data();
        const std::size_t inicio = inicio_;
        // Steps over the LF; a last row without one ends at fim_, where there is nothing to skip.
        inicio_ = fim < fim_ ? fim + 1 : fim;
        varrido_ = 0;
        aspasVistas_ = dentro_ = false;
        quebras_ = 0;
        linha_ = proximaLinha_;
        proximaLinha_ += 1 + quebras;
        if (fim == inicio || (fim == inicio + 1 && base[inicio] == '\r'))
            continue; // an empty line
        dividir(base + inicio, base + fim, aspas, campos);
        return true;
    }
}

// The fields are copied into strings because the reader's views last only until the next Proxima.
// After a defect, the rows read before it stay in the table.
Tabela LerTabela(std::string_view texto, char separador) {
    Tabela t;
    LeitorCsv leitor(
        [&texto](char* destino, std::size_t maximo) -> std::ptrdiff_t {
            const std::size_t n = std::min(maximo, texto.size());
            if (n > 0) // an empty text may have no data at all
                std::memcpy(destino, texto.data(), n);
            // The captured view doubles as the read position: it shrinks with each read, and once
            // empty the source returns 0, the end of the input.
            texto.remove_prefix(n);
            return static_cast<std::ptrdiff_t>(n);
        },
        64 * 1024);
    leitor.DefinirSeparador(separador);
    std::vector<std::string_view> campos;
    while (leitor.Proxima(campos)) {
        t.linhas.emplace_back(campos.begin(), campos.end());
        t.numeros.push_back(leitor.Linha());
    }
    t.defeito = leitor.Defeito();
    return t;
}

} // namespace Csv
