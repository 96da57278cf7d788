#include "ui/navigator.h"

#include "logic/designtables.h"
#include "logic/menucatalog.h"
#include "logic/screenlogic.h"

#include <QDebug>
#include <QFile>
#include <QJSEngine>

namespace velquin {

namespace {
const QString kViews = QStringLiteral(":/qt/qml/Velquin/views/");
}

Navigator::Navigator(QObject* parent)
    : QObject(parent)
{}

QString Navigator::currentScreen() const
{
    return m_entries.empty() ? QString() : m_entries.back().screen;
}

QVariant Navigator::currentData() const
{
    return m_entries.empty() ? QVariant() : m_entries.back().data;
}

QVariantMap Navigator::currentInputs() const
{
    return m_entries.empty() ? QVariantMap() : m_entries.back().inputs;
}

QUrl Navigator::screenUrl(const QString& screen) const
{
    for (const QString& folder : {QString(), QStringLiteral("StackViews/")}) {
        const QString path = kViews + folder + screen + QLatin1String(".qml");
        if (QFile::exists(path))
            return QUrl(QLatin1String("qrc") + path);
    }
    return {};
}

void Navigator::setOpening(bool opening)
{
    if (m_opening == opening)
        return;
    m_opening = opening;
    emit openingChanged();
}

bool Navigator::push(const QString& screen, const QVariant& data, const QVariantMap& inputs)
{
    if (m_opening)
        return false;
    if (screenUrl(screen).isEmpty()) {
        qWarning("Navigator: no view for the screen \"%s\"", qPrintable(screen));
        return false;
    }
    if (QObject* object = data.value<QObject*>()) {
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        object->setParent(this);
    }
    m_entries.push_back({screen, data, inputs});
    emit currentChanged(true);
    return true;
}

QString Navigator::linkLabel(const QString& screen) const
{
    const logic::ScreenLink* link = logic::findLink(screen);
    return link ? link->label : QString();
}

bool Navigator::followLink(logic::ScreenLogic* logic, const QVariant& data)
{
    const logic::ScreenLink* link = logic::findLink(currentScreen());
    if (!link || !logic) {
        qWarning("Navigator: the screen \"%s\" links to no other", qPrintable(currentScreen()));
        return false;
    }
    return push(link->target, data, logic::linkedInputs(*link, *logic));
}

void Navigator::pop()
{
    if (m_opening)
        return;
    if (m_entries.size() <= 1)
        return;
    release(m_entries.back());
    m_entries.pop_back();
    emit currentChanged(false);
}

void Navigator::reopen()
{
    if (m_opening)
        return;
    if (m_entries.empty())
        return;
    m_entries.back().inputs.clear();
    emit currentChanged(false);
}

void Navigator::popToFirst()
{
    if (m_opening)
        return;
    if (m_entries.size() <= 1)
        return;
    while (m_entries.size() > 1) {
        release(m_entries.back());
        m_entries.pop_back();
    }
    emit currentChanged(false);
}

void Navigator::release(Entry& entry)
{
    QObject* object = entry.data.value<QObject*>();
    if (!object)
        return;
    // A screen may hand its own data on (a saved calculation opened with the list's data): the
    // entry below keeps it.
    for (const Entry& other : m_entries) {
        if (&other != &entry && other.data.value<QObject*>() == object)
            return;
    }
    object->deleteLater();
}

} // namespace velquin
