/*
 * Shows the Qt boxes and file dialogs behind the Dialogos interface. Callers reach them through
 * Atual, which hands out the replacement set by Definir or else one shared Qt implementation.
 * Questions, messages, errors and file choices block in exec() until the dialog closes, while a
 * notice is opened and left to delete itself. Opening and saving share one helper and differ only
 * in the accept mode.
 */
#include "Dialogos.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Qt's Yes/No box takes Esc and its close button as No, which would answer
// "save first?" with "discard". Here both reject the box without a button,
// so that the question reads as cancelled.
class CaixaPergunta final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* evento) override {
        if (evento->matches(QKeySequence::Cancel)) {
            // Ends exec() with no button clicked, which Pergunta reads as Cancela. The base class
            // is not called, as it would click the escape button.
            reject();
            return;
        }
        QMessageBox::keyPressEvent(evento);
    }
    // QMessageBox would click its escape button (No) here.
    void closeEvent(QCloseEvent* evento) override { QDialog::closeEvent(evento); }
};

class DialogosQt final : public Dialogos {
public:
    Resposta Pergunta(QWidget* pai, const QString& titulo, const QString& texto) override {
        CaixaPergunta caixa(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, pai);
        QPushButton* sim = caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
        QPushButton* nao = caixa.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
        caixa.setDefaultButton(sim);
        caixa.exec();
        if (caixa.clickedButton() == sim)
            return Resposta::Sim;
        // clickedButton() is null when the box was rejected, so it matches neither button.
        return caixa.clickedButton() == nao ? Resposta::Nao : Resposta::Cancela;
    }

    void Mensagem(QWidget* pai, const QString& titulo, const QString& texto) override {
        QMessageBox caixa(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok, pai);
        caixa.exec();
    }

    void Erro(QWidget* pai, const QString& titulo, const QString& texto) override {
        QMessageBox caixa(QMessageBox::Critical, titulo, texto, QMessageBox::Ok, pai);
        caixa.exec();
    }

    QString AbrirArquivo(QWidget* pai, const DialogoArquivo& d) override {
        return executar(pai, d, QFileDialog::AcceptOpen);
    }

    QString SalvarArquivo(QWidget* pai, const DialogoArquivo& d) override {
        return executar(pai, d, QFileDialog::AcceptSave);
    }

    void Aviso(QWidget* pai, const QString& titulo, const QString& texto) override {
        // A repeat is recognised by the same title and text in a visible box directly under pai.
        // With no parent there is nothing to search, and each call opens another box.
        if (pai) {
            for (auto* aberta :
                 pai->findChildren<QMessageBox*>(QString(), Qt::FindDirectChildrenOnly))
                if (aberta->isVisible() && aberta->windowTitle() == titulo &&
                    aberta->text() == texto) {
                    aberta->raise();
                    aberta->activateWindow();
                    return;
                }
        }
        // On the heap because the box outlives this call; WA_DeleteOnClose frees it when it is
        // closed.
        auto* caixa = new QMessageBox(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok, pai);
        caixa->setAttribute(Qt::WA_DeleteOnClose);
        caixa->open(); // returns at once
    }

private:
    static QString executar(QWidget* pai, const DialogoArquivo& d, QFileDialog::AcceptMode modo) {
        QFileDialog dialogo(pai, d.titulo, d.diretorioInicial, d.filtro);
        // Qt's own dialog, which speaks the program's language whatever the
        // desktop's dialogs would.
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setAcceptMode(modo);
        // The open dialog also returns a name that does not exist: the command reports it.
        dialogo.setFileMode(QFileDialog::AnyFile);
        dialogo.setDefaultSuffix(d.sufixoPadrao);
        // The option is the negative of the field: with perguntarSobrescrever false, an existing
        // name is returned without a question.
        dialogo.setOption(QFileDialog::DontConfirmOverwrite, !d.perguntarSobrescrever);
        dialogo.setOption(QFileDialog::ReadOnly, false);
        // A name with an asterisk, such as "*.cfg", is a pattern and not a file to preselect.
        if (!d.nomeArquivo.isEmpty() && !d.nomeArquivo.contains(QLatin1Char('*')))
            dialogo.selectFile(d.nomeArquivo);
        dialogo.setSizeGripEnabled(d.redimensionavel);
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
            return {};
        return dialogo.selectedFiles().constFirst();
    }
};

DialogosQt& real() {
    static DialogosQt instancia;
    return instancia;
}

// Not owned, so an installed replacement must stay alive until Definir is called again.
Dialogos* instalada = nullptr;

} // namespace

Dialogos& Dialogos::Atual() {
    return instalada ? *instalada : real();
}

void Dialogos::Definir(Dialogos* dialogos) {
    instalada = dialogos;
}
