/*
 * Exposes an AccessibilityData record to Qt as four properties: the read-only availability flag,
 * the screen-reader and key-echo flags, and the speaking rate. Reads go straight to the record
 * held through m_data, and writes go through the setters. Each property has a change signal, and
 * notifyAll fires all of them in one pass.
 */
#pragma once

#include "AccessibilityData.h"
#include "ModelBase.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// The accessibility aids of the product's screen. Whether the product offers
// them at all is the document's to say, so `available` is read only.
class AccessibilityModel : public QObject, public ModelBase<image_preferences::AccessibilityData>
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool screenReaderEnabled READ screenReaderEnabled WRITE setScreenReaderEnabled NOTIFY
                   screenReaderEnabledChanged)
    Q_PROPERTY(bool keyEchoEnabled READ keyEchoEnabled WRITE setKeyEchoEnabled NOTIFY keyEchoEnabledChanged)
    Q_PROPERTY(int speakingRate READ speakingRate WRITE setSpeakingRate NOTIFY speakingRateChanged)

public:
    using ModelBase::ModelBase;

    bool available() const { return m_data->available; }

    // Reads the record's `enabled` field.
    bool screenReaderEnabled() const { return m_data->enabled; }
    void setScreenReaderEnabled(bool enabled);

    bool keyEchoEnabled() const { return m_data->keyEcho; }
    void setKeyEchoEnabled(bool enabled);

    // The rate is returned as stored; this model sets no range on it.
    int speakingRate() const { return m_data->speakingRate; }
    void setSpeakingRate(int rate);

    void notifyAll() override;

signals:
    void availableChanged(bool available);
    void screenReaderEnabledChanged(bool screenReaderEnabled);
    void keyEchoEnabledChanged(bool keyEchoEnabled);
    void speakingRateChanged(int speakingRate);
};

} // namespace orvik::image_configuration::preferences
