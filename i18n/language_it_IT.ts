<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AccessibilityWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/AccessibilityWidget.qml" line="+11"/>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Screen reader</source>
        <translation>Lettore dello schermo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Speaking rate</source>
        <translation>Velocità della voce</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Key echo</source>
        <translation>Eco dei tasti</translation>
    </message>
</context>
<context>
    <name>AssetReportWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/AssetReportWidget.qml" line="+9"/>
        <source>Asset report settings</source>
        <translation>Impostazioni del report di inventario</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write asset report</source>
        <translation>Scrivi report di inventario</translation>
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
        <translation>Parametri di avvio</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import from folder</source>
        <translation>Importa da cartella</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export to folder</source>
        <translation>Esporta in cartella</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load from folder</source>
        <translation>Carica da cartella</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save to folder</source>
        <translation>Salva in cartella</translation>
    </message>
</context>
<context>
    <name>BootingParamsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/BootingParamsWidget.qml" line="+13"/>
        <source>Boot options</source>
        <translation>Opzioni di avvio</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preset</source>
        <translation>Preimpostazione</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Command line</source>
        <translation>Riga di comando</translation>
    </message>
</context>
<context>
    <name>ButtonsPanel</name>
    <message>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+60"/>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTUnsavedChangesPopup.qml" line="+53"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Process</source>
        <translation>Processo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Workflow</source>
        <translation>Flusso di lavoro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+15"/>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Verification</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+8"/>
        <source>Hardware tests</source>
        <translation>Test hardware</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+8"/>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTUnsavedChangesPopup.qml" line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+6"/>
        <source>Custom fields</source>
        <translation>Campi personalizzati</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+9"/>
        <source>Communication</source>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Networking</source>
        <translation>Rete</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>OS</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
</context>
<context>
    <name>CDEjectionWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CDEjectionWidget.qml" line="+10"/>
        <source>CD ejection</source>
        <translation>Espulsione del CD</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>After boot-up</source>
        <translation>Dopo l&apos;avvio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>After completed erasure</source>
        <translation>Al termine della cancellazione</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>After report sending/saving</source>
        <translation>Dopo l&apos;invio o il salvataggio del report</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>At shutdown</source>
        <translation>All&apos;arresto</translation>
    </message>
</context>
<context>
    <name>CTBatteryDischargeTestRow</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTBatteryDischargeTestRow.qml" line="+13"/>
        <source>Battery discharge</source>
        <translation>Scarica della batteria</translation>
    </message>
</context>
<context>
    <name>CTBatteryTestRow</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTBatteryTestRow.qml" line="+12"/>
        <source>Battery capacity</source>
        <translation>Capacità della batteria</translation>
    </message>
</context>
<context>
    <name>CTCustomFieldPreviewDialog</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTCustomFieldPreviewDialog.qml" line="+42"/>
        <source>Custom fields form preview</source>
        <translation>Anteprima del modulo dei campi personalizzati</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Per drive fields</source>
        <translation>Campi per unità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global fields</source>
        <translation>Campi globali</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Close preview</source>
        <translation>Chiudi anteprima</translation>
    </message>
</context>
<context>
    <name>CTCustomKeyLabelInputPopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTCustomKeyLabelInputPopup.qml" line="+28"/>
        <source>Input a label for the signing key in the field below. If the field is left empty, a unique label will be generated automatically.</source>
        <translation>Inserire un&apos;etichetta per la chiave di firma nel campo sottostante. Se il campo resta vuoto, verrà generata automaticamente un&apos;etichetta univoca.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Sostituire il flusso di lavoro &quot;%1&quot;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another workflow with the same name already exists. Replacing it will overwrite its content.</source>
        <translation>Esiste già un altro flusso di lavoro con lo stesso nome. Sostituendolo, il suo contenuto verrà sovrascritto.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
</context>
<context>
    <name>CTEncryptedTextField</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTEncryptedTextField.qml" line="+16"/>
        <source>encrypted data</source>
        <translation>dati crittografati</translation>
    </message>
</context>
<context>
    <name>CTErasureStandardListPopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTErasureStandardListPopup.qml" line="+46"/>
        <source>Configure verification standards</source>
        <translation>Configura standard di verifica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Configure erasure standards</source>
        <translation>Configura standard di cancellazione</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CTHardwareTestTable</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTHardwareTestTable.qml" line="+58"/>
        <source>Select hardware tests</source>
        <translation>Seleziona test hardware</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Required</source>
        <translation>Obbligatorio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pass thresholds</source>
        <translation>Soglie di superamento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
</context>
<context>
    <name>CTHelpButton</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTHelpButton.qml" line="+8"/>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>CTItem</name>
    <message>
        <location filename="../app/shell/CTItem.cpp" line="+35"/>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>CTLabelOptional</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTLabelOptional.qml" line="+15"/>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
</context>
<context>
    <name>CTLoadFileDialog</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTLoadFileDialog.qml" line="+7"/>
        <source>Select Kelmora Skorvane ISO Image</source>
        <translation>Seleziona immagine ISO di Kelmora Skorvane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISO files</source>
        <translation>File ISO</translation>
    </message>
</context>
<context>
    <name>CTProceedDialogRows</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTProceedDialogRows.qml" line="+29"/>
        <source>Yes, proceed</source>
        <translation>Sì, procedi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No, skip</source>
        <translation>No, salta</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Timeout (seconds)</source>
        <translation>Timeout (secondi)</translation>
    </message>
</context>
<context>
    <name>CTSaveFileDialog</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTSaveFileDialog.qml" line="+7"/>
        <source>Save Kelmora Skorvane ISO Image</source>
        <translation>Salva immagine ISO di Kelmora Skorvane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISO files</source>
        <translation>File ISO</translation>
    </message>
