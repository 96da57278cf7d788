// The sizing screens on the shipped database, each pick checked against the design table the
// user would otherwise read: the picked size's row there meets the load, the next smaller
// size's row does not.
#include "logic/darcyweisbachdesigntablelogic.h"
#include "logic/designtables.h"
#include "logic/fuelgassizinglogic.h"
#include "logic/fulegasdesigntablelogic.h"
#include "logic/hazenwilliamsdesigntablelogic.h"
#include "logic/menucatalog.h"
#include "logic/stormdrainagehorizontalflowlogic.h"
#include "logic/stormdrainagestackflowlogic.h"
#include "logic/stormdrainsizinglogic.h"
#include "logic/waterpipesizinglogic.h"

#include <QTest>

#include <filesystem>
#include <memory>

using namespace velquin::logic;

namespace {

const std::filesystem::path kShipped = std::filesystem::path(VELQUIN_STAGE_DIR) / "data" / "orlix";

using Inputs = QVariantMap;

template <class Logic>
std::unique_ptr<Logic> opened(const Inputs& inputs)
{
    auto logic = std::make_unique<Logic>();
    logic->setDatabaseFile(kShipped);
    logic->create();
    logic->applyInputValues(inputs);
    return logic;
}

// The size shown one row above the pick in the sizing grid (empty for the smallest).
QString smallerSize(const SizingLogic& s)
{
    const int pick = s.sizes()->markedRow();
    return pick > 0 ? s.sizes()->cellText(pick - 1, 0) : QString();
}

double number(const ResultTableModel& grid, int row, int column)
{
    return grid.cellText(row, column).toDouble();
}

// The row of a grid whose first cell is text, -1 for none.
int rowOf(const ResultTableModel& grid, const QString& text)
{
    for (int r = 0; r < grid.rows(); ++r) {
        if (grid.cellText(r, 0) == text)
            return r;
    }
    return -1;
}

// Velocity and loss of the design table's first row, the flow as its start, for one size.
struct WaterRow {
    double velocity;
    double lossPer100;
};
WaterRow designRow(const QString& method, const Inputs& sizing, const QString& size)
{
    Inputs table = sizing;
    table.insert("size", size);
    table.insert("start", sizing.value("flow"));
    table.insert("step", "1");
    std::unique_ptr<PipeFlowTableLogic> logic;
    if (method == QLatin1String("darcy-weisbach"))
        logic = opened<DarcyWeisbachDesignTableLogic>(table);
    else
        logic = opened<HazenWilliamsDesignTableLogic>(table);
    const ResultTableModel& grid = *logic->dgResults();
    const bool si = sizing.value("units") == QLatin1String("si");
    // The SI table shows kPa per metre.
    return {number(grid, 0, 1), number(grid, 0, 2) * (si ? 100 : 1)};
}

bool meets(const WaterRow& row, const Inputs& sizing)
{
    // The screen's default limits: 8 ft/s or 2.4 m/s, no loss limit.
    const bool si = sizing.value("units") == QLatin1String("si");
    const QString v = sizing.value("max-velocity", si ? "2.4" : "8").toString();
    const QString l = sizing.value("max-loss").toString();
    return (v.isEmpty() || row.velocity <= v.toDouble()) && (l.isEmpty() || row.lossPer100 <= l.toDouble() + 1e-9);
}

} // namespace

class TestSizingScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(std::filesystem::exists(kShipped), "the build did not stage data/orlix"); }

    void water_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QString>("pick");
        const QString steel = QStringLiteral("Steel Pipe (ASME B36.10M)");
        const QString copper = QStringLiteral("Copper Tube (ASTM B88)");
        QTest::newRow("velocity only") << Inputs{{"pipe-type", steel}, {"schedule", "Sch 40"}, {"flow", "100"}}
                                       << "2 1/2";
        QTest::newRow("loss decides")
            << Inputs{{"pipe-type", steel}, {"schedule", "Sch 40"}, {"flow", "100"}, {"max-loss", "4"}} << "3";
        // Sch 80 at 250 gpm: 4 in loses 2.5939 psi/100 ft, 5 in 0.8492.
        QTest::newRow("velocity left out") << Inputs{{"pipe-type", steel},
                                                     {"schedule", "Sch 80"},
                                                     {"flow", "250"},
                                                     {"max-velocity", ""},
                                                     {"max-loss", "2"}}
                                           << "5";
        QTest::newRow("every limit left out")
            << Inputs{{"pipe-type", steel}, {"schedule", "Sch 40"}, {"flow", "100"}, {"max-velocity", ""}} << "1/2";
        // Type L at 600 lpm: 65 mm runs at 3.25 m/s, 80 mm at 2.28 m/s losing 67.77 kPa/100 m,
        // 100 mm 17.17 kPa/100 m.
        QTest::newRow("si copper")
            << Inputs{{"units", "si"}, {"pipe-type", copper}, {"schedule", "Type L"}, {"flow", "600"}} << "80";
        QTest::newRow("si loss per 100 m") << Inputs{{"units", "si"}, {"pipe-type", copper}, {"schedule", "Type L"},
                                                     {"flow", "600"}, {"max-velocity", ""},  {"max-loss", "40"}}
                                           << "100";
        // 400 gpm: 4 in at 9.92 ft/s and 3.8176 psi/100 ft, 5 in at 6.31 ft/s and 1.172.
        QTest::newRow("darcy-weisbach") << Inputs{{"method", "darcy-weisbach"},
                                                  {"pipe-type", steel},
                                                  {"schedule", "Sch 40"},
                                                  {"flow", "400"},
                                                  {"max-loss", "3"}}
                                        << "5";
        QTest::newRow("above every size")
            << Inputs{{"pipe-type", copper}, {"schedule", "Type K"}, {"flow", "99999"}} << "";
    }
    void water()
    {
        QFETCH(Inputs, inputs);
        QFETCH(QString, pick);
        const auto s = opened<WaterPipeSizingLogic>(inputs);
        QCOMPARE(s->pick(), pick);
        const QString method = inputs.value("method", "hazen-williams").toString();
        if (pick.isEmpty()) {
            QCOMPARE(s->sizes()->markedRow(), -1);
            QCOMPARE(s->verdict(), QStringLiteral("No size of this pipe meets the limits"));
            const QString largest = s->sizes()->cellText(s->sizes()->rows() - 1, 0);
            QVERIFY(!meets(designRow(method, inputs, largest), inputs));
            return;
        }
        QVERIFY(meets(designRow(method, inputs, pick), inputs));
        if (const QString smaller = smallerSize(*s); !smaller.isEmpty())
            QVERIFY(!meets(designRow(method, inputs, smaller), inputs));
    }

    // The capacity of the picked size in the fuel gas table at the tabulated length at or above
    // the longest length carries the load; the next smaller size's does not.
    void gas_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QString>("tabulated"); // the table's length used
        QTest::addColumn<double>("flow");       // the load as a flow
        QTest::addColumn<QString>("pick");
        QTest::newRow("house on natural gas")
            << Inputs{{"drop", "0.5"}, {"load-as", "heat"}, {"load", "150000"}, {"length", "105"}} << "110" << 150.0
            << "1";
        QTest::newRow("the same on propane")
            << Inputs{{"gas", "propane"}, {"drop", "0.5"}, {"load-as", "heat"}, {"load", "150000"}, {"length", "105"}}
            << "110" << 150000.0 / 2516 << "3/4";
        QTest::newRow("on a tabulated length")
            << Inputs{{"drop", "0.5"}, {"load", "183"}, {"length", "110"}} << "110" << 183.0 << "1";
        QTest::newRow("2 psi system") << Inputs{{"inlet", "2"}, {"drop", "1"}, {"load", "900"}, {"length", "250"}}
                                      << "250" << 900.0 << "1";
        QTest::newRow("si, kW")
            << Inputs{{"units", "si"}, {"drop", "25"}, {"load-as", "heat"}, {"load", "44"}, {"length", "32"}} << "36"
            << 3.6 * 44 / 37.3 << "25";
        QTest::newRow("above every size") << Inputs{{"load", "1000000"}, {"length", "2000"}} << "2000" << 1e6 << "";
    }
    void gas()
    {
        QFETCH(Inputs, inputs);
        QFETCH(QString, tabulated);
        QFETCH(double, flow);
        QFETCH(QString, pick);
        const auto s = opened<FuelGasSizingLogic>(inputs);
        QCOMPARE(s->pick(), pick);
        QVERIFY2(s->sizes()->headerText(2).contains(QStringLiteral(" %1 ").arg(tabulated)),
                 qPrintable(s->sizes()->headerText(2)));
        auto capacity = [&](const QString& size) {
            Inputs table = inputs;
            table.insert("size", size);
            const auto t = opened<FuleGasDesignTableLogic>(table);
            const int row = rowOf(*t->ndg5(), tabulated);
            return row < 0 ? -1.0 : number(*t->ndg5(), row, 1);
        };
        if (pick.isEmpty()) {
            QVERIFY(capacity(s->sizes()->cellText(s->sizes()->rows() - 1, 0)) < flow);
            return;
        }
        QVERIFY(capacity(pick) >= flow);
        if (const QString smaller = smallerSize(*s); !smaller.isEmpty())
            QVERIFY(capacity(smaller) < flow);
    }

    void gasRunBeyondTable_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("us") << "us"
                            << "2001"
                            << "The longest length is beyond the table, whose last run is 2000 ft";
        QTest::newRow("si") << "si"
                            << "997"
                            << "The longest length is beyond the table, whose last run is 996 m";
    }
    void gasRunBeyondTable()
    {
        QFETCH(QString, units);
        QFETCH(QString, length);
        QFETCH(QString, verdict);
        const auto s = opened<FuelGasSizingLogic>({{"units", units}, {"length", length}});
        QCOMPARE(s->verdict(), verdict);
        QCOMPARE(s->sizes()->rows(), 0);
        QVERIFY(!s->picked());
    }

    // The roof area the picked size serves in the storm table at a listed rate covers the roof;
    // the next smaller size's does not.
    void storm_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<int>("rateColumn"); // the table's roof-area column of the rate (1 .. 6)
        QTest::addColumn<QString>("pick");
        const QString noHub = QStringLiteral("Cast Iron No-Hub");
        QTest::newRow("leader 7/24")
            << Inputs{{"material", noHub}, {"fill-ratio", "7/24"}, {"rate", "4"}, {"area", "3000"}} << 4 << "4";
        QTest::newRow("leader area met exactly")
            << Inputs{{"material", noHub}, {"fill-ratio", "7/24"}, {"rate", "4"}, {"area", "3333"}} << 4 << "4";
        QTest::newRow("drain 1/8") << Inputs{{"material", noHub}, {"slope", "1/8"}, {"rate", "2"}, {"area", "5000"}}
                                   << 2 << "5";
        QTest::newRow("si drain")
            << Inputs{{"units", "si"}, {"material", noHub}, {"slope", "1"}, {"rate", "75"}, {"area", "600"}} << 3
            << "6";
        // At 1/3 full and 150 mm/h: 3 in serves 120 m², 4 in 258 m².
        QTest::newRow("si leader")
            << Inputs{{"units", "si"}, {"material", noHub}, {"fill-ratio", "1/3"}, {"rate", "150"}, {"area", "200"}}
            << 6 << "4";
        QTest::newRow("above every size")
            << Inputs{{"material", noHub}, {"fill-ratio", "7/24"}, {"rate", "6"}, {"area", "1000000"}} << 6 << "";
    }
    void storm()
    {
        QFETCH(Inputs, inputs);
        QFETCH(int, rateColumn);
        QFETCH(QString, pick);
        const auto s = opened<StormDrainSizingLogic>(inputs);
        QCOMPARE(s->pick(), pick);
        const double roof = inputs.value("area").toDouble();
        auto served = [&](const QString& size) {
            const ResultTableModel* areas = nullptr;
            std::unique_ptr<ScreenLogic> table;
            if (inputs.contains("slope")) {
                auto t = opened<StormDrainageHorizontalFlowLogic>(inputs);
                areas = t->dgh1();
                table = std::move(t);
            } else {
                auto t = opened<StormDrainageStackFlowLogic>(inputs);
                areas = t->dg1();
                table = std::move(t);
            }
            // The size, then the areas field1 .. field6 at the six listed rates.
            const int row = rowOf(*areas, size);
            return row < 0 ? -1.0 : number(*areas, row, rateColumn);
        };
        if (pick.isEmpty()) {
            QVERIFY(served(s->sizes()->cellText(s->sizes()->rows() - 1, 0)) < roof);
            return;
        }
        QVERIFY(served(pick) >= roof);
        if (const QString smaller = smallerSize(*s); !smaller.isEmpty())
            QVERIFY(served(smaller) < roof);
    }

    // Where the fuel gas code tabulates the pipe, inlet and drop, the sizes it lists carry its own
    // capacities, and the basis line names the code table, or says why the equation stands.
    void gasOnCodeTables_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("basis");
        const Inputs twoPsi{{"inlet", "2"}, {"drop", "1"}, {"load", "6000"}, {"length", "10"}};
        QTest::newRow("2 psi, 1 psi drop") << twoPsi << "1 1/4"
                                           << "IFGC 2018 Table 402.4(5) capacities at 10 ft, the NFPA 54 "
                                              "high-pressure equation for 5, 6, 8, 10, 12, which the code table "
                                              "does not list";
        QTest::newRow("copper type L, 5 psi") << Inputs{{"pipe-type", "Copper Tube"},
                                                        {"type", "Type L"},
                                                        {"inlet", "5"},
                                                        {"drop", "3.5"},
                                                        {"load", "1000"},
                                                        {"length", "35"}}
                                              << "1/2"
                                              << "IFGC 2018 Table 402.4(14) capacities at 40 ft;";
        // 2590 cfh at 40 ft: the code's 1 1/2 in carries 2600, the equation's 2570 would not.
        QTest::newRow("low pressure, 3 in w.c.")
            << Inputs{{"drop", "3"}, {"load", "2590"}, {"length", "40"}} << "1 1/2"
            << "IFGC 2018 Table 402.4(3) capacities at 40 ft, the NFPA 54 low-pressure equation for 5,";
        Inputs longer = twoPsi;
        longer.insert("length", "100");
        QTest::newRow("beyond the rows read")
            << longer << "2"
            << "NFPA 54 high-pressure equation at 100 ft: IFGC 2018 Table 402.4(5) was read only to 90 ft";
        QTest::newRow("no table for the drop") << Inputs{{"drop", "0.5"}} << "1"
                                               << "NFPA 54 low-pressure equation at 100 ft, no code table for this "
                                                  "pressure";
        QTest::newRow("polyethylene CTS") << Inputs{{"pipe-type", "Polyethylene Pipe (ASTM D2513)"},
                                                    {"type", "CTS"},
                                                    {"drop", "0.5"},
                                                    {"load", "100"}}
                                          << "1"
                                          << "no code table for this pipe";
        Inputs propane = twoPsi;
        propane.insert("gas", "propane");
        QTest::newRow("propane") << propane << "1 1/4"
                                 << "no code table for propane";
        QTest::newRow("si") << Inputs{{"units", "si"}} << "32"
                            << "no code table in SI units";
    }
    void gasOnCodeTables()
    {
        QFETCH(Inputs, inputs);
        QFETCH(QString, pick);
        QFETCH(QString, basis);
        const auto s = opened<FuelGasSizingLogic>(inputs);
        QCOMPARE(s->pick(), pick);
        QVERIFY2(s->basis().contains(basis), qPrintable(s->basis()));
    }

    // The fuel gas design table keeps its equation and states how far it lies from the code table
    // for the size shown (its figures against the printed cells, 10 to 90 ft or the rows read).
    void gasDesignTableAgainstCode_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QString>("basis");
        QTest::newRow("4 in at 2 psi") << Inputs{{"inlet", "2"}, {"drop", "1"}, {"size", "4"}}
                                       << "against IFGC 2018 Table 402.4(5) at 10\u201390 ft: +1.8 % to +11.6 %";
        QTest::newRow("1/2 in at 2 psi") << Inputs{{"inlet", "2"}, {"drop", "1"}, {"size", "1/2"}}
                                         << "against IFGC 2018 Table 402.4(5) at 10\u201390 ft: \u22124.6 % to +4.2 %";
        QTest::newRow("1/2 in at 5 psi") << Inputs{{"inlet", "5"}, {"drop", "3.5"}, {"size", "1/2"}}
                                         << "against IFGC 2018 Table 402.4(7) at 10\u201390 ft: \u22127.6 % to +2.6 %";
        QTest::newRow("1 in at 3 in w.c.")
            << Inputs{{"drop", "3"}, {"size", "1"}}
            << "against IFGC 2018 Table 402.4(3) at 10\u201380 ft: \u22121.2 % to \u22120.9 %";
        QTest::newRow("no code table") << Inputs{{"drop", "0.5"}, {"size", "1"}} << "no code table for this pressure";
        QTest::newRow("size beyond the code table")
            << Inputs{{"inlet", "2"}, {"drop", "1"}, {"size", "6"}} << "no code table for this size";
    }
    void gasDesignTableAgainstCode()
    {
        QFETCH(Inputs, inputs);
        QFETCH(QString, basis);
        const auto t = opened<FuleGasDesignTableLogic>(inputs);
        QVERIFY2(t->basis().contains(basis), qPrintable(t->basis()));
        // Another size without a code table drops the figures of the one before.
        t->applyInputValues({{"size", "8"}});
        QVERIFY2(!t->basis().contains(QStringLiteral("%")), qPrintable(t->basis()));
    }

    // The table's 2 in row at 85 gpm reads 7.99 ft/s; sizing judges its mean velocity, 8.13.
    void waterMeanVelocity()
    {
        const auto s = opened<WaterPipeSizingLogic>(
            {{"pipe-type", "Steel Pipe (ASME B36.10M)"}, {"schedule", "Sch 40"}, {"flow", "85"}});
        QCOMPARE(s->pick(), QStringLiteral("2 1/2"));
        const int two = rowOf(*s->sizes(), QStringLiteral("2"));
        QCOMPARE(s->sizes()->cellText(two, 1), QStringLiteral("8.13"));
        QCOMPARE(s->sizes()->cellText(two, 3), QStringLiteral("velocity"));
        QCOMPARE(designRow("hazen-williams",
                           {{"pipe-type", "Steel Pipe (ASME B36.10M)"}, {"schedule", "Sch 40"}, {"flow", "85"}}, "2")
                     .velocity,
                 7.99);
        QVERIFY2(s->basis().contains(QStringLiteral("mean velocity Q/A")), qPrintable(s->basis()));
    }

    // Opened from a storm table left at its opening fill ratio or slope, the sizing takes the
    // codes' basis (7/24 full, 1/8 in/ft) and so gives the command line's answer; a ratio or slope
    // the user chose on the table is handed on. The verdict names the one used.
    void stormFromTable_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("chosen"); // empty: left at the table's opening value
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("basis");
        QTest::newRow("leader, table's opening ratio") << "StormDrainageStackFlow"
                                                       << "fill-ratio"
                                                       << ""
                                                       << "Smallest size: 4 at 7/24 full"
                                                       << "at 7/24 full as in the codes' leader tables";
        QTest::newRow("leader, ratio chosen") << "StormDrainageStackFlow"
                                              << "fill-ratio"
                                              << "1/3"
                                              << "Smallest size: 4 at 1/3 full"
                                              << "at 1/3 full, not the 7/24 of the codes' leader tables";
        QTest::newRow("drain, table's opening slope") << "StormDrainageHorizontalFlow"
                                                      << "slope"
                                                      << ""
                                                      << "Smallest size: 5 at 1/8 inch/ft"
                                                      << "Manning full flow at 1/8 inch/ft";
        QTest::newRow("drain, slope chosen") << "StormDrainageHorizontalFlow"
                                             << "slope"
                                             << "1/4"
                                             << "Smallest size: 5 at 1/4 inch/ft"
                                             << "Manning full flow at 1/4 inch/ft";
    }
    void stormFromTable()
    {
        QFETCH(QString, from);
        QFETCH(QString, option);
        QFETCH(QString, chosen);
        QFETCH(QString, verdict);
        QFETCH(QString, basis);
        const DesignTableInfo* table = nullptr;
        for (const DesignTableInfo& t : designTables())
            table = t.screen == from ? &t : table;
        QVERIFY(table);
        std::unique_ptr<ScreenLogic> logic = table->make();
        logic->setDatabaseFile(kShipped);
        logic->create();
        if (!chosen.isEmpty()) {
            logic->applyInputValues({{option, chosen}});
            QCOMPARE(logic->inputValues().value(option).toString(), chosen);
        }
        const QVariantMap handed = linkedInputs(*findLink(from), *logic);
        QCOMPARE(handed.contains(option), !chosen.isEmpty());
        const auto s = opened<StormDrainSizingLogic>(handed);
        QCOMPARE(s->verdict(), verdict);
        QVERIFY2(s->basis().contains(basis), qPrintable(s->basis()));
    }

    // A city gives its rate in the unit system shown; a typed rate leaves the city.
    void cityRate()
    {
        auto s = opened<StormDrainSizingLogic>({{"city", "Mobile, Alabama"}});
        QCOMPARE(s->rateField()->text(), QStringLiteral("4.6"));
        s->unitsChoice()->pick(0);
        QCOMPARE(s->rateField()->text(), QStringLiteral("117"));
        QCOMPARE(s->rateField()->unit(), QStringLiteral("mm/h"));
        s->rateField()->edit(QStringLiteral("120"));
        QCOMPARE(s->cityChoice()->list()->currentText(), QStringLiteral("Rate as typed"));
    }

    // A fill ratio makes the sizing a leader's, a slope a drain's; the screen shows, and its
    // folded line names, only the list of the conduit sized.
    void conduitFollowsTheList()
    {
        auto s = opened<StormDrainSizingLogic>({});
        const QString ratio = s->fillRatioChoice()->list()->currentText();
        const QString slope = s->slopeChoice()->list()->textAt(2);
        auto showsOnly = [&s](const Choice* shown, const Choice* hidden, const QString& text, const QString& absent) {
            QVERIFY(shown->shown() && !hidden->shown());
            QVERIFY2(s->inputSummary().contains(text) && !s->inputSummary().contains(absent),
                     qPrintable(s->inputSummary()));
        };
        QVERIFY(s->leader());
        showsOnly(s->fillRatioChoice(), s->slopeChoice(), ratio, slope);
        s->slopeChoice()->pick(2);
        QVERIFY(!s->leader());
        QCOMPARE(s->basisSection(), QStringLiteral("storm-horizontal"));
        showsOnly(s->slopeChoice(), s->fillRatioChoice(), slope, ratio);
        s->fillRatioChoice()->pick(6);
        QVERIFY(s->leader());
        QCOMPARE(s->basisSection(), QStringLiteral("storm-stack"));
        showsOnly(s->fillRatioChoice(), s->slopeChoice(), s->fillRatioChoice()->list()->currentText(), slope);
    }

    // A text a sizing cannot use empties the grid and the basis line's figures, and says which
    // input needs what.
    void unusableTextPicksNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("flow") << "flow"
                              << "0"
                              << "Design Flow: Needs a number from 0.1 to 100000, in gpm";
        QTest::newRow("limit") << "maxVelocity"
                               << "fast"
                               << "Velocity Limit: Needs a number from 0.1 to 50 or nothing for no limit, in ft/s";
    }
    void unusableTextPicksNothing()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, verdict);
        auto s = opened<WaterPipeSizingLogic>({});
        QVERIFY(s->picked());
        QVERIFY2(s->basis().contains(QStringLiteral("at 100 gpm")), qPrintable(s->basis()));
        s->field(control).edit(text);
        QCOMPARE(s->verdict(), verdict);
        QCOMPARE(s->sizes()->rows(), 0);
        QVERIFY(!s->picked());
        // The basis keeps no figure of the inputs the grid no longer shows.
        QVERIFY2(!s->basis().contains(QStringLiteral("gpm")), qPrintable(s->basis()));
    }
};

QTEST_GUILESS_MAIN(TestSizingScreens)
#include "tst_sizingscreens.moc"
