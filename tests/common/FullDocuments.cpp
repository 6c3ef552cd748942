/*
 * Builds whole test documents from one XML source. sourceOf adapts the source to a kind's version
 * and product. written and rewritten pass it through ImagePreferences, so only what the data layer
 * writes survives. preferences keeps each result for the rest of the process. otherPreferences and
 * invalidWorkflowTabPreferences edit a kept document as text and rewrite it again. makeParts
 * creates keys, certificates and a workflow folder with the openssl command, in a folder that
 * lasts as long as the process.
 */
#include "FullDocuments.h"

#include "Encryptor.h"
#include "ImagePreferences.h"
#include "TestSupport.h"
#include "XmlVersionNumber.h"

#include <QRegularExpression>
#include <QString>

#include <map>
#include <regex>
#include <stdexcept>

namespace fulldocuments {

namespace {

using testsupport::runCommand;
using testsupport::shellQuote;

std::string source()
{
    // The source file is read anew on each call, so every caller works on a fresh copy.
    return testsupport::readFile(FULL_DOCUMENT_SOURCE);
}

QString emptied(QString xml, const QString &list, const QString &attributes)
{
    // The pattern is greedy and crosses lines, so it takes everything from the list's first
    // opening tag to its last closing tag, rows included. The whole list becomes one self-closing
    // tag with the given attributes, e.g. <custom_fields type="array" key="custom_field"/>.
    const QRegularExpression whole(QStringLiteral("<%1 [^>]*>.*</%1>").arg(list),
                                   QRegularExpression::DotMatchesEverythingOption);
    if (!whole.match(xml).hasMatch())
        throw std::runtime_error("the full document lacks " + list.toStdString());
    return xml.replace(whole, QStringLiteral("<%1 %2/>").arg(list, attributes));
}

// `xml` read as the tool reads it and written again by the data layer.
std::string rewritten(const std::string &xml, bool imported)
{
    // The imported flag is passed through unchanged. The bytes toXml returns are the data layer's
    // own form of the document, whatever form the input had.
    orvik::ImagePreferences document(std::vector<std::uint8_t>(xml.begin(), xml.end()), true, imported);
    if (document.isMalformed())
        throw std::runtime_error("a full document does not parse");
    const std::vector<std::uint8_t> bytes = document.toXml(QStringLiteral("3.10.0"));
    return std::string(bytes.begin(), bytes.end());
}

// Replaces the one occurrence of `from`; a fixture without it is out of date.
void replaceOnce(std::string &xml, const std::string &from, const std::string &to)
{
    const std::size_t at = xml.find(from);
    // The second search starts one byte past the first hit, so a fixture holding the text twice
    // fails just as one lacking it does.
    if (at == std::string::npos || xml.find(from, at + 1) != std::string::npos)
        throw std::runtime_error("the full document holds \"" + from + "\" not exactly once");
    xml.replace(at, from.size(), to);
}

QString sourceOf(const Kind &kind)
{
    QString xml = QString::fromStdString(source());
    // QString::replace changes every version="4.10" in the source, not only the root's.
    xml.replace(QStringLiteral("version=\"4.10\""),
                QStringLiteral("version=\"%1\"").arg(QString::fromStdString(kind.version)));
    if (kind.verifier)
        xml = emptied(xml, QStringLiteral("erasure_standards"), QStringLiteral("type=\"array\" key=\"standard\""));
    // The erasure product shows the pattern from 4.8 on.
    using orvik::image_preferences::parseXmlVersion;
    if (parseXmlVersion(QString::fromStdString(kind.version)) < parseXmlVersion(QStringLiteral("4.8.0")))
        xml.replace(QStringLiteral("pattern=\"0xabc\""), QStringLiteral("pattern=\"zz\""));
    return xml;
}

std::string written(const Kind &kind, bool emptyLists)
{
    QString xml = sourceOf(kind);
    if (emptyLists) {
        // For the verification product, erasure_standards is already empty from sourceOf and
        // verification_standards is left alone, so the document keeps its standard.
        if (!kind.verifier)
            xml = emptied(xml, QStringLiteral("erasure_standards"), QStringLiteral("type=\"array\" key=\"standard\""));
        xml = emptied(xml, QStringLiteral("custom_fields"), QStringLiteral("type=\"array\" key=\"custom_field\""));
        xml = emptied(xml, QStringLiteral("exclude_verification_ranges"),
                      QStringLiteral("type=\"array\" key=\"exclude_verification_range\""));
        xml = emptied(xml, QStringLiteral("nvme_over_fabrics"),
                      QStringLiteral("enabled=\"true\" type=\"array\" key=\"connection\""));
        if (!kind.verifier)
            xml = emptied(xml, QStringLiteral("verification_standards"),
                          QStringLiteral("type=\"array\" key=\"standard\""));
    }
    // Even with every list emptied, the text goes through the data layer, so an empty list appears
    // in the form the data layer writes.
    return rewritten(xml.toStdString(), false);
}

std::string openssl(const std::string &arguments)
{
    // Standard error is dropped, so a failure shows only through the thrown message that names the
    // arguments.
    const auto result = runCommand("openssl " + arguments + " 2>/dev/null");
    if (result.exitCode != 0)
        throw std::runtime_error("openssl " + arguments + " failed");
    return result.output;
}

Parts makeParts()
{
    // Static, so the key, certificate and workflow files stay on disk until the process ends.
    // parts() calls this function once.
    static testsupport::TempDir folder;
    const std::string key = folder.file("ca.key");
    const std::string ca = folder.file("ca.pem");
    // Self-signed and without a passphrase (-nodes), so the key files can be read later without a
    // prompt.
    openssl("req -x509 -newkey rsa:2048 -nodes -days 3650 -subj /CN=Kelmora\\ Lab\\ CA -keyout " + shellQuote(key)
            + " -out " + shellQuote(ca));
    const std::string userKey = folder.file("user.key");
    const std::string userCertificate = folder.file("user.pem");
    openssl("req -x509 -newkey rsa:2048 -nodes -days 3650 -subj /CN=lab-identity -keyout " + shellQuote(userKey)
            + " -out " + shellQuote(userCertificate));
    const std::string signing = folder.file("signing.pem");
    openssl("genrsa -out " + shellQuote(signing) + " 2048");

    Parts parts;
    // The certificate section's content is the CA's PEM text followed by a FILENAME line.
    parts.networkCertificate = testsupport::readFile(ca) + "\nFILENAME:\\lab-ca.pem\\";
    const std::string signingPem = testsupport::readFile(signing);
    const std::vector<std::uint8_t> sealed =
        orvik::image_preferences::encryptBytes(std::vector<std::uint8_t>(signingPem.begin(), signingPem.end()));
    parts.signingKey.assign(sealed.begin(), sealed.end());
    parts.signingKeyRoom = 8192;

    parts.flexDir = folder.file("flex");
    parts.workflows = {"erase-ssd", "verify-hdd"};
    runCommand("mkdir -p " + shellQuote(parts.flexDir + "/workflows"));
    for (const std::string &workflow : parts.workflows)
        testsupport::writeFile(parts.flexDir + "/workflows/" + workflow + ".vexlor",
                               "{\"name\": \"" + workflow + "\", \"steps\": [\"erase\", \"report\"]}\n");
    // The user's key and certificate go into one PEM file, key first.
    testsupport::writeFile(parts.flexDir + "/tls_key_cert_lab-user.pem",
                           testsupport::readFile(userKey) + testsupport::readFile(userCertificate));
    return parts;
}

} // namespace

const std::vector<Kind> &kinds()
{
    // kind() searches this list by name, and tests that walk kinds() get the kinds in this order.
    static const std::vector<Kind> all = {
        {"3.5", "3.5", false}, {"4.4", "4.4", false}, {"4.10", "4.10", false}, {"verification-4.10", "4.10", true}};
    return all;
}

const Kind &kind(const std::string &name)
{
    for (const Kind &candidate : kinds()) {
        if (candidate.name == name)
            return candidate;
    }
    // An unknown name throws invalid_argument rather than falling back to some kind.
    throw std::invalid_argument("no full document " + name);
}

// Sealing is random: each document is written once per process, so that an
// image and the expectations of a test agree byte for byte.
std::string preferences(const Kind &kind, bool emptyLists)
{
    // The key is the kind's name together with the emptyLists flag, so the four kinds give at most
    // eight entries. Callers get a copy of the stored text.
    static std::map<std::pair<std::string, bool>, std::string> made;
    const auto key = std::make_pair(kind.name, emptyLists);
    auto found = made.find(key);
    if (found == made.end())
        found = made.emplace(key, written(kind, emptyLists)).first;
    return found->second;
}

std::string plainPreferences(const Kind &kind)
{
    return sourceOf(kind).toStdString();
}

std::string otherPreferences(const Kind &kind)
{
    // Starts from the kept, sealed document, so every text edit below must match the data layer's
    // output exactly once.
    std::string xml = preferences(kind);
    const std::pair<std::string, std::string> changes[] = {
        {"Lab 3 – Grüße", "Lab 7 – Außenstelle"},
        {"<title> Site </title>", "<title>Standort</title>"},
        {"<process selected=\"true\">workflow</process>", "<process>workflow</process>"},
        {"<process>manual</process>", "<process selected=\"true\">manual</process>"},
        {"<per_drive>true</per_drive>", "<per_drive>false</per_drive>"},
        {"</custom_fields>",
         "  <custom_field type=\"multidropdown\" mandatory=\"true\" locked=\"false\" per_drive=\"false\" "
         "show_in_editor=\"true\" pattern=\"\" hint=\"\">\n"
         "        <name>cf_tags</name>\n        <title>Tags</title>\n"
         "        <values type=\"array\" key=\"value\">\n          <value></value>\n        </values>\n"
         "      </custom_field>\n    </custom_fields>"},
    };
    for (const auto &[from, to] : changes)
        replaceOnce(xml, from, to);
    // The machine's tests, switched off while the report was per drive, run
    // again; the Chromebook tests further down stay as they are.
    const std::string machineTests = "<hardware_tests type=\"array\" key=\"test\" enabled=\"false\">";
    const std::size_t tests = xml.find(machineTests);
    if (tests == std::string::npos)
        throw std::runtime_error("the full document lacks its hardware tests");
    xml.replace(tests, machineTests.size(), "<hardware_tests type=\"array\" key=\"test\" enabled=\"true\">");
    // Skipped ranges and NVMe connections, where the version writes them.
    for (const auto &[from, to] :
         {std::pair<std::string, std::string>{"<end_sector>2047</end_sector>", "<end_sector>1023</end_sector>"},
          {"address=\"192.168.10.20\"", "address=\"192.168.10.21\""}}) {
        // These edits are optional: a version that writes no such range or connection is left
        // unchanged.
        if (const std::size_t at = xml.find(from); at != std::string::npos)
            xml.replace(at, from.size(), to);
    }
    static const std::regex workflow("<workflow [^>]*>[^<]*</workflow>");
    // regex_replace rewrites every workflow element that has no child elements, giving each the
    // same attributes and the name "Lab flow".
    xml = std::regex_replace(xml, workflow, "<workflow offline=\"false\" default=\"false\">Lab flow</workflow>");
    // The chosen standard is one the list has switched off, ahead of the
    // enabled ones: the choice box cannot show it among them.
    const auto rewriteStandard = [&xml](const std::string &id, bool selected, bool enabled) {
        static const std::regex attribute(" (selected|enabled)=\"[a-z]*\"");
        // Only the first standard tag with a matching id is changed; a document without that id is
        // left as it is.
        const std::regex tag("<standard [^>]*id=\"" + id + "\"[^>]*>");
        std::smatch found;
        if (!std::regex_search(xml, found, tag))
            return;
        std::string rewrittenTag = std::regex_replace(found.str(), attribute, "");
        // The two attributes are removed and then written again right after "<standard", e.g.
        // <standard id="ieee_purge" enabled="true"> becomes <standard selected="true"
        // enabled="false" id="ieee_purge">.
        rewrittenTag.insert(std::string("<standard").size(), std::string(selected ? " selected=\"true\"" : "")
                                                                 + " enabled=\"" + (enabled ? "true" : "false") + "\"");
        xml.replace(static_cast<std::size_t>(found.position()), found.length(), rewrittenTag);
    };
    rewriteStandard("all_bytes_same", true, false);
    rewriteStandard("ieee_purge", true, false);
    rewriteStandard("km_verify", false, true);
    // The edited text is written once more by the data layer, so the result is in the data layer's
    // form.
    return rewritten(xml, false);
}

std::string invalidWorkflowTabPreferences(const Kind &kind)
{
    static const std::regex workflow("<workflow [^>]*>[^<]*</workflow>");
    // Every workflow element loses its name and gets offline and default set to false; the result
    // is written again by the data layer.
    return rewritten(
        std::regex_replace(preferences(kind), workflow, "<workflow offline=\"false\" default=\"false\"></workflow>"),
        false);
}

std::string writtenAsImported(const std::string &file)
{
    // The same pass the kept documents go through, but with the imported flag set and without any
    // version or product edits.
    return rewritten(file, true);
}

const Parts &parts()
{
    // Built on the first call and shared by every later caller.
    static const Parts made = makeParts();
    return made;
}

} // namespace fulldocuments
