#include "data/wholefile.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace velquin::data {

namespace {

std::string reason(int error)
{
    return std::generic_category().message(error);
}

// A new file beside target, made exclusively (never an existing file or link); -1 on failure.
int createTemporary(const std::filesystem::path& target, std::string_view prefix, std::filesystem::path& temp)
{
    std::random_device device;
    for (int attempt = 0; attempt < 16; ++attempt) {
        static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
        std::string suffix;
        for (int i = 0; i < 8; ++i)
            suffix += kDigits[device() % (sizeof kDigits - 1)];
        temp = target.parent_path() / (std::string(prefix) + suffix);
        // The mode is that of any new file, less the umask, as the target would get.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

} // namespace

std::string writeWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string_view tempPrefix)
{
    std::filesystem::path temp;
    const int fd = createTemporary(file, tempPrefix, temp);
    if (fd < 0)
        return reason(errno);
    int error = 0;
    struct stat written {};
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0 || ::fstat(fd, &written) != 0)
        error = errno;
    else if (written.st_size != static_cast<off_t>(bytes.size()))
        error = EIO; // a short file after writes that all reported success
    // close can report a deferred write error (e.g. on a network or FUSE file system).
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.c_str(), file.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return reason(error);
    }
    return {};
}

} // namespace velquin::data
