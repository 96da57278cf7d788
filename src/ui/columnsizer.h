#pragma once
// Column widths of a result grid, measured from its texts: each column as wide as its widest
// cell, and as its header set in at most two lines broken at blanks or zero-width spaces (three
// where two lines leave the columns wider than the room given). The header's line count is that
// of the header needing most, so the header row keeps one height while the grid scrolls.

#include <QAbstractItemModel>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velquin {

class ColumnSizer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* model READ model WRITE setModel NOTIFY inputsChanged)
    // The cells' font: family and pixel size; the header's is the same family, bold.
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY inputsChanged)
    Q_PROPERTY(int cellPixelSize READ cellPixelSize WRITE setCellPixelSize NOTIFY inputsChanged)
    Q_PROPERTY(int headerPixelSize READ headerPixelSize WRITE setHeaderPixelSize NOTIFY inputsChanged)
    // Room beside the text in each cell, both sides together.
    Q_PROPERTY(qreal padding READ padding WRITE setPadding NOTIFY inputsChanged)
    // The width the columns should fit in; 0: no limit.
    Q_PROPERTY(qreal room READ room WRITE setRoom NOTIFY inputsChanged)
    // Where the columns do not fit the room, they are set tighter when that makes them all fit:
    // half the padding around the texts, headers in up to four lines, and the largest cell font
    // down to leastCellPixelSize that fits.
    Q_PROPERTY(bool compactToFit READ compactToFit WRITE setCompactToFit NOTIFY inputsChanged)
    Q_PROPERTY(int leastCellPixelSize READ leastCellPixelSize WRITE setLeastCellPixelSize NOTIFY inputsChanged)
    // The padding and the cell font the widths were measured with.
    Q_PROPERTY(qreal cellPadding READ cellPadding NOTIFY measured)
    Q_PROPERTY(int shownCellPixelSize READ shownCellPixelSize NOTIFY measured)
    Q_PROPERTY(QVariantList widths READ widths NOTIFY measured)
    Q_PROPERTY(qreal totalWidth READ totalWidth NOTIFY measured)
    // The total with headers in up to three lines, whatever the room: the least width that shows
    // every column whole.
    Q_PROPERTY(qreal leastWidth READ leastWidth NOTIFY measured)
    Q_PROPERTY(int headerLines READ headerLines NOTIFY measured)
    // Height of the header row: its lines in the header font, and the padding.
    Q_PROPERTY(qreal headerHeight READ headerHeight NOTIFY measured)

public:
    explicit ColumnSizer(QObject* parent = nullptr);

    QAbstractItemModel* model() const { return m_model; }
    void setModel(QAbstractItemModel* model);
    QString fontFamily() const { return m_family; }
    void setFontFamily(const QString& family);
    int cellPixelSize() const { return m_cellPixels; }
    void setCellPixelSize(int pixels);
    int headerPixelSize() const { return m_headerPixels; }
    void setHeaderPixelSize(int pixels);
    QFont cellFont() const;
    QFont headerFont() const;
    qreal padding() const { return m_padding; }
    void setPadding(qreal padding);
    qreal room() const { return m_room; }
    void setRoom(qreal room);
    bool compactToFit() const { return m_compactToFit; }
    void setCompactToFit(bool compact);
    int leastCellPixelSize() const { return m_leastCellPixels; }
    void setLeastCellPixelSize(int pixels);
    qreal cellPadding() const;
    int shownCellPixelSize() const { return m_shownCellPixels; }

    QVariantList widths() const;
    qreal totalWidth() const { return m_total; }
    qreal leastWidth() const { return m_leastTotal; }
    int headerLines() const { return m_headerLines; }
    qreal headerHeight() const;

    // The least width that holds text wrapped at blanks in at most maxLines lines, and the lines
    // it takes at that width.
    static std::pair<qreal, int> wrappedWidth(const QString& text, const QFont& font, int maxLines);

signals:
    void inputsChanged();
    void measured();

private:
    void measure();
    void measureCells();
    void measureLines(int maxLines);
    bool measureCompact();
    std::pair<qreal, int> wrappedWidthOf(const QString& text, const QFont& font, int maxLines);
    static constexpr qsizetype kWrappedKept = 512;
    QHash<QString, std::pair<qreal, int>> m_wrapped;
    QPointer<QAbstractItemModel> m_model;
    QString m_family;
    int m_cellPixels = 22;
    int m_headerPixels = 19;
    qreal m_padding = 16;
    qreal m_room = 0;
    qreal m_twoLineTotal = 0;
    qreal m_leastTotal = 0;
    // The widest cell of each column, without padding.
    std::vector<qreal> m_cellWidths;
    bool m_compactToFit = false;
    bool m_compact = false;
    int m_leastCellPixels = 0;
    int m_shownCellPixels = 22;
    std::vector<qreal> m_widths;
    qreal m_total = 0;
    int m_headerLines = 1;
};

} // namespace velquin
