// The drainage screens' views on a small installation: control names and captions, the message
// box showing queued messages one after the other, the row panel filled by a tap on the grid,
// and the first rows of the storm grids shown selected.
#include "Packages/appcontext.h"
#include "logic/manningdesigntablelogic.h"
#include "logic/stormdrainagehorizontalflowlogic.h"

#include "../logic/drainagefixture.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

// Opens the drainage screens on temporary databases built from SQL statements and checks them
// against their logic objects. Install writes the database, open() creates the view in two halves
// so that window, size and layout state are in place before the screen completes, and Screen keeps
// engine, window and root item together. The cases pick choices through the logic or click items
// in the window, then read back labels, grid cells and the message box, polling where a result
// depends on rendering or on a popup's transition. An Install has to outlive the Screen opened on
// it, so the cases declare it first.
Q_IMPORT_QML_PLUGIN(VelquinPlugin)

using namespace velquin::logic;
using namespace drainagefixture;

namespace {

// A view made as the screen stack makes it: parented to its window before its creation steps run.
struct Screen {
    // Members are destroyed in reverse order: the root item first, then the window showing it, and
    // last the engine that its objects were created in. Keep this order when adding members.
    std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    std::unique_ptr<QQuickItem> root;

    // Asking for ScreenLogic reaches what the screens have in common; asking for a concrete class
    // gives null when the screen has another logic. The root must be set.
    template <class Logic>
    Logic* logic() const
    {
        return qobject_cast<Logic*>(root->property("logic").value<QObject*>());
    }
    QQuickItem* item(const char* name) const { return root->findChild<QQuickItem*>(QLatin1String(name)); }
    // A popup is a plain object and not an item of the scene, so item() could not find it.
    QObject* messageBox() const { return root->findChild<QObject*>(QStringLiteral("messageBox")); }
};

// An installation whose reference database holds the given statements.
class Install {
public:
    // A failing QVERIFY records the failure and leaves the constructor, but the case that creates
    // the object goes on running.
    explicit Install(std::initializer_list<const char*> statements)
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("data")));
        // The statements run in the order given, so the one that makes a table has to stand before
        // those that fill it.
        for (const char* sql : statements)
            exec(file(), sql);
    }
    QString dir() const { return m_dir.path(); }
    std::string file() const { return m_dir.filePath(QStringLiteral("data/orlix")).toStdString(); }

private:
    QTemporaryDir m_dir;
};

