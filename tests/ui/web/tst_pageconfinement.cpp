// The page viewer keeps a page to our pages: a script in it reads no other local file (one
// beside the page folder, a system file), and neither the script nor a tap on a link leads the
// viewer out of the page folder.
#include "Packages/appcontext.h"
#include "ui/navigator.h"

#include "../../support/appwindow.h"
#include "../../support/fixtureinstall.h"
#include "../../support/webtestmain.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtQml/QQmlExtensionPlugin>
#include <QtWebView/QtWebView>

#include <memory>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(VelquinPlugin)

class TestPageConfinement : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;
    velquin::AppContext m_context;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;

    QQuickItem* screen() const { return fixture::screenOf(m_window); }
    QObject* webView() const { return screen()->findChild<QObject*>(QStringLiteral("webView2")); }
    QString pageUrl() const { return webView()->property("url").toUrl().toString(); }
    QString pageTitle() const { return webView()->property("title").toString(); }
    QString installedPage(const QString& name) const
    {
        return QUrl::fromLocalFile(m_context.installFile(QStringLiteral("velquinmobile/") + name)).toString();
    }
    // The window with one of the fixture pages pushed into the viewer; the viewer's web view, not
    // yet loaded, or null.
    QObject* open(const QString& name)
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = fixture::loadWindow(*m_engine, m_context, QSize(540, 960));
        if (!m_window || !fixture::navigatorOf(*m_engine)->push(QStringLiteral("URLView"), installedPage(name))
            || !fixture::settled(m_window))
            return nullptr;
        return webView();
    }

private slots:
    void initTestCase()
    {
#ifndef VELQUIN_WEB_ENGINE
        QSKIP("pages are shown in the platform's web view, which has no such settings");
#endif
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(m_root.isValid());
        QVERIFY(fixture::makeAppInstall(m_root.path(), m_context));
        // A file of the installation beside the page folder, where a page's '../' leads.
        QVERIFY(fixture::writeFile(m_context.installFile(QStringLiteral("secret.txt")), "not a page"));
        for (const QString& page : {QStringLiteral("readslocal.htm"), QStringLiteral("leadsout.htm")})
            QVERIFY(QFile::copy(QStringLiteral(VELQUIN_TEST_FIXTURES "/pages/") + page,
                                m_context.installFile(QStringLiteral("velquinmobile/") + page)));
    }

    void cleanup()
    {
        m_engine.reset();
        m_window = nullptr;
    }

    void scriptReadsNoLocalFile()
    {
        QVERIFY(open(QStringLiteral("readslocal.htm")));
        // A request and a fetch of each file: the page names each outcome once all are in.
        QTRY_VERIFY_WITH_TIMEOUT(pageTitle().split(QLatin1Char(' ')).size() == 4, 30000);
        QCOMPARE(pageTitle(), QStringLiteral("refused refused refused refused"));
    }

    void navigationOutRefused()
    {
        QObject* view = open(QStringLiteral("leadsout.htm"));
        QVERIFY(view);
        // Each navigation the viewer refuses starts a load and stops it where the page is.
        QSignalSpy loads(view, SIGNAL(loadEndedChanged()));
        QVERIFY(loads.isValid());
        // The page's own load, then its script's navigation to the file beside the page folder.
        QTRY_VERIFY_WITH_TIMEOUT(loads.count() >= 3 && view->property("loadEnded").toBool(), 30000);
        QCOMPARE(pageUrl(), installedPage(QStringLiteral("leadsout.htm")));
        QCOMPARE(pageTitle(), QStringLiteral("here"));

        // A tap on the link to a system file, which covers the page.
        QVERIFY(fixture::settled(m_window));
        const int before = int(loads.count());
        QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(m_window->width() / 2, m_window->height() / 2));
        QTRY_VERIFY_WITH_TIMEOUT(loads.count() >= before + 2 && view->property("loadEnded").toBool(), 30000);
        QCOMPARE(pageUrl(), installedPage(QStringLiteral("leadsout.htm")));
        QCOMPARE(pageTitle(), QStringLiteral("here"));
        QVERIFY(!screen()->property("canGoBack").toBool());
    }
};

int main(int argc, char* argv[])
{
    return fixture::webTestMain<TestPageConfinement>(argc, argv);
}

#include "tst_pageconfinement.moc"
