#pragma once

#include "ModelBase.h"
#include "ModelSetters.h"

#include <QObject>

#include <cstdint>

namespace orvik::image_configuration::preferences {

// A start-up dialog of the booted product as QML edits it: the focused answer
// (proceed or skip) and the count-down after which it is taken. The properties
// are declared once here; ProceedDialogModelOf implements them for each dialog
// section.
class ProceedDialogModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool timeoutEnabled READ timeoutEnabled WRITE setTimeoutEnabled NOTIFY timeoutEnabledChanged)
    Q_PROPERTY(uint timeout READ timeout WRITE setTimeout RESET resetTimeout NOTIFY timeoutChanged)
    Q_PROPERTY(bool defaultFocusOnProceed READ defaultFocusOnProceed WRITE setDefaultFocusOnProceed NOTIFY
                   defaultFocusOnProceedChanged)
    Q_PROPERTY(uint minTimeout READ minTimeout CONSTANT)
    Q_PROPERTY(uint maxTimeout READ maxTimeout CONSTANT)

public:
    virtual bool timeoutEnabled() const = 0;
    virtual void setTimeoutEnabled(bool enabled) = 0;
    virtual uint timeout() const = 0;
    // A time outside the range becomes the dialog's default time.
    virtual void setTimeout(uint seconds) = 0;
    virtual void resetTimeout() = 0;
    virtual bool defaultFocusOnProceed() const = 0;
    virtual void setDefaultFocusOnProceed(bool proceed) = 0;
    virtual uint minTimeout() const = 0;
    virtual uint maxTimeout() const = 0;

signals:
    void timeoutEnabledChanged(bool timeoutEnabled);
    void timeoutChanged(uint timeout);
    void defaultFocusOnProceedChanged(bool defaultFocusOnProceed);
};

// The dialog models differ only in their section: its time-out child gives
// the range and default of the seconds, and its fields are plain or
// observable. Observable fields announce every change, whoever makes it.
template <typename Section>
class ProceedDialogModelOf : public ProceedDialogModel, public ModelBase<Section>
{
    using Timeout = decltype(Section::timeout);
    using FocusTraits = detail::FieldTraits<decltype(Section::default_focus_on_proceed)>;
    using EnabledTraits = detail::FieldTraits<decltype(Timeout::enabled)>;
    using SecondsTraits = detail::FieldTraits<decltype(Timeout::seconds)>;

public:
    explicit ProceedDialogModelOf(Section *section) : ModelBase<Section>(section)
    {
        if constexpr (FocusTraits::notifies)
            this->watch(&Section::default_focus_on_proceed,
                        [this] { emit defaultFocusOnProceedChanged(defaultFocusOnProceed()); });
        if constexpr (EnabledTraits::notifies)
            this->watch(
                [](Section & dialog) -> auto & { return dialog.timeout.enabled; },
                [this] { emit timeoutEnabledChanged(timeoutEnabled()); });
        if constexpr (SecondsTraits::notifies)
            this->watch(
                [](Section & dialog) -> auto & { return dialog.timeout.seconds; },
                [this] { emit timeoutChanged(timeout()); });
    }

    bool timeoutEnabled() const override { return EnabledTraits::get(this->m_data->timeout.enabled); }
    void setTimeoutEnabled(bool enabled) override
    {
        set(this->m_data->timeout.enabled, enabled, &ProceedDialogModel::timeoutEnabledChanged);
    }

    uint timeout() const override { return SecondsTraits::get(this->m_data->timeout.seconds); }
    void setTimeout(uint seconds) override
    {
        setOrDefault(this->m_data->timeout.seconds, seconds, Timeout::secondsRestrictions(),
                     static_cast<ProceedDialogModel *>(this), &ProceedDialogModel::timeoutChanged);
    }
    void resetTimeout() override { emit timeoutChanged(timeout()); }

    bool defaultFocusOnProceed() const override { return FocusTraits::get(this->m_data->default_focus_on_proceed); }
    void setDefaultFocusOnProceed(bool proceed) override
    {
        set(this->m_data->default_focus_on_proceed, proceed, &ProceedDialogModel::defaultFocusOnProceedChanged);
    }

    uint minTimeout() const override { return Timeout::secondsRestrictions().minimum; }
    uint maxTimeout() const override { return Timeout::secondsRestrictions().maximum; }

    void notifyAll() override
    {
        emit timeoutEnabledChanged(timeoutEnabled());
        emit timeoutChanged(timeout());
        emit defaultFocusOnProceedChanged(defaultFocusOnProceed());
    }

private:
    template <typename F>
    void set(F &field, bool value, void (ProceedDialogModel::*signal)(bool))
    {
        if constexpr (detail::FieldTraits<F>::notifies)
            writeThrough(field, value);
        else
            setPlain(field, value, static_cast<ProceedDialogModel *>(this), signal);
    }
};

} // namespace orvik::image_configuration::preferences
