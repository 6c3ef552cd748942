<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AccessibilityWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/AccessibilityWidget.qml" line="+11"/>
        <source>Accessibility</source>
        <translation>Ułatwienia dostępu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Screen reader</source>
        <translation>Czytnik ekranu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Speaking rate</source>
        <translation>Tempo mowy</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Key echo</source>
        <translation>Odczytywanie klawiszy</translation>
    </message>
</context>
<context>
    <name>AssetReportWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/AssetReportWidget.qml" line="+9"/>
        <source>Asset report settings</source>
        <translation>Ustawienia raportu zasobów</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write asset report</source>
        <translation>Zapisuj raport zasobów</translation>
    </message>
</context>
<context>
    <name>AvailableLocaleList</name>
    <message>
        <location filename="../ConfigurationTool/Panels/HeaderPanel.qml" line="+16"/>
        <source>de_DE</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en_US</source>
        <translation>English</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>es_ES</source>
        <translation>Español</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fr_FR</source>
        <translation>Français</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hu_HU</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it_IT</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ja_JP</source>
        <translation>日本語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ko_KR</source>
        <translation>한국어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pl_PL</source>
        <translation>Polski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pt_BR</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ru_RU</source>
        <translation>Русский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sk_SK</source>
        <translation>Slovenčina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zh_CN</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zh_TW</source>
        <translation>繁體中文</translation>
    </message>
</context>
<context>
    <name>BootingParamsSerializationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/BootingParamsSerializationWidget.qml" line="+13"/>
        <source>Booting parameters</source>
        <translation>Parametry rozruchu</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import from folder</source>
        <translation>Importuj z folderu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export to folder</source>
        <translation>Eksportuj do folderu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load from folder</source>
        <translation>Wczytaj z folderu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save to folder</source>
        <translation>Zapisz w folderze</translation>
    </message>
</context>
<context>
    <name>BootingParamsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/BootingParamsWidget.qml" line="+13"/>
        <source>Boot options</source>
        <translation>Opcje rozruchu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preset</source>
        <translation>Ustawienie wstępne</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Command line</source>
        <translation>Wiersz poleceń</translation>
    </message>
</context>
<context>
    <name>ButtonsPanel</name>
    <message>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+60"/>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTUnsavedChangesPopup.qml" line="+53"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Process</source>
        <translation>Proces</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Workflow</source>
        <translation>Przepływ pracy</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+15"/>
        <source>Security</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Verification</source>
        <translation>Weryfikacja</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+8"/>
        <source>Hardware tests</source>
        <translation>Testy sprzętu</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+8"/>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTUnsavedChangesPopup.qml" line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+6"/>
        <source>Custom fields</source>
        <translation>Pola niestandardowe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+9"/>
        <source>Communication</source>
        <translation>Komunikacja</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Networking</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>OS</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
</context>
<context>
    <name>CDEjectionWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CDEjectionWidget.qml" line="+10"/>
        <source>CD ejection</source>
        <translation>Wysuwanie płyty CD</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>After boot-up</source>
        <translation>Po uruchomieniu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>After completed erasure</source>
        <translation>Po zakończeniu wymazywania</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>After report sending/saving</source>
        <translation>Po wysłaniu/zapisaniu raportu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>At shutdown</source>
        <translation>Przy wyłączaniu</translation>
    </message>
</context>
<context>
    <name>CTBatteryDischargeTestRow</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTBatteryDischargeTestRow.qml" line="+13"/>
        <source>Battery discharge</source>
        <translation>Rozładowanie baterii</translation>
    </message>
</context>
<context>
    <name>CTBatteryTestRow</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTBatteryTestRow.qml" line="+12"/>
        <source>Battery capacity</source>
        <translation>Pojemność baterii</translation>
    </message>
</context>
<context>
    <name>CTCustomFieldPreviewDialog</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTCustomFieldPreviewDialog.qml" line="+42"/>
        <source>Custom fields form preview</source>
        <translation>Podgląd formularza pól niestandardowych</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Per drive fields</source>
        <translation>Pola dla każdego dysku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global fields</source>
        <translation>Pola globalne</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Close preview</source>
        <translation>Zamknij podgląd</translation>
    </message>
</context>
<context>
    <name>CTCustomKeyLabelInputPopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTCustomKeyLabelInputPopup.qml" line="+28"/>
        <source>Input a label for the signing key in the field below. If the field is left empty, a unique label will be generated automatically.</source>
        <translation>Wpisz etykietę klucza podpisującego w polu poniżej. Jeśli pole pozostanie puste, unikatowa etykieta zostanie wygenerowana automatycznie.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CTDuplicateFilePopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTDuplicateFilePopup.qml" line="+34"/>
        <source>Replacing workflow &quot;%1&quot;?</source>
        <translation>Zastąpić przepływ pracy „%1”?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another workflow with the same name already exists. Replacing it will overwrite its content.</source>
        <translation>Istnieje już inny przepływ pracy o tej samej nazwie. Zastąpienie go nadpisze jego zawartość.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
</context>
<context>
    <name>CTEncryptedTextField</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTEncryptedTextField.qml" line="+16"/>
        <source>encrypted data</source>
        <translation>dane zaszyfrowane</translation>
    </message>
</context>
<context>
    <name>CTErasureStandardListPopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTErasureStandardListPopup.qml" line="+46"/>
        <source>Configure verification standards</source>
        <translation>Konfiguruj standardy weryfikacji</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Configure erasure standards</source>
        <translation>Konfiguruj standardy wymazywania</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>CTHardwareTestTable</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTHardwareTestTable.qml" line="+58"/>
        <source>Select hardware tests</source>
        <translation>Wybierz testy sprzętu</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Required</source>
        <translation>Wymagany</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pass thresholds</source>
        <translation>Progi zaliczenia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
</context>
<context>
    <name>CTHelpButton</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTHelpButton.qml" line="+8"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>CTItem</name>
    <message>
        <location filename="../app/shell/CTItem.cpp" line="+35"/>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>CTLabelOptional</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTLabelOptional.qml" line="+15"/>
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
</context>
<context>
    <name>CTLoadFileDialog</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTLoadFileDialog.qml" line="+7"/>
        <source>Select Kelmora Skorvane ISO Image</source>
        <translation>Wybierz obraz ISO Kelmora Skorvane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISO files</source>
        <translation>Pliki ISO</translation>
    </message>
</context>
<context>
    <name>CTProceedDialogRows</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTProceedDialogRows.qml" line="+29"/>
        <source>Yes, proceed</source>
        <translation>Tak, kontynuuj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No, skip</source>
        <translation>Nie, pomiń</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Timeout (seconds)</source>
        <translation>Limit czasu (sekundy)</translation>
    </message>
