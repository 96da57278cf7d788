// velquin-table's help, version and usage messages: what a script writer reads before the first
// table. The expectations come from the tables' own descriptions, so a new table or option is
// covered.
#include "commandrun.h"
#include "logic/designtables.h"

#include <QRegularExpression>
#include <QTest>

using namespace velquin::logic;
using namespace velquin::tools;

namespace {

// Every table's name, in the registry's order.
QStringList registeredNames()
{
    QStringList names;
    for (const DesignTableInfo& table : designTables())
        names << table.name;
    return names;
}

} // namespace

class TestCommandHelp : public QObject {
    Q_OBJECT
private slots:
    void help_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("-h") << QStringList{"-h"};
        QTest::newRow("after other options") << QStringList{"--format", "csv", "-h"};
    }
    // One line per table, on stdout, exit 0.
    void help()
    {
        QFETCH(QStringList, args);
        const Run r = runCommand(args);
        QCOMPARE(r.status, int(CommandOk));
        QCOMPARE(r.err, QString());
        const QStringList lines = r.out.split(u'\n');
        for (const DesignTableInfo& table : designTables()) {
            const QRegularExpression line(
                QStringLiteral("^  %1 +%2$")
                    .arg(QRegularExpression::escape(table.name), QRegularExpression::escape(table.description)));
            QCOMPARE(lines.filter(line).size(), 1);
        }
    }

    void tableHelp_data()
    {
        QTest::addColumn<QString>("table");
        for (const DesignTableInfo& table : designTables())
            QTest::newRow(qPrintable(table.name)) << table.name;
    }
    // Every option of the table with its caption and help, the values of a list, a field's
    // default; the grids by name.
    void tableHelp()
    {
        QFETCH(QString, table);
        const Run r = runCommand({table, "--help", "--db", VELQUIN_FIXTURE_DB});
        QCOMPARE(r.status, int(CommandOk));
        QCOMPARE(r.err, QString());
        const auto logic = findDesignTable(table)->make();
        logic->setDatabaseFile(VELQUIN_FIXTURE_DB);
        logic->create();
        for (const ScreenInput* input : logic->inputs()) {
            const qsizetype at = r.out.indexOf(QStringLiteral("\n  --%1\n").arg(input->option()));
            QVERIFY2(at >= 0, qPrintable(input->option()));
            const QString block = r.out.mid(at + 1).section(QStringLiteral("\n  --"), 0, 0);
            QVERIFY2(block.contains(input->caption()) && block.contains(input->help()), qPrintable(block));
            if (const auto* choice = qobject_cast<const Choice*>(input)) {
                QVERIFY2(block.contains(QStringLiteral("offered: ") + choice->offered().join(QLatin1String(", "))),
                         qPrintable(block));
            } else if (const auto* field = qobject_cast<const Field*>(input)) {
                QVERIFY2(block.contains(QStringLiteral("default: ") + field->text()), qPrintable(block));
                if (!field->unit().isEmpty())
                    QVERIFY2(block.contains(QStringLiteral("unit: ") + field->unit()), qPrintable(block));
            }
        }
        for (const Grid& grid : logic->grids())
            QVERIFY(r.out.contains(QRegularExpression(QStringLiteral("\ngrids: .*\\b%1\\b").arg(grid.name))));
    }

    void version_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("--version") << "--version";
        QTest::newRow("-V") << "-V";
    }
    void version()
    {
        QFETCH(QString, option);
        const Run r = runCommand({option});
        QCOMPARE(r.status, int(CommandOk));
        QVERIFY2(QRegularExpression(QStringLiteral("^velquin-table \\d+\\.\\d+\\.\\d+\\n$")).match(r.out).hasMatch(),
                 qPrintable(r.out));
    }

    // Without a table: the usage and the tables on stderr, exit 2.
    void noTable()
    {
        const Run r = runCommand({});
        QCOMPARE(r.status, int(CommandBadUsage));
        QCOMPARE(r.out, QString());
        QVERIFY(r.err.startsWith(QLatin1String("velquin-table: usage: velquin-table")));
        QVERIFY(r.err.contains(designTables().back().name));
        for (const QString& line : r.err.split(u'\n', Qt::SkipEmptyParts))
            QVERIFY2(line.startsWith(QLatin1String("velquin-table: ")), qPrintable(line));
    }

    // A misspelt name gets the nearest one it likely meant; one near nothing gets the list.
    void misspelt_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("table") << QStringList{"hazen-wiliams"}
                               << "unknown table 'hazen-wiliams'; did you mean 'hazen-williams'?";
        QTest::newRow("table begun") << QStringList{"hazen"} << "unknown table 'hazen'; did you mean 'hazen-williams'?";
        QTest::newRow("tables begun alike")
            << QStringList{"size-s"} << "unknown table 'size-s'; did you mean 'size-storm' or 'size-supply'?";
        QTest::newRow("table near nothing")
            << QStringList{"pressure"} << "unknown table 'pressure'; offered: " + registeredNames().join(", ");
        QTest::newRow("option") << QStringList{"hazen-williams", "--pipe-typ", "x"}
                                << "unknown option --pipe-typ for hazen-williams; did you mean --pipe-type?";
        QTest::newRow("option of a table without options")
            << QStringList{"temperatures", "--units", "si"}
            << "unknown option --units for temperatures; none is offered";
        QTest::newRow("option given once per entry")
            << QStringList{"fixture-units", "--units", "si"}
            << "unknown option --units for fixture-units; offered: code, kind, fixture";
        QTest::newRow("option of no table") << QStringList{"manning", "--fromat", "csv"}
                                            << "unknown option --fromat for manning; did you mean --format?";
        QTest::newRow("option without a table")
            << QStringList{"--verison"} << "unknown option --verison; did you mean --version?";
        QTest::newRow("-v") << QStringList{"-v"} << "unknown option -v; did you mean -V?";
        QTest::newRow("value") << QStringList{"hazen-williams", "--db", VELQUIN_FIXTURE_DB, "--schedule", "Sch40"}
                               << "--schedule: 'Sch40' is not offered; did you mean 'Sch 40'?";
        QTest::newRow("value near nothing")
            << QStringList{"hot-water", "--units", "metric"} << "--units: 'metric' is not offered; offered: si, us";
        QTest::newRow("number not offered")
            << QStringList{"hot-water", "--temperature", "100"}
            << "--temperature: '100' is not offered; offered: 110, 120, 130, 140, 150, 160, 170, 180";
        QTest::newRow("format") << QStringList{"manning", "--format", "jsno"}
                                << "unknown value 'jsno' for --format; did you mean 'json'?";
        QTest::newRow("grid") << QStringList{"storm-stack", "--db", VELQUIN_FIXTURE_DB, "--grid", "roofarae"}
                              << "unknown grid 'roofarae' for storm-stack; did you mean 'roofArea'?";
        QTest::newRow("list") << QStringList{"choices", "manning", "materail", "--db", VELQUIN_FIXTURE_DB}
                              << "unknown list 'materail' for manning; did you mean 'material'?";
    }
    // One line on stderr, led by the program's name; exit 2 and nothing on stdout.
    void misspelt()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Run r = runCommand(args);
        QCOMPARE(r.status, int(CommandBadUsage));
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, QStringLiteral("velquin-table: ") + message + u'\n');
    }

    // A value in another letter case is the value offered; the exact entry wins where two differ
    // only in case.
    void valueInAnyCase_data()
    {
        QTest::addColumn<QStringList>("exact");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("list entry") << QStringList{"hazen-williams", "--pipe-type", "Copper Tube (ASTM B88)"}
                                    << QStringList{"hazen-williams", "--pipe-type", "copper tube (astm b88)"};
        QTest::newRow("fixed value") << QStringList{"hot-water", "--units", "si"}
                                     << QStringList{"hot-water", "--units", "SI"};
        QTest::newRow("format") << QStringList{"manning", "--format", "csv"}
                                << QStringList{"manning", "--format", "CSV"};
        QTest::newRow("grid") << QStringList{"storm-stack", "--grid", "roofArea"}
                              << QStringList{"storm-stack", "--grid", "ROOFAREA"};
    }
    void valueInAnyCase()
    {
        QFETCH(QStringList, exact);
        QFETCH(QStringList, typed);
        const QStringList db{"--db", VELQUIN_FIXTURE_DB};
        const Run want = runCommand(exact + db);
        const Run got = runCommand(typed + db);
        QCOMPARE(want.status, int(CommandOk));
        QVERIFY(!want.out.isEmpty());
        QCOMPARE(got.status, want.status);
        QCOMPARE(got.err, want.err);
        QCOMPARE(got.out, want.out);
    }
};

QTEST_GUILESS_MAIN(TestCommandHelp)
#include "tst_commandhelp.moc"
