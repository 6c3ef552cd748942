#pragma once

#include "ModelBase.h"

namespace orvik::image_configuration {

// The base of a hardware-test model that embeds a second model of the same
// record: the test's flags, or for a discharge test its battery part. Both
// always point at the same record.
template <typename T, typename Embedded>
class TestRecordModelBase : public ModelBase<T>
{
public:
    explicit TestRecordModelBase(T *data) : ModelBase<T>(data), m_embedded(data) {}

    void bind(T *newData) override
    {
        ModelBase<T>::bind(newData);
        m_embedded.bind(newData);
    }

protected:
    Embedded m_embedded;
};

} // namespace orvik::image_configuration
