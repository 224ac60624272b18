#pragma once

#include <QIcon>
#include <QPixmap>

// The programs' own pictures, drawn in code: window icons, the maker's banner
// picture and the 16 x 16 button glyphs (each with a separate disabled image).
namespace Figuras {

enum class Glifo { Novo, Abrir, Salvar, Fechar, Mascara, Ajuda, Ok, Todos, Cancelar, Sair };

QIcon IconeJanela(QChar letra);
QPixmap Logotipo(const QSize& tamanho);
QIcon GlifoBotao(Glifo glifo);

} // namespace Figuras
