#pragma once

#include "Base.h"

#include <string>

namespace orvik::image_preferences {

// Who the erasure is done for and by, as printed on the report.
class CustomerData : public Base<CustomerData>
{
public:
    CustomerData() : Base<CustomerData>(QString()) {}

    static std::string defaultTagName() { return "customer_data"; }

    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    std::string businessLocation;
    std::string customerLicense;
    std::string erasurePerson;
    std::string erasureProvider;
    std::string businessName;
};

} // namespace orvik::image_preferences
