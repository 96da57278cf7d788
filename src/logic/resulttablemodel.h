#pragma once
// A result grid: rows of plain records, one named field per column, with settable headers.

#include "data/value.h"

#include <QAbstractTableModel>

#include <vector>

namespace velquin::logic {

struct GridColumn {
    QString id;        // the column control's name, e.g. "gc0"
    QString field;     // the record field it shows, e.g. "flow"
    QString header;    // header text as the screen shows it
    QString unit = {}; // unit of the cells where the header does not end in "(unit)"
};

class ResultTableModel : public QAbstractTableModel {
    Q_OBJECT
    Q_PROPERTY(int rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int selectedRow READ selectedRow WRITE setSelectedRow NOTIFY selectedRowChanged)
    // A row the screen marks as its answer (a sizing screen's pick); -1 for none.
    Q_PROPERTY(int markedRow READ markedRow NOTIFY markedRowChanged)
    // How many rows are flagged (see setFlag).
    Q_PROPERTY(int flaggedRows READ flaggedRows NOTIFY flagsChanged)

public:
    explicit ResultTableModel(std::vector<GridColumn> columns, QObject* parent = nullptr);

    // Replaces every row at once; the selection and the mark are cleared.
    void setRows(std::vector<data::Record> rows);
    void clear() { setRows({}); }
    void setHeader(int column, const QString& text);
    void setUnit(int column, const QString& unit) { m_columns.at(std::size_t(column)).unit = unit; }

    int rows() const { return int(m_rows.size()); }
    int columns() const { return int(m_columns.size()); }
    const GridColumn& column(int c) const { return m_columns.at(std::size_t(c)); }
    const data::Record& row(int r) const { return m_rows.at(std::size_t(r)); }
    // Cell text as the grid shows it: numbers in their shortest decimal form, texts as they are,
    // a missing field or a non-finite number as "-".
    QString cellText(int row, int column) const;
    Q_INVOKABLE QString headerText(int column) const;
    // The unit of a column's cells: the one set, else the header's closing "(...)", else none.
    Q_INVOKABLE QString unitOf(int column) const;

    // The row whose number in the column, as its cell shows it, lies nearest the typed number
    // (the first of two as near); -1 when the text is no number or no row holds one.
    Q_INVOKABLE int rowNearest(int column, const QString& text) const;
    Q_INVOKABLE int rowNearestValue(int column, double value) const;

    int selectedRow() const { return m_selected; }
    void setSelectedRow(int row);
    int markedRow() const { return m_marked; }
    void setMarkedRow(int row);

    // Flags the rows whose number in a column, as the cell shows it, is above the limit (role
    // "flagged"); a row exactly at the limit is not flagged. Column -1 flags no row.
    void setFlag(int column, double limit);
    int flagColumn() const { return m_flagColumn; }
    double flagLimit() const { return m_flagLimit; }
    bool flagged(int row) const;
    int flaggedRows() const { return m_flaggedRows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The grid's header: the header text, with a line break allowed before a unit in parentheses
    // that follows its word without a blank and none after a slash. Exports, charts and the
    // command line keep headerText.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    static QString shownHeader(const QString& header);
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowsChanged();
    void selectedRowChanged();
    void markedRowChanged();
    void flagsChanged();

private:
    std::vector<GridColumn> m_columns;
    std::vector<data::Record> m_rows;
    int m_selected = -1;
    int m_marked = -1;
    int m_flagColumn = -1;
    double m_flagLimit = 0;
    int m_flaggedRows = 0;

    void countFlags();
};

} // namespace velquin::logic
