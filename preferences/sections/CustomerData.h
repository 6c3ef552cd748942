#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// Who the erasure is done for and by, as printed on the report.
class CustomerData : public Base<CustomerData>
{
public:
    CustomerData() : Base<CustomerData>(QString()) {}

    static std::string defaultTagName() { return "customer_data"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
