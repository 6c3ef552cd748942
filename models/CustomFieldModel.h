#pragma once

#include "CustomField.h"
#include "ModelBase.h"
#include "StringMultiOptionsModel.h"

#include <QObject>
#include <QRegularExpression>
#include <QString>

#include <optional>

namespace orvik::image_configuration::preferences {

// One custom field of the form the operator fills in: its type, flags, texts
// and option values, and the validation state its list computes. Observers on
// the record keep it consistent whoever changes it: a locked field is neither
// required nor asked per drive and stays a text field with a value, and a field
// that gets a pattern starts again from an empty value.
class CustomFieldModel : public QObject, public ModelBase<image_preferences::CustomField>
{
    Q_OBJECT
    Q_PROPERTY(int type READ type NOTIFY typeChanged)
    Q_PROPERTY(bool required READ required NOTIFY requiredChanged)
    Q_PROPERTY(bool perDrive READ perDrive NOTIFY perDriveChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
    Q_PROPERTY(bool showInEditor READ showInEditor WRITE setShowInEditor NOTIFY showInEditorChanged)
    Q_PROPERTY(QString pattern READ pattern NOTIFY patternChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY hintChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)
    Q_PROPERTY(bool isDefaultMissing READ isDefaultMissing NOTIFY defaultMissingChanged)
    Q_PROPERTY(bool isDuplicate READ isDuplicate NOTIFY duplicateFlagChanged)
    Q_PROPERTY(bool isLastInvalid READ isLastInvalid NOTIFY lastInvalidFlagChanged)
    Q_PROPERTY(bool fieldHasRegex READ fieldHasRegex NOTIFY fieldHasRegexChanged)
    Q_PROPERTY(bool fieldRegexIsValid READ fieldRegexIsValid NOTIFY fieldRegexIsValidChanged)
    Q_PROPERTY(
        QRegularExpression fieldRegularExpression READ fieldRegularExpression NOTIFY fieldRegularExpressionChanged)
    Q_PROPERTY(QString fieldRegexErrorString READ fieldRegexErrorString NOTIFY fieldRegexErrorStringChanged)
    Q_PROPERTY(orvik::image_configuration::preferences::StringMultiOptionsModel *values READ values CONSTANT)

public:
    using Values = image_preferences::CustomField::Values;

    explicit CustomFieldModel(image_preferences::CustomField *field);

    // The entries a "Values" text gives for a field type: one normalised entry
    // for a text field; for a drop-down the comma-separated options with "~"
    // marking defaults (the first option when none is marked); the same for a
    // multi-choice field without that rule. Nothing for an unknown type.
    static std::optional<Values> parseValueText(int type, const QString &text);
    // One of the table's types: text field, drop-down, multi-choice.
    static bool isFieldType(int type);
    // The entries written back as such a text: "a,b~,c".
    static QString valueText(const Values &values);

    int type() const { return static_cast<int>(m_data->type.get()); }
    bool required() const { return m_data->mandatory.get(); }
    bool perDrive() const { return m_data->perDrive.get(); }
    bool locked() const { return m_data->locked.get(); }
    bool showInEditor() const { return m_data->showInEditor.get(); }
    QString pattern() const { return QString::fromStdString(m_data->pattern.get()); }
    QString hint() const { return QString::fromStdString(m_data->hint); }
    QString title() const { return QString::fromStdString(m_data->title); }
    QString value() const { return valueText(m_data->values); }
    bool isDefaultMissing() const { return m_defaultMissing; }
    bool isDuplicate() const { return m_duplicate; }
    bool isLastInvalid() const { return m_lastInvalid; }
    bool fieldHasRegex() const { return m_regex.has_value(); }
    bool fieldRegexIsValid() const { return m_regex && m_regex->isValid(); }
    QRegularExpression fieldRegularExpression() const { return m_regex.value_or(QRegularExpression()); }
    QString fieldRegexErrorString() const { return m_regex ? m_regex->errorString() : QString(); }
    StringMultiOptionsModel *values() { return &m_values; }

    // The edits the custom-field list routes through its rows.
    void setType(int type);
    void setRequired(bool required);
    void setPerDrive(bool perDrive);
    void setLocked(bool locked);
    void setShowInEditor(bool show);
    void setPattern(const QString &pattern);
    void setHint(const QString &hint);
    void setTitle(const QString &title);
    void setValues(const Values &values);
    // Whether the selection changed.
    bool setSelectedId(int id);
    void setDefaultMissing(bool missing);
    void setIsDuplicate(bool duplicate);
    void setIsLastInvalid(bool lastInvalid);

    void bind(image_preferences::CustomField *field) override;
    void notifyAll() override;

signals:
    void typeChanged(int type);
    void requiredChanged(bool required);
    void perDriveChanged(bool perDrive);
    void lockedChanged(bool locked);
    void showInEditorChanged(bool showInEditor);
    void patternChanged(const QString &pattern);
    void hintChanged(const QString &hint);
    void titleChanged(const QString &title);
    void valueChanged(const QString &value);
    void defaultMissingChanged(bool missing);
    void duplicateFlagChanged(bool duplicate);
    void lastInvalidFlagChanged(bool lastInvalid);
    void fieldHasRegexChanged(bool hasRegex);
    void fieldRegexIsValidChanged(bool valid);
    void fieldRegularExpressionChanged(const QRegularExpression &expression);
    void fieldRegexErrorStringChanged(const QString &error);

private:
    void unlock();
    void compilePattern();

    StringMultiOptionsModel m_values;
    bool m_defaultMissing = false;
    bool m_duplicate = false;
    bool m_lastInvalid = false;
    std::optional<QRegularExpression> m_regex;
};

} // namespace orvik::image_configuration::preferences
