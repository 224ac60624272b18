#pragma once

#include "Dialogos.h"

#include <QList>
#include <QStringList>

// Test stand-in for the modal boxes and file dialogs: records every box shown
// and answers from queues filled by the test. An unexpected question is
// answered No and an unexpected dialog is cancelled, and both are recorded.
class DialogosRoteirizados final : public Dialogos {
public:
    struct Caixa {
        QString tipo; // "pergunta", "mensagem", "erro", "abrir", "salvar", "aviso"
        QString titulo;
        QString texto;
        DialogoArquivo dialogo;
    };

    DialogosRoteirizados() { Dialogos::Definir(this); }
    ~DialogosRoteirizados() override { Dialogos::Definir(nullptr); }

    QList<Resposta> respostas;  // answers to questions, in order
    QStringList arquivosAbrir;  // paths returned by open dialogs ("" = cancel)
    QStringList arquivosSalvar; // paths returned by save dialogs ("" = cancel)
    QList<Caixa> caixas;        // everything shown, in order

    Resposta Pergunta(QWidget*, const QString& titulo, const QString& texto) override {
        caixas.append({QStringLiteral("pergunta"), titulo, texto, {}});
        return respostas.isEmpty() ? Resposta::Nao : respostas.takeFirst();
    }
    void Mensagem(QWidget*, const QString& titulo, const QString& texto) override {
        caixas.append({QStringLiteral("mensagem"), titulo, texto, {}});
    }
    void Erro(QWidget*, const QString& titulo, const QString& texto) override {
        caixas.append({QStringLiteral("erro"), titulo, texto, {}});
    }
    QString AbrirArquivo(QWidget*, const DialogoArquivo& d) override {
        caixas.append({QStringLiteral("abrir"), d.titulo, {}, d});
        return arquivosAbrir.isEmpty() ? QString() : arquivosAbrir.takeFirst();
    }
    QString SalvarArquivo(QWidget*, const DialogoArquivo& d) override {
        caixas.append({QStringLiteral("salvar"), d.titulo, {}, d});
        return arquivosSalvar.isEmpty() ? QString() : arquivosSalvar.takeFirst();
    }

    void Aviso(QWidget*, const QString& titulo, const QString& texto) override {
        caixas.append({QStringLiteral("aviso"), titulo, texto, {}});
    }

    QStringList Tipos() const {
        QStringList t;
        for (const auto& c : caixas)
            t << c.tipo;
        return t;
    }
};
