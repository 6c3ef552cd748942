/*
 * Declares the aggregate QML talks to: each invokable setter stores the state of one input, the
 * update slots recompute a tab from the inputs already stored, and two slots set the Verification
 * and CustomField tabs directly. Each tab flag is a notifying property read through tabInvalid, so
 * QML bindings refresh on the tab signals.
 */
#pragma once

#include <QObject>

#include <array>

namespace orvik::image_configuration {

// Gathers the validity that each QML widget reports for its inputs into one
// invalid flag per navigation tab, and those into `canSave`. It validates
// nothing itself. Every signal fires only on a real change, and canSaveChanged
// always follows the tab signal that caused it.
class ValidityManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    Q_PROPERTY(bool processTabInvalid READ processTabInvalid NOTIFY processTabInvalidChanged)
    Q_PROPERTY(bool workflowTabInvalid READ workflowTabInvalid NOTIFY workflowTabInvalidChanged)
    Q_PROPERTY(bool securityTabInvalid READ securityTabInvalid NOTIFY securityTabInvalidChanged)
    Q_PROPERTY(bool verificationTabInvalid READ verificationTabInvalid NOTIFY verificationTabInvalidChanged)
    Q_PROPERTY(bool hardwareTestTabInvalid READ hardwareTestTabInvalid NOTIFY hardwareTestTabInvalidChanged)
    Q_PROPERTY(bool customFieldTabInvalid READ customFieldTabInvalid NOTIFY customFieldTabInvalidChanged)
    Q_PROPERTY(bool communicationTabInvalid READ communicationTabInvalid NOTIFY communicationTabInvalidChanged)
    Q_PROPERTY(bool networkingTabInvalid READ networkingTabInvalid NOTIFY networkingTabInvalidChanged)

public:
    // The order of Tab is the order of tabSignals and the index into m_tabInvalid; a new tab needs
    // an entry in both and a larger TabCount.
    enum class Tab { Process, Workflow, Security, Verification, HardwareTest, CustomField, Communication, Networking };

    explicit ValidityManager(QObject *parent = nullptr);

    bool canSave() const { return m_canSave; }
    bool processTabInvalid() const { return tabInvalid(Tab::Process); }
    bool workflowTabInvalid() const { return tabInvalid(Tab::Workflow); }
    bool securityTabInvalid() const { return tabInvalid(Tab::Security); }
    bool verificationTabInvalid() const { return tabInvalid(Tab::Verification); }
    bool hardwareTestTabInvalid() const { return tabInvalid(Tab::HardwareTest); }
    bool customFieldTabInvalid() const { return tabInvalid(Tab::CustomField); }
    bool communicationTabInvalid() const { return tabInvalid(Tab::Communication); }
    bool networkingTabInvalid() const { return tabInvalid(Tab::Networking); }

