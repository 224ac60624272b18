#pragma once

#include <QString>

class QApplication;

// Start-up shared by both programs: the application's title and Qt's own
// Portuguese texts (file dialogs, standard buttons) when they are installed.
void PrepararAplicacao(QApplication& aplicacao, const QString& titulo);
