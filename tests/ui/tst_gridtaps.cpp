// Taps on the Manning design table's grid in the application window, in the four layout states:
// the first, a middle and the last row wholly in view, in the fixed first column and in a column
// scrolled into view. Each tap selects the row under the point, hands that row to the screen and
// shows its figures in the row panel, on a fresh screen (where the first tap opens the panel
// above the grid) and on taps after it.
#include "Packages/appcontext.h"
#include "logic/manningdesigntablelogic.h"

#include "../support/appwindow.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(VelquinPlugin)

using namespace velquin::logic;

namespace {

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The cell a part of the grid shows at column and row, if it is made and shown.
QQuickItem* cellAt(QQuickItem* part, int column, int row)
{
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(part, "itemAtCell", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(QPoint, QPoint(column, row)));
    return item && item->isVisible() && item->width() > 0 ? item : nullptr;
}

// The rows whose cell in the column lies wholly in the part's view, top to bottom.
QList<int> wholeRows(QQuickItem* part, int column, int rows)
{
    QList<int> out;
    const QRectF view = sceneRect(part).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (int row = 0; row < rows; ++row) {
        QQuickItem* c = cellAt(part, column, row);
        if (c && view.contains(sceneRect(c)))
            out << row;
    }
    return out;
}

// Runs frames and queued work until the grid and its view stand still over two frames: the
// layouts a tap sets going (the row panel shown, the inputs folded, the selected row kept in
// view) run on later frames and zero-interval timers.
bool settle(QQuickWindow* window, QQuickItem* grid, QQuickItem* table)
{
    QRectF last;
    QPointF lastContent(-1, -1);
    int still = 0;
    return QTest::qWaitFor([&] {
        window->grabWindow();
        const QRectF now = sceneRect(grid);
        const QPointF content(table->property("contentX").toReal(), table->property("contentY").toReal());
        still = now == last && content == lastContent ? still + 1 : 0;
        last = now;
        lastContent = content;
        return still >= 2;
    });
}

} // namespace

class TestGridTaps : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;
    velquin::AppContext m_context;

private slots:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(m_root.isValid());
        // The staged reference database: enough Manning rows that the phone's grid scrolls.
        m_context = fixture::stagedContext(m_root.path());
    }

    // Window sizes in application units: the four layout states' displays at their density.
    void tapShowsTappedRow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("portraitPhone") << QSize(540, 960);    // 540x960 at 240 DPI
        QTest::newRow("landscapePhone") << QSize(960, 540);   // 960x540 at 240 DPI
        QTest::newRow("portraitTablet") << QSize(900, 1440);  // 1200x1920 at 320 DPI
        QTest::newRow("landscapeTablet") << QSize(1440, 900); // 1920x1200 at 320 DPI
    }
    void tapShowsTappedRow()
    {
        QFETCH(QSize, size);
        // Fresh screens, so that the first tap of each opens the panel anew.
        for (int run = 0; run < 3; ++run) {
            QQmlApplicationEngine engine;
            QQuickWindow* window = fixture::loadWindow(engine, m_context, size);
            QVERIFY(window);
            QVERIFY(fixture::openScreen(engine, window, QStringLiteral("ManningDesignTable")));
            QQuickItem* screen = fixture::screenOf(window);
            auto* logic = screen->property("logic").value<ManningDesignTableLogic*>();
            auto* grid = screen->findChild<QQuickItem*>(QStringLiteral("dgResults"));
            auto* panel = screen->findChild<QQuickItem*>(QStringLiteral("lblResult"));
            QVERIFY(logic && grid && panel);
            auto* frozen = grid->findChild<QQuickItem*>(QStringLiteral("frozenColumn"));
            auto* table = grid->findChild<QQuickItem*>(QStringLiteral("scrollingColumns"));
            QVERIFY(frozen && table);
            ResultTableModel* model = logic->dgResults();
            QTRY_VERIFY(model->rows() > 2 && cellAt(frozen, 0, 0));
            QSignalSpy tapped(screen, SIGNAL(rowTapped(int)));
            const int lastColumn = model->columns() - 1;

            for (const char* which : {"last", "first", "middle", "last"}) {
                for (int column : {0, lastColumn}) {
                    QQuickItem* part = column == 0 ? frozen : table;
                    if (column != 0)
                        table->setProperty("contentX",
                                           std::max(0.0, table->property("contentWidth").toReal() - table->width()));
                    QVERIFY(settle(window, grid, table));
                    const QList<int> shown = wholeRows(part, column, model->rows());
                    QVERIFY2(shown.size() >= 3, which);
                    const int row = qstrcmp(which, "first") == 0  ? shown.front()
                                    : qstrcmp(which, "last") == 0 ? shown.back()
                                                                  : shown.at(shown.size() / 2);
                    QQuickItem* cell = cellAt(part, column, row);
                    QVERIFY(cell);
                    // The figure under the point is that row's, shown whole.
                    QCOMPARE(cell->property("display").toString(), model->cellText(row, column));
                    QCOMPARE(cell->property("whole").toBool(), true);
                    const QPoint at = sceneRect(cell).center().toPoint();
                    const QString where = QStringLiteral("run %1, %2 row %3, column %4 at %5,%6")
                                              .arg(run)
                                              .arg(QLatin1String(which))
                                              .arg(row)
                                              .arg(column)
                                              .arg(at.x())
                                              .arg(at.y());

                    const qsizetype before = tapped.count();
                    QTest::mouseClick(window, Qt::LeftButton, {}, at);
                    QVERIFY2(tapped.count() == before + 1, qPrintable(where));
                    QVERIFY2(
                        tapped.last().at(0).toInt() == row,
                        qPrintable(where + QStringLiteral(": the screen got row %1").arg(tapped.last().at(0).toInt())));
                    QVERIFY2(model->selectedRow() == row,
                             qPrintable(where + QStringLiteral(": row %1 selected").arg(model->selectedRow())));
                    const QStringList lines = panel->property("text").toString().split(u'\n', Qt::SkipEmptyParts);
                    QCOMPARE(lines.size(), model->columns());
                    for (int c = 0; c < model->columns(); ++c)
                        QVERIFY2(lines.at(c).section(u':', 1).trimmed() == model->cellText(row, c),
                                 qPrintable(where + QStringLiteral(": the panel shows ") + lines.at(c)));
                }
            }
            // Once the panel is in place, the selected row is still in view and selected.
            QVERIFY(settle(window, grid, table));
            QVERIFY(wholeRows(frozen, 0, model->rows()).contains(model->selectedRow()));
        }
    }
};

QTEST_MAIN(TestGridTaps)
#include "tst_gridtaps.moc"
