// The home screen's topic list and the thirteen menus as the screens see them through their
// list model: titles, initial states, every entry's label, icon and target, and the choice of
// an entry by its label.
#include "logic/designtables.h"
#include "logic/menucatalog.h"
#include "logic/menulogic.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QTest>

#include <map>

using velquin::logic::MenuLogic;

namespace {

// Stands for the home list in the table of menu(), in noOtherMenus() and in the selection tests.
// The route test starts from the catalog's own kHomeScreen instead.
const QString kHome = QStringLiteral("ORLIXVelquinMobileHomeView");

// Every target the model opens, as "page <path>", "screen <class>" or "mail".
struct Targets : QObject {
    // Holds the targets in the order of the signals. It grows until the test clears it, so a
    // comparison covers everything opened since the last clear.
    QStringList opened;
    // Passing this as the context object ties the three connections to the recorder: they end when
    // it is destroyed, and a model used again afterwards no longer writes into a dead list.
    explicit Targets(MenuLogic& menu)
    {
        connect(&menu, &MenuLogic::pageRequested, this, [this](const QString& p) { opened << "page " + p; });
        connect(&menu, &MenuLogic::screenRequested, this, [this](const QString& s) { opened << "screen " + s; });
        connect(&menu, &MenuLogic::emailRequested, this, [this] { opened << QStringLiteral("mail"); });
    }
};

// Finds the role number by searching roleNames() backwards for the name. The fallback is -1
// because key() would otherwise return 0 for an unknown name, which is Qt::DisplayRole, and a
// missing role could then pass for a display text.
QString roleText(const MenuLogic& menu, int row, const QByteArray& role)
{
    return menu.data(menu.index(row), menu.roleNames().key(role, -1)).toString();
}

// "label | icon | target" for each entry, the target found by choosing the entry.
QStringList entriesOf(MenuLogic& menu)
{
    // Local, so recording stops when the function returns and a second call on the same model does
    // not record twice.
    Targets targets(menu);
    QStringList out;
    for (int row = 0; row < menu.rowCount(); ++row) {
        // Choosing the entry that is already selected opens nothing, so each row starts from no
        // selection, whatever the caller or the row before left behind.
        menu.clearSelection();
        // Emptied after the selection is cleared and just before the choice, so only what this row
        // opens is counted.
        targets.opened.clear();
        menu.onSampleSelect(row);
        // The join keeps wrong counts visible: an entry that opened two targets would read "page a
        // + page b", and one that opened none would end in an empty third part. Either differs
        // from the expected line.
        out << QStringLiteral("%1 | %2 | %3")
                   .arg(roleText(menu, row, "label"), roleText(menu, row, "icon"), targets.opened.join(" + "));
    }
    return out;
}

// Returns the address of the caller's own model, so that naming, filling and using it fit into one
// expression. Nothing is allocated and the caller keeps ownership.
MenuLogic* filled(MenuLogic& menu, const QString& name)
{
    // The name goes in before the fill, so that the list made is the one of this menu.
    menu.setMenuName(name);
    menu.fillList();
    return &menu;
}

} // namespace

