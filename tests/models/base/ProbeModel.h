/*
 * Test model over a ProbeSection, built on EnablableModelBase. The constructor registers watch
 * callbacks on section fields that re-emit the matching change signal with the getter's current
 * value. Setters delegate to the shared helpers writeThrough, setClamped, setOptionalNumber and
 * setPlain. They pass the field, a range where there is one, and, for all but writeThrough, the
 * change signal. notifyAll emits every signal once with current values.
 */
#pragma once

#include "EnablableModelBase.h"
#include "ModelSetters.h"
#include "ProbeSection.h"

#include <QObject>

// A model written the way every section model is: a list of properties, each
// a getter and a one-call setter over its field.
class ProbeModel : public QObject, public orvik::image_configuration::EnablableModelBase<ProbeSection>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(QString vlan READ vlan WRITE setVlan NOTIFY vlanChanged)
    Q_PROPERTY(bool flag READ flag WRITE setFlag NOTIFY flagChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(int offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY portChanged)

public:
    // The base receives the section and the callback that announces enabled.
    explicit ProbeModel(ProbeSection *section) : EnablableModelBase(section, [this] { emit enabledChanged(enabled()); })
    {
        // setName passes no signal, so nameChanged comes only from this watch.
        watch(&ProbeSection::name, [this] { emit nameChanged(name()); });
        watch(&ProbeSection::level, [this] { emit levelChanged(level()); });
        // A selector reaches fields that are no direct member, such as a child's.
        watch(
            [](ProbeSection & section) -> auto & { return section.vlan; }, [this] { emit vlanChanged(vlan()); });
    }

    QString name() const { return QString::fromStdString(m_data->name.get()); }
    // name is read through get(), so the field is a wrapper. writeThrough writes it without
    // emitting anything itself.
    void setName(const QString &name) { orvik::image_configuration::writeThrough(m_data->name, name); }

    int level() const { return static_cast<int>(m_data->level.get()); }
    void setLevel(int level)
    {
        orvik::image_configuration::setClamped(m_data->level, level, ProbeSection::levelRange, this,
                                               &ProbeModel::levelChanged);
    }

    QString vlan() const { return orvik::image_configuration::optionalNumberText(m_data->vlan); }
    void setVlan(const QString &text)
    {
        // The text form of an optional number is parsed and checked against the range that is
        // given.
        orvik::image_configuration::setOptionalNumber(m_data->vlan, text, ProbeSection::portRange, this,
                                                      &ProbeModel::vlanChanged);
    }

    bool flag() const { return m_data->flag; }
    void setFlag(bool flag)
    {
        // flag has no watch, so setPlain is given the signal to emit.
        orvik::image_configuration::setPlain(m_data->flag, flag, this, &ProbeModel::flagChanged);
    }

    QString label() const { return QString::fromStdString(m_data->label); }
    void setLabel(const QString &label)
    {
        orvik::image_configuration::setPlain(m_data->label, label, this, &ProbeModel::labelChanged);
    }

    int offset() const { return static_cast<int>(m_data->offset); }
    void setOffset(int offset)
    {
        orvik::image_configuration::setClamped(m_data->offset, offset, ProbeSection::offsetRange, this,
                                               &ProbeModel::offsetChanged);
    }

    QString port() const { return orvik::image_configuration::optionalNumberText(m_data->port); }
    void setPort(const QString &text)
    {
        orvik::image_configuration::setOptionalNumber(m_data->port, text, ProbeSection::portRange, this,
                                                      &ProbeModel::portChanged);
    }

    // All eight signals are emitted in declaration order, each with its getter's current value.
    void notifyAll() override
    {
        emit enabledChanged(enabled());
        emit nameChanged(name());
        emit levelChanged(level());
        emit vlanChanged(vlan());
        emit flagChanged(flag());
        emit labelChanged(label());
        emit offsetChanged(offset());
        emit portChanged(port());
    }

signals:
    // Each signal carries the value its getter returns after the change.
    void enabledChanged(bool enabled);
    void nameChanged(const QString &name);
    void levelChanged(int level);
    void vlanChanged(const QString &vlan);
    void flagChanged(bool flag);
    void labelChanged(const QString &label);
    void offsetChanged(int offset);
    void portChanged(const QString &port);
};
