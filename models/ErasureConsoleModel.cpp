/*
 * Presents the control type choice to QML as a list of translated names and an index into that
 * list. Both the list and the index count only the types the data does not restrict. allowedTypes
 * walks displayNames in table order and drops restricted types. types, selectedTypeIdx and
 * setSelectedTypeIdx rebuild that list on every call, so an index always refers to the current
 * restriction set. Watches on controlType and restrictedValues send the list, id and index
 * together through refresh.
 */
#include "ErasureConsoleModel.h"

#include "ModelSetters.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace orvik::image_configuration::preferences {

using image_preferences::ErasureConsoleData;
using image_preferences::ErasureControlType;

namespace {

// In type order: a type's value is its position.
const std::pair<ErasureControlType, const char *> displayNames[] = {
    {image_preferences::ECT_LOCAL, QT_TRANSLATE_NOOP("ErasureConsoleTypes", "Local user interface")},
    {image_preferences::ECT_MC, QT_TRANSLATE_NOOP("ErasureConsoleTypes", "Kelmora Management Console remote")},
    {image_preferences::ECT_JOBSPEC, QT_TRANSLATE_NOOP("ErasureConsoleTypes", "Job specification")},
    {image_preferences::ECT_COMBINED,
     QT_TRANSLATE_NOOP("ErasureConsoleTypes", "Combined (Management Console and Local UI)")},
};

} // namespace

ErasureConsoleModel::ErasureConsoleModel(ErasureConsoleData *data) : ModelBase(data)
{
    // The document's rules change the restricted set and may move the type
    // away from a restricted one; either changes the list and the index.
    watch(&ErasureConsoleData::controlType, [this] { refresh(); });
    watch(&ErasureConsoleData::restrictedValues, [this] { refresh(); });
}

void ErasureConsoleModel::setAutoconnect(bool autoconnect)
{
    setPlain(m_data->autoconnect, autoconnect, this, &ErasureConsoleModel::autoconnectChanged);
}

std::vector<ErasureControlType> ErasureConsoleModel::allowedTypes() const
{
    std::vector<ErasureControlType> allowed;
    for (const auto &[type, name] : displayNames) {
        if (!m_data->restrictedValues.get().count(type))
            allowed.push_back(type);
    }
    return allowed;
}

QStringList ErasureConsoleModel::types() const
{
    QStringList names;
    for (const ErasureControlType type : allowedTypes())
        names.append(QCoreApplication::translate("ErasureConsoleTypes", displayNames[type].second));
    return names;
}

int ErasureConsoleModel::selectedTypeIdx() const
{
    const auto allowed = allowedTypes();
    const auto found = std::find(allowed.begin(), allowed.end(), m_data->controlType.get());
    // Example: with ECT_MC restricted, the list is LOCAL, JOBSPEC, COMBINED. A controlType of
    // ECT_JOBSPEC then gives index 1, and ECT_MC gives -1.
    return found == allowed.end() ? -1 : static_cast<int>(found - allowed.begin());
}

void ErasureConsoleModel::setSelectedTypeIdx(int index)
{
    const auto allowed = allowedTypes();
    // The index is resolved against the list as it is now, so index 1 means ECT_JOBSPEC when
    // ECT_MC is restricted.
    if (index >= 0 && static_cast<std::size_t>(index) < allowed.size())
        writeThrough(m_data->controlType, allowed[static_cast<std::size_t>(index)]);
}

void ErasureConsoleModel::refresh()
{
    // The list goes out before the index, so a view handling the index signal already has the list
    // the index counts into.
    emit typesChanged(types());
    emit selectedTypeIdChanged(selectedTypeId());
    emit selectedTypeIdxChanged(selectedTypeIdx());
}

void ErasureConsoleModel::notifyAll()
{
    emit autoconnectChanged(autoconnect());
    refresh();
}

} // namespace orvik::image_configuration::preferences
