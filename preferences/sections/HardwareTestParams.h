#pragma once

#include "Property.h"

#include <QString>
#include <QVersionNumber>

#include <string>

class QXmlStreamAttributes;
class QXmlStreamWriter;

namespace orvik::image_preferences {

// One hardware test of a hardware-test section: its flags and the versions
// that decide whether it is written. It lives in the attributes of a "test"
// element; the section writes the element and its text, the test's key.
class HardwareTestParams
{
public:
    // `enabledOnly`: only "enabled" is written of the flags, as the Chromebook
    // tests have it.
    explicit HardwareTestParams(bool enabledOnly);
    HardwareTestParams(const QXmlStreamAttributes &attributes, bool enabledOnly);

    virtual void setVersions(const QVersionNumber &documentVersion, const QVersionNumber &minimumVersion);
    virtual void writeAttributes(QXmlStreamWriter &writer) const;

    // Whether a document of its version knows the test; a test without a
    // minimum version is always known.
    bool isSupported() const;
    // Clears mandatory before enabled, so that each listener runs once per
    // change.
    void disable();

    const QVersionNumber &documentVersion() const { return m_documentVersion; }

    Property<bool, bool> enabled;
    Property<bool, bool> mandatory;
    // Runs without an operator.
    bool automatic = false;
    bool enabledOnly;

private:
    QVersionNumber m_documentVersion;
    QVersionNumber m_minimumVersion;
};

} // namespace orvik::image_preferences