</context>
<context>
    <name>CTSaveFileDialog</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTSaveFileDialog.qml" line="+7"/>
        <source>Save Kelmora Skorvane ISO Image</source>
        <translation>Zapisz obraz ISO Kelmora Skorvane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISO files</source>
        <translation>Pliki ISO</translation>
    </message>
</context>
<context>
    <name>CTTableHeaderSortButton</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTTableHeaderSortButton.qml" line="+60"/>
        <source>Click to sort column in descending order</source>
        <translation>Kliknij, aby posortować kolumnę malejąco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to sort column in ascending order</source>
        <translation>Kliknij, aby posortować kolumnę rosnąco</translation>
    </message>
</context>
<context>
    <name>CTUnsavedChangesPopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTUnsavedChangesPopup.qml" line="-9"/>
        <source>The image cannot be saved while it is being loaded or saved.</source>
        <translation>Nie można zapisać obrazu podczas jego wczytywania lub zapisywania.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The image cannot be saved while these pages hold invalid settings: %1</source>
        <translation>Nie można zapisać obrazu, dopóki te strony zawierają nieprawidłowe ustawienia: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Save the changes to &quot;%1&quot;?</source>
        <translation>Zapisać zmiany w „%1”?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The image has changes that are not saved yet. Unless you save them, they are lost.</source>
        <translation>Obraz zawiera zmiany, które nie zostały jeszcze zapisane. Jeśli ich nie zapiszesz, zostaną utracone.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>ChromebookHardwareTestsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ChromebookHardwareTestsWidget.qml" line="+24"/>
        <source>Chromebook hardware test settings</source>
        <translation>Ustawienia testów sprzętu Chromebooka</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>CPU</source>
        <translation>Procesor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display</source>
        <translation>Wyświetlacz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Pointer device</source>
        <translation>Urządzenie wskazujące</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Webcam</source>
        <translation>Kamera internetowa</translation>
    </message>
</context>
<context>
    <name>CustomFieldDelegate</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldDelegate.qml" line="+64"/>
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
</context>
<context>
    <name>CustomFieldDelegateInput</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldDelegateInput.qml" line="+21"/>
        <source>Hint: %1</source>
        <translation>Podpowiedź: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Regular expression: %1</source>
        <translation>Wyrażenie regularne: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid regular expression: %1</source>
        <translation>Nieprawidłowe wyrażenie regularne: %1</translation>
    </message>
</context>
<context>
    <name>CustomFieldRowDelegate</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldRowDelegate.qml" line="+92"/>
        <source>Textfield</source>
        <translation>Pole tekstowe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Droplist</source>
        <translation>Lista rozwijana</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multidroplist</source>
        <translation>Lista rozwijana wielokrotnego wyboru</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Default value must not be empty</source>
        <translation>Wartość domyślna nie może być pusta</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Edit the values</source>
        <translation>Edytuj wartości</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview the dropdown</source>
        <translation>Podgląd listy rozwijanej</translation>
    </message>
</context>
<context>
    <name>CustomFieldView</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldView.qml" line="+130"/>
        <source>No custom fields configured.</source>
        <translation>Nie skonfigurowano pól niestandardowych.</translation>
    </message>
</context>
<context>
    <name>CustomFieldsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldsWidget.qml" line="+66"/>
        <source>Custom fields</source>
        <translation>Pola niestandardowe</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Check how the operator
will see the form</source>
        <translation>Sprawdź, jak operator
zobaczy formularz</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field name</source>
        <translation>Nazwa pola</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Values</source>
        <translation>Wartości</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Required</source>
        <translation>Wymagane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Per
connected
device</source>
        <translation>Dla każdego
podłączonego
urządzenia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Locked</source>
        <translation>Zablokowane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regular expression</source>
        <translation>Wyrażenie regularne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Separate values with a comma.
Set the default value by adding a
&quot;~&quot; directly after it e.g. first value,
second value~,third value</source>
        <translation>Oddziel wartości przecinkami.
Aby ustawić wartość domyślną, dodaj
„~” bezpośrednio po niej, np. pierwsza wartość,
druga wartość~,trzecia wartość</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show in Custom Fields Editor (Velt Workflow)</source>
        <translation>Pokaż w edytorze pól niestandardowych (Velt Workflow)</translation>
    </message>
</context>
<context>
    <name>CustomerWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomerWidget.qml" line="+5"/>
        <source>Customer details</source>
        <translation>Dane klienta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Customer name</source>
        <translation>Nazwa klienta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Customer location</source>
        <translation>Lokalizacja klienta</translation>
    </message>
</context>
<context>
    <name>ErasureConsoleTypes</name>
    <message>
        <location filename="../models/ErasureConsoleModel.cpp" line="+19"/>
        <source>Local user interface</source>
        <translation>Lokalny interfejs użytkownika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelmora Management Console remote</source>
        <translation>Zdalnie z Kelmora Management Console</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Job specification</source>
        <translation>Specyfikacja zadania</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Combined (Management Console and Local UI)</source>
        <translation>Łączony (Management Console i interfejs lokalny)</translation>
    </message>
</context>
<context>
    <name>FileImportExportBox</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/FileImportExportBox.qml" line="+30"/>
        <source>Import from file</source>
        <translation>Importuj z pliku</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export to file</source>
        <translation>Eksportuj do pliku</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save file</source>
        <translation>Zapisz plik</translation>
    </message>
</context>
<context>
    <name>FingerprintWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/FingerprintWidget.qml" line="+13"/>
        <source>Fingerprint settings</source>
        <translation>Ustawienia odcisku cyfrowego</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write fingerprint</source>
        <translation>Zapisuj odcisk cyfrowy</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Location (sector)</source>
        <translation>Położenie (sektor)</translation>
    </message>
</context>
<context>
    <name>FooterPanel</name>
    <message>
        <location filename="../ConfigurationTool/Panels/FooterPanel.qml" line="+34"/>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
</context>
<context>
    <name>GeneralDeviceView</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/GeneralDeviceView.qml" line="+10"/>
        <source>Device view</source>
        <translation>Widok urządzeń</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device view by default</source>
        <translation>Domyślny widok urządzeń</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
</context>
<context>
    <name>GlobalNetworkSettingsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/GlobalNetworkSettingsWidget.qml" line="+13"/>
        <source>Global network settings</source>
        <translation>Globalne ustawienia sieci</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable network entirely</source>
        <translation>Całkowicie wyłącz sieć</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Enable SSH connections</source>
        <translation>Zezwalaj na połączenia SSH</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Report network information</source>
        <translation>Raportuj informacje o sieci</translation>
    </message>
