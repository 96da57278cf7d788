// The application window on a small installation of its own: the screen stack under the action
// bar, the home screen's labels, the support e-mail handed to the system, and the layout state
// that the screens record when the window turns. No case opens a page.
#include "Packages/ORLIXValues.h"
#include "Packages/appcontext.h"
#include "data/sqlite.h"
#include "logic/menulogic.h"
#include "ui/appinfo.h"

#include "../support/appwindow.h"

#include <QDesktopServices>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(VelquinPlugin)

using velquin::ORLIXValues;

namespace {

const QString kDescriptorNs = QStringLiteral("http://ns.orlix.com/velquin/application/1.0");
const QString kInstalledAddress = QStringLiteral("help@orlix.example");
const QStringList kStacksLabels = {"Drainage Fixture Unit Values",
                                   "Drainage and Vent Pipe Sizing",
                                   "Vent Stack and Sump Vent Sizing",
                                   "Stack Flow Design Table",
                                   "Fixture Units",
                                   "Size Drain",
                                   "Size Vent"};
const QStringList kDfuLabels = {"Uniform Plumbing Code", "International Plumbing Code",
                                "National Standard Plumbing Code"};

QString descriptor(const QString& ns, const QString& body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<application xmlns=\"%1\">%2</application>\n")
        .arg(ns, body);
}

// Receives the URLs handed to the system.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    QStringList urls;
public slots:
    void open(const QUrl& url) { urls << url.toString(); }
};

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;
    QString m_install;
    std::unique_ptr<QTemporaryDir> m_store;
    velquin::AppContext m_context;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;

    QString descriptorFile() const { return m_install + QStringLiteral("/velquin-app.xml"); }

    // Loads the window, at the given size if any (as the app's --size does).
    bool load(QSize size = {})
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = fixture::loadWindow(*m_engine, m_context, size);
        return m_window != nullptr;
    }

    QQuickItem* screen() const { return fixture::screenOf(m_window); }
    QString title() const { return screen() ? screen()->property("title").toString() : QString(); }
    bool settled() const { return fixture::settled(m_window); }
    QQuickItem* item(const char* name) const
    {
        return m_window->contentItem()->window()->findChild<QQuickItem*>(QLatin1String(name));
    }
    QQuickItem* list() const { return screen()->findChild<QQuickItem*>(QStringLiteral("viewsList")); }
    int listIndex() const { return list()->property("currentIndex").toInt(); }
    ORLIXValues* values() const { return screen()->property("screenData").value<ORLIXValues*>(); }

    QStringList labels() const
    {
        const auto* model = list()->property("model").value<QAbstractItemModel*>();
        QStringList out;
        for (int row = 0; model && row < model->rowCount(); ++row)
            out << model->index(row, 0).data().toString();
        return out;
    }

    void click(QQuickItem* target)
    {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    }

    // Taps the list entry with that label, as a user would, and waits for the screens to settle.
    bool tap(const QString& label)
    {
        const int index = labels().indexOf(label);
        if (index < 0)
            return false;
        QMetaObject::invokeMethod(list(), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 4 /* Contain */));
        QQuickItem* content = list()->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* delegate : content->childItems()) {
            if (delegate->property("text").toString() == label && delegate->isVisible()) {
                click(delegate);
                return settled();
            }
        }
        return false;
    }

    bool press(const char* button)
    {
        click(item(button));
        return settled();
    }

    bool navigationShown() const { return item("homeButton")->isVisible() && item("backButton")->isVisible(); }
    bool navigationHidden() const { return !item("homeButton")->isVisible() && !item("backButton")->isVisible(); }

