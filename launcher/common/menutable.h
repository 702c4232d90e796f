#pragma once
// The menu on show: 453 lines numbered from 1, and the path it was loaded from. Lines
// are kept as the bytes read, so an unchanged line is written back byte for byte;
// text is decoded as UTF-8 where valid, else Windows-1252; edited text is UTF-8.
#include <QByteArray>
#include <QList>
#include <QString>

class MenuTable {
public:
    static constexpr int kLines = 453;
    static constexpr int kGadgets = 56;
    static constexpr int kFirstTitleLine = 450;

    // The fields of a gadget record, in file order.
    enum Field {
        StartMode,
        FilesPath,
        GadgetName,
        BackColour,
        FontName,
        FontColour,
        GraphicPath,
        GraphicPosition
    };
    static int lineOf(int gadget, Field field) { return 8 * gadget - 6 + field; }

    MenuTable();
    QString line(int k) const;
    void setLine(int k, const QString &text);
    const QByteArray &rawLine(int k) const { return lines_[k - 1]; }
    void setRawLines(QList<QByteArray> lines);  // padded or cut to 453

    QString path() const { return path_; }
    void setPath(const QString &p) { path_ = p; }

    // The file form: lines 1 to 453, each followed by CR LF.
    QByteArray toFileBytes() const;

private:
    QList<QByteArray> lines_;
    QString path_;
};
