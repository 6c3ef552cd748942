/*
 * Declares the section for when the boot medium is ejected: four flags, each false until read,
 * read and written under the "cd_eject" tag.
 */
#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// When the boot medium is ejected.
class CDEjectData : public Base<CDEjectData>
{
public:
    CDEjectData() : Base<CDEjectData>(QString()) {}

    static std::string defaultTagName() { return "cd_eject"; }

    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    bool afterBoot = false;
    bool afterErasure = false;
    bool afterReport = false;
    bool atShutdown = false;
};

} // namespace orvik::image_preferences
