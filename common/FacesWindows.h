#pragma once

#include <QStringList>

// The Windows faces the windows were designed with are not on every machine.
// Each is followed by its metric twin (same advance widths, from the
// fonts-liberation set), so a text keeps the width it was placed for: Times
// New Roman by a serif face, Arial and MS Sans Serif by a sans-serif one.
namespace FacesWindows {

inline QStringList ComGemea(const QString& familia) {
    if (familia == QLatin1String("Times New Roman"))
        return {familia, QStringLiteral("Liberation Serif")};
    return {familia, QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
}

} // namespace FacesWindows
