// Files the user picks that are not what they seem, made by the test: FIFOs,
// devices, folders, link loops, links out of a picked folder, empty files,
// files one byte over each limit, and names the image cannot keep. Every
// import refuses them at once with its message, and neither the image file nor
// the open document changes. Covers PickedFile, readFileBytes (FileExchange.h)
// and StoredNames, and every exchange class through Model.
#include "ControllerTestSupport.h"
#include "FileExchange.h"
#include "Model.h"
#include "PickedFile.h"
#include "SignalLog.h"
#include "StoredNames.h"
#include "WorkflowModel.h"

#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace controllertest;
using orvik::image_configuration::FileBytes;
using orvik::image_configuration::PickedFile;
using orvik::image_configuration::PickedFolder;
using testsupport::readFile;
using testsupport::runCommand;
using testsupport::shellQuote;
using testsupport::writeFile;

namespace {

// Runs `action`. Should it block in opening the FIFO at `fifo` (waiting for a
// writer that never comes), a watchdog opens the FIFO's other end after a wait
// far longer than any refusal takes, so that the test fails instead of
// hanging. True when the action ended by itself.
bool endsWithoutAWriter(const std::string &fifo, const std::function<void()> &action)
{
    std::mutex lock;
    std::condition_variable ended;
    bool finished = false;
    bool released = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> guard(lock);
        if (ended.wait_for(guard, std::chrono::seconds(20), [&] { return finished; }))
            return;
        released = true;
        while (!finished) {
            guard.unlock();
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
            guard.lock();
            ended.wait_for(guard, std::chrono::milliseconds(100), [&] { return finished; });
        }
    });
    action();
    {
        const std::lock_guard<std::mutex> guard(lock);
        finished = true;
    }
    ended.notify_all();
    watchdog.join();
    return !released;
}

// A CA certificate and a user certificate with its key, made once by openssl.
class Certificates
{
public:
    Certificates()
    {
        const auto made = runCommand("cd " + shellQuote(dir.path())
                                     + " && openssl req -x509 -newkey rsa:2048 -nodes -keyout u.key -out ca.pem -days 2"
                                       " -subj /CN=ca 2>/dev/null && cat ca.pem u.key > user.pem"
                                       " && openssl genrsa -out key.pem 2048 2>/dev/null");
        EXPECT_EQ(made.exitCode, 0) << "openssl could not make the certificates";
        ca = readFile(dir.file("ca.pem"));
        user = readFile(dir.file("user.pem"));
        key = readFile(dir.file("key.pem"));
    }

    std::string ca;
    std::string user;
    std::string key;

private:
    testsupport::TempDir dir;
};

const Certificates &certificates()
{
    static const Certificates made;
    return made;
}

enum class Import { Image, Preferences, HybridList, CaCertificate, UserCertificate, SigningKey, Workflow, BootFolder };

const char *nameOf(Import import)
{
    switch (import) {
    case Import::Image:
        return "Image";
    case Import::Preferences:
        return "Preferences";
    case Import::HybridList:
        return "HybridList";
    case Import::CaCertificate:
        return "CaCertificate";
    case Import::UserCertificate:
        return "UserCertificate";
    case Import::SigningKey:
        return "SigningKey";
    case Import::Workflow:
        return "Workflow";
    case Import::BootFolder:
        return "BootFolder";
    }
    return "";
}

// The room of the test image's sections, as the scripts make them.
constexpr std::size_t preferencesRoom = 65536;
constexpr std::size_t networkCertificateRoom = 2048;

// The bytes of a CA file section's trailer for a file name.
std::size_t trailerSize(const std::string &fileName)
{
    return std::string("\nFILENAME:\\").size() + fileName.size() + 1;
}

class PickedFiles;

// What the test puts where the user picks: the path to pass (a file, or for
// the boot parameters the folder), and the FIFO, if any, that could block.
struct Picked
{
    std::string path;
    std::string fifo;
};

struct PickCase
{
    std::string tag;
    Import import;
    std::function<Picked(PickedFiles &)> make;
    // The message shown, given the picked path.
    std::function<QString(const std::string &)> message;
};

void PrintTo(const PickCase &c, std::ostream *out)
{
    *out << nameOf(c.import) << "_" << c.tag;
}

