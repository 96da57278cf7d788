// The user's kept work in the application window: every table of the catalogue reopens, also
// after a restart, with the inputs it was left with, and Reset to defaults brings back the
// screen as it first opens; saved calculations are saved, listed, opened, renamed and deleted;
// the star pins a screen to the home screen; a damaged store or kept entry is told, not fatal.
#include "Packages/appcontext.h"
#include "data/userstore.h"
#include "logic/designtables.h"
#include "logic/screenlogic.h"
#include "ui/navigator.h"
#include "ui/userdata.h"

#include "../support/appwindow.h"
#include "../support/changeinputs.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(VelquinPlugin)

using namespace velquin::logic;

class TestUserData : public fixture::AppWindowTest {
    Q_OBJECT

    velquin::Navigator* navigator() const { return fixture::navigatorOf(*m_engine); }
    velquin::UserData* userData() const
    {
        return m_engine->singletonInstance<velquin::UserData*>(qmlTypeId("Velquin", 1, 0, "UserData"));
    }
    QQuickItem* screen() const { return fixture::screenOf(m_window); }
    ScreenLogic* logic() const { return screen()->property("logic").value<ScreenLogic*>(); }
    bool open(const QString& name) { return fixture::openScreen(*m_engine, m_window, name); }
    bool back()
    {
        navigator()->pop();
        return fixture::settled(m_window);
    }
    // Closes the app and starts it again on the same storage folder.
    bool restart()
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = fixture::loadWindow(*m_engine, m_context, {}, true);
        return m_window != nullptr;
    }
    bool trigger(const char* action)
    {
        QObject* a = screen()->findChild<QObject*>(QLatin1String(action));
        return a && QMetaObject::invokeMethod(a, "trigger") && fixture::settled(m_window);
    }
    QString storeFile() const { return m_context.storageFile(QLatin1String(velquin::data::kUserStoreFile)); }

