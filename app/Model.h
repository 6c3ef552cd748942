#pragma once

#include "CertificateFile.h"
#include "FlexContainer.h"
#include "StringOptionsModel.h"
#include "ValidityManager.h"
#include "XmlVersion.h"
#include "XmlVersionModel.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QUrl;

namespace orvik {
class IImage;
class ImagePreferences;
class BootingParameters;
} // namespace orvik

namespace orvik::image_configuration {

struct LoadedImage;

// The controller behind "CT.model": owns the open image, the preferences
// document being edited, what travels with it in the image, and one editing
// model per document section. Image load and save run on a pool thread; the
// models, the document and every member are only touched by the GUI thread
// outside those tasks.
class Model : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageLoaded)
    Q_PROPERTY(bool hasPendingImage READ hasPendingImage NOTIFY pendingImageChanged)
    Q_PROPERTY(bool hasReportSignatureKey READ hasReportSignatureKey NOTIFY reportSignatureKeyChanged)
    Q_PROPERTY(QString networkSecurityCertificateFileName READ networkSecurityCertificateFileName NOTIFY
                   networkSecurityCertificateFileNameChanged)
    Q_PROPERTY(bool hasUserCertificate READ hasUserCertificate NOTIFY userCertificateChanged)
    Q_PROPERTY(QString userCertificateFileName READ userCertificateFileName NOTIFY userCertificateFileNameChanged)
    Q_PROPERTY(orvik::image_configuration::ValidityManager *validity READ validity CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::XmlVersionModel *version READ version NOTIFY versionChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString productVersion READ productVersion NOTIFY productVersionChanged)
    Q_PROPERTY(QStringList processes READ processes NOTIFY processesChanged)
    Q_PROPERTY(int selectedProcessId READ selectedProcessId NOTIFY selectedProcessTypeIdChanged)
    Q_PROPERTY(int selectedProcessIdx READ selectedProcessIdx WRITE setSelectedProcessIdx NOTIFY selectedProcessTypeIdxChanged)
    Q_PROPERTY(QStringList locales READ locales CONSTANT)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)
    Q_PROPERTY(QStringList keyboardLayouts READ keyboardLayouts NOTIFY keyboardLayoutsChanged)
    Q_PROPERTY(QString kbdLayout READ kbdLayout WRITE setKbdLayout NOTIFY kbdLayoutChanged)
    Q_PROPERTY(bool verifierMode READ verifierMode NOTIFY verifierModeChanged)

public:
    explicit Model(QObject *parent = nullptr);
    ~Model() override;

    static QString toolVersionText();

    bool hasImage() const { return m_image != nullptr; }
    bool hasPendingImage() const { return m_pending; }
    bool hasReportSignatureKey() const { return !m_privateKey.empty(); }
    QString networkSecurityCertificateFileName() const;
    bool hasUserCertificate() const;
    QString userCertificateFileName() const;
    ValidityManager *validity() { return &m_validity; }
    preferences::XmlVersionModel *version() { return &m_versionModel; }

    // What the open document says of the image and the product it boots.
    QString description() const;
    void setDescription(const QString &description);
    QString productVersion() const;
    bool verifierMode() const;
    // The process types the document allows, in type order, translated; the
    // index counts among those only.
    QStringList processes() const;
    int selectedProcessId() const;
    int selectedProcessIdx() const;
    void setSelectedProcessIdx(int index);
    // The product's language and keyboard layout. Reading a choice the tables do
    // not know selects the default ("en_US", "us") in the document.
    QStringList locales() const;
    QString locale();
    void setLocale(const QString &languageName);
    QStringList keyboardLayouts() const;
    QString kbdLayout();
    void setKbdLayout(const QString &name);

    Q_INVOKABLE void load(const QUrl &imageUrl);
    Q_INVOKABLE void save();
    Q_INVOKABLE void saveAs(const QUrl &imageUrl);
    // Whole numbers typed as text: only the canonical decimal form of an
    // unsigned 64-bit value counts.
    Q_INVOKABLE bool isQuint64(const QString &text) const;
    Q_INVOKABLE qulonglong toQuint64(const QString &text) const;

