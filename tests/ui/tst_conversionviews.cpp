// The conversion screens' views, loaded offscreen: titles from the logic, the long grid making
// cells only for the rows in view, and the unit buttons forwarding clicks.
#include "logic/appendixtemperaureequivalencieslogic.h"
#include "logic/dhwmultiplierlogic.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Checks three conversion screens by loading each view on its own and comparing it with the logic
// object it exposes. load() returns a shown view, logicOf() fetches the logic from the root item's
// property, and tableIn() and sceneRect() give the cases the table's body and item positions in
// one coordinate system. Input enters through the controls, by mouse clicks or text set on a
// field, or through the logic's choices, and the result is read back from the logic and the view.
// The cases that depend on geometry, scrolling or clicks first wait until the window is exposed.
Q_IMPORT_QML_PLUGIN(VelquinPlugin)

using namespace velquin::logic;

namespace {

std::unique_ptr<QQuickView> load(const QString& screen, QSize size = {540, 960})
{
    auto view = std::make_unique<QQuickView>();
    view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(size);
    view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Velquin/views/%1.qml").arg(screen)));
    view->show();
    return view;
}

// Gives null when the screen's logic is of another class, which the callers check before using it.
template <class Logic>
Logic* logicOf(QQuickView& view)
{
    return qobject_cast<Logic*>(view.rootObject()->property("logic").value<QObject*>());
}

// Scene coordinates make two items comparable whatever their parents are.
QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Header views are table views as well, so checking for the table class alone could return a
// header instead of the body. Null when the grid holds no body table.
QQuickItem* tableIn(QQuickItem* grid)
{
    for (QQuickItem* item : grid->findChildren<QQuickItem*>()) {
        if (item->inherits("QQuickTableView") && !item->inherits("QQuickHeaderViewBase"))
            return item;
    }
    return nullptr;
}

} // namespace