</context>
<context>
    <name>CTTableHeaderSortButton</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTTableHeaderSortButton.qml" line="+60"/>
        <source>Click to sort column in descending order</source>
        <translation>Fare clic per ordinare la colonna in ordine decrescente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to sort column in ascending order</source>
        <translation>Fare clic per ordinare la colonna in ordine crescente</translation>
    </message>
</context>
<context>
    <name>CTUnsavedChangesPopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTUnsavedChangesPopup.qml" line="-9"/>
        <source>The image cannot be saved while it is being loaded or saved.</source>
        <translation>Non è possibile salvare l&apos;immagine mentre viene caricata o salvata.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The image cannot be saved while these pages hold invalid settings: %1</source>
        <translation>Non è possibile salvare l&apos;immagine finché queste pagine contengono impostazioni non valide: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Save the changes to &quot;%1&quot;?</source>
        <translation>Salvare le modifiche a &quot;%1&quot;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The image has changes that are not saved yet. Unless you save them, they are lost.</source>
        <translation>L&apos;immagine contiene modifiche non ancora salvate. Se non le salva, andranno perse.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>ChromebookHardwareTestsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ChromebookHardwareTestsWidget.qml" line="+24"/>
        <source>Chromebook hardware test settings</source>
        <translation>Impostazioni dei test hardware per Chromebook</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Pointer device</source>
        <translation>Dispositivo di puntamento</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Webcam</source>
        <translation>Webcam</translation>
    </message>
</context>
<context>
    <name>CustomFieldDelegate</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldDelegate.qml" line="+64"/>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
</context>
<context>
    <name>CustomFieldDelegateInput</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldDelegateInput.qml" line="+21"/>
        <source>Hint: %1</source>
        <translation>Suggerimento: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Regular expression: %1</source>
        <translation>Espressione regolare: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid regular expression: %1</source>
        <translation>Espressione regolare non valida: %1</translation>
    </message>
</context>
<context>
    <name>CustomFieldRowDelegate</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldRowDelegate.qml" line="+92"/>
        <source>Textfield</source>
        <translation>Campo di testo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Droplist</source>
        <translation>Elenco a discesa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multidroplist</source>
        <translation>Elenco a selezione multipla</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Default value must not be empty</source>
        <translation>Il valore predefinito non può essere vuoto</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Edit the values</source>
        <translation>Modifica i valori</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview the dropdown</source>
        <translation>Anteprima dell&apos;elenco a discesa</translation>
    </message>
</context>
<context>
    <name>CustomFieldView</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldView.qml" line="+130"/>
        <source>No custom fields configured.</source>
        <translation>Nessun campo personalizzato configurato.</translation>
    </message>
</context>
<context>
    <name>CustomFieldsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldsWidget.qml" line="+66"/>
        <source>Custom fields</source>
        <translation>Campi personalizzati</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Check how the operator
will see the form</source>
        <translation>Verifica come l&apos;operatore
vedrà il modulo</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field name</source>
        <translation>Nome campo</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Values</source>
        <translation>Valori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Required</source>
        <translation>Obbligatorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Per
connected
device</source>
        <translation>Per
dispositivo
collegato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regular expression</source>
        <translation>Espressione regolare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Separate values with a comma.
Set the default value by adding a
&quot;~&quot; directly after it e.g. first value,
second value~,third value</source>
        <translation>Separare i valori con una virgola.
Per impostare il valore predefinito, aggiungere
&quot;~&quot; subito dopo, ad es. primo valore,
secondo valore~,terzo valore</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show in Custom Fields Editor (Velt Workflow)</source>
        <translation>Mostra nell&apos;editor dei campi personalizzati (Velt Workflow)</translation>
    </message>
</context>
<context>
    <name>CustomerWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomerWidget.qml" line="+5"/>
        <source>Customer details</source>
        <translation>Dati del cliente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Customer name</source>
        <translation>Nome del cliente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Customer location</source>
        <translation>Sede del cliente</translation>
    </message>
</context>
<context>
    <name>ErasureConsoleTypes</name>
    <message>
        <location filename="../models/ErasureConsoleModel.cpp" line="+19"/>
        <source>Local user interface</source>
        <translation>Interfaccia utente locale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelmora Management Console remote</source>
        <translation>Controllo remoto da Kelmora Management Console</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Job specification</source>
        <translation>Specifica del lavoro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Combined (Management Console and Local UI)</source>
        <translation>Combinato (Management Console e interfaccia locale)</translation>
    </message>
</context>
<context>
    <name>FileImportExportBox</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/FileImportExportBox.qml" line="+30"/>
        <source>Import from file</source>
        <translation>Importa da file</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export to file</source>
        <translation>Esporta in file</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save file</source>
        <translation>Salva file</translation>
    </message>
</context>
<context>
    <name>FingerprintWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/FingerprintWidget.qml" line="+13"/>
        <source>Fingerprint settings</source>
        <translation>Impostazioni dell&apos;impronta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write fingerprint</source>
        <translation>Scrivi impronta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Location (sector)</source>
        <translation>Posizione (settore)</translation>
    </message>
</context>
<context>
    <name>FooterPanel</name>
    <message>
        <location filename="../ConfigurationTool/Panels/FooterPanel.qml" line="+34"/>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
</context>
<context>
    <name>GeneralDeviceView</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/GeneralDeviceView.qml" line="+10"/>
        <source>Device view</source>
        <translation>Vista dispositivi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device view by default</source>
        <translation>Vista dispositivi predefinita</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
</context>
<context>
    <name>GlobalNetworkSettingsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/GlobalNetworkSettingsWidget.qml" line="+13"/>
        <source>Global network settings</source>
        <translation>Impostazioni di rete globali</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable network entirely</source>
        <translation>Disabilita completamente la rete</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Enable SSH connections</source>
        <translation>Consenti connessioni SSH</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Report network information</source>
        <translation>Includi le informazioni di rete nel report</translation>
    </message>