</context>
<context>
    <name>HardwareTestsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/HardwareTestsWidget.qml" line="+36"/>
        <source>Hardware test settings</source>
        <translation>Ustawienia testów sprzętu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>BIOS logo</source>
        <translation>Logo BIOS</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CPU</source>
        <translation>Procesor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display</source>
        <translation>Wyświetlacz</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Compact</source>
        <translation>Kompaktowa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full size</source>
        <translation>Pełnowymiarowa</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Motherboard</source>
        <translation>Płyta główna</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Optional IP addresses to ping</source>
        <translation>Opcjonalne adresy IP do pingowania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter optional IP addresses to ping separated by a space</source>
        <translation>Wpisz opcjonalne adresy IP do pingowania, oddzielone spacją</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Optical drive</source>
        <translation>Napęd optyczny</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+69"/>
        <source>Write</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+69"/>
        <source>Read</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Blank</source>
        <translation>Czyszczenie płyty</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PC speaker</source>
        <translation>Głośnik systemowy PC</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pointer device</source>
        <translation>Urządzenie wskazujące</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SIM presence</source>
        <translation>Obecność karty SIM</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Speaker</source>
        <translation>Głośnik</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Touchscreen</source>
        <translation>Ekran dotykowy</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>USB ports</source>
        <translation>Porty USB</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Webcam</source>
        <translation>Kamera internetowa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
</context>
<context>
    <name>HeaderPanel</name>
    <message>
        <location filename="../ConfigurationTool/Panels/HeaderPanel.qml" line="+49"/>
        <source>%1 Configuration Tool | %2</source>
        <translation>Narzędzie konfiguracyjne %1 | %2</translation>
    </message>
</context>
<context>
    <name>HybridDBSerializationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/HybridDBSerializationWidget.qml" line="+6"/>
        <source>List of hybrid drives</source>
        <translation>Lista dysków hybrydowych</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files</source>
        <translation>Pliki tekstowe</translation>
    </message>
</context>
<context>
    <name>ImageInformationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ImageInformationWidget.qml" line="+9"/>
        <source>Image information</source>
        <translation>Informacje o obrazie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Product version</source>
        <translation>Wersja produktu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Licensed to</source>
        <translation>Licencjobiorca</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Usage description</source>
        <translation>Opis zastosowania</translation>
    </message>
</context>
<context>
    <name>InputValidatorErrors</name>
    <message>
        <location filename="../Assets/Libs/Auth.js" line="+11"/>
        <source>Please enter at least %1 characters</source>
        <translation>Wpisz co najmniej %1 znaków</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter no more than %1 characters</source>
        <translation>Wpisz nie więcej niż %1 znaków</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Password should be left empty for empty username</source>
        <translation>Przy pustej nazwie użytkownika hasło powinno pozostać puste</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldRowDelegate.qml" line="-84"/>
        <location filename="../ConfigurationTool/Widgets/NvmeOverFabricsWidget.qml" line="+151"/>
        <location filename="../ConfigurationTool/Widgets/ProcessConnectedDevicesWidget.qml" line="+28"/>
        <source>Please use unique values</source>
        <translation>Użyj unikatowych wartości</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Widgets/WorkflowEmbeddedWidget.qml" line="+84"/>
        <location filename="../Assets/Libs/Common.js" line="+19"/>
        <source>This field is required</source>
        <translation>To pole jest wymagane</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Widgets/FingerprintWidget.qml" line="+13"/>
        <location filename="../Assets/Libs/Common.js" line="+4"/>
        <source>Please enter a valid number</source>
        <translation>Wpisz prawidłową liczbę</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../Assets/Libs/Common.js" line="+8"/>
        <source>Please enter a value between %1 and %2</source>
        <translation>Wpisz wartość z zakresu od %1 do %2</translation>
    </message>
</context>
<context>
    <name>KM_MultiselectComboBox</name>
    <message>
        <location filename="../Kelmora/Controls/KM_MultiselectComboBox.qml" line="+24"/>
        <source>%1 item(s) selected</source>
        <translation>Wybrane elementy: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No item selected</source>
        <translation>Nie wybrano żadnego elementu</translation>
    </message>
</context>
<context>
    <name>KM_PasswordField</name>
    <message>
        <location filename="../Kelmora/Controls/KM_PasswordField.qml" line="+22"/>
        <source>%1 visible</source>
        <translation>%1 widoczne</translation>
    </message>
</context>
<context>
    <name>KeyboardLayouts</name>
    <message>
        <location filename="../app/shell/ProductTables.cpp" line="+26"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+12"/>
        <source>Belgian</source>
        <translation>Belgijski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese</source>
        <translation>Chiński</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Danish</source>
        <translation>Duński</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English (United Kingdom)</source>
        <translation>Angielski (Wielka Brytania)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>English (United States)</source>
        <translation>Angielski (Stany Zjednoczone)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>Finnish</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French (Canada)</source>
        <translation>Francuski (Kanada)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French (Switzerland)</source>
        <translation>Francuski (Szwajcaria)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German (Switzerland)</source>
        <translation>Niemiecki (Szwajcaria)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian</source>
        <translation>Węgierski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norwegian</source>
        <translation>Norweski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese (Brazil)</source>
        <translation>Portugalski (Brazylia)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish (Latin American)</source>
        <translation>Hiszpański (Ameryka Łacińska)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak</source>
        <translation>Słowacki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
</context>
<context>
    <name>LocalizationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/LocalizationWidget.qml" line="+10"/>
        <source>Localization settings</source>
        <translation>Ustawienia regionalne</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Keyboard layout</source>
        <translation>Układ klawiatury</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>UTC offset</source>
        <translation>Przesunięcie względem UTC</translation>
    </message>
</context>
<context>
    <name>ManagementConsoleWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ManagementConsoleWidget.qml" line="+16"/>
        <source>Kelmora Management Console</source>
        <translation>Kelmora Management Console</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Embedded</source>
        <translation>Wbudowana</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>External</source>
        <translation>Zewnętrzna</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hostname / IP</source>
        <translation>Nazwa hosta / IP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>Wpisz prawidłową nazwę hosta lub adres IPv4</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>https</source>
        <translation>https</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Timeout (seconds)</source>
        <translation>Limit czasu (sekundy)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Do not validate the remote certificate</source>
        <translation>Nie sprawdzaj certyfikatu zdalnego</translation>
    </message>
</context>
<context>
    <name>NetworkProxyWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkProxyWidget.qml" line="+15"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>Wpisz prawidłową nazwę hosta lub adres IPv4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy</source>
        <translation>Serwer proxy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hostname / IP</source>
        <translation>Nazwa hosta / IP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