// Qt Test runs the private slots as tests, and menu_data() feeds menu() one row at a time. No
// model is shared between the tests; each builds its own and reads the common catalog.
class TestMenus : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the menu's name, then the three things expected of it. The entries stand in
    // list order and in the exact form entriesOf() writes, so a moved entry fails just as a
    // renamed one does.
    void menu_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("initialState");
        QTest::addColumn<QStringList>("entries");
        // Just these two initial states occur in the table, and which one a menu has does not
        // follow from its kind, so it is stated for each row.
        const QString phone = QStringLiteral("portraitPhone");
        const QString state1 = QStringLiteral("State1");

        // The one list with a mail entry. Email Support is the last of 13 entries and so has index
        // 12, which selection() relies on; adding an entry before it changes the numbers there
        // too.
        QTest::newRow("home") << kHome << "ORLIX Velquin" << phone
                              << QStringList{
                                     "About ORLIX | fbInternet | page velquinmobile/html/AboutORLIX.htm",
                                     "Preface | fbInternet | page velquinmobile/html/PrefaceAcknowledgement.htm",
                                     "Manning | fbIcon48 | screen Manning",
                                     "Hazen Williams | fbIcon48 | screen HazenWilliams",
                                     "Darcy-Weisbach | fbIcon48 | screen DarcyWeisbach",
                                     "Stack Drainage Systems | fbIcon48 | screen Stacks",
                                     "Domestic Cold Water | fbIcon48 | screen DomesticColdWater",
                                     "Domestic Hot Water | fbIcon48 | screen DomesticHotWater",
                                     "Storm Drainage | fbIcon48 | screen StormDrainage",
                                     "Vacuum | fbIcon48 | screen Vacuum",
                                     "Fuel Gas | fbIcon48 | screen FuelGas",
                                     "Appendix | fbIcon48 | screen Appendix",
                                     "Email Support | fbMail | mail"};
        QTest::newRow("Manning")
            << "Manning"
            << "Manning" << phone
            << QStringList{"Manning Formula | fbInternet | page velquinmobile/Manning/ManningEquation.htm",
                           "About Robert Manning | fbInternet | page velquinmobile/Manning/RobertManning.htm",
                           "Manning Friction Factors | fbInternet | page velquinmobile/Manning/ManningFactor.htm",
                           "Design Table | fbDocument | screen ManningDesignTable"};
        // Name and title are separate values: the name HazenWilliams is what a screen entry
        // targets, while the title is the text with the blank.
        QTest::newRow("HazenWilliams")
            << "HazenWilliams"
            << "Hazen Williams" << state1
            << QStringList{
                   "Hazen-Williams Formula | fbInternet | page velquinmobile/Hazen-Williams/HazenWEquation.htm",
                   "Hazen-Williams Coefficient | fbInternet | page velquinmobile/Hazen-Williams/HazenWFactor.htm",
                   "Hazen-Williams Design Table | fbDocument | screen HazenWilliamsDesignTable"};
        QTest::newRow("DarcyWeisbach")
            << "DarcyWeisbach"
            << "Darcy-Weisbach" << phone
            << QStringList{"Darcy-Weisbach Formula | fbInternet | page velquinmobile/assets/Darcy/DarcyWEquation.htm",
                           "About Darcy and Weisbach | fbInternet | page velquinmobile/assets/Darcy/AboutDW.htm",
                           "Density of Liquids | fbInternet | page velquinmobile/assets/Darcy/DensityofLiquidsDW.htm",
                           "Darcy-Weisbach Design Table | fbDocument | screen DarcyWeisbachDesignTable"};
        // The first three entries target menus that have rows of their own below, so this is a
        // second level under the home screen. The other four must be registered tables, or
        // everyTableReachable() fails.
        QTest::newRow("Stacks") << "Stacks"
                                << "Stack Drainage Systems" << state1
                                << QStringList{
                                       "Drainage Fixture Unit Values | fbIcon48 | screen DrainageFixtureUnitValues",
                                       "Drainage and Vent Pipe Sizing | fbIcon48 | screen DrainageandVentPipeSizing",
                                       "Vent Stack and Sump Vent Sizing | fbIcon48 | screen VentStackandSumpVentSizing",
                                       "Stack Flow Design Table | fbDocument | screen StackFlowDesignTable",
                                       "Fixture Units | fbDocument | screen FixtureUnits",
                                       "Size Drain | fbDocument | screen SizeDrain",
                                       "Size Vent | fbDocument | screen SizeVent"};
        // The code labels here come back on the next two menus with other pages, which is why an
        // entry can only be found together with its menu.
        QTest::newRow("DrainageFixtureUnitValues")
            << "DrainageFixtureUnitValues"
            << "Drainage Fixture Unit Values" << state1
            << QStringList{
                   "Uniform Plumbing Code | fbInternet | page velquinmobile/assets/Stacks/DFUUPC.htm",
                   "International Plumbing Code | fbInternet | page velquinmobile/assets/Stacks/DFUIPC.htm",
                   "National Standard Plumbing Code | fbInternet | page velquinmobile/assets/Stacks/DFUNSPC.htm"};
        // The same three labels as the menu before, told apart by the page alone: DSUPC.htm here
        // against DFUUPC.htm there.
        QTest::newRow("DrainageandVentPipeSizing")
            << "DrainageandVentPipeSizing"
            << "Drainage and Vent Pipe Sizing" << state1
            << QStringList{
                   "Uniform Plumbing Code | fbInternet | page velquinmobile/assets/Stacks/DSUPC.htm",
                   "International Plumbing Code | fbInternet | page velquinmobile/assets/Stacks/DSIPC.htm",
                   "National Standard Plumbing Code | fbInternet | page velquinmobile/assets/Stacks/DSNSPC.htm"};
        // The shortest list, with two entries and none for the Uniform Plumbing Code. That label
        // is therefore on two menus, while the other two codes are on three.
        QTest::newRow("VentStackandSumpVentSizing")
            << "VentStackandSumpVentSizing"
            << "Vent Stack and Sump Vent Sizing" << state1
            << QStringList{
                   "International Plumbing Code | fbInternet | page velquinmobile/assets/Stacks/VSIPC.htm",
                   "National Standard Plumbing Code | fbInternet | page velquinmobile/assets/Stacks/VSNSPC.htm"};
        QTest::newRow("DomesticColdWater")
            << "DomesticColdWater"
            << "Domestic Cold Water" << phone
            << QStringList{"About | fbInternet | page velquinmobile/dcw/dcw.htm",
                           "AWWA Standard | fbInternet | page velquinmobile/dcw/c5awwa.html",
                           "Tank Sizing | fbInternet | page velquinmobile/dcw/TankSizing.html",
                           "Demand Estimation | fbInternet | page velquinmobile/dcw/DemandEstimation.html",
                           "Roughness Coefficient | fbInternet | page velquinmobile/dcw/Roughness_Coefficient.html",
                           "Pipe Volume and Water Weight | fbDocument | screen PipeVolumeDesignTable",
                           "Size Water Supply | fbDocument | screen SizeSupply"};
        // The icon is checked apart from the target because it does not follow from it: About
        // opens a page with fbIcon48, where the other page entries in this table have fbInternet.
        QTest::newRow("DomesticHotWater")
            << "DomesticHotWater"
            << "Domestic Hot Water" << phone
            << QStringList{"About | fbIcon48 | page velquinmobile/DHW/AWater.htm",
                           "Fixture Temperatures | fbInternet | page velquinmobile/DHW/FTWater.htm",
                           "Demand by Fixture | fbInternet | page velquinmobile/DHW/FWater.htm",
                           "Demand and Use | fbInternet | page velquinmobile/DHW/DWater.htm",
                           "Water Properties | fbInternet | page velquinmobile/DHW/TWater.htm",
                           "Hot Water Multiplier | fbDocument | screen DHWMultiplier"};
        QTest::newRow("StormDrainage")
            << "StormDrainage"
            << "Storm Drainage" << state1
            << QStringList{
                   "Roof Drains and Pipe Sizes | fbInternet | page velquinmobile/assets/StormDrainage/drainsize.htm",
                   "Gutters and Scuppers | fbInternet | page velquinmobile/assets/StormDrainage/scupper.htm",
                   "Rainfall Rate | fbInternet | page velquinmobile/assets/StormDrainage/RainFallRates.html",
                   "Stack Flow | fbDocument | screen StormDrainageStackFlow",
                   "Horizontal Flow | fbDocument | screen StormDrainageHorizontalFlow"};
        // modelContract() ends on this menu and expects its five rows, with the Velocity entry at
        // index 4.
        QTest::newRow("Vacuum")
            << "Vacuum"
            << "Vacuum" << state1
            << QStringList{
                   "About | fbInternet | page velquinmobile/assets/Vacuum/vac.htm",
                   "Pressure Conversion | fbInternet | page velquinmobile/assets/Vacuum/PressureConversions.html",
                   "SCFM to ACFM | fbDocument | screen VacuumSCFMtoACFM",
                   "Sizing | fbInternet | page velquinmobile/assets/Vacuum/Sizing.html",
                   "Velocity, Flow and Friction Loss | fbInternet | page velquinmobile/assets/Vacuum/Velocity.html"};
        // Targets are compared letter by letter, here and against the registered tables in
        // everyTableReachable(), so a screen name such as FuleGasDesignTable can only be changed
        // everywhere at once.
        QTest::newRow("FuelGas")
            << "FuelGas"
            << "Fuel Gas" << state1
            << QStringList{
                   "Spitzglass Formula | fbInternet | page velquinmobile/assets/FuelGas/SpitzEquation.htm",
                   "Gas Properties | fbInternet | page velquinmobile/assets/FuelGas/gasprop.htm",
                   "Natural Gas and Propane Properties | fbInternet | page velquinmobile/assets/FuelGas/ngprop.htm",
                   "Fuel Demand | fbInternet | page velquinmobile/assets/FuelGas/gasdemand.htm",
                   "Design Table | fbDocument | screen FuleGasDesignTable"};
        QTest::newRow("Appendix")
            << "Appendix"
            << "Appendix" << state1
            << QStringList{"System International | fbInternet | page velquinmobile/assets/Appendix/Appendix1.html",
                           "Weights and Measures | fbInternet | page velquinmobile/assets/Appendix/Appendix2.html",
                           "Distance Equivalents | fbInternet | page velquinmobile/assets/Appendix/Appendix3.html",
                           "Periodic Table | fbInternet | page velquinmobile/assets/Appendix/Appendix4.html",
                           "Temperature Equivalencies | fbDocument | screen AppendixTemperaureEquivalencies"};
    }
    // Title and state are read first, because entriesOf() chooses every entry in turn and leaves
    // the last one selected.
    void menu()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QString, initialState);
        QFETCH(QStringList, entries);
        // A new model for each row, so no selection or list is carried over from the menu before.
        MenuLogic model;
        filled(model, menu);
        QCOMPARE(model.title(), title);
        QCOMPARE(model.initialState(), initialState);
        QCOMPARE(entriesOf(model), entries);
    }

    // No menu beyond the home list and the thirteen of the table above.
    void noOtherMenus()
    {
        // A list rather than a set, so a menu registered twice makes it longer and fails the
        // comparison as well.
        QStringList names;
        for (const auto& m : velquin::logic::menus())
            names << m.name;
        // Makes the check independent of the catalog's order. The sort is by character code,
        // capitals before small letters, so DrainageFixtureUnitValues comes before
        // DrainageandVentPipeSizing ('F' is 70, 'a' is 97). A name added to the expected list has
        // to follow that order.
        names.sort();
        QCOMPARE(names,
                 (QStringList{"Appendix", "DarcyWeisbach", "DomesticColdWater", "DomesticHotWater",
                              "DrainageFixtureUnitValues", "DrainageandVentPipeSizing", "FuelGas", "HazenWilliams",
                              "Manning", kHome, "Stacks", "StormDrainage", "Vacuum", "VentStackandSumpVentSizing"}));
    }

    // Every registered table opens from a menu entry or from another screen's link, and every
    // screen entry of the menus opens a menu or a registered table.
    void everyTableReachable()
    {
        // The names under which tables are registered, looked up in both directions below.
        QSet<QString> tables;
        for (const auto& table : velquin::logic::designTables())
            tables.insert(table.screen);
        // Collects targets from menu entries and from screen links together, since a table needs
        // only one of the two ways in.
        QSet<QString> reached;
        for (const auto& m : velquin::logic::menus()) {
            for (const auto& e : m.entries) {
                // Page and mail entries lead to no screen, so they neither reach a table nor need
                // one.
                if (e.kind != velquin::logic::EntryKind::Screen)
                    continue;
                reached.insert(e.target);
                // For example, the target Stacks passes because findMenu() knows it, and
                // ManningDesignTable because it is among the tables. A target that is neither is
                // named in the failure.
                QVERIFY2(velquin::logic::findMenu(e.target) || tables.contains(e.target), qPrintable(e.target));
            }
        }
        // Link targets only count as reached here; they are not themselves checked against the
        // menus or tables.
        for (const auto& link : velquin::logic::screenLinks())
            reached.insert(link.target);
        for (const QString& screen : tables)
            QVERIFY2(reached.contains(screen), qPrintable(screen));
    }

    // Each screen's route, followed label by label from the home screen through the menus (and
    // after "⋮" through the screen's overflow link), ends on that screen; every registered table
    // and every menu has one route.
    void routesLeadToTheirScreens()
    {
        // The screens whose routes have been followed to the end, kept with repeats so that the
        // size comparison after the loop can detect them.
        QStringList routed;
        for (const velquin::logic::ScreenRoute& route : velquin::logic::screenRoutes()) {
            // Each route starts afresh at the home screen. From here on it is the name of the
            // screen the labels so far have led to, and the next label is looked up there.
            QString at = velquin::logic::kHomeScreen;
            for (qsizetype i = 0; i < route.labels.size(); ++i) {
                // An overflow step takes two labels, the sign itself and then the text of the
                // link, unlike a menu step, which takes one.
                if (route.labels[i] == QStringLiteral("\u22ee")) {
                    const velquin::logic::ScreenLink* link = velquin::logic::findLink(at);
                    // The order of the conditions matters: the link is tested before its label is
                    // read, and the bound before labels[i + 1], as a route could end on the sign.
                    // QVERIFY2 leaves the test on failure, so the line below never sees a null
                    // link.
                    QVERIFY2(link && i + 1 < route.labels.size() && link->label == route.labels[i + 1],
                             qPrintable(route.labels.join('/')));
                    at = link->target;
                    // Skips the link's label, already compared above. With the sign at index 2,
                    // the label at 3 is used here and the loop goes on at 4.
                    ++i;
                    continue;
                }
                // Looks the label up on the current menu only. After a step to a table this finds
                // an entry only if the table's name is also a menu, so a route cannot go on from a
                // table by an entry.
                const velquin::logic::MenuEntry* entry = velquin::logic::findEntry(at, route.labels[i]);
                // An entry that opens a page or the mail fails the route, since its target could
                // not be the next screen.
                QVERIFY2(entry && entry->kind == velquin::logic::EntryKind::Screen, qPrintable(route.labels.join('/')));
                // For example, "Stack Drainage Systems" moves from the home list to Stacks, and
                // "Drainage Fixture Unit Values" from there to the menu of that name.
                at = entry->target;
            }
            // A route without labels skips the loop and ends where it began, so only kHomeScreen
            // can have one.
            QCOMPARE(at, route.screen);
            routed << route.screen;
        }
        // The set drops repeats, so the sizes are equal only if no screen has two routes.
        QCOMPARE(routed.size(), QSet<QString>(routed.begin(), routed.end()).size());
        // Together with the menus below this proves every one has a route. A route to some other
        // screen would not fail here.
        for (const auto& table : velquin::logic::designTables())
            QVERIFY2(routed.contains(table.screen), qPrintable(table.screen));
        for (const auto& m : velquin::logic::menus())
            QVERIFY2(routed.contains(m.name), qPrintable(m.name));
    }

    // A label is looked up on its own menu only: a label found on several menus opens a
    // different target on each.
    void equalLabelsDifferentTargets()
    {
        // Gathers one target for each menu a label stands on, across all menus.
        std::map<QString, QStringList> targetsByLabel;
        for (const auto& m : velquin::logic::menus()) {
            MenuLogic model;
            for (const QString& entry : entriesOf(*filled(model, m.name))) {
                // The parts are label, icon and target. An empty target still gives a third part,
                // so parts[2] exists for an entry that opened nothing.
                const QStringList parts = entry.split(QStringLiteral(" | "));
                targetsByLabel[parts[0]] << parts[2];
            }
        }
        // Counts labels, not entries: About is on three menus, Design Table on two, the Uniform
        // code on two and the other two codes on three each, which makes five.
        int shared = 0;
        for (auto& [label, targets] : targetsByLabel) {
            // Taken before the repeats are removed, for comparison. About has three different
            // pages and stays at three; two menus with one target would drop from two to one and
            // fail.
            const qsizetype onMenus = targets.size();
            targets.removeDuplicates();
            QVERIFY2(targets.size() == onMenus, qPrintable(label));
            shared += onMenus > 1;
        }
        // "About", "Design Table", the three plumbing codes.
        QCOMPARE(shared, 5);
    }

    // One sequence on one model. The recorder is never cleared, so each comparison shows the total
    // so far and every step depends on those before it.
    void selection()
    {
        MenuLogic model;
        filled(model, kHome);
        Targets targets(model);
        const int mail = model.indexOfLabel(QStringLiteral("Email Support"));
        QCOMPARE(mail, 12);
        model.onSampleSelect(mail);
        QCOMPARE(model.selectedIndex(), mail);
        // Tapping the selected entry again is no change of selection.
        model.onSampleSelect(mail);
        QCOMPARE(targets.opened, QStringList{"mail"});
        // A change that leaves nothing selected, or points past the list, opens nothing.
        model.onSampleSelect(-1);
        QCOMPARE(model.selectedIndex(), -1);
        // rowCount() is 13, one past the last index, 12.
        model.onSampleSelect(model.rowCount());
        QCOMPARE(targets.opened, QStringList{"mail"});
        // The selection is elsewhere by now, so the first choice opens the mail again and the
        // second, being no change, does not: two in the record, not three.
        model.onSampleSelect(mail);
        model.onSampleSelect(mail);
        QCOMPARE(targets.opened, (QStringList{"mail", "mail"}));
        // The application active again: the entry works again.
        model.clearSelection();
        QCOMPARE(model.selectedIndex(), -1);
        // The third mail comes from this choice alone, which shows that clearing the selection
        // opened nothing by itself.
        model.onSampleSelect(mail);
        QCOMPARE(targets.opened, (QStringList{"mail", "mail", "mail"}));
        // Made again, the list is built from an empty collection and shows no selection.
        model.fillList();
        // Still 13 and not 26, so a second fill replaces the rows instead of adding to them.
        QCOMPARE(model.rowCount(), 13);
        QCOMPARE(model.selectedIndex(), -1);
    }

    void modelContract()
    {
        MenuLogic model;
        // Attached before the first fill, so it checks the model's signals and indexes through
        // each change and reports a breach as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The lists have 13, 2 and 5 rows and each is filled twice, so the tester sees the model
        // grow from empty, shrink, grow again and be rebuilt at the same size.
        for (const QString& name : {kHome, QStringLiteral("VentStackandSumpVentSizing"), QStringLiteral("Vacuum")}) {
            filled(model, name);
            model.fillList();
        }
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(roleText(model, 4, "label"), QStringLiteral("Velocity, Flow and Friction Loss"));
        // A view that knows nothing of the named roles gets the same text through the standard
        // display role.
        QCOMPARE(model.data(model.index(4), Qt::DisplayRole).toString(), roleText(model, 4, "label"));
    }
};

// Runs with a core application and no GUI, which is enough for models and signals.
QTEST_GUILESS_MAIN(TestMenus)
#include "tst_menus.moc"
