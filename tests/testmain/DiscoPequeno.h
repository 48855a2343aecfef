#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

// A real small file system for the tests of full disks: a tmpfs mounted over a fresh folder in a mount
// namespace of this process alone, so nothing outside the test sees it and it vanishes with the
// process. Mounting needs the administrator's rights (CI runs as root); elsewhere ok() is false and the
// tests fall back on SaveFile's simulated full disk.
class DiscoPequeno {
public:
    explicit DiscoPequeno(qint64 bytes = 256 * 1024) {
#ifdef Q_OS_LINUX
        if (geteuid() != 0 || !m_base.isValid()) return;
        if (unshare(CLONE_NEWNS) != 0) return;
        // Mounts made here must not travel back to the machine's namespace.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
        const QByteArray opcoes = "size=" + QByteArray::number(bytes);
        m_ok =
            mount("tmpfs", QFile::encodeName(m_base.path()).constData(), "tmpfs", 0, opcoes.constData()) == 0;
#else
        (void)bytes;
#endif
    }
    ~DiscoPequeno() {
#ifdef Q_OS_LINUX
        if (m_ok) umount2(QFile::encodeName(m_base.path()).constData(), MNT_DETACH);
#endif
    }
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;

    bool ok() const {
        return m_ok;
    }
    QString pasta() const {
        return m_base.path();
    }
    QString filePath(const QString& nome) const {
        return m_base.filePath(nome);
    }

    // Takes every byte still free, with a file of its own.
    void enche() {
#ifdef Q_OS_LINUX
        const int fd = ::open(QFile::encodeName(filePath(QStringLiteral("enchimento"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0) return;
        const QByteArray bloco(4096, 'e');
        for (int n = 4096; n > 0;) {
            const ssize_t r = ::write(fd, bloco.constData(), size_t(n));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) {
                // A page may still hold less than a block; fill it byte by byte.
                if (n == 1) break;
                n = 1;
            }
        }
        ::close(fd);
#endif
    }
    // Gives the space back.
    void esvazia() {
        QFile::remove(filePath(QStringLiteral("enchimento")));
    }

private:
    QTemporaryDir m_base;
    bool m_ok = false;
};
