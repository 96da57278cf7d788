// Every screen the menus lead to, opened through the navigator in the application window on a
// small installation with the fixture database; any warning fails the case. The rows come from
// the menu catalogue, so a new entry is tested without a new line here. The catalogue, the
// views and the tables of velquin-table are checked to agree.
#include "Packages/appcontext.h"
#include "logic/designtables.h"
#include "logic/menucatalog.h"
#include "logic/sizinglogic.h"
#include "ui/navigator.h"

#include "../support/appwindow.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>

#include <memory>

Q_IMPORT_QML_PLUGIN(VelquinPlugin)

using namespace velquin::logic;

namespace {

const DesignTableInfo* tableOfScreen(const QString& screen)
{
    for (const DesignTableInfo& table : designTables()) {
        if (table.screen == screen)
            return &table;
    }
    return nullptr;
}

} // namespace

class TestCatalogue : public fixture::AppWindowTest {
    Q_OBJECT

    velquin::Navigator* navigator() const { return fixture::navigatorOf(*m_engine); }
    QQuickItem* screen() const { return fixture::screenOf(m_window); }
    bool open(const QString& name) { return fixture::openScreen(*m_engine, m_window, name); }

private slots:
    void initTestCase() { QVERIFY(installApp()); }

    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    // Every entry of every menu that opens a screen.
    void screenEntry_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("target");
        for (const MenuInfo& menu : menus()) {
            for (const MenuEntry& entry : menu.entries) {
                if (entry.kind == EntryKind::Screen)
                    QTest::newRow(qPrintable(menu.name + u'/' + entry.label)) << menu.name << entry.target;
            }
        }
    }
    void screenEntry()
    {
        QFETCH(QString, menu);
        QFETCH(QString, target);
        if (menu != kHomeScreen) {
            QVERIFY(open(menu));
            QCOMPARE(screen()->property("title").toString(), findMenu(menu)->title);
        }
        QVERIFY(open(target));
        const QString title = screen()->property("title").toString();
        if (const MenuInfo* sub = findMenu(target)) {
            QCOMPARE(title, sub->title);
            return;
        }
        // Not a menu: a design table that velquin-table offers too, with the same logic.
        const DesignTableInfo* table = tableOfScreen(target);
        QVERIFY2(table, qPrintable(target + " is neither a menu nor a table"));
        auto* logic = screen()->property("logic").value<ScreenLogic*>();
        QVERIFY(logic);
        const std::unique_ptr<ScreenLogic> fresh = table->make();
        QCOMPARE(logic->metaObject()->className(), fresh->metaObject()->className());
        QVERIFY(!title.isEmpty());
        QCOMPARE(title, logic->title());
        // Each input has its control in the view, each grid a view showing it, with the rows
        // the tool computes from the same database.
        for (const ScreenInput* input : logic->inputs())
            QVERIFY2(screen()->findChild<QObject*>(input->control()), qPrintable(input->control()));
        fresh->setDatabaseFile(VELQUIN_FIXTURE_DB);
        fresh->create();
        QCOMPARE(logic->grids().size(), fresh->grids().size());
        for (std::size_t g = 0; g < logic->grids().size(); ++g) {
            const Grid& grid = logic->grids()[g];
            bool shown = false;
            for (const QQuickItem* item : screen()->findChildren<QQuickItem*>()) {
                shown = shown || item->property("model").value<QObject*>() == grid.model;
            }
            QVERIFY2(shown, qPrintable(grid.name));
            QCOMPARE(grid.model->rows(), fresh->grids()[g].model->rows());
        }
    }

    // Every link of an overflow menu, followed as its action does from the screen it is on: the
    // screen it opens is a table of the tool and starts from that screen's choices.
    void linkedScreen_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("from");
        for (const ScreenLink& link : screenLinks()) {
            for (const MenuInfo& menu : menus()) {
                for (const MenuEntry& entry : menu.entries) {
                    if (entry.kind == EntryKind::Screen && entry.target == link.from)
                        QTest::newRow(qPrintable(link.from)) << menu.name << link.from;
                }
            }
        }
    }
    void linkedScreen()
    {
        QFETCH(QString, menu);
        QFETCH(QString, from);
        QVERIFY(open(menu));
        QVERIFY(open(from));
        auto* logic = screen()->property("logic").value<ScreenLogic*>();
        QVERIFY(logic);
        // A choice away from its opening entry shows that the screen's own choices are handed on.
        Choice& first = *qobject_cast<Choice*>(logic->inputs().front());
        first.pick(first.list()->currentIndex() == 0 ? 1 : 0);
        const QString firstOption = first.option();
        const QVariantMap shown = logic->inputValues();
        const ScreenLink* link = findLink(from);
        QVERIFY(navigator()->followLink(logic, screen()->property("screenData")) && fixture::settled(m_window));
        QCOMPARE(navigator()->currentScreen(), link->target);
        const DesignTableInfo* table = tableOfScreen(link->target);
        QVERIFY2(table, qPrintable(link->target));
        auto* linked = screen()->property("logic").value<ScreenLogic*>();
        QVERIFY(linked);
        QCOMPARE(linked->metaObject()->className(), table->make()->metaObject()->className());
        for (const ScreenInput* input : linked->inputs())
            QVERIFY2(screen()->findChild<QObject*>(input->control()), qPrintable(input->control()));
        const QVariantMap opened = linked->inputValues();
        QCOMPARE(opened.value(firstOption), shown.value(firstOption));
        // Options handed on only once changed (tested with the sizing screens) are left aside.
        for (auto it = shown.begin(); it != shown.end(); ++it) {
            const auto& unless = link->unlessOpening;
            if (opened.contains(it.key()) && std::find(unless.begin(), unless.end(), it.key()) == unless.end())
                QVERIFY2(opened.value(it.key()) == it.value(), qPrintable(it.key()));
        }
        for (const auto& [option, value] : link->inputs)
            QCOMPARE(opened.value(option).toString(), value);
        if (auto* sizing = qobject_cast<SizingLogic*>(linked))
            QVERIFY(sizing->sizes()->rows() > 0);
    }

    // Every table of the tool is reached from a menu, or from the overflow menu of a screen a
    // menu reaches; a screen name without a view is refused with a warning.
    void tablesInCatalogue()
    {
        QStringList targets;
        for (const MenuInfo& menu : menus()) {
            for (const MenuEntry& entry : menu.entries) {
                if (entry.kind == EntryKind::Screen)
                    targets << entry.target;
            }
        }
        for (const ScreenLink& link : screenLinks()) {
            if (targets.contains(link.from))
                targets << link.target;
        }
        for (const DesignTableInfo& table : designTables())
            QVERIFY2(targets.contains(table.screen), qPrintable(table.name));
        QTest::ignoreMessage(QtWarningMsg, "Navigator: no view for the screen \"NoSuchScreen\"");
        QVERIFY(!navigator()->push(QStringLiteral("NoSuchScreen")));
        QCOMPARE(navigator()->currentScreen(), kHomeScreen);
    }
};

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
