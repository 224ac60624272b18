#include "LeitorBaralho.h"

#include "ConstantesCartao.h"

#include <algorithm>
#include <cstring>

namespace {

// A line's text: its CR removed, then cut to a full card.
std::string_view cartao(std::string_view linha) {
    if (!linha.empty() && linha.back() == '\r')
        linha.remove_suffix(1);
    return linha.substr(0, ConstantesCartao::MaxCelulas);
}

// A full card, a CR and one more: what a longer line holds beyond this never
// reaches its text.
constexpr std::size_t Guardados = ConstantesCartao::MaxCelulas + 2;

} // namespace

LeitorBaralho::LeitorBaralho(Fonte fonte, std::size_t tamanhoBuffer)
    : fonte_(std::move(fonte)), buffer_(std::max<std::size_t>(tamanhoBuffer, 1)) {}

void LeitorBaralho::guardar(const char* inicio, std::size_t tamanho) {
    longa_.append(inicio, std::min(tamanho, Guardados - std::min(Guardados, longa_.size())));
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
        if (acabou_)
            return comecada ? std::optional(cartao(longa_)) : std::nullopt;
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
