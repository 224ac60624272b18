#include "LeitorBaralho.h"

#include "ConstantesCartao.h"

#include <algorithm>
#include <cstring>

namespace {

// Some editors start a UTF-8 text with it; it is no card text.
constexpr std::string_view MarcaDeOrdem = "\xEF\xBB\xBF";

// A full card, a CR and one more (after a byte-order mark on the first line):
// what a longer line holds beyond this never reaches its text.
constexpr std::size_t Guardados = ConstantesCartao::MaxCelulas + 2;

} // namespace

// A line's text: a leading byte-order mark of the first line and its CR
// removed, then cut to a full card.
std::string_view LeitorBaralho::cartao(std::string_view linha) {
    if (primeira_) {
        primeira_ = false;
        if (linha.substr(0, MarcaDeOrdem.size()) == MarcaDeOrdem)
            linha.remove_prefix(MarcaDeOrdem.size());
    }
    if (!linha.empty() && linha.back() == '\r')
        linha.remove_suffix(1);
    cortada_ = linha.size() > static_cast<std::size_t>(ConstantesCartao::MaxCelulas);
    return linha.substr(0, ConstantesCartao::MaxCelulas);
}

LeitorBaralho::LeitorBaralho(Fonte fonte, std::size_t tamanhoBuffer)
    : fonte_(std::move(fonte)), buffer_(std::max<std::size_t>(tamanhoBuffer, 1)) {}

void LeitorBaralho::guardar(const char* inicio, std::size_t tamanho) {
    const std::size_t guardados = Guardados + (primeira_ ? MarcaDeOrdem.size() : 0);
    longa_.append(inicio, std::min(tamanho, guardados - std::min(guardados, longa_.size())));
}

std::optional<std::string_view> LeitorBaralho::Proximo() {
    longa_.clear();
    bool comecada = false; // part of this line came with an earlier fill
    for (;;) {
        if (inicio_ < fim_) {
            const char* p = buffer_.data() + inicio_;
            const std::size_t n = fim_ - inicio_;
            if (const void* nl = std::memchr(p, '\n', n)) {
                const auto tamanho = static_cast<std::size_t>(static_cast<const char*>(nl) - p);
                inicio_ += tamanho + 1;
                if (!comecada)
                    return cartao(std::string_view(p, tamanho));
                guardar(p, tamanho);
                return cartao(longa_);
            }
            guardar(p, n);
            comecada = true;
            inicio_ = fim_;
        }
        if (acabou_) {
            // A file that holds only a byte-order mark holds no card.
            if (!comecada || (primeira_ && longa_ == MarcaDeOrdem))
                return std::nullopt;
            return cartao(longa_);
        }
        const std::ptrdiff_t lidos = fonte_(buffer_.data(), buffer_.size());
        inicio_ = 0;
        fim_ = lidos > 0 ? static_cast<std::size_t>(lidos) : 0;
        if (lidos < 0) {
            falhou_ = true;
            acabou_ = true;
            return std::nullopt;
        }
        if (lidos == 0)
            acabou_ = true;
    }
}
