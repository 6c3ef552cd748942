#include "HardwareTestParams.h"

#include "XmlReadWrite.h"

#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

namespace orvik::image_preferences {

HardwareTestParams::HardwareTestParams(bool enabledOnly) : enabledOnly(enabledOnly) {}

HardwareTestParams::HardwareTestParams(const QXmlStreamAttributes &attributes, bool enabledOnly)
    : enabled(boolAttribute(attributes, QStringLiteral("enabled"))),
      mandatory(boolAttribute(attributes, QStringLiteral("mandatory"))),
      automatic(boolAttribute(attributes, QStringLiteral("auto"))),
      enabledOnly(enabledOnly)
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
    writeBoolAttribute(writer, QStringLiteral("mandatory"), mandatory.get(), !enabledOnly);
    writeBoolAttribute(writer, QStringLiteral("auto"), automatic, !enabledOnly);
}

bool HardwareTestParams::isSupported() const
{
    return m_minimumVersion.isNull() || m_documentVersion >= m_minimumVersion;
}

void HardwareTestParams::disable()
{
    mandatory.set(false);
    enabled.set(false);
}

bool HardwareTestParams::boolAttribute(const QXmlStreamAttributes &attributes, const QString &name)
{
    return attributes.value(name) == QLatin1String("true");
}

std::string HardwareTestParams::textAttribute(const QXmlStreamAttributes &attributes, const QString &name)
{
    return attributes.value(name).toString().toStdString();
}

} // namespace orvik::image_preferences
