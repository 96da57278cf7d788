// The result grid on an offscreen window: columns as wide as their texts; all columns sharing
// the width where they fit; otherwise a fixed first column, the rest scrolling under a scroll
// bar that stays in view, no cell showing a cut number, and a header of one height throughout.
#include "logic/resulttablemodel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(VelquinPlugin)

using velquin::data::Record;
using velquin::logic::GridColumn;
using velquin::logic::ResultTableModel;

namespace {

// Six columns of ten rows; the figures grow along the row, up to seven digits.
std::unique_ptr<ResultTableModel> sixColumns()
{
    std::vector<GridColumn> columns;
    for (int c = 0; c < 6; ++c)
        columns.push_back({QStringLiteral("gc%1").arg(c), QStringLiteral("f%1").arg(c),
                           c == 0 ? QStringLiteral("Size (inch)") : QStringLiteral("Flow %1 (gpm)").arg(c)});
    auto model = std::make_unique<ResultTableModel>(std::move(columns));
    std::vector<Record> rows;
    for (int r = 0; r < 10; ++r) {
        Record record;
        for (int c = 0; c < 6; ++c)
            record.set("f" + std::to_string(c), double(r + 1) * std::pow(10.0, c) + 0.25);
        rows.push_back(std::move(record));
    }
    model->setRows(std::move(rows));
    return model;
}

QList<QQuickItem*> cellLabels(QQuickItem* table)
{
    QList<QQuickItem*> out;
    auto* content = table->property("contentItem").value<QQuickItem*>();
    for (QQuickItem* cell : content->childItems()) {
        if (!cell->isVisible())
            continue;
        for (QQuickItem* child : cell->childItems()) {
            if (child->inherits("QQuickText"))
                out << child;
        }
    }
    return out;
}

} // namespace

class TestResultGrid : public QObject {
    Q_OBJECT
    std::unique_ptr<ResultTableModel> m_model;
    std::unique_ptr<QQuickView> m_view;

    QQuickItem* load(int width, bool compactToFit = false)
    {
        m_model = sixColumns();
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setInitialProperties(
            {{"model", QVariant::fromValue(m_model.get())}, {"fontSize", 22}, {"compactToFit", compactToFit}});
        m_view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Velquin/controls/ResultGrid.qml")));
        m_view->resize(width, 500);
        m_view->show();
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return nullptr;
        m_view->grabWindow();
        return m_view->rootObject();
    }

private slots:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    // A tap on a cell of either part selects its row.
    void tapSelectsRow_data()
    {
        QTest::addColumn<QString>("part");
        QTest::newRow("first column") << "frozenColumn";
        QTest::newRow("scrolling columns") << "scrollingColumns";
    }
    void tapSelectsRow()
    {
        QFETCH(QString, part);
        QQuickItem* grid = load(500);
        QVERIFY(grid);
        auto* table = grid->findChild<QQuickItem*>(part);
        QVERIFY(table);
        const QList<QQuickItem*> labels = cellLabels(table);
        QQuickItem* target = nullptr;
        for (QQuickItem* label : labels) {
            if (label->parentItem()->property("row").toInt() == 2 && label->opacity() > 0)
                target = label->parentItem();
        }
        QVERIFY(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QSignalSpy tapped(grid, SIGNAL(rowTapped(int)));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre.toPoint());
        QTRY_COMPARE(m_model->selectedRow(), 2);
        QCOMPARE(tapped.count(), 1);
        QCOMPARE(tapped.at(0).at(0).toInt(), 2);
    }

