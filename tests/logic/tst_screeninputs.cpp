// The screens' inputs as the views and the tool drive them: a choice's pick runs the cascade
// step and select does not; a field's edit runs it and setText does not; a text the table
// cannot use gives a hint with its unit and marks the grid stale, while the screen still reads
// the text as before.
#include "drainagefixture.h"
#include "logic/designtables.h"
#include "logic/fulegasdesigntablelogic.h"
#include "logic/hazenwilliamsdesigntablelogic.h"
#include "logic/manningdesigntablelogic.h"
#include "logic/stormdrainagehorizontalflowlogic.h"
#include "logic/stormdrainagestackflowlogic.h"
#include "logic/waterpipesizinglogic.h"
#include "openscreen.h"
#include "pipefixture.h"

#include <QSignalSpy>

using namespace velquin::logic;

class TestScreenInputs : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::string m_db;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_db = fixture::make(m_dir);
    }

    void pickRunsTheStepSelectDoesNot()
    {
        auto s = openScreen<HazenWilliamsDesignTableLogic>(m_db);
        Choice& units = s->choice(u"ddlUnits");
        QSignalSpy rows(s->dgResults(), &ResultTableModel::rowsChanged);
        units.select(0);
        QCOMPARE(rows.count(), 0);
        QCOMPARE(s->lbNominalSize(), QStringLiteral("Nominal Size (inch)"));
        units.pick(0);
        QVERIFY(rows.count() > 0);
        QCOMPARE(s->lbNominalSize(), QStringLiteral("Nominal Size (mm)"));
        QCOMPARE(s->dgResults()->headerText(0), QStringLiteral("Flow Rate (lpm)"));
    }

    // A drainage list ignores a pick of the entry already selected; a water-flow list runs its
    // step again.
    void repick()
    {
        auto flows = openScreen<HazenWilliamsDesignTableLogic>(m_db);
        QSignalSpy flowRows(flows->dgResults(), &ResultTableModel::rowsChanged);
        flows->choice(u"dgPipeCategory").pick(flows->dgPipeCategory()->currentIndex());
        QVERIFY(flowRows.count() > 0);

        const auto db = drainagefixture::manning();
        auto manning = openScreen<ManningDesignTableLogic>(db.file());
        QSignalSpy manningRows(manning->dgResults(), &ResultTableModel::rowsChanged);
        manning->choice(u"dgPitch").pick(manning->dgPitch()->currentIndex());
        manning->choice(u"dgPitch").pick(-1);
        QCOMPARE(manningRows.count(), 0);
    }

    void editRunsTheStepSetTextDoesNot()
    {
        auto s = openScreen<HazenWilliamsDesignTableLogic>(m_db);
        Field& start = s->field(u"startflow");
        start.setText(QStringLiteral("30"));
        QCOMPARE(s->dgResults()->cellText(0, 0), QStringLiteral("5"));
        start.edit(QStringLiteral("30"));
        QCOMPARE(s->dgResults()->cellText(0, 0), QStringLiteral("30"));
    }

    // The folded inputs' line follows every pick and edit, units with the values they belong to.
    void summaryFollowsTheInputs()
    {
        auto s = openScreen<HazenWilliamsDesignTableLogic>(m_db);
        QSignalSpy changed(s.get(), &ScreenLogic::inputSummaryChanged);
        const QString before = s->inputSummary();
        QVERIFY2(before.contains(s->choice(u"dgPipeCategory").list()->currentText()), qPrintable(before));
        QVERIFY2(!before.contains(s->choice(u"ddlUnits").list()->currentText()), qPrintable(before));
        QVERIFY2(before.contains(QStringLiteral("5 gpm")), qPrintable(before));
        s->field(u"startflow").edit(QStringLiteral("30"));
        QVERIFY(changed.count() > 0);
        QVERIFY2(s->inputSummary().contains(QStringLiteral("30 gpm")), qPrintable(s->inputSummary()));
        changed.clear();
        s->choice(u"ddlUnits").pick(0);
        QVERIFY(changed.count() > 0);
        QVERIFY2(s->inputSummary().contains(QStringLiteral(" lpm")), qPrintable(s->inputSummary()));
        // Every input but the unit system, which its units show.
        QCOMPARE(s->inputSummary().split(QStringLiteral(" \u00b7 ")).size(), int(s->inputs().size()) - 1);
    }

    // The generic screens lay out screenInputs: every input of every table, each once, whatever
    // order the screen shows them in.
    void screenOrderHoldsEveryInputOnce()
    {
        for (const DesignTableInfo& table : designTables()) {
            const std::unique_ptr<ScreenLogic> s = table.make();
            const QVariantList shown = s->screenInputObjects();
            QCOMPARE(shown.size(), qsizetype(s->inputs().size()));
            for (const ScreenInput* input : s->inputs()) {
                const auto times = std::count_if(shown.begin(), shown.end(),
                                                 [input](const QVariant& v) { return v.value<QObject*>() == input; });
                QVERIFY2(times == 1, qPrintable(table.name + u' ' + input->control()));
            }
        }
    }

    // The two pipe picks over hw: the design table's schedules are those of the size chosen,
    // the water sizing's those of the type at any size; typechar order in both.
    void pipeCascades()
    {
        auto table = openScreen<HazenWilliamsDesignTableLogic>(m_db);
        const RecordListModel& tableSchedules = *table->choice(u"dgPipeCategory").list();
        table->applyInputValues({{"pipe-type", "Steel"}, {"size", "1/2"}});
        QCOMPARE(tableSchedules.texts(), QStringList{"STD"});
        table->applyInputValues({{"size", "1"}});
        QCOMPARE(tableSchedules.texts(), (QStringList{"XS", "STD"}));

        auto water = openScreen<WaterPipeSizingLogic>(m_db);
        water->applyInputValues({{"pipe-type", "Steel"}});
        QCOMPARE(water->scheduleChoice()->list()->texts(), (QStringList{"XS", "STD"}));
        QCOMPARE(water->sizes()->rows(), 1);
        QCOMPARE(water->sizes()->cellText(0, 0), QStringLiteral("1"));
        water->applyInputValues({{"schedule", "STD"}});
        QCOMPARE(water->sizes()->rows(), 2);
        QCOMPARE(water->sizes()->cellText(0, 0), QStringLiteral("1/2"));
        water->applyInputValues({{"pipe-type", fixture::kQuotedPipe}});
        QCOMPARE(water->scheduleChoice()->list()->texts(), QStringList{"K"});
        QCOMPARE(water->sizes()->rows(), 1);
    }

    void flowHints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("invalid");
        QTest::addColumn<QString>("firstFlow"); // as the screen reads the text
        QTest::newRow("whole number") << "20" << false << "20";
        QTest::newRow("blanks around") << " 20 " << false << "20";
        QTest::newRow("letters") << "abc" << true << "5";
        QTest::newRow("digits then letters") << "12abc" << true << "12";
        QTest::newRow("zero") << "0" << true << "5";
        QTest::newRow("negative") << "-5" << true << "-5";
        QTest::newRow("decimal") << "2.5" << true << "2";
        QTest::newRow("over range") << "99999999" << true << "99999999";
        QTest::newRow("empty") << "" << true << "5";
    }
    void flowHints()
    {
        QFETCH(QString, text);
        QFETCH(bool, invalid);
        QFETCH(QString, firstFlow);
        auto s = openScreen<HazenWilliamsDesignTableLogic>(m_db);
        Field& start = s->field(u"startflow");
        QSignalSpy stale(s.get(), &ScreenLogic::staleChanged);
        start.edit(text);
        QCOMPARE(start.invalid(), invalid);
        QCOMPARE(s->stale(), invalid);
        QCOMPARE(stale.count(), invalid ? 1 : 0);
        QCOMPARE(start.hint(), invalid ? QStringLiteral("Needs a whole number from 1 to 99999, in gpm") : QString());
        QCOMPARE(s->dgResults()->cellText(0, 0), firstFlow);
        // The hint follows the unit; a usable text clears it and the stale mark.
        s->choice(u"ddlUnits").pick(0);
        QCOMPARE(start.hint().endsWith(QLatin1String("in lpm")), invalid);
        start.edit(QStringLiteral("10"));
        QVERIFY(!start.invalid());
        QVERIFY(!s->stale());
    }

    void inletHints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("invalid");
        QTest::addColumn<bool>("recomputed");
        QTest::newRow("number") << "2" << false << true;
        QTest::newRow("letters") << "abc" << true << false;
        QTest::newRow("zero") << "0" << true << true;
        QTest::newRow("negative") << "-1" << true << true;
    }
    void inletHints()
    {
        QFETCH(QString, text);
        QFETCH(bool, invalid);
        QFETCH(bool, recomputed);
        auto s = openScreen<FuleGasDesignTableLogic>(m_db);
        const QString before = s->ndg5()->rows() ? s->ndg5()->cellText(0, 1) : QString();
        QVERIFY(!before.isEmpty());
        QSignalSpy rows(s->ndg5(), &ResultTableModel::rowsChanged);
        s->field(u"ipr").edit(text);
        QCOMPARE(s->iprField()->invalid(), invalid);
        QCOMPARE(s->stale(), invalid);
        QCOMPARE(s->iprField()->hint(),
                 invalid ? QStringLiteral("Needs a number from 0.05 to 125, in psi") : QString());
        QCOMPARE(rows.count() > 0, recomputed);
    }

    // A table with two grids describes the second and its caption line for the generic screen:
    // the caption's labels by name, its unit following the unit system; one grid describes none.
    void secondGrid_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("unitControl");
        QTest::addColumn<QString>("caption");
        QTest::newRow("stack") << "stack"
                               << "unitch"
                               << "unitarea"
                               << "Roof Area Coverage for the Stack in ";
        QTest::newRow("horizontal") << "horizontal"
                                    << "unitchh"
                                    << "unitarea0"
                                    << "Roof Area Coverage for the Horizontal Drain ";
    }
    void secondGrid()
    {
        QFETCH(QString, table);
        QFETCH(QString, units);
        const auto db = drainagefixture::sd();
        std::unique_ptr<ScreenLogic> s;
        if (table == QLatin1String("stack"))
            s = openScreen<StormDrainageStackFlowLogic>(db.file());
        else
            s = openScreen<StormDrainageHorizontalFlowLogic>(db.file());
        QCOMPARE(s->grids().size(), std::size_t(2));
        QCOMPARE(s->firstGrid(), s->grids()[0].model);
        QCOMPARE(s->secondGrid(), s->grids()[1].model);
        QVERIFY(s->secondGrid()->rows() > 0);
        GridCaption* caption = s->secondGridCaption();
        QVERIFY(caption);
        QCOMPARE(caption->control(), QStringLiteral("mtx"));
        QTEST(caption->unitControl(), "unitControl");
        QTEST(caption->text(), "caption");
        QCOMPARE(caption->unit(), QStringLiteral("sq. ft"));
        QSignalSpy changed(caption, &GridCaption::changed);
        s->choice(units).pick(0);
        QCOMPARE(caption->unit(), QStringLiteral("sq. m"));
        QCOMPARE(changed.count(), 1);

        auto one = openScreen<HazenWilliamsDesignTableLogic>(m_db);
        QVERIFY(one->firstGrid());
        QCOMPARE(one->secondGrid(), nullptr);
        QCOMPARE(one->secondGridCaption(), nullptr);
    }

    // The view names the state; a name of no state changes nothing and says so.
    void layoutByName()
    {
        auto s = openScreen<HazenWilliamsDesignTableLogic>(m_db);
        s->applyLayoutState(QStringLiteral("landscapeTablet"));
        QCOMPARE(s->layout(), velquin::core::Layout::LandscapeTablet);
        QCOMPARE(s->layoutState(), QStringLiteral("landscapeTablet"));
        QVERIFY(s->tablet());
        QTest::ignoreMessage(QtWarningMsg, "no layout state named \"State1\"");
        s->applyLayoutState(QStringLiteral("State1"));
        QCOMPARE(s->layout(), velquin::core::Layout::LandscapeTablet);
    }
};

QTEST_GUILESS_MAIN(TestScreenInputs)
#include "tst_screeninputs.moc"
