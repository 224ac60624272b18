#include "SaidaRespostas.h"

#include "Argumentos.h"
#include "Aviso.h"
#include "Csv.h"
#include "MotivoFalha.h"
#include "Sistema.h"

#include <QDir>
#include <QFileInfo>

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

std::string SaidaRespostas::Abrir(const Pedido& pedido, const std::string& cabecalho,
                                  char separador, const std::vector<std::string>& colunas) {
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

std::string SaidaRespostas::abrirDispositivo(const QString& caminho, const std::string& cabecalho) {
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

std::string SaidaRespostas::abrirNovo(const QString& caminho, const std::string& cabecalho) {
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
std::string SaidaRespostas::abrirTemporario(const QString& caminho, const std::string& cabecalho) {
    tipo_ = Tipo::Temporario;
    if (std::string erro = reservar(caminho); !erro.empty())
        return erro;
    // Ctrl-C from here on removes it.
    Sistema::RemoverAoInterromper(gravacao_->Temporario());
    if (!Gravar(cabecalho, false)) {
        Descartar();
        return erro_;
    }
    linhas_ = false;
    return {};
}

void AvisarRestos(const GravacaoSegura& gravacao) {
    for (const QString& resto : gravacao.Removidos())
        Avisar("removido o arquivo " + resto.toStdString() +
               ", deixado por uma gravação interrompida do mesmo arquivo");
}

std::string SaidaRespostas::reservar(const QString& caminho) {
    gravacao_ = std::make_unique<GravacaoSegura>(caminho, GravacaoSegura::Existente::Recusar,
                                                 QStringLiteral("o arquivo de saída"));
    if (!gravacao_->Abrir()) {
        const std::string erro = gravacao_->Erro().toStdString();
        gravacao_.reset();
        return erro;
    }
    AvisarRestos(*gravacao_);
    return {};
}

std::string SaidaRespostas::abrirAnexo(const QString& caminho, const std::string& cabecalho,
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

std::string SaidaRespostas::abrirPlanilha(const Pedido& pedido, const QString& caminho,
                                          const std::string& cabecalho,
                                          const std::vector<std::string>& colunas) {
    const std::string nome = caminho.toStdString();
    if (pedido.anexar)
        return "uma planilha (.xlsx) não pode ser continuada com --anexar; continue a leitura "
               "num arquivo .csv";
    if (QFileInfo::exists(caminho) || QFileInfo(caminho).isSymLink())
        return "o arquivo de saída " + nome + " já existe; escolha outro nome ou apague-o antes";
    // The hidden name taken now, so that a folder that cannot take the file
    // is refused before any work; the library writes it by name at the end.
    if (std::string erro = reservar(caminho); !erro.empty())
        return erro;
    // ler: the cards are safe in the hidden CSV meanwhile; a crash leaves
    // that alone, not an empty workbook as well.
    gravacao_->EntregarNome(/*vazio=*/!pedido.temporario);
    planilha_ = std::make_unique<PlanilhaRespostas>();
    std::string falha;
    {
        const Sistema::ErrosSilenciados silencio; // the library's English lines
        falha = planilha_->Abrir(gravacao_->TemporarioParaBiblioteca(), colunas);
    }
    if (const std::string& erro = falha; !erro.empty()) {
        planilha_.reset();
        gravacao_.reset();
        return "não foi possível criar o arquivo de saída " + nome + ": " + erro;
    }
    if (pedido.temporario) {
        // Ctrl-C from here on removes it.
        Sistema::RemoverAoInterromper(gravacao_->Temporario());
        tipo_ = Tipo::SoPlanilha;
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
    if (!erro.empty()) {
        planilha_.reset();
        gravacao_.reset();
    }
    return erro;
}

bool SaidaRespostas::GravarNaPlanilha(std::int64_t numero, const CartaoDecodificado& cartao) {
    if (!planilha_ || planilha_->Linha(numero, cartao)) {
        linhas_ = true;
        return true;
    }
    erro_ = planilha_->Erro();
    return false;
}

// The workbook written under its temporary name, put on the disk, then given
// its name; the hidden CSV of ler removed after that.
bool SaidaRespostas::concluirPlanilha() {
    std::string erro;
    {
        const Sistema::ErrosSilenciados silencio; // the library's English lines
        erro = planilha_->Concluir();
        planilha_.reset();
    }
    const QString copia = tipo_ == Tipo::Novo ? arquivo_.fileName() : QString();
    const std::string ficaram =
        copia.isEmpty() ? std::string() : "; as linhas ficaram em " + copia.toStdString();
    const bool feito = erro.empty() && gravacao_->Concluir();
    if (tipo_ == Tipo::SoPlanilha)
        Sistema::RemoverAoInterromper({});
    if (!feito) {
        erro_ = (erro.empty() ? gravacao_->Erro().toStdString() : erro) + ficaram;
        gravacao_.reset(); // the hidden file goes with it
        return false;
    }
    gravacao_.reset();
    if (!copia.isEmpty())
        arquivo_.remove();
    return true;
}

bool SaidaRespostas::Gravar(std::string_view bytes, bool sincronizar) {
    if (tipo_ == Tipo::SoPlanilha) // its rows go through GravarNaPlanilha
        return true;
    if (!bytes.empty())
        linhas_ = true;
    if (tipo_ == Tipo::Temporario) { // synchronised once, at Concluir
        if (gravacao_->Gravar(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()))))
            return true;
        erro_ = gravacao_->Erro().toStdString();
        Sistema::RemoverAoInterromper({});
        return false;
    }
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

bool SaidaRespostas::Preparar() {
    if (tipo_ != Tipo::Temporario || !gravacao_ || gravacao_->Preparar())
        return true;
    erro_ = gravacao_->Erro().toStdString();
    Sistema::RemoverAoInterromper({});
    gravacao_.reset();
    return false;
}

bool SaidaRespostas::Concluir() {
    if (planilha_)
        return concluirPlanilha();
    if (tipo_ != Tipo::Temporario)
        return true;
    const bool feito = gravacao_->Concluir();
    Sistema::RemoverAoInterromper({});
    if (!feito) {
        erro_ = gravacao_->Erro().toStdString();
        gravacao_.reset();
        return false;
    }
    gravacao_.reset();
    tipo_ = Tipo::Novo;
    return true;
}

void SaidaRespostas::Descartar() {
    planilha_.reset();
    if (gravacao_) {
        gravacao_.reset(); // removes the hidden file
        Sistema::RemoverAoInterromper({});
    }
}

bool SaidaRespostas::RemoverSeSemLinhas() {
    if (tipo_ != Tipo::Novo || linhas_ || !arquivo_.isOpen())
        return false;
    const QString pasta = QFileInfo(arquivo_.fileName()).absolutePath();
    if (!arquivo_.remove())
        return false;
    planilha_.reset();
    Sistema::GravarPastaNoDisco(pasta);
    return true;
}
