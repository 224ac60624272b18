/*
 * Keeps the corrections made to a session's cards and works out, from the corrected values, which
 * cards need a look. The session itself is never altered: corrections are an ordered list,
 * replayed over the values as read when a card's state is first asked for. States and reasons are
 * caches, extended as cards arrive and dropped when a correction, a discard or an undo changes a
 * card. Carregar and Salvar move the list between memory and a file beside the session, and the
 * corrected answers are produced from the same states.
 */
#include "Revisao.h"

#include "Csv.h"
#include "GravacaoSegura.h"
#include "LeituraCsv.h"

#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <map>
#include <utility>

namespace {
// Salvar writes these names; Carregar passes over the first row without comparing it, but requires
// five fields in the others.
const char* Cabecalho[] = {"cartao", "item", "lido", "novo", "quando"};

bool contem(std::string_view valor, std::string_view sinais) {
    return valor.find_first_of(sinais) != std::string_view::npos;
}
} // namespace

Revisao::Revisao(const SessaoLeitura& sessao) : sessao_(sessao) {
    // A column named as the version, if any, is the version's.
    const std::vector<std::string>& c = sessao.Cabecalho();
    // versao_ counts items, without the two leading columns: a version in header column 4 gives 2.
    // The first match ends the search.
    for (std::size_t i = 2; i < c.size() && versao_ < 0; ++i)
        if (c[i].rfind("Versão", 0) == 0 || c[i].rfind("Versao", 0) == 0)
            versao_ = static_cast<std::ptrdiff_t>(i - 2);
}

std::string Revisao::Carregar() {
    const QString caminho = SessaoLeitura::ArquivoAoLado(sessao_.Caminho(), "correcoes");
    // Starts again from no corrections, so that a missing file, which is no error, leaves the
    // review empty and unaltered.
    correcoes_.clear();
    estados_.clear();
    indexar();
    revisarTudo();
    alterada_ = false;
    if (!QFileInfo::exists(caminho))
        return {};
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return "não foi possível ler " + caminho.toStdString() + ": " +
               f.errorString().toStdString();
    const QByteArray bytes = f.readAll();
    const Csv::Tabela t =
        Csv::LerTabela(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                       sessao_.Separador());
    if (!t.defeito.empty())
        return caminho.toStdString() + ": " + t.defeito;
    for (std::size_t i = 1; i < t.linhas.size(); ++i) {
        const std::vector<std::string>& l = t.linhas[i];
        std::int64_t n = 0;
        // A wrong number of fields or a card that is not a number refuses the file, naming the
        // line.
        if (l.size() != 5 ||
            std::from_chars(l[0].data(), l[0].data() + l[0].size(), n).ec != std::errc())
            return caminho.toStdString() + ": a linha " + std::to_string(t.numeros[i]) +
                   " não é uma correção";
        correcoes_.push_back({n, l[1], l[2], l[3], l[4]});
    }
    // The list has changed, so the index by card is made anew and whatever was cached without it
    // is dropped.
    estados_.clear();
    indexar();
    revisarTudo();
    return {};
}

namespace {
// A whole file written beside the session through the suite's save helper,
// over the one it replaces: never a truncated file under the name.
std::string gravarInteiro(const QString& caminho, const std::string& texto) {
    return GravacaoSegura::Salvar(caminho, QByteArrayView(texto.data(), qsizetype(texto.size())),
                                  GravacaoSegura::Existente::Substituir)
        .toStdString();
}
} // namespace

std::string Revisao::GravarRespostasCorrigidas() const {
    return gravarInteiro(SessaoLeitura::ArquivoAoLado(sessao_.Caminho(), "corrigidas"),
                         RespostasCorrigidas());
}