private slots:
    void initTestCase() { QVERIFY(installApp()); }

    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void restoreAndReset_data()
    {
        QTest::addColumn<QString>("screenName");
        for (const DesignTableInfo& table : designTables())
            QTest::newRow(qPrintable(table.name)) << table.screen;
    }
    void restoreAndReset()
    {
        QFETCH(QString, screenName);
        QVERIFY(open(screenName));
        const QVariantMap defaults = logic()->keptState();
        if (logic()->inputs().empty())
            QSKIP("the table has no inputs");
        QVERIFY(fixture::changeEveryInput(*logic()) > 0);
        const QVariantMap left = logic()->keptState();
        QVERIFY(left != defaults);

        // Left and opened again, then after a restart: the inputs are back.
        QVERIFY(back());
        QVERIFY(open(screenName));
        QCOMPARE(logic()->keptState(), left);
        QVERIFY(restart());
        QVERIFY(open(screenName));
        QCOMPARE(logic()->keptState(), left);

        // Reset to defaults: the screen as it first opens, and so after the next restart.
        QVERIFY(trigger("resetInputs"));
        QCOMPARE(navigator()->currentScreen(), screenName);
        QCOMPARE(logic()->keptState(), defaults);
        QVERIFY(restart());
        QVERIFY(open(screenName));
        QCOMPARE(logic()->keptState(), defaults);
    }

    void savedCalculations()
    {
        QVERIFY(open(QStringLiteral("HazenWilliamsDesignTable")));
        logic()->choice(u"ddlUnits").pick(0);
        logic()->field(u"startflow").edit(QStringLiteral("30"));
        const QVariantMap saved = logic()->keptState();
        QVERIFY(trigger("saveCalculation"));
        QVERIFY2(logic()->messages().back().startsWith(QStringLiteral("Saved as \u201C")),
                 qPrintable(logic()->messages().back()));
        // Changed after saving: the saved calculation keeps what it had.
        logic()->field(u"startflow").edit(QStringLiteral("45"));
        QVERIFY(back());

        SavedListModel* list = userData()->saved();
        QCOMPARE(list->rowCount(), 1);
        QVERIFY(list->nameAt(0).contains(QStringLiteral("30 lpm")));
        QVERIFY(open(QStringLiteral("SavedCalculations")));
        QVERIFY(QMetaObject::invokeMethod(screen(), "open", Q_ARG(QVariant, 0)) && fixture::settled(m_window));
        QCOMPARE(navigator()->currentScreen(), QStringLiteral("HazenWilliamsDesignTable"));
        QCOMPARE(logic()->keptState(), saved);
        QVERIFY(back());

        QCOMPARE(list->rename(0, QStringLiteral("  Riser 3  ")), QString());
        QCOMPARE(list->nameAt(0), QStringLiteral("Riser 3"));
        QVERIFY(!list->rename(0, QStringLiteral("   ")).isEmpty());
        // Kept across a restart.
        QVERIFY(restart());
        list = userData()->saved();
        QCOMPARE(list->nameAt(0), QStringLiteral("Riser 3"));
        QCOMPARE(list->remove(0), QString());
        QCOMPARE(list->rowCount(), 0);
        QVERIFY(!list->remove(0).isEmpty());
    }

    void exportAll()
    {
        QVERIFY(open(QStringLiteral("ManningDesignTable")));
        QVERIFY(trigger("saveCalculation"));
        QVERIFY(back());
        QVERIFY(open(QStringLiteral("FuleGasDesignTable")));
        QVERIFY(trigger("saveCalculation"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("all.csv"));
        QCOMPARE(userData()->exportCsv(QUrl::fromLocalFile(file)), QStringLiteral("Saved to %1").arg(file));
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(1).contains(QStringLiteral(",fuel-gas,"))); // newest first
        QVERIFY(lines.at(2).contains(QStringLiteral(",manning,")));
        const QString bad = dir.filePath(QStringLiteral("no/such/folder.csv"));
        QVERIFY(
            userData()->exportCsv(QUrl::fromLocalFile(bad)).startsWith(QStringLiteral("Could not save %1: ").arg(bad)));
    }

    // Export all as CSV… goes through the save dialog, which opens in the documents folder on
    // the suggested name; Save writes the file and the screen says where it went.
    void exportThroughDialog()
    {
        const QByteArray home = qgetenv("HOME");
        const auto restore = qScopeGuard([home] { qputenv("HOME", home); });
        qputenv("HOME", m_root.path().toLocal8Bit());
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(documents.startsWith(m_root.path()));
        QVERIFY(open(QStringLiteral("ManningDesignTable")));
        QVERIFY(trigger("saveCalculation"));
        QVERIFY(back());
        QVERIFY(open(QStringLiteral("SavedCalculations")));
        QVERIFY(trigger("exportSaved"));
        auto* dialog = screen()->findChild<QObject*>(QStringLiteral("exportDialog"));
        QVERIFY(dialog && QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }));
        const QString file = documents + QStringLiteral("/saved-calculations.csv");
        QCOMPARE(dialog->property("selectedFile").toUrl(), QUrl::fromLocalFile(file));
        auto* save = dialog->findChild<QQuickItem*>(QStringLiteral("saveButton"));
        QVERIFY(save && save->isEnabled());
        QTest::mouseClick(m_window, Qt::LeftButton, {}, save->mapToScene(save->boundingRect().center()).toPoint());
        QVERIFY(QTest::qWaitFor([this] { return !screen()->property("message").toString().isEmpty(); }));
        QCOMPARE(screen()->property("message").toString(), QStringLiteral("Saved to ") + file);
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(1).contains(QStringLiteral(",manning,")));
    }

    // The star pins the screen on top; the home screen lists it first, and recent screens.
    void pinAndRecent()
    {
        QVERIFY(open(QStringLiteral("ManningDesignTable")));
        auto* star = m_window->findChild<QQuickItem*>(QStringLiteral("favouriteButton"));
        QVERIFY(star && star->isVisible());
        QVERIFY(star->width() >= 72 && star->height() >= 72);
        const QString key = velquin::UserData::screenKey(navigator()->currentScreen());
        const QString title = logic()->title().trimmed();
        QVERIFY(!userData()->isFavourite(key));
        QVERIFY(QMetaObject::invokeMethod(star, "clicked"));
        QVERIFY(userData()->isFavourite(key));
        QCOMPARE(star->property("pinned").toBool(), true);
        QVERIFY(back());
        QVERIFY(QTest::qWaitFor([this, &title] {
            const QList<QQuickItem*> pinned = fixture::itemsNamed(screen(), QStringLiteral("pinnedPlace"));
            return pinned.size() == 1 && pinned.front()->property("text").toString() == title;
        }));
        QCOMPARE(userData()->favourites().size(), 1);
        QCOMPARE(userData()->recents().size(), 0); // the pinned one is not listed twice
        QVERIFY(open(QStringLiteral("FuleGasDesignTable")));
        QVERIFY(back());
        QCOMPARE(userData()->recents().size(), 1);
        QCOMPARE(userData()->recents().front().toMap().value("target").toString(),
                 QStringLiteral("FuleGasDesignTable"));
        // Chosen on the home screen, a place opens its screen.
        QVERIFY(QMetaObject::invokeMethod(screen(), "openPlace", Q_ARG(QVariant, QStringLiteral("screen")),
                                          Q_ARG(QVariant, QStringLiteral("ManningDesignTable"))));
        QVERIFY(fixture::settled(m_window));
        QCOMPARE(navigator()->currentScreen(), QStringLiteral("ManningDesignTable"));
        QVERIFY(QMetaObject::invokeMethod(star, "clicked"));
        QVERIFY(!userData()->isFavourite(key));
    }

    // A store that is no database is set aside under a dated name and the home screen says so.
    void damagedStore()
    {
        cleanup();
        {
            QFile file(storeFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("not a store ").repeated(100));
        }
        QVERIFY(restart());
        auto* notice = screen()->findChild<QObject*>(QStringLiteral("storeNotice"));
        QVERIFY(notice);
        QVERIFY(QTest::qWaitFor([notice] { return notice->property("opened").toBool(); }));
        QVERIFY(userData()->notice().contains(QStringLiteral("user.sqlite.damaged-")));
        QCOMPARE(QDir(m_context.storageDir).entryList({QStringLiteral("user.sqlite.damaged-*")}).size(), 1);
        // The new store works.
        QVERIFY(open(QStringLiteral("ManningDesignTable")));
        QVERIFY(trigger("saveCalculation"));
        QCOMPARE(userData()->saved()->rowCount(), 1);
    }

    // Kept inputs that cannot be read: the screen opens with its defaults and says so.
    void damagedKeptInputs()
    {
        cleanup();
        {
            velquin::data::UserStore store(storeFile().toStdString());
            QVERIFY(store.setLastInputs("ManningDesignTable", "{\"units\": "));
        }
        QVERIFY(restart());
        QVERIFY(open(QStringLiteral("ManningDesignTable")));
        QVERIFY2(logic()->messages().value(0).contains(QStringLiteral("could not be read")),
                 qPrintable(logic()->messages().join(u'|')));
        std::unique_ptr<ScreenLogic> fresh = findDesignTable(QStringLiteral("manning"))->make();
        fresh->setDatabaseFile(VELQUIN_FIXTURE_DB);
        fresh->create();
        QCOMPARE(logic()->keptState(), fresh->keptState());
    }
};

QTEST_MAIN(TestUserData)
#include "tst_userdata.moc"
