#pragma once

#include "Model.h"
#include "SignalLog.h"
#include "TestSupport.h"

#include <QSemaphore>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Failures show texts, not their UTF-16 code units.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '{';
    for (const QString &text : texts) {
        PrintTo(text, out);
        *out << (&text == &texts.last() ? "" : ", ");
    }
    *out << '}';
}

namespace orvik::image_configuration {
class Model;
}

namespace controllertest {

// A preferences document of product version `version` ("4.5") whose
// "configuration" element holds `configuration`, followed by `sections`.
std::string preferencesXml(const std::string &version, const std::string &configuration = {},
                           const std::string &sections = {});

// What a test image carries in its sections; the rest is the image scripts' own.
struct ImageContent
{
    ImageContent(std::string preferencesXml = {}, std::optional<std::string> certificate = std::nullopt,
                 std::optional<std::string> key = std::nullopt, std::optional<std::string> hybrid = std::nullopt)
        : preferences(std::move(preferencesXml))
        , networkCertificate(std::move(certificate))
        , signingKey(std::move(key))
        , hybridList(std::move(hybrid))
    {
    }

    std::string preferences;
    std::optional<std::string> networkCertificate;
    std::optional<std::string> signingKey;
    // The signing key section's size; 0 keeps the script's default.
    std::size_t signingKeyRoom = 0;
    // The network certificate section's size; 0 keeps the script's default (2048).
    std::size_t networkCertificateRoom = 0;
    // The section holds 1024 bytes.
    std::optional<std::string> hybridList;
    // A folder whose files the flex container (8192 bytes) carries instead of
    // the scripts' workflow and user certificate.
    std::optional<std::string> flexDir;
};

// Builds a bootable ISO image with xorriso in `folder` and returns its path.
// A fixture that is slow to make (an xorriso image, a large RSA key), made once per
// build folder and kept there under a digest of its recipe: CTest runs every test in
// a process of its own. `make` builds it in the folder it is given and returns its
// path; it is renamed into place whole, so that tests running side by side never
// read a half-made one.
std::string cachedFixture(const std::string &recipe, const std::function<std::string(const std::string &)> &make);

std::string makeImage(const std::string &folder, const ImageContent &content);

// Replaces the first occurrence of `from` in the file with `to` (same length).
void patchFile(const std::string &path, const std::string &from, const std::string &to);

// Lets the controller's running image task end and the GUI thread take its
// result, as the event loop does in the tool.
void finishImageTask(orvik::image_configuration::Model &model);

// The user messages among the signals of a SignalLog, in emission order.
QStringList messages(const QStringList &signalLog);

// The byte offsets at which two files of equal size differ.
std::vector<std::size_t> differingOffsets(const std::string &a, const std::string &b);

// Makes `path` a file that opens but fails on the first read: a link to the
// test process's own memory, which reads nothing at offset 0.
void unreadableFile(const std::string &path, const std::string & = {});

// Makes every file write of this process beyond `bytes` fail (EFBIG) while it
// lives, as a full volume would, without ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

// Keeps every thread of the global pool busy until it is released, so that
// work started meanwhile waits: what a call leaves to the pool has not run
// when the call returns. The release lets all work on the pool end.
class PoolHeld
{
public:
    PoolHeld();
    ~PoolHeld() { release(); }
    PoolHeld(const PoolHeld &) = delete;
    PoolHeld &operator=(const PoolHeld &) = delete;

    void release();

private:
    QSemaphore m_busy;
    QSemaphore m_released;
    int m_threads = 0;
};

// A controller with an image of the test's own loaded, for the operations on
// an open image.
class ControllerWithImage : public ::testing::Test
{
protected:
    // Builds the image in the test's folder and loads it; the path.
    std::string loadImage(const ImageContent &content);
    void load(const std::string &path);

    static QUrl url(const std::string &path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }
    static QString qpath(const std::string &path) { return QString::fromStdString(path); }
    // The user messages since the last call.
    QStringList shown() { return messages(log.take()); }
    // Saves and lets the task end; the user messages since the last call.
    QStringList saveAs(const std::string &path);
    QStringList save();
    // What a save that succeeds shows.
    static QStringList savedAs(const std::string &path);

    testsupport::TempDir dir;
    orvik::image_configuration::Model model;
    SignalLog log{&model};
};

} // namespace controllertest
