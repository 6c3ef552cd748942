import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Panels 1.0
import Orvik 1.0

TestCase {
    id: testCase
    name: "HeaderPanel"
    when: windowShown
    visible: true
    width: 1024
    height: 600

    // Reading CT here creates it, and installs its first translation, before any test runs.
    readonly property string startLocale: CT.locale

    Component {
        id: headerComponent
        HeaderPanel { width: testCase.width }
    }

    function cleanup() {
        CT.locale = "en_US"
    }

    function test_manualUrl_data() {
        var written = ["de_DE", "en_US", "es_ES", "fr_FR", "ja_JP"]
        var english = ["hu_HU", "it_IT", "ko_KR", "pl_PL", "pt_BR", "ru_RU", "sk_SK", "zh_CN", "zh_TW"]
        return written.map(function (locale) { return { tag: locale, locale: locale, manual: locale.replace("_", "-") } })
            .concat(english.map(function (locale) { return { tag: locale, locale: locale, manual: "en-US" } }))
    }

    function test_manualUrl(data) {
        var header = createTemporaryObject(headerComponent, testCase)
        compare(header.manualUrl(data.locale), header.makerDownloadServer
                + "/products/erasure/skorvane_configuration_tool/manuals/SKVCT_Manual_" + data.manual + ".pdf")
    }

    // The switch names every language in its own words, whatever the window's language.
    function test_switchShowsTheLanguageName_data() {
        return [
            { tag: "English", locale: "en_US", name: "English" },
            { tag: "German", locale: "de_DE", name: "Deutsch" },
            { tag: "Japanese", locale: "ja_JP", name: "\u65e5\u672c\u8a9e" },
        ]
    }

    function test_switchShowsTheLanguageName(data) {
        var header = createTemporaryObject(headerComponent, testCase)
        CT.locale = data.locale
        compare(CT.locale, data.locale)
        compare(findChild(header, "localeSwitch").text, data.name)
    }

    // Each language's name draws in the font of its own language, so that Han characters
    // take the form its readers know, whatever the window's language.
    function test_languageNamesDrawInTheirOwnLanguagesFont() {
        var header = createTemporaryObject(headerComponent, testCase)
        var localeSwitch = findChild(header, "localeSwitch")
        CT.locale = "ja_JP"
        compare(CT.fontFamily, CT.fontFamilyFor("ja_JP"))

        mouseClick(localeSwitch)
        var list = findChild(localeSwitch, "localeList")
        verify(list)
        tryCompare(list, "count", header.localeCodes.length)
        var families = {}
        for (var row = 0; row < list.count; ++row) {
            list.positionViewAtIndex(row, ListView.Contain)
            list.forceLayout()
            var delegate = list.itemAtIndex(row)
            families[delegate.code] = findChild(delegate, "languageName").font.family
            compare(families[delegate.code], CT.fontFamilyFor(delegate.code), delegate.code)
        }
        keyClick(Qt.Key_Escape)
        verify(families["zh_TW"] !== families["zh_CN"])
        verify(families["ja_JP"] !== families["ko_KR"])
        compare(families["de_DE"], families["en_US"])
    }

    function test_choosingALanguageSwitchesTheWindow() {
        compare(startLocale, "en_US")
        var header = createTemporaryObject(headerComponent, testCase)
        var localeSwitch = findChild(header, "localeSwitch")
        compare(localeSwitch.selectedIndex, 1)

        mouseClick(localeSwitch)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        compare(CT.locale, "de_DE")
        compare(localeSwitch.selectedIndex, 0)
        verify(localeSwitch.activeFocus)
        verify(header.manualUrl(CT.locale).endsWith("SKVCT_Manual_de-DE.pdf"))
    }
}
