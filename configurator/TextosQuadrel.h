#pragma once

#include <QString>
#include <QStringList>

// Texts of the configurator that more than one file needs.
namespace TextosQuadrel {

inline const QString CaptionMascaraDesligado =
    QStringLiteral("&Definir Manualmente os Campos Mascarados");
inline const QString CaptionMascaraLigado = QStringLiteral("Click Aqui Quando &Terminar a seleção");
inline const QString TituloErro = QStringLiteral("Erro!");

inline const QStringList TiposGrupo = {
    QStringLiteral("Sem divisão com 12 quadrículas (Binário com 12 dígitos)"),
    QStringLiteral("Uma divisão de 10 quadrículas (Inscrição de 0 a 9)"),
    QStringLiteral("Uma divisão de 10 quadrículas (Numérico de 0 a 9)"),
    QStringLiteral("Duas divisões de 5 quadrículas (A B C D E)"),
    QStringLiteral("Três divisões de 3 quadrículas (A B C)"),
    QStringLiteral("Quatro divisões de 2 quadrículas (A B)"),
    QStringLiteral("Seis divisões de 1 quadrícula (Binário com 1 dígito)"),
    QStringLiteral("Uma divisão de 10 quadrículas (Inscrição de 0 a 9) Desl. 1"),
    QStringLiteral("Uma divisão de 10 quadrículas (Inscrição de 0 a 9) Desl. 2"),
    QStringLiteral("Uma divisão de 10 quadrículas (Numérico de 0 a 9) Desl. 1"),
    QStringLiteral("Uma divisão de 10 quadrículas (Numérico de 0 a 9) Desl. 2"),
};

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
