#include "BootingParameters.h"
#include "LegacyBootData.h"
#include "UEFIData.h"

#include <algorithm>
#include <boost/format.hpp>

namespace orvik {

BootingParameters::BootingParameters(const std::vector<unsigned char> &legacy, const std::vector<unsigned char> &uefi)
    : m_legacySectionSize(legacy.size())
    , m_uefiSectionSize(uefi.size())
{
    // The legacy configuration fills the mode list that the UEFI one refers to.
    m_legacy = std::make_unique<LegacyBootData>(*this, legacy);
    m_uefi = std::make_unique<UEFIData>(*this, uefi);
}

BootingParameters::~BootingParameters() = default;

bool BootingParameters::setSelectedMode(std::optional<uint32_t> index)
{
    if (index && *index >= m_modes.size())
        return false;
    m_selectedMode = index;
    return true;
}

void BootingParameters::setMemtest(uint32_t value)
{
    m_options.memtest = std::min(value, BootOptions::maxMemtest);
}

void BootingParameters::resetOptions()
{
    m_options.reset();
}

std::string BootingParameters::customCommandLine() const
{
    return m_legacy->customOptions();
}

void BootingParameters::setCustomCommandLine(const std::string &options)
{
    resetOptions();
    std::string text = options;
    if (text.find(BootOptions::memtestPrefix) == std::string::npos)
        text = (boost::format("%s %s%02d") % text % BootOptions::memtestPrefix % m_options.memtest).str();
    m_legacy->setCustomOptions(text);
    m_uefi->setCustomOptions(text);
}

std::vector<unsigned char> BootingParameters::serializeLegacyBoot() const
{
    return m_legacy->serialize();
}

std::vector<unsigned char> BootingParameters::serializeUefi() const
{
    return m_uefi->serialize();
}

} // namespace orvik
