#pragma once

#include "Dialogos.h"
#include "Operador.h"

#include <QDir>
#include <QList>
#include <QStringList>

// The boxes and file dialogs of the offscreen run, answered from what the
// steps announced, and written to the plan as the keys that answer them on
// the screen. Their insides are the toolkit's, not the program's, so the plan
// gives no places there: it waits for the box by its title and the keyboard
// focus, answers with keys only and waits for the box to go.
// Something unannounced is refused and kept in `falha` (a handler is not left
// by an exception).
class DialogosDoPlano final : public Dialogos {
public:
    DialogosDoPlano() { Dialogos::Definir(this); }
    ~DialogosDoPlano() override { Dialogos::Definir(nullptr); }

    QList<Resposta> respostas; // to the questions, in order
    QStringList nomes;         // typed into the save dialogs, in order
    QStringList abertos;       // typed into the open dialogs, in order
    QString falha;             // the first unannounced box

    Resposta Pergunta(QWidget*, const QString& titulo, const QString& texto) override {
        if (respostas.isEmpty()) {
            recusar(QStringLiteral("an unexpected question: ") + texto);
            return Resposta::Nao;
        }
        const Resposta r = respostas.takeFirst();
        caixa(titulo, {},
              r == Resposta::Sim       ? QStringLiteral("Return")  // the default, "Sim"
              : r == Resposta::Cancela ? QStringLiteral("Escape")  // escaped, not answered
                                       : QStringLiteral("alt+n")); // "&Não"
        return r;
    }
    void Mensagem(QWidget*, const QString&, const QString& texto) override {
        recusar(QStringLiteral("an unexpected message: ") + texto);
    }
    void Erro(QWidget*, const QString&, const QString& texto) override {
        recusar(QStringLiteral("an error: ") + texto);
    }
    // The name typed, taken from the dialog's starting folder (the working
    // folder when it names none), as the screen's dialog takes it.
    QString AbrirArquivo(QWidget*, const DialogoArquivo& d) override {
        if (abertos.isEmpty()) {
            recusar(QStringLiteral("an unexpected dialog: ") + d.titulo);
            return {};
        }
        const QString nome = abertos.takeFirst();
        caixa(d.titulo, nome, QStringLiteral("Return"), QStringLiteral("ctrl+a"));
        return QDir(d.diretorioInicial).absoluteFilePath(nome);
    }
    // The name as typed over the one the dialog starts with (the current
    // file's), taken from the dialog's starting folder.
    QString SalvarArquivo(QWidget*, const DialogoArquivo& d) override {
        if (nomes.isEmpty()) {
            recusar(QStringLiteral("an unexpected dialog: ") + d.titulo);
            return {};
        }
        const QString nome = nomes.takeFirst();
        caixa(d.titulo, nome, QStringLiteral("Return"), QStringLiteral("ctrl+a"));
        return QDir(d.diretorioInicial).absoluteFilePath(nome);
    }

    void Aviso(QWidget*, const QString&, const QString& texto) override {
        recusar(QStringLiteral("an unexpected warning: ") + texto);
    }

private:
    static void caixa(const QString& titulo, const QString& texto, const QString& teclas,
                      const QString& antes = {}) {
        Planejar(QStringLiteral("janela ") + titulo);
        if (!antes.isEmpty())
            Planejar(QStringLiteral("teclas ") + antes);
        if (!texto.isEmpty())
            Planejar(QStringLiteral("digitar ") + texto);
        Planejar(QStringLiteral("teclas ") + teclas);
        Planejar(QStringLiteral("fechada"));
    }
    void recusar(const QString& motivo) {
        if (falha.isEmpty())
            falha = motivo;
    }
};
