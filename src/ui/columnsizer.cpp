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
        // A change of a row's selection, mark or flag leaves its texts, and the widths, as they are.
        connect(m_model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                        measure();
                });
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
    font.setPixelSize(std::max(1, m_shownCellPixels));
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
    // The pieces a line may break between: at blanks, and at a zero-width space, which joins its
    // two pieces on one line (measured with it: a font may give it an advance).
    QStringList words;
    QList<bool> blankBefore;
    for (const QString& part : text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool blank = true;
        for (const QString& piece : part.split(QChar(0x200B), Qt::SkipEmptyParts)) {
            words << piece;
            blankBefore << blank;
            blank = false;
        }
    }
    // Every run of pieces measured once: the search below asks for each many times.
    const qsizetype pieces = words.size();
    std::vector<qreal> runs(std::size_t((pieces + 1) * (pieces + 1)), 0.0);
    for (qsizetype from = 0; from < pieces; ++from) {
        QString run;
        for (qsizetype to = from + 1; to <= pieces; ++to) {
            const qsizetype i = to - 1;
            run += (i == from ? QString() : blankBefore[i] ? QStringLiteral(" ") : QStringLiteral("\u200B")) + words[i];
            runs[std::size_t(from * (pieces + 1) + to)] = metrics.horizontalAdvance(run);
        }
    }
    const auto runWidth = [&](qsizetype from, qsizetype to) {
        return from < to ? runs[std::size_t(from * (pieces + 1) + to)] : 0.0;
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

std::pair<qreal, int> ColumnSizer::wrappedWidthOf(const QString& text, const QFont& font, int maxLines)
{
    // A grid measures its headers again at each change of its rows, in the same few fonts.
    QString key = font.key();
    key += QLatin1Char('|') + QString::number(maxLines) + QLatin1Char('|') + text;
    if (const auto found = m_wrapped.constFind(key); found != m_wrapped.cend())
        return *found;
    if (m_wrapped.size() >= kWrappedKept)
        m_wrapped.clear();
    const auto measured = wrappedWidth(text, font, maxLines);
    m_wrapped.insert(key, measured);
    return measured;
}

void ColumnSizer::setRoom(qreal room)
{
    if (room == m_room)
        return;
    // Measured again only where the room changes which measure is taken.
    // The compact measure depends on the room itself wherever two lines do not fit.
    const auto fits = [this] { return m_room <= 0 || m_twoLineTotal <= m_room; };
    const bool before = fits();
    m_room = room;
    if (before != fits() || (m_compactToFit && !fits()))
        emit inputsChanged();
}

void ColumnSizer::setLeastCellPixelSize(int pixels)
{
    if (m_leastCellPixels == pixels)
        return;
    m_leastCellPixels = pixels;
    emit inputsChanged();
}

void ColumnSizer::setCompactToFit(bool compact)
{
    if (m_compactToFit == compact)
        return;
    m_compactToFit = compact;
    emit inputsChanged();
}

qreal ColumnSizer::cellPadding() const
{
    return m_compact ? std::floor(m_padding / 2) : m_padding;
}

qreal ColumnSizer::headerHeight() const
{
    return std::ceil(m_headerLines * QFontMetricsF(headerFont()).lineSpacing()) + cellPadding();
}

void ColumnSizer::measure()
{
    m_compact = false;
    m_shownCellPixels = m_cellPixels;
    measureCells();
    measureLines(3);
    m_leastTotal = m_total;
    measureLines(2);
    m_twoLineTotal = m_total;
    if (m_room > 0 && m_total > m_room && !(m_compactToFit && measureCompact()))
        measureLines(3);
    emit measured();
}

bool ColumnSizer::measureCompact()
{
    // The first that fits: half the padding in two header lines, then three, then four with the
    // largest cell font down to the least allowed.
    m_compact = true;
    for (int lines : {2, 3}) {
        measureLines(lines);
        if (m_total <= m_room)
            return true;
    }
    for (int pixels = m_cellPixels; pixels >= std::max(1, m_leastCellPixels); --pixels) {
        m_shownCellPixels = pixels;
        measureCells();
        measureLines(4);
        if (m_total <= m_room)
            return true;
    }
    m_compact = false;
    m_shownCellPixels = m_cellPixels;
    measureCells();
    return false;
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
            wrappedWidthOf(m_model->headerData(int(c), Qt::Horizontal).toString(), headerFont, maxLines);
        m_headerLines = std::max(m_headerLines, lines);
        // Whole units, and one more: the text engine's own layout may round up a fraction.
        const qreal w = std::ceil(std::max(header, m_cellWidths[c])) + 1 + cellPadding();
        m_widths.push_back(w);
        m_total += w;
    }
}

} // namespace velquin