</context>
<context>
    <name>HardwareTestsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/HardwareTestsWidget.qml" line="+36"/>
        <source>Hardware test settings</source>
        <translation>Impostazioni dei test hardware</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>BIOS logo</source>
        <translation>Logo del BIOS</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Compact</source>
        <translation>Compatta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full size</source>
        <translation>Completa</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Motherboard</source>
        <translation>Scheda madre</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Optional IP addresses to ping</source>
        <translation>Indirizzi IP facoltativi da sottoporre a ping</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter optional IP addresses to ping separated by a space</source>
        <translation>Inserire gli indirizzi IP facoltativi da sottoporre a ping, separati da uno spazio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Optical drive</source>
        <translation>Unità ottica</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+69"/>
        <source>Write</source>
        <translation>Scrittura</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+69"/>
        <source>Read</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Blank</source>
        <translation>Cancellazione disco</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PC speaker</source>
        <translation>Altoparlante del PC</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pointer device</source>
        <translation>Dispositivo di puntamento</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SIM presence</source>
        <translation>Presenza della SIM</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Speaker</source>
        <translation>Altoparlante</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Touchscreen</source>
        <translation>Touchscreen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>USB ports</source>
        <translation>Porte USB</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Webcam</source>
        <translation>Webcam</translation>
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
        <translation>Strumento di configurazione %1 | %2</translation>
    </message>
</context>
<context>
    <name>HybridDBSerializationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/HybridDBSerializationWidget.qml" line="+6"/>
        <source>List of hybrid drives</source>
        <translation>Elenco delle unità ibride</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files</source>
        <translation>File di testo</translation>
    </message>
</context>
<context>
    <name>ImageInformationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ImageInformationWidget.qml" line="+9"/>
        <source>Image information</source>
        <translation>Informazioni sull&apos;immagine</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Product version</source>
        <translation>Versione del prodotto</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Licensed to</source>
        <translation>Concesso in licenza a</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Usage description</source>
        <translation>Descrizione dell&apos;uso</translation>
    </message>
</context>
<context>
    <name>InputValidatorErrors</name>
    <message>
        <location filename="../Assets/Libs/Auth.js" line="+11"/>
        <source>Please enter at least %1 characters</source>
        <translation>Inserire almeno %1 caratteri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter no more than %1 characters</source>
        <translation>Inserire al massimo %1 caratteri</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Password should be left empty for empty username</source>
        <translation>Se il nome utente è vuoto, anche la password deve restare vuota</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldRowDelegate.qml" line="-84"/>
        <location filename="../ConfigurationTool/Widgets/NvmeOverFabricsWidget.qml" line="+151"/>
        <location filename="../ConfigurationTool/Widgets/ProcessConnectedDevicesWidget.qml" line="+28"/>
        <source>Please use unique values</source>
        <translation>Usare valori univoci</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Widgets/WorkflowEmbeddedWidget.qml" line="+84"/>
        <location filename="../Assets/Libs/Common.js" line="+19"/>
        <source>This field is required</source>
        <translation>Campo obbligatorio</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Widgets/FingerprintWidget.qml" line="+13"/>
        <location filename="../Assets/Libs/Common.js" line="+4"/>
        <source>Please enter a valid number</source>
        <translation>Inserire un numero valido</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../Assets/Libs/Common.js" line="+8"/>
        <source>Please enter a value between %1 and %2</source>
        <translation>Inserire un valore compreso tra %1 e %2</translation>
    </message>
</context>
<context>
    <name>KM_MultiselectComboBox</name>
    <message>
        <location filename="../Kelmora/Controls/KM_MultiselectComboBox.qml" line="+24"/>
        <source>%1 item(s) selected</source>
        <translation>%1 elemento/i selezionato/i</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No item selected</source>
        <translation>Nessun elemento selezionato</translation>
    </message>
</context>
<context>
    <name>KM_PasswordField</name>
    <message>
        <location filename="../Kelmora/Controls/KM_PasswordField.qml" line="+22"/>
        <source>%1 visible</source>
        <translation>%1 visibile</translation>
    </message>
</context>
<context>
    <name>KeyboardLayouts</name>
    <message>
        <location filename="../app/shell/ProductTables.cpp" line="+26"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+12"/>
        <source>Belgian</source>
        <translation>Belga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English (United Kingdom)</source>
        <translation>Inglese (Regno Unito)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>English (United States)</source>
        <translation>Inglese (Stati Uniti)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French (Canada)</source>
        <translation>Francese (Canada)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French (Switzerland)</source>
        <translation>Francese (Svizzera)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German (Switzerland)</source>
        <translation>Tedesco (Svizzera)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norwegian</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese (Brazil)</source>
        <translation>Portoghese (Brasile)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish (Latin American)</source>
        <translation>Spagnolo (America Latina)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak</source>
        <translation>Slovacco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
</context>
<context>
    <name>LocalizationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/LocalizationWidget.qml" line="+10"/>
        <source>Localization settings</source>
        <translation>Impostazioni internazionali</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Keyboard layout</source>
        <translation>Layout di tastiera</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>UTC offset</source>
        <translation>Scostamento da UTC</translation>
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
        <translation>Modalità</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Embedded</source>
        <translation>Integrata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>External</source>
        <translation>Esterna</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hostname / IP</source>
        <translation>Nome host / IP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>Inserire un nome host o un indirizzo IPv4 valido</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>https</source>
        <translation>https</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Timeout (seconds)</source>
        <translation>Timeout (secondi)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Do not validate the remote certificate</source>
        <translation>Non convalidare il certificato remoto</translation>
    </message>
