#pragma once

#include <QString>
#include <QStringList>

// Texts of the configurator that more than one file needs.
namespace TextosQuadrel {

inline const QString CaptionMascaraDesligado =
    QStringLiteral("&Definir Manualmente os Campos Mascarados");
inline const QString CaptionMascaraLigado =
    QStringLiteral("Clique Aqui Quando &Terminar a seleção");
// The caption of the program's questions and errors.
inline const QString TituloPrograma = QStringLiteral("Quadrel");
// The window's title; the current file's name follows it.
inline const QString TituloJanela = QStringLiteral("Quadrel - Orvale");

inline const QStringList DigitosVerificadores = {
    QStringLiteral("Não usar"), QStringLiteral("10 - simp"), QStringLiteral("11 - A"),
    QStringLiteral("11 - B"),   QStringLiteral("11 - C"),
};

// The configurator's own executable, looked for in the working directory.
#ifdef Q_OS_WIN
inline const QString NomeExecutavel = QStringLiteral("Quadrel.exe");
#else
inline const QString NomeExecutavel = QStringLiteral("Quadrel");
#endif

} // namespace TextosQuadrel