    // Each setter names one Input: a false report of the HTTP port makes Process invalid and, if
    // no tab was invalid before, turns canSave false.
    Q_INVOKABLE void setChromebookHttpPortValid(bool valid) { setInput(ChromebookHttpPort, valid); }
    Q_INVOKABLE void setChromebookHttpsPortValid(bool valid) { setInput(ChromebookHttpsPort, valid); }
    Q_INVOKABLE void setNvmeOverFabricsTableValid(bool valid) { setInput(NvmeOverFabricsTable, valid); }
    Q_INVOKABLE void setHotplugTimeoutValid(bool valid) { setInput(HotplugTimeout, valid); }
    Q_INVOKABLE void setExternalWorkflowNameValid(bool valid) { setInput(ExternalWorkflowName, valid); }
    Q_INVOKABLE void setEmbeddedWorkflowNameValid(bool valid) { setInput(EmbeddedWorkflowName, valid); }
    Q_INVOKABLE void setPatternValid(bool valid) { setInput(Pattern, valid); }
    Q_INVOKABLE void setHardwareTestNetworkValid(bool valid) { setInput(HardwareTestNetwork, valid); }
    Q_INVOKABLE void setMCHostnameValid(bool valid) { setInput(MCHostname, valid); }
    Q_INVOKABLE void setMCPortValid(bool valid) { setInput(MCPort, valid); }
    Q_INVOKABLE void setMCUsernameValid(bool valid) { setInput(MCUsername, valid); }
    Q_INVOKABLE void setMCPasswordValid(bool valid) { setInput(MCPassword, valid); }
    Q_INVOKABLE void setNetworkShareUsernameValid(bool valid) { setInput(NetworkShareUsername, valid); }
    Q_INVOKABLE void setNetworkSharePasswordValid(bool valid) { setInput(NetworkSharePassword, valid); }
    Q_INVOKABLE void setNetworkShareHostnameValid(bool valid) { setInput(NetworkShareHostname, valid); }
    Q_INVOKABLE void setNetworkSharePathValid(bool valid) { setInput(NetworkSharePath, valid); }
    Q_INVOKABLE void setVNCRemoteRepeaterHostnameValid(bool valid) { setInput(VNCRemoteRepeaterHostname, valid); }
    Q_INVOKABLE void setNetworkingIPAddressValid(bool valid) { setInput(NetworkingIPAddress, valid); }
    Q_INVOKABLE void setNetworkingSubnetMaskValid(bool valid) { setInput(NetworkingSubnetMask, valid); }
    Q_INVOKABLE void setWirelessPasswordValid(bool valid) { setInput(WirelessPassword, valid); }
    Q_INVOKABLE void setNetworkProxyHostnameValid(bool valid) { setInput(NetworkProxyHostname, valid); }
    Q_INVOKABLE void setNetworkProxyPortValid(bool valid) { setInput(NetworkProxyPort, valid); }
    // The two certificate setters feed the Networking tab, like the inputs above them.
    Q_INVOKABLE void setCanSaveCACertificate(bool valid) { setInput(CACertificate, valid); }
    Q_INVOKABLE void setCanSaveUserCertificate(bool valid) { setInput(UserCertificate, valid); }

public slots:
    // It reads only the tab flags, so calling it when no tab has changed emits nothing.
    void updateCanSave();
    // These recompute a tab from inputs already stored; a tab whose result is unchanged emits
    // nothing.
    void updateProcessTabValidity() { updateTab(Tab::Process); }
    void updateWorkflowTabValidity() { updateTab(Tab::Workflow); }
    void updateSecurityTabValidity() { updateTab(Tab::Security); }
    void updateHarwareTestTabValidity() { updateTab(Tab::HardwareTest); }
    // Verification and CustomField appear in no entry of inputTabs, so their flags come only from
    // these two slots; recomputing either from inputs would always give false.
    void setVerificationTabInvalid(bool invalid) { setTab(Tab::Verification, invalid); }
    void setCustomFieldTabInvalid(bool invalid) { setTab(Tab::CustomField, invalid); }
    void updateCommunicationTabValidity() { updateTab(Tab::Communication); }
    void updateNetworkingTabValidity() { updateTab(Tab::Networking); }

signals:
    // The argument is the new canSave value, true when no tab is invalid.
    void canSaveChanged(bool valid);
    void processTabInvalidChanged(bool invalid);
    void workflowTabInvalidChanged(bool invalid);
    void securityTabInvalidChanged(bool invalid);
    void verificationTabInvalidChanged(bool invalid);
    void hardwareTestTabInvalidChanged(bool invalid);
    void customFieldTabInvalidChanged(bool invalid);
    void communicationTabInvalidChanged(bool invalid);
    void networkingTabInvalidChanged(bool invalid);

private:
    // Values index m_inputValid and inputTabs, so a new input needs an entry at the same position
    // of inputTabs; the count assertion catches a missing entry but not a misplaced one.
    enum Input {
        ChromebookHttpPort,
        ChromebookHttpsPort,
        NvmeOverFabricsTable,
        HotplugTimeout,
        ExternalWorkflowName,
        EmbeddedWorkflowName,
        Pattern,
        HardwareTestNetwork,
        MCHostname,
        MCPort,
        MCUsername,
        MCPassword,
        NetworkShareUsername,
        NetworkSharePassword,
        NetworkShareHostname,
        NetworkSharePath,
        VNCRemoteRepeaterHostname,
        NetworkingIPAddress,
        NetworkingSubnetMask,
        WirelessPassword,
        NetworkProxyHostname,
        NetworkProxyPort,
        CACertificate,
        UserCertificate,
        // InputCount stays last: it is the number of inputs, 24, and sizes m_inputValid.
        InputCount
    };
    // Must equal the number of Tab values, 8; the table of tab signals is checked against it.
    static constexpr int TabCount = 8;

    // Reads the stored flag only; it never recomputes.
    bool tabInvalid(Tab tab) const { return m_tabInvalid[static_cast<std::size_t>(tab)]; }
    void setInput(Input input, bool valid);
    // Recomputes a tab from its inputs.
    void updateTab(Tab tab);
    void setTab(Tab tab, bool invalid);

    // True means valid; it has no initializer here, so the constructor fills it with true.
    std::array<bool, InputCount> m_inputValid;
    // True means invalid, the opposite sense to m_inputValid; value-initialized to all false.
    std::array<bool, TabCount> m_tabInvalid{};
    // Starts true, consistent with every tab starting valid.
    bool m_canSave = true;
};

} // namespace orvik::image_configuration
