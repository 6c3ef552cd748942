#include "BootingParamsModel.h"

#include "BootOptions.h"

#include <algorithm>
#include <limits>

namespace orvik::image_configuration {

namespace {

// Before any image is bound.
constexpr uint unboundLimit = 255;
// What QML's maximum text length can hold.
constexpr std::uint64_t largestLimit = std::numeric_limits<int>::max();
const std::string customModeName = "custom";

std::uint64_t roomLeft(std::uint64_t section, std::uint64_t used)
{
    return section > used ? section - used : 0;
}

} // namespace

BootingParamsModel::BootingParamsModel(BootingParameters *parameters, std::uint32_t *memtestField)
    : ModelBase(parameters), m_memtestField(memtestField)
{
}

void BootingParamsModel::bind(BootingParameters *parameters, std::uint32_t *memtestField, BootSectionRoom room,
                              bool editable)
{
    ModelBase::bind(parameters);
    m_editable = editable;
    m_memtestField = memtestField;
    m_room = room;
    // The longest texts over every default entry, so that choosing another
    // entry later cannot overflow a section either. They are taken once the
    // custom line has been written into both configurations, as any edit
    // writes it: the UEFI entry may hold other words than the legacy one.
    BootingParameters synced(m_data->serializeLegacyBoot(), m_data->serializeUefi());
    if (customModeId() != noCustomMode)
        synced.setCustomCommandLine(m_data->customCommandLine());
    std::uint64_t longestLegacy = 0;
    std::uint64_t longestUefi = 0;
    everyDefaultEntry(synced, [&](const auto &legacy, const auto &uefi) {
        longestLegacy = std::max<std::uint64_t>(longestLegacy, legacy.size());
        longestUefi = std::max<std::uint64_t>(longestUefi, uefi.size());
        return true;
    });
    const std::uint64_t left = std::min(roomLeft(room.legacy, longestLegacy), roomLeft(room.uefi, longestUefi));
    const std::uint64_t current = m_data->customCommandLine().size();
    m_maxCustomCommandLineLength = static_cast<uint>(std::min(largestLimit, std::min(left, largestLimit) + current));
}

void BootingParamsModel::bind(BootingParameters *parameters)
{
    bind(parameters, m_memtestField, m_room, m_editable);
}

void BootingParamsModel::notifyAll()
{
    emit modesChanged(modes());
    emit customModeIdChanged(customModeId());
    emit selectedModeIdChanged(selectedModeId());
    emit memtestChanged(memtest());
    emit customCommandLineChanged(customCommandLine());
    emit maxCustomCommandLineLengthChanged(maxCustomCommandLineLength());
    emit editableChanged(m_editable);
}

QStringList BootingParamsModel::modes() const
{
    QStringList labels;
    for (const auto &mode : m_data->modes())
        labels.append(QString::fromStdString(mode.label));
    return labels;
}

int BootingParamsModel::customModeId() const
{
    const auto modes = m_data->modes();
    const auto custom = std::find_if(modes.begin(), modes.end(),
                                     [](const BootingParameters::Mode &mode) { return mode.name == customModeName; });
    return custom == modes.end() ? noCustomMode : static_cast<int>(custom - modes.begin());
}

int BootingParamsModel::selectedModeId() const
{
    const auto selected = m_data->selectedMode();
    return selected ? static_cast<int>(*selected) : noSelection;
}

uint BootingParamsModel::memtest() const
{
    return m_data->memtest();
}

QString BootingParamsModel::customCommandLine() const
{
    return QString::fromStdString(m_data->customCommandLine());
}

uint BootingParamsModel::maxCustomCommandLineLength() const
{
    return m_maxCustomCommandLineLength.value_or(unboundLimit);
}

uint BootingParamsModel::minMemtest()
{
    return BootOptions::minMemtest;
}

uint BootingParamsModel::maxMemtest()
{
    return BootOptions::maxMemtest;
}

void BootingParamsModel::setSelectedModeId(int id)
{
    if (!m_editable && id != selectedModeId())
        emit selectedModeIdChanged(selectedModeId());
    if (!m_editable || id < 0 || id == selectedModeId())
        return;
    m_data->setSelectedMode(static_cast<std::uint32_t>(id));
    emit selectedModeIdChanged(selectedModeId());
}

void BootingParamsModel::setMemtest(uint value)
{
    if (!m_editable) {
        emit memtestChanged(memtest());
        return;
    }
    const uint clamped = std::clamp(value, minMemtest(), maxMemtest());
    if (m_memtestField)
        *m_memtestField = clamped;
    if (clamped != m_data->memtest()) {
        m_data->setMemtest(clamped);
        emit memtestChanged(clamped);
        emit customCommandLineChanged(customCommandLine());
    } else if (clamped != value) {
        emit memtestChanged(clamped);
    }
}

void BootingParamsModel::resetMemtest()
{
    emit memtestChanged(memtest());
    emit customCommandLineChanged(customCommandLine());
}

void BootingParamsModel::setCustomCommandLine(const QString &text)
{
    const std::string commandLine = text.toStdString();
    // Writing the same line again would still rebuild the UEFI kernel line, so
    // merely leaving the field must change nothing.
    if (commandLine == m_data->customCommandLine())
        return;
    if (!m_editable || customModeId() == noCustomMode || commandLine.size() > maxCustomCommandLineLength()
        || !fitsSections(commandLine)) {
        emit customCommandLineChanged(customCommandLine());
        return;
    }
    const uint memtestBefore = memtest();
    m_data->setCustomCommandLine(commandLine);
    if (memtest() != memtestBefore)
        emit memtestChanged(memtest());
    const QString stored = customCommandLine();
    if (stored != text)
        emit customCommandLineChanged(stored);
}

// Tried on a copy rebuilt from the current texts: the real configuration
// cannot be put back as it was once its custom line is replaced.
bool BootingParamsModel::fitsSections(const std::string &commandLine) const
{
    BootingParameters trial(m_data->serializeLegacyBoot(), m_data->serializeUefi());
    trial.setCustomCommandLine(commandLine);
    return fitsBootSections(trial, m_room);
}

} // namespace orvik::image_configuration
