/*
 * Holds one hardware test's flags, reads them from a test element's attributes and writes them
 * back. It also decides, from two stored versions, whether the test belongs in the document. The
 * owning section sets both versions through setVersions before isSupported is asked.
 */
#include "HardwareTestParams.h"

#include "XmlFields.h"
#include "XmlReadWrite.h"

#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

namespace orvik::image_preferences {

HardwareTestParams::HardwareTestParams(bool enabledOnly) : enabledOnly(enabledOnly)
{
}

HardwareTestParams::HardwareTestParams(const QXmlStreamAttributes &attributes, bool enabledOnly)
    : enabled(readBoolAttribute(attributes, QStringLiteral("enabled")))
    , mandatory(readBoolAttribute(attributes, QStringLiteral("mandatory")))
    , automatic(readBoolAttribute(attributes, QStringLiteral("auto")))
    , enabledOnly(enabledOnly)
{
}

void HardwareTestParams::setVersions(const QVersionNumber &documentVersion, const QVersionNumber &minimumVersion)
{
    m_documentVersion = documentVersion;
    m_minimumVersion = minimumVersion;
}

void HardwareTestParams::writeAttributes(QXmlStreamWriter &writer) const
{
    writeBoolAttribute(writer, QStringLiteral("enabled"), enabled.get(), true);
    // With enabledOnly set, mandatory and auto are left out of the output, although the
    // constructor still reads them.
    writeBoolAttribute(writer, QStringLiteral("mandatory"), mandatory.get(), !enabledOnly);
    writeBoolAttribute(writer, QStringLiteral("auto"), automatic, !enabledOnly);
}

bool HardwareTestParams::isSupported() const
{
    // A null minimum means there is no version limit, so even a null document version passes.
    return m_minimumVersion.isNull() || m_documentVersion >= m_minimumVersion;
}

void HardwareTestParams::disable()
{
    mandatory.set(false);
    enabled.set(false);
}

} // namespace orvik::image_preferences
