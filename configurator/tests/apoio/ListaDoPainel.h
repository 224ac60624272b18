#pragma once

// The editing panel's lists, for the tables that act on one of them.

#include "TFrmConfig.h"

#include <QComboBox>
#include <QMetaType>

#include <utility>

enum class ListaDoPainel {
    Tipo,   // the group's type
    Digito, // the check digit
    Porta,  // the serial port
};

Q_DECLARE_METATYPE(ListaDoPainel)

// The lists by the names the rows carry.
inline constexpr std::pair<const char*, ListaDoPainel> ListasDoPainel[] = {
    {"tipo", ListaDoPainel::Tipo},
    {"digito", ListaDoPainel::Digito},
    {"porta", ListaDoPainel::Porta}};

// Null for a value the table should not hold.
inline QComboBox* ListaDe(TFrmConfig& f, ListaDoPainel lista) {
    switch (lista) {
    case ListaDoPainel::Tipo:
        return f.CobDivisao;
    case ListaDoPainel::Digito:
        return f.Cobdigito;
    case ListaDoPainel::Porta:
        return f.CBSerial;
    }
    return nullptr;
}
