#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

SectionModels::SectionModels(ImagePreferences &document)
    : version(&document.header)
    , layouts(&document.keyboardLayouts)
    , locales(&document.locales)
{
}

void SectionModels::bind(ImagePreferences &document)
{
    version.bind(&document.header);
    layouts.bind(&document.keyboardLayouts);
    locales.bind(&document.locales);
}

void SectionModels::notifyAll()
{
    version.notifyAll();
    layouts.notifyAll();
    locales.notifyAll();
}

} // namespace orvik::image_configuration
