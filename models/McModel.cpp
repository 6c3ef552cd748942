/*
 * Binds the management console section to QML: host, port, timeout, the local switch, certificate
 * checking, and two encryptable string submodels for the credentials. Hostname, local and
 * validate_remote_certificate are observable fields. Their listeners, registered in the
 * constructor with watch, emit the signals, so their setters only write through. Port and timeout
 * are plain fields whose setter helpers emit. setHostname may also fill the port and the user name
 * from a pasted URL.
 */
#include "McModel.h"

#include <QRegularExpression>

namespace orvik::image_configuration::preferences {

using image_preferences::MCData;

McModel::McModel(MCData *data) : ModelBase(data), m_username(&data->username), m_password(&data->password)
{
    // The section's own listeners run first and may switch validation off, so
    // the certificate flag that QML reads is already the final one.
    watch(&MCData::hostname, [this] {
        emit hostnameChanged(hostname());
        emit allowRemoteCertificateValidationChanged(allowRemoteCertificateValidation());
    });
    watch(&MCData::local, [this] {
        emit localChanged(local());
        emit allowRemoteCertificateValidationChanged(allowRemoteCertificateValidation());
    });
    watch(&MCData::validate_remote_certificate,
          [this] { emit validateRemoteCertificateChanged(validateRemoteCertificate()); });
}

const Restrictions<std::uint32_t> &McModel::timeoutRestrictions()
{
    // Minimum 20, maximum 600, no default value; minTimeout and maxTimeout read these.
    static const Restrictions<std::uint32_t> restrictions{20, 600, std::nullopt};
    return restrictions;
}

QString McModel::hostnameRegEx()
{
    static const QString pattern = QStringLiteral(R"((?:^)"
                                                  R"((?:https?:\/\/)?)"
                                                  R"((?:([^\/?#\[\]:@]+)(?::[^\/?#\[\]@]*)?@)?)"
                                                  R"(((?:[a-zA-Z0-9]|[a-zA-Z0-9][a-zA-Z0-9\-]{0,61}[a-zA-Z0-9]))"
                                                  R"((?:\.(?:[a-zA-Z0-9]|[a-zA-Z0-9][a-zA-Z0-9\-]{0,61}[a-zA-Z0-9]))*))"
                                                  R"((?::([0-9]{1,5}))?)"
                                                  R"((?:\/[^:\/?#\[\]@]*)*)"
                                                  R"((?:\?[^:\/?#\[\]@]+)?)"
                                                  R"((?:#[^:\/?#\[\]@]+)?)"
                                                  R"($))"
                                                  R"(|)"
                                                  R"((?:^\s*$))");
    return pattern;
}

void McModel::setHostname(const QString &text)
{
    // Compiled once per process from the same pattern QML reads through hostnameRegEx.
    static const QRegularExpression expression(hostnameRegEx());
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch()) {
        // Re-emitting the stored host makes the field drop the rejected text.
        emit hostnameChanged(hostname());
        return;
    }

    // The field shows the host alone even when the stored one is unchanged.
    if (!m_data->hostname.set(match.captured(2).toStdString()))
        emit hostnameChanged(hostname());

    // A port outside portRestrictions is ignored here, where setPort would clamp it.
    const QString port = match.captured(3);
    if (!port.isEmpty() && MCData::portRestrictions().contains(port.toUInt()))
        setPort(port);

    const QString user = match.captured(1);
    const auto userLength = static_cast<std::uint32_t>(user.size());
    // A user name outside the length limits, or equal to the current text, leaves the credentials
    // untouched.
    if (!user.isEmpty() && userLength >= minUsernameLength() && userLength <= maxUsernameLength()
        && user != m_username.text()) {
        m_username.setText(user);
        // The stored ciphertext typed as the user changes no value, only the
        // encrypted flag, which has no listener of its own.
        m_username.notifyAll();
    }
}

void McModel::setPort(const QString &text)
{
    // Blank text unsets the port; other text is parsed and clamped, and the signal carries the
    // resulting text even when nothing changed.
    setOptionalNumber(m_data->port, text, MCData::portRestrictions(), this, &McModel::portChanged);
}

void McModel::setTimeout(unsigned int seconds)
{
    // For example, 5 stores 20 and 1000 stores 600, and the signal carries the clamped value so
    // the field is corrected.
    setClamped(m_data->timeout, seconds, timeoutRestrictions(), this, &McModel::timeoutChanged);
}

void McModel::setLocal(bool on)
{
    // No emit here: the listener registered in the constructor signals when the value actually
    // changes.
    writeThrough(m_data->local, on);
}

void McModel::setValidateRemoteCertificate(bool on)
{
    writeThrough(m_data->validate_remote_certificate, on);
}

void McModel::bind(MCData *newData)
{
    // The base switches m_data first. The submodels must be rebound as well, or they would keep
    // reading and writing the old section's credentials.
    ModelBase::bind(newData);
    m_username.bind(&newData->username);
    m_password.bind(&newData->password);
}

void McModel::notifyAll()
{
    emit hostnameChanged(hostname());
    emit portChanged(port());
    emit timeoutChanged(timeout());
    emit localChanged(local());
    emit validateRemoteCertificateChanged(validateRemoteCertificate());
    // The derived flag is included because no listener fires during a full refresh.
    emit allowRemoteCertificateValidationChanged(allowRemoteCertificateValidation());
    m_username.notifyAll();
    m_password.notifyAll();
}

} // namespace orvik::image_configuration::preferences