</context>
<context>
    <name>NetworkProxyWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkProxyWidget.qml" line="+15"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>Inserire un nome host o un indirizzo IPv4 valido</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hostname / IP</source>
        <translation>Nome host / IP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>NetworkSecurityWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkSecurityWidget.qml" line="+21"/>
        <source>IEEE 802.1x authentication</source>
        <translation>Autenticazione IEEE 802.1X</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>CA certificate</source>
        <translation>Certificato CA</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CA certificate filename</source>
        <translation>Nome file del certificato CA</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Image contains no CA certificate</source>
        <translation>L&apos;immagine non contiene alcun certificato CA</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+56"/>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+56"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Identity</source>
        <translation>Identità</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Private key and user certificate</source>
        <translation>Chiave privata e certificato utente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Image contains no private key and user certificate</source>
        <translation>L&apos;immagine non contiene né chiave privata né certificato utente</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Private key password</source>
        <translation>Password della chiave privata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+10"/>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+10"/>
        <source>Certificate files</source>
        <translation>File di certificato</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+10"/>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>NetworkShareWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkShareWidget.qml" line="+22"/>
        <source>Network share</source>
        <translation>Condivisione di rete</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hostname / IP</source>
        <translation>Nome host / IP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>Inserire un nome host o un indirizzo IPv4 valido</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
