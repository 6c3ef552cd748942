#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

SectionModels::SectionModels(ImagePreferences &document)
    : version(&document.header)
    , customer(&document.customerData)
    , bootableReport(&document.bootableReport.enabled)
    , spinDownIdleDisk(&document.spinDownIdleDisk.enabled)
    , report(&document.report)
    , layouts(&document.keyboardLayouts)
    , locales(&document.locales)
    , timezones(&document.report.utcOffset)
{
}

void SectionModels::bind(ImagePreferences &document)
{
    version.bind(&document.header);
    customer.bind(&document.customerData);
    bootableReport.bind(&document.bootableReport.enabled);
    spinDownIdleDisk.bind(&document.spinDownIdleDisk.enabled);
    report.bind(&document.report);
    layouts.bind(&document.keyboardLayouts);
    locales.bind(&document.locales);
    timezones.bind(&document.report.utcOffset);
}

void SectionModels::notifyAll()
{
    version.notifyAll();
    customer.notifyAll();
    bootableReport.notifyAll();
    spinDownIdleDisk.notifyAll();
    report.notifyAll();
    layouts.notifyAll();
    locales.notifyAll();
    timezones.notifyAll();
}

} // namespace orvik::image_configuration
