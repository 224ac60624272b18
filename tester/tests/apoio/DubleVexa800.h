#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>

// Scripted test double of the reader driver: the same seven C functions as
// Vexa800.h, linked into the tests instead of the library. Every call is
// recorded as one line ("Inicializa 3", "Envia_Configuracao 38 B", ...) and
// every result comes from the script; an empty queue gives the answer of a
// healthy reader.
namespace DubleVexa800 {

// One Le_Cartao call. While it "waits", enquantoEspera runs: that is where a
// test clicks "&Parar Leitura" or asks the window to close, as the operator
// would while the driver keeps the window's events flowing.
struct Leitura {
    enum class Fim { Cartao, LeituraEncerrada };
    Fim fim = Fim::Cartao;
    QByteArray dados;            // copied by Recebe_Cartao, at most 1081 bytes
    bool recebe = true;          // Recebe_Cartao's result
    bool terminarComZero = true; // false: no zero byte appended (a full buffer)
    std::function<void()> enquantoEspera;
};

struct Roteiro {
    QList<bool> inicializa;         // default true
    QList<unsigned char> respostas; // Testa_Comunicacao's answer, default 1
    QList<bool> envia;              // default true
    QList<bool> finaliza;           // default true
    QList<Leitura> leituras;        // empty: reading ends
    QStringList chamadas;           // every call, in order
    int leiturasEmCurso = 0;        // Le_Cartao calls currently on the stack
    int maiorAninhamento = 0;
    bool cancelado = false; // Cancela_Leitura during the current wait
};

// The script in force; Reiniciar gives a fresh one.
Roteiro& Atual();
void Reiniciar();

// Shorthands for the script.
Leitura Cartao(const QByteArray& dados, std::function<void()> enquantoEspera = {});
Leitura Encerrar(std::function<void()> enquantoEspera = {});

} // namespace DubleVexa800
