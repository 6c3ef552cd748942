// The controller's properties that read and write the open document itself:
// description, product version and variant, the allowed process types and the
// selected one, the product's language and keyboard layout with their
// translated tables, and the small operations the pages call on it (whole
// numbers typed as text, the verification share reset, the Workflow page's
// fallback).
// The controller's life with an image is in Model.cpp.
#include "Model.h"

#include "ImagePreferences.h"
#include "Notifications.h"
#include "ProductTables.h"

#include <QCoreApplication>

#include <boost/format.hpp>

#include <algorithm>

namespace orvik::image_configuration {

namespace {

// Fallback used by locale() when the selected entry is not a known code. It must be a key of
// productLanguages, because locale() looks it up with at().
const QString defaultLanguageCode = QStringLiteral("en_US");
const QString defaultLayoutCode = QStringLiteral("us");

// Translates in the "KeyboardLayouts" context that ProductTables marks its names with.
// setKbdLayout also passes it to codeNamed, so names are compared in their translated form.
QString layoutName(const char *englishName)
{
    return QCoreApplication::translate("KeyboardLayouts", englishName);
}

// The first code, in code order, whose shown name is `name`.
template <typename Table, typename ShownName>
std::optional<QString> codeNamed(const Table &table, const QString &name, ShownName shownName)
{
    // A linear search in key order, so when two codes share a shown name, the code that sorts
    // first wins.
    const auto row =
        std::find_if(table.begin(), table.end(), [&](const auto &entry) { return shownName(entry.second) == name; });
    if (row == table.end())
        return std::nullopt;
    return row->first;
}

} // namespace

QString Model::description() const
{
    return QString::fromStdString(document().image.description);
}

void Model::setDescription(const QString &description)
{
    const std::string text = description.toStdString();
    // Comparing the converted text means that setting the same description again emits nothing.
    if (text == document().image.description)
        return;
    document().image.description = text;
    emit descriptionChanged(this->description());
}

QString Model::productVersion() const
{
    const auto &version = document().productVersion;
    // Each field is streamed into the pattern, so generation 7, major 2 and minor 1 give "7.2.1".
    return QString::fromStdString(
        (boost::format("%d.%s.%s") % version.generation % version.major % version.minor).str());
}

bool Model::verifierMode() const
{
    return document().isVerifierVariant();
}

std::vector<int> Model::allowedProcessTypes() const
{
    // Allowed types are those in processTypeNames that the document does not restrict, in
    // ascending enum order. Restricting one of the four types leaves three.
    const auto &restricted = document().processTypeRestrictions.restrictedValues.get();
    std::vector<int> allowed;
    for (const auto &[type, name] : processTypeNames()) {
        if (restricted.count(static_cast<image_preferences::ProcessType>(type)) == 0)
            allowed.push_back(type);
    }
    return allowed;
}

QStringList Model::processes() const
{
    QStringList names;
    // Built from allowedProcessTypes, so position i here names allowed[i]. That is the index
    // selectedProcessIdx returns and setSelectedProcessIdx accepts.
    for (const int type : allowedProcessTypes())
        names.append(QCoreApplication::translate("ProcessTypes", processTypeNames().at(type)));
    return names;
}

int Model::selectedProcessId() const
{
    return document().processType.get();
}

int Model::selectedProcessIdx() const
{
    const std::vector<int> allowed = allowedProcessTypes();
    const auto found = std::find(allowed.begin(), allowed.end(), selectedProcessId());
    // Returns -1 when the document's type is not among the allowed ones, for example when it is
    // restricted.
    return found == allowed.end() ? -1 : static_cast<int>(found - allowed.begin());
}

// The document's process-type listeners, the controller's among them, announce
// the change.
void Model::setSelectedProcessIdx(int index)
{
    const std::vector<int> allowed = allowedProcessTypes();
    // Indices out of range, -1 included, change nothing.
    if (index < 0 || index >= static_cast<int>(allowed.size()))
        return;
    document().processType.set(static_cast<image_preferences::ProcessType>(allowed[index]));
}

void Model::watchProcessType()
{
    // The listener captures `this` and is attached to the processType of the document returned at
    // this call.
    document().processType.addListener([this] { onProcessTypeChanged(); });
}

void Model::onProcessTypeChanged()
{
    // Custom fields are limited to the editor only while the Workflow type is selected. The save
    // state is recomputed after that flag changes.
    m_models.customFields.setShowInEditorOnly(selectedProcessId() == image_preferences::PRT_WORKFLOW);
    updateCanSaveCustomFieldsState();
    announceProcessType();
}

void Model::announceProcessType()
{
    // The list is emitted before the index, so a view that receives the index already holds the
    // list that index refers to.
    emit processesChanged(processes());
    emit selectedProcessTypeIdChanged(selectedProcessId());
    emit selectedProcessTypeIdxChanged(selectedProcessIdx());
}

QStringList Model::locales() const
{
    QStringList names;
    // Listed in code order, not sorted by name, and untranslated.
    for (const auto &[code, name] : productLanguages())
        names.append(name);
    return names;
}

QString Model::locale()
{
    const auto &languages = productLanguages();
    // An unknown entry is replaced by en_US in the locales model. That side effect is why this
    // getter is not const.
    const auto language = languages.find(m_models.locales.selectedEntry());
    if (language != languages.end())
        return language->second;
    m_models.locales.setSelectedEntry(defaultLanguageCode);
    return languages.at(defaultLanguageCode);
}

void Model::setLocale(const QString &languageName)
{
    if (const auto code = codeNamed(productLanguages(), languageName, [](const QString &name) { return name; }))
        m_models.locales.setSelectedEntry(*code);
}

QStringList Model::keyboardLayouts() const
{
    QStringList names;
    for (const auto &[code, name] : keyboardLayoutNames())
        names.append(layoutName(name));
    // Sorted after translation, so the order follows the current language and does not match the
    // table's code order. This is why setKbdLayout looks codes up by name.
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString Model::kbdLayout()
{
    const auto &layouts = keyboardLayoutNames();
    const auto layout = layouts.find(m_models.layouts.selectedEntry());
    if (layout != layouts.end())
        return layoutName(layout->second);
    // Same fallback as locale(): the model is switched to "us" and that layout's name is returned.
    m_models.layouts.setSelectedEntry(defaultLayoutCode);
    return layoutName(layouts.at(defaultLayoutCode));
}

void Model::setKbdLayout(const QString &name)
{
    // The name must be in the current language, because the table's names are translated before
    // they are compared.
    if (const auto code = codeNamed(keyboardLayoutNames(), name, layoutName))
        m_models.layouts.setSelectedEntry(*code);
}

void Model::localize()
{
    // Only lists with translated names are re-emitted. Locale names are the languages' own names
    // and do not change.
    emit keyboardLayoutsChanged(keyboardLayouts());
    emit processesChanged(processes());
}

void Model::resetWorkflowTabIfInvalid()
{
    if (m_validity.workflowTabInvalid())
        m_models.workflow.useDefaultWorkflow();
}

bool Model::isQuint64(const QString &text) const
{
    bool ok = false;
    // The round trip accepts only canonical text: "007", "+7" and " 7" parse but do not match what
    // QString::number prints. Empty text, and numbers above the quint64 maximum, fail to parse.
    const qulonglong number = text.toULongLong(&ok, 10);
    return ok && QString::number(number) == text;
}

qulonglong Model::toQuint64(const QString &text) const
{
    // Text that fails to parse gives 0, so callers check it with isQuint64 first.
    return text.toULongLong(nullptr, 10);
}

void Model::resetErasureVerification(uint oldVerification)
{
    // The model is always set to the default, but the user is warned only when the value differs
    // from oldVerification.
    const std::uint32_t verification = document().defaultVerificationPercentage();
    m_models.erasure.setVerification(verification);
    if (verification == oldVerification)
        return;
    // The minimum message is chosen when the default equals the minimum. For example, default 10,
    // minimum 10 and old 5 give the minimum message followed by "(10%)".
    const char *reason =
        verification == document().minimumVerificationPercentage()
            ? QT_TRANSLATE_NOOP(
                "Notifications",
                "The verification percentage was modified based on the selected erasure standard minimum requirements")
            : QT_TRANSLATE_NOOP("Notifications",
                                "The verification percentage was set to the selected erasure standard default value");
    emit warningMessageRequested(QStringLiteral("%1 (%2%)").arg(notification(reason)).arg(verification));
}

} // namespace orvik::image_configuration
