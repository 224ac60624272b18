#include "SessaoLeitura.h"

#include "Csv.h"
#include "LeituraCsv.h"
#include "SaidaRespostas.h"
#include "TextoCartao.h"

#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <unordered_map>

namespace {
// The card texts' file header.
std::string cabecalhoTextos(char separador) {
    return std::string("cartao") + separador + "texto" + std::string(Csv::FimDeLinha);
}

std::optional<std::int64_t> numero(std::string_view campo) {
    std::int64_t n = 0;
    const auto [fim, erro] = std::from_chars(campo.data(), campo.data() + campo.size(), n);
    if (campo.empty() || erro != std::errc() || fim != campo.data() + campo.size())
        return std::nullopt;
    return n;
}

// Every row of a small CSV file, header first.
std::optional<Csv::Tabela> lerArquivo(const QString& caminho, char separador, std::string& erro) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        erro =
            "não foi possível ler " + caminho.toStdString() + ": " + f.errorString().toStdString();
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    Csv::Tabela t = Csv::LerTabela(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), separador);
    if (!t.defeito.empty()) {
        erro = caminho.toStdString() + ": " + t.defeito;
        return std::nullopt;
    }
    return t;
}
} // namespace

SessaoLeitura::SessaoLeitura() = default;
SessaoLeitura::~SessaoLeitura() = default;

std::int64_t SessaoLeitura::ProximoNumero() const {
    return saida_->ProximoNumero() + gravados_;
}