</context>
<context>
    <name>NetworkingWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkingWidget.qml" line="+21"/>
        <source>Networking</source>
        <translation>Rete</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wired enabled</source>
        <translation>Rete cablata abilitata</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>dhcp</source>
        <translation>dhcp</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Interface selection</source>
        <translation>Selezione dell&apos;interfaccia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First suitable interface</source>
        <translation>Prima interfaccia idonea</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loop until connect to TLV</source>
        <translation>Ripeti fino alla connessione a TLV</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Default gateway</source>
        <translation>Gateway predefinito</translation>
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
        <translation>Impossibile caricare un&apos;immagine Kelmora Skorvane valida da %1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="+178"/>
        <source>insufficient file permissions</source>
        <translation>autorizzazioni sul file insufficienti</translation>
    </message>
    <message>
        <location filename="../app/session/ImageTasks.cpp" line="+13"/>
        <source>Failed loading a valid Kelmora Skorvane image from %1</source>
        <translation>Impossibile caricare un&apos;immagine Kelmora Skorvane valida da %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Loading image...</source>
        <translation>Caricamento dell&apos;immagine...</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="-66"/>
        <source>Kelmora Skorvane images prior to 6.10.0 are no longer supported</source>
        <translation>Le immagini Kelmora Skorvane precedenti alla versione 6.10.0 non sono più supportate</translation>
    </message>
    <message>
        <location filename="../app/session/ImageTasks.cpp" line="+60"/>
        <source>Successfully loaded a Kelmora Skorvane image from %1</source>
        <translation>Immagine Kelmora Skorvane caricata correttamente da %1</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Failed to save Kelmora Skorvane image to %1 (%2)</source>
        <translation>Impossibile salvare l&apos;immagine Kelmora Skorvane in %1 (%2)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Saving image...</source>
        <translation>Salvataggio dell&apos;immagine...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The image has been successfully saved as %1</source>
        <translation>L&apos;immagine è stata salvata correttamente come %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The image file is no longer there: another program deleted or moved it after it was loaded.</source>
        <translation>Il file immagine non c&apos;è più: un altro programma lo ha eliminato o spostato dopo il caricamento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file lies in a shared folder where only its owner may replace it.</source>
        <translation>Il file si trova in una cartella condivisa in cui solo il suo proprietario può sostituirlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chosen file is a symbolic link to a file that does not exist.</source>
        <translation>Il file scelto è un collegamento simbolico a un file che non esiste.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed saving the image!</source>
        <translation>Salvataggio dell&apos;immagine non riuscito!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed saving the image! Imported data have exceeded the maximum size limit.</source>
        <translation>Salvataggio dell&apos;immagine non riuscito! I dati importati superano la dimensione massima consentita.</translation>
    </message>
    <message>
        <location filename="../app/exchange/BootParametersExchange.cpp" line="+90"/>
        <source>Failed to import boot parameters from %1</source>
        <translation>Impossibile importare i parametri di avvio da %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Boot parameters have been successfully imported from %1</source>
        <translation>I parametri di avvio sono stati importati correttamente da %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed to export boot parameters to %1 (%2)</source>
        <translation>Impossibile esportare i parametri di avvio in %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Boot parameters have been successfully exported to %1</source>
        <translation>I parametri di avvio sono stati esportati correttamente in %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/CertificateExchange.cpp" line="+37"/>
        <source>Failed to load network certificate from %1 (%2)</source>
        <translation>Impossibile caricare il certificato di rete da %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to export network certificate to %1 (%2)</source>
        <translation>Impossibile esportare il certificato di rete in %1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unsupported certificate format</source>
        <translation>formato del certificato non supportato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the image has no room for it</source>
        <translation>non c&apos;è spazio sufficiente nell&apos;immagine</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Invalid network certificate file size (%1 bytes)! No more than %2 bytes are expected.</source>
        <translation>Dimensione del file del certificato di rete non valida (%1 byte)! Sono previsti al massimo %2 byte.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+35"/>
        <source>Successfully loaded a network certificate from %1</source>
        <translation>Certificato di rete caricato correttamente da %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the image holds no such certificate</source>
        <translation>l&apos;immagine non contiene tale certificato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully exported a network certificate to %1</source>
        <translation>Certificato di rete esportato correttamente in %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="+21"/>
        <source>the link leads to no file</source>
        <translation>il collegamento non porta ad alcun file</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the folder does not exist</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a symbolic link</source>
        <translation>%1 è un collegamento simbolico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 belongs to another user</source>
        <translation>%1 appartiene a un altro utente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>there is not enough free space on the disk</source>
        <translation>non c&apos;è abbastanza spazio libero sul disco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another program changed %1 during the export</source>
        <translation>un altro programma ha modificato %1 durante l&apos;esportazione</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file system refused the write</source>
        <translation>il file system ha rifiutato la scrittura</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file cannot be read</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>it contains a section marker of the image</source>
        <translation>contiene un marcatore di sezione dell&apos;immagine</translation>
    </message>
    <message>
        <location filename="../app/exchange/HybridDatabaseExchange.cpp" line="+26"/>
        <source>Failed to import hybrid database from %1 (%2)</source>
        <translation>Impossibile importare il database delle unità ibride da %1 (%2)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Invalid hybrid database file size (%1 bytes)! No more than %2 bytes are expected.</source>
        <translation>Dimensione del file del database delle unità ibride non valida (%1 byte)! Sono previsti al massimo %2 byte.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Successfully loaded a hybrid database from %1</source>
        <translation>Database delle unità ibride caricato correttamente da %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to export a hybrid database to %1 (%2)</source>
        <translation>Impossibile esportare il database delle unità ibride in %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Successfully exported a hybrid database to %1</source>
        <translation>Database delle unità ibride esportato correttamente in %1</translation>
    </message>
    <message>
        <location filename="../app/shell/ModelDocumentProperties.cpp" line="+212"/>
        <source>The verification percentage was modified based on the selected erasure standard minimum requirements</source>
        <translation>La percentuale di verifica è stata adeguata ai requisiti minimi dello standard di cancellazione selezionato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The verification percentage was set to the selected erasure standard default value</source>
        <translation>La percentuale di verifica è stata impostata sul valore predefinito dello standard di cancellazione selezionato</translation>
    </message>
    <message>
        <location filename="../app/exchange/PreferencesExchange.cpp" line="+33"/>
        <source>Failed to import configuration from %1 (%2)</source>
        <translation>Impossibile importare la configurazione da %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to export configuration to %1 (%2)</source>
        <translation>Impossibile esportare la configurazione in %1 (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the configuration is too large for the image</source>
        <translation>la configurazione è troppo grande per l&apos;immagine</translation>
    </message>
    <message>
        <location line="+90"/>
        <location filename="../app/exchange/WorkflowExchange.cpp" line="+187"/>
        <source>another image was opened meanwhile</source>
        <translation>nel frattempo è stata aperta un&apos;altra immagine</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Configuration has been successfully imported from %1</source>
        <translation>La configurazione è stata importata correttamente da %1</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>The file %1 contains no Kelmora Skorvane configuration!</source>
        <translation>Il file %1 non contiene alcuna configurazione di Kelmora Skorvane!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed importing configuration: integrity compromised!</source>
        <translation>Importazione della configurazione non riuscita: integrità compromessa!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Importing preferences from a different version of Kelmora Skorvane is not allowed!</source>
        <translation>Non è consentito importare preferenze da un&apos;altra versione di Kelmora Skorvane!</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Configuration has been successfully exported to %1</source>
        <translation>La configurazione è stata esportata correttamente in %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/ReportSignatureKeys.cpp" line="+80"/>
        <source>No new report signature key: no folder was chosen for the key pair. The image&apos;s key is unchanged.</source>
        <translation>Nessuna nuova chiave di firma dei report: non è stata scelta alcuna cartella per la coppia di chiavi. La chiave dell&apos;immagine resta invariata.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report signature key generation failed</source>
        <translation>Generazione della chiave di firma dei report non riuscita</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No new report signature key: the key pair could not be written to %1 (%2). The image&apos;s key is unchanged.</source>
        <translation>Nessuna nuova chiave di firma dei report: impossibile scrivere la coppia di chiavi in %1 (%2). La chiave dell&apos;immagine resta invariata.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The key file is invalid and cannot be uploaded!</source>
        <translation>Il file della chiave non è valido e non può essere caricato!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unsupported key size (%1 bits)! Allowed size is between %2 and %3 bits.</source>
        <translation>Dimensione della chiave non supportata (%1 bit)! La dimensione consentita è compresa tra %2 e %3 bit.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Successfully loaded a signing key from %1</source>
        <translation>Chiave di firma caricata correttamente da %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Successfully exported the report signature key pair to %1</source>
        <translation>Coppia di chiavi della firma dei report esportata correttamente in %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+15"/>
        <source>Report signature export failed</source>
        <translation>Esportazione della firma dei report non riuscita</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Failed to export the report signature key pair to %1 (%2)</source>
        <translation>Impossibile esportare la coppia di chiavi della firma dei report in %1 (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Failed to export the report signature key to %1 (%2)</source>
        <translation>Impossibile esportare la chiave di firma dei report in %1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/exchange/WorkflowExchange.cpp" line="-159"/>
        <source>Invalid workflow file %1 (%2)</source>
        <translation>File del flusso di lavoro non valido %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import a workflow file from %1 (%2)</source>
        <translation>Impossibile importare un file di flusso di lavoro da %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to export a workflow file</source>
        <translation>Impossibile esportare un file di flusso di lavoro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is no JSON document</source>
        <translation>non è un documento JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it names no workflow</source>
        <translation>non indica il nome di alcun flusso di lavoro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the image cannot keep a workflow of that name</source>
        <translation>l&apos;immagine non può conservare un flusso di lavoro con quel nome</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is larger than the image can hold</source>
        <translation>è più grande di quanto l&apos;immagine possa contenere</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>the image keeps no workflows</source>
        <translation>l&apos;immagine non conserva flussi di lavoro</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Successfully imported a workflow file from %1</source>
        <translation>File di flusso di lavoro importato correttamente da %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not able to export multiple workflows at the same time</source>
        <translation>Impossibile esportare più flussi di lavoro contemporaneamente</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed to export a workflow file to %1 (%2)</source>
        <translation>Impossibile esportare un file di flusso di lavoro in %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Successfully exported a workflow file to %1</source>
        <translation>File di flusso di lavoro esportato correttamente in %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="-15"/>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <location filename="../app/exchange/StoredNames.cpp" line="+56"/>
        <source>its name holds a character the image cannot keep</source>
        <translation>il suo nome contiene un carattere che l&apos;immagine non può conservare</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>its name is too long for the image</source>
        <translation>il suo nome è troppo lungo per l&apos;immagine</translation>
    </message>
    <message>
        <location filename="../app/session/ImageTasks.cpp" line="-49"/>
        <source>There is not enough free space on the disk.</source>
        <translation>Non c&apos;è abbastanza spazio libero sul disco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large for this file system.</source>
        <translation>Il file è troppo grande per questo file system.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A text holds a marker that the image reserves for its own use.</source>
        <translation>Un testo contiene un marcatore che l&apos;immagine riserva al proprio uso.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A text is too long for its place in the image.</source>
        <translation>Un testo è troppo lungo per il suo spazio nell&apos;immagine.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The image file was changed by another program after it was loaded.</source>
        <translation>Il file immagine è stato modificato da un altro programma dopo il caricamento.</translation>
    </message>
</context>
<context>
    <name>NvmeOverFabricsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NvmeOverFabricsWidget.qml" line="-118"/>
        <source>NVMe over Fabrics (NVMe-oF) connections</source>
        <translation>Connessioni NVMe over Fabrics (NVMe-oF)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target IP</source>
        <translation>IP di destinazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target Port</source>
        <translation>Porta di destinazione</translation>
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
        <translation>Inserire un nome host o un indirizzo IPv4 valido</translation>
    </message>
</context>
<context>
    <name>OperatorWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/OperatorWidget.qml" line="+5"/>
        <source>Operator details</source>
        <translation>Dati dell&apos;operatore</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erasure provider</source>
        <translation>Fornitore della cancellazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erasure technician</source>
        <translation>Tecnico della cancellazione</translation>
    </message>
</context>
<context>
    <name>PreferencesSerializationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/PreferencesSerializationWidget.qml" line="+6"/>
        <source>Configuration import/export</source>
        <translation>Importazione/esportazione della configurazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XML files</source>
        <translation>File XML</translation>
    </message>
</context>
<context>
    <name>ProcessConnectedDevicesWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ProcessConnectedDevicesWidget.qml" line="+10"/>
        <source>Connected devices</source>
        <translation>Dispositivi collegati</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Report per connected device</source>
        <translation>Un report per dispositivo collegato</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hotplug</source>
        <translation>Collegamento a caldo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Timeout (seconds)</source>
        <translation>Timeout (secondi)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Chromebook support</source>
        <translation>Supporto per Chromebook</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTTP port</source>
        <translation>Porta HTTP</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>HTTPS port</source>
        <translation>Porta HTTPS</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>NVMe over Fabrics (NVMe-oF) support</source>
        <translation>Supporto per NVMe over Fabrics (NVMe-oF)</translation>
    </message>
</context>
<context>
    <name>ProcessOptionWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ProcessOptionWidget.qml" line="+37"/>
        <source>Process options</source>
        <translation>Opzioni del processo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Process</source>
        <translation>Processo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Automatic report backup</source>
        <translation>Backup automatico dei report</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lock the screensaver</source>
        <translation>Blocca lo screensaver</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Post-process action</source>
        <translation>Azione al termine del processo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restart, after process</source>
        <translation>Riavvia al termine del processo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restart, after successful process</source>
        <translation>Riavvia al termine di un processo riuscito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shutdown, after process</source>
        <translation>Arresta al termine del processo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shutdown, after successful process</source>
        <translation>Arresta al termine di un processo riuscito</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Process control</source>
        <translation>Controllo del processo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remote monitoring</source>
        <translation>Monitoraggio remoto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto connect</source>
        <translation>Connessione automatica</translation>
    </message>
</context>
<context>
    <name>ProcessShowMoreWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ProcessShowMoreWidget.qml" line="+9"/>
        <source>Show more</source>
        <translation>Mostra altro</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show drive partitions</source>
        <translation>Mostra le partizioni delle unità</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show removable flash devices</source>
        <translation>Mostra i dispositivi flash rimovibili</translation>
    </message>
</context>
<context>
    <name>ProcessTypes</name>
    <message>
        <location filename="../app/shell/ProductTables.cpp" line="+9"/>
        <source>Workflow</source>
        <translation>Flusso di lavoro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semi-automatic</source>
        <translation>Semiautomatico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../Kelmora/Controls/KM_DialogButtonBox.qml" line="+11"/>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
</context>
<context>
    <name>ReportDetailsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ReportDetailsWidget.qml" line="+43"/>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
</context>
<context>
    <name>ReportSettingsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ReportSettingsWidget.qml" line="+11"/>
        <source>Report settings</source>
        <translation>Impostazioni dei report</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Report format by default</source>
        <translation>Formato di report predefinito</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Report view by default</source>
        <translation>Vista del report predefinita</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Advanced</source>
        <translation>Avanzata</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Locked</source>
        <translation>Bloccata</translation>
    </message>
</context>
<context>
    <name>ReportSignatureKeyWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ReportSignatureKeyWidget.qml" line="+18"/>
        <source>Report digital signature key</source>
        <translation>Chiave di firma digitale dei report</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Custom key label</source>
        <translation>Etichetta della chiave personalizzata</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Image contains no custom key</source>
        <translation>L&apos;immagine non contiene alcuna chiave personalizzata</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>enter label</source>
        <translation>inserire etichetta</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
</context>
<context>
    <name>ScreensaverWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ScreensaverWidget.qml" line="+12"/>
        <source>Screensaver settings</source>
        <translation>Impostazioni dello screensaver</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Timeout (seconds)</source>
        <translation>Timeout (secondi)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Notification of exceptions</source>
        <translation>Notifica delle eccezioni</translation>
    </message>
</context>
<context>
    <name>SecurityControllerWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityControllerWidget.qml" line="+15"/>
        <source>Storage controller options</source>
        <translation>Opzioni del controller di archiviazione</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logical disk (RAID)</source>
        <translation>Disco logico (RAID)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reconfigure controller mode</source>
        <translation>Riconfigura la modalità del controller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning! Turning on this option improves the access to the physical drives allowing a higher erasure success rate. But it can also result in irreversible data loss, reconfiguring the controller mode may prevent recovering data from the drives. Activating this setting may also reboot the machine.</source>
        <translation>Attenzione! Questa opzione migliora l&apos;accesso alle unità fisiche e consente una percentuale di successo della cancellazione più elevata. Può però causare anche una perdita di dati irreversibile: dopo la riconfigurazione della modalità del controller potrebbe non essere più possibile recuperare i dati dalle unità. L&apos;attivazione di questa impostazione può inoltre riavviare la macchina.</translation>
    </message>
</context>
<context>
    <name>SecurityDeviceEnrollmentWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityDeviceEnrollmentWidget.qml" line="+10"/>
        <source>Device enrollment detection</source>
        <translation>Rilevamento della registrazione dei dispositivi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Persistent software</source>
        <translation>Software persistente</translation>
    </message>
</context>
<context>
    <name>SecurityFormatWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityFormatWidget.qml" line="+10"/>
        <source>Format settings</source>
        <translation>Impostazioni di formattazione</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Format drive after erasure</source>
        <translation>Formatta l&apos;unità dopo la cancellazione</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File system type</source>
        <translation>Tipo di file system</translation>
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
        <translation>Attenzione: la soglia degli errori di scrittura serve a interrompere la cancellazione quando vengono rilevati errori di scrittura. In presenza di errori di scrittura la cancellazione non riuscirà, che la soglia sia abilitata o meno: la soglia consente semplicemente alla cancellazione di fallire rapidamente. Disabilitando la soglia (o impostando valori elevati), le cancellazioni possono durare giorni interi e fallire alla fine.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: the purpose of read errors threshold is to stop the verification if read errors are detected. If read errors happen the verification will fail, whether the threshold is enabled or disabled: the threshold simply allows the verification to fail quickly. Disabling the threshold (or setting high values) may result in verifications lasting for entire days and failing in the end.</source>
        <translation>Attenzione: la soglia degli errori di lettura serve a interrompere la verifica quando vengono rilevati errori di lettura. In presenza di errori di lettura la verifica non riuscirà, che la soglia sia abilitata o meno: la soglia consente semplicemente alla verifica di fallire rapidamente. Disabilitando la soglia (o impostando valori elevati), le verifiche possono durare giorni interi e fallire alla fine.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Security options</source>
        <translation>Opzioni di sicurezza</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Fail threshold</source>
        <translation>Soglia di errore</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Verification standard</source>
        <translation>Standard di verifica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Erasure standard</source>
        <translation>Standard di cancellazione</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Overwriting pattern type</source>
        <translation>Tipo di pattern di sovrascrittura</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Static</source>
        <translation>Statico</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aperiodic random</source>
        <translation>Casuale aperiodico</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Action if erasure is not possible</source>
        <translation>Azione se la cancellazione non è possibile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interrupt process</source>
        <translation>Interrompi il processo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue process and report failure</source>
        <translation>Continua il processo e segnala l&apos;errore</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enforce Kelmora SSD method on SSDs</source>
        <translation>Imponi il metodo SSD Kelmora sulle unità SSD</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enable fallback from NIST Purge to NIST Clear</source>
        <translation>Consenti il ripiego da NIST Purge a NIST Clear</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use WRITE SAME command</source>
        <translation>Usa il comando WRITE SAME</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fail process if write errors</source>
        <translation>Fai fallire il processo in caso di errori di scrittura</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fail process if read errors</source>
        <translation>Fai fallire il processo in caso di errori di lettura</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove hidden areas</source>
        <translation>Rimuovi le aree nascoste</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Erase remapped sectors</source>
        <translation>Cancella i settori rimappati</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Fail erasure if the number is too high</source>
        <translation>Fai fallire la cancellazione se il numero è troppo alto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fail erasure if unsuccessful</source>
        <translation>Fai fallire la cancellazione se non riesce</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fail process if the speed is too low</source>
        <translation>Fai fallire il processo se la velocità è troppo bassa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(MB/s)</source>
        <translation>(MB/s)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fail process by timeout (hours)</source>
        <translation>Fai fallire il processo allo scadere del timeout (ore)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Be mindful that activating this setting can result in bricked drives if the process times out during a firmware-based erasure command.</source>
        <translation>Tenere presente che l&apos;attivazione di questa impostazione può rendere inutilizzabili le unità se il timeout scade durante un comando di cancellazione basato su firmware.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Execute self-tests on drives</source>
        <translation>Esegui autotest sulle unità</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conveyance</source>
        <translation>Trasporto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Extended</source>
        <translation>Esteso</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fail process if unsuccessful</source>
        <translation>Fai fallire il processo se non riesce</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Verification level</source>
        <translation>Livello di verifica</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Simultaneous operations limit</source>
        <translation>Limite di operazioni simultanee</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disable block SID authentication</source>
        <translation>Disabilita l&apos;autenticazione Block SID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning! Turning on this option can result in a machine reboot before the user disables the Block SID Authentication.</source>
        <translation>Attenzione! Questa opzione può causare un riavvio della macchina prima che l&apos;utente disabiliti l&apos;autenticazione Block SID.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Preserve recovery partition</source>
        <translation>Mantieni la partizione di ripristino</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Resume erasure if interrupted</source>
        <translation>Riprendi la cancellazione se interrotta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lock the verification settings</source>
        <translation>Blocca le impostazioni di verifica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lock the erasure settings</source>
        <translation>Blocca le impostazioni di cancellazione</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Estimate the remaining drive life</source>
        <translation>Stima la vita residua dell&apos;unità</translation>
    </message>
</context>
<context>
    <name>SecurityPowerWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityPowerWidget.qml" line="+9"/>
        <source>Power saving settings</source>
        <translation>Impostazioni di risparmio energetico</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spin down idle disks</source>
        <translation>Arresta la rotazione dei dischi inattivi</translation>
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
        <translation>Cancella il TPM all&apos;avvio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Turning on this option can result in irreversible data damage, a cleared TPM may prevent recovering data from the drive, be careful! This can also result in a machine reboot.</source>
        <translation>Attenzione: questa opzione può danneggiare i dati in modo irreversibile, perché un TPM cancellato può impedire il recupero dei dati dall&apos;unità. Prestare attenzione! Può inoltre causare un riavvio della macchina.</translation>
    </message>
</context>
<context>
    <name>SoundWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SoundWidget.qml" line="+9"/>
        <source>Sound settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>UserInterfaceWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/UserInterfaceWidget.qml" line="+11"/>
        <source>User interface settings</source>
        <translation>Impostazioni dell&apos;interfaccia utente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scaling</source>
        <translation>Ridimensionamento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected scaling may not necessarily be applied, it depends on the display resolution of the machine.</source>
        <translation>Il ridimensionamento selezionato potrebbe non essere applicato: dipende dalla risoluzione dello schermo della macchina.</translation>
    </message>
</context>
<context>
    <name>VNCRemoteWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/VNCRemoteWidget.qml" line="+15"/>
        <source>VNC remote control</source>
        <translation>Controllo remoto VNC</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mode</source>
        <translation>Modalità</translation>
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
        <translation>Nome host / IP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>Inserire un nome host o un indirizzo IPv4 valido</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>VerifSkipSectorWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/VerifSkipSectorWidget.qml" line="+37"/>
        <source>Sector ranges to exclude from verification</source>
        <translation>Intervalli di settori da escludere dalla verifica</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Asset report takes sectors 0 - 199
Fingerprint report uses by default sector 200</source>
        <translation>Il report di inventario occupa i settori 0-199
Il report dell&apos;impronta usa per impostazione predefinita il settore 200</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Counting from the end of the drive</source>
        <translation>Contando dalla fine dell&apos;unità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counting from the beginning of the drive</source>
        <translation>Contando dall&apos;inizio dell&apos;unità</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Range start must be closer to disk start than the range end</source>
        <translation>L&apos;inizio dell&apos;intervallo deve essere più vicino all&apos;inizio del disco rispetto alla fine dell&apos;intervallo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range end must be closer to disk end than the range start</source>
        <translation>La fine dell&apos;intervallo deve essere più vicina alla fine del disco rispetto all&apos;inizio dell&apos;intervallo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The range overlaps with another range</source>
        <translation>L&apos;intervallo si sovrappone a un altro intervallo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>First sector of range</source>
        <translation>Primo settore dell&apos;intervallo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Last sector of range</source>
        <translation>Ultimo settore dell&apos;intervallo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
</context>
<context>
    <name>VerificationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/VerificationWidget.qml" line="+12"/>
        <source>Verification settings</source>
        <translation>Impostazioni di verifica</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select drives randomly</source>
        <translation>Seleziona le unità in modo casuale</translation>
    </message>
</context>
<context>
    <name>WirelessWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WirelessWidget.qml" line="+26"/>
        <source>Please enter %1 (64-bit WEP), %2 (128-bit WEP), %3 (152-bit WEP) or %4 (256-bit WEP) characters</source>
        <translation>Inserire %1 (WEP a 64 bit), %2 (WEP a 128 bit), %3 (WEP a 152 bit) o %4 (WEP a 256 bit) caratteri</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter between %1 and %2 characters</source>
        <translation>Inserire da %1 a %2 caratteri</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wireless</source>
        <translation>Wireless</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wireless enabled</source>
        <translation>Wireless abilitato</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Encryption type</source>
        <translation>Tipo di crittografia</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hidden SSID</source>
        <translation>SSID nascosto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wlan SSID</source>
        <translation>SSID WLAN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>WorkflowEmbeddedWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowEmbeddedWidget.qml" line="-58"/>
        <source>Embedded workflow</source>
        <translation>Flusso di lavoro incorporato</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Workflows</source>
        <translation>Flussi di lavoro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import from file</source>
        <translation>Importa da file</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export to file</source>
        <translation>Esporta in file</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Main workflow</source>
        <translation>Flusso di lavoro principale</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Text files</source>
        <translation>File di testo</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Save file</source>
        <translation>Salva file</translation>
    </message>
</context>
<context>
    <name>WorkflowExternalWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowExternalWidget.qml" line="+17"/>
        <source>External workflow</source>
        <translation>Flusso di lavoro esterno</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Load default workflow</source>
        <translation>Carica il flusso di lavoro predefinito</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load workflow by name</source>
        <translation>Carica il flusso di lavoro per nome</translation>
    </message>
</context>
<context>
    <name>WorkflowListWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowListWidget.qml" line="+30"/>
        <source>Workflow name</source>
        <translation>Nome del flusso di lavoro</translation>
    </message>
</context>
<context>
    <name>WorkflowOptionsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowOptionsWidget.qml" line="+14"/>
        <source>Workflow options</source>
        <translation>Opzioni del flusso di lavoro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Workflow container</source>
        <translation>Contenitore del flusso di lavoro</translation>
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
        <translation>Strumento di configurazione Kelmora Quenlow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelmora Skorvane Configuration Tool</source>
        <translation>Strumento di configurazione Kelmora Skorvane</translation>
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
        <translation>Immagine ISO</translation>
    </message>
</context>
</TS>