</context>
<context>
    <name>NetworkSecurityWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkSecurityWidget.qml" line="+21"/>
        <source>IEEE 802.1x authentication</source>
        <translation>Uwierzytelnianie IEEE 802.1x</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>CA certificate</source>
        <translation>Certyfikat CA</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CA certificate filename</source>
        <translation>Nazwa pliku certyfikatu CA</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Image contains no CA certificate</source>
        <translation>Obraz nie zawiera certyfikatu CA</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+56"/>
        <source>Upload</source>
        <translation>Wgraj</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+56"/>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Protocol</source>
        <translation>Protokół</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Identity</source>
        <translation>Tożsamość</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Private key and user certificate</source>
        <translation>Klucz prywatny i certyfikat użytkownika</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Image contains no private key and user certificate</source>
        <translation>Obraz nie zawiera klucza prywatnego ani certyfikatu użytkownika</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Private key password</source>
        <translation>Hasło klucza prywatnego</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+10"/>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+10"/>
        <source>Certificate files</source>
        <translation>Pliki certyfikatów</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+10"/>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
</context>
<context>
    <name>NetworkShareWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkShareWidget.qml" line="+22"/>
        <source>Network share</source>
        <translation>Udział sieciowy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hostname / IP</source>
        <translation>Nazwa hosta / IP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>Wpisz prawidłową nazwę hosta lub adres IPv4</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Domain</source>
        <translation>Domena</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Protocol</source>
        <translation>Protokół</translation>
    </message>
