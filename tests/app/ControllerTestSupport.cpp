/*
 * Helpers for the controller tests. They build test boot images by running the image script with
 * the content's parts passed as environment variables, and cache those builds under a digest of
 * their recipe. They also patch and compare files and make reads and writes fail on purpose.
 * makeImage goes through cachedFixture unless a flex folder is given, then copies the cached image
 * into the test's own folder. PoolHeld and finishImageTask hold the global thread pool and drive
 * the event loop, so a test decides when an image task runs and when its results reach the model;
 * ControllerWithImage combines them to load, save and collect a Model's user messages.
 */
#include "ControllerTestSupport.h"

#include "Model.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QThreadPool>

#include <csignal>

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace controllertest {

using testsupport::runCommand;
using testsupport::shellQuote;

// The version and configuration elements are fixed; only the product version, the configuration's
// body and the sections after it vary. The strings are spliced in as they are, without escaping,
// so callers pass well-formed XML.
std::string preferencesXml(const std::string &version, const std::string &configuration, const std::string &sections)
{
    return "<root>\n"
           "  <kelmora type=\"orvik-preferences\" version=\""
           + version
           + "\"/>\n"
             "  <version><generation>6</generation><major>10</major><minor>2</minor></version>\n"
             "  <configuration skct=\"3.10.0\" imported=\"false\">"
           + configuration + "</configuration>\n" + sections + "</root>\n";
}

namespace {

// Everything reaches the script as variables on one command line: the preferences file always,
// each present optional part as a file named after its variable, and each room only when nonzero,
// so that the script keeps its own default otherwise. A failed build is recorded as a test
// failure, but folder/boot.iso is still returned.
std::string buildImage(const std::string &folder, const ImageContent &content)
{
    std::string environment = "PREFERENCES_ROOM=65536 PREFERENCES_XML=" + shellQuote(folder + "/preferences.xml");
    testsupport::writeFile(folder + "/preferences.xml", content.preferences);
    // Each part is bound by reference to the content's member and paired with its variable, e.g.
    // signingKey becomes SIGNING_KEY=<folder>/SIGNING_KEY.part.
    const std::pair<const std::optional<std::string> &, const char *> optionalParts[] = {
        {content.networkCertificate, "NETWORK_CERTIFICATE"},
        {content.signingKey, "SIGNING_KEY"},
        {content.hybridList, "HYBRID_LIST"},
    };
    if (content.flexDir)
        environment += " FLEX_DIR=" + shellQuote(*content.flexDir);
    if (content.signingKeyRoom > 0)
        environment += " SIGNING_KEY_ROOM=" + std::to_string(content.signingKeyRoom);
    if (content.networkCertificateRoom > 0)
        environment += " NETWORK_CERTIFICATE_ROOM=" + std::to_string(content.networkCertificateRoom);
    for (const auto &[part, variable] : optionalParts) {
        if (!part)
            continue;
        const std::string file = folder + "/" + variable + ".part";
        testsupport::writeFile(file, *part);
        environment += std::string(" ") + variable + "=" + shellQuote(file);
    }
    const auto made =
        runCommand(environment + " " + shellQuote(std::string(KELMORA_TEST_SOURCE_DIR) + "/image/make-boot-iso.sh")
                   + " " + shellQuote(folder));
    EXPECT_EQ(made.exitCode, 0) << "the test ISO could not be built";
    return folder + "/boot.iso";
}

// Covers every field that shapes the image except flexDir, which makeImage never caches. Each
// optional part is written as \1 followed by its text when present, or as \2 when absent, so an
// absent part and an empty one give different keys; \3 and \4 separate the two rooms.
std::string contentKey(const ImageContent &content)
{
    std::string key = content.preferences;
    for (const auto *part : {&content.networkCertificate, &content.signingKey, &content.hybridList})
        key += part->has_value() ? std::string(1, '\1') + **part : std::string(1, '\2');
    return key + '\3' + std::to_string(content.signingKeyRoom) + '\4' + std::to_string(content.networkCertificateRoom);
}

// A 64-character hex SHA-256, used as the cache entry's file name.
std::string digestHex(const std::string &bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace

// When no readable entry exists for the recipe's digest, the fixture is made in a fresh mkdtemp
// folder inside the cache and renamed to the digest name. The rename stays within one file system,
// so another test sees either no entry or a whole one. Two tests that start together may both
// build it.
std::string cachedFixture(const std::string &recipe, const std::function<std::string(const std::string &)> &make)
{
    const std::string cache = KELMORA_TEST_FIXTURE_CACHE;
    const std::string cached = cache + "/" + digestHex(recipe);
    if (::access(cached.c_str(), R_OK) != 0) {
        runCommand("mkdir -p " + shellQuote(cache));
        std::string work = cache + "/making.XXXXXX";
        // mkdtemp rewrites the XXXXXX in place, so afterwards work holds the folder's real name.
        EXPECT_NE(::mkdtemp(work.data()), nullptr);
        EXPECT_EQ(::rename(make(work).c_str(), cached.c_str()), 0) << cached;
        runCommand("rm -rf " + shellQuote(work));
    }
    return cached;
}

// xorriso takes most of a controller test's time and many tests start from the
// same content: each is built once per build folder and copied. The recipe holds
// the script, so that an image kept from an earlier run is never taken for a
// changed script's image.
std::string makeImage(const std::string &folder, const ImageContent &content)
{
    // A container folder may change between two builds: it is built afresh.
    if (content.flexDir)
        return buildImage(folder, content);
    // The script's full text is part of the recipe, separated from the content key by a NUL.
    const std::string script = std::string(KELMORA_TEST_SOURCE_DIR) + "/image/make-boot-iso.sh";
    const std::string cached = cachedFixture(testsupport::readFile(script) + '\0' + contentKey(content),
                                             [&](const std::string &work) { return buildImage(work, content); });
    // The image is copied, not linked, so a test that patches or overwrites its image leaves the
    // cached one intact.
    const std::string image = folder + "/boot.iso";
    testsupport::writeFile(image, testsupport::readFile(cached));
    return image;
}

// Only replacements of the same length are accepted, so every other offset in the file stays where
// it was. If `from` is missing the test fails and the file is left unchanged.
void patchFile(const std::string &path, const std::string &from, const std::string &to)
{
    ASSERT_EQ(from.size(), to.size());
    std::string bytes = testsupport::readFile(path);
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
    testsupport::writeFile(path, bytes);
}

// Starts one blocking task per pool thread; each task releases m_busy once it runs and then waits
// on m_released. Acquiring maxThreadCount permits from m_busy returns only when every thread is
// occupied, so pool work started later queues behind these tasks.
PoolHeld::PoolHeld() : m_threads(QThreadPool::globalInstance()->maxThreadCount())
{
    for (int thread = 0; thread < m_threads; ++thread) {
        QThreadPool::globalInstance()->start([this] {
            m_busy.release();
            m_released.acquire();
        });
    }
    m_busy.acquire(m_threads);
}

// Waits for the pool to be idle, so that no thread still waits on the
// semaphores when they go.
void PoolHeld::release()
{
    // Zeroing the count makes a second call, such as the destructor's after an explicit release,
    // release nothing more.
    m_released.release(m_threads);
    m_threads = 0;
    QThreadPool::globalInstance()->waitForDone();
}

void finishImageTask(orvik::image_configuration::Model &model)
{
    // Waits for the pool's work, then runs the event loop at least 3 turns, and up to 20 while the
    // model still reports a pending image.
    QThreadPool::globalInstance()->waitForDone();
    // The watcher's notes and the task's queued signals arrive as posted events.
    for (int turn = 0; turn < 20 && (model.hasPendingImage() || turn < 3); ++turn)
        QCoreApplication::processEvents();
}

QStringList messages(const QStringList &signalLog)
{
    // Matches the five message signals by the prefix of their logged form, e.g.
    // "errorMessageRequested(...)".
    static const QRegularExpression message(QStringLiteral("^(error|info|success|warning|busy)Message"));
    return signalLog.filter(message);
}

// Unequal sizes fail the test, and only the common prefix is compared.
std::vector<std::size_t> differingOffsets(const std::string &a, const std::string &b)
{
    EXPECT_EQ(a.size(), b.size());
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            offsets.push_back(i);
    }
    return offsets;
}

void unreadableFile(const std::string &path, const std::string &)
{
    // ln -s makes the link whatever the target is; a failed ln fails the test.
    EXPECT_EQ(testsupport::runCommand("ln -s /proc/self/mem " + testsupport::shellQuote(path)).exitCode, 0);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // By default SIGXFSZ would end the process when a write passes the limit; while it is ignored,
    // the write fails with EFBIG instead. The old handler and the old limit are kept for the
    // destructor.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_previous);
    rlimit limit = m_previous;
    // Only the soft limit changes and the hard limit stays, so the destructor may raise the soft
    // limit back.
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit()
{
    // The limit is restored before the handler, so no write between the two calls can raise
    // SIGXFSZ under the default action.
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
}

std::string ControllerWithImage::loadImage(const ImageContent &content)
{
    // makeImage writes boot.iso into this folder, which must exist first.
    testsupport::runCommand("mkdir -p " + testsupport::shellQuote(dir.file("image")));
    const std::string path = makeImage(dir.file("image"), content);
    load(path);
    return path;
}

QStringList ControllerWithImage::saveAs(const std::string &path)
{
    // finishImageTask lets the save task run and deliver its signals before the messages are
    // taken.
    model.saveAs(url(path));
    finishImageTask(model);
    return shown();
}

QStringList ControllerWithImage::save()
{
    model.save();
    finishImageTask(model);
    return shown();
}

QStringList ControllerWithImage::savedAs(const std::string &path)
{
    // The exact two messages a successful save shows, in this order.
    return {"infoMessageRequested(Saving image...)",
            "successMessageRequested(The image has been successfully saved as " + QString::fromStdString(path) + ")"};
}

void ControllerWithImage::load(const std::string &path)
{
    model.load(url(path));
    finishImageTask(model);
    EXPECT_TRUE(model.hasImage());
    // Discards the load's signals, so that the test's first shown() or log.take() sees only what
    // comes after.
    log.take();
}

} // namespace controllertest
