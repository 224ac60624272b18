#pragma once

// Reads back what a workbook holds, from its XML parts (taken out of the zip
// by the unzip command; on Windows, which has none, by Qt's own zip reader,
// private to Qt but installed with the Qt built for it): sheet names, cells with their type and
// value, and each cell's number format. Enough for the tests to check what a spreadsheet program
// would show, without trusting the writer.

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#ifdef Q_OS_WIN
#include <private/qzipreader_p.h>
#endif

namespace LeitorXlsx {

#ifdef Q_OS_WIN
inline QByteArray Parte(const QString& arquivo, const QString& parte) {
    return QZipReader(arquivo).fileData(parte);
}

inline QStringList Partes(const QString& arquivo) {
    QStringList partes;
    for (const QZipReader::FileInfo& f : QZipReader(arquivo).fileInfoList())
        partes << f.filePath;
    return partes;
}
#else
// One part of the zip; empty when it is not there.
inline QByteArray Parte(const QString& arquivo, const QString& parte) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, parte});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return {};
    return unzip.readAllStandardOutput();
}

inline QStringList Partes(const QString& arquivo) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), arquivo});
    unzip.waitForFinished(30000);
    return QString::fromUtf8(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}
#endif

struct Celula {
    QString tipo;   // "n" number, "s" shared string, "inlineStr", "str", "b"; "" absent
    QString valor;  // the number as stored, or the string itself
    int estilo = 0; // index into the cell formats
    bool texto() const { return tipo == "s" || tipo == "inlineStr" || tipo == "str"; }
    bool numero() const { return tipo == "n"; }
};

class Pasta {
public:
    explicit Pasta(const QString& arquivo) : arquivo_(arquivo) {
        QXmlStreamReader livro(Parte(arquivo, "xl/workbook.xml"));
        while (!livro.atEnd()) {
            livro.readNext();
            if (livro.isStartElement() && livro.name() == u"sheet")
                folhas_.append(livro.attributes().value("name").toString());
        }
        QXmlStreamReader textos(Parte(arquivo, "xl/sharedStrings.xml"));
        while (!textos.atEnd()) {
            textos.readNext();
            if (textos.isStartElement() && textos.name() == u"si")
                compartilhados_.append(textoDe(textos, u"si"));
        }
        lerEstilos();
    }

    QStringList Folhas() const { return folhas_; }

    // The sheet's XML, by name (sheetN follows the order of the workbook).
    QByteArray Xml(const QString& folha) const {
        const qsizetype i = folhas_.indexOf(folha);
        return i < 0 ? QByteArray()
                     : Parte(arquivo_, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1));
    }

    // Every cell of a sheet, by reference ("B2").
    QHash<QString, Celula> Celulas(const QString& folha) const {
        QHash<QString, Celula> celulas;
        QXmlStreamReader xml(Xml(folha));
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != u"c")
                continue;
            Celula c;
            const QString ref = xml.attributes().value("r").toString();
            c.tipo = xml.attributes().hasAttribute("t") ? xml.attributes().value("t").toString()
                                                        : QStringLiteral("n");
            c.estilo = xml.attributes().value("s").toInt();
            bool temValor = false;
            while (!(xml.isEndElement() && xml.name() == u"c") && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && (xml.name() == u"v" || xml.name() == u"is")) {
                    const bool inline_ = xml.name() == u"is";
                    c.valor = inline_ ? textoDe(xml, u"is") : xml.readElementText();
                    temValor = true;
                }
            }
            if (!temValor) // a blank cell: formatted, no value
                c.tipo.clear();
            else if (c.tipo == "s")
                c.valor = compartilhados_.value(c.valor.toInt());
            celulas.insert(ref, c);
        }
        return celulas;
    }

    // The number format a cell's style shows it with ("0.00", "General", ...).
    QString Formato(int estilo) const {
        const int id = formatosDosEstilos_.value(estilo, 0);
        if (formatos_.contains(id))
            return formatos_.value(id);
        static const QMap<int, QString> embutidos = {
            {0, "General"}, {1, "0"}, {2, "0.00"}, {9, "0%"}, {10, "0.00%"}};
        return embutidos.value(id, QStringLiteral("#%1").arg(id));
    }
    // Whether a cell's style fills it with a colour.
    bool Preenchida(int estilo) const { return preenchimentosDosEstilos_.value(estilo, 0) >= 2; }

private:
    static QString textoDe(QXmlStreamReader& xml, QStringView fim) {
        QString texto;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"t")
                texto += xml.readElementText();
            else if (xml.isEndElement() && xml.name() == fim)
                break;
        }
        return texto;
    }

    void lerEstilos() {
        QXmlStreamReader xml(Parte(arquivo_, "xl/styles.xml"));
        bool emCelulas = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"numFmt")
                formatos_.insert(xml.attributes().value("numFmtId").toInt(),
                                 xml.attributes().value("formatCode").toString());
            if (xml.name() == u"cellXfs")
                emCelulas = xml.isStartElement();
            if (emCelulas && xml.isStartElement() && xml.name() == u"xf") {
                formatosDosEstilos_.append(xml.attributes().value("numFmtId").toInt());
                preenchimentosDosEstilos_.append(xml.attributes().value("fillId").toInt());
            }
        }
    }

    QString arquivo_;
    QStringList folhas_;
    QStringList compartilhados_;
    QMap<int, QString> formatos_;
    QList<int> formatosDosEstilos_;
    QList<int> preenchimentosDosEstilos_;
};

} // namespace LeitorXlsx
