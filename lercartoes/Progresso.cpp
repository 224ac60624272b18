/*
 * Reports progress on standard error in one of two ways fixed at construction: a single line
 * redrawn in place on a terminal, or one line of text per card elsewhere. Iniciar starts the clock
 * behind the rate, so it belongs before the first card. The width of the live line is kept between
 * calls, and zero means there is none to erase or end.
 */
#include "Progresso.h"

#include <cstdio>

Progresso::Progresso(bool terminal) : terminal_(terminal) {}

void Progresso::Iniciar(const std::string& aviso) {
    relogio_.start();
    std::fprintf(stderr, "%s\n", aviso.c_str());
    if (terminal_)
        mostrarLinha();
    std::fflush(stderr);
}

void Progresso::Cartao(std::int64_t numero, int erros) {
    ++lidos_;
    if (erros > 0)
        ++comErro_;
    if (terminal_)
        mostrarLinha();
    else
        std::fprintf(stderr, "cartão %lld lido: %d %s com erro\n", static_cast<long long>(numero),
                     erros, erros == 1 ? "célula" : "células");
    std::fflush(stderr);
}

void Progresso::ForaDoFormato(std::int64_t numero, const std::string& motivo) {
    ++foraDoFormato_;
    Apagar(); // the message goes over the live line, which follows it
    std::fprintf(stderr, "lercartoes: cartão %lld fora do formato: %s (decodificado assim mesmo)\n",
                 static_cast<long long>(numero), motivo.c_str());
    if (terminal_)
        mostrarLinha();
    std::fflush(stderr);
}

void Progresso::mostrarLinha() {
    // Without a started clock the time is 0, and the rate shows as 0 rather than dividing by zero.
    const qint64 ms = relogio_.isValid() ? relogio_.elapsed() : 0;
    // 30 cards in 45000 ms give 30 * 60000 / 45000 = 40 per minute.
    const long long porMinuto = ms > 0 ? lidos_ * 60000 / ms : 0;
    char linha[160];
    const int n = std::snprintf(
        linha, sizeof linha, "Cartões lidos: %lld | com erro: %lld | %lld cartões/min",
        static_cast<long long>(lidos_), static_cast<long long>(comErro_), porMinuto);
    const auto tamanho = static_cast<std::size_t>(n > 0 ? n : 0);
    // Blanks over what a longer earlier line left.
    const int sobra = static_cast<int>(largura_ > tamanho ? largura_ - tamanho : 0);
    std::fprintf(stderr, "\r%s%*s", linha, sobra, "");
    largura_ = tamanho;
}

void Progresso::Apagar() {
    if (terminal_ && largura_ > 0) {
        std::fprintf(stderr, "\r%*s\r", static_cast<int>(largura_), "");
        largura_ = 0;
        std::fflush(stderr);
    }
}

void Progresso::Encerrar() {
    if (terminal_ && largura_ > 0) {
        std::fputc('\n', stderr);
        // Reset so that a second call, or a later Apagar, adds nothing.
        largura_ = 0;
    }
    std::fflush(stderr);
}
