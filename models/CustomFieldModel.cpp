/*
 * Wraps one custom-field record for the UI. Watches on the record's observed members (type,
 * mandatory, perDrive, locked, showInEditor, pattern) run on any write to them, emit the matching
 * signal and enforce the locking rules. Hint, title and values are plain members, so their setters
 * emit the signals themselves. The values list is also shown through m_values, whose selection
 * changes re-emit the value text. A compiled pattern is kept in m_regex and rebuilt on
 * construction, bind and setPattern.
 */
#include "CustomFieldModel.h"

#include "ModelSetters.h"
#include "StringUtils.h"

namespace orvik::image_configuration::preferences {

using image_preferences::CFT_DROPDOWN;
using image_preferences::CFT_INPUT;
using image_preferences::CFT_MULTIDROPDOWN;
using image_preferences::CustomField;
using image_preferences::CustomFieldType;

CustomFieldModel::CustomFieldModel(CustomField *field) : ModelBase(field), m_values(&field->values)
{
    // A locked field must stay a text field, so changing the type to a drop-down or multi-choice
    // clears the lock.
    watch(&CustomField::type, [this] {
        if (m_data->type.get() != CFT_INPUT && locked())
            unlock();
        emit typeChanged(type());
    });
    watch(&CustomField::mandatory, [this] {
        if (required() && locked())
            unlock();
        emit requiredChanged(required());
    });
    watch(&CustomField::perDrive, [this] {
        if (perDrive() && locked())
            unlock();
        emit perDriveChanged(perDrive());
    });
    // Locking writes false to mandatory and perDrive, which runs their watches. For example,
    // locking a required field leaves required() false, so the mandatory watch does not unlock it
    // again and emits requiredChanged(false).
    watch(&CustomField::locked, [this] {
        if (locked()) {
            writeThrough(m_data->mandatory, false);
            writeThrough(m_data->perDrive, false);
        }
        emit lockedChanged(locked());
    });
    watch(&CustomField::showInEditor, [this] { emit showInEditorChanged(showInEditor()); });
    // A new non-empty pattern replaces the values with one empty, unselected entry. setValues then
    // finds an empty first entry and unlocks a locked field.
    watch(&CustomField::pattern, [this] {
        if (!m_data->pattern.get().empty())
            setValues({{std::string(), false}});
        emit patternChanged(pattern());
    });
    // The value text includes "~" for selected entries, so every selection change alters value().
    connect(&m_values, &StringMultiOptionsModel::selectedCountChanged, this, [this] { emit valueChanged(value()); });
    compilePattern();
}

// A field read with a pattern is checked by it in the form preview from the
// start, not only after its pattern was typed again.
void CustomFieldModel::compilePattern()
{
    // A non-empty pattern is stored even when it does not compile, so fieldRegexIsValid and
    // fieldRegexErrorString can report the problem.
    if (m_data->pattern.get().empty())
        m_regex.reset();
    else
        m_regex = QRegularExpression(pattern());
}

std::optional<CustomFieldModel::Values> CustomFieldModel::parseValueText(int type, const QString &text)
{
    // A text field takes the whole text, normalised, as its single unselected entry.
    if (type == CFT_INPUT)
        return Values{{StringUtils::normalize(text).toStdString(), false}};
    if (type != CFT_DROPDOWN && type != CFT_MULTIDROPDOWN)
        return std::nullopt;
    QStringList options;
    QStringList defaults;
    StringUtils::parseSelectionList(text, options, defaults);
    // A drop-down needs one selected entry: with options a and b and no default, the result is (a,
    // selected), (b, not selected).
    if (type == CFT_DROPDOWN && defaults.isEmpty())
        defaults.append(options.first());
    Values values;
    // Selection goes by text, so every entry equal to a default is marked selected.
    for (const QString &option : options)
        values.emplace_back(option.toStdString(), defaults.contains(option));
    return values;
}

bool CustomFieldModel::isFieldType(int type)
{
    // Relies on the field types being the contiguous run from CFT_INPUT to CFT_MULTIDROPDOWN.
    return type >= static_cast<int>(CFT_INPUT) && type <= static_cast<int>(CFT_MULTIDROPDOWN);
}

QString CustomFieldModel::valueText(const Values &values)
{
    QStringList parts;
    // For example, entries (a, not selected) and (b, selected) give "a,b~".
    for (const auto &[text, selected] : values)
        parts.append(QString::fromStdString(text) + (selected ? QStringLiteral("~") : QString()));
    return parts.join(QLatin1Char(','));
}

void CustomFieldModel::unlock()
{
    // Written through the observed member, so the locked watch runs and emits lockedChanged.
    m_data->locked.set(false);
}

// A type outside the table would be written as a name the product does not know.
void CustomFieldModel::setType(int type)
{
    if (!isFieldType(type))
        return;
    m_data->type.set(static_cast<CustomFieldType>(type));
}

void CustomFieldModel::setRequired(bool required)
{
    writeThrough(m_data->mandatory, required);
}

void CustomFieldModel::setPerDrive(bool perDrive)
{
    writeThrough(m_data->perDrive, perDrive);
}

void CustomFieldModel::setLocked(bool locked)
{
    writeThrough(m_data->locked, locked);
}

void CustomFieldModel::setShowInEditor(bool show)
{
    writeThrough(m_data->showInEditor, show);
}

void CustomFieldModel::setPattern(const QString &pattern)
{
    writeThrough(m_data->pattern, pattern);
    // The pattern is compiled after the write so that the four signals below report the new
    // expression.
    compilePattern();
    emit fieldHasRegexChanged(fieldHasRegex());
    emit fieldRegexIsValidChanged(fieldRegexIsValid());
    emit fieldRegularExpressionChanged(fieldRegularExpression());
    emit fieldRegexErrorStringChanged(fieldRegexErrorString());
}

void CustomFieldModel::setHint(const QString &hint)
{
    setPlain(m_data->hint, hint, this, &CustomFieldModel::hintChanged);
}

void CustomFieldModel::setTitle(const QString &title)
{
    setPlain(m_data->title, title, this, &CustomFieldModel::titleChanged);
}

void CustomFieldModel::setValues(const Values &values)
{
    // The guard skips copying the list onto itself when the caller passes the record's own values.
    if (&values != &m_data->values)
        m_data->values = values;
    m_values.bind(&m_data->values);
    // A locked field must keep a value, so an empty list or an empty first entry clears the lock.
    if ((m_data->values.empty() || m_data->values.front().first.empty()) && locked())
        unlock();
    m_values.notifyAll();
    emit valueChanged(value());
}

bool CustomFieldModel::setSelectedId(int id)
{
    // Nothing is emitted unless m_values reports that the selection changed.
    if (!m_values.selectOnly(id))
        return false;
    emit valueChanged(value());
    return true;
}

void CustomFieldModel::setDefaultMissing(bool missing)
{
    // These three flags are not stored in the record. The list's validation sets them.
    setPlain(m_defaultMissing, missing, this, &CustomFieldModel::defaultMissingChanged);
}

void CustomFieldModel::setIsDuplicate(bool duplicate)
{
    setPlain(m_duplicate, duplicate, this, &CustomFieldModel::duplicateFlagChanged);
}

void CustomFieldModel::setIsLastInvalid(bool lastInvalid)
{
    setPlain(m_lastInvalid, lastInvalid, this, &CustomFieldModel::lastInvalidFlagChanged);
}

void CustomFieldModel::bind(CustomField *field)
{
    ModelBase::bind(field);
    // The regex is rebuilt from the new record's pattern before the values model is pointed at the
    // new list.
    compilePattern();
    m_values.bind(&field->values);
    m_values.notifyAll();
}

void CustomFieldModel::notifyAll()
{
    emit typeChanged(type());
    emit requiredChanged(required());
    emit perDriveChanged(perDrive());
    emit lockedChanged(locked());
    emit patternChanged(pattern());
    emit hintChanged(hint());
    emit titleChanged(title());
    emit valueChanged(value());
}

} // namespace orvik::image_configuration::preferences
