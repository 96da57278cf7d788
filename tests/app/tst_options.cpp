// The app's start options: its own options and their errors, Qt's options left to Qt, and the
// help and version requests.
#include "app/options.h"

#include <QTest>

using velquin::StartOptions;

// Table-driven check of parseStartOptions: parse_data lists command lines with the outcome
// expected, and parse runs once for each row. A row expects either an error text or a one-line
// summary of the options struct, so adding a case means adding a row. An accepted row has an empty
// error.
class TestOptions : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with parse by the _data suffix and calls it first to fill the table.
    void parse_data()
    {
        // Column names and types have to match the QFETCH calls in parse, which look them up by
        // name at run time.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");   // empty: accepted
        QTest::addColumn<QString>("summary"); // the options read, when accepted
        // With no arguments each option keeps its default: density, size, route and screenshot
        // print as nothing, the flags as 0.
        QTest::newRow("none") << QStringList{} << ""
                              << "density= size= route= shot= check=0 help=0 version=0";
        // The slash in the route separates its steps: the one argument comes back as two entries,
        // which parse joins with '|'.
        QTest::newRow("all own options") << QStringList{"--density",
                                                        "320",
                                                        "--size",
                                                        "1200x1920",
                                                        "--install-dir",
                                                        "/i",
                                                        "--storage-dir",
                                                        "/s",
                                                        "--os-name",
                                                        "Windows 11",
                                                        "--route",
                                                        "Manning/Manning Design Table",
                                                        "--screenshot",
                                                        "x.png",
                                                        "--check-page-width"}
                                         << ""
                                         << "density=320 size=1200x1920 route=Manning|Manning Design Table shot=x.png "
                                            "check=1 help=0 version=0 install=/i storage=/s os=Windows 11";
        // Both kinds of Qt option are mixed in: "offscreen" and "10x10" follow their option as
        // separate arguments, while -reverse, --no-sandbox and -qmljsdebugger= stand alone. The
        // --density between them must still be read as 240.
        QTest::newRow("Qt's options and their values pass")
            << QStringList{"-platform",
                           "offscreen",
                           "--density",
                           "240",
                           "-reverse",
                           "--no-sandbox",
                           "-qwindowgeometry",
                           "10x10",
                           "-qmljsdebugger=port:1234"}
            << ""
            << "density=240 size= route= shot= check=0 help=0 version=0";
        QTest::newRow("-h") << QStringList{"-h"} << ""
                            << "density= size= route= shot= check=0 help=1 version=0";
        QTest::newRow("--help") << QStringList{"--help"} << ""
                                << "density= size= route= shot= check=0 help=1 version=0";
        QTest::newRow("--version") << QStringList{"--version"} << ""
                                   << "density= size= route= shot= check=0 help=0 version=1";
        QTest::newRow("value after =") << QStringList{"--density=160"} << ""
                                       << "density=160 size= route= shot= check=0 help=0 version=0";
        // 200 lies between two classes and is refused, not rounded to the nearer one.
        QTest::newRow("density not a class")
            << QStringList{"--density", "200"} << "--density: '200' is not one of 160, 240, 320"
            << "";
        QTest::newRow("density not a number")
            << QStringList{"--density", "high"} << "--density: 'high' is not one of 160, 240, 320"
            << "";
        QTest::newRow("size without x") << QStringList{"--size", "540"} << "--size: '540' is not WIDTHxHEIGHT in pixels"
                                        << "";
        // This has the WIDTHxHEIGHT shape, but a zero side is expected to give the format error,
        // not the range error of the next rows.
        QTest::newRow("size zero") << QStringList{"--size", "0x960"} << "--size: '0x960' is not WIDTHxHEIGHT in pixels"
                                   << "";
        QTest::newRow("size beyond a driver's window")
            << QStringList{"--size", "40000x40000"} << "--size: '40000x40000' needs each side from 160 to 8192 pixels"
            << "";
        // One bad side is enough: 540 is within 160 to 8192, 20 is not.
        QTest::newRow("size too small to lay out")
            << QStringList{"--size", "540x20"} << "--size: '540x20' needs each side from 160 to 8192 pixels"
            << "";
        // Both limits are inclusive: the width sits on the upper one, the height on the lower.
        QTest::newRow("largest size") << QStringList{"--size", "8192x160"} << ""
                                      << "density= size=8192x160 route= shot= check=0 help=0 version=0";
        QTest::newRow("route pause") << QStringList{"--route", "Manning", "--route-pause", "800"} << ""
                                     << "density= size= route=Manning shot= check=0 help=0 version=0 pause=800";
        QTest::newRow("route pause not a number")
            << QStringList{"--route-pause", "1s"}
            << "--route-pause: '1s' is not a whole number of milliseconds from 0 to 60000"
            << "";
        // A value that begins with a dash is still taken as the option's value, so the error is
        // about its range and not a missing value.
        QTest::newRow("route pause negative")
            << QStringList{"--route-pause", "-5"}
            << "--route-pause: '-5' is not a whole number of milliseconds from 0 to 60000"
            << "";
        // One past the upper limit of 60000.
        QTest::newRow("route pause past a minute")
            << QStringList{"--route-pause", "60001"}
            << "--route-pause: '60001' is not a whole number of milliseconds from 0 to 60000"
            << "";
        QTest::newRow("theme not light, dark or system")
            << QStringList{"--theme", "blue"} << "--theme: 'blue' is not one of light, dark, system"
            << "";
        QTest::newRow("missing value") << QStringList{"--route"} << "Missing value after '--route'. (see --help)"
                                       << "";
        // The message names the option without its dashes, and only this first error is expected,
        // with nothing about "red".
        QTest::newRow("unknown option") << QStringList{"--colour", "red"} << "Unknown option 'colour'. (see --help)"
                                        << "";
        QTest::newRow("stray argument") << QStringList{"home"} << "unexpected argument 'home' (see --help)"
                                        << "";
        // "xcb" belongs to -platform, so only "extra" is left over to be reported.
        QTest::newRow("Qt's option eats its value only")
            << QStringList{"-platform", "xcb", "extra"} << "unexpected argument 'extra' (see --help)"
            << "";
    }
    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        QFETCH(QString, summary);
        StartOptions o;
        // The leading "velquin" fills the program name's place, as in argv. QCOMPARE returns from
        // parse on a mismatch, so the options are not examined after a wrong error text.
        QCOMPARE(velquin::parseStartOptions(QStringList{"velquin"} + args, o), error);
        // For a rejected command line only the message is checked; what was left in the struct is
        // not.
        if (!error.isEmpty())
            return;
        // The first arg call fills %1 to %4 together and leaves %5 to %7 for the three flags. The
        // field order and spacing must match the summaries in the table exactly.
        QString read =
            QStringLiteral("density=%1 size=%2 route=%3 shot=%4 check=%5 help=%6 version=%7")
                .arg(o.density ? QString::number(*o.density) : QString(),
                     o.size.isValid() ? QStringLiteral("%1x%2").arg(o.size.width()).arg(o.size.height()) : QString(),
                     o.route.join(QLatin1Char('|')), o.screenshot)
                .arg(int(o.checkPageWidth))
                .arg(int(o.help))
                .arg(int(o.version));
        // These three are added as a group when at least one is set, so rows that use none of them
        // can keep the short summary.
        if (!o.installDir.isEmpty() || !o.storageDir.isEmpty() || !o.osName.isEmpty())
            read += QStringLiteral(" install=%1 storage=%2 os=%3").arg(o.installDir, o.storageDir, o.osName);
        // Comes last, so a row's summary ends in " pause=800" when the pause is 800 and has no
        // such part when it is 0.
        if (o.routePauseMs != 0)
            read += QStringLiteral(" pause=%1").arg(o.routePauseMs);
        QCOMPARE(read, summary);
    }
};

// Runs without an application object; the arguments under test reach the parser as a plain list.
QTEST_APPLESS_MAIN(TestOptions)
#include "tst_options.moc"