class PickedFiles : public ControllerWithImage, public ::testing::WithParamInterface<PickCase>
{
protected:
    void SetUp() override
    {
        certificates();
        imagePath = loadImage({preferencesXml("4.10")});
    }

public:
    std::string at(const std::string &name) const { return dir.file(name); }

    // The file the user picks, holding `bytes`.
    std::string file(const std::string &name, const std::string &bytes)
    {
        writeFile(dir.file(name), bytes);
        return dir.file(name);
    }

    Picked fifo(const std::string &name)
    {
        const std::string path = dir.file(name);
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        return {path, path};
    }

    Picked linkLoop(const std::string &name)
    {
        const std::string path = dir.file(name);
        EXPECT_EQ(::symlink((path + ".other").c_str(), path.c_str()), 0);
        EXPECT_EQ(::symlink(path.c_str(), (path + ".other").c_str()), 0);
        return {path, {}};
    }

    Picked folder(const std::string &name)
    {
        EXPECT_EQ(::mkdir(dir.file(name).c_str(), 0700), 0);
        return {dir.file(name), {}};
    }

    // A folder holding the image's own boot configurations, exported, with
    // `change` made to it.
    Picked bootFolder(const std::function<void(const std::string &folder, PickedFiles &)> &change)
    {
        const std::string boot = dir.file("boot");
        EXPECT_EQ(::mkdir(boot.c_str(), 0700), 0);
        model.exportBootingParams(url(boot));
        shown();
        change(boot, *this);
        return {boot, boot + "/uefi.txt"};
    }

    void pick(Import import, const std::string &path)
    {
        switch (import) {
        case Import::Image:
            model.load(url(path));
            finishImageTask(model);
            break;
        case Import::Preferences:
            model.importPreferences(url(path));
            finishImageTask(model);
            break;
        case Import::HybridList:
            model.importHybridDb(url(path));
            break;
        case Import::CaCertificate:
            model.uploadNetworkSecurityCertificate(url(path));
            break;
        case Import::UserCertificate:
            model.uploadUserCertificate(url(path));
            break;
        case Import::SigningKey:
            model.uploadReportSignatureKey(url(path));
            break;
        case Import::Workflow:
            model.importWorkflow(url(path));
            finishImageTask(model);
            break;
        case Import::BootFolder:
            model.importBootingParams(url(path));
            break;
        }
    }

    // The outcome the user reads: errors, warnings and successes.
    QStringList outcome()
    {
        static const QRegularExpression told(QStringLiteral("^(error|warning|success)Message"));
        return shown().filter(told);
    }

    std::string imagePath;
};

// Each import's refusal of a file that is not a regular one.
QString notRegular(Import import, const std::string &path)
{
    const QString p = QString::fromStdString(path);
    switch (import) {
    case Import::Image:
        return "Failed loading a valid Kelmora Skorvane image from " + p + " (it is not a regular file)";
    case Import::Preferences:
        return "Failed to import configuration from " + p + " (it is not a regular file)";
    case Import::HybridList:
        return "Failed to import hybrid database from " + p + " (it is not a regular file)";
    case Import::CaCertificate:
    case Import::UserCertificate:
        return "Failed to load network certificate from " + p + " (it is not a regular file)";
    case Import::SigningKey:
        return "The key file is invalid and cannot be uploaded!";
    case Import::Workflow:
        return "Failed to import a workflow file from " + p + " (it is not a regular file)";
    case Import::BootFolder:
        return "Failed to import boot parameters from " + p;
    }
    return {};
}

// Each import's refusal of a path that cannot be opened at all.
QString unopenable(Import import, const std::string &path)
{
    const QString p = QString::fromStdString(path);
    switch (import) {
    case Import::Image:
        return "Failed loading a valid Kelmora Skorvane image from " + p + " (insufficient file permissions)";
    case Import::Preferences:
        return "Failed to import configuration from " + p + " (insufficient file permissions)";
    case Import::HybridList:
        return "Failed to import hybrid database from " + p + " (insufficient file permissions)";
    case Import::CaCertificate:
    case Import::UserCertificate:
        return "Failed to load network certificate from " + p + " (insufficient file permissions)";
    case Import::Workflow:
        return "Failed to import a workflow file from " + p + " (the file cannot be read)";
    default:
        return notRegular(import, path);
    }
}