std::string Revisao::Salvar() {
    const QString caminho = SessaoLeitura::ArquivoAoLado(sessao_.Caminho(), "correcoes");
    const char s = sessao_.Separador();
    std::string texto;
    // The separator goes before each name except the first, when texto is still empty.
    for (const char* c : Cabecalho)
        Csv::AcrescentarCampo(texto += (texto.empty() ? "" : std::string(1, s)), c, s);
    texto += Csv::FimDeLinha;
    // The order of the list is kept in the file: on loading, a later correction still wins over an
    // earlier one and Desfazer still takes the last.
    for (const Correcao& c : correcoes_) {
        texto += std::to_string(c.cartao);
        for (const std::string* campo : {&c.item, &c.lido, &c.novo, &c.quando}) {
            texto += s;
            Csv::AcrescentarCampo(texto, *campo, s);
        }
        texto += Csv::FimDeLinha;
    }
    // alterada_ is cleared only once the file is written, so a failure leaves the corrections
    // counted as unsaved.
    if (std::string erro = gravarInteiro(caminho, texto); !erro.empty())
        return erro;
    alterada_ = false;
    return {};
}

std::string Revisao::Corrigir(std::size_t indice, std::size_t item, const std::string& valor,
                              const std::string& quando) {
    const CartaoLido& cartao = sessao_.Cartoes().at(indice);
    const MapaItens& mapa = sessao_.Mapa();
    // Checked before anything is stored, so a refusal leaves the review as it was.
    if (!mapa.Aceita(item, valor))
        return "\"" + valor + "\" não cabe em " + mapa.Itens()[item].nome + ": " +
               mapa.Descrever(item);
    // Compared with the value as corrected so far, while the record below keeps the value as read.
    // Read "?", corrected to "A" and then to "B", the second record says "?" to "B", and undoing
    // it brings "A" back.
    if (Valores(indice)[item] == valor)
        return "o valor de " + mapa.Itens()[item].nome + " já é \"" + valor + "\"";
    correcoes_.push_back(
        {cartao.numero, sessao_.Cabecalho()[item + 2], cartao.valores[item], valor, quando});
    porCartao_[cartao.numero].push_back(correcoes_.size() - 1);
    refazer(cartao.numero);
    alterada_ = true;
    return {};
}

std::string Revisao::Descartar(std::size_t indice, const std::string& motivo,
                               const std::string& quando) {
    if (motivo.empty())
        return "diga por que o cartão é descartado";
    if (Descartado(indice))
        return "o cartão já está descartado";
    const std::int64_t numero = sessao_.Cartoes().at(indice).numero;
    // Stored as a correction under a special item, so saving, undoing and replaying handle it like
    // the others. lido is empty because no value is replaced.
    correcoes_.push_back({numero, ItemDescarte, "", Descarte + motivo, quando});
    porCartao_[numero].push_back(correcoes_.size() - 1);
    refazer(numero);
    alterada_ = true;
    return {};
}

bool Revisao::Desfazer() {
    if (correcoes_.empty())
        return false;
    const std::int64_t cartao = correcoes_.back().cartao;
    correcoes_.pop_back();
    // The last correction of all is also the last of its card, as both lists are appended in the
    // same order. A card left without corrections loses its entry.
    if (std::vector<std::size_t>& l = porCartao_[cartao]; l.pop_back(), l.empty())
        porCartao_.erase(cartao);
    refazer(cartao);
    alterada_ = true;
    return true;
}

// States are made in row order up to the one asked for: with 3 made, asking for index 5 makes 3, 4
// and 5. The vector can grow here and shrink in refazer, so do not keep a returned reference
// across such calls.
const Revisao::Estado& Revisao::estado(std::size_t indice) const {
    static const std::vector<std::size_t> semCorrecoes;
    const std::vector<CartaoLido>& cartoes = sessao_.Cartoes();
    const std::vector<std::string>& cabecalho = sessao_.Cabecalho();
    while (estados_.size() <= indice) {
        const CartaoLido& cartao = cartoes.at(estados_.size());
        Estado e{cartao.valores, std::nullopt};
        const auto corrigido = porCartao_.find(cartao.numero);
        for (const std::size_t j :
             corrigido == porCartao_.end() ? semCorrecoes : corrigido->second) {
            // Applied in the order made, so the last value for an item stays. Items are matched by
            // column name; a name not in the header changes nothing.
            const Correcao& c = correcoes_[j];
            if (c.item == ItemDescarte)
                e.descarte =
                    c.novo.substr(std::min(c.novo.size(), std::string_view(Descarte).size()));
            for (std::size_t i = 2; i < cabecalho.size(); ++i)
                if (cabecalho[i] == c.item)
                    e.valores[i - 2] = c.novo;
        }
        estados_.push_back(std::move(e));
    }
    return estados_[indice];
}

