#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantMap>

#include <memory>

// What the Qt Quick Tests need to drive widgets against the real controller:
// bootable images made with xorriso at test time, loaded and saved
// synchronously, and files to import or export. Reached from QML as the
// context property "TestImages".
class TestImages : public QObject
{
    Q_OBJECT

public:
    explicit TestImages(QObject *parent = nullptr);

    // A preferences document of XML version `version` (e.g. "4.10") whose
    // "configuration" element holds `configuration`; any other section may be
    // given as XML too.
    Q_INVOKABLE QString preferencesXml(const QString &version, const QString &configuration = {},
                                       const QString &sections = {}) const;
    // An image holding `preferences`; `parts` may give "networkCertificate",
    // "signingKey" and "hybridList" texts, "signingKeyRoom" and a "flexDir"
    // for the container. Images are made once per content.
    Q_INVOKABLE QUrl image(const QString &preferences, const QVariantMap &parts = {});
    // The full-document images shared with the controller tests ("3.5",
    // "4.4", "4.10", "verification-4.10"): every list non-empty, every secret
    // sealed, both certificates and a signing key, workflows in the container.
    // With `plainSecrets` the image's document holds its secrets in plain
    // text, as before its first save.
    Q_INVOKABLE QUrl fullImage(const QString &kind, bool plainSecrets = false);
    // The full document of `kind` as the tool writes it, or with every list
    // empty; ready to be written to a file and imported.
    Q_INVOKABLE QString fullPreferences(const QString &kind, bool emptyLists = false) const;
    // Another full document of `kind`, with other values and rows.
    Q_INVOKABLE QString otherFullPreferences(const QString &kind) const;
    // The full document of `kind` with its Workflow tab invalid.
    Q_INVOKABLE QString invalidWorkflowTabPreferences(const QString &kind) const;
    // What the data layer alone writes for the preference file text `file`
    // imported.
    Q_INVOKABLE QString writtenAsImported(const QString &file) const;
    // Loads `url` into the controller (CT.model) and waits until the window
    // would show it. False when the load was refused.
    Q_INVOKABLE bool load(QObject *model, const QUrl &url);
    // A minimal document of `version`, made and loaded in one call.
    Q_INVOKABLE bool loadVersion(QObject *model, const QString &version, const QString &sections = {});
    // Waits until the controller's running image task (a save) has ended.
    Q_INVOKABLE void finishTask(QObject *model);
    // The preferences section of an image file as written, up to the zero
    // bytes that fill the rest of the section; empty when it cannot be read.
    Q_INVOKABLE QString preferencesOf(const QUrl &image) const;

    // The "processes" element of a manual process: its pages hold nothing
    // that keeps an image from being saved.
    static QString manualProcess();

    // A fresh, empty folder for one test's files.
    Q_INVOKABLE QString folder();
    Q_INVOKABLE QUrl fileUrl(const QString &path) const { return QUrl::fromLocalFile(path); }
    Q_INVOKABLE QString readText(const QString &path) const;
    Q_INVOKABLE bool writeText(const QString &path, const QString &text) const;
    Q_INVOKABLE bool exists(const QString &path) const;
    // The names in a folder, hidden ones too, sorted.
    Q_INVOKABLE QStringList filesIn(const QString &folder) const;

private:
    QTemporaryDir m_root;
    int m_folders = 0;
    QHash<QString, QUrl> m_images;
};
