#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Images as full as real ones, for every test that needs a whole document:
// every list non-empty (custom fields of every type, skipped ranges among them
// an overlapping and an invalid one, NVMe connections among them two equal
// ones, erasure and verification standards, workflows in the container where
// the version keeps one), every secret set and sealed for the product, a CA
// certificate, a user certificate and a report-signing key. The document
// source is tests/common/fixtures/full-document.xml; the data layer writes it
// at each version, so only what a version knows remains.
//
// Many values stand in a form the window's fields would write differently,
// as real images hold them: a title with blanks around it, a drop-down
// without a marked default and with a repeated option, an overwrite pattern in
// lower case with an odd number of digits, a console time-out below its
// field's range. Where the version hides the pattern, the pattern is one the
// field would refuse.
namespace fulldocuments {

struct Kind
{
    std::string name; // "3.5", "4.4", "4.10", "verification-4.10"
    std::string version;
    bool verifier = false;
};

// The four kinds: documents 3.5, 4.4 and 4.10 of the erasure product, and 4.10
// of the verification product.
const std::vector<Kind> &kinds();
const Kind &kind(const std::string &name);

// The document of `kind` as the tool writes it: secrets sealed, integrity in
// order, imported="false". With `emptyLists` every list of the document is
// empty instead (and the verification product keeps the one standard that
// makes it one).
std::string preferences(const Kind &kind, bool emptyLists = false);

// The document of `kind` as a user would have typed it before any save:
// every secret in plain text, no integrity value.
std::string plainPreferences(const Kind &kind);

// Another document of `kind` as full, with other values and rows: another
// process than the workflow one, a report for the whole machine (the Hardware
// tests page shows its table), a console workflow by name, a required
// multiple-choice custom field without any option text, and a chosen standard
// that the list has switched off.
std::string otherPreferences(const Kind &kind);

// The document of `kind` with the Workflow tab invalid: the workflow process
// on the local console, asking the console for a workflow without a name.
std::string invalidWorkflowTabPreferences(const Kind &kind);

// What the data layer alone writes for the preference file `file` imported:
// what the next save must write after an import of it without edits.
std::string writtenAsImported(const std::string &file);

// Everything besides the document that an image of `kind` carries; files are
// made once per process (keys and certificates with the openssl command).
struct Parts
{
    std::string networkCertificate; // the CA certificate section's content
    std::string signingKey;         // the report-signing key, sealed as in an image
    std::size_t signingKeyRoom = 0;
    std::string flexDir;                // workflows and the user certificate
    std::vector<std::string> workflows; // the workflow names in the container
};
const Parts &parts();

} // namespace fulldocuments
