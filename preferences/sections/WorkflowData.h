#pragma once

#include "Base.h"

#include <string>

namespace orvik::image_preferences {

// The workflow the booted product runs when its process is a workflow: one
// loaded from the management console by name (or that console's default), or
// in offline mode one of the workflows embedded in the image. The element
// holds one name as its text, whichever of the two applies.
class WorkflowData : public Base<WorkflowData>
{
public:
    WorkflowData() : Base<WorkflowData>(QStringLiteral("3.5.0")) {}

    static std::string defaultTagName() { return "workflow"; }

    // The whole element is read here: its attributes and its text.
    bool readAttributes(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    bool isDefault = false;
    // The workflow to load from the management console.
    std::string name;
    bool offline = false;
    // The embedded workflow to run in offline mode.
    std::string mainWorkflow;
};

} // namespace orvik::image_preferences