// Each import's refusal of an empty file (the hybrid list takes it as an
// empty list, as the image itself may hold one).
QString emptyFile(Import import, const std::string &path)
{
    const QString p = QString::fromStdString(path);
    switch (import) {
    case Import::Image:
        return "Failed loading a valid Kelmora Skorvane image from " + p;
    case Import::Preferences:
        return "The file " + p + " contains no Kelmora Skorvane configuration!";
    case Import::CaCertificate:
    case Import::UserCertificate:
        return "Failed to load network certificate from " + p + " (unsupported certificate format)";
    case Import::Workflow:
        return "Invalid workflow file " + p + " (it is no JSON document)";
    default:
        return notRegular(import, path);
    }
}

QString certificateFailure(const std::string &path, const char *reason)
{
    return "Failed to load network certificate from " + QString::fromStdString(path) + " (" + reason + ")";
}

// The FIFO, character device, folder, link loop and empty file, for every import.
std::vector<PickCase> everyImportsCases()
{
    std::vector<PickCase> cases;
    for (const Import import : {Import::Image, Import::Preferences, Import::HybridList, Import::CaCertificate,
                                Import::UserCertificate, Import::SigningKey, Import::Workflow}) {
        const auto refused = [import](auto text) {
            return [import, text](const std::string &path) { return text(import, path); };
        };
        cases.push_back({"Fifo", import, [](PickedFiles &t) { return t.fifo("picked"); }, refused(notRegular)});
        cases.push_back({"CharacterDevice", import,
                         [](PickedFiles &) {
                             return Picked{"/dev/zero", {}};
                         },
                         refused(notRegular)});
        cases.push_back({"Folder", import, [](PickedFiles &t) { return t.folder("picked"); }, refused(notRegular)});
        cases.push_back({"LinkLoop", import, [](PickedFiles &t) { return t.linkLoop("picked"); }, refused(unopenable)});
        if (import != Import::HybridList)
            cases.push_back({"Empty", import,
                             [](PickedFiles &t) {
                                 return Picked{t.file("picked", ""), {}};
                             },
                             refused(emptyFile)});
    }
    const auto bootRefused = [](const std::string &folder) { return notRegular(Import::BootFolder, folder); };
    const auto bootCase = [&](const char *tag, std::function<void(const std::string &, PickedFiles &)> change) {
        cases.push_back(
            {tag, Import::BootFolder, [change](PickedFiles &t) { return t.bootFolder(change); }, bootRefused});
    };
    const auto replaced = [](const std::string &folder, const char *name) {
        const std::string path = folder + "/" + name;
        EXPECT_EQ(::unlink(path.c_str()), 0);
        return path;
    };
    bootCase("UefiFifo", [=](const std::string &f, PickedFiles &) {
        EXPECT_EQ(::mkfifo(replaced(f, "uefi.txt").c_str(), 0600), 0);
    });
    bootCase("UefiLinkToADevice", [=](const std::string &f, PickedFiles &) {
        EXPECT_EQ(::symlink("/dev/zero", replaced(f, "uefi.txt").c_str()), 0);
    });
    bootCase("UefiFolder", [=](const std::string &f, PickedFiles &) {
        EXPECT_EQ(::mkdir(replaced(f, "uefi.txt").c_str(), 0700), 0);
    });
    bootCase("UefiLinkLoop", [=](const std::string &f, PickedFiles &) {
        EXPECT_EQ(::symlink("uefi.txt", replaced(f, "uefi.txt").c_str()), 0);
    });
    bootCase("EmptyUefi", [=](const std::string &f, PickedFiles &) { writeFile(replaced(f, "uefi.txt"), ""); });
    // The links lead to the image's own configurations, so only the link is wrong.
    for (const char *name : {"uefi.txt", "legacy_boot.txt"}) {
        bootCase(name[0] == 'u' ? "UefiLinkOutOfTheFolder" : "LegacyLinkOutOfTheFolder",
                 [=](const std::string &f, PickedFiles &t) {
                     const std::string outside = t.at(std::string("outside-") + name);
                     writeFile(outside, readFile(f + "/" + name));
                     EXPECT_EQ(::symlink(outside.c_str(), replaced(f, name).c_str()), 0);
                 });
    }
    bootCase("UefiNoBootMenu", [](const std::string &f, PickedFiles &) {
        writeFile(f + "/uefi.txt", "root:x:0:0:root:/root:/bin/bash\nset default=custom\n");
    });
    bootCase("LegacyNoBootMenu", [](const std::string &f, PickedFiles &) {
        writeFile(f + "/legacy_boot.txt", "-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAA\n");
    });
    bootCase("UefiNotText", [](const std::string &f, PickedFiles &) {
        writeFile(f + "/uefi.txt", readFile(f + "/uefi.txt") + std::string("\x01\x02\xff", 3));
    });
    return cases;
}

