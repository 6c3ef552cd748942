/*
 * Implements the writable target list and the full re-announcement, which also covers the embedded
 * test parameters.
 */
#include "NetworkTestModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

void NetworkTestModel::setTargets(const QString &targets)
{
    setPlain(m_data->targets, targets, this, &NetworkTestModel::targetsChanged);
}

void NetworkTestModel::notifyAll()
{
    // notifyAll also covers the embedded parameters.
    emit targetsChanged(targets());
    m_embedded.notifyAll();
}

} // namespace orvik::image_configuration::preferences