// The cards after the changed one are made again when next asked for; a
// card number is the session's once, so only it and those after it can
// change (numbers grow with the rows).
void Revisao::refazer(std::int64_t cartao) {
    const std::vector<CartaoLido>& cartoes = sessao_.Cartoes();
    // With 10 states made and the card at row 4 changed, rows 0 to 3 are kept. A card whose state
    // was not yet made stops k at the size, and nothing is dropped.
    std::size_t k = 0;
    while (k < estados_.size() && cartoes[k].numero != cartao)
        ++k;
    estados_.resize(k);
    revisarTudo(); // a value or a discard changed: a registration may repeat or no longer
}

void Revisao::indexar() {
    porCartao_.clear();
    for (std::size_t j = 0; j < correcoes_.size(); ++j)
        porCartao_[correcoes_[j].cartao].push_back(j);
}

// Only empties the caches; the next Motivos finds none made and goes over all cards. alterados is
// left as it is, so rows not yet taken are still reported, and a row can appear there twice.
void Revisao::revisarTudo() const {
    motivos_.porCartao.clear();
    motivos_.inscricoes.clear();
    motivos_.revisar = 0;
}

const std::vector<std::string>& Revisao::Valores(std::size_t indice) const {
    return estado(indice).valores;
}

const std::optional<std::string>& Revisao::Descartado(std::size_t indice) const {
    return estado(indice).descarte;
}

// One card's reasons, on its corrected values and the registrations counted so far.
std::vector<Motivo> Revisao::motivosDe(std::size_t k) const {
    std::vector<Motivo> motivos;
    // A card set aside needs no review, whatever its values.
    if (Descartado(k))
        return motivos;
    const std::vector<ItemMapa>& itens = sessao_.Mapa().Itens();
    const std::vector<std::string>& valores = Valores(k);
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const std::string& v = valores[i];
        const auto item = static_cast<std::ptrdiff_t>(i);
        const std::string& nome = itens[i].nome;
        // A key card is held to read errors only. The tests form one chain, so an item gives at
        // most one reason.
        if (gabarito_) {
            if (contem(v, "?"))
                motivos.push_back({item, "erro de leitura em " + nome});
        } else if (itens[i].inscricao) {
            // An illegible registration is never counted in inscricoes, so it must be excluded
            // before the lookup. For a legible one, at() relies on Motivos having counted this
            // card already.
            if (contem(v, "-*?"))
                motivos.push_back({item, "inscrição ilegível (" + nome + ")"});
            else if (motivos_.inscricoes.at({i, v}).size() > 1)
                motivos.push_back({item, "inscrição repetida (" + nome + ")"});
        } else if (contem(v, "?")) {
            motivos.push_back({item, "erro de leitura em " + nome});
        } else if (item == versao_ && v == itens[i].vazio) {
            motivos.push_back({item, "versão ausente (" + nome + ")"});
        } else if (sessao_.Mapa().UmaMarca(i) && v.size() > 1) {
            motivos.push_back({item, "várias marcas em " + nome});
        }
    }
    return motivos;
}