// state: the layout state the screen is sized into before its creation steps.
std::unique_ptr<Screen> open(const Install& install, const QString& view,
                             const QString& state = QStringLiteral("portraitPhone"))
{
    auto s = std::make_unique<Screen>();
    velquin::AppContext context;
    context.installDir = install.dir();
    // Set before the component is created, so that the screen's objects find the context when they
    // are built.
    velquin::setAppContext(*s->engine, context);
    s->engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The window gets this size for each state passed in. The state goes to the logic separately,
    // so a tablet state is also laid out in a window of 540 by 960.
    s->window->resize(540, 960);
    QQmlComponent component(s->engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Velquin/views/%1.qml").arg(view)));
    // beginCreate() builds the objects but holds back their completion, Component.onCompleted
    // included, until completeCreate(). In between the item is put into its window, sized and
    // given its layout state.
    auto* item = qobject_cast<QQuickItem*>(component.beginCreate(s->engine->rootContext()));
    if (!item) {
        // The error text tells why the view did not load. The caller receives null and fails at
        // its own check.
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    // The caller owns what beginCreate() returns. The visual parent set next places the item in
    // the scene without taking ownership, so the unique_ptr stays responsible for deleting it.
    s->root.reset(item);
    item->setParentItem(s->window->contentItem());
    item->setSize(QSizeF(s->window->size()));
    if (auto* logic = s->logic<ScreenLogic>())
        logic->applyLayoutState(state);
    // Has to run before the function returns, because the component that finishes the creation is
    // a local variable.
    component.completeCreate();
    s->window->show();
    return s;
}

// The placeholder lets a comparison fail with a readable text when the item was not found, instead
// of dereferencing null.
QString textOf(const QObject* item)
{
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

// The text the open message box shows.
QString shownMessage(QObject* box)
{
    // Searches level by level: items are taken from the front and their children added at the
    // back, so the text nearest to the content item wins. A null content item is skipped, and a
    // box without a text gives an empty string.
    QList<QQuickItem*> items{box->property("contentItem").value<QQuickItem*>()};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeFirst();
        if (!item)
            continue;
        if (item->inherits("QQuickText"))
            return item->property("text").toString();
        items << item->childItems();
    }
    return {};
}

void click(QQuickWindow* window, QQuickItem* item)
{
    // Returns from this helper only: a missing item is recorded as a failure, while the caller
    // carries on.
    QVERIFY(item);
    // Scene coordinates are those of the window, so the mapped centre can be given to mouseClick()
    // directly.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

QQuickItem* okButton(QObject* box)
{
    // The standard buttons sit in the dialog's footer and are told apart by their caption. Without
    // a footer or a button reading OK the result is null, which click() reports.
    auto* footer = box->property("footer").value<QQuickItem*>();
    if (!footer)
        return nullptr;
    for (QQuickItem* child : footer->findChildren<QQuickItem*>()) {
        if (child->inherits("QQuickAbstractButton") && child->property("text").toString() == QLatin1String("OK"))
            return child;
    }
    return nullptr;
}

// The cell at column and row: the grid's first column and the others are two tables side by
// side, each holding its own columns.
QQuickItem* cell(QQuickItem* grid, int column, int row)
{
    if (!grid)
        return nullptr;
    for (QQuickItem* table : grid->findChildren<QQuickItem*>()) {
        // Headers derive from the table view too and would answer for row 0 with a header cell.
        if (!table->inherits("QQuickTableView") || table->inherits("QQuickHeaderViewBase"))
            continue;
        // Starts as null for each table, so a failed call cannot leave the item of the table
        // before.
        QQuickItem* item = nullptr;
        // The point holds the column as x and the row as y. A cell that the table has not loaded,
        // for instance one scrolled far out of view, comes back as null, so callers poll or check
        // for it.
        QMetaObject::invokeMethod(table, "itemAtCell", Q_RETURN_ARG(QQuickItem*, item),
                                  Q_ARG(QPoint, QPoint(column, row)));
        // An invisible item is passed over, and the search goes on with the next table.
        if (item && item->isVisible())
            return item;
    }
    return nullptr;
}

} // namespace

class TestDrainageViews : public QObject {
    Q_OBJECT
private slots:
    // The style must be chosen before the first view loads its controls, and initTestCase() runs
    // ahead of the cases.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void controls_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("manning") << "ManningDesignTable"
                                 << "Manning Design Table"
                                 << QStringList{"ddlUnits",  "dgPitch",    "dgMaterial", "dgType",
                                                "dgResults", "lblCurrent", "lblResult"};
        QTest::newRow("storm horizontal") << "StormDrainageHorizontalFlow"
                                          << "Horizontal Flow, Storm Drainage"
                                          << QStringList{"unitchh",    "mpitch",       "pipes1", "dgh",      "dgh1",
                                                         "lbSchedule", "lblAvailPipe", "mtx",    "unitarea0"};
        QTest::newRow("storm stack") << "StormDrainageStackFlow"
                                     << "Stack Flow, Storm Drainage"
                                     << QStringList{"unitch",     "fillratio",    "pipes", "dg",      "dg1",
                                                    "lbSchedule", "lblAvailPipe", "mtx",   "unitarea"};
        QTest::newRow("stack flow") << "StackViews/StackFlowDesignTable"
                                    << "Stack Flow Design Table"
                                    << QStringList{"ddlUnits",  "dgPipes",      "fillratio",
                                                   "dgResults", "lblAvailPipe", "lbSchedule"};
    }
    void controls()
    {
        QFETCH(QString, view);
        QFETCH(QStringList, names);
        // Both tables are made for each data row, so one installation serves the Manning view and
        // the storm and stack views alike. They hold no rows, so the controls must exist on empty
        // data as well.
        const Install install{kManningTable, kSdTable};
        auto s = open(install, view);
        QVERIFY(s);
        // QTEST compares with the column of that name in the current data row, which saves
        // fetching it.
        QTEST(s->root->property("title").toString(), "title");
        for (const QString& name : names)
            QVERIFY2(s->item(name.toUtf8().constData()), qPrintable(name));
    }

    // Captions that the layout states fix, as the labels show them.
    void captions_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        // The blank at the end of the expected caption is part of the comparison.
        QTest::newRow("horizontal caption, portrait phone") << "StormDrainageHorizontalFlow"
                                                            << "portraitPhone"
                                                            << "mtx"
                                                            << "Roof Area Coverage for the Horizontal Drain ";
        QTest::newRow("horizontal area unit") << "StormDrainageHorizontalFlow"
                                              << "portraitPhone"
                                              << "unitarea0"
                                              << "sq. ft";
        QTest::newRow("stack ratio, landscape phone") << "StormDrainageStackFlow"
                                                      << "landscapePhone"
                                                      << "lbSchedule"
                                                      << "Ratio Area Water to Area Air:";
        QTest::newRow("stack area unit") << "StormDrainageStackFlow"
                                         << "landscapePhone"
                                         << "unitarea"
                                         << "sq. ft";
        // The state is written into the tag, which keeps the 4 × 2 = 8 rows apart in the test's
        // output.
        for (const char* state : {"portraitPhone", "landscapePhone", "portraitTablet", "landscapeTablet"}) {
            QTest::addRow("stack flow pipes, %s", state) << "StackViews/StackFlowDesignTable" << state << "lblAvailPipe"
                                                         << "Avalable Pipes:";
            QTest::addRow("stack flow ratio, %s", state) << "StackViews/StackFlowDesignTable" << state << "lbSchedule"
                                                         << "Ratio of Area of Water to Area of Air:";
        }
    }
    void captions()
    {
        QFETCH(QString, view);
        QFETCH(QString, state);
        QFETCH(QString, label);
        const Install install{kSdTable};
        auto s = open(install, view);
        QVERIFY(s);
        auto* logic = s->logic<ScreenLogic>();
        QVERIFY(logic);
        // The screen was completed in the default portraitPhone state, so the landscape and tablet
        // rows also show that captions follow a change of state on a screen already open.
        logic->applyLayoutState(state);
        QTEST(textOf(s->item(label.toUtf8().constData())), "text");
    }

    // Damaged reference data: one modal notice says so; once closed, further picks on the empty
    // lists raise no prompt the user could not answer.
    void damageNoticeShownOnce()
    {
        // A NULL material is no name to list: the material list is left empty.
        const Install install{kManningTable, "INSERT INTO manning VALUES (NULL, 'Service', '4', 100, 0.013, 4, 102)"};
        auto s = open(install, QStringLiteral("ManningDesignTable"));
        QVERIFY(s);
        QVERIFY(QTest::qWaitForWindowExposed(s->window.get()));
        auto* logic = s->logic<ManningDesignTableLogic>();
        QObject* box = s->messageBox();
        QVERIFY(logic && box);
        const QString notice =
            QStringLiteral("The reference data is damaged: table manning, column material. Reinstall the app.");
        // The property turns true once the box has finished opening, so its text is read after
        // that.
        QTRY_VERIFY(box->property("opened").toBool());
        QCOMPARE(shownMessage(box), notice);
        QCOMPARE(box->property("modal").toBool(), true);

        // With the table emptied, a new pick meets missing data while the notice is still open.
        // The list must hold the one notice and no second message.
        exec(install.file(), "DELETE FROM manning");
        logic->choice(u"ddlUnits").pick(0);
        QCOMPARE(logic->messages(), QStringList({notice}));
        QCOMPARE(shownMessage(box), notice);

        click(s->window.get(), okButton(box));
        // Closing the box removes the message from the logic's list; the box itself may take a
        // moment longer to disappear, so both are polled.
        QTRY_VERIFY(logic->messages().isEmpty());
        QTRY_VERIFY(!box->property("visible").toBool());
        logic->choice(u"dgPitch").pick(2);
        logic->choice(u"ddlUnits").pick(1);
        // That nothing appears cannot be polled, as a QTRY check would pass at once. The fixed 300
        // ms give a late message time to show up.
        QTest::qWait(300);
        QVERIFY(logic->messages().isEmpty());
        QVERIFY(!box->property("visible").toBool());
        // The logic still knows of the damage after the notice is closed; only the message is
        // gone.
        QCOMPARE(logic->damage(), notice);
    }

    void rowTapFillsPanel()
    {
        const Install install{kManningTable,
                              "INSERT INTO manning VALUES ('Cast Iron', 'Service', '4', 100, 0.013, 4, 102),"
                              " ('Cast Iron', 'Service', '6', 150, 0.012, 6, 152)"};
        auto s = open(install, QStringLiteral("ManningDesignTable"));
        QVERIFY(s);
        QVERIFY(QTest::qWaitForWindowExposed(s->window.get()));
        auto* logic = s->logic<ManningDesignTableLogic>();
        QVERIFY(logic);
        QQuickItem* panel = s->item("lblResult");
        QVERIFY(panel);
        // Checked before the tap, so that the text found later is known to come from it.
        QCOMPARE(textOf(panel), QString());
        QVERIFY(panel->property("readOnly").toBool());

        logic->choice(u"dgPitch").pick(2);
        QQuickItem* grid = s->item("dgResults");
        // The cells are made after the pick has filled the grid, so the click has to wait until
        // there is one to hit.
        QTRY_VERIFY(cell(grid, 1, 0));
        click(s->window.get(), cell(grid, 1, 0));
        // The row is the 4 inch pipe. Half flow is half of full flow, 123.2 / 2 = 61.6, while the
        // velocity stays at 3.1: in a half full pipe the area and the wetted perimeter are both
        // halved, so their ratio is unchanged. The labels are padded to 20 characters to line up
        // the values.
        const QString tapped = QStringLiteral("Nominal Size:       4\n"
                                              "Inside Diameter:    4\n"
                                              "Full Flow Velocity: 3.1\n"
                                              "Full Flow:          123.2\n"
                                              "Half Flow Velocity: 3.1\n"
                                              "Half Flow:          61.6\n");
        QTRY_COMPARE(textOf(panel), tapped);
        QCOMPARE(logic->dgResults()->selectedRow(), 0);

        // Recomputing replaces the rows and leaves the panel as it was.
        logic->choice(u"dgPitch").pick(0);
        // An index of -1 stands for no selected row.
        QCOMPARE(logic->dgResults()->selectedRow(), -1);
        QCOMPARE(textOf(panel), tapped);
    }

    // A row picked low in the grid stays whole in view once its panel takes room above the grid.
    void pickedRowStaysInView()
    {
        // Fourteen sizes, 2 to 15, give the grid enough rows to pick one near its lower edge.
        const Install install{kManningTable, "INSERT INTO manning VALUES"
                                             " ('Cast Iron', 'Service', '2', 50, 0.013, 2, 52),"
                                             " ('Cast Iron', 'Service', '3', 75, 0.013, 3, 77),"
                                             " ('Cast Iron', 'Service', '4', 100, 0.013, 4, 102),"
                                             " ('Cast Iron', 'Service', '5', 125, 0.013, 5, 127),"
                                             " ('Cast Iron', 'Service', '6', 150, 0.013, 6, 152),"
                                             " ('Cast Iron', 'Service', '7', 175, 0.013, 7, 177),"
                                             " ('Cast Iron', 'Service', '8', 200, 0.013, 8, 202),"
                                             " ('Cast Iron', 'Service', '9', 225, 0.013, 9, 227),"
                                             " ('Cast Iron', 'Service', '10', 250, 0.013, 10, 252),"
                                             " ('Cast Iron', 'Service', '11', 275, 0.013, 11, 277),"
                                             " ('Cast Iron', 'Service', '12', 300, 0.013, 12, 302),"
                                             " ('Cast Iron', 'Service', '13', 325, 0.013, 13, 327),"
                                             " ('Cast Iron', 'Service', '14', 350, 0.013, 14, 352),"
                                             " ('Cast Iron', 'Service', '15', 375, 0.013, 15, 377)"};
        auto s = open(install, QStringLiteral("ManningDesignTable"));
        QVERIFY(s);
        QVERIFY(QTest::qWaitForWindowExposed(s->window.get()));
        auto* logic = s->logic<ManningDesignTableLogic>();
        QQuickItem* grid = s->item("dgResults");
        QVERIFY(logic && grid);
        // The lowest row shown whole before the pick, once the inputs have folded.
        const auto lowestWhole = [&] {
            // Stays at -1 when no row is wholly visible, which keeps the poll below waiting.
            int lowest = -1;
            const QRectF shown = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
            for (int row = 0; row < logic->dgResults()->rows(); ++row) {
                // A row without a loaded cell gives null and does not count, nor does one that the
                // grid's edge cuts off.
                QQuickItem* c = cell(grid, 1, row);
                if (c && shown.contains(c->mapRectToScene(QRectF(0, 0, c->width(), c->height()))))
                    lowest = row;
            }
            return lowest;
        };
        // Indices start at 0, so this waits until the eighth row is whole in view.
        QTRY_VERIFY(lowestWhole() >= 7);
        const int lowest = lowestWhole();
        // Taken before the pick, as the height to compare with once the panel has appeared.
        const QRectF gridRect = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
        // Selects the row and then calls the pick handler directly, in place of a tap on the cell.
        logic->dgResults()->setSelectedRow(lowest);
        logic->dgResultsPicked(lowest);
        QQuickItem* panel = s->item("lblResult");
        QTRY_VERIFY(panel && panel->isVisible());
        // Waits until the panel has really taken room. Checked earlier, the row would still be in
        // view simply because the grid had its old height.
        QTRY_VERIFY(grid->height() < gridRect.height());
        const auto wholeInView = [&] {
            // Looks up the cell and measures the grid on each attempt, since the table may scroll
            // and the grid may move while the layout settles.
            QQuickItem* c = cell(grid, 1, lowest);
            const QRectF now = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
            return c && now.contains(c->mapRectToScene(QRectF(0, 0, c->width(), c->height())));
        };
        QTRY_VERIFY(wholeInView());
    }

    // The Manning headers have no blank before the unit; each unbroken word still fits its column.
    void manningHeadersFit_data()
    {
        QTest::addColumn<QString>("state");
        // An index into the ddlUnits list: 1 for US units, 0 for SI.
        QTest::addColumn<int>("units");
        QTest::newRow("phone, US") << "portraitPhone" << 1;
        QTest::newRow("phone, SI") << "portraitPhone" << 0;
        QTest::newRow("tablet, US") << "portraitTablet" << 1;
    }
    void manningHeadersFit()
    {
        QFETCH(QString, state);
        QFETCH(int, units);
        const Install install{kManningTable,
                              "INSERT INTO manning VALUES ('Cast Iron', 'Service', '4', 100, 0.013, 4, 102)"};
        auto s = open(install, QStringLiteral("ManningDesignTable"), state);
        QVERIFY(s);
        QVERIFY(QTest::qWaitForWindowExposed(s->window.get()));
        auto* logic = s->logic<ManningDesignTableLogic>();
        QVERIFY(logic);
        logic->choice(u"ddlUnits").pick(units);
        QQuickItem* header = nullptr;
        // The loop does not stop at the first match, so with several header views the last one
        // found is checked.
        for (QQuickItem* item : s->item("dgResults")->findChildren<QQuickItem*>()) {
            if (item->inherits("QQuickHeaderViewBase"))
                header = item;
        }
        QVERIFY(header);
        int checked = 0;
        for (int column = 0; column < logic->dgResults()->columns(); ++column) {
            QQuickItem* cellItem = nullptr;
            QMetaObject::invokeMethod(header, "itemAtCell", Q_RETURN_ARG(QQuickItem*, cellItem),
                                      Q_ARG(QPoint, QPoint(column, 0)));
            if (!cellItem)
                continue; // scrolled out of view
            for (QQuickItem* text : cellItem->childItems()) {
                if (!text->inherits("QQuickText"))
                    continue;
                // The shown header may break before its unit, and reads as the header text.
                QTRY_COMPARE(text->property("text").toString().remove(QChar(0x200B)).remove(QChar(0x2060)),
                             logic->dgResults()->headerText(column));
                // The content width is what the laid out text needs. A word that cannot be broken
                // makes it larger than the item's own width.
                QVERIFY2(text->property("contentWidth").toReal() <= text->width(),
                         qPrintable(text->property("text").toString()));
                ++checked;
            }
        }
        // Columns without a loaded header cell are skipped above, so this keeps the case from
        // passing with little or nothing checked.
        QVERIFY(checked >= 2); // at least the size and the diameter
    }

    void stormGridsShowFirstRowSelected()
    {
        // Two pipes, so that each grid has a second row to compare with the selected one.
        const Install install{kSdTable, "INSERT INTO sd VALUES ('Cast Iron', 1, '2', 0.013, 2, 51),"
                                        " ('Cast Iron', 1, '4', 0.013, 4, 102)"};
        auto s = open(install, QStringLiteral("StormDrainageHorizontalFlow"));
        QVERIFY(s);
        QVERIFY(QTest::qWaitForWindowExposed(s->window.get()));
        auto* logic = s->logic<StormDrainageHorizontalFlowLogic>();
        QVERIFY(logic);
        logic->choice(u"mpitch").pick(3);
        for (const char* name : {"dgh", "dgh1"}) {
            QQuickItem* grid = s->item(name);
            // The second row is polled first; once it is there, the first row's cell can be read
            // without a null check.
            QTRY_VERIFY(cell(grid, 1, 1));
            QVERIFY2(cell(grid, 1, 0)->property("selected").toBool(), name);
            QVERIFY2(!cell(grid, 1, 1)->property("selected").toBool(), name);
        }
    }
};

QTEST_MAIN(TestDrainageViews)
#include "tst_drainageviews.moc"
