#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The programs' own pictures, drawn in code: window icons, the maker's banner
// picture and the 16 x 16 button glyphs (each with a separate disabled image).
namespace Figuras {

enum class Glifo { Novo, Abrir, Salvar, Fechar, Mascara, Ajuda, Ok, Todos, Cancelar, Sair };

// The program's icon: a small answer card with the program's letter.
QIcon IconeJanela(QChar letra);
// The same drawing as a picture of lado x lado pixels (the icon files of the
// release are made from it).
QImage ImagemIcone(QChar letra, int lado);
QPixmap Logotipo(const QSize& tamanho);
QIcon GlifoBotao(Glifo glifo);

} // namespace Figuras