QString SessaoLeitura::ArquivoAoLado(const QString& sessao, const char* sufixo) {
    QString base = sessao;
    if (base.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QLatin1Char('.') + QLatin1String(sufixo) + QStringLiteral(".csv");
}

std::string SessaoLeitura::Nova(const QString& caminho, const LayoutArquivo& layout,
                                char separador) {
    separador_ = separador;
    return abrir(caminho, layout, false);
}

std::string SessaoLeitura::Continuar(const QString& caminho, const LayoutArquivo& layout) {
    QFile f(caminho);
    if (!QFileInfo(caminho).isFile())
        return "a sessão " + caminho.toStdString() + " não existe ou não é um arquivo comum";
    if (!f.open(QIODevice::ReadOnly))
        return "não foi possível abrir a sessão " + caminho.toStdString() + ": " +
               f.errorString().toStdString();
    const QByteArray primeira = f.readLine(64 * 1024);
    separador_ = Csv::SeparadorDeResultados(
        std::string_view(primeira.constData(), static_cast<std::size_t>(primeira.size())));
    if (!separador_)
        return "a sessão " + caminho.toStdString() +
               " não é um arquivo de leitura: o cabeçalho deve começar com \"cartao\"";
    return abrir(caminho, layout, true);
}

std::string SessaoLeitura::abrir(const QString& caminho, const LayoutArquivo& layout, bool anexar) {
    layout_ = layout;
    auto decodificador = std::make_unique<Decodificador>(layout);
    const QString textos = ArquivoAoLado(caminho, "cartoes");
    const bool textosExistem = QFileInfo::exists(textos) || QFileInfo(textos).isSymLink();
    // Checked before the session is made, so that a refusal leaves nothing.
    if (!anexar && textosExistem)
        return "o arquivo " + textos.toStdString() +
               " já existe: ele guarda os cartões de outra sessão; escolha outro nome";
    auto saida = std::make_unique<SaidaRespostas>();
    const std::string nome = caminho.toStdString();
    if (std::string recusa =
            saida->Abrir({nome, anexar, /*temporario=*/false, /*sugerirAnexar=*/false},
                         Csv::Cabecalho(decodificador->Colunas(), separador_), separador_);
        !recusa.empty())
        return recusa;
    cabecalho_ = {"cartao", "erros"};
    for (const std::string& c : decodificador->Colunas())
        cabecalho_.push_back(Csv::CelulaDeCabecalho(c));
    caminho_ = caminho;
    cartoes_.clear();
    comErro_ = 0;
    gravados_ = 0;

    auto saidaTextos = std::make_unique<SaidaRespostas>();
    if (std::string recusa =
            saidaTextos->Abrir({textos.toStdString(), anexar && textosExistem, false, false},
                               cabecalhoTextos(separador_), separador_);
        !recusa.empty()) {
        if (!anexar)
            saida->RemoverSeSemLinhas(); // a new session file is not left behind
        return recusa;
    }
    mapa_ = std::make_unique<MapaItens>(layout, *decodificador);
    decodificador_ = std::move(decodificador);
    saida_ = std::move(saida);
    textos_ = std::move(saidaTextos);
    if (anexar)
        if (std::string erro = lerCartoes(); !erro.empty()) {
            decodificador_.reset();
            return erro;
        }
    return {};
}

// The rows already in the file, and the texts kept for them.
std::string SessaoLeitura::lerCartoes() {
    std::string erro;
    const std::optional<Csv::Tabela> linhas = lerArquivo(caminho_, separador_, erro);
    if (!linhas)
        return erro;
    for (std::size_t i = 1; i < linhas->linhas.size(); ++i) {
        const std::vector<std::string>& campos = linhas->linhas[i];
        const std::optional<std::int64_t> n = campos.empty() ? std::nullopt : numero(campos[0]);
        const std::optional<std::int64_t> e = campos.size() < 2 ? std::nullopt : numero(campos[1]);
        if (campos.size() != cabecalho_.size() || !n || !e)
            return caminho_.toStdString() + ": a linha " + std::to_string(linhas->numeros[i]) +
                   " não é a de um cartão deste layout";
        cartoes_.push_back({*n, static_cast<int>(*e), {campos.begin() + 2, campos.end()}, {}});
        comErro_ += cartoes_.back().erros > 0 ? 1 : 0;
    }
    const std::optional<Csv::Tabela> textos =
        lerArquivo(ArquivoAoLado(caminho_, "cartoes"), separador_, erro);
    if (!textos)
        return erro;
    std::unordered_map<std::int64_t, std::size_t> porNumero; // a session's numbers are its own once
    for (std::size_t k = 0; k < cartoes_.size(); ++k)
        porNumero.emplace(cartoes_[k].numero, k);
    for (std::size_t i = 1; i < textos->linhas.size(); ++i) {
        const std::vector<std::string>& campos = textos->linhas[i];
        const std::optional<std::int64_t> n = campos.empty() ? std::nullopt : numero(campos[0]);
        if (!n || campos.size() != 2)
            continue; // a text lost is a picture lost, never a card
        if (const auto c = porNumero.find(*n); c != porNumero.end())
            cartoes_[c->second].texto = campos[1];
    }
    return {};
}

std::string SessaoLeitura::Gravar(std::string_view bruto) {
    // The driver's text ends at its zero byte.
    const std::string_view texto = TextoCartao::Texto(bruto);
    const std::int64_t n = ProximoNumero();
    decodificador_->Decodificar(texto, cartao_);
    std::string linha;
    Csv::AcrescentarLinha(linha, n, cartao_, separador_);
    if (!saida_->Gravar(linha, true))
        return "não foi possível gravar o cartão " + std::to_string(n) + " na sessão " +
               caminho_.toStdString() + ": " + saida_->Erro();
    ++gravados_;
    CartaoLido lido{n, cartao_.Erros(), {}, std::string(texto)};
    comErro_ += lido.erros > 0 ? 1 : 0;
    for (std::size_t i = 0; i < cartao_.Quantidade(); ++i)
        lido.valores.emplace_back(cartao_.Valor(i));
    cartoes_.push_back(std::move(lido));
    // The row is what counts: a text that could not be kept costs its picture only.
    linha = std::to_string(n) + separador_;
    Csv::AcrescentarCampo(linha, texto, separador_);
    linha += Csv::FimDeLinha;
    textos_->Gravar(linha, true);
    return {};
}
