#include "SaidaCsv.h"

#include "Csv.h"
#include "Sistema.h"

#include <QFileInfo>

std::string SaidaCsv::Abrir(const std::optional<std::string>& caminho, bool anexar,
                            const std::string& cabecalho, char separador) {
    if (!caminho) {
        if (!arquivo_.open(1 /* standard output */, QIODevice::WriteOnly | QIODevice::Unbuffered,
                           QFileDevice::DontCloseHandle))
            return "não foi possível escrever na saída padrão";
        if (!Gravar(cabecalho, true))
            return "não foi possível escrever na saída padrão: " + erro_;
        return {};
    }
    const QString nome = QString::fromStdString(*caminho);
    descricao_ = "no arquivo " + *caminho;
    return anexar ? abrirAnexo(nome, cabecalho, separador) : abrirNovo(nome, cabecalho);
}

std::string SaidaCsv::abrirNovo(const QString& caminho, const std::string& cabecalho) {
    const std::string nome = caminho.toStdString();
    if (QFileInfo::exists(caminho) || QFileInfo(caminho).isSymLink())
        return "o arquivo de saída " + nome + " já existe; use --anexar para continuar nele";
    arquivo_.setFileName(caminho);
    // NewOnly: a file made meanwhile by someone else is not overwritten either.
    if (!arquivo_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return "não foi possível criar o arquivo de saída " + nome + ": " +
               arquivo_.errorString().toStdString();
    if (!Gravar(cabecalho, true) || !Sistema::GravarPastaNoDisco(QFileInfo(caminho).absolutePath()))
        return "não foi possível escrever no arquivo de saída " + nome + ": " + erro_;
    return {};
}

std::string SaidaCsv::abrirAnexo(const QString& caminho, const std::string& cabecalho,
                                 char separador) {
    const std::string nome = caminho.toStdString();
    const QFileInfo info(caminho);
    if (!info.exists())
        return "o arquivo de saída " + nome + " não existe; sem --anexar ele é criado";
    if (!info.isFile())
        return "o arquivo de saída " + nome + " não é um arquivo comum";
    arquivo_.setFileName(caminho);
    if (!arquivo_.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::ExistingOnly |
                       QIODevice::Unbuffered))
        return "não foi possível abrir o arquivo de saída " + nome + ": " +
               arquivo_.errorString().toStdString();
    const qint64 tamanho = arquivo_.size();
    QByteArray inicio, fim;
    if (arquivo_.seek(0))
        inicio = arquivo_.read(static_cast<qint64>(cabecalho.size()));
    const qint64 ultimos = std::min<qint64>(tamanho, Csv::UltimosBytes);
    if (arquivo_.seek(tamanho - ultimos))
        fim = arquivo_.read(ultimos);
    if (arquivo_.error() != QFile::NoError)
        return "erro de leitura do arquivo de saída " + nome + ": " +
               arquivo_.errorString().toStdString();
    const Csv::Anexo anexo = Csv::ConferirAnexo(
        cabecalho, separador, static_cast<std::uint64_t>(tamanho),
        std::string_view(inicio.constData(), static_cast<std::size_t>(inicio.size())),
        std::string_view(fim.constData(), static_cast<std::size_t>(fim.size())));
    if (!anexo.aceito) {
        arquivo_.close();
        return "não é possível continuar o arquivo " + nome + ": " + anexo.motivo;
    }
    proximo_ = anexo.proximoNumero;
    if (anexo.escreverCabecalho && !Gravar(cabecalho, true))
        return "não foi possível escrever no arquivo de saída " + nome + ": " + erro_;
    return {};
}

bool SaidaCsv::Gravar(std::string_view bytes, bool sincronizar) {
    while (!bytes.empty()) {
        const qint64 n = arquivo_.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (n <= 0) {
            erro_ = arquivo_.errorString().toStdString();
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (sincronizar && !Sistema::GravarNoDisco(arquivo_.handle())) {
        erro_ = "os dados não chegaram ao disco";
        return false;
    }
    return true;
}
