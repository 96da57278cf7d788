// The chart of a design screen, loaded offscreen: offered in the overflow actions where the
// screen has one, shown over the table with its axes, a tap shows the nearest point's values,
// and the PNG save reports where the file went or why it did not.
#include "Packages/appcontext.h"
#include "logic/chartmodel.h"
#include "logic/screenlogic.h"

#include <QDir>
#include <QFile>

#include <QImage>
#include <QJSValue>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Loads one screen at a time into a plain QQuickView and drives it from outside, through object
// names, dynamic properties and invoked QML methods. load() prepares an installation folder on its
// first call and points the engine's context at it before setting the source; logicOf() and the
// action helpers then reach the C++ logic and the overflow actions behind the root item. The cases
// compare what the view shows with the chart model and the logic's message list. Each case makes
// its own view, while the installation folder is shared until the program ends.
Q_IMPORT_QML_PLUGIN(VelquinPlugin)

using namespace velquin::logic;

namespace {

// The screens read the fixture database, installed in a folder of the test's own.
std::unique_ptr<QQuickView> load(const QString& screen, QSize size)
{
    // Both statics are set up by the first call and reused by later ones, so the database is
    // copied once for the whole run.
    static QTemporaryDir install;
    // The order of the two steps matters, as the copy needs the data folder. QFile::copy does not
    // overwrite, so repeating this for each view would give false from the second one on.
    static const bool installed =
        QDir().mkpath(install.filePath(QStringLiteral("data")))
        && QFile::copy(QStringLiteral(VELQUIN_FIXTURE_DB), install.filePath(QStringLiteral("data/orlix")));
    if (!installed)
        qFatal("no fixture installation in %s", qPrintable(install.path()));
    auto view = std::make_unique<QQuickView>();
    velquin::AppContext context;
    context.installDir = install.path();
    context.storageDir = install.filePath(QStringLiteral("store"));
    // The context has to be in place before setSource(), which creates the screen's objects.
    velquin::setAppContext(*view->engine(), context);
    view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(size);
    view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Velquin/views/%1.qml").arg(screen)));
    view->show();
    return view;
}

// Reads the property as a QObject and casts afterwards, so a logic of another type gives null. The
// root item is used unchecked, so the view must have loaded.
ScreenLogic* logicOf(QQuickView& view)
{
    return qobject_cast<ScreenLogic*>(view.rootObject()->property("logic").value<QObject*>());
}

// The QML list arrives as a script array, read by its length and indices. A missing property has
// no length, which converts to 0 and gives an empty list.
QList<QObject*> actionsOf(QQuickItem* screen)
{
    QList<QObject*> list;
    const QJSValue actions = screen->property("overflowActions").value<QJSValue>();
    for (quint32 i = 0; i < quint32(actions.property("length").toInt()); ++i)
        list << actions.property(i).toQObject();
    return list;
}

QStringList actionTexts(QQuickItem* screen)
{
    QStringList texts;
    for (QObject* action : actionsOf(screen))
        texts << action->property("text").toString();
    return texts;
}

// Looks the action up by object name rather than by text, because the toggle's text changes once
// the chart is shown. Null when the screen has no such action.
QObject* action(QQuickItem* screen, const QString& name)
{
    for (QObject* action : actionsOf(screen)) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

} // namespace

class TestChartView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void offeredWhereThereIsAChart_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("actions");
        const QStringList table{"Copy table", "Save as CSV\u2026", "Save as PDF\u2026", "Save calculation"};
        const QStringList chart = table + QStringList{"Show chart", "Save chart as PNG\u2026"};
        const QStringList reset{"Reset to defaults"};
        // The comparison covers order as well as content: the table actions, the two chart
        // actions, the screen's own ones, then the reset. Here that makes 4 + 2 + 2 + 1 = 9 texts.
        QTest::newRow("hazen-williams") << "HazenWilliamsDesignTable"
                                        << chart + QStringList{"Go to a flow\u2026", "Velocity limit\u2026"} + reset;
        QTest::newRow("fuel gas") << "FuleGasDesignTable" << chart + QStringList{"Go to a length\u2026"} + reset;
        QTest::newRow("storm horizontal") << "StormDrainageHorizontalFlow" << chart + reset;
        QTest::newRow("temperatures") << "AppendixTemperaureEquivalencies" << table + reset;
    }
    void offeredWhereThereIsAChart()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, actions);
        auto view = load(screen, {540, 960});
        QCOMPARE(view->status(), QQuickView::Ready);
        QCOMPARE(actionTexts(view->rootObject()), actions);
    }

    void showsTheChartAndATappedPoint_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("portraitPhone") << QSize(540, 960);
        QTest::newRow("landscapePhone") << QSize(960, 540);
        QTest::newRow("portraitTablet") << QSize(1200, 1920);
        QTest::newRow("landscapeTablet") << QSize(1920, 1200);
    }
    void showsTheChartAndATappedPoint()
    {
        QFETCH(QSize, size);
        auto view = load(QStringLiteral("HazenWilliamsDesignTable"), size);
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QQuickItem* screen = view->rootObject();
        auto* pane = screen->findChild<QQuickItem*>(QStringLiteral("chartPane"));
        QVERIFY(pane && !pane->isVisible());
        QMetaObject::invokeMethod(action(screen, QStringLiteral("chartToggle")), "trigger");
        QVERIFY(pane->isVisible());
        QCOMPARE(action(screen, QStringLiteral("chartToggle"))->property("text").toString(),
                 QStringLiteral("Show table"));
        // Rendering a frame runs the pending layout, so the plot's size read below is the final
        // one.
        view->grabWindow();

        auto* xTitle = screen->findChild<QQuickItem*>(QStringLiteral("chartXTitle"));
        auto* yTitle = screen->findChild<QQuickItem*>(QStringLiteral("chartYTitle"));
        QCOMPARE(xTitle->property("text").toString(), QStringLiteral("Flow Rate (gpm)"));
        QCOMPARE(yTitle->property("text").toString(), QStringLiteral("Pressure Loss (psi/100 ft)"));
        // The plot fills the space the titles and labels leave, and the model maps into it.
        auto* plot = screen->findChild<QQuickItem*>(QStringLiteral("chartPlot"));
        ChartModel* chart = logicOf(*view)->chart();
        QCOMPARE(chart->plotWidth(), plot->width());
        QCOMPARE(chart->plotHeight(), plot->height());
        // For the 540 by 960 window the plot must be wider than 270 and higher than 320.
        QVERIFY(plot->width() > size.width() / 2 && plot->height() > size.height() / 3);
        QVERIFY(!chart->xTicks().isEmpty() && !chart->yTicks().isEmpty());

        // A tap near the 21st point shows its values.
        QCOMPARE(chart->series().front().points.size(), std::size_t(100));
        const ChartPoint& p = chart->series().front().points[20];
        const QPointF at = plot->mapToScene(chart->toPlot(p.x, p.y));
        // Mouse positions are whole pixels, so the position is cut to integers and moved one pixel
        // to the right. The tap lands beside the point, and the chart has to find the nearest one.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(int(at.x()) + 1, int(at.y())));
        auto* callout = screen->findChild<QQuickItem*>(QStringLiteral("chartCallout"));
        QTRY_VERIFY(callout->isVisible());
        // The wait above has to come first, because the selected point is dereferenced here.
        QCOMPARE(chart->selectedPoint()->row, 20);
        // Without a name, findChild() returns the first item found inside the callout, here its
        // text. Only the start is compared, which leaves the loss value open.
        QVERIFY(callout->findChild<QQuickItem*>()->property("text").toString().startsWith(
            QStringLiteral("Flow Rate (gpm): 105\nPressure Loss (psi/100 ft): ")));
        // The callout stays inside the plot.
        QVERIFY(plot->mapRectToScene(QRectF(0, 0, plot->width(), plot->height()))
                    .contains(callout->mapRectToScene(QRectF(0, 0, callout->width(), callout->height()))));

        // The table is one tap away.
        auto* tableButton = screen->findChild<QQuickItem*>(QStringLiteral("chartTableButton"));
        const QPointF button = tableButton->mapToScene(QPointF(tableButton->width() / 2, tableButton->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, button.toPoint());
        QTRY_VERIFY(!pane->isVisible());
    }

    void savesAsPng()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        auto view = load(QStringLiteral("ManningDesignTable"), {540, 960});
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QQuickItem* screen = view->rootObject();
        ScreenLogic* logic = logicOf(*view);
        const QString file = dir.filePath(QStringLiteral("manning.png"));
        // An untyped QML parameter is passed as a QVariant, hence the wrapped URL. The outcome
        // arrives later as a message, so the next line polls for it.
        QMetaObject::invokeMethod(screen, "saveChartTo", Q_ARG(QVariant, QUrl::fromLocalFile(file)));
        QTRY_COMPARE(logic->messages().size(), 1);
        QCOMPARE(logic->messages().front(), QStringLiteral("Chart saved to %1").arg(file));
        const QImage image(file);
        auto* chartView = screen->findChild<QQuickItem*>(QStringLiteral("chartView"));
        QCOMPARE(image.size(), chartView->size().toSize());
        // Without this the first message would still be in the list and satisfy the count of 1
        // below before the second save has reported.
        logic->acknowledgeMessage();

        // A folder that is not there: the save says so, and leaves no file.
        const QString missing = dir.filePath(QStringLiteral("no such folder/manning.png"));
        QMetaObject::invokeMethod(screen, "saveChartTo", Q_ARG(QVariant, QUrl::fromLocalFile(missing)));
        QTRY_COMPARE(logic->messages().size(), 1);
        QVERIFY2(logic->messages().front().startsWith(QStringLiteral("Could not save %1: ").arg(missing)),
                 qPrintable(logic->messages().front()));
        QVERIFY(!QFile::exists(missing));
    }
};

QTEST_MAIN(TestChartView)
#include "tst_chartview.moc"
