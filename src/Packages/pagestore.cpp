#include "Packages/pagestore.h"

#include "data/wholefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace velquin {

namespace fs = std::filesystem;

namespace {

// The name of every temporary a page or stamp is written to before its rename.
constexpr const char* kTemporaryPrefix = ".page-";

fs::path toPath(const QString& path)
{
    return fs::path(path.toStdString());
}

// Makes relative (a folder path, '/'-separated) under root a chain of real folders: a missing
// folder is made, a symbolic link in a folder's place is removed (never followed) and a folder
// made instead. Fails on anything else in the way (a file, a device).
std::optional<fs::path> realFolder(const fs::path& root, const QString& relative)
{
    fs::path current = root;
    for (const QString& part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        current /= part.toStdString();
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(current, ec);
        if (fs::is_symlink(status)) {
            if (!fs::remove(current, ec) || ec)
                return std::nullopt;
        } else if (fs::is_directory(status)) {
            continue;
        } else if (fs::exists(status)) {
            return std::nullopt;
        }
        if (!fs::create_directory(current, ec) || ec)
            return std::nullopt;
    }
    return current;
}

// Writes bytes to folder/name whole or not at all (written, synced and of its size before the
// rename): a link in its place is replaced, not written through.
bool writeAtomically(const QByteArray& bytes, const fs::path& folder, const QString& name)
{
    return data::writeWholeFile(folder / name.toStdString(),
                                std::string_view(bytes.constData(), std::size_t(bytes.size())), kTemporaryPrefix)
        .empty();
}

// Copies source, a page of the installation, to folder/name in the same way.
bool copyAtomically(const QString& source, const fs::path& folder, const QString& name)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    return in.error() == QFileDevice::NoError && writeAtomically(bytes, folder, name);
}

// A regular file (not a link) with every folder above it, up to root, a real folder.
bool isOwnFile(const fs::path& root, const QString& relative, qint64 size)
{
    fs::path current = root;
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    std::error_code ec;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        current /= parts[i].toStdString();
        const fs::file_status status = fs::symlink_status(current, ec);
        const bool last = i + 1 == parts.size();
        if (last ? !fs::is_regular_file(status) : !fs::is_directory(status))
            return false;
    }
    return size < 0 || fs::file_size(current, ec) == std::uintmax_t(size);
}

bool isUnder(const QString& path, const QString& root)
{
    return path.startsWith(root + QLatin1Char('/'));
}

// An installed stamp larger than this is no stamp of a few hundred pages.
constexpr qint64 kMaxStampSize = 1 << 20;

QByteArray hashOf(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}

using Page = PageStore::Page;

// The real files under root with their sizes, sorted by path; a stamp at its top is left out.
QList<Page> listing(const QString& root, const QString& stamp)
{
    QList<Page> pages;
    const QDir dir(root);
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString relative = dir.relativeFilePath(it.filePath());
        if (relative != stamp)
            pages.push_back({relative, it.fileInfo().size(), {}});
    }
    std::sort(pages.begin(), pages.end(), [](const Page& a, const Page& b) { return a.path < b.path; });
    return pages;
}

QByteArray stampText(const QList<Page>& pages)
{
    QByteArray text;
    for (const Page& page : pages)
        text += QByteArray::number(page.size) + '\t' + page.hash + '\t' + page.path.toUtf8() + '\n';
    return text;
}

// The pages a stamp lists; nothing when any line is not "size<TAB>hash<TAB>path".
std::optional<QList<Page>> parseStamp(const QByteArray& text)
{
    QList<Page> pages;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        const qsizetype first = line.indexOf('\t');
        const qsizetype second = line.indexOf('\t', first + 1);
        if (first < 0 || second < 0)
            return std::nullopt;
        bool ok = false;
        const qint64 size = line.left(first).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        pages.push_back({QString::fromUtf8(line.mid(second + 1)), size, line.mid(first + 1, second - first - 1)});
    }
    return pages;
}

} // namespace

PageStore::PageStore(QString installDir, QString storageDir)
    : m_installDir(std::move(installDir))
    , m_storageDir(std::move(storageDir))
{}

std::optional<QString> PageStore::pagesRoot() const
{
    const QString root = QFileInfo(m_installDir + QLatin1Char('/') + QLatin1String(kFolder)).canonicalFilePath();
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return std::nullopt;
    return root;
}

std::optional<QString> PageStore::storageRoot() const
{
    if (m_storageDir.isEmpty() || !QDir().mkpath(m_storageDir))
        return std::nullopt;
    const QString root = QFileInfo(m_storageDir).canonicalFilePath();
    if (root.isEmpty())
        return std::nullopt;
    return root;
}

std::optional<QString> PageStore::installedPage(const QString& relativePath) const
{
    const auto root = pagesRoot();
    if (!root)
        return std::nullopt;
    const QFileInfo page(m_installDir + QLatin1Char('/') + relativePath);
    const QString canonical = page.canonicalFilePath();
    if (canonical.isEmpty() || !isUnder(canonical, *root) || !QFileInfo(canonical).isFile())
        return std::nullopt;
    return canonical;
}

QByteArray PageStore::stampOf(const QString& root)
{
    QList<Page> pages = listing(root, QLatin1String(kStamp));
    for (Page& page : pages)
        page.hash = hashOf(root + QLatin1Char('/') + page.path);
    return stampText(pages);
}

