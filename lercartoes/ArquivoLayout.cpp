/*
 * Loads a layout file and turns each way it can fail into a Portuguese reason. File errors are
 * sorted out first, then the parser's refusal; only an accepted layout goes on to avisos, which
 * lists oddities that don't prevent loading.
 */
#include "ArquivoLayout.h"

#include "Argumentos.h"
#include "CargaArquivo.h"

#include "ConstantesCartao.h"
#include "Decodificador.h"
#include "TiposGrupo.h"

#include <algorithm>

namespace {
LayoutCarregado recusa(std::string motivo) {
    LayoutCarregado c;
    c.motivo = std::move(motivo);
    return c;
}

// Needs the raw bytes besides the parsed layout, because a mask cut short shows only in the number
// of lines.
std::vector<std::string> avisos(const LayoutArquivo& l, std::string_view bytes) {
    std::vector<std::string> a;
    // Lines as the reader counts them: LF ends a line, a last line may lack it.
    const auto linhas = static_cast<std::int64_t>(std::count(bytes.begin(), bytes.end(), '\n')) +
                        (!bytes.empty() && bytes.back() != '\n' ? 1 : 0);
    // The mask follows 5 lines plus 5 per group: with 2 groups, a 20-line file has 20 - 15 = 5
    // mask lines.
    const std::int64_t mascara = linhas - (5 + 5 * static_cast<std::int64_t>(l.NumGrupos));
    if (mascara < ConstantesCartao::TamanhoMascara)
        a.push_back("o arquivo termina dentro da máscara (" + std::to_string(mascara) + " de " +
                    std::to_string(ConstantesCartao::TamanhoMascara) +
                    " linhas): as quadrículas que faltam são lidas como não mascaradas");
    if (l.PortaSerial < ConstantesCartao::PortaMinima ||
        l.PortaSerial > ConstantesCartao::PortaMaxima)
        a.push_back("a porta serial (" + std::to_string(l.PortaSerial) + ") está fora de " +
                    FaixaDePortas() + ": ler precisa de --porta");
    if (l.FormaLeitura != 'U' && l.FormaLeitura != 'B') {
        // Unsigned, so that a byte above 0x7F is shown as a positive number: 0xC9 gives "byte
        // 201".
        const auto c = static_cast<unsigned char>(l.FormaLeitura);
        a.push_back(
            "a forma de leitura (" +
            (c > 0x20 && c < 0x7F ? std::string(1, l.FormaLeitura) : "byte " + std::to_string(c)) +
            ") não é U nem B: ler recusa este layout");
    }
    // Groups count from 1. The second bound keeps the index in range if NumGrupos exceeds the
    // maximum.
    for (int k = 1; k <= l.NumGrupos && k <= ConstantesCartao::MaxGrupos; ++k) {
        const TGrupo& g = l.Grupos[static_cast<std::size_t>(k)];
        if (g.Habilitado && !TiposGrupo::Buscar(g.Tipo))
            a.push_back("o grupo " + std::to_string(k) + " é do tipo " + std::to_string(g.Tipo) +
                        ", que não existe (0 a 10): não dá colunas");
    }
    if (Decodificador(l).Colunas().empty())
        a.push_back("nenhum grupo dá colunas: as linhas terão só cartao e erros");
    return a;
}
} // namespace

LayoutCarregado CarregarLayout(const QString& caminho) {
    CargaArquivo::Layout carga = CargaArquivo::LerLayout(caminho);
    using CargaArquivo::Falha;
    // Each failure returns here, so the parse result below is looked at only for a file that was
    // read.
    switch (carga.arquivo.falha) {
    case Falha::Nenhuma:
        break;
    case Falha::NaoExiste:
        return recusa("arquivo não encontrado.");
    case Falha::Pasta:
    case Falha::NaoComum:
        return recusa("não é um arquivo comum.");
    case Falha::Abertura:
        return recusa("não foi possível abrir o arquivo: " + carga.arquivo.motivo.toStdString());
    case Falha::Leitura:
        return recusa("erro de leitura do arquivo: " + carga.arquivo.motivo.toStdString());
    }
    const QByteArray& bytes = carga.arquivo.bytes;
    ResultadoLeitura& r = carga.leitura;
    if (!r.layout)
        return recusa(DescreverRecusa(r));
    LayoutCarregado c;
    c.layout = std::move(r.layout);
    // Reads the layout from c, since r's was just moved from. The view borrows carga's bytes,
    // which live until the return.
    c.avisos = avisos(*c.layout,
                      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return c;
}
