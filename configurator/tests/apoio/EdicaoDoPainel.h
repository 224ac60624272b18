#pragma once

// One operator change on the editing panel, for the tables that check which
// changes redraw the card (and so end manual mask editing) and which do not.

#include <QMetaType>

enum class EdicaoDoPainel {
    Nome,       // the group's name typed and left
    Digito,     // another check-digit choice
    Porta,      // another serial port
    Leitura,    // the other way of reading
    Tipo,       // another group type
    Habilitado, // the group disabled
    Linha,      // the group's last line one up
    Foco,       // the next group brought into focus
    Grupos,     // one group more
};

Q_DECLARE_METATYPE(EdicaoDoPainel)
