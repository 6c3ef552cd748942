#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

SectionModels::SectionModels(ImagePreferences &document)
    : version(&document.header)
    , layouts(&document.keyboardLayouts)
    , locales(&document.locales)
    , customFields(&document.customFields)
{
}

void SectionModels::bind(ImagePreferences &document)
{
    version.bind(&document.header);
    layouts.bind(&document.keyboardLayouts);
    locales.bind(&document.locales);
    customFields.bind(&document.customFields);
}

void SectionModels::notifyAll()
{
    version.notifyAll();
    layouts.notifyAll();
    locales.notifyAll();
    customFields.notifyAll();
}

} // namespace orvik::image_configuration