// The limits and names of each import.
std::vector<PickCase> limitCases()
{
    std::vector<PickCase> cases;
    // An exported document is smaller than the section; padding at its end
    // makes it one byte larger.
    cases.push_back(
        {"OneByteOverTheSection", Import::Preferences,
         [](PickedFiles &t) {
             const std::string xml = preferencesXml("4.10");
             return Picked{t.file("over.xml", xml + std::string(preferencesRoom + 1 - xml.size(), ' ')), {}};
         },
         [](const std::string &path) {
             return "Failed to import configuration from " + QString::fromStdString(path)
                    + " (the configuration is too large for the image)";
         }});
    cases.push_back({"ManyAttributesOnOneElement", Import::Preferences,
                     [](PickedFiles &t) {
                         std::string attributes;
                         for (int i = 0; i < 5000; ++i)
                             attributes += " a" + std::to_string(i) + "=\"\"";
                         std::string xml = preferencesXml("4.10");
                         xml.insert(xml.find("<root") + 5, attributes);
                         return Picked{t.file("attributes.xml", xml), {}};
                     },
                     [](const std::string &path) {
                         return "The file " + QString::fromStdString(path)
                                + " contains no Kelmora Skorvane configuration!";
                     }});
    cases.push_back(
        {"Oversize", Import::HybridList,
         [](PickedFiles &t) {
             return Picked{t.file("huge.txt", std::string(2 << 20, 'x')), {}};
         },
         [](const std::string &) {
             return QString("Invalid hybrid database file size (2097152 bytes)! No more than 1022 bytes are expected.");
         }});
    cases.push_back(
        {"OneByteOverTheSection", Import::CaCertificate,
         [](PickedFiles &t) {
             const std::string &pem = certificates().ca;
             const std::size_t room = networkCertificateRoom - trailerSize("over.pem");
             return Picked{t.file("over.pem", pem + std::string(room + 1 - pem.size(), '\n')), {}};
         },
         [](const std::string &) {
             const std::size_t room = networkCertificateRoom - trailerSize("over.pem");
             return QString("Invalid network certificate file size (%1 bytes)! No more than %2 bytes are expected.")
                 .arg(room + 1)
                 .arg(room);
         }});
    for (const Import import : {Import::CaCertificate, Import::UserCertificate}) {
        for (const auto &[tag, name] : {std::pair<const char *, std::string>{"NameWithALineFeed", "ca\nx.pem"},
                                        {"NameWithABackslash", "ca\\x.pem"},
                                        {"NameWithARightToLeftOverride", "ca\u202Emep.exe"}}) {
            // The certificates are made when a case runs: this table is built in
            // every process of the test program, whichever test it runs.
            cases.push_back({tag, import,
                             [name = name, import](PickedFiles &t) {
                                 const Certificates &made = certificates();
                                 return Picked{t.file(name, import == Import::CaCertificate ? made.ca : made.user), {}};
                             },
                             [](const std::string &path) {
                                 return certificateFailure(path, "its name holds a character the image cannot keep");
                             }});
        }
    }
    // "tls_key_cert_" and 88 bytes are one over the 100 of a ustar name.
    cases.push_back(
        {"NameOneByteTooLong", Import::UserCertificate,
         [](PickedFiles &t) {
             return Picked{t.file(std::string(84, 'n') + ".pem", certificates().user), {}};
         },
         [](const std::string &path) { return certificateFailure(path, "its name is too long for the image"); }});
    cases.push_back({"Oversize", Import::SigningKey,
                     [](PickedFiles &t) {
                         const std::string &key = certificates().key;
                         return Picked{t.file("big.pem", key + std::string(64 * 1024 + 1 - key.size(), '\n')), {}};
                     },
                     [](const std::string &) { return QString("The key file is invalid and cannot be uploaded!"); }});
    for (const auto &[tag, name] : {std::pair<const char *, const char *>{"NameWithALineFeed", "a\\nb"},
                                    {"NameWithABackslash", "a\\\\b"},
                                    {"NameWithARightToLeftOverride", "a\\u202Egpj.exe"}}) {
        cases.push_back({tag, Import::Workflow,
                         [name = std::string(name)](PickedFiles &t) {
                             return Picked{t.file("workflow.vexlor", "{\"name\": \"" + name + "\"}"), {}};
                         },
                         [](const std::string &path) {
                             return "Invalid workflow file " + QString::fromStdString(path)
                                    + " (the image cannot keep a workflow of that name)";
                         }});
    }
    return cases;
}

