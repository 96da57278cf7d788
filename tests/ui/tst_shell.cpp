// The window's keys and the support address: Escape, Alt+Left, Backspace and the platform's
// Back key go back one screen (Backspace in a text field edits the field instead); arrows and
// Return choose in a menu; without a mail client Email Support shows the address and copies it.
#include "Packages/appcontext.h"

#include "../support/appwindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(VelquinPlugin)

class TestShell : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;
    std::unique_ptr<QTemporaryDir> m_store;
    velquin::AppContext m_context;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;

    QQuickItem* screen() const { return fixture::screenOf(m_window); }
    QString title() const { return screen()->property("title").toString(); }
    bool settled() const { return fixture::settled(m_window); }
    QQuickItem* list() const { return screen()->findChild<QQuickItem*>(QStringLiteral("viewsList")); }

    bool load()
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = fixture::loadWindow(*m_engine, m_context, {540, 960});
        if (!m_window)
            return false;
        m_window->requestActivate();
        return QTest::qWaitForWindowActive(m_window);
    }

    // Chooses a menu entry with the keyboard: Down as many times as its place, then Return.
    bool choose(int index)
    {
        list()->forceActiveFocus();
        for (int i = 0; i <= index; ++i)
            QTest::keyClick(m_window, Qt::Key_Down);
        QQuickItem* before = screen();
        QTest::keyClick(m_window, Qt::Key_Return);
        return QTest::qWaitFor([&] { return screen() != before; }) && settled();
    }

private slots:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(m_root.isValid());
        m_context = fixture::stagedContext(m_root.path());
    }

    void init()
    {
        m_store = std::make_unique<QTemporaryDir>();
        QVERIFY(m_store->isValid());
        m_context.storageDir = m_store->path();
        QVERIFY(load());
    }

    void cleanup()
    {
        m_engine.reset();
        m_window = nullptr;
    }

    void backKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
        QTest::newRow("Back") << int(Qt::Key_Back) << int(Qt::NoModifier);
    }
    // Home, down the keyboard to "Manning" (third entry) and "Design Table" (fourth), and back
    // one screen at a time.
    void backKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QVERIFY(choose(2));
        QCOMPARE(title(), QStringLiteral("Manning"));
        QVERIFY(choose(3));
        QCOMPARE(title(), QStringLiteral("Manning Design Table"));
        QTest::keyClick(m_window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(settled());
        QCOMPARE(title(), QStringLiteral("Manning"));
        QTest::keyClick(m_window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(settled());
        QCOMPARE(title(), QStringLiteral("ORLIX Velquin"));
    }

    // Backspace in a field deletes a character and leaves the screen where it is.
    void backspaceInAField()
    {
        QVERIFY(choose(3)); // Hazen Williams
        QVERIFY(choose(2)); // its design table
        const QString table = title();
        auto* field = screen()->findChild<QQuickItem*>(QStringLiteral("startflow"));
        QVERIFY(field);
        const QString before = field->property("text").toString();
        QVERIFY(!before.isEmpty());
        field->forceActiveFocus();
        QMetaObject::invokeMethod(field, "selectAll");
        QMetaObject::invokeMethod(field, "deselect");
        field->setProperty("cursorPosition", before.size());
        QTest::keyClick(m_window, Qt::Key_Backspace);
        QVERIFY(settled());
        QCOMPARE(title(), table);
        QCOMPARE(field->property("text").toString(), before.chopped(1));
    }

    // No mail client takes the address (the offscreen platform has none): a dialog shows it, and
    // Copy puts it on the clipboard.
    void supportAddressWithoutMailClient()
    {
        const int mail = list()->property("count").toInt() - 1; // the last entry
        list()->forceActiveFocus();
        for (int i = 0; i <= mail; ++i)
            QTest::keyClick(m_window, Qt::Key_Down);
        QTest::keyClick(m_window, Qt::Key_Return);
        auto* dialog = screen()->findChild<QObject*>(QStringLiteral("supportDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        auto* address = dialog->findChild<QQuickItem*>(QStringLiteral("supportAddress"));
        QVERIFY(address);
        QCOMPARE(address->property("text").toString(), QStringLiteral("support@orlix.com"));
        auto* copy = dialog->findChild<QQuickItem*>(QStringLiteral("copyAddress"));
        QVERIFY(copy);
        QGuiApplication::clipboard()->clear();
        QMetaObject::invokeMethod(copy, "clicked");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("support@orlix.com"));
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
