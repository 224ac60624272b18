/*
 * Loads a layout file and sorts the outcome into a usable layout with warnings or a reason for
 * refusal. CarregarLayout takes the reader's result, words a file failure through MotivoDoArquivo,
 * and passes an accepted layout to the warning builder. Warnings never refuse a layout: they say
 * what reading it will lack.
 */
#include "LayoutCarregado.h"

#include "Argumentos.h"
#include "ConstantesCartao.h"
#include "Decodificador.h"

namespace {

// What the reader saw in the file, in the tool's words: what the reading
// cannot use as it stands.
std::vector<std::string> avisos(const ResultadoLeitura& r) {
    // Requires a layout to be present; CarregarLayout calls this only in the branch where it is.
    const LayoutArquivo& l = *r.layout;
    std::vector<std::string> a;
    for (const Observacao& o : r.observacoes) {
        switch (o.tipo) {
        case Observacao::Tipo::MascaraIncompleta:
            a.push_back("o arquivo termina dentro da máscara (" + std::to_string(o.valor) + " de " +
                        std::to_string(ConstantesCartao::TamanhoMascara) +
                        " linhas): as quadrículas que faltam são lidas como não mascaradas");
            break;
        case Observacao::Tipo::PortaForaDaFaixa:
            a.push_back("a porta serial (" + std::to_string(o.valor) + ") está fora de " +
                        FaixaDePortas() + ": ler precisa de --porta");
            break;
        case Observacao::Tipo::FormaDesconhecida:
            // A printable character is shown as itself, anything else, the space included, by
            // number: 65 gives "A", 10 gives "byte 10".
            a.push_back("a forma de leitura (" +
                        (o.valor > 0x20 && o.valor < 0x7F
                             ? std::string(1, static_cast<char>(o.valor))
                             : "byte " + std::to_string(o.valor)) +
                        ") não é U nem B: ler recusa este layout");
            break;
        case Observacao::Tipo::TipoForaDaTabela:
            // A disabled group gives no column anyway.
            if (l.Grupos[static_cast<std::size_t>(o.grupo)].Habilitado)
                a.push_back("o grupo " + std::to_string(o.grupo) + " é do tipo " +
                            std::to_string(o.valor) + ", que não existe (0 a 10): não dá colunas");
            break;
        }
    }
    // Builds the real decoding plan just to count its columns, so this warning follows the same
    // rules for skipping groups as the decoding does.
    if (Decodificador(l).Colunas().empty())
        a.push_back("nenhum grupo dá colunas: as linhas terão só cartao e erros");
    return a;
}

} // namespace

std::string MotivoDoArquivo(const CargaArquivo::Conteudo& arquivo, const std::string& sujeito) {
    using CargaArquivo::Falha;
    switch (arquivo.falha) {
    case Falha::Nenhuma:
        break;
    case Falha::NaoExiste:
        return sujeito + " não existe";
    case Falha::Pasta:
        return sujeito + " é uma pasta";
    case Falha::NaoComum:
        return sujeito + " não é um arquivo comum";
    case Falha::Abertura:
        return "não foi possível abrir " + sujeito + ": " + arquivo.motivo.toStdString();
    case Falha::Leitura:
        return "não foi possível ler " + sujeito + ": " + arquivo.motivo.toStdString();
    }
    return {};
}

LayoutCarregado CarregarLayout(const QString& caminho) {
    CargaArquivo::Layout carga = CargaArquivo::LerArquivoLayout(caminho);
    LayoutCarregado c;
    // The file's own failure is tested first, as it explains better than a refused content why
    // there is no layout.
    if (carga.arquivo.falha != CargaArquivo::Falha::Nenhuma)
        c.motivo = MotivoDoArquivo(carga.arquivo, "o arquivo") + ".";
    else if (!carga.leitura.layout)
        c.motivo = DescreverRecusa(carga.leitura);
    else
        c.avisos = avisos(carga.leitura);
    // Moved only now, after avisos has read it; an earlier move would leave that function a
    // moved-from layout.
    c.layout = std::move(carga.leitura.layout);
    return c;
}