</context>
<context>
    <name>NetworkingWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkingWidget.qml" line="+21"/>
        <source>Networking</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wired enabled</source>
        <translation>Sieć przewodowa włączona</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>dhcp</source>
        <translation>dhcp</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Interface selection</source>
        <translation>Wybór interfejsu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First suitable interface</source>
        <translation>Pierwszy odpowiedni interfejs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loop until connect to TLV</source>
        <translation>Ponawiaj do połączenia z TLV</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Subnet mask</source>
        <translation>Maska podsieci</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Default gateway</source>
        <translation>Brama domyślna</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>dns1</source>
        <translation>dns1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>dns2</source>
        <translation>dns2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Vlan</source>
        <translation>Vlan</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <location filename="../app/session/ImageTasks.cpp" line="+38"/>
        <source>Failed loading a valid Kelmora Skorvane image from %1 (%2)</source>
        <translation>Nie udało się wczytać prawidłowego obrazu Kelmora Skorvane z %1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="+178"/>
        <source>insufficient file permissions</source>
        <translation>niewystarczające uprawnienia do pliku</translation>
    </message>
    <message>
        <location filename="../app/session/ImageTasks.cpp" line="+13"/>
        <source>Failed loading a valid Kelmora Skorvane image from %1</source>
        <translation>Nie udało się wczytać prawidłowego obrazu Kelmora Skorvane z %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Loading image...</source>
        <translation>Wczytywanie obrazu...</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="-66"/>
        <source>Kelmora Skorvane images prior to 6.10.0 are no longer supported</source>
        <translation>Obrazy Kelmora Skorvane w wersji starszej niż 6.10.0 nie są już obsługiwane</translation>
    </message>
    <message>
        <location filename="../app/session/ImageTasks.cpp" line="+60"/>
        <source>Successfully loaded a Kelmora Skorvane image from %1</source>
        <translation>Pomyślnie wczytano obraz Kelmora Skorvane z %1</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Failed to save Kelmora Skorvane image to %1 (%2)</source>
        <translation>Nie udało się zapisać obrazu Kelmora Skorvane w %1 (%2)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Saving image...</source>
        <translation>Zapisywanie obrazu...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The image has been successfully saved as %1</source>
        <translation>Obraz został pomyślnie zapisany jako %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The image file is no longer there: another program deleted or moved it after it was loaded.</source>
        <translation>Pliku obrazu już nie ma: inny program usunął go lub przeniósł po jego wczytaniu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file lies in a shared folder where only its owner may replace it.</source>
        <translation>Plik znajduje się w folderze współdzielonym, w którym tylko jego właściciel może go zastąpić.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chosen file is a symbolic link to a file that does not exist.</source>
        <translation>Wybrany plik jest dowiązaniem symbolicznym do pliku, który nie istnieje.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed saving the image!</source>
        <translation>Nie udało się zapisać obrazu!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed saving the image! Imported data have exceeded the maximum size limit.</source>
        <translation>Nie udało się zapisać obrazu! Zaimportowane dane przekroczyły maksymalny dopuszczalny rozmiar.</translation>
    </message>
    <message>
        <location filename="../app/exchange/BootParametersExchange.cpp" line="+90"/>
        <source>Failed to import boot parameters from %1</source>
        <translation>Nie udało się zaimportować parametrów rozruchu z %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Boot parameters have been successfully imported from %1</source>
        <translation>Parametry rozruchu zostały pomyślnie zaimportowane z %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed to export boot parameters to %1 (%2)</source>
        <translation>Nie udało się wyeksportować parametrów rozruchu do %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Boot parameters have been successfully exported to %1</source>
        <translation>Parametry rozruchu zostały pomyślnie wyeksportowane do %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/CertificateExchange.cpp" line="+37"/>
        <source>Failed to load network certificate from %1 (%2)</source>
        <translation>Nie udało się wczytać certyfikatu sieciowego z %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to export network certificate to %1 (%2)</source>
        <translation>Nie udało się wyeksportować certyfikatu sieciowego do %1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unsupported certificate format</source>
        <translation>nieobsługiwany format certyfikatu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the image has no room for it</source>
        <translation>w obrazie brakuje na niego miejsca</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Invalid network certificate file size (%1 bytes)! No more than %2 bytes are expected.</source>
        <translation>Nieprawidłowy rozmiar pliku certyfikatu sieciowego (%1 B)! Dopuszczalne jest najwyżej %2 B.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+35"/>
        <source>Successfully loaded a network certificate from %1</source>
        <translation>Pomyślnie wczytano certyfikat sieciowy z %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the image holds no such certificate</source>
        <translation>obraz nie zawiera takiego certyfikatu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully exported a network certificate to %1</source>
        <translation>Pomyślnie wyeksportowano certyfikat sieciowy do %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="+21"/>
        <source>the link leads to no file</source>
        <translation>dowiązanie nie prowadzi do żadnego pliku</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the folder does not exist</source>
        <translation>folder nie istnieje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a symbolic link</source>
        <translation>%1 jest dowiązaniem symbolicznym</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a regular file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 belongs to another user</source>
        <translation>%1 należy do innego użytkownika</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>there is not enough free space on the disk</source>
        <translation>na dysku nie ma wystarczającej ilości wolnego miejsca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another program changed %1 during the export</source>
        <translation>inny program zmienił %1 podczas eksportu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file system refused the write</source>
        <translation>system plików odmówił zapisu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>it contains a section marker of the image</source>
        <translation>zawiera znacznik sekcji obrazu</translation>
    </message>
    <message>
        <location filename="../app/exchange/HybridDatabaseExchange.cpp" line="+26"/>
        <source>Failed to import hybrid database from %1 (%2)</source>
        <translation>Nie udało się zaimportować bazy dysków hybrydowych z %1 (%2)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Invalid hybrid database file size (%1 bytes)! No more than %2 bytes are expected.</source>
        <translation>Nieprawidłowy rozmiar pliku bazy dysków hybrydowych (%1 B)! Dopuszczalne jest najwyżej %2 B.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Successfully loaded a hybrid database from %1</source>
        <translation>Pomyślnie wczytano bazę dysków hybrydowych z %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to export a hybrid database to %1 (%2)</source>
        <translation>Nie udało się wyeksportować bazy dysków hybrydowych do %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Successfully exported a hybrid database to %1</source>
        <translation>Pomyślnie wyeksportowano bazę dysków hybrydowych do %1</translation>
    </message>
    <message>
        <location filename="../app/shell/ModelDocumentProperties.cpp" line="+212"/>
        <source>The verification percentage was modified based on the selected erasure standard minimum requirements</source>
        <translation>Procent weryfikacji został dostosowany do minimalnych wymagań wybranego standardu wymazywania</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The verification percentage was set to the selected erasure standard default value</source>
        <translation>Procent weryfikacji ustawiono na wartość domyślną wybranego standardu wymazywania</translation>
    </message>
    <message>
        <location filename="../app/exchange/PreferencesExchange.cpp" line="+33"/>
        <source>Failed to import configuration from %1 (%2)</source>
        <translation>Nie udało się zaimportować konfiguracji z %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to export configuration to %1 (%2)</source>
        <translation>Nie udało się wyeksportować konfiguracji do %1 (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the configuration is too large for the image</source>
        <translation>konfiguracja jest za duża dla obrazu</translation>
    </message>
    <message>
        <location line="+90"/>
        <location filename="../app/exchange/WorkflowExchange.cpp" line="+187"/>
        <source>another image was opened meanwhile</source>
        <translation>w międzyczasie otwarto inny obraz</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Configuration has been successfully imported from %1</source>
        <translation>Konfiguracja została pomyślnie zaimportowana z %1</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>The file %1 contains no Kelmora Skorvane configuration!</source>
        <translation>Plik %1 nie zawiera konfiguracji Kelmora Skorvane!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed importing configuration: integrity compromised!</source>
        <translation>Nie udało się zaimportować konfiguracji: naruszona integralność!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Importing preferences from a different version of Kelmora Skorvane is not allowed!</source>
        <translation>Importowanie preferencji z innej wersji Kelmora Skorvane jest niedozwolone!</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Configuration has been successfully exported to %1</source>
        <translation>Konfiguracja została pomyślnie wyeksportowana do %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/ReportSignatureKeys.cpp" line="+80"/>
        <source>No new report signature key: no folder was chosen for the key pair. The image&apos;s key is unchanged.</source>
        <translation>Brak nowego klucza podpisu raportów: nie wybrano folderu dla pary kluczy. Klucz obrazu pozostaje bez zmian.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report signature key generation failed</source>
        <translation>Nie udało się wygenerować klucza podpisu raportów</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No new report signature key: the key pair could not be written to %1 (%2). The image&apos;s key is unchanged.</source>
        <translation>Brak nowego klucza podpisu raportów: nie udało się zapisać pary kluczy w %1 (%2). Klucz obrazu pozostaje bez zmian.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The key file is invalid and cannot be uploaded!</source>
        <translation>Plik klucza jest nieprawidłowy i nie może zostać wgrany!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unsupported key size (%1 bits)! Allowed size is between %2 and %3 bits.</source>
        <translation>Nieobsługiwany rozmiar klucza (%1 bitów)! Dozwolony rozmiar to od %2 do %3 bitów.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Successfully loaded a signing key from %1</source>
        <translation>Pomyślnie wczytano klucz podpisujący z %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Successfully exported the report signature key pair to %1</source>
        <translation>Pomyślnie wyeksportowano parę kluczy podpisu raportu do %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+15"/>
        <source>Report signature export failed</source>
        <translation>Nie udało się wyeksportować podpisu raportów</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Failed to export the report signature key pair to %1 (%2)</source>
        <translation>Nie udało się wyeksportować pary kluczy podpisu raportów do %1 (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Failed to export the report signature key to %1 (%2)</source>
        <translation>Nie udało się wyeksportować klucza podpisu raportów do %1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/exchange/WorkflowExchange.cpp" line="-159"/>
        <source>Invalid workflow file %1 (%2)</source>
        <translation>Nieprawidłowy plik przepływu pracy %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import a workflow file from %1 (%2)</source>
        <translation>Nie udało się zaimportować pliku przepływu pracy z %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to export a workflow file</source>
        <translation>Nie udało się wyeksportować pliku przepływu pracy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is no JSON document</source>
        <translation>nie jest dokumentem JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it names no workflow</source>
        <translation>nie podaje nazwy przepływu pracy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the image cannot keep a workflow of that name</source>
        <translation>obraz nie może przechować przepływu pracy o tej nazwie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is larger than the image can hold</source>
        <translation>jest większy, niż obraz może pomieścić</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>the image keeps no workflows</source>
        <translation>obraz nie przechowuje przepływów pracy</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Successfully imported a workflow file from %1</source>
        <translation>Pomyślnie zaimportowano plik przepływu pracy z %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not able to export multiple workflows at the same time</source>
        <translation>Nie można wyeksportować kilku przepływów pracy jednocześnie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed to export a workflow file to %1 (%2)</source>
        <translation>Nie udało się wyeksportować pliku przepływu pracy do %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Successfully exported a workflow file to %1</source>
        <translation>Pomyślnie wyeksportowano plik przepływu pracy do %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="-15"/>
        <source>it is not a regular file</source>
        <translation>nie jest to zwykły plik</translation>
    </message>
    <message>
        <location filename="../app/exchange/StoredNames.cpp" line="+56"/>
        <source>its name holds a character the image cannot keep</source>
        <translation>jego nazwa zawiera znak, którego obraz nie może przechować</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>its name is too long for the image</source>
        <translation>jego nazwa jest za długa dla obrazu</translation>
    </message>
    <message>
        <location filename="../app/session/ImageTasks.cpp" line="-49"/>
        <source>There is not enough free space on the disk.</source>
        <translation>Na dysku nie ma wystarczającej ilości wolnego miejsca.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large for this file system.</source>
        <translation>Plik jest za duży dla tego systemu plików.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A text holds a marker that the image reserves for its own use.</source>
        <translation>Tekst zawiera znacznik zarezerwowany przez obraz na własny użytek.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A text is too long for its place in the image.</source>
        <translation>Tekst jest za długi dla swojego miejsca w obrazie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The image file was changed by another program after it was loaded.</source>
        <translation>Plik obrazu został zmieniony przez inny program po jego wczytaniu.</translation>
    </message>
</context>
<context>
    <name>NvmeOverFabricsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NvmeOverFabricsWidget.qml" line="-118"/>
        <source>NVMe over Fabrics (NVMe-oF) connections</source>
        <translation>Połączenia NVMe over Fabrics (NVMe-oF)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>Protokół</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target IP</source>
        <translation>IP celu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target Port</source>
        <translation>Port celu</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>RDMA (RoCEv2)</source>
        <translation>RDMA (RoCEv2)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>Wpisz prawidłową nazwę hosta lub adres IPv4</translation>
    </message>
</context>
<context>
    <name>OperatorWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/OperatorWidget.qml" line="+5"/>
        <source>Operator details</source>
        <translation>Dane operatora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erasure provider</source>
        <translation>Usługodawca wymazywania</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erasure technician</source>
        <translation>Technik wymazywania</translation>
    </message>
</context>
<context>
    <name>PreferencesSerializationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/PreferencesSerializationWidget.qml" line="+6"/>
        <source>Configuration import/export</source>
        <translation>Import/eksport konfiguracji</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XML files</source>
        <translation>Pliki XML</translation>
    </message>
</context>
<context>
    <name>ProcessConnectedDevicesWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ProcessConnectedDevicesWidget.qml" line="+10"/>
        <source>Connected devices</source>
        <translation>Podłączone urządzenia</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Report per connected device</source>
        <translation>Raport dla każdego podłączonego urządzenia</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hotplug</source>
        <translation>Podłączanie bez wyłączania (hotplug)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Timeout (seconds)</source>
        <translation>Limit czasu (sekundy)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Chromebook support</source>
        <translation>Obsługa Chromebooków</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTTP port</source>
        <translation>Port HTTP</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>HTTPS port</source>
        <translation>Port HTTPS</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>NVMe over Fabrics (NVMe-oF) support</source>
        <translation>Obsługa NVMe over Fabrics (NVMe-oF)</translation>
    </message>
</context>
<context>
    <name>ProcessOptionWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ProcessOptionWidget.qml" line="+37"/>
        <source>Process options</source>
        <translation>Opcje procesu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Process</source>
        <translation>Proces</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Automatic report backup</source>
        <translation>Automatyczna kopia zapasowa raportów</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lock the screensaver</source>
        <translation>Blokuj wygaszacz ekranu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Post-process action</source>
        <translation>Działanie po zakończeniu procesu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restart, after process</source>
        <translation>Uruchom ponownie po procesie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restart, after successful process</source>
        <translation>Uruchom ponownie po udanym procesie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shutdown, after process</source>
        <translation>Wyłącz po procesie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shutdown, after successful process</source>
        <translation>Wyłącz po udanym procesie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Process control</source>
        <translation>Sterowanie procesem</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remote monitoring</source>
        <translation>Zdalne monitorowanie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto connect</source>
        <translation>Łącz automatycznie</translation>
    </message>
</context>
<context>
    <name>ProcessShowMoreWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ProcessShowMoreWidget.qml" line="+9"/>
        <source>Show more</source>
        <translation>Pokaż więcej</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show drive partitions</source>
        <translation>Pokaż partycje dysków</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show removable flash devices</source>
        <translation>Pokaż wymienne urządzenia flash</translation>
    </message>
</context>
<context>
    <name>ProcessTypes</name>
    <message>
        <location filename="../app/shell/ProductTables.cpp" line="+9"/>
        <source>Workflow</source>
        <translation>Przepływ pracy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semi-automatic</source>
        <translation>Półautomatyczny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual</source>
        <translation>Ręczny</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../Kelmora/Controls/KM_DialogButtonBox.qml" line="+11"/>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
</context>
<context>
    <name>ReportDetailsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ReportDetailsWidget.qml" line="+43"/>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
</context>
<context>
    <name>ReportSettingsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ReportSettingsWidget.qml" line="+11"/>
        <source>Report settings</source>
        <translation>Ustawienia raportu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Report format by default</source>
        <translation>Domyślny format raportu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Report view by default</source>
        <translation>Domyślny widok raportu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Advanced</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Locked</source>
        <translation>Zablokowany</translation>
    </message>
</context>
<context>
    <name>ReportSignatureKeyWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ReportSignatureKeyWidget.qml" line="+18"/>
        <source>Report digital signature key</source>
        <translation>Klucz podpisu cyfrowego raportów</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Custom key label</source>
        <translation>Własna etykieta klucza</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Image contains no custom key</source>
        <translation>Obraz nie zawiera własnego klucza</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>enter label</source>
        <translation>wpisz etykietę</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Upload</source>
        <translation>Wgraj</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
</context>
<context>
    <name>ScreensaverWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ScreensaverWidget.qml" line="+12"/>
        <source>Screensaver settings</source>
        <translation>Ustawienia wygaszacza ekranu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Timeout (seconds)</source>
        <translation>Limit czasu (sekundy)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Notification of exceptions</source>
        <translation>Powiadamianie o wyjątkach</translation>
    </message>
</context>
<context>
    <name>SecurityControllerWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityControllerWidget.qml" line="+15"/>
        <source>Storage controller options</source>
        <translation>Opcje kontrolera pamięci masowej</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logical disk (RAID)</source>
        <translation>Dysk logiczny (RAID)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reconfigure controller mode</source>
        <translation>Zmień konfigurację trybu kontrolera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning! Turning on this option improves the access to the physical drives allowing a higher erasure success rate. But it can also result in irreversible data loss, reconfiguring the controller mode may prevent recovering data from the drives. Activating this setting may also reboot the machine.</source>
        <translation>Ostrzeżenie! Włączenie tej opcji poprawia dostęp do dysków fizycznych, co zwiększa skuteczność wymazywania. Może jednak spowodować nieodwracalną utratę danych: zmiana konfiguracji trybu kontrolera może uniemożliwić odzyskanie danych z dysków. Włączenie tego ustawienia może też spowodować ponowne uruchomienie komputera.</translation>
    </message>
</context>
<context>
    <name>SecurityDeviceEnrollmentWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityDeviceEnrollmentWidget.qml" line="+10"/>
        <source>Device enrollment detection</source>
        <translation>Wykrywanie rejestracji urządzenia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Persistent software</source>
        <translation>Oprogramowanie trwałe</translation>
    </message>
</context>
<context>
    <name>SecurityFormatWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityFormatWidget.qml" line="+10"/>
        <source>Format settings</source>
        <translation>Ustawienia formatowania</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Format drive after erasure</source>
        <translation>Formatuj dysk po wymazaniu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File system type</source>
        <translation>Typ systemu plików</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>exFAT</source>
        <translation>exFAT</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FAT32</source>
        <translation>FAT32</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>NTFS</source>
        <translation>NTFS</translation>
    </message>
</context>
<context>
    <name>SecurityOptionWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityOptionWidget.qml" line="+27"/>
        <source>Warning: the purpose of write errors threshold is to stop the erasure if write errors are detected. If write errors happen the erasure will fail, whether the threshold is enabled or disabled: the threshold simply allows the erasure to fail quickly. Disabling the threshold (or setting high values) may result in erasures lasting for entire days and failing in the end.</source>
        <translation>Ostrzeżenie: próg błędów zapisu służy do przerwania wymazywania po wykryciu błędów zapisu. Jeśli wystąpią błędy zapisu, wymazywanie zakończy się niepowodzeniem niezależnie od tego, czy próg jest włączony, czy wyłączony: próg pozwala jedynie szybciej zakończyć je niepowodzeniem. Wyłączenie progu (lub ustawienie wysokich wartości) może sprawić, że wymazywanie będzie trwało całymi dniami i ostatecznie zakończy się niepowodzeniem.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: the purpose of read errors threshold is to stop the verification if read errors are detected. If read errors happen the verification will fail, whether the threshold is enabled or disabled: the threshold simply allows the verification to fail quickly. Disabling the threshold (or setting high values) may result in verifications lasting for entire days and failing in the end.</source>
        <translation>Ostrzeżenie: próg błędów odczytu służy do przerwania weryfikacji po wykryciu błędów odczytu. Jeśli wystąpią błędy odczytu, weryfikacja zakończy się niepowodzeniem niezależnie od tego, czy próg jest włączony, czy wyłączony: próg pozwala jedynie szybciej zakończyć ją niepowodzeniem. Wyłączenie progu (lub ustawienie wysokich wartości) może sprawić, że weryfikacja będzie trwała całymi dniami i ostatecznie zakończy się niepowodzeniem.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Security options</source>
        <translation>Opcje bezpieczeństwa</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Fail threshold</source>
        <translation>Próg niepowodzenia</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Verification standard</source>
        <translation>Standard weryfikacji</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Erasure standard</source>
        <translation>Standard wymazywania</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Overwriting pattern type</source>
        <translation>Typ wzorca nadpisywania</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Static</source>
        <translation>Statyczny</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aperiodic random</source>
        <translation>Losowy nieokresowy</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pattern</source>
        <translation>Wzorzec</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Action if erasure is not possible</source>
        <translation>Działanie, gdy wymazanie nie jest możliwe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interrupt process</source>
        <translation>Przerwij proces</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue process and report failure</source>
        <translation>Kontynuuj proces i zgłoś niepowodzenie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enforce Kelmora SSD method on SSDs</source>
        <translation>Wymuszaj metodę Kelmora SSD na dyskach SSD</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enable fallback from NIST Purge to NIST Clear</source>
        <translation>Zezwalaj na przejście z NIST Purge na NIST Clear</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use WRITE SAME command</source>
        <translation>Używaj polecenia WRITE SAME</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fail process if write errors</source>
        <translation>Przerwij proces przy błędach zapisu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fail process if read errors</source>
        <translation>Przerwij proces przy błędach odczytu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove hidden areas</source>
        <translation>Usuń obszary ukryte</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Erase remapped sectors</source>
        <translation>Wymaż sektory realokowane</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Fail erasure if the number is too high</source>
        <translation>Uznaj wymazywanie za nieudane, gdy liczba jest zbyt duża</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fail erasure if unsuccessful</source>
        <translation>Uznaj wymazywanie za nieudane w razie niepowodzenia</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fail process if the speed is too low</source>
        <translation>Przerwij proces, gdy prędkość jest zbyt niska</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(MB/s)</source>
        <translation>(MB/s)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fail process by timeout (hours)</source>
        <translation>Przerwij proces po przekroczeniu czasu (godziny)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Be mindful that activating this setting can result in bricked drives if the process times out during a firmware-based erasure command.</source>
        <translation>Pamiętaj, że włączenie tego ustawienia może trwale uszkodzić dyski, jeśli limit czasu procesu upłynie podczas polecenia wymazywania wykonywanego przez oprogramowanie układowe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Execute self-tests on drives</source>
        <translation>Wykonaj autotesty dysków</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Short</source>
        <translation>Krótki</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conveyance</source>
        <translation>Transportowy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Extended</source>
        <translation>Rozszerzony</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fail process if unsuccessful</source>
        <translation>Przerwij proces w razie niepowodzenia</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Verification level</source>
        <translation>Poziom weryfikacji</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Simultaneous operations limit</source>
        <translation>Limit jednoczesnych operacji</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disable block SID authentication</source>
        <translation>Wyłącz uwierzytelnianie Block SID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning! Turning on this option can result in a machine reboot before the user disables the Block SID Authentication.</source>
        <translation>Ostrzeżenie! Włączenie tej opcji może spowodować ponowne uruchomienie komputera, zanim użytkownik wyłączy uwierzytelnianie Block SID.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Preserve recovery partition</source>
        <translation>Zachowaj partycję odzyskiwania</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Resume erasure if interrupted</source>
        <translation>Wznów przerwane wymazywanie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lock the verification settings</source>
        <translation>Zablokuj ustawienia weryfikacji</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lock the erasure settings</source>
        <translation>Zablokuj ustawienia wymazywania</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Estimate the remaining drive life</source>
        <translation>Szacuj pozostały czas życia dysku</translation>
    </message>
</context>
<context>
    <name>SecurityPowerWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityPowerWidget.qml" line="+9"/>
        <source>Power saving settings</source>
        <translation>Ustawienia oszczędzania energii</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spin down idle disks</source>
        <translation>Zatrzymuj bezczynne dyski</translation>
    </message>
</context>
<context>
    <name>SecurityTpmWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityTpmWidget.qml" line="+10"/>
        <source>Trusted Platform Module</source>
        <translation>Trusted Platform Module</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear TPM at startup</source>
        <translation>Wyczyść moduł TPM przy uruchomieniu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Turning on this option can result in irreversible data damage, a cleared TPM may prevent recovering data from the drive, be careful! This can also result in a machine reboot.</source>
        <translation>Ostrzeżenie: włączenie tej opcji może spowodować nieodwracalne uszkodzenie danych, a wyczyszczony moduł TPM może uniemożliwić odzyskanie danych z dysku, zachowaj ostrożność! Może to też spowodować ponowne uruchomienie komputera.</translation>
    </message>
</context>
<context>
    <name>SoundWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SoundWidget.qml" line="+9"/>
        <source>Sound settings</source>
        <translation>Ustawienia dźwięku</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
</context>
<context>
    <name>UserInterfaceWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/UserInterfaceWidget.qml" line="+11"/>
        <source>User interface settings</source>
        <translation>Ustawienia interfejsu użytkownika</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scaling</source>
        <translation>Skalowanie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected scaling may not necessarily be applied, it depends on the display resolution of the machine.</source>
        <translation>Wybrane skalowanie nie musi zostać zastosowane, zależy to od rozdzielczości ekranu komputera.</translation>
    </message>
</context>
<context>
    <name>VNCRemoteWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/VNCRemoteWidget.qml" line="+15"/>
        <source>VNC remote control</source>
        <translation>Zdalne sterowanie VNC</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VNC Viewer</source>
        <translation>VNC Viewer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>VNC Repeater</source>
        <translation>VNC Repeater</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hostname / IP</source>
        <translation>Nazwa hosta / IP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>Wpisz prawidłową nazwę hosta lub adres IPv4</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
</context>
<context>
    <name>VerifSkipSectorWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/VerifSkipSectorWidget.qml" line="+37"/>
        <source>Sector ranges to exclude from verification</source>
        <translation>Zakresy sektorów wyłączone z weryfikacji</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Asset report takes sectors 0 - 199
Fingerprint report uses by default sector 200</source>
        <translation>Raport zasobów zajmuje sektory 0 - 199
Raport odcisku cyfrowego domyślnie używa sektora 200</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Counting from the end of the drive</source>
        <translation>Licząc od końca dysku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counting from the beginning of the drive</source>
        <translation>Licząc od początku dysku</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Range start must be closer to disk start than the range end</source>
        <translation>Początek zakresu musi być bliżej początku dysku niż koniec zakresu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range end must be closer to disk end than the range start</source>
        <translation>Koniec zakresu musi być bliżej końca dysku niż początek zakresu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The range overlaps with another range</source>
        <translation>Zakres nakłada się na inny zakres</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>First sector of range</source>
        <translation>Pierwszy sektor zakresu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Last sector of range</source>
        <translation>Ostatni sektor zakresu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
</context>
<context>
    <name>VerificationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/VerificationWidget.qml" line="+12"/>
        <source>Verification settings</source>
        <translation>Ustawienia weryfikacji</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select drives randomly</source>
        <translation>Wybieraj dyski losowo</translation>
    </message>
</context>
<context>
    <name>WirelessWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WirelessWidget.qml" line="+26"/>
        <source>Please enter %1 (64-bit WEP), %2 (128-bit WEP), %3 (152-bit WEP) or %4 (256-bit WEP) characters</source>
        <translation>Wpisz %1 (64-bitowy WEP), %2 (128-bitowy WEP), %3 (152-bitowy WEP) lub %4 (256-bitowy WEP) znaków</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter between %1 and %2 characters</source>
        <translation>Wpisz od %1 do %2 znaków</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wireless</source>
        <translation>Sieć bezprzewodowa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wireless enabled</source>
        <translation>Sieć bezprzewodowa włączona</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Encryption type</source>
        <translation>Typ szyfrowania</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hidden SSID</source>
        <translation>Ukryty SSID</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wlan SSID</source>
        <translation>SSID sieci WLAN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
</context>
<context>
    <name>WorkflowEmbeddedWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowEmbeddedWidget.qml" line="-58"/>
        <source>Embedded workflow</source>
        <translation>Wbudowany przepływ pracy</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Workflows</source>
        <translation>Przepływy pracy</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import from file</source>
        <translation>Importuj z pliku</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export to file</source>
        <translation>Eksportuj do pliku</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Main workflow</source>
        <translation>Główny przepływ pracy</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Text files</source>
        <translation>Pliki tekstowe</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Save file</source>
        <translation>Zapisz plik</translation>
    </message>
</context>
<context>
    <name>WorkflowExternalWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowExternalWidget.qml" line="+17"/>
        <source>External workflow</source>
        <translation>Zewnętrzny przepływ pracy</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Load default workflow</source>
        <translation>Wczytaj domyślny przepływ pracy</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load workflow by name</source>
        <translation>Wczytaj przepływ pracy według nazwy</translation>
    </message>
</context>
<context>
    <name>WorkflowListWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowListWidget.qml" line="+30"/>
        <source>Workflow name</source>
        <translation>Nazwa przepływu pracy</translation>
    </message>
</context>
<context>
    <name>WorkflowOptionsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowOptionsWidget.qml" line="+14"/>
        <source>Workflow options</source>
        <translation>Opcje przepływu pracy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Workflow container</source>
        <translation>Źródło przepływu pracy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kelmora Management Console</source>
        <translation>Kelmora Management Console</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../ConfigurationTool/main.qml" line="+36"/>
        <source>Kelmora Quenlow Configuration Tool</source>
        <translation>Narzędzie konfiguracyjne Kelmora Quenlow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelmora Skorvane Configuration Tool</source>
        <translation>Narzędzie konfiguracyjne Kelmora Skorvane</translation>
    </message>
</context>
<context>
    <name>orvik::image_configuration::preferences::NetworkSecurityModel</name>
    <message>
        <location filename="../models/NetworkSecurityModel.cpp" line="+14"/>
        <source>PEAPv0/EAP-MSCHAPv2</source>
        <translation>PEAPv0/EAP-MSCHAPv2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EAP-TLS</source>
        <translation>EAP-TLS</translation>
    </message>
</context>
<context>
    <name>orvik::image_configuration::preferences::NetworkShareModel</name>
    <message>
        <location filename="../models/NetworkShareModel.cpp" line="+15"/>
        <source>smb</source>
        <translation>smb</translation>
    </message>
</context>
<context>
    <name>orvik::image_configuration::preferences::WorkflowModel</name>
    <message>
        <location filename="../models/WorkflowModel.cpp" line="+23"/>
        <source>Kelmora Management Console</source>
        <translation>Kelmora Management Console</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ISO image</source>
        <translation>Obraz ISO</translation>
    </message>
</context>
</TS>
