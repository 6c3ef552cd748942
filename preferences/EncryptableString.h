#pragma once

#include "VariantBase.h"

#include <string>

namespace orvik::image_preferences {

// A secret text of a section (a user name, password, identity, network name).
// The tool never decrypts: a value read encrypted is written back as it was,
// and a plain value is encrypted on its way out, so every non-empty secret is
// stored encrypted.
class EncryptableString : public VariantBase<EncryptableString>
{
public:
    EncryptableString(std::string elementName, const QString &minimalVersion);

    static std::string defaultTagName() { return {}; }

    bool readAttributes(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    // A value typed by the user is plain, even when it equals the stored
    // envelope text, so it is encrypted afresh at the next write.
    void setPlainValue(const std::string &text);

    // True while `value` holds the envelope text read from a document.
    bool encrypted = false;
    Property<std::string> value;
};

} // namespace orvik::image_preferences
