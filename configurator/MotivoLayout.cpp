#include "MotivoLayout.h"

QString MotivoArquivo(const CargaArquivo::Conteudo& arquivo) {
    using CargaArquivo::Falha;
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
    return QString::fromStdString(DescreverRecusa(carga.leitura));
}
