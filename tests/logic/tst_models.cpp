// The drop-down list and result grid models every screen shares.
#include "logic/recordlistmodel.h"
#include "logic/resulttablemodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace velquin;
using data::Record;
using data::Value;

namespace {
// Lets a test write a record in place. The type of each literal picks how the value is stored, so
// a whole number must be given as std::int64_t to be kept as an integer and not as a real.
Record row(std::initializer_list<std::pair<const char*, Value>> fields)
{
    Record r;
    for (const auto& [name, value] : fields)
        r.set(name, value);
    return r;
}
} // namespace

// Each test builds its own model from records written in place, so the order of the tests does not
// matter.
class TestModels : public QObject {
    Q_OBJECT
private slots:
    void listShowsItsField()
    {
        logic::RecordListModel list(QStringLiteral("size"));
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Set up before the records go in, so that the change made by setRecords() is counted too.
        QSignalSpy changed(&list, &logic::RecordListModel::currentIndexChanged);
        // The same field holds a text in one record and an integer in the other, since a list may
        // mix both. The final 0 makes the first record current.
        list.setRecords(
            {row({{"size", std::string("1/2")}, {"ID", 0.622}}), row({{"size", std::int64_t(2)}, {"ID", 2.067}})}, 0);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.currentText(), QStringLiteral("1/2"));
        QCOMPARE(list.textAt(1), QStringLiteral("2"));
        // The search compares shown texts, not numbers: the integer 2 shows as "2", so "2.0" finds
        // nothing although the value is equal.
        QCOMPARE(list.indexOfText(QStringLiteral("2")), 1);
        QCOMPARE(list.indexOfText(QStringLiteral("2.0")), -1);
        QCOMPARE(list.data(list.index(1), Qt::DisplayRole).toString(), QStringLiteral("2"));
        // Fields other than the shown one are offered as roles under their own names.
        QVERIFY(list.roleNames().values().contains("ID"));
        // the record keeps its storage class, so it binds back as it was read
        QVERIFY(std::holds_alternative<std::int64_t>(*list.at(1).find("size")));
        // Past the end of two records, which leaves no current record and an empty text instead of
        // keeping the old choice.
        list.setCurrentIndex(5);
        QVERIFY(!list.hasCurrent());
        QCOMPARE(list.currentText(), QString());
        // One change for the first selection and one for losing it. Only a lower bound is checked,
        // so further signals are allowed.
        QVERIFY(changed.count() >= 2);
    }

    void gridCells_data()
    {
        // A QVariant lets one column carry values of different types; gridCells() picks the
        // storage by that type.
        QTest::addColumn<QVariant>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("real") << QVariant(3.80) << "3.8";
        QTest::newRow("whole real") << QVariant(12.0) << "12";
        QTest::newRow("integer") << QVariant(qlonglong(100)) << "100";
        QTest::newRow("text") << QVariant(QStringLiteral("-")) << "-";
        QTest::newRow("NaN") << QVariant(std::nan("")) << "-";
        QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity()) << "-";
        // An invalid QVariant matches none of the branches in gridCells(), so the record never
        // gets the field at all.
        QTest::newRow("missing") << QVariant() << "-";
    }
    void gridCells()
    {
        QFETCH(QVariant, kind);
        QFETCH(QString, text);
        Record r;
        if (kind.typeId() == QMetaType::Double)
            r.set("flow", kind.toDouble());
        else if (kind.typeId() == QMetaType::LongLong)
            r.set("flow", std::int64_t(kind.toLongLong()));
        else if (kind.typeId() == QMetaType::QString)
            r.set("flow", kind.toString().toStdString());
        // The second string is the field read from each record and the third the header.
        logic::ResultTableModel grid({{"gc0", "flow", "Flow"}});
        grid.setRows({r});
        QCOMPARE(grid.cellText(0, 0), text);
        QCOMPARE(grid.data(grid.index(0, 0)).toString(), text);
    }

    void gridHeadersAndSelection()
    {
        logic::ResultTableModel grid({{"gc0", "flow", "Flow (gpm)"}, {"gc1", "velo", "Velocity"}});
        QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Counts header changes, so that setHeader() is shown to notify views exactly once.
        QSignalSpy headers(&grid, &QAbstractItemModel::headerDataChanged);
        grid.setRows({row({{"flow", 5.0}, {"velo", 1.5}}), row({{"flow", 10.0}, {"velo", 3.0}})});
        QCOMPARE(grid.rowCount(), 2);
        QCOMPARE(grid.columnCount(), 2);
        grid.setHeader(0, QStringLiteral("Flow (lpm)"));
        QCOMPARE(headers.count(), 1);
        QCOMPARE(grid.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Flow (lpm)"));
        grid.setSelectedRow(1);
        QCOMPARE(grid.selectedRow(), 1);
        // Row 1 was selected, and an index kept across new rows would point at another record or
        // at none.
        grid.setRows({});
        QCOMPARE(grid.selectedRow(), -1); // new rows, no selection
        grid.setSelectedRow(0);
        QCOMPARE(grid.selectedRow(), -1); // nothing to select
    }

    // The grid may break a header before a unit written onto its word; what it shows reads as the
    // header, which exports and the command line keep as it is.
    void shownHeader_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("shown");
        // The zero-width space U+200B allows a line break before the unit without showing a blank.
        QTest::newRow("unit on its word") << "Inside Diameter(mm)" << QStringLiteral("Inside Diameter\u200B(mm)");
        // The word joiner U+2060 after the slash keeps "ft/s" from being broken there. It is not
        // added when a blank follows the slash, as the next row shows.
        QTest::newRow("unit with a slash") << "Velocity(ft/s)" << QStringLiteral("Velocity\u200B(ft/\u2060s)");
        QTest::newRow("slash before a blank") << "psi/ 100 ft"
                                              << "psi/ 100 ft";
        QTest::newRow("unit after a blank") << "Flow (lpm)"
                                            << "Flow (lpm)";
        // With no word before it there is nothing to break from, so the header stays unchanged.
        QTest::newRow("parenthesis first") << "(kPa)"
                                           << "(kPa)";
        QTest::newRow("no unit") << "Velocity"
                                 << "Velocity";
    }
    void shownHeader()
    {
        QFETCH(QString, header);
        logic::ResultTableModel grid({{"gc0", "id", header}});
        QTEST(grid.headerData(0, Qt::Horizontal).toString(), "shown");
        // The inserted characters are invisible, so one that got into the plain header would make
        // texts that look equal compare as different.
        QCOMPARE(grid.headerText(0), header);
    }

    // A typed value finds the row nearest it among the numbers the column shows; rows with no
    // number ("-") are passed over.
    void rowNearest_data()
    {
        // The rows searched show 5, "-", 10, "-" and 15, at indexes 0 to 4.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("nearest");
        QTest::newRow("exact") << "10" << 2;
        // 11 is 1 away from 10 and 4 away from 15.
        QTest::newRow("between, nearer the lower") << "11" << 2;
        // 2.5 away from both 10 and 15; the tie goes to the earlier row.
        QTest::newRow("half way: the first") << "12.5" << 2;
        QTest::newRow("below all") << "-40" << 0;
        QTest::newRow("above all") << "1e6" << 4;
        QTest::newRow("blanks around") << " 15 " << 4;
        QTest::newRow("not a number") << "abc" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void rowNearest()
    {
        QFETCH(QString, typed);
        QFETCH(int, nearest);
        logic::ResultTableModel grid({{"gc0", "flow", "Flow"}});
        // The rows without a number still count as rows, so 15 is found at index 4 and not at 2.
        grid.setRows({row({{"flow", 5.0}}), Record{}, row({{"flow", 10.0}}), row({{"flow", std::nan("")}}),
                      row({{"flow", 15.0}})});
        QCOMPARE(grid.rowNearest(0, typed), nearest);
        // The grid has one column, so column 1 does not exist and even a value that is present
        // gives -1.
        QCOMPARE(grid.rowNearest(1, QStringLiteral("10")), -1);
    }
};

// No application object is created, so a test added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestModels)
#include "tst_models.moc"