PageStore::Manifest PageStore::installedManifest(const QString& root) const
{
    // Real files only: a link among the installed pages is neither followed nor copied.
    Manifest m;
    m.pages = listing(root, QLatin1String(kStamp));
    // The hashes of the stamp made with the pages, when it lists exactly these pages at these
    // sizes; else the pages' own.
    std::optional<QList<Page>> stamped;
    if (isOwnFile(toPath(root), QLatin1String(kStamp), -1)
        && QFileInfo(root + QLatin1Char('/') + QLatin1String(kStamp)).size() <= kMaxStampSize) {
        QFile stamp(root + QLatin1Char('/') + QLatin1String(kStamp));
        if (stamp.open(QIODevice::ReadOnly))
            stamped = parseStamp(stamp.readAll());
    }
    const auto sameListing = [&m](const QList<Page>& other) {
        return std::equal(m.pages.begin(), m.pages.end(), other.begin(), other.end(),
                          [](const Page& a, const Page& b) { return a.path == b.path && a.size == b.size; });
    };
    if (stamped && sameListing(*stamped)) {
        m.pages = *stamped;
    } else {
        for (Page& page : m.pages)
            page.hash = hashOf(root + QLatin1Char('/') + page.path);
    }
    m.text = stampText(m.pages);
    return m;
}

bool PageStore::copyComplete(Check check) const
{
    const auto pages = pagesRoot();
    const auto storage = storageRoot();
    if (!pages || !storage)
        return false;
    const fs::path copy = toPath(*storage) / kFolder;
    const Manifest installed = installedManifest(*pages);
    if (!isOwnFile(copy, QLatin1String(kStamp), installed.text.size()))
        return false;
    QFile stamp(QString::fromStdString((copy / kStamp).string()));
    if (!stamp.open(QIODevice::ReadOnly) || stamp.readAll() != installed.text)
        return false;
    for (const Page& page : installed.pages) {
        if (!isOwnFile(copy, page.path, page.size))
            return false;
        // An installed page that could not be read has no hash, and no copy matches it.
        if (check == Check::Contents
            && (page.hash.isEmpty()
                || hashOf(QString::fromStdString((copy / page.path.toStdString()).string())) != page.hash))
            return false;
    }
    return true;
}

bool PageStore::copyStamped() const
{
    const auto storage = storageRoot();
    return storage && isOwnFile(toPath(*storage) / kFolder, QLatin1String(kStamp), -1);
}

bool PageStore::copyAll() const
{
    const auto pages = pagesRoot();
    const auto storage = storageRoot();
    if (!pages || !storage)
        return false;
    const Manifest installed = installedManifest(*pages);
    bool ok = true;
    for (const Page& page : installed.pages) {
        ok = copyPage(*pages + QLatin1Char('/') + page.path).has_value();
        if (!ok)
            break;
    }
    const auto folder = ok ? realFolder(toPath(*storage), QLatin1String(kFolder)) : std::nullopt;
    if (folder && writeAtomically(installed.text, *folder, QLatin1String(kStamp)))
        return true;
    // remove_all removes a link itself, never what it points at.
    std::error_code ec;
    fs::remove_all(toPath(*storage) / kFolder, ec);
    return false;
}

void PageStore::sweepLeftovers() const
{
    if (m_storageDir.isEmpty())
        return;
    const fs::path copy = toPath(m_storageDir) / kFolder;
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(copy, ec)))
        return;
    std::vector<fs::path> leftovers;
    // The iterator does not follow links to folders.
    for (fs::recursive_directory_iterator it(copy, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kTemporaryPrefix, 0) == 0 && (it->is_symlink(ec) || !it->is_directory(ec)))
            leftovers.push_back(it->path());
    }
    for (const fs::path& path : leftovers)
        fs::remove(path, ec);
}

std::optional<QString> PageStore::copyPage(const QString& installedPage) const
{
    const auto pages = pagesRoot();
    const auto storage = storageRoot();
    if (!pages || !storage || !isUnder(installedPage, *pages))
        return std::nullopt;
    const QString relative = QLatin1String(kFolder) + QLatin1Char('/') + QDir(*pages).relativeFilePath(installedPage);
    const QFileInfo target(relative);
    const QString folderPath = target.path() == QLatin1String(".") ? QString() : target.path();
    const auto folder = realFolder(toPath(*storage), folderPath);
    if (!folder || !copyAtomically(installedPage, *folder, target.fileName()))
        return std::nullopt;
    const QString copy =
        QFileInfo(QString::fromStdString((*folder / target.fileName().toStdString()).string())).canonicalFilePath();
    if (copy.isEmpty() || !isUnder(copy, *storage))
        return std::nullopt;
    return copy;
}

bool PageStore::isPage(const QUrl& url) const
{
    if (!url.isLocalFile() || !url.host().isEmpty())
        return false;
    const QString canonical = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isFile())
        return false;
    if (const auto root = pagesRoot(); root && isUnder(canonical, *root))
        return true;
    if (m_storageDir.isEmpty())
        return false;
    // The copy as it is made: a real folder in the storage folder, not a link to elsewhere.
    const QString storage = QFileInfo(m_storageDir).canonicalFilePath();
    if (storage.isEmpty())
        return false;
    const QString copy = storage + QLatin1Char('/') + QLatin1String(kFolder);
    return QFileInfo(copy).canonicalFilePath() == copy && isUnder(canonical, copy);
}

} // namespace velquin
