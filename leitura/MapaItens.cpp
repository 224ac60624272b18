/*
 * Learns what each decoded column can hold by probing the decoder, then answers questions about
 * values from what it learnt. The constructor decodes a blank card as the base, then each cell
 * twice: once as a read error to find the columns it feeds, once as a single mark to get the value
 * it gives. The other methods work only from these results, which do not change after
 * construction.
 */
#include "MapaItens.h"

#include "ConstantesCartao.h"

#include <algorithm>

MapaItens::MapaItens(const LayoutArquivo& layout, const Decodificador& decodificador) {
    const std::vector<std::string>& colunas = decodificador.Colunas();
    const int linhas = std::clamp(layout.NumLinhas, 0, ConstantesCartao::MaxLinhas);
    const std::string branco(static_cast<std::size_t>(ConstantesCartao::Colunas * linhas), '0');
    CartaoDecodificado base, sonda;
    decodificador.Decodificar(branco, base);
    itens_.resize(colunas.size());
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        itens_[i].nome = colunas[i];
        itens_[i].inscricao = colunas[i].find(':') == std::string::npos;
        itens_[i].vazio = std::string(base.Valor(i));
    }
    std::string cartao = branco;
    for (int r = 1; r <= linhas; ++r)
        for (int c = 1; c <= ConstantesCartao::Colunas; ++c) {
            const auto k = static_cast<std::size_t>(ConstantesCartao::Colunas * (r - 1) + (c - 1));
            cartao[k] = 'X';
            decodificador.Decodificar(cartao, sonda);
            std::vector<std::size_t> donos;
            for (std::size_t i = 0; i < itens_.size(); ++i)
                if (sonda.Valor(i) != base.Valor(i))
                    donos.push_back(i);
            cartao[k] = '1';
            decodificador.Decodificar(cartao, sonda);
            // Both lists grow together, so unicos[j] is the value given by celulas[j].
            for (const std::size_t i : donos) {
                itens_[i].celulas.emplace_back(r, c);
                itens_[i].unicos.emplace_back(sonda.Valor(i));
            }
            // The cell goes back to unmarked, so the next probe again differs from the blank in
            // one cell only.
            cartao[k] = '0';
        }
    for (ItemMapa& item : itens_)
        item.posicional =
            !item.vazio.empty() &&
            std::all_of(item.unicos.begin(), item.unicos.end(),
                        [&](const std::string& u) { return u.size() == item.vazio.size(); });
}

bool MapaItens::Aceita(std::size_t i, std::string_view valor) const {
    const ItemMapa& item = itens_.at(i);
    if (valor == item.vazio)
        return true;
    if (item.posicional) {
        if (valor.size() != item.vazio.size())
            return false;
        for (std::size_t p = 0; p < valor.size(); ++p) {
            if (valor[p] == item.vazio[p])
                continue;
            // Each position is checked alone, and the marks may come from different cells: with
            // blank "--" and single marks "1-" and "-2", "12" is accepted.
            const bool marca =
                std::any_of(item.unicos.begin(), item.unicos.end(), [&](const std::string& u) {
                    return u[p] != item.vazio[p] && u[p] == valor[p];
                });
            if (!marca)
                return false;
        }
        return true;
    }
    // The options in card order, each at most once.
    std::size_t p = 0;
    // Walks the options once, advancing p on a match. With A to E, "AC" is consumed to its end and
    // accepted; for "CA", A fails at the C, C matches, and p stops at 1 of 2.
    for (const std::string& u : item.unicos)
        if (!u.empty() && valor.substr(p, u.size()) == u)
            p += u.size();
    return p == valor.size() && !valor.empty();
}

std::string MapaItens::Descrever(std::size_t i) const {
    const ItemMapa& item = itens_.at(i);
    if (item.posicional) {
        std::string sinais;
        for (const std::string& u : item.unicos)
            for (std::size_t p = 0; p < u.size(); ++p)
                if (u[p] != item.vazio[p] && sinais.find(u[p]) == std::string::npos)
                    sinais += u[p];
        // Positions share most of their signs; each was collected once and is sorted for reading.
        std::sort(sinais.begin(), sinais.end());
        return std::to_string(item.vazio.size()) + " caracteres, cada um " +
               std::string(1, item.vazio.front()) + " (sem marca) ou um de " + sinais;
    }
    std::string texto;
    for (const std::string& u : item.unicos)
        texto += (texto.empty() ? "" : ", ") + u;
    return texto + (item.vazio.empty() ? " ou vazio (em branco)" : " ou " + item.vazio);
}

bool MapaItens::UmaMarca(std::size_t i) const {
    const ItemMapa& item = itens_.at(i);
    // An item fed by a single cell cannot have several marks, so it does not count.
    return !item.posicional && !item.inscricao && item.unicos.size() > 1;
}