// Refused at once with its message; the loaded image file and the document a
// save would write are as they were.
TEST_P(PickedFiles, AreRefusedAtOnceAndChangeNothing)
{
    const std::string before = dir.file("before.iso");
    ASSERT_EQ(saveAs(before), savedAs(before));
    const std::string image = readFile(imagePath);
    const Picked picked = GetParam().make(*this);

    EXPECT_TRUE(endsWithoutAWriter(picked.fifo, [&] { pick(GetParam().import, picked.path); }))
        << "the import waited for a writer";
    EXPECT_EQ(outcome(), QStringList{"errorMessageRequested(" + GetParam().message(picked.path) + ")"});

    EXPECT_TRUE(model.hasImage());
    EXPECT_EQ(readFile(imagePath), image);
    const std::string after = dir.file("after.iso");
    ASSERT_EQ(saveAs(after), savedAs(after));
    EXPECT_TRUE(readFile(after) == readFile(before)) << "the open document or image changed";
}

INSTANTIATE_TEST_SUITE_P(Hostile, PickedFiles, ::testing::ValuesIn(everyImportsCases()), [](const auto &info) {
    return std::string(nameOf(info.param.import)) + "_" + info.param.tag;
});
INSTANTIATE_TEST_SUITE_P(Limits, PickedFiles, ::testing::ValuesIn(limitCases()), [](const auto &info) {
    return std::string(nameOf(info.param.import)) + "_" + info.param.tag;
});

// The limits above are the image's: one byte less is taken.
class PickedFilesAtTheLimit : public ControllerWithImage
{
protected:
    void SetUp() override
    {
        certificates();
        loadImage({preferencesXml("4.10")});
    }
};

TEST_F(PickedFilesAtTheLimit, ACaFileFillingTheSectionIsTakenAndSaved)
{
    const std::string path = dir.file("exact.pem");
    const std::string &pem = certificates().ca;
    writeFile(path, pem + std::string(networkCertificateRoom - trailerSize("exact.pem") - pem.size(), '\n'));
    model.uploadNetworkSecurityCertificate(url(path));
    EXPECT_EQ(shown(), QStringList{"successMessageRequested(Successfully loaded a network certificate from "
                                   + qpath(path) + ")"});
    const std::string saved = dir.file("saved.iso");
    EXPECT_EQ(saveAs(saved), savedAs(saved));
}

TEST_F(PickedFilesAtTheLimit, AUserCertificateNameFillingTheEntryNameIsTakenAndSaved)
{
    const std::string path = dir.file(std::string(83, 'n') + ".pem");
    writeFile(path, certificates().user);
    model.uploadUserCertificate(url(path));
    EXPECT_EQ(shown(), QStringList{"successMessageRequested(Successfully loaded a network certificate from "
                                   + qpath(path) + ")"});
    const std::string saved = dir.file("saved.iso");
    EXPECT_EQ(saveAs(saved), savedAs(saved));
}

// The container holds what it can unpack again, not only what its block holds
// unpacked: a workflow of 400 kB that packs to a few hundred bytes fits.
TEST_F(PickedFilesAtTheLimit, AWorkflowLargerThanTheContainerThatPacksSmallIsTakenAndSaved)
{
    const std::string path = dir.file("large.vexlor");
    writeFile(path, "{\"name\": \"large\", \"pad\": \"" + std::string(400 * 1024, ' ') + "\"}");
    model.importWorkflow(url(path));
    finishImageTask(model);
    EXPECT_EQ(shown(),
              QStringList{"successMessageRequested(Successfully imported a workflow file from " + qpath(path) + ")"});
    EXPECT_TRUE(model.workflow()->workflowList().contains("large"));
    const std::string saved = dir.file("saved.iso");
    EXPECT_EQ(saveAs(saved), savedAs(saved));
}

