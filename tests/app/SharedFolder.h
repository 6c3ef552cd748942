#pragma once

#include "TestSupport.h"

#include <QStringList>

#include <string>

// A folder every user may write into, sticky as the system's temporary folder
// is, where the tool runs as root and another user ("nobody") plants things
// at the names the tool will write; and, outside it, a file only root may
// read or write, which a planted link leads to. Acting as another user takes
// root: available() is false otherwise.
class SharedFolder
{
public:
    SharedFolder();

    static bool available();

    // The sticky folder, and a name inside it.
    const std::string &path() const { return m_shared; }
    std::string file(const std::string &name) const { return m_shared + "/" + name; }
    // The root-only file and what it holds.
    const std::string &secret() const { return m_secret; }
    static const std::string secretText;

    // Runs the program with its arguments as the other user; true when it
    // ran and succeeded.
    static bool asOtherUser(const QStringList &command);
    // What the other user plants at a name of the folder: links to the
    // root-only file (one call for any number of names), a file of its own
    // holding `text`, a folder or a FIFO.
    bool plantLinks(const QStringList &names) const;
    bool plantFile(const std::string &name, const std::string &text) const;
    bool plantFolder(const std::string &name) const;
    bool plantFifo(const std::string &name) const;

    // The names in the folder, sorted.
    QStringList entries() const;

private:
    testsupport::TempDir m_dir;
    std::string m_shared;
    std::string m_secret;
};
