#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

SectionModels::SectionModels(ImagePreferences &document)
    : version(&document.header)
    , erasure(&document.erasure)
    , layouts(&document.keyboardLayouts)
    , locales(&document.locales)
    , erasureStandards(&document.erasureStandards)
    , verificationStandards(&document.verificationStandards)
    , skipSectorsSource(&document.skipSectors)
{
    skipSectors.setSourceModel(&skipSectorsSource);
}

void SectionModels::bind(ImagePreferences &document)
{
    version.bind(&document.header);
    erasure.bind(&document.erasure);
    layouts.bind(&document.keyboardLayouts);
    locales.bind(&document.locales);
    erasureStandards.bind(&document.erasureStandards);
    verificationStandards.bind(&document.verificationStandards);
    skipSectorsSource.bind(&document.skipSectors);
}

void SectionModels::notifyAll()
{
    version.notifyAll();
    erasure.notifyAll();
    layouts.notifyAll();
    locales.notifyAll();
    erasureStandards.notifyAll();
    verificationStandards.notifyAll();
    skipSectorsSource.notifyAll();
}

} // namespace orvik::image_configuration
