#include "ui/appinfo.h"

#include "Packages/appdescriptor.h"
#include "Packages/pagestore.h"
#include "core/numtext.h"
#include "core/rounding.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>
#include <QScreen>
#include <QSettings>
#include <QUrl>

namespace velquin {

namespace {
QString number(double value)
{
    return QString::fromStdString(core::formatNumber(value));
}
} // namespace

AppInfo::AppInfo(AppContext context, QObject* parent)
    : QObject(parent)
    , m_context(std::move(context))
{
    // A system switching between light and dark gives the application a new palette.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool AppInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        emit darkThemeChanged();
    return QObject::eventFilter(watched, event);
}

AppInfo* AppInfo::create(QQmlEngine* qmlEngine, QJSEngine*)
{
    return new AppInfo(appContext(qmlEngine));
}

bool AppInfo::webEngine() const
{
#ifdef VELQUIN_WEB_ENGINE
    return true;
#else
    return false;
#endif
}

bool AppInfo::isPageUrl(const QUrl& url) const
{
    return PageStore(m_context.installDir, m_context.storageDir).isPage(url);
}

QString AppInfo::versionText() const
{
    return QLatin1String("Current version is ")
           + descriptorVersion(m_context.installFile(QLatin1String(kDescriptorFile)));
}

QString AppInfo::dpiText() const
{
    const DisplayFigures& given = m_context.display;
    // The label shows a given density class where the screen's DPI would be.
    double dpi = given.densityClass;
    double width = given.width;
    double height = given.height;
    double ratio = 1;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize pixels = screen->size() * screen->devicePixelRatio();
        // The platform derives the density from the display's size in whole millimetres; the
        // label shows it in whole dots per inch.
        if (dpi <= 0)
            dpi = core::roundHalfUp(screen->physicalDotsPerInch() * screen->devicePixelRatio());
        if (width <= 0 || height <= 0) {
            width = pixels.width();
            height = pixels.height();
        }
        // Width over height of one pixel: the inverse of the ratio of the densities, to two
        // decimals. A display given on the command line has square pixels.
        if (given.densityClass <= 0 && given.width <= 0 && screen->physicalDotsPerInchX() > 0)
            ratio = core::roundTo(screen->physicalDotsPerInchY() / screen->physicalDotsPerInchX(), 2);
    }
    return displayLabel(dpi, width, height, ratio);
}

QString AppInfo::displayLabel(double dpi, double width, double height, double ratio)
{
    return number(dpi) + QLatin1String(" / ") + number(width) + QLatin1String(" X ") + number(height)
           + QLatin1String(" / ") + number(ratio);
}

QString AppInfo::supportMailUrl() const
{
    return velquin::supportMailUrl(velquin::supportAddress(m_context.installDir));
}

QString AppInfo::supportAddress() const
{
    return velquin::supportAddress(m_context.installDir);
}

bool AppInfo::clickSendEmail() const
{
    return QDesktopServices::openUrl(QUrl(supportMailUrl()));
}

void AppInfo::copyText(const QString& text) const
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

bool AppInfo::darkTheme() const
{
    QString theme = m_context.theme;
    if (theme.isEmpty()) {
        const QSettings user(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ORLIX"),
                             QStringLiteral("Velquin"));
        theme = user.value(QStringLiteral("ui/theme")).toString();
    }
    if (theme == QLatin1String("dark"))
        return true;
    if (theme == QLatin1String("light"))
        return false;
    // The platform's palette is dark when the system prefers dark windows.
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

} // namespace velquin
