/*
 * Sets up a world-writable sticky folder and a root-only file inside a temporary folder, and runs
 * commands as the user nobody through setpriv to put entries into the shared folder. Each plant
 * method is a single asOtherUser call, so everything it creates belongs to nobody.
 */
#include "SharedFolder.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// Checked after a test: if it still reads so, nothing was written through a link to the file.
const std::string SharedFolder::secretText = "root:only:the:owner:may:read:this\n";

// mkdir's mode is reduced by the umask and may drop the sticky bit, so chmod sets the modes
// afterwards. 0755 on the root lets nobody pass through, 01777 lets anyone create in shared but
// only owners remove, and 0700 with 0600 keep the secret root's alone.
SharedFolder::SharedFolder() : m_shared(m_dir.file("shared")), m_secret(m_dir.file("private/secret"))
{
    // The other user must reach the shared folder, never the private one.
    ::chmod(m_dir.path().c_str(), 0755);
    ::mkdir(m_shared.c_str(), 0755);
    ::chmod(m_shared.c_str(), 01777);
    ::mkdir(m_dir.file("private").c_str(), 0700);
    testsupport::writeFile(m_secret, secretText);
    ::chmod(m_secret.c_str(), 0600);
}

bool SharedFolder::available()
{
    // All three are needed: only root can switch to another user with setpriv, and the user nobody
    // must exist.
    return ::geteuid() == 0 && ::getpwnam("nobody") && !QStandardPaths::findExecutable("setpriv").isEmpty();
}

bool SharedFolder::asOtherUser(const QStringList &command)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // --clear-groups drops root's supplementary groups, so the command holds only nobody's and
    // nogroup's rights; its output goes to the test's own channels.
    process.start(QStringLiteral("setpriv"),
                  QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"} + command);
    // The wait has no timeout; a crash or a nonzero exit counts as failure.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The script takes the folder, the target and then the names as its positional parameters ($0 is
// "sh"), and it stops at the first ln that fails.
bool SharedFolder::plantLinks(const QStringList &names) const
{
    // One process for all: a key pair's names for minutes ahead are hundreds.
    return asOtherUser(QStringList{"sh", "-c",
                                   "cd \"$1\" && shift && target=\"$1\" && shift && "
                                   "for name; do ln -s \"$target\" \"$name\" || exit 1; done",
                                   "sh", QString::fromStdString(m_shared), QString::fromStdString(m_secret)}
                       + names);
}

bool SharedFolder::plantFile(const std::string &name, const std::string &text) const
{
    // The text and the path go in as arguments rather than into the script, so they need no
    // quoting; printf %s adds no newline.
    return asOtherUser({"sh", "-c", "printf %s \"$1\" > \"$2\"", "sh", QString::fromStdString(text),
                        QString::fromStdString(file(name))});
}

bool SharedFolder::plantFolder(const std::string &name) const
{
    return asOtherUser({"mkdir", QString::fromStdString(file(name))});
}

bool SharedFolder::plantFifo(const std::string &name) const
{
    return asOtherUser({"mkfifo", QString::fromStdString(file(name))});
}

QStringList SharedFolder::entries() const
{
    // Hidden and system entries are included, so that a planted dot-file or FIFO is listed too; .
    // and .. are left out.
    return QDir(QString::fromStdString(m_shared))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
