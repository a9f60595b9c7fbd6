// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests need to meet real faults instead of injected ones: a tiny
// tmpfs to fill up, a read-only mount, folders handled by their bytes (a name
// that is not UTF-8 would get lost through QDir).

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/mount.h>
#include <unistd.h>

namespace zensoria::testing {

using namespace Qt::Literals::StringLiterals;

// A mount for one test, always undone. Mounting needs root; where it is not
// allowed the set-up returns the reason for skipping the test.
class Mount {
public:
    Mount() = default;
    Mount(const Mount &) = delete;
    Mount &operator=(const Mount &) = delete;
    ~Mount()
    {
        if (!m_point.isEmpty() && ::umount2(m_point.constData(), 0) != 0)
            ::umount2(m_point.constData(), MNT_DETACH);
    }
    // A tmpfs of `bytes` at `point`; empty when it worked.
    QString tmpfs(const QByteArray &point, qint64 bytes)
    {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
        if (::mount("tmpfs", point.constData(), "tmpfs", 0, options.constData()) != 0)
            return u"tmpfs kann nicht eingehängt werden: "_s + QString::fromLocal8Bit(::strerror(errno));
        m_point = point;
        return {};
    }
    // `source` once more at `point`, read-only if asked; empty when it worked.
    QString bind(const QByteArray &source, const QByteArray &point, bool readOnly)
    {
        if (::mount(source.constData(), point.constData(), nullptr, MS_BIND, nullptr) != 0)
            return u"bind mount nicht erlaubt: "_s + QString::fromLocal8Bit(::strerror(errno));
        m_point = point;
        if (readOnly && ::mount(nullptr, point.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return u"read-only remount nicht erlaubt: "_s + QString::fromLocal8Bit(::strerror(errno));
        return {};
    }

private:
    QByteArray m_point;
};

// Fills the file system of `dir` up to the last byte.
inline void fillUp(const QByteArray &dir)
{
    const int fd = ::open((dir + "/filler").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const QByteArray block(4096, 'x');
    while (fd >= 0 && ::write(fd, block.constData(), size_t(block.size())) > 0) { }
    // and byte by byte, so that not even a part page is left
    while (fd >= 0 && ::write(fd, "x", 1) > 0) { }
    ::close(fd);
}

// The names in a folder, sorted, the dot entries left out.
inline QList<QByteArray> entries(const QByteArray &dir)
{
    QList<QByteArray> out;
    if (DIR *d = ::opendir(dir.constData())) {
        while (const dirent *e = ::readdir(d)) {
            const QByteArray name(e->d_name);
            if (name != "." && name != "..")
                out.append(name);
        }
        ::closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Removes a folder with everything in it.
inline void removeTree(const QByteArray &path)
{
    ::nftw(
        path.constData(), [](const char *p, const struct stat *, int, FTW *) { return ::remove(p); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

} // namespace zensoria::testing
