#pragma once

#include "BootSectionRoom.h"
#include "ModelBase.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

namespace orvik::image_configuration {

// The image's boot menu as QML edits it: the entries (presets), the entry that
// boots by default, the custom entry's kernel command line and the memory-test
// value. Every edit keeps both configurations within their sections, so no
// save fails for what is typed here.
class BootingParamsModel : public QObject, public ModelBase<BootingParameters>
{
    Q_OBJECT
    Q_PROPERTY(QStringList modes READ modes NOTIFY modesChanged)
    Q_PROPERTY(int customModeId READ customModeId NOTIFY customModeIdChanged)
    Q_PROPERTY(int selectedModeId READ selectedModeId WRITE setSelectedModeId NOTIFY selectedModeIdChanged)
    Q_PROPERTY(uint memtest READ memtest WRITE setMemtest RESET resetMemtest NOTIFY memtestChanged)
    Q_PROPERTY(
        QString customCommandLine READ customCommandLine WRITE setCustomCommandLine NOTIFY customCommandLineChanged)
    Q_PROPERTY(uint maxCustomCommandLineLength READ maxCustomCommandLineLength NOTIFY maxCustomCommandLineLengthChanged)
    Q_PROPERTY(bool editable READ editable NOTIFY editableChanged)
    Q_PROPERTY(uint minMemtest READ minMemtest CONSTANT)
    Q_PROPERTY(uint maxMemtest READ maxMemtest CONSTANT)
    Q_PROPERTY(uint defMemtest READ defMemtest CONSTANT)

public:
    // A missing custom entry reads differently from no selection, so that the
    // command line is never enabled when neither exists.
    static constexpr int noCustomMode = -2;
    static constexpr int noSelection = -1;

    BootingParamsModel(BootingParameters *parameters, std::uint32_t *memtestField);

    // `memtestField` is the document's copy of the memory-test value. Computes
    // the command line's limit; announces nothing. A configuration that was not
    // read whole is shown but not edited: a rebuild of it would lose options.
    void bind(BootingParameters *parameters, std::uint32_t *memtestField, BootSectionRoom room, bool editable);
    // The same document field and sections, another configuration.
    void bind(BootingParameters *parameters) override;
    void notifyAll() override;

    QStringList modes() const;
    int customModeId() const;
    int selectedModeId() const;
    uint memtest() const;
    QString customCommandLine() const;
    uint maxCustomCommandLineLength() const;
    bool editable() const { return m_editable; }
    static uint minMemtest();
    static uint maxMemtest();
    static uint defMemtest() { return 17; }

    void setSelectedModeId(int id);
    // Clamped to minMemtest..maxMemtest: a longer number would not fit the
    // room the command line's limit was computed for.
    void setMemtest(uint value);
    void resetMemtest();
    // A text that would not fit the image's sections, or that would carry a
    // section marker into them, is refused and the stored line re-announced.
    void setCustomCommandLine(const QString &text);

signals:
    void modesChanged(const QStringList &modes);
    void customModeIdChanged(int customModeId);
    void selectedModeIdChanged(int selectedModeId);
    void memtestChanged(uint memtest);
    void customCommandLineChanged(const QString &customCommandLine);
    void maxCustomCommandLineLengthChanged(uint maxCustomCommandLineLength);
    void editableChanged(bool editable);

private:
    bool fitsSections(const std::string &commandLine) const;

    std::uint32_t *m_memtestField;
    BootSectionRoom m_room;
    std::optional<uint> m_maxCustomCommandLineLength;
    bool m_editable = true;
};

} // namespace orvik::image_configuration
