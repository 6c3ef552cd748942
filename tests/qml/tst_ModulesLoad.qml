import QtQuick 2.14
import QtTest 1.14
import Orvik 1.0

// Every public control of the modules is created from the resources: a QML error in
// any file, a missing qmldir entry or a missing resource fails here.
TestCase {
    name: "ModulesLoad"
    when: windowShown

    // Some modules reach the singleton CT: created here, it installs its first
    // translation before any test runs.
    readonly property var controller: CT.model

    readonly property var kelmoraControls: [
        "KM_AccessibilityFrame", "KM_BusyIndicator", "KM_BusyIndicatorDots", "KM_Button", "KM_CheckBox",
        "KM_CheckDelegate", "KM_CheckIndicator", "KM_ComboBox", "KM_Dialog", "KM_DialogButtonBox",
        "KM_GroupBox", "KM_IconButton", "KM_Label", "KM_MultiselectComboBox", "KM_Page",
        "KM_PasswordField", "KM_ProgressBar", "KM_RasterImage", "KM_ScalableImage", "KM_ScrollBar",
        "KM_Slider", "KM_SliderWithTextField", "KM_Switch", "KM_TabBar", "KM_TabButton", "KM_Text",
        "KM_TextArea", "KM_TextField", "KM_ToolTip"
    ]
    readonly property var toolControls: [
        "CTButton", "CTCheckBox", "CTComboBox", "CTEncryptedTextField", "CTFormRow", "CTGroupBox", "CTHardwareTestRow",
        "CTHardwareTestTable", "CTHelpButton", "CTHostnameTextField", "CTIPAddressTextField",
        "CTImportExportButton", "CTIndentedLabel", "CTLabel", "CTLabelOptional", "CTLoadSaveButton",
        "CTLocaleSwitch", "CTLocaleSwitchDelegate", "CTMultiselectComboBox", "CTNotificationPopup",
        "CTNotifications", "CTPageButton", "CTPasswordField", "CTProceedDialogRows", "CTRangeTextField", "CTRoundIconButton",
        "CTSlider", "CTSliderTextField", "CTSliderWithTextField", "CTTableHeaderButton",
        "CTTableHeaderSortButton", "CTTableView", "CTTableViewRowDelegate", "CTText", "CTTextField",
        "CTValidityReport"
    ]

    readonly property var windowModules: ({
        "ConfigurationTool.Dialogs": ["CTBasePopup", "CTCustomFieldPreviewDialog", "CTCustomKeyLabelInputPopup", "CTDuplicateFilePopup",
            "CTErasureStandardListPopup", "CTLoadFileDialog", "CTSaveFileDialog"],
        "ConfigurationTool.Panels": ["ButtonsPanel", "FooterPanel", "HeaderPanel", "PagesPanel"],
        "ConfigurationTool.Pages": ["CommunicationPage", "CustomFieldsPage", "DebugPage", "GeneralPage", "HardwareTestsPage",
            "NetworkingPage", "OSPage", "ProcessPage", "ReportPage", "ScrollablePage", "SecurityPage",
            "VerificationPage", "WorkflowPage"],
        "ConfigurationTool.Widgets": ["AccessibilityWidget", "AssetReportWidget", "BootingParamsSerializationWidget",
            "BootingParamsWidget", "CDEjectionWidget", "CardView", "ChromebookHardwareTestsWidget",
            "CustomFieldDelegate", "CustomFieldDelegateDropdown", "CustomFieldDelegateInput",
            "CustomFieldDelegateMultidropdown", "CustomFieldView", "CustomFieldsWidget", "CustomerWidget",
            "FingerprintWidget", "GeneralDeviceView", "GlobalNetworkSettingsWidget", "HardwareTestsWidget",
            "HybridDBSerializationWidget", "ImageInformationWidget", "LocalizationWidget",
            "ManagementConsoleWidget", "NetworkProxyWidget", "NetworkSecurityWidget", "NetworkShareWidget",
            "NetworkingWidget", "NvmeOverFabricsWidget", "OperatorWidget", "PreferencesSerializationWidget",
            "ProcessConnectedDevicesWidget", "ProcessOptionWidget", "ProcessShowMoreWidget",
            "ReportSettingsWidget", "ReportSignatureKeyWidget", "ScreensaverWidget",
            "SecurityControllerWidget", "SecurityDeviceEnrollmentWidget", "SecurityFormatWidget",
            "SecurityOptionWidget", "SecurityPowerWidget", "SecurityTpmWidget", "SoundWidget",
            "UserInterfaceWidget", "VNCRemoteWidget", "VerifSkipSectorWidget", "VerificationWidget",
            "WirelessWidget", "WorkflowEmbeddedWidget", "WorkflowExternalWidget", "WorkflowListWidget",
            "WorkflowOptionsWidget"]
    })

    function test_create_data() {
        var controls = "import QtQuick 2.14; import Kelmora.Controls 1.0;"
        var tool = controls + " import ConfigurationTool.Controls 1.0;"
        var rows = kelmoraControls.map(function (type) { return { tag: type, imports: controls, type: type } })
            .concat(toolControls.map(function (type) { return { tag: type, imports: tool, type: type } }))
        for (var module in windowModules) {
            windowModules[module].forEach(function (type) {
                rows.push({ tag: type, imports: "import QtQuick 2.14; import " + module + " 1.0;", type: type })
            })
        }
        return rows
    }

    function test_create(data) {
        var object = Qt.createQmlObject(data.imports + " " + data.type + " {}", this, data.tag)
        verify(object !== null)
        object.destroy()
    }

    function test_applicationWindow() {
        var window = Qt.createQmlObject("import Kelmora.Controls 1.0; KM_ApplicationWindow {}", this, "window")
        compare(window.font.pixelSize, 13)
        window.destroy()
    }

    function test_styleSingletons() {
        var style = Qt.createQmlObject("import QtQuick 2.14; import Kelmora.Style 1.0;"
                                       + " QtObject { property color accent: Theme.defaultAccentColor;"
                                       + " property int width: Theme.defaultControlWidth;"
                                       + " property color red: Colors.kelmoraRed }", this, "style")
        verify(Qt.colorEqual(style.accent, "#3B5DAB"))
        compare(style.width, 250)
        verify(Qt.colorEqual(style.red, "#D22440"))
        style.destroy()
    }

    function test_icons_data() {
        function icons(folder, names) {
            return names.map(function (name) { return { tag: folder + name, source: "qrc:/" + folder + name + ".svg" } })
        }
        return icons("Kelmora/Controls/Assets/", ["ArrowDownBlue", "ArrowDownGrey", "CheckMarkBlue", "CheckMarkWhite",
                                                  "Close", "ErrorRound", "HideEye", "HorizontalLine", "ShowEye"])
            .concat(icons("Assets/Icons/", ["AddPlus", "Close", "DeleteBin", "Edit", "Error", "Eye", "EyeLarge",
                                            "Failed", "Info", "Success", "Warning", "fromEnd", "fromStart"]))
            .concat(icons("Assets/Images/", ["KelmoraLogo", "KelmoraLogoColour", "KelmoraLogoDotsColour"]))
    }

    function test_icons(data) {
        var image = Qt.createQmlObject("import QtQuick 2.14; Image { asynchronous: false }", this, data.tag)
        image.source = data.source
        tryCompare(image, "status", Image.Ready)
        verify(image.implicitWidth > 0)
        image.destroy()
    }
}