private slots:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(m_root.isValid());
        m_install = m_root.path() + QStringLiteral("/install");
        QVERIFY(fixture::makeInstall(m_install));
        QVERIFY(fixture::writeFile(m_install + QStringLiteral("/velquin.conf"),
                                   "[support]\nemail=" + kInstalledAddress.toUtf8() + "\n"));
        // The user's own settings live in the test's directory, never in the home folder.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_root.path() + QStringLiteral("/user"));
        m_context.installDir = m_install;
        m_context.osName = QStringLiteral("Linux 6.1.0");
    }

    void init()
    {
        QVERIFY(fixture::writeFile(
            descriptorFile(),
            descriptor(kDescriptorNs, QStringLiteral("<versionNumber>3.2.1</versionNumber>")).toUtf8()));
        m_store = std::make_unique<QTemporaryDir>();
        QVERIFY(m_store->isValid());
        m_context.storageDir = m_store->path();
    }

    void cleanup()
    {
        m_engine.reset();
        m_window = nullptr;
        m_context.display = {};
    }

    QString recordFile() const { return m_store->path() + QStringLiteral("/ORLIXdata"); }

    // home -> topic menu -> sub-menu -> back -> home button -> home
    void navigation()
    {
        QVERIFY(load());
        QCOMPARE(title(), QStringLiteral("ORLIX Velquin"));
        const QStringList homeLabels = labels();
        QCOMPARE(homeLabels.size(), 13);
        QCOMPARE(listIndex(), -1);
        QVERIFY(navigationHidden());
        const QString dpiText = item("dpi")->property("text").toString();
        const QString versionText = item("txtVersion")->property("text").toString();
        QVERIFY(!dpiText.isEmpty());

        QVERIFY(tap(QStringLiteral("Stack Drainage Systems")));
        QCOMPARE(title(), QStringLiteral("Stack Drainage Systems"));
        QCOMPARE(labels(), kStacksLabels);
        QVERIFY(navigationShown());
        // The menu's data: a values object read from the record the home screen wrote.
        QVERIFY(values());
        QCOMPARE(values()->os(), QStringLiteral("Linux "));
        QPointer<QQuickItem> stacksMenu = screen();

        QVERIFY(tap(QStringLiteral("Drainage Fixture Unit Values")));
        QCOMPARE(title(), QStringLiteral("Drainage Fixture Unit Values"));
        QCOMPARE(labels(), kDfuLabels);
        QVERIFY(navigationShown());
        QTRY_VERIFY(stacksMenu.isNull()); // a covered screen is discarded

        QVERIFY(press("backButton"));
        QCOMPARE(title(), QStringLiteral("Stack Drainage Systems"));
        QCOMPARE(labels(), kStacksLabels);
        QCOMPARE(listIndex(), -1);
        QVERIFY(values());
        QCOMPARE(values()->os(), QStringLiteral("Linux "));
        // Made anew: the entry chosen before opens its sub-menu again.
        QVERIFY(tap(QStringLiteral("Drainage Fixture Unit Values")));
        QCOMPARE(title(), QStringLiteral("Drainage Fixture Unit Values"));

        QVERIFY(press("homeButton"));
        QCOMPARE(title(), QStringLiteral("ORLIX Velquin"));
        QCOMPARE(labels(), homeLabels);
        QCOMPARE(listIndex(), -1);
        QVERIFY(navigationHidden());
        QCOMPARE(item("dpi")->property("text").toString(), dpiText);
        QCOMPARE(item("txtVersion")->property("text").toString(), versionText);
        // On the home screen the home button has nothing to pop; the stack works on.
        QVERIFY(tap(QStringLiteral("Appendix")));
        QCOMPARE(title(), QStringLiteral("Appendix"));
    }

    void versionLabel_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("text");
        QTest::newRow("entry") << descriptor(kDescriptorNs,
                                             "<name>ORLIX Velquin</name><versionNumber>2.5.1</versionNumber>")
                               << "Current version is 2.5.1";
        QTest::newRow("no entry") << descriptor(kDescriptorNs, "<name>ORLIX Velquin</name>") << "Current version is ";
        QTest::newRow("entry of another namespace")
            << descriptor("http://example.com/other", "<versionNumber>9.9</versionNumber>") << "Current version is ";
        QTest::newRow("no descriptor") << QString() << "Current version is ";
    }
    void versionLabel()
    {
        QFETCH(QString, content);
        QFETCH(QString, text);
        if (content.isEmpty())
            QVERIFY(QFile::remove(descriptorFile()));
        else
            QVERIFY(fixture::writeFile(descriptorFile(), content.toUtf8()));
        QVERIFY(load());
        QCOMPARE(item("txtVersion")->property("text").toString(), text);
    }

    // The display label as the app's --density and --size give it.
    void displayLabel_data()
    {
        QTest::addColumn<int>("densityClass");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QString>("text");
        QTest::newRow("phone") << 240 << QSize(480, 800) << "240 / 480 X 800 / 1";
        QTest::newRow("tablet") << 320 << QSize(1200, 1920) << "320 / 1200 X 1920 / 1";
        QTest::newRow("landscape") << 160 << QSize(1280, 800) << "160 / 1280 X 800 / 1";
    }
    void displayLabel()
    {
        QFETCH(int, densityClass);
        QFETCH(QSize, pixels);
        QFETCH(QString, text);
        m_context.display = {densityClass, pixels.width(), pixels.height()};
        QVERIFY(load());
        QCOMPARE(item("dpi")->property("text").toString(), text);
    }

    // Design tables replace their data by a fresh read of the device record, all but the fuel
    // gas table, which keeps the values object of its menu. The record is changed between the
    // menu's read and the table's, so only a new read shows the change.
    void designTableReadsRecord_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("reads");
        QTest::newRow("Manning") << "Manning"
                                 << "Design Table" << true;
        QTest::newRow("Hazen-Williams") << "Hazen Williams"
                                        << "Hazen-Williams Design Table" << true;
        QTest::newRow("Darcy-Weisbach") << "Darcy-Weisbach"
                                        << "Darcy-Weisbach Design Table" << true;
        QTest::newRow("stack flow") << "Stack Drainage Systems"
                                    << "Stack Flow Design Table" << true;
        QTest::newRow("storm stack") << "Storm Drainage"
                                     << "Stack Flow" << true;
        QTest::newRow("storm horizontal") << "Storm Drainage"
                                          << "Horizontal Flow" << true;
        QTest::newRow("hot water multiplier") << "Domestic Hot Water"
                                              << "Hot Water Multiplier" << true;
        QTest::newRow("SCFM to ACFM") << "Vacuum"
                                      << "SCFM to ACFM" << true;
        QTest::newRow("temperatures") << "Appendix"
                                      << "Temperature Equivalencies" << true;
        QTest::newRow("fuel gas") << "Fuel Gas"
                                  << "Design Table" << false;
    }
    void designTableReadsRecord()
    {
        QFETCH(QString, menu);
        QFETCH(QString, entry);
        QFETCH(bool, reads);
        QVERIFY(load());
        QVERIFY(tap(menu));
        QCOMPARE(values()->os(), QStringLiteral("Linux "));
        {
            velquin::data::SqliteConnection db(recordFile().toStdString(),
                                               velquin::data::SqliteConnection::Mode::ReadWrite);
            QVERIFY(db.run("UPDATE ORLIXMobile SET OS = 'BeOS 5' WHERE id = 1").ok);
        }
        QVERIFY(tap(entry));
        QVERIFY(screen()->property("readsRecord").isValid()); // a design-table screen is on top
        QVERIFY(values());
        QCOMPARE(values()->os(), reads ? QStringLiteral("BeOS 5") : QStringLiteral("Linux "));
        // Its layout state is that of its own first sizing, with or without a new read.
        QCOMPARE(values()->state(), screen()->property("layoutState").toString());
    }

    // Every design table names its basis under the table, whole in each layout state, and the
    // action bar offers its section of the basis-and-checks page; menus offer none.
    void basisOnEveryTable_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("section");
        QTest::newRow("Manning") << "Manning"
                                 << "Design Table"
                                 << "manning";
        QTest::newRow("Hazen-Williams") << "Hazen Williams"
                                        << "Hazen-Williams Design Table"
                                        << "hazen-williams";
        QTest::newRow("Darcy-Weisbach") << "Darcy-Weisbach"
                                        << "Darcy-Weisbach Design Table"
                                        << "darcy-weisbach";
        QTest::newRow("stack flow") << "Stack Drainage Systems"
                                    << "Stack Flow Design Table"
                                    << "stack-flow";
        QTest::newRow("storm stack") << "Storm Drainage"
                                     << "Stack Flow"
                                     << "storm-stack";
        QTest::newRow("storm horizontal") << "Storm Drainage"
                                          << "Horizontal Flow"
                                          << "storm-horizontal";
        QTest::newRow("hot water multiplier") << "Domestic Hot Water"
                                              << "Hot Water Multiplier"
                                              << "hot-water";
        QTest::newRow("SCFM to ACFM") << "Vacuum"
                                      << "SCFM to ACFM"
                                      << "scfm-acfm";
        QTest::newRow("temperatures") << "Appendix"
                                      << "Temperature Equivalencies"
                                      << "temperatures";
        QTest::newRow("fuel gas") << "Fuel Gas"
                                  << "Design Table"
                                  << "fuel-gas";
    }
    void basisOnEveryTable()
    {
        QFETCH(QString, menu);
        QFETCH(QString, entry);
        QFETCH(QString, section);
        QVERIFY(load(QSize(540, 960)));
        QVERIFY(!item("basisButton")->isVisible());
        QVERIFY(tap(menu));
        QVERIFY(!item("basisButton")->isVisible());
        QVERIFY(tap(entry));
        QVERIFY(item("basisButton")->isVisible());
        QCOMPARE(item("basisButton")->property("section").toString(), section);
        QVERIFY(item("basisButton")->height() >= 48);
        for (const QSize size : {QSize(540, 960), QSize(960, 540), QSize(1200, 1920), QSize(1920, 1200)}) {
            m_window->resize(size);
            QVERIFY(settled());
            QQuickItem* basis = screen()->findChild<QQuickItem*>(QStringLiteral("basis"));
            QVERIFY(basis && basis->isVisible());
            QVERIFY(!basis->property("text").toString().isEmpty());
            // Wrapped to the screen's width and given all the height its lines need.
            QTRY_VERIFY(basis->height() >= basis->implicitHeight());
            const auto inside = [&] {
                const QRectF shown = basis->mapRectToScene(QRectF(0, 0, basis->width(), basis->height()));
                return shown.left() >= 0 && shown.right() <= size.width() + 0.5
                       && shown.bottom() <= size.height() + 0.5;
            };
            QTRY_VERIFY2(inside(), qPrintable(QStringLiteral("basis line outside the window at %1x%2, at %3")
                                                  .arg(size.width())
                                                  .arg(size.height())
                                                  .arg(QDebug::toString(basis->mapRectToScene(
                                                      QRectF(0, 0, basis->width(), basis->height()))))));
        }
    }

    void supportMail_data()
    {
        QTest::addColumn<QString>("userAddress");
        QTest::addColumn<QString>("url");
        QTest::newRow("installed setting") << QString() << "mailto:" + kInstalledAddress + "?subject=Velquin";
        QTest::newRow("user's own setting") << "me@site.example"
                                            << "mailto:me@site.example?subject=Velquin";
    }
    void supportMail()
    {
        QFETCH(QString, userAddress);
        QFETCH(QString, url);
        {
            QSettings user(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ORLIX"),
                           QStringLiteral("Velquin"));
            if (userAddress.isEmpty())
                user.remove(QStringLiteral("support/email"));
            else
                user.setValue(QStringLiteral("support/email"), userAddress);
        }
        MailCatcher mail;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); });
        QVERIFY(load());
        QVERIFY(tap(QStringLiteral("Email Support")));
        QCOMPARE(mail.urls, QStringList{url});
        // The program stays on the home screen with the entry selected; tapping it again is no
        // change of selection.
        QCOMPARE(title(), QStringLiteral("ORLIX Velquin"));
        QCOMPARE(listIndex(), 12);
        QVERIFY(tap(QStringLiteral("Email Support")));
        QCOMPARE(mail.urls.size(), 1);
        // Back from the mail program: the application becomes active again, the selection goes.
        // (The offscreen platform never leaves the active state, so its change is announced.)
        QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(listIndex(), -1);
        QVERIFY(tap(QStringLiteral("Email Support")));
        QCOMPARE(mail.urls, (QStringList{url, url}));
    }

    // The layout state follows the content area below the action bar, not the window.
    void layoutState_data()
    {
        QTest::addColumn<QSize>("content");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone") << QSize(540, 880) << "portraitPhone" << false;
        QTest::newRow("window over 960 high, content not") << QSize(600, 940) << "portraitPhone" << false;
        QTest::newRow("square") << QSize(700, 700) << "landscapePhone" << false;
        QTest::newRow("content 961 high") << QSize(540, 961) << "portraitTablet" << true;
        QTest::newRow("content 961 wide") << QSize(961, 540) << "landscapeTablet" << true;
    }
    void layoutState()
    {
        QFETCH(QSize, content);
        QFETCH(QString, state);
        QFETCH(bool, tablet);
        QVERIFY(load());
        const int bar = m_window->property("header").value<QQuickItem*>()->height();
        QVERIFY(bar > 0);
        m_window->resize(content.width(), content.height() + bar);
        QTRY_COMPARE(screen()->size(), QSizeF(content));
        QCOMPARE(screen()->property("layoutState").toString(), state);
        QCOMPARE(values()->state(), state);
        QCOMPARE(values()->isTablet(), tablet);
    }

    // The first start records the tablet flag of the home screen's first size, which is that of
    // the window it starts in.
    void firstStartRecord_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("isTablet");
        QTest::newRow("phone") << QSize(540, 960) << "portraitPhone" << 0;
        QTest::newRow("tablet") << QSize(900, 1440) << "portraitTablet" << 1;
        QTest::newRow("landscape tablet") << QSize(1440, 900) << "landscapeTablet" << 1;
    }
    void firstStartRecord()
    {
        QFETCH(QSize, window);
        QFETCH(QString, state);
        QFETCH(int, isTablet);
        QVERIFY(load(window));
        QCOMPARE(values()->state(), state);
        QCOMPARE(values()->isTablet(), bool(isTablet));
        const QString record = m_store->path() + QStringLiteral("/ORLIXdata");
        velquin::data::SqliteConnection db(record.toStdString(), velquin::data::SqliteConnection::Mode::ReadOnly);
        const auto rows = db.run("SELECT isTablet FROM ORLIXMobile WHERE id = 1").rows;
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(velquin::data::fieldNumber(rows.front(), "isTablet"), double(isTablet));
    }

    // Turning the window: each screen switches its state and rewrites its values object; the
    // list stays as it was.
    // A screen made in steps: the screen on show stays until it is complete, and a tap meanwhile
    // (the entry again, Back, Home) changes nothing.
    void screensMadeInSteps_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entry");
        QTest::newRow("design table") << "Hazen Williams"
                                      << "Hazen-Williams Design Table";
        QTest::newRow("sizing screen") << "Stack Drainage Systems"
                                       << "Size Drain";
    }
    void screensMadeInSteps()
    {
        QFETCH(QString, menu);
        QFETCH(QString, entry);
        QVERIFY(load(QSize(540, 960)));
        QVERIFY(m_window->property("makesInSteps").toBool());
        QVERIFY(tap(menu));
        velquin::Navigator* navigator = fixture::navigatorOf(*m_engine);
        auto* menuLogic = screen()->property("viewsAC").value<velquin::logic::MenuLogic*>();
        QVERIFY(menuLogic);
        const int index = menuLogic->indexOfLabel(entry);
        QVERIFY(index >= 0);
        QQuickItem* before = screen();
        const int depth = navigator->depth();

        menuLogic->onSampleSelect(index);
        QVERIFY(m_window->property("opening").toBool());
        QCOMPARE(screen(), before);
        QCOMPARE(navigator->depth(), depth + 1);
        // A second tap on the entry, Back and Home while the screen is being made.
        menuLogic->onSampleSelect(index);
        navigator->pop();
        navigator->popToFirst();
        QCOMPARE(navigator->depth(), depth + 1);
        QVERIFY(settled());
        QCOMPARE(navigator->depth(), depth + 1);
        QVERIFY(screen() != before);
        QCOMPARE(navigator->currentScreen(),
                 QString::fromLatin1(screen()->metaObject()->className()).section('_', 0, 0));

        // Back: the menu made in steps again, the table screen gone.
        QPointer<QQuickItem> table = screen();
        navigator->pop();
        QVERIFY(settled());
        QCOMPARE(navigator->depth(), depth);
        QTRY_VERIFY(table.isNull());
    }

    void turning()
    {
        QVERIFY(load());
        const int bar = m_window->property("header").value<QQuickItem*>()->height();
        m_window->resize(540, 900 + bar);
        QTRY_COMPARE(values()->state(), QStringLiteral("portraitPhone"));
        m_window->resize(900, 540 + bar);
        QTRY_COMPARE(values()->state(), QStringLiteral("landscapePhone"));
        QCOMPARE(values()->isTablet(), false);
        QCOMPARE(screen()->property("layoutState").toString(), QStringLiteral("landscapePhone"));

        QVERIFY(tap(QStringLiteral("Stack Drainage Systems")));
        QCOMPARE(values()->state(), QStringLiteral("landscapePhone"));
        m_window->resize(540, 900 + bar);
        QTRY_COMPARE(values()->state(), QStringLiteral("portraitPhone"));
        QCOMPARE(values()->isTablet(), false);
        QCOMPARE(labels(), kStacksLabels);
        QCOMPARE(listIndex(), -1);
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
