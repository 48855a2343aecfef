#pragma once

#include <QFile>
#include <QString>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

// A folder made read-only for this process alone, for tests that run as root, whom permissions do not
// stop: the folder is mounted over itself read-only in a mount namespace of the process's own, so
// nothing can be created or changed in it. Needs the administrator's rights; elsewhere ok() is false.
class PastaSomenteLeitura {
public:
    explicit PastaSomenteLeitura(const QString& pasta) : m_pasta(QFile::encodeName(pasta)) {
#ifdef Q_OS_LINUX
        if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0) return;
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
        if (mount(m_pasta.constData(), m_pasta.constData(), nullptr, MS_BIND, nullptr) != 0) return;
        m_ok = mount(nullptr, m_pasta.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        if (!m_ok) umount2(m_pasta.constData(), MNT_DETACH);
#endif
    }
    ~PastaSomenteLeitura() {
#ifdef Q_OS_LINUX
        if (m_ok) umount2(m_pasta.constData(), MNT_DETACH);
#endif
    }
    PastaSomenteLeitura(const PastaSomenteLeitura&) = delete;
    PastaSomenteLeitura& operator=(const PastaSomenteLeitura&) = delete;

    bool ok() const {
        return m_ok;
    }

private:
    QByteArray m_pasta;
    bool m_ok = false;
};
