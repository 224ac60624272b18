#include "Simulador.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

ConfiguracaoSimulador ConfiguracaoSimulador::DoAmbiente() {
    ConfiguracaoSimulador c;
    c.arquivoCartoes = qEnvironmentVariable("VEXA800_CARTOES");
    bool ok = false;
    const int intervalo = qEnvironmentVariableIntValue("VEXA800_INTERVALO_MS", &ok);
    if (ok && intervalo >= 0)
        c.intervaloMs = intervalo;
    const QStringList falhas =
        qEnvironmentVariable("VEXA800_FALHA").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& f : falhas)
        c.falhas.insert(f.trimmed());
    c.arquivoRegistro = qEnvironmentVariable("VEXA800_REGISTRO");
    return c;
}

Simulador::Simulador(ConfiguracaoSimulador configuracao)
    : cfg_(std::move(configuracao)), aleatorio_(cfg_.semente) {}

void Simulador::Configurar(ConfiguracaoSimulador configuracao) {
    cfg_ = std::move(configuracao);
    aleatorio_.seed(cfg_.semente);
}

void Simulador::registrar(const QString& linha) const {
    if (cfg_.arquivoRegistro.isEmpty())
        return;
    // Opened per call so that the record is complete even if the program dies.
    QFile arquivo(cfg_.arquivoRegistro);
    if (arquivo.open(QIODevice::Append | QIODevice::Text))
        arquivo.write(linha.toUtf8() + '\n');
}

bool Simulador::falha(const char* funcao) const {
    return cfg_.falhas.contains(QLatin1String(funcao));
}

std::optional<QList<QByteArray>> Simulador::LerBaralho(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray tudo = f.readAll();
    if (f.error() != QFile::NoError)
        return std::nullopt;
    QList<QByteArray> cartoes = tudo.split('\n');
    if (!cartoes.isEmpty() && cartoes.constLast().isEmpty())
        cartoes.removeLast(); // the line end after the last card
    for (QByteArray& c : cartoes) {
        if (c.endsWith('\r'))
            c.chop(1);
        c.truncate(MaxCaracteres);
    }
    return cartoes;
}

bool Simulador::Inicializa(int porta) {
    registrar(QStringLiteral("Inicializa %1").arg(porta));
    if (falha("Inicializa") || porta < 1 || porta > 9)
        return false;
    usarBaralho_ = !cfg_.arquivoCartoes.isEmpty();
    if (usarBaralho_) {
        auto baralho = LerBaralho(cfg_.arquivoCartoes);
        if (!baralho) {
            std::fprintf(stderr, "Vexa800 (simulated): cannot read the card deck %s\n",
                         qPrintable(cfg_.arquivoCartoes));
            return false;
        }
        baralho_ = std::move(*baralho);
    } else {
        baralho_.clear();
    }
    porta_ = porta;
    configurado_ = false;
    proximo_ = 0;
    return true;
}

void Simulador::Testa_Comunicacao(unsigned char* resposta) {
    registrar(QStringLiteral("Testa_Comunicacao"));
    if (resposta)
        *resposta = (PortaAberta() && !falha("Testa_Comunicacao")) ? 1 : 0;
}

bool Simulador::Envia_Configuracao(unsigned char linhas, char sentido) {
    const unsigned char s = static_cast<unsigned char>(sentido);
    const QString letra = (s > 32 && s < 127) ? QString(QLatin1Char(sentido)) : QString::number(s);
    registrar(QStringLiteral("Envia_Configuracao %1 %2").arg(linhas).arg(letra));
    if (falha("Envia_Configuracao") || !PortaAberta() || linhas > 90 ||
        (sentido != 'U' && sentido != 'B'))
        return false;
    configurado_ = true;
    linhas_ = linhas;
    proximo_ = 0; // a new configuration puts the whole deck back in the hopper
    return true;
}

bool Simulador::esperar() {
    cancelado_ = false;
    if (!QCoreApplication::instance()) {
        // No event loop to keep alive: just let the time pass.
        std::this_thread::sleep_for(std::chrono::milliseconds(cfg_.intervaloMs));
        return !cancelado_;
    }
    bool chegou = false;
    QEventLoop laco;
    QTimer relogio;
    relogio.setSingleShot(true);
    QObject::connect(&relogio, &QTimer::timeout, &laco, [&] {
        chegou = true;
        laco.quit();
    });
    laco_ = &laco;
    relogio.start(cfg_.intervaloMs);
    // The caller's window events are handled in here; a handler may call
    // Cancela_Leitura, which quits this loop. An application that is quitting
    // ends it too, and then no card has passed.
    laco.exec();
    laco_ = nullptr;
    return chegou && !cancelado_;
}

void Simulador::Le_Cartao(unsigned char* lendo) {
    registrar(QStringLiteral("Le_Cartao"));
    cartao_.reset();
    if (!lendo)
        return;
    // A second wait nested in the first, a closed port or no configuration:
    // there is nothing to read.
    if (laco_ || !PortaAberta() || !configurado_) {
        *lendo = 0;
        return;
    }
    if (usarBaralho_ && proximo_ >= baralho_.size()) {
        *lendo = 0; // the hopper is empty: the reader stops by itself
        return;
    }
    if (!esperar()) {
        *lendo = 0;
        return;
    }
    if (!PortaAberta() || !configurado_) { // closed while waiting
        *lendo = 0;
        return;
    }
    cartao_ = usarBaralho_ ? baralho_.at(proximo_++) : cartaoAleatorio();
    // *lendo is left as the caller set it.
}

QByteArray Simulador::cartaoAleatorio() {
    const int linhas = linhas_ > 0 ? linhas_ : LinhasFormatoLivre;
    QByteArray texto(linhas * 12, '0');
    std::uniform_int_distribution<int> quarto(0, 3);
    for (char& c : texto)
        c = quarto(aleatorio_) == 0 ? '1' : '0';
    // About one card in ten has a cell read with error.
    if (std::uniform_int_distribution<int>(0, 9)(aleatorio_) == 0)
        texto[std::uniform_int_distribution<int>(0, texto.size() - 1)(aleatorio_)] = 'X';
    return texto;
}

bool Simulador::Recebe_Cartao(char* dados) {
    registrar(QStringLiteral("Recebe_Cartao"));
    if (falha("Recebe_Cartao") || !dados || !cartao_)
        return false;
    const qsizetype n = std::min<qsizetype>(cartao_->size(), MaxCaracteres);
    std::memcpy(dados, cartao_->constData(), static_cast<std::size_t>(n));
    dados[n] = '\0';
    return true;
}

void Simulador::Cancela_Leitura() {
    registrar(QStringLiteral("Cancela_Leitura"));
    cancelado_ = true;
    if (laco_)
        laco_->quit();
}

bool Simulador::Finaliza() {
    registrar(QStringLiteral("Finaliza"));
    if (falha("Finaliza"))
        return false;
    porta_ = 0;
    configurado_ = false;
    cartao_.reset();
    if (laco_) { // a wait still in progress ends without a card
        cancelado_ = true;
        laco_->quit();
    }
    return true;
}