public slots:
    // The translated lists follow the window's language.
    void localize();

signals:
    void imageLoaded();
    void pendingImageChanged(bool hasPendingImage);
    void keyboardLayoutsChanged(const QStringList &layouts);
    void processesChanged(const QStringList &names);
    void reportSignatureKeyChanged(bool reportSignatureKey);
    void versionChanged();
    void descriptionChanged(const QString &description);
    void productVersionChanged(const QString &productVersion);
    void networkSecurityCertificateFileNameChanged(const QString &fileName);
    void userCertificateChanged(bool hasCertificate);
    void userCertificateFileNameChanged(const QString &fileName);
    void selectedProcessTypeIdChanged(int typeId);
    void selectedProcessTypeIdxChanged(int typeIdx);
    void localeChanged(const QString &locale);
    void kbdLayoutChanged(const QString &kbdLayout);
    void verifierModeChanged(bool verifierMode);
    void errorMessageRequested(const QString &message);
    void infoMessageRequested(const QString &message);
    void successMessageRequested(const QString &message);
    void warningMessageRequested(const QString &message);
    void busyMessageRequested(const QString &message, const QString &messageId);
    void busyMessageDismissed(const QString &messageId, bool immediate);

private:
    void onTaskStarted();
    void onTaskFinished();

    void bindModels();
    void refreshModels();
    void initModels();
    void watchProcessType();
    void announceProcessType();
    std::vector<int> allowedProcessTypes() const;

    // Load road: the task reads everything into a LoadedImage, which the GUI
    // thread then adopts in one step.
    std::shared_ptr<LoadedImage> loadImage(const QUrl &url, const QString &messageId);
    std::shared_ptr<LoadedImage> openImage(const QString &path, const QString &messageId);
    bool isFileReadable(const QString &path, const char *errorFormat);
    bool isSupportedVersion(const ImagePreferences &document);
    void finishLoad();
    void adopt(LoadedImage &loaded);
    void announceAdoptedState();

    // Save road.
    bool isFileWritable(const QString &path, const char *errorFormat);
    void doSave(const std::optional<std::string> &path);
    void saveTask(const std::optional<std::string> &path);
    bool saveFlexContainer();
    void writeSections();
    void writeHybridDatabase();
    void writeSectionContent(int key, const std::vector<unsigned char> &content);
    void writeImageFile(const std::optional<std::string> &path);
    void reportSaveFailure(const char *reason);
    std::string imagePathUtf8() const;

    std::vector<std::uint8_t> reportSigningKeyBytes() const;
    std::vector<std::uint8_t> networkCertificateBytes() const;

    std::shared_ptr<IImage> m_image;
    bool m_pending = false;
    ValidityManager m_validity;
    flexible_container::FlexContainer m_flexContainer;
    // Only a container read whole from the image may be written back over it.
    bool m_flexContainerLoaded = false;
    std::unique_ptr<ImagePreferences> m_document;
    image_preferences::XmlVersion m_xmlVersion;
    std::unique_ptr<BootingParameters> m_bootingParameters;
    bool m_bootConfigurationReadWhole = false;
    std::vector<std::uint8_t> m_hybridDatabase;
    std::vector<std::uint8_t> m_privateKey;
    bool m_keyStoredAsRead = false;
    std::optional<CertificateFile> m_networkCertificate;
    std::optional<CertificateFile> m_userCertificate;

    // The section models, in the order they are bound and refreshed.
    preferences::XmlVersionModel m_versionModel;
    preferences::StringOptionsModel m_layouts;
    preferences::StringOptionsModel m_locales;

    QFutureWatcher<void> m_watcher;
    QFuture<std::shared_ptr<LoadedImage>> m_loadTask;
};

} // namespace orvik::image_configuration
