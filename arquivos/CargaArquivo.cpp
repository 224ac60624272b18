/*
 * Turns a path into the bytes of a regular file, or into a refusal code with a reason in words,
 * and for a layout passes those bytes on to InterpretarConfiguracao.
 */
#include "CargaArquivo.h"

#include "MotivoFalha.h"

#include <QFile>
#include <QFileInfo>

namespace CargaArquivo {

Conteudo LerArquivo(const QString& caminho, qint64 maximo) {
    Conteudo c;
    // QFileInfo follows symbolic links: a link to a regular file is read like the file, and a
    // dangling one counts as NaoExiste.
    const QFileInfo info(caminho);
    if (!info.exists()) {
        c.falha = Falha::NaoExiste;
        return c;
    }
    if (info.isDir()) {
        c.falha = Falha::Pasta;
        return c;
    }
    if (!info.isFile()) {
        c.falha = Falha::NaoComum;
        return c;
    }
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        c.falha = Falha::Abertura;
        c.motivo = MotivoFalha::Texto(MotivoFalha::CausaLeitura(caminho), arquivo.errorString());
        return c;
    }
    c.bytes = arquivo.read(maximo);
    // An empty array can mean an empty file or a failed read, so only error() tells them apart.
    if (arquivo.error() != QFile::NoError) {
        c.falha = Falha::Leitura;
        c.motivo = MotivoFalha::Texto(MotivoFalha::CausaLeitura(caminho), arquivo.errorString());
        c.bytes.clear();
    }
    return c;
}

Layout LerArquivoLayout(const QString& caminho) {
    Layout l;
    l.arquivo = LerArquivo(caminho, TamanhoMaximoLayout);
    if (l.arquivo.falha == Falha::Nenhuma)
        l.leitura = InterpretarConfiguracao(std::string_view(
            l.arquivo.bytes.constData(), static_cast<std::size_t>(l.arquivo.bytes.size())));
    return l;
}

} // namespace CargaArquivo
