#include "ui/columnsizer.h"

#include <QFontMetricsF>

#include <cmath>

namespace velquin {

ColumnSizer::ColumnSizer(QObject* parent)
    : QObject(parent)
{
    connect(this, &ColumnSizer::inputsChanged, this, &ColumnSizer::measure);
}

void ColumnSizer::setModel(QAbstractItemModel* model)
{
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        connect(m_model, &QAbstractItemModel::modelReset, this, &ColumnSizer::measure);
        connect(m_model, &QAbstractItemModel::rowsInserted, this, &ColumnSizer::measure);
        connect(m_model, &QAbstractItemModel::rowsRemoved, this, &ColumnSizer::measure);
        connect(m_model, &QAbstractItemModel::columnsInserted, this, &ColumnSizer::measure);
        connect(m_model, &QAbstractItemModel::columnsRemoved, this, &ColumnSizer::measure);
        connect(m_model, &QAbstractItemModel::dataChanged, this, &ColumnSizer::measure);
        connect(m_model, &QAbstractItemModel::headerDataChanged, this, &ColumnSizer::measure);
    }
    emit inputsChanged();
}

void ColumnSizer::setFontFamily(const QString& family)
{
    if (m_family == family)
        return;
    m_family = family;
    emit inputsChanged();
}

void ColumnSizer::setCellPixelSize(int pixels)
{
    if (m_cellPixels == pixels)
        return;
    m_cellPixels = pixels;
    emit inputsChanged();
}

void ColumnSizer::setHeaderPixelSize(int pixels)
{
    if (m_headerPixels == pixels)
        return;
    m_headerPixels = pixels;
    emit inputsChanged();
}

QFont ColumnSizer::cellFont() const
{
    QFont font(m_family);
    font.setPixelSize(std::max(1, m_cellPixels));
    return font;
}

QFont ColumnSizer::headerFont() const
{
    QFont font = cellFont();
    font.setPixelSize(std::max(1, m_headerPixels));
    font.setBold(true);
    return font;
}

void ColumnSizer::setPadding(qreal padding)
{
    if (m_padding == padding)
        return;
    m_padding = padding;
    emit inputsChanged();
}

QVariantList ColumnSizer::widths() const
{
    QVariantList out;
    for (qreal w : m_widths)
        out << w;
    return out;
}

std::pair<qreal, int> ColumnSizer::wrappedWidth(const QString& text, const QFont& font, int maxLines)
{
    const QFontMetricsF metrics(font);
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto runWidth = [&](qsizetype from, qsizetype to) {
        return metrics.horizontalAdvance(words.mid(from, to - from).join(QLatin1Char(' ')));
    };
    // Lines a greedy wrap at that width takes, as the header's label wraps; 0: a word is wider.
    const auto lines = [&](qreal width) {
        int count = 0;
        for (qsizetype i = 0; i < words.size();) {
            qsizetype end = i + 1;
            if (runWidth(i, end) > width)
                return 0;
            while (end < words.size() && runWidth(i, end + 1) <= width)
                ++end;
            ++count;
            i = end;
        }
        return count;
    };
    // The least width is that of some run of words on one line.
    qreal best = runWidth(0, words.size());
    int bestLines = words.isEmpty() ? 0 : 1;
    for (qsizetype from = 0; from < words.size(); ++from) {
        for (qsizetype to = from + 1; to <= words.size(); ++to) {
            const qreal w = runWidth(from, to);
            if (w >= best)
                continue;
            const int n = lines(w);
            if (n > 0 && n <= maxLines) {
                best = w;
                bestLines = n;
            }
        }
    }
    return {best, bestLines};
}

void ColumnSizer::setRoom(qreal room)
{
    if (room == m_room)
        return;
    // Measured again only where the room changes whether two header lines are enough.
    const bool before = m_room > 0 && m_twoLineTotal > m_room;
    m_room = room;
    if (before != (m_room > 0 && m_twoLineTotal > m_room))
        emit inputsChanged();
}

qreal ColumnSizer::headerHeight() const
{
    return std::ceil(m_headerLines * QFontMetricsF(headerFont()).lineSpacing()) + m_padding;
}

void ColumnSizer::measure()
{
    measureCells();
    measureLines(3);
    m_leastTotal = m_total;
    measureLines(2);
    m_twoLineTotal = m_total;
    if (m_room > 0 && m_total > m_room)
        measureLines(3);
    emit measured();
}

void ColumnSizer::measureCells()
{
    m_cellWidths.clear();
    if (!m_model)
        return;
    const QFontMetricsF cells(cellFont());
    const int rows = m_model->rowCount();
    const int columns = m_model->columnCount();
    for (int c = 0; c < columns; ++c) {
        qreal widest = 0;
        for (int r = 0; r < rows; ++r)
            widest = std::max(widest, cells.horizontalAdvance(m_model->index(r, c).data().toString()));
        m_cellWidths.push_back(widest);
    }
}

void ColumnSizer::measureLines(int maxLines)
{
    m_widths.clear();
    m_total = 0;
    m_headerLines = 1;
    if (!m_model)
        return;
    const QFont headerFont = this->headerFont();
    for (std::size_t c = 0; c < m_cellWidths.size(); ++c) {
        const auto [header, lines] =
            wrappedWidth(m_model->headerData(int(c), Qt::Horizontal).toString(), headerFont, maxLines);
        m_headerLines = std::max(m_headerLines, lines);
        // Whole units, and one more: the text engine's own layout may round up a fraction.
        const qreal w = std::ceil(std::max(header, m_cellWidths[c])) + 1 + m_padding;
        m_widths.push_back(w);
        m_total += w;
    }
}

} // namespace velquin