    // A row's selection, mark or flag changes no text, so the grid is not laid out again: every
    // cell made stays the cell it was (a layout run in a tap's handler would hand the tapped cell
    // to another row before the handler has read it).
    void rowStatesKeepCells_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("selected") << "selected";
        QTest::newRow("marked") << "marked";
        QTest::newRow("flagged") << "flagged";
    }
    void rowStatesKeepCells()
    {
        QFETCH(QString, state);
        QQuickItem* grid = load(500);
        QVERIFY(grid);
        const auto layout = [grid] {
            QStringList cells;
            for (const char* part : {"frozenColumn", "scrollingColumns"}) {
                auto* table = grid->findChild<QQuickItem*>(QLatin1String(part));
                for (QQuickItem* label : cellLabels(table)) {
                    const QQuickItem* cell = label->parentItem();
                    cells << QStringLiteral("%1@%2,%3")
                                 .arg(quintptr(cell))
                                 .arg(cell->property("row").toInt())
                                 .arg(cell->property("column").toInt());
                }
            }
            cells.sort();
            return cells;
        };
        const QStringList before = layout();
        QVERIFY(before.size() >= 12);
        if (state == QLatin1String("selected"))
            m_model->setSelectedRow(3);
        else if (state == QLatin1String("marked"))
            m_model->setMarkedRow(3);
        else
            m_model->setFlag(2, 50);
        m_view->grabWindow();
        QCOMPARE(layout(), before);
    }

    void fitRule_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("fits");
        QTest::newRow("fits: columns share the width") << 1400 << true;
        QTest::newRow("too narrow: first column fixed") << 500 << false;
    }
    void fitRule()
    {
        QFETCH(int, width);
        QFETCH(bool, fits);
        QQuickItem* grid = load(width);
        QVERIFY(grid);
        QCOMPARE(grid->property("fitsWhole").toBool(), fits);
        auto* frozen = grid->findChild<QQuickItem*>(QStringLiteral("frozenColumn"));
        auto* table = grid->findChild<QQuickItem*>(QStringLiteral("scrollingColumns"));
        auto* bar = grid->findChild<QQuickItem*>(QStringLiteral("horizontalBar"));
        QVERIFY(frozen && table && bar);

        // Every cell in view holds its whole text.
        for (QQuickItem* label : cellLabels(frozen) + cellLabels(table)) {
            if (label->opacity() > 0)
                QVERIFY2(label->property("contentWidth").toDouble() <= label->width() + 0.5,
                         qPrintable(label->property("text").toString()));
        }

        const double contentWidth = table->property("contentWidth").toDouble();
        if (fits) {
            // No scrolling: the columns fill the grid to within a unit per column.
            QVERIFY(contentWidth <= table->width() + 0.5);
            QVERIFY(frozen->width() + contentWidth >= width - 6);
            QVERIFY(!bar->isVisible());
            return;
        }
        QVERIFY(contentWidth > table->width());
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->property("policy").toInt(), 2 /* ScrollBar.AlwaysOn */);
        const double headerHeight = grid->property("headerHeight").toDouble();

        // Scrolled to the far side: the first column stays and the header keeps its height.
        table->setProperty("contentX", contentWidth - table->width());
        m_view->grabWindow();
        QCOMPARE(frozen->mapToScene(QPointF(0, 0)).x(), 0.0);
        const QList<QQuickItem*> firstColumn = cellLabels(frozen);
        QVERIFY(!firstColumn.isEmpty());
        QVERIFY(firstColumn.front()->opacity() > 0);
        QCOMPARE(grid->property("headerHeight").toDouble(), headerHeight);
        auto* header = grid->findChild<QQuickItem*>(QStringLiteral("scrollingHeader"));
        QVERIFY(header);
        QCOMPARE(header->height(), headerHeight);

        // Scrolled a little: the column half out of view shows no figures, the others do.
        table->setProperty("contentX", 10);
        m_view->grabWindow();
        bool sawPartial = false;
        const double left = table->property("contentX").toDouble();
        for (QQuickItem* label : cellLabels(table)) {
            const QQuickItem* cell = label->parentItem();
            const bool whole = cell->x() >= left - 0.5 && cell->x() + cell->width() <= left + table->width() + 0.5;
            QCOMPARE(label->opacity() > 0, whole);
            sawPartial = sawPartial || !whole;
        }
        QVERIFY(sawPartial);
    }

    // A grid a little too wide is set tighter where that makes every column fit, its texts
    // whole and no smaller than the least text size; one far too wide stays as it was.
    void compactToFit_data()
    {
        QTest::addColumn<int>("narrower"); // how much narrower than the columns at their ease
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("fits");
        QTest::newRow("a little narrow, as it was") << 20 << false << false;
        QTest::newRow("a little narrow, set tighter") << 20 << true << true;
        QTest::newRow("far too narrow") << 300 << true << false;
    }
    void compactToFit()
    {
        QFETCH(int, narrower);
        QFETCH(bool, compact);
        QQuickItem* grid = load(2000);
        QVERIFY(grid);
        const int natural = int(grid->property("naturalWidth").toDouble());
        grid = load(natural - narrower, compact);
        QVERIFY(grid);
        QTEST(grid->property("fitsWhole").toBool(), "fits");
        const int cellPixels = grid->property("shownCellPixelSize").toInt();
        if (grid->property("fitsWhole").toBool())
            QVERIFY(cellPixels >= 18 && cellPixels <= 22); // 12 sp at the least
        else
            QCOMPARE(cellPixels, 22);
        for (const char* part : {"frozenColumn", "scrollingColumns"}) {
            for (QQuickItem* label : cellLabels(grid->findChild<QQuickItem*>(QLatin1String(part)))) {
                if (label->opacity() > 0)
                    QVERIFY2(label->property("contentWidth").toDouble() <= label->width() + 0.5,
                             qPrintable(label->property("text").toString()));
            }
        }
    }
};

QTEST_MAIN(TestResultGrid)
#include "tst_resultgrid.moc"
