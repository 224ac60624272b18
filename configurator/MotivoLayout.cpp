/*
 * Turns the outcome of reading a file into Portuguese text for the message boxes. A file failure
 * takes precedence over the reader's refusal, and the doubts about a layout come back as separate
 * phrases in the order they were observed.
 */
#include "MotivoLayout.h"

#include "ConstantesCartao.h"
#include "TiposGrupo.h"

QString MotivoArquivo(const CargaArquivo::Conteudo& arquivo) {
    using CargaArquivo::Falha;
    // Only the opening and reading failures carry the detail in motivo; Nenhuma leaves the switch
    // and reaches the empty string.
    switch (arquivo.falha) {
    case Falha::Nenhuma:
        break;
    case Falha::NaoExiste:
        return QStringLiteral("O arquivo não existe.");
    case Falha::Pasta:
        return QStringLiteral("O nome escolhido é o de uma pasta.");
    case Falha::NaoComum:
        return QStringLiteral("O nome escolhido não é o de um arquivo comum.");
    case Falha::Abertura:
        return QStringLiteral("Não foi possível abrir o arquivo: %1").arg(arquivo.motivo);
    case Falha::Leitura:
        return QStringLiteral("Não foi possível ler o arquivo: %1").arg(arquivo.motivo);
    }
    return {};
}

QString MotivoLayout(const CargaArquivo::Layout& carga) {
    if (carga.arquivo.falha != CargaArquivo::Falha::Nenhuma)
        return MotivoArquivo(carga.arquivo);
    // The file itself was read, so what is left to explain is the reader's verdict on its
    // contents.
    return QString::fromStdString(DescreverRecusa(carga.leitura));
}

QStringList DuvidasDoLayout(const ResultadoLeitura& lido) {
    QStringList d;
    for (const Observacao& o : lido.observacoes) {
        switch (o.tipo) {
        case Observacao::Tipo::PortaForaDaFaixa:
            // Each arg fills the lowest marker left, so the order matters: port 12 gives "(12)
            // está fora de 1 a 9".
            d << QStringLiteral("a porta serial (%1) está fora de %2 a %3")
                     .arg(o.valor)
                     .arg(ConstantesCartao::PortaMinima)
                     .arg(ConstantesCartao::PortaMaxima);
            break;
        case Observacao::Tipo::TipoForaDaTabela:
            d << QStringLiteral("o grupo %1 é do tipo %2, que não existe (0 a %3)")
                     .arg(o.grupo)
                     .arg(o.valor)
                     .arg(MaxTipo);
            break;
        // Neither adds a phrase, so a layout with only these gives an empty list.
        case Observacao::Tipo::MascaraIncompleta: // read as unmasked, as ever
        case Observacao::Tipo::FormaDesconhecida: // shown as no direction chosen
            break;
        }
    }
    return d;
}
