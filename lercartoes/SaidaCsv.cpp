#include "SaidaCsv.h"

#include "Argumentos.h"
#include "Csv.h"
#include "Modulos.h"
#include "MotivoFalha.h"
#include "Sistema.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

namespace {
// Why the output failed, in Portuguese for the common causes (MotivoFalha),
// looked at after the failure: Qt keeps no error number.
std::string motivo(const QFile& arquivo, qint64 tamanho = 0) {
    if (arquivo.fileName().isEmpty()) // standard output: no place to look at
        return arquivo.errorString().toStdString();
    return MotivoFalha::Texto(MotivoFalha::CausaGravacao(arquivo.fileName(), tamanho),
                              arquivo.errorString())
        .toStdString();
}
} // namespace

namespace {
// A hidden name beside the final one, not yet taken.
QString nomeTemporario(const QString& caminho) {
    const QFileInfo info(caminho);
    for (int tentativa = 0;; ++tentativa) {
        const QString nome = info.absoluteDir().filePath(
            QStringLiteral(".%1.%2.parcial")
                .arg(info.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (!QFileInfo::exists(nome) || tentativa >= 100)
            return nome;
    }
}
} // namespace

std::string SaidaCsv::Abrir(const Pedido& pedido, const std::string& cabecalho, char separador,
                            const std::vector<std::string>& colunas) {
    if (!pedido.caminho || *pedido.caminho == "-") {
        tipo_ = Tipo::SaidaPadrao;
        if (!arquivo_.open(1 /* standard output */, QIODevice::WriteOnly | QIODevice::Unbuffered,
                           QFileDevice::DontCloseHandle))
            return "não foi possível escrever na saída padrão";
        if (!Gravar(cabecalho, true))
            return "não foi possível escrever na saída padrão: " + erro_;
        linhas_ = false;
        return {};
    }
    const std::string& nome = *pedido.caminho;
    const QString caminho = QString::fromStdString(nome);
    descricao_ = "no arquivo " + nome;
    const QFileInfo info(caminho);
    if (info.isDir())
        return "o arquivo de saída " + nome + " é uma pasta";
    if (NomeDePlanilha(caminho.toStdString()) && (!info.exists() || info.isFile()))
        return abrirPlanilha(pedido, caminho, cabecalho, colunas);
    if (pedido.anexar)
        return abrirAnexo(caminho, cabecalho, separador);
    // A device or a pipe named by the operator (/dev/null, a FIFO) takes the rows as they come.
    if (info.exists() && !info.isFile())
        return abrirDispositivo(caminho, cabecalho);
    if (info.exists() || info.isSymLink())
        return "o arquivo de saída " + nome + " já existe; " +
               (pedido.sugerirAnexar ? "use --anexar para continuar nele"
                                     : "escolha outro nome ou apague-o antes");
    return pedido.temporario ? abrirTemporario(caminho, cabecalho) : abrirNovo(caminho, cabecalho);
}

std::string SaidaCsv::abrirDispositivo(const QString& caminho, const std::string& cabecalho) {
    const std::string nome = caminho.toStdString();
    tipo_ = Tipo::Dispositivo;
    arquivo_.setFileName(caminho);
    if (!arquivo_.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return "não foi possível abrir a saída " + nome + ": " + motivo(arquivo_);
    if (!Gravar(cabecalho, true))
        return "não foi possível escrever na saída " + nome + ": " + erro_;
    linhas_ = false;
    return {};
}

std::string SaidaCsv::abrirNovo(const QString& caminho, const std::string& cabecalho) {
    const std::string nome = caminho.toStdString();
    tipo_ = Tipo::Novo;
    arquivo_.setFileName(caminho);
    // NewOnly: a file made meanwhile by someone else is not overwritten either.
    if (!arquivo_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return "não foi possível criar o arquivo de saída " + nome + ": " + motivo(arquivo_);
    if (!Gravar(cabecalho, true) || !Sistema::GravarPastaNoDisco(QFileInfo(caminho).absolutePath()))
        return "não foi possível escrever no arquivo de saída " + nome + ": " + erro_;
    linhas_ = false;
    return {};
}

// Beside the final name, so that the rename stays within one file system;
// hidden, and named after it, so that an operator who finds one left by a
// power cut knows what it was.
std::string SaidaCsv::abrirTemporario(const QString& caminho, const std::string& cabecalho) {
    const std::string nome = caminho.toStdString();
    tipo_ = Tipo::Temporario;
    final_ = caminho;
    const QFileInfo info(caminho);
    for (int tentativa = 0;; ++tentativa) {
        const QString temporario = info.absoluteDir().filePath(
            QStringLiteral(".%1.%2.parcial")
                .arg(info.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        arquivo_.setFileName(temporario);
        if (arquivo_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        if (!QFileInfo::exists(temporario) || tentativa >= 100)
            return "não foi possível criar o arquivo de saída " + nome + ": " + motivo(arquivo_);
    }
    // Ctrl-C from here on removes it.
    Sistema::RemoverAoInterromper(arquivo_.fileName());
    if (!Gravar(cabecalho, false)) {
        Descartar();
        return "não foi possível escrever no arquivo de saída " + nome + ": " + erro_;
    }
    linhas_ = false;
    return {};
}

std::string SaidaCsv::abrirAnexo(const QString& caminho, const std::string& cabecalho,
                                 char separador) {
    const std::string nome = caminho.toStdString();
    tipo_ = Tipo::Anexo;
    const QFileInfo info(caminho);
    if (!info.exists())
        return "o arquivo de saída " + nome + " não existe; sem --anexar ele é criado";
    if (!info.isFile())
        return "o arquivo de saída " + nome + " não é um arquivo comum";
    arquivo_.setFileName(caminho);
    if (!arquivo_.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::ExistingOnly |
                       QIODevice::Unbuffered))
        return "não foi possível abrir o arquivo de saída " + nome + ": " + motivo(arquivo_);
    const qint64 tamanho = arquivo_.size();
    QByteArray inicio, fim;
    if (arquivo_.seek(0))
        inicio = arquivo_.read(static_cast<qint64>(cabecalho.size()));
    const qint64 ultimos = std::min<qint64>(tamanho, Csv::UltimosBytes);
    if (arquivo_.seek(tamanho - ultimos))
        fim = arquivo_.read(ultimos);
    if (arquivo_.error() != QFile::NoError)
        return "erro de leitura do arquivo de saída " + nome + ": " + motivo(arquivo_);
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

std::string SaidaCsv::abrirPlanilha(const Pedido& pedido, const QString& caminho,
                                    const std::string& cabecalho,
                                    const std::vector<std::string>& colunas) {
    const std::string nome = caminho.toStdString();
    if (pedido.anexar)
        return "uma planilha (.xlsx) não pode ser continuada com --anexar; continue a leitura "
               "num arquivo .csv";
    if (QFileInfo::exists(caminho) || QFileInfo(caminho).isSymLink())
        return "o arquivo de saída " + nome + " já existe; escolha outro nome ou apague-o antes";
    planilhaFinal_ = caminho;
    planilhaTemporaria_ = nomeTemporario(caminho);
    std::string semModulo;
    const ModuloPlanilha* modulo = CarregarModuloPlanilha(semModulo);
    if (!modulo)
        return semModulo;
    planilha_ = modulo->novaPlanilhaRespostas();
    if (const std::string erro = planilha_->Abrir(planilhaTemporaria_.toStdString(), colunas);
        !erro.empty()) {
        planilha_.reset();
        return "não foi possível criar o arquivo de saída " + nome + ": " + erro;
    }
    if (pedido.temporario) {
        // The temporary name taken now, empty, so that a folder that cannot
        // take the file is refused before any work; the workbook is written
        // over it at the end. Ctrl-C from here on removes it.
        QFile reserva(planilhaTemporaria_);
        if (!reserva.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            planilha_.reset();
            return "não foi possível criar o arquivo de saída " + nome + ": " + motivo(reserva);
        }
        tipo_ = Tipo::SoPlanilha;
        Sistema::RemoverAoInterromper(planilhaTemporaria_);
        return {};
    }
    // ler: the rows on the disk card by card in the hidden CSV, as any CSV output.
    const QFileInfo info(caminho);
    const QString copia = info.absoluteDir().filePath("." + info.fileName() + ".csv");
    if (QFileInfo::exists(copia) || QFileInfo(copia).isSymLink()) {
        planilha_.reset();
        return "o arquivo " + copia.toStdString() +
               " já existe: ele guarda os cartões de uma leitura que não terminou; renomeie-o "
               "para .csv para usá-lo, ou apague-o antes";
    }
    const std::string erro = abrirNovo(copia, cabecalho);
    if (!erro.empty())
        planilha_.reset();
    return erro;
}

bool SaidaCsv::GravarNaPlanilha(std::int64_t numero, const CartaoDecodificado& cartao) {
    if (!planilha_ || planilha_->Linha(numero, cartao)) {
        linhas_ = true;
        return true;
    }
    erro_ = planilha_->Erro();
    return false;
}

// The workbook written under its temporary name, put on the disk, then given
// its name; the hidden CSV of ler removed after that.
bool SaidaCsv::concluirPlanilha() {
    const std::string erro = planilha_->Concluir();
    planilha_.reset();
    const QString copia = tipo_ == Tipo::Novo ? arquivo_.fileName() : QString();
    const std::string ficaram =
        copia.isEmpty() ? std::string() : "; as linhas ficaram em " + copia.toStdString();
    // Open for writing: Windows puts on the disk only through a handle that may write.
    QFile temporaria(planilhaTemporaria_);
    if (!erro.empty() || !temporaria.open(QIODevice::ReadWrite) ||
        !Sistema::GravarNoDisco(temporaria.handle())) {
        temporaria.remove();
        Sistema::RemoverAoInterromper({});
        erro_ = (erro.empty() ? "os dados não chegaram ao disco" : erro) + ficaram;
        return false;
    }
    temporaria.close();
    // Never over a file that appeared meanwhile: rename refuses an existing name.
    if (!QFile::rename(planilhaTemporaria_, planilhaFinal_)) {
        QFile::remove(planilhaTemporaria_);
        Sistema::RemoverAoInterromper({});
        erro_ = (QFileInfo::exists(planilhaFinal_) ? "o arquivo passou a existir durante o trabalho"
                                                   : "não foi possível dar o nome ao arquivo") +
                ficaram;
        return false;
    }
    Sistema::RemoverAoInterromper({});
    if (!copia.isEmpty())
        arquivo_.remove();
    Sistema::GravarPastaNoDisco(QFileInfo(planilhaFinal_).absolutePath());
    return true;
}

bool SaidaCsv::Gravar(std::string_view bytes, bool sincronizar) {
    if (tipo_ == Tipo::SoPlanilha) // its rows go through GravarNaPlanilha
        return true;
    if (!bytes.empty())
        linhas_ = true;
    while (!bytes.empty()) {
        errno = 0;
        const qint64 n = arquivo_.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (n <= 0) {
            fechada_ = Sistema::LeitorSaiu(errno);
            // The reader went away: a quiet end, nothing to look into.
            erro_ = fechada_ ? arquivo_.errorString().toStdString()
                             : motivo(arquivo_, static_cast<qint64>(bytes.size()));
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

bool SaidaCsv::Concluir() {
    if (planilha_)
        return concluirPlanilha();
    if (tipo_ != Tipo::Temporario)
        return true;
    const QString temporario = arquivo_.fileName();
    if (!Sistema::GravarNoDisco(arquivo_.handle())) {
        erro_ = "os dados não chegaram ao disco";
        return false;
    }
    arquivo_.close();
    // Never over a file that appeared meanwhile: rename refuses an existing name.
    if (!QFile::rename(temporario, final_)) {
        erro_ = QFileInfo::exists(final_)
                    ? "o arquivo passou a existir durante o trabalho; as linhas ficaram em " +
                          temporario.toStdString()
                    : "não foi possível dar o nome ao arquivo; as linhas ficaram em " +
                          temporario.toStdString();
        Sistema::RemoverAoInterromper({});
        return false;
    }
    Sistema::RemoverAoInterromper({});
    Sistema::GravarPastaNoDisco(QFileInfo(final_).absolutePath());
    tipo_ = Tipo::Novo;
    return true;
}

void SaidaCsv::Descartar() {
    if (planilha_) { // only decodificar's empty reserved name is on the disk yet
        planilha_.reset();
        if (tipo_ == Tipo::SoPlanilha)
            QFile::remove(planilhaTemporaria_);
        Sistema::RemoverAoInterromper({});
    }
    if (tipo_ != Tipo::Temporario)
        return;
    arquivo_.remove(); // closes it first
    Sistema::RemoverAoInterromper({});
}

bool SaidaCsv::RemoverSeSemLinhas() {
    if (tipo_ != Tipo::Novo || linhas_ || !arquivo_.isOpen())
        return false;
    const QString pasta = QFileInfo(arquivo_.fileName()).absolutePath();
    if (!arquivo_.remove())
        return false;
    planilha_.reset();
    Sistema::GravarPastaNoDisco(pasta);
    return true;
}
