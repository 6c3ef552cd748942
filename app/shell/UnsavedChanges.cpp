/*
 * Keeps a modified flag by hashing everything a save writes with SHA-256 and comparing that digest
 * with the one taken at the last save. Every signal of a watched object is connected directly to
 * schedule, which restarts a single-shot timer whose timeout runs compareNow. markSaved sets the
 * baseline, and compareNow gives up while the idle callback reports a running task. While a digest
 * is computed, m_comparing keeps watched signals from restarting the timer, so a comparison never
 * schedules another.
 */
#include "UnsavedChanges.h"

#include "BootingParameters.h"
#include "Encryptor.h"
#include "ImagePreferences.h"
#include "ImageSession.h"
#include "Model.h"

#include <QCryptographicHash>
#include <QMetaMethod>
#include <QMetaProperty>

namespace orvik::image_configuration {

namespace {

// Each part with its length, so that bytes cannot move from one part to the
// next unnoticed.
void addPart(QCryptographicHash &hash, const char *bytes, std::size_t size)
{
    // The length goes in as decimal text before a colon: parts "ab" and "c" hash as "2:ab1:c",
    // while "a" and "bc" hash as "1:a2:bc".
    hash.addData(QByteArray::number(static_cast<qulonglong>(size)) + ':');
    hash.addData(bytes, static_cast<int>(size));
}

// size() counts elements, so this is right only for containers of one-byte elements, such as
// QByteArray or a vector of unsigned char.
template <typename Bytes>
void addPart(QCryptographicHash &hash, const Bytes &bytes)
{
    addPart(hash, reinterpret_cast<const char *>(bytes.data()), bytes.size());
}

void addPart(QCryptographicHash &hash, const QString &text)
{
    addPart(hash, text.toUtf8());
}

void addCertificate(QCryptographicHash &hash, const std::optional<CertificateFile> &certificate)
{
    // The presence flag comes first, so a missing certificate differs from one with an empty name
    // and empty data.
    addPart(hash, QByteArray(certificate ? "1" : "0"));
    if (certificate) {
        addPart(hash, certificate->fileName);
        addPart(hash, certificate->data);
    }
}

// Signals come in bursts (a load re-announces every property); one comparison
// after the burst is enough.
constexpr int settleMs = 100;

} // namespace

UnsavedChanges::UnsavedChanges(std::function<ImageSession &()> session, std::function<bool()> idle)
    : m_session(std::move(session)), m_idle(std::move(idle))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(settleMs);
    connect(&m_timer, &QTimer::timeout, this, &UnsavedChanges::compareNow);
}

QByteArray UnsavedChanges::digest(ImageSession &session)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    {
        // The braces end the guard right after toXml, so only the document's XML is produced under
        // it.
        const image_preferences::PlainSecretsForComparison plain;
        addPart(hash, session.document().toXml(Model::toolVersionText()));
    }
    addPart(hash, QByteArray(session.bootConfigurationReadWhole() ? "1" : "0"));
    if (session.bootConfigurationReadWhole()) {
        addPart(hash, session.bootingParameters().serializeLegacyBoot());
        addPart(hash, session.bootingParameters().serializeUefi());
    }
    addPart(hash, session.hybridDatabase());
    addPart(hash, session.privateKey());
    addPart(hash, session.publicKey());
    addPart(hash, QByteArray(session.keyStoredAsRead() ? "1" : "0"));
    addCertificate(hash, session.networkCertificate());
    addCertificate(hash, session.userCertificate());
    for (const auto &entry : session.flexContainer().entries()) {
        addPart(hash, entry.name());
        addPart(hash, entry.data());
    }
    return hash.result();
}

// The set stops the recursion when properties point back at each other and keeps an object from
// being connected twice; destroyed removes it, so a new object at the same address can be watched.
void UnsavedChanges::watch(QObject *object)
{
    if (!object || m_watched.contains(object))
        return;
    m_watched.insert(object);
    connect(object, &QObject::destroyed, this, [this, object] { m_watched.remove(object); });
    const QMetaObject *meta = object->metaObject();
    const int slot = metaObject()->indexOfSlot("schedule()");
    for (int index = QObject::staticMetaObject.methodCount(); index < meta->methodCount(); ++index) {
        if (meta->method(index).methodType() == QMetaMethod::Signal)
            QMetaObject::connect(object, index, this, slot, Qt::DirectConnection);
    }
    for (int index = QObject::staticMetaObject.propertyCount(); index < meta->propertyCount(); ++index) {
        const QMetaProperty property = meta->property(index);
        // Only properties holding a QObject pointer are followed, with the value they hold now; an
        // object put into such a property later is not watched by this call.
        if (QMetaType::typeFlags(property.userType()) & QMetaType::PointerToQObject)
            watch(property.read(object).value<QObject *>());
    }
}

void UnsavedChanges::schedule()
{
    if (!m_comparing)
        m_timer.start();
}

void UnsavedChanges::markSaved()
{
    m_timer.stop();
    m_comparing = true;
    m_saved = digest(m_session());
    m_comparing = false;
    setModified(false);
}

void UnsavedChanges::compareNow()
{
    m_timer.stop();
    // A running task owns the session; the task's end brings another signal.
    if (!m_idle())
        return;
    m_comparing = true;
    const QByteArray now = digest(m_session());
    m_comparing = false;
    setModified(now != m_saved);
}

void UnsavedChanges::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

} // namespace orvik::image_configuration
