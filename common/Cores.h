#pragma once

#include <QColor>

// The named colours of the card picture. The system colours are fixed values
// so that the picture is the same on every machine (and testable by pixel).
namespace Cores {

inline const QColor clBtnFace{0xF0, 0xF0, 0xF0};
inline const QColor clWindowText{0x00, 0x00, 0x00};
inline const QColor clWhite{0xFF, 0xFF, 0xFF};
inline const QColor clBlack{0x00, 0x00, 0x00};
inline const QColor clRed{0xFF, 0x00, 0x00};
inline const QColor clBlue{0x00, 0x00, 0xFF};
inline const QColor clGreen{0x00, 0x80, 0x00};
inline const QColor clInfoBk{0xFF, 0xFF, 0xE1};
inline const QColor clActiveBorder{0xB4, 0xB4, 0xB4};

} // namespace Cores
