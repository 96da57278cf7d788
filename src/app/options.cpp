#include "app/options.h"

#include "core/inputranges.h"
#include "core/layoutstate.h"

#include <QCommandLineParser>

#include <array>

namespace velquin {

namespace {

constexpr core::InputRange kWindowSide = core::inputranges::kWindowSide;
constexpr int kRoutePauseMaxMs = 60 * 1000;

// Qt's GUI options, each given with one dash or two.
constexpr std::array<const char*, 11> kQtValueOptions{
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "name"};
constexpr std::array<const char*, 5> kQtFlags{"reverse", "nograb", "dograb", "sync", "no-sandbox"};

QString optionName(const QString& arg)
{
    QString name = arg;
    if (name.startsWith(QLatin1String("--")))
        name.remove(0, 2);
    else if (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    else
        return {};
    return name;
}

template <size_t N>
bool listed(const std::array<const char*, N>& names, const QString& name)
{
    for (const char* n : names) {
        if (name == QLatin1String(n))
            return true;
    }
    return false;
}

} // namespace

bool qtArgumentTakesValue(const QString& arg)
{
    return listed(kQtValueOptions, optionName(arg));
}

bool isQtArgument(const QString& arg)
{
    const QString name = optionName(arg);
    return listed(kQtValueOptions, name) || listed(kQtFlags, name) || name.startsWith(QLatin1String("qmljsdebugger="));
}

void addStartOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("ORLIX Velquin: an offline pocket reference for plumbing engineers."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {QStringLiteral("density"),
         QStringLiteral("Density class 160, 240 or 320 (default: the display's, from its DPI)."),
         QStringLiteral("class")},
        {QStringLiteral("size"),
         QStringLiteral("Window size in physical pixels, each side from %1 to %2.")
             .arg(kWindowSide.low)
             .arg(kWindowSide.high),
         QStringLiteral("WxH")},
        {QStringLiteral("install-dir"),
         QStringLiteral("Installation directory (default: found from the program's location)."), QStringLiteral("dir")},
        {QStringLiteral("storage-dir"),
         QStringLiteral("Private storage directory for the device record and page copies."), QStringLiteral("dir")},
        {QStringLiteral("os-name"), QStringLiteral("Operating-system name in place of the live one."),
         QStringLiteral("text")},
        {QStringLiteral("route"),
         QStringLiteral("From the home screen, choose these list entries as a user would (\"<\" taps Back, "
                        "\"\u22EE\" opens the action bar's menu)."),
         QStringLiteral("Label/Label")},
        {QStringLiteral("route-pause"),
         QStringLiteral("Rest this many milliseconds on each drawn screen of the route before its next tap, "
                        "as a user reading it (0 to %1; default 0).")
             .arg(kRoutePauseMaxMs),
         QStringLiteral("ms")},
        {QStringLiteral("screenshot"),
         QStringLiteral("Save the window as PNG once the last screen is drawn, then quit."), QStringLiteral("file")},
        {QStringLiteral("check-page-width"),
         QStringLiteral("Report whether the last page scrolls sideways, then quit.")},
        {QStringLiteral("theme"), QStringLiteral("Theme light, dark or system (default: the setting ui/theme)."),
         QStringLiteral("theme")},
    });
}

QString parseStartOptions(const QStringList& args, StartOptions& o)
{
    QStringList own;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (i > 0 && isQtArgument(args[i])) {
            if (qtArgumentTakesValue(args[i]))
                ++i;
            continue;
        }
        own.append(args[i]);
    }
    QCommandLineParser parser;
    addStartOptions(parser);
    if (!parser.parse(own))
        return parser.errorText() + QLatin1String(" (see --help)");
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument '%1' (see --help)").arg(parser.positionalArguments().front());
    o.help = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
    o.version = parser.isSet(QStringLiteral("version"));
    if (parser.isSet(QStringLiteral("density"))) {
        const QString value = parser.value(QStringLiteral("density"));
        bool ok = false;
        const int d = value.toInt(&ok);
        if (!ok || !core::isDensityClass(d))
            return QStringLiteral("--density: '%1' is not one of 160, 240, 320").arg(value);
        o.density = d;
    }
    if (parser.isSet(QStringLiteral("size"))) {
        const QString value = parser.value(QStringLiteral("size"));
        const QStringList wh = value.split(QLatin1Char('x'));
        const int w = wh.size() == 2 ? wh[0].toInt() : 0;
        const int h = wh.size() == 2 ? wh[1].toInt() : 0;
        if (w <= 0 || h <= 0)
            return QStringLiteral("--size: '%1' is not WIDTHxHEIGHT in pixels").arg(value);
        // A window past what a graphics driver draws fails inside the driver, not here.
        if (!kWindowSide.holds(w) || !kWindowSide.holds(h))
            return QStringLiteral("--size: '%1' needs each side from %2 to %3 pixels")
                .arg(value)
                .arg(kWindowSide.low)
                .arg(kWindowSide.high);
        o.size = QSize(w, h);
    }
    o.osName = parser.value(QStringLiteral("os-name"));
    o.storageDir = parser.value(QStringLiteral("storage-dir"));
    o.installDir = parser.value(QStringLiteral("install-dir"));
    if (parser.isSet(QStringLiteral("route")))
        o.route = parser.value(QStringLiteral("route")).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parser.isSet(QStringLiteral("route-pause"))) {
        const QString value = parser.value(QStringLiteral("route-pause"));
        bool ok = false;
        const int ms = value.toInt(&ok);
        if (!ok || ms < 0 || ms > kRoutePauseMaxMs)
            return QStringLiteral("--route-pause: '%1' is not a whole number of milliseconds from 0 to %2")
                .arg(value)
                .arg(kRoutePauseMaxMs);
        o.routePauseMs = ms;
    }
    o.screenshot = parser.value(QStringLiteral("screenshot"));
    o.checkPageWidth = parser.isSet(QStringLiteral("check-page-width"));
    o.theme = parser.value(QStringLiteral("theme"));
    if (!o.theme.isEmpty() && o.theme != QLatin1String("light") && o.theme != QLatin1String("dark")
        && o.theme != QLatin1String("system"))
        return QStringLiteral("--theme: '%1' is not one of light, dark, system").arg(o.theme);
    return {};
}

QString parseStartOptions(int argc, char* argv[], StartOptions& o)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return parseStartOptions(args, o);
}

} // namespace velquin
