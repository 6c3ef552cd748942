#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// How drives are erased and when an erasure counts as failed.
class ErasureData : public Base<ErasureData>
{
public:
    ErasureData() : Base<ErasureData>(QString()) {}

    static std::string defaultTagName() { return "erasure"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
