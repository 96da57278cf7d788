#include "ui/userdata.h"

#include "Packages/appcontext.h"
#include "logic/tableexport.h"
#include "ui/saveplace.h"
#include "ui/tableactions.h"

#include <QDateTime>
#include <QDir>
#include <QQmlEngine>

namespace velquin {

namespace {
const QString kScreenPrefix = QStringLiteral("screen:");
const QString kPagePrefix = QStringLiteral("page:");
} // namespace

UserData::UserData(const QString& storeFile, QObject* parent)
    : QObject(parent)
    , m_store(std::make_unique<data::UserStore>(storeFile.toStdString()))
    , m_saved(new logic::SavedListModel(this))
    , m_notice(QString::fromStdString(m_store->notice()))
{
    m_saved->setStore(m_store.get());
}

UserData::~UserData() = default;

UserData* UserData::create(QQmlEngine* qmlEngine, QJSEngine*)
{
    return new UserData(appContext(qmlEngine).storageFile(QLatin1String(data::kUserStoreFile)));
}

void UserData::acknowledgeNotice()
{
    if (m_notice.isEmpty())
        return;
    m_notice.clear();
    emit noticeChanged();
}

void UserData::remember(logic::ScreenLogic* logic, const QString& screen)
{
    if (!logic || screen.isEmpty() || !m_store->isOpen())
        return;
    if (!m_store->setLastInputs(screen.toStdString(), logic::keptJson(*logic).toStdString()))
        qWarning("Could not keep the inputs of %s: %s", qPrintable(screen), m_store->error().c_str());
}

void UserData::restore(logic::ScreenLogic* logic, const QString& screen)
{
    if (!logic)
        return;
    const std::optional<std::string> kept = m_store->lastInputs(screen.toStdString());
    if (!kept)
        return;
    const std::optional<QVariantMap> state = logic::readKept(QByteArray::fromStdString(*kept));
    if (!state) {
        m_store->forgetLastInputs(screen.toStdString());
        logic->tell(QStringLiteral("The inputs kept from your last visit could not be read; the screen opens "
                                   "with its defaults."));
        return;
    }
    logic->applyKeptState(*state);
}

void UserData::forget(const QString& screen)
{
    m_store->forgetLastInputs(screen.toStdString());
}

bool UserData::saveCalculation(logic::ScreenLogic* logic, const QString& screen)
{
    if (!logic)
        return false;
    const data::UserStore::Saved saved = logic::savedOf(*logic, screen, QDateTime::currentDateTime());
    const bool done = m_store->addSaved(saved).has_value();
    if (done)
        logic->tell(QStringLiteral("Saved as \u201C%1\u201D").arg(QString::fromStdString(saved.name)));
    else
        logic->tell(QStringLiteral("Could not save the calculation: %1").arg(QString::fromStdString(m_store->error())));
    m_saved->refresh();
    return done;
}

QUrl UserData::suggestedExportFile() const
{
    const QString folder = SavePlace::documentsFolder().toLocalFile();
    return QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("saved-calculations.csv")));
}

QString UserData::exportCsv(const QUrl& file) const
{
    return saveMessage(file, writeChosenFile(file, m_saved->csv().toUtf8()), QStringLiteral("Saved to %1"));
}

QVariantList UserData::placeList(const std::vector<data::UserStore::Place>& places, bool skipFavourites) const
{
    QVariantList list;
    for (const data::UserStore::Place& p : places) {
        const QString key = QString::fromStdString(p.key);
        if (skipFavourites && m_store->isFavourite(p.key))
            continue;
        const bool page = key.startsWith(kPagePrefix);
        if (!page && !key.startsWith(kScreenPrefix))
            continue;
        list.append(QVariantMap{{"key", key},
                                {"label", QString::fromStdString(p.label)},
                                {"kind", page ? QStringLiteral("page") : QStringLiteral("screen")},
                                {"target", key.mid(page ? kPagePrefix.size() : kScreenPrefix.size())}});
    }
    return list;
}

QVariantList UserData::favourites() const
{
    return placeList(m_store->favourites(), false);
}

QVariantList UserData::recents() const
{
    return placeList(m_store->recents(), true);
}

void UserData::noteOpened(const QString& key, const QString& label)
{
    if (key.isEmpty() || label.trimmed().isEmpty())
        return;
    if (m_store->noteRecent({key.toStdString(), label.trimmed().toStdString()}))
        emit placesChanged();
}

bool UserData::isFavourite(const QString& key) const
{
    return !key.isEmpty() && m_store->isFavourite(key.toStdString());
}

void UserData::setFavourite(const QString& key, const QString& label, bool favourite)
{
    if (key.isEmpty())
        return;
    if (m_store->setFavourite({key.toStdString(), label.trimmed().toStdString()}, favourite))
        emit placesChanged();
}

QString UserData::screenKey(const QString& screen)
{
    return screen.isEmpty() ? QString() : kScreenPrefix + screen;
}

QString UserData::pageKey(const QUrl& url)
{
    // Installed and copied pages alike lie under a folder velquinmobile/.
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    const qsizetype at = path.lastIndexOf(QLatin1String("/velquinmobile/"));
    return at < 0 ? QString() : kPagePrefix + path.mid(at + 1);
}

} // namespace velquin
