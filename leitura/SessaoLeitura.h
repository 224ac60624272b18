#pragma once

// A reading session: the answers file that `lercartoes ler` writes and
// `corrigir` reads, one row per card, each on the disk before the next card
// is read (the same decoder, the same rows and the same output as ler), and
// beside it the card texts as read (NOME.cartoes.csv: card number and text),
// so that a card can be drawn again when it is reviewed. A session is
// continued only with the layout it was read by (its header is checked byte
// for byte, as `ler --anexar` checks it). Qt Core.

#include "ArquivoConfiguracao.h"
#include "Decodificador.h"
#include "MapaItens.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SaidaRespostas;

struct CartaoLido {
    std::int64_t numero = 0;
    int erros = 0;
    std::vector<std::string> valores; // one per column, as the row holds them
    std::string texto;                // the card text; empty when it was not kept
};

class SessaoLeitura {
public:
    SessaoLeitura();
    ~SessaoLeitura();

    // A new session file (an existing one is refused, as ler refuses it).
    // Empty when open, else the refusal in Portuguese.
    std::string Nova(const QString& caminho, const LayoutArquivo& layout, char separador);
    // An existing session of this layout, its cards read back; the next card
    // numbers on after its last row.
    std::string Continuar(const QString& caminho, const LayoutArquivo& layout);

    bool Aberta() const { return decodificador_ != nullptr; }

    // Decodes a card text by the layout and writes its row, on the disk when
    // it returns; then its text. Empty when the row is written, else why not.
    std::string Gravar(std::string_view texto);

    const std::vector<CartaoLido>& Cartoes() const { return cartoes_; }
    // The cards with a cell read with error.
    std::size_t ComErro() const { return comErro_; }
    std::int64_t ProximoNumero() const;

    const LayoutArquivo& Layout() const { return layout_; }
    const Decodificador& Decodificacao() const { return *decodificador_; }
    const MapaItens& Mapa() const { return *mapa_; }
    char Separador() const { return separador_; }
    // The header's fields as the file holds them ("cartao", "erros", the columns).
    const std::vector<std::string>& Cabecalho() const { return cabecalho_; }

    const QString& Caminho() const { return caminho_; }
    // The files beside the session: NOME.cartoes.csv, NOME.correcoes.csv.
    static QString ArquivoAoLado(const QString& sessao, const char* sufixo);

private:
    std::string abrir(const QString& caminho, const LayoutArquivo& layout, bool anexar);
    std::string lerCartoes();

    LayoutArquivo layout_;
    std::unique_ptr<Decodificador> decodificador_;
    std::unique_ptr<MapaItens> mapa_;
    std::unique_ptr<SaidaRespostas> saida_, textos_;
    std::vector<std::string> cabecalho_;
    std::vector<CartaoLido> cartoes_;
    CartaoDecodificado cartao_;
    QString caminho_;
    char separador_ = ',';
    std::size_t comErro_ = 0;
    std::int64_t gravados_ = 0;
};
