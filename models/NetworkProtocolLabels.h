#pragma once

#include "NetworkProtocolsData.h"
#include "StringOptionsModel.h"

#include <QCoreApplication>
#include <QString>

namespace orvik::image_configuration::preferences {

// What a protocol choice shows: the label the bound section gives the key,
// translated in `context` (the owning model's class name, where lupdate finds
// the labels marked); a key the section does not know shows as it is. The
// choice itself stays the key.
inline QString networkProtocolLabel(const image_preferences::NetworkProtocolsData &section, const QString &key,
                                    const char *context)
{
    const auto labels = section.availableProtocols();
    const auto found = labels.find(key.toStdString());
    return found == labels.end() ? key : QCoreApplication::translate(context, found->second.c_str());
}

// The display transform of a model's protocol choice. It reads the section the
// model is bound to when it runs, so it follows every bind.
template <typename Model>
StringOptionsModel::Transform networkProtocolLabels(const Model *model)
{
    return [model](const QString &key) {
        return networkProtocolLabel(*model->boundData(), key, Model::staticMetaObject.className());
    };
}

} // namespace orvik::image_configuration::preferences
