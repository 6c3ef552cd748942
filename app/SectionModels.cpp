#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

SectionModels::SectionModels(ImagePreferences &document)
    : version(&document.header)
    , workflow(&document.workflow)
    , layouts(&document.keyboardLayouts)
    , locales(&document.locales)
{
}

void SectionModels::bind(ImagePreferences &document)
{
    version.bind(&document.header);
    workflow.bind(&document.workflow);
    layouts.bind(&document.keyboardLayouts);
    locales.bind(&document.locales);
}

void SectionModels::notifyAll()
{
    version.notifyAll();
    workflow.notifyAll();
    layouts.notifyAll();
    locales.notifyAll();
}

} // namespace orvik::image_configuration
