/*
 * Implements the management-console section: credentials through AuthData, then host, port,
 * address, timeout, and flags for the embedded console and remote certificate validation. The
 * fix-up clamps a present port to 1..65535. Both the fix-up and listeners on hostname and local
 * switch validation off whenever the console cannot present a certificate for its name. What is
 * written depends on the document version.
 */
#include "MCData.h"

#include "XmlFields.h"
#include "XmlOptionalNumber.h"

#include <QAbstractSocket>
#include <QHostAddress>

namespace orvik::image_preferences {

const Restrictions<std::uint32_t> &MCData::portRestrictions()
{
    static const Restrictions<std::uint32_t> restrictions{1, 65535, std::nullopt};
    return restrictions;
}

namespace {

// Length limits handed to AuthData: 3..64 characters for the user name, and 6..64 for the password
// below.
const Restrictions<std::uint32_t> &usernameLength()
{
    static const Restrictions<std::uint32_t> restrictions{3, 64, std::nullopt};
    return restrictions;
}

const Restrictions<std::uint32_t> &passwordLength()
{
    static const Restrictions<std::uint32_t> restrictions{6, 64, std::nullopt};
    return restrictions;
}

} // namespace

MCData::MCData() : Base<MCData>(QString()), AuthData(usernameLength(), passwordLength())
{
}

bool MCData::allowRemoteCertificateValidation() const
{
    if (local.get() || hostname.get() == "localhost")
        return false;
    return QHostAddress(QString::fromStdString(hostname.get())).protocol() != QAbstractSocket::IPv4Protocol;
}

void MCData::enforceCertificateRule()
{
    // This only ever clears the flag; a host that becomes eligible does not turn validation back
    // on.
    if (!allowRemoteCertificateValidation())
        validate_remote_certificate.set(false);
}

void MCData::fixUp()
{
    AuthData::fixUp();
    // An absent port stays absent. A read port of 70000 becomes 65535, and 0 becomes 1.
    if (port)
        port = portRestrictions().clamp(*port);
    // Applies the rule once more to the final hostname and local values, after the credentials and
    // port are settled.
    enforceCertificateRule();
}

void MCData::registerCallbacks()
{
    // A change to either input of the rule reruns it, so editing the host to an IPv4 literal
    // clears validation at once.
    hostname.addListener([this] { enforceCertificateRule(); });
    local.addListener([this] { enforceCertificateRule(); });
}

void MCData::readElement(QXmlStreamReader &reader)
{
    AuthData::readElement(reader);
    // The hostname is set only when the element is present; a missing one keeps the current value.
    if (const auto text = readOptionalTextElement(reader, QStringLiteral("hostname")))
        hostname.set(*text);
    readOptionalUnsignedElementInto(reader, QStringLiteral("port"), port);
    readTextElementInto(reader, QStringLiteral("address"), address);
    readUnsignedElementInto(reader, QStringLiteral("timeout"), timeout);
    parseBoolProperty(reader, QStringLiteral("local"), local, false);
    parseBoolProperty(reader, QStringLiteral("validate_remote_certificate"), validate_remote_certificate, false);
}

void MCData::writeContent(QXmlStreamWriter &writer) const
{
    AuthData::writeContent(writer);
    writeTextElement(writer, QStringLiteral("hostname"), hostname.get(), true);
    writeOptionalUnsignedElement(writer, QStringLiteral("port"), port, true);
    // address is written only for documents below 3.3.0, and local below the line only for
    // documents below 4.6.0.
    writeTextElement(writer, QStringLiteral("address"), address, !documentVersionAtLeast(QStringLiteral("3.3.0")));
    writeUnsignedElement(writer, QStringLiteral("timeout"), timeout, true);
    writeBoolElement(writer, QStringLiteral("local"), local.get(), !documentVersionAtLeast(QStringLiteral("4.6.0")));
    // validate_remote_certificate is written only for documents at 3.8.0 or later.
    writeBoolElement(writer, QStringLiteral("validate_remote_certificate"), validate_remote_certificate.get(),
                     documentVersionAtLeast(QStringLiteral("3.8.0")));
}

} // namespace orvik::image_preferences