const std::vector<std::vector<Motivo>>& Revisao::Motivos() const {
    const std::size_t n = sessao_.Cartoes().size();
    Motivos_& m = motivos_;
    const std::size_t inicio = m.porCartao.size();
    // Reasons already made are kept, and only the cards that came since are worked on; after
    // revisarTudo that means all of them.
    if (inicio == n)
        return m.porCartao;
    const std::vector<ItemMapa>& itens = sessao_.Mapa().Itens();
    // The new cards' registrations counted first; an earlier card whose
    // value one of them repeats for the first time is now repeated too.
    std::vector<std::size_t> repetidos;
    for (std::size_t k = inicio; k < n; ++k) {
        // Discarded cards are not counted, so discarding one of two cards with the same
        // registration clears the other.
        if (Descartado(k))
            continue;
        const std::vector<std::string>& valores = Valores(k);
        for (std::size_t i = 0; i < itens.size(); ++i)
            if (itens[i].inscricao && !contem(valores[i], "-*?")) {
                // The item is part of the key: the same number in two registration columns is not
                // a repetition.
                std::vector<std::size_t>& cartoes = m.inscricoes[{i, valores[i]}];
                cartoes.push_back(k);
                // If cards 0 to 2 are done and card 3 repeats card 0, the list becomes {0, 3} and
                // card 0 is noted. A third copy makes the size 3, when card 0 already has its
                // reason. Pairs within the new cards need no note, for their reasons are made
                // after the counting.
                if (cartoes.size() == 2 && cartoes[0] < inicio)
                    repetidos.push_back(cartoes[0]);
            }
    }
    m.porCartao.resize(n);
    for (std::size_t k = inicio; k < n; ++k) {
        m.porCartao[k] = motivosDe(k);
        m.revisar += m.porCartao[k].empty() ? 0 : 1;
        m.alterados.push_back(k);
    }
    for (const std::size_t k : repetidos) {
        std::vector<Motivo> novos = motivosDe(k);
        // The old state leaves the count before the new one enters, so revisar stays right even if
        // a card is noted twice through two registration columns.
        m.revisar -= m.porCartao[k].empty() ? 0 : 1;
        m.revisar += novos.empty() ? 0 : 1;
        m.porCartao[k] = std::move(novos);
        m.alterados.push_back(k);
    }
    return m.porCartao;
}

std::vector<std::size_t> Revisao::TomarAlterados() const {
    // Run first so that cards not yet reviewed are in the list; the exchange then empties it, and
    // each change is handed over once.
    Motivos();
    return std::exchange(motivos_.alterados, {});
}

std::size_t Revisao::ARevisar() const {
    Motivos();
    return motivos_.revisar;
}

std::vector<std::vector<std::string>> Revisao::LinhasCorrigidas() const {
    std::vector<std::vector<std::string>> linhas{sessao_.Cabecalho()};
    const std::vector<CartaoLido>& cartoes = sessao_.Cartoes();
    for (std::size_t k = 0; k < cartoes.size(); ++k) {
        // A discarded card is left out, so row numbers here do not match card indexes. The error
        // count is the one from the reading, even when the values were corrected.
        if (Descartado(k))
            continue;
        std::vector<std::string> l{std::to_string(cartoes[k].numero),
                                   std::to_string(cartoes[k].erros)};
        for (const std::string& v : Valores(k))
            l.push_back(v);
        linhas.push_back(std::move(l));
    }
    return linhas;
}

std::string Revisao::RespostasCorrigidas() const {
    const char s = sessao_.Separador();
    std::string texto = Csv::Cabecalho(sessao_.Decodificacao().Colunas(), s);
    const std::vector<std::vector<std::string>> linhas = LinhasCorrigidas();
    // Row 0 is skipped because the header has already been written by Csv::Cabecalho.
    for (std::size_t k = 1; k < linhas.size(); ++k) {
        for (std::size_t i = 0; i < linhas[k].size(); ++i) {
            if (i > 0)
                texto += s;
            Csv::AcrescentarCampo(texto, linhas[k][i], s);
        }
        texto += Csv::FimDeLinha;
    }
    return texto;
}
