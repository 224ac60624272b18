#pragma once

#include <QString>

class QWidget;

// What a file dialog is asked to show.
struct DialogoArquivo {
    QString titulo;
    QString filtro;       // e.g. "Configuração (*.cfg)"
    QString sufixoPadrao; // appended to a name typed without an extension
    QString diretorioInicial;
    QString nomeArquivo; // preset file name
    bool perguntarSobrescrever = false;
    bool redimensionavel = true;
};

// The modal boxes and file dialogs of both programs go through here, so that
// tests answer them from a script instead of blocking on a real modal window.
class Dialogos {
public:
    // Cancela: the question was escaped (Esc, or the box's close button)
    // instead of answered; the caller drops the whole command.
    enum class Resposta { Sim, Nao, Ok, Cancela };

    virtual ~Dialogos() = default;

    // Yes/No question without an icon. Esc and the box's close button give
    // Cancela, never No.
    virtual Resposta Pergunta(QWidget* pai, const QString& titulo, const QString& texto) = 0;
    // Message with a single OK button and no icon.
    virtual void Mensagem(QWidget* pai, const QString& titulo, const QString& texto) = 0;
    // The application's error report: a failed operation and the system's reason.
    virtual void Erro(QWidget* pai, const QString& titulo, const QString& texto) = 0;
    // The chosen file's full path, or an empty string when the operator cancelled.
    virtual QString AbrirArquivo(QWidget* pai, const DialogoArquivo& dialogo) = 0;
    virtual QString SalvarArquivo(QWidget* pai, const DialogoArquivo& dialogo) = 0;
    // Message with a single OK button that does not wait for it: the caller
    // goes on while it shows, modal to the window pai only. The same message
    // already showing there is brought forward instead of shown twice.
    virtual void Aviso(QWidget* pai, const QString& titulo, const QString& texto) = 0;

    // The one in force: the real boxes unless a test installed another.
    static Dialogos& Atual();
    // Installs a replacement (not owned); nullptr brings back the real boxes.
    static void Definir(Dialogos* dialogos);
};