class TestConversionViews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    // The titles are compared letter for letter, so the expected texts keep the spelling that the
    // screens show.
    void titles_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("title");
        QTest::newRow("hot water") << "DHWMultiplier"
                                   << "DHWMultiplier";
        QTest::newRow("scfm") << "VacuumSCFMtoACFM"
                              << "SCFM to ACFM";
        QTest::newRow("temperatures") << "AppendixTemperaureEquivalencies"
                                      << "Temperature Equivalencie";
    }
    void titles()
    {
        QFETCH(QString, screen);
        QFETCH(QString, title);
        auto view = load(screen);
        QCOMPARE(view->status(), QQuickView::Ready);
        QCOMPARE(view->rootObject()->property("title").toString(), title);
    }

    void temperatureGridMakesVisibleCellsOnly()
    {
        auto view = load("AppendixTemperaureEquivalencies");
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        auto* logic = logicOf<AppendixTemperaureEquivalenciesLogic>(*view);
        QVERIFY(logic);
        QCOMPARE(logic->cwdg()->rows(), 1460);
        auto* grid = view->rootObject()->findChild<QQuickItem*>("cwdg");
        QVERIFY(grid);
        QQuickItem* table = tableIn(grid);
        QVERIFY(table);
        // The view may take up the model's rows only after the window is shown, so its row count
        // is polled.
        QTRY_VERIFY(table->property("rows").toInt() == 1460);
        // Counts the items the table has made. One cell for each row would already give 1460, so a
        // count below 180 shows that cells are not made for the whole table, and a count above 0
        // rules out an empty one.
        const int cells = int(table->property("contentItem").value<QQuickItem*>()->childItems().size());
        QVERIFY2(cells > 0 && cells < 3 * 60, qPrintable(QString::number(cells)));
    }

    // The converter stands clear of the grid: above it in portrait, beside it in landscape.
    void converterBesideOrAboveGrid_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("beside");
        QTest::newRow("portraitPhone") << QSize(540, 960) << false;
        QTest::newRow("landscapePhone") << QSize(960, 540) << true;
        QTest::newRow("portraitTablet") << QSize(1200, 1920) << false;
        QTest::newRow("landscapeTablet") << QSize(1920, 1200) << true;
    }
    void converterBesideOrAboveGrid()
    {
        QFETCH(QSize, size);
        QFETCH(bool, beside);
        auto view = load("AppendixTemperaureEquivalencies", size);
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        auto* logic = logicOf<AppendixTemperaureEquivalenciesLogic>(*view);
        QVERIFY(logic);
        // The tag of the data row is also the name of the layout state, so renaming a row changes
        // the state applied here.
        logic->applyLayoutState(QString::fromLatin1(QTest::currentDataTag()));
        auto* converter = view->rootObject()->findChild<QQuickItem*>("quickConverter");
        auto* grid = view->rootObject()->findChild<QQuickItem*>("cwdg");
        QVERIFY(converter && grid);
        QTRY_VERIFY(converter->isVisible() && converter->height() > 0);
        // Renders a frame so that the layout of the new state is done before the positions are
        // read.
        view->grabWindow();
        const QRectF c = sceneRect(converter);
        const QRectF g = sceneRect(grid);
        if (beside) {
            QVERIFY2(c.right() <= g.left(), qPrintable(QStringLiteral("%1 %2").arg(c.right()).arg(g.left())));
            // For a grid 800 high that starts at 100, the converter's top must lie above 300.
            QVERIFY2(c.top() < g.top() + g.height() / 4, "the converter stands at the top of its column");
        } else {
            QVERIFY2(c.bottom() <= g.top(), qPrintable(QStringLiteral("%1 %2").arg(c.bottom()).arg(g.top())));
        }
    }

    // The converter's temperature, in any unit, brings the table's row of it into view, marked.
    void converterFindsItsRow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fahrenheit");
        // The table's rows step by one degree from -459.7 °F.
        QTest::newRow("celsius") << "100 C"
                                 << "212.3";
        // 273.15 K is 32 °F, which lies between the rows 31.3 and 32.3. The second is nearer, 0.3
        // against 0.7 degrees; its index is 492, since -459.7 + 492 = 32.3.
        QTest::newRow("kelvin") << "273.15 K"
                                << "32.3";
        QTest::newRow("far down") << "900 F"
                                  << "900.3";
        // A temperature past the end finds the last row, index 1459: -459.7 + 1459 = 999.3.
        QTest::newRow("above the table") << "1200 F"
                                         << "999.3";
    }
    void converterFindsItsRow()
    {
        QFETCH(QString, typed);
        QFETCH(QString, fahrenheit);
        auto view = load("AppendixTemperaureEquivalencies");
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        auto* logic = logicOf<AppendixTemperaureEquivalenciesLogic>(*view);
        QQuickItem* table = tableIn(view->rootObject()->findChild<QQuickItem*>("cwdg"));
        QVERIFY(logic && table);
        QTRY_COMPARE(table->property("rows").toInt(), 1460);
        auto* field = view->rootObject()->findChild<QQuickItem*>("converterValue");
        QVERIFY(field && field->setProperty("text", typed));
        // Read without polling: setting the text has to select the row before setProperty()
        // returns.
        const int row = logic->cwdg()->selectedRow();
        QVERIFY(row >= 0);
        QCOMPARE(logic->cwdg()->cellText(row, 0), fahrenheit);
        // Scrolling may need further frames, unlike the selection, so the visible range is polled.
        QTRY_VERIFY(table->property("topRow").toInt() <= row && row <= table->property("bottomRow").toInt());
    }

    void unitButtonsForwardClicks()
    {
        auto view = load("DHWMultiplier");
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        auto* logic = logicOf<DHWMultiplierLogic>(*view);
        QVERIFY(logic);
        auto* tunit = view->rootObject()->findChild<QQuickItem*>("tunit");
        QVERIFY(tunit);
        QCOMPARE(tunit->property("text").toString(), QStringLiteral("Deg F"));
        // The last name is repeated so that one click falls on a button that is already selected.
        for (const char* name : {"radMetric", "radImperial", "radImperial"}) {
            auto* button = view->rootObject()->findChild<QQuickItem*>(name);
            QVERIFY(button);
            // Fills the grid again before each click; otherwise the check for an empty grid below
            // would also pass when the click did nothing.
            logic->choice(u"cboHotWaterSystem").pick(1);
            QVERIFY(logic->dgResults()->rows() > 0);
            const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
            QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
            // Every click, also on the selected button, resets the list and empties the grid.
            const bool metric = qstrcmp(name, "radMetric") == 0;
            QCOMPARE(logic->radMetric(), metric);
            QCOMPARE(button->property("checked").toBool(), true);
            QCOMPARE(logic->dgResults()->rows(), 0);
            // The two unit systems have lists of different length, so the count also tells which
            // of them was loaded.
            QCOMPARE(logic->cboHotWaterSystem()->count(), metric ? 8 : 9);
            QCOMPARE(tunit->property("text").toString(), metric ? QStringLiteral("Deg C") : QStringLiteral("Deg F"));
        }
    }
};

QTEST_MAIN(TestConversionViews)
#include "tst_conversionviews.moc"
