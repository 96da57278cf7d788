#include "logic/resulttablemodel.h"

#include "core/numtext.h"

#include <cmath>

namespace velquin::logic {

namespace {
enum Role { FieldRole = Qt::UserRole + 1, SelectedRole, MarkedRole, FlaggedRole };
}

ResultTableModel::ResultTableModel(std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent)
    , m_columns(std::move(columns))
{}

void ResultTableModel::setRows(std::vector<data::Record> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_selected = -1;
    m_marked = -1;
    endResetModel();
    countFlags();
    emit rowsChanged();
    emit selectedRowChanged();
    emit markedRowChanged();
}

void ResultTableModel::setHeader(int column, const QString& text)
{
    if (column < 0 || column >= columns() || m_columns[std::size_t(column)].header == text)
        return;
    m_columns[std::size_t(column)].header = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString ResultTableModel::cellText(int r, int c) const
{
    if (r < 0 || r >= rows() || c < 0 || c >= columns())
        return {};
    const data::Value* v = row(r).find(column(c).field.toStdString());
    if (!v || std::holds_alternative<std::monostate>(*v))
        return QString::fromUtf8(core::kNoValue.data(), qsizetype(core::kNoValue.size()));
    if (const double* d = std::get_if<double>(v))
        return QString::fromStdString(core::formatNumber(*d));
    return QString::fromStdString(data::valueText(*v));
}

int ResultTableModel::rowNearest(int c, const QString& text) const
{
    return rowNearestValue(c, text.trimmed().isEmpty() ? NAN : core::readNumber(text.toStdString()));
}

int ResultTableModel::rowNearestValue(int c, double wanted) const
{
    if (!std::isfinite(wanted) || c < 0 || c >= columns())
        return -1;
    int best = -1;
    double bestDistance = INFINITY;
    for (int r = 0; r < rows(); ++r) {
        const double shown = core::readNumber(cellText(r, c).toStdString());
        if (std::isfinite(shown) && std::abs(shown - wanted) < bestDistance) {
            best = r;
            bestDistance = std::abs(shown - wanted);
        }
    }
    return best;
}

QString ResultTableModel::headerText(int c) const
{
    return (c >= 0 && c < columns()) ? column(c).header : QString();
}

QString ResultTableModel::unitOf(int c) const
{
    if (c < 0 || c >= columns())
        return {};
    if (!column(c).unit.isEmpty())
        return column(c).unit;
    const QString header = column(c).header.trimmed();
    const qsizetype open = header.lastIndexOf(QLatin1Char('('));
    if (!header.endsWith(QLatin1Char(')')) || open < 0)
        return {};
    return header.mid(open + 1, header.size() - open - 2).trimmed();
}

void ResultTableModel::setSelectedRow(int r)
{
    const int next = (r >= 0 && r < rows()) ? r : -1;
    if (next == m_selected)
        return;
    const int before = m_selected;
    m_selected = next;
    for (int changed : {before, next}) {
        if (changed >= 0)
            emit dataChanged(index(changed, 0), index(changed, columns() - 1), {SelectedRole});
    }
    emit selectedRowChanged();
}

void ResultTableModel::setMarkedRow(int r)
{
    const int next = (r >= 0 && r < rows()) ? r : -1;
    if (next == m_marked)
        return;
    const int before = m_marked;
    m_marked = next;
    for (int changed : {before, next}) {
        if (changed >= 0)
            emit dataChanged(index(changed, 0), index(changed, columns() - 1), {MarkedRole});
    }
    emit markedRowChanged();
}

void ResultTableModel::setFlag(int column, double limit)
{
    const int next = (column >= 0 && column < columns()) ? column : -1;
    if (next == m_flagColumn && limit == m_flagLimit)
        return;
    m_flagColumn = next;
    m_flagLimit = limit;
    if (rows() > 0)
        emit dataChanged(index(0, 0), index(rows() - 1, columns() - 1), {FlaggedRole});
    countFlags();
}

bool ResultTableModel::flagged(int r) const
{
    if (m_flagColumn < 0 || r < 0 || r >= rows())
        return false;
    // The number the cell shows, so that a cell reading "8" is at a limit of 8.
    const double shown = core::readNumber(cellText(r, m_flagColumn).toStdString());
    return std::isfinite(shown) && shown > m_flagLimit;
}

void ResultTableModel::countFlags()
{
    int count = 0;
    for (int r = 0; r < rows(); ++r)
        count += flagged(r) ? 1 : 0;
    m_flaggedRows = count;
    emit flagsChanged();
}

int ResultTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows();
}

int ResultTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns();
}

QVariant ResultTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case FieldRole:
        return column(index.column()).field;
    case SelectedRole:
        return index.row() == m_selected;
    case MarkedRole:
        return index.row() == m_marked;
    case FlaggedRole:
        return flagged(index.row());
    default:
        return {};
    }
}

QVariant ResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return shownHeader(headerText(section));
    return section + 1;
}

QString ResultTableModel::shownHeader(const QString& header)
{
    // A unit written onto its word ("Diameter(mm)") may start the header's next line: a
    // zero-width space before the parenthesis lets the grid wrap there. A unit is not broken at
    // its slash ("ft/" over "s)"): a word joiner after it keeps the two together. Neither shows.
    QString out;
    out.reserve(header.size() + 4);
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (header[i] == u'(' && i > 0 && !header[i - 1].isSpace())
            out += QChar(0x200B);
        out += header[i];
        if (header[i] == u'/' && i + 1 < header.size() && !header[i + 1].isSpace())
            out += QChar(0x2060);
    }
    return out;
}

QHash<int, QByteArray> ResultTableModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"},
            {FieldRole, "field"},
            {SelectedRole, "selected"},
            {MarkedRole, "marked"},
            {FlaggedRole, "flagged"}};
}

} // namespace velquin::logic
