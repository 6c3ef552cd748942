#pragma once

#include "AuthData.h"
#include "Base.h"

namespace orvik::image_preferences {

// The management console the booted product reports to.
class MCData : public Base<MCData>, public AuthData
{
public:
    MCData() : Base<MCData>(QString()) {}

    static std::string defaultTagName() { return "mc"; }

    void readElement(QXmlStreamReader &reader) override { readCredentials(reader); }
    void writeContent(QXmlStreamWriter &writer) const override { writeCredentials(writer); }
};

} // namespace orvik::image_preferences
