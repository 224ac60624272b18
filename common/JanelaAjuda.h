#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// Stand-in for the platform help viewer: a separate window that shows a help
// file's contents page. A missing or unreadable file is reported in the
// viewer's own message box, never by the program that asked for help.
class JanelaAjuda : public QWidget {
    Q_OBJECT
public:
    // Opens the file on its contents page and returns the viewer window, or
    // returns nullptr after telling the operator that the file cannot be read.
    static JanelaAjuda* MostrarConteudo(QWidget* pai, const QString& arquivo);

    QString Arquivo() const { return arquivo_; }
    QString Texto() const;

private:
    explicit JanelaAjuda(QWidget* pai);
    QTextBrowser* navegador_;
    QString arquivo_;
};
