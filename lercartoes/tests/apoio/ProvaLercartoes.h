#pragma once

// What the end-to-end tests of lercartoes share: a layout of three groups
// and a deck of five cards worked out by hand, and a folder per test with
// that layout, that deck and the stand-in reader's record, the reader
// configured through the program's environment (deck file, pace, injected
// failures, record of every call).

#include "ArquivoConfiguracao.h"

#include "lercartoes/tests/apoio/Execucao.h"
#include "respostas/tests/apoio/LayoutTeste.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace ProvaLercartoes {

// Three groups on seven lines: a registration number, questions A to E over
// two divisions, and a binary line; port 2, read unidirectionally.
inline LayoutArquivo layoutProva() {
    LayoutArquivo l =
        LayoutTeste::Layout({{"Inscrição", 3, 1}, {"Questões", 3, 3}, {"Binário", 1, 0}});
    l.PortaSerial = 2;
    l.FormaLeitura = 'U';
    return l;
}

inline const QByteArray CabecalhoProva = "cartao,erros,Inscrição,Questões:1,Questões:2,Questões:3,"
                                         "Questões:4,Questões:5,Questões:6,Binário:1\r\n";

// Card 1 worked out by hand: digits 0, 9, 2; A and E on line 4; an error on line 5.
inline const QByteArray Cartao1 =
    LayoutTeste::Cartao({"001000000000", "000000000001", "000010000000", "010000000001",
                         "0X0000000000", "000000000000", "110000000000"});
inline const QByteArray Linha1 = "1,1,092,A,?,,E,,,110000000000\r\n";
inline const QByteArray CartaoVazioLinha = ",0,---,,,,,,,000000000000\r\n";

inline const QList<QByteArray> Baralho = {
    Cartao1,
    "",
    LayoutTeste::Cartao({"000100000000", "000100000000", "0001"}),
    LayoutTeste::Cartao({"XXXXXXXXXXXX", "111111111111", "000000000000", "001000001000",
                         "000000000000", "000001000000", "1X1X1X1X1X1X"}),
    QByteArray(1200, '1'),
};

// What a terminal shows of these bytes: CR goes back to the line's start
// and what follows overwrites it. Lines without their ends.
inline QStringList naTela(const QByteArray& bytes) {
    QStringList tela(1);
    qsizetype coluna = 0;
    for (const QChar c : QString::fromUtf8(bytes)) {
        if (c == u'\r') {
            coluna = 0;
        } else if (c == u'\n') {
            tela << QString();
            coluna = 0;
        } else {
            QString& l = tela.last();
            if (coluna < l.size())
                l[coluna] = c;
            else
                l += c;
            ++coluna;
        }
    }
    return tela;
}

inline QList<QByteArray> linhas(const QByteArray& csv) {
    QList<QByteArray> l = csv.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// A test class's folder and files; Preparar (from its init) writes the
// layout and the deck under the running test's name.
class Pasta {
protected:
    QTemporaryDir dir_;
    QString layout_;
    QString baralho_;
    QString registro_;

    QString caminho(const QString& nome) const { return dir_.filePath(nome); }

    void escrever(const QString& nome, const QByteArray& bytes) {
        QFile f(nome);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    void escreverLayout(const QString& nome, const LayoutArquivo& l) {
        const std::string bytes = EscreverConfiguracao(l);
        escrever(nome, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }

    void escreverBaralho(const QList<QByteArray>& cartoes) {
        QByteArray bytes;
        for (const QByteArray& c : cartoes)
            bytes += c + "\r\n";
        escrever(baralho_, bytes);
    }

    static QByteArray ler(const QString& nome) {
        QFile f(nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The stand-in writes its record as a text file of the platform: CR LF on Windows.
    QStringList registro() const {
        return QString::fromUtf8(ler(registro_))
            .remove(QLatin1Char('\r'))
            .split('\n', Qt::SkipEmptyParts);
    }

    QProcessEnvironment ambiente(const QString& falha = {}, int intervaloMs = 0) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VEXA800_CARTOES"), baralho_);
        env.insert(QStringLiteral("VEXA800_REGISTRO"), registro_);
        env.insert(QStringLiteral("VEXA800_INTERVALO_MS"), QString::number(intervaloMs));
        env.insert(QStringLiteral("VEXA800_FALHA"), falha);
        return env;
    }

    Execucao executar(const QStringList& args, const QProcessEnvironment& env = {},
                      const QByteArray& entrada = {}) {
        return ExecutarLercartoes(args, entrada, env.isEmpty() ? ambiente() : env);
    }

    void Preparar() {
        const QString nome = QString::fromLatin1(QTest::currentTestFunction());
        QString linha = QString::fromLatin1(QTest::currentDataTag());
        linha.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        layout_ = caminho(nome + linha + QStringLiteral(".cfg"));
        baralho_ = caminho(nome + linha + QStringLiteral(".cartoes"));
        registro_ = caminho(nome + linha + QStringLiteral(".registro"));
        escreverLayout(layout_, layoutProva());
        escreverBaralho(Baralho);
    }
};

} // namespace ProvaLercartoes
