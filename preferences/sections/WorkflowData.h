#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// The workflow the booted product starts with.
class WorkflowData : public Base<WorkflowData>
{
public:
    WorkflowData() : Base<WorkflowData>(QStringLiteral("3.5.0")) {}

    static std::string defaultTagName() { return "workflow"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