// The shared open: a FIFO, a device and a folder are told apart from a file
// before a byte is read, and a link is not followed where it must not be.
TEST(PickedFile, OpensOnlyRegularFilesWithoutWaiting)
{
    testsupport::TempDir dir;
    writeFile(dir.file("plain"), "text");
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(dir.file("plain").c_str(), dir.file("link").c_str()), 0);
    const struct
    {
        std::string path;
        bool followLinks;
        PickedFile::Status status;
    } cases[] = {
        {dir.file("plain"), true, PickedFile::Status::Open},
        {dir.file("link"), true, PickedFile::Status::Open},
        {dir.file("link"), false, PickedFile::Status::Link},
        {dir.file("fifo"), true, PickedFile::Status::NotRegular},
        {"/dev/null", true, PickedFile::Status::NotRegular},
        {dir.path(), true, PickedFile::Status::NotRegular},
        {dir.file("missing"), true, PickedFile::Status::Missing},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path + (c.followLinks ? "" : " (not followed)"));
        bool ended = endsWithoutAWriter(dir.file("fifo"), [&] {
            EXPECT_EQ(PickedFile(QString::fromStdString(c.path), c.followLinks).status(), c.status);
        });
        EXPECT_TRUE(ended);
    }

    const PickedFolder folder(QString::fromStdString(dir.path()));
    ASSERT_TRUE(folder.isOpen());
    EXPECT_TRUE(endsWithoutAWriter(dir.file("fifo"), [&] {
        EXPECT_EQ(PickedFile(folder.descriptor(), "plain").status(), PickedFile::Status::Open);
        EXPECT_EQ(PickedFile(folder.descriptor(), "link").status(), PickedFile::Status::Link);
        EXPECT_EQ(PickedFile(folder.descriptor(), "fifo").status(), PickedFile::Status::NotRegular);
        EXPECT_EQ(PickedFile(folder.descriptor(), "../plain").status(), PickedFile::Status::Missing);
        EXPECT_EQ(PickedFile(folder.descriptor(), "..").status(), PickedFile::Status::Missing);
    }));
}

// A file that grows past the limit while it is read is refused, with the size
// that was read, not the size it had when it was opened.
TEST(PickedFile, SizeShownIsWhatWasFound)
{
    testsupport::TempDir dir;
    writeFile(dir.file("file"), "12345");
    PickedFile file(QString::fromStdString(dir.file("file")));
    ASSERT_TRUE(file.isOpen());
    writeFile(dir.file("grown"), std::string(200000, 'x'));
    ASSERT_EQ(runCommand("cat " + shellQuote(dir.file("grown")) + " >> " + shellQuote(dir.file("file"))).exitCode, 0);
    const FileBytes read = orvik::image_configuration::readFileBytes(file, 100000);
    EXPECT_EQ(read.status, FileBytes::Status::TooLarge);
    EXPECT_GT(read.size, 100000u);
    EXPECT_EQ(file.size(), 5u);
}

// One rule for every name stored in the image. A line or paragraph separator
// breaks the line a name is shown on as a line feed does.
TEST(StoredNames, RefuseSeparatorsControlsAndBidirectionalFormatting)
{
    using orvik::image_configuration::isStorableName;
    for (const QString &name :
         {QString("user.p12"), QString("Größe ü.pem"), QString("ユーザー.pem"), QString("a b-c_d.e")})
        EXPECT_TRUE(isStorableName(name)) << name.toStdString();
    for (const QString &name :
         {QString(), QString("."), QString(".."), QString("a/b"), QString("a\\b"), QString("a\nb"), QString("a\rb"),
          QString("a\tb"), QString("a") + QChar(0x7f), QString("a") + QChar(0x85),
          QString("a") + QChar(0x202E) + "gpj.exe", QString("a") + QChar(0x202A), QString("a") + QChar(0x2066),
          QString("a") + QChar(0x200F), QString("a") + QChar(0x061C), QString("a") + QChar(0xD800),
          QString("a") + QChar(0x2028) + "b", QString("a") + QChar(0x2029) + "b"})
        EXPECT_FALSE(isStorableName(name)) << name.toStdString();
}

} // namespace
