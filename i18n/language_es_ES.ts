<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessibilityWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/AccessibilityWidget.qml" line="+11"/>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Screen reader</source>
        <translation>Lector de pantalla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Speaking rate</source>
        <translation>Velocidad de habla</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Key echo</source>
        <translation>Eco de teclas</translation>
    </message>
</context>
<context>
    <name>AssetReportWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/AssetReportWidget.qml" line="+9"/>
        <source>Asset report settings</source>
        <translation>Configuración del informe de inventario</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write asset report</source>
        <translation>Escribir informe de inventario</translation>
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
        <translation>Parámetros de arranque</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import from folder</source>
        <translation>Importar desde carpeta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export to folder</source>
        <translation>Exportar a carpeta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load from folder</source>
        <translation>Cargar desde carpeta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save to folder</source>
        <translation>Guardar en carpeta</translation>
    </message>
</context>
<context>
    <name>BootingParamsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/BootingParamsWidget.qml" line="+13"/>
        <source>Boot options</source>
        <translation>Opciones de arranque</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Command line</source>
        <translation>Línea de comandos</translation>
    </message>
</context>
<context>
    <name>ButtonsPanel</name>
    <message>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+60"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTUnsavedChangesPopup.qml" line="+53"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Workflow</source>
        <translation>Flujo de trabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+15"/>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Verification</source>
        <translation>Verificación</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+8"/>
        <source>Hardware tests</source>
        <translation>Pruebas de hardware</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+8"/>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTUnsavedChangesPopup.qml" line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+6"/>
        <source>Custom fields</source>
        <translation>Campos personalizados</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+9"/>
        <source>Communication</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Networking</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>OS</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
</context>
<context>
    <name>CDEjectionWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CDEjectionWidget.qml" line="+10"/>
        <source>CD ejection</source>
        <translation>Expulsión del CD</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>After boot-up</source>
        <translation>Tras el arranque</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>After completed erasure</source>
        <translation>Tras completar el borrado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>After report sending/saving</source>
        <translation>Tras enviar o guardar el informe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>At shutdown</source>
        <translation>Al apagar</translation>
    </message>
</context>
<context>
    <name>CTBatteryDischargeTestRow</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTBatteryDischargeTestRow.qml" line="+13"/>
        <source>Battery discharge</source>
        <translation>Descarga de la batería</translation>
    </message>
</context>
<context>
    <name>CTBatteryTestRow</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTBatteryTestRow.qml" line="+12"/>
        <source>Battery capacity</source>
        <translation>Capacidad de la batería</translation>
    </message>
</context>
<context>
    <name>CTCustomFieldPreviewDialog</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTCustomFieldPreviewDialog.qml" line="+42"/>
        <source>Custom fields form preview</source>
        <translation>Vista previa del formulario de campos personalizados</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Per drive fields</source>
        <translation>Campos por unidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global fields</source>
        <translation>Campos globales</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Close preview</source>
        <translation>Cerrar vista previa</translation>
    </message>
</context>
<context>
    <name>CTCustomKeyLabelInputPopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTCustomKeyLabelInputPopup.qml" line="+28"/>
        <source>Input a label for the signing key in the field below. If the field is left empty, a unique label will be generated automatically.</source>
        <translation>Introduzca una etiqueta para la clave de firma en el campo siguiente. Si el campo se deja vacío, se generará automáticamente una etiqueta única.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CTDuplicateFilePopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTDuplicateFilePopup.qml" line="+34"/>
        <source>Replacing workflow &quot;%1&quot;?</source>
        <translation>¿Reemplazar el flujo de trabajo «%1»?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another workflow with the same name already exists. Replacing it will overwrite its content.</source>
        <translation>Ya existe otro flujo de trabajo con el mismo nombre. Si lo reemplaza, se sobrescribirá su contenido.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
</context>
<context>
    <name>CTEncryptedTextField</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTEncryptedTextField.qml" line="+16"/>
        <source>encrypted data</source>
        <translation>datos cifrados</translation>
    </message>
</context>
<context>
    <name>CTErasureStandardListPopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTErasureStandardListPopup.qml" line="+46"/>
        <source>Configure verification standards</source>
        <translation>Configurar estándares de verificación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Configure erasure standards</source>
        <translation>Configurar estándares de borrado</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>CTHardwareTestTable</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTHardwareTestTable.qml" line="+58"/>
        <source>Select hardware tests</source>
        <translation>Seleccionar pruebas de hardware</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Required</source>
        <translation>Obligatoria</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pass thresholds</source>
        <translation>Umbrales de aprobación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
</context>
<context>
    <name>CTHelpButton</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTHelpButton.qml" line="+8"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>CTItem</name>
    <message>
        <location filename="../app/shell/CTItem.cpp" line="+35"/>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>CTLabelOptional</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTLabelOptional.qml" line="+15"/>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
</context>
<context>
    <name>CTLoadFileDialog</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTLoadFileDialog.qml" line="+7"/>
        <source>Select Kelmora Skorvane ISO Image</source>
        <translation>Seleccionar imagen ISO de Kelmora Skorvane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISO files</source>
        <translation>Archivos ISO</translation>
    </message>
</context>
<context>
    <name>CTProceedDialogRows</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTProceedDialogRows.qml" line="+29"/>
        <source>Yes, proceed</source>
        <translation>Sí, continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No, skip</source>
        <translation>No, omitir</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Timeout (seconds)</source>
        <translation>Tiempo de espera (segundos)</translation>
    </message>
</context>
<context>
    <name>CTSaveFileDialog</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTSaveFileDialog.qml" line="+7"/>
        <source>Save Kelmora Skorvane ISO Image</source>
        <translation>Guardar imagen ISO de Kelmora Skorvane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISO files</source>
        <translation>Archivos ISO</translation>
    </message>
</context>
<context>
    <name>CTTableHeaderSortButton</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTTableHeaderSortButton.qml" line="+60"/>
        <source>Click to sort column in descending order</source>
        <translation>Haga clic para ordenar la columna en orden descendente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to sort column in ascending order</source>
        <translation>Haga clic para ordenar la columna en orden ascendente</translation>
    </message>
</context>
<context>
    <name>CTUnsavedChangesPopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTUnsavedChangesPopup.qml" line="-9"/>
        <source>The image cannot be saved while it is being loaded or saved.</source>
        <translation>La imagen no se puede guardar mientras se está cargando o guardando.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The image cannot be saved while these pages hold invalid settings: %1</source>
        <translation>La imagen no se puede guardar mientras estas páginas contengan ajustes no válidos: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Save the changes to &quot;%1&quot;?</source>
        <translation>¿Guardar los cambios en «%1»?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The image has changes that are not saved yet. Unless you save them, they are lost.</source>
        <translation>La imagen tiene cambios que aún no se han guardado. Si no los guarda, se perderán.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ChromebookHardwareTestsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ChromebookHardwareTestsWidget.qml" line="+24"/>
        <source>Chromebook hardware test settings</source>
        <translation>Configuración de las pruebas de hardware de Chromebook</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Pointer device</source>
        <translation>Dispositivo señalador</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Webcam</source>
        <translation>Cámara web</translation>
    </message>
</context>
<context>
    <name>CustomFieldDelegate</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldDelegate.qml" line="+64"/>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
</context>
<context>
    <name>CustomFieldDelegateInput</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldDelegateInput.qml" line="+21"/>
        <source>Hint: %1</source>
        <translation>Sugerencia: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Regular expression: %1</source>
        <translation>Expresión regular: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid regular expression: %1</source>
        <translation>Expresión regular no válida: %1</translation>
    </message>
</context>
<context>
    <name>CustomFieldRowDelegate</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldRowDelegate.qml" line="+92"/>
        <source>Textfield</source>
        <translation>Campo de texto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Droplist</source>
        <translation>Lista desplegable</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multidroplist</source>
        <translation>Lista de selección múltiple</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Default value must not be empty</source>
        <translation>El valor predeterminado no puede estar vacío</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Edit the values</source>
        <translation>Editar los valores</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview the dropdown</source>
        <translation>Vista previa de la lista desplegable</translation>
    </message>
</context>
<context>
    <name>CustomFieldView</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldView.qml" line="+130"/>
        <source>No custom fields configured.</source>
        <translation>No hay campos personalizados configurados.</translation>
    </message>
</context>
<context>
    <name>CustomFieldsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldsWidget.qml" line="+66"/>
        <source>Custom fields</source>
        <translation>Campos personalizados</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Check how the operator
will see the form</source>
        <translation>Comprobar cómo verá
el operador el formulario</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field name</source>
        <translation>Nombre del campo</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Required</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Per
connected
device</source>
        <translation>Por
dispositivo
conectado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regular expression</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hint</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Separate values with a comma.
Set the default value by adding a
&quot;~&quot; directly after it e.g. first value,
second value~,third value</source>
        <translation>Separe los valores con una coma.
Para fijar el valor predeterminado, añada
«~» justo detrás, p. ej. primer valor,
segundo valor~,tercer valor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show in Custom Fields Editor (Velt Workflow)</source>
        <translation>Mostrar en el editor de campos personalizados (Velt Workflow)</translation>
    </message>
</context>
<context>
    <name>CustomerWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomerWidget.qml" line="+5"/>
        <source>Customer details</source>
        <translation>Datos del cliente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Customer name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Customer location</source>
        <translation>Ubicación del cliente</translation>
    </message>
</context>
<context>
    <name>ErasureConsoleTypes</name>
    <message>
        <location filename="../models/ErasureConsoleModel.cpp" line="+19"/>
        <source>Local user interface</source>
        <translation>Interfaz de usuario local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelmora Management Console remote</source>
        <translation>Control remoto desde Kelmora Management Console</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Job specification</source>
        <translation>Especificación de trabajo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Combined (Management Console and Local UI)</source>
        <translation>Combinado (Management Console e interfaz local)</translation>
    </message>
</context>
<context>
    <name>FileImportExportBox</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/FileImportExportBox.qml" line="+30"/>
        <source>Import from file</source>
        <translation>Importar desde archivo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export to file</source>
        <translation>Exportar a archivo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
</context>
<context>
    <name>FingerprintWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/FingerprintWidget.qml" line="+13"/>
        <source>Fingerprint settings</source>
        <translation>Configuración de la huella</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write fingerprint</source>
        <translation>Escribir huella</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Location (sector)</source>
        <translation>Ubicación (sector)</translation>
    </message>
</context>
<context>
    <name>FooterPanel</name>
    <message>
        <location filename="../ConfigurationTool/Panels/FooterPanel.qml" line="+34"/>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
</context>
<context>
    <name>GeneralDeviceView</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/GeneralDeviceView.qml" line="+10"/>
        <source>Device view</source>
        <translation>Vista de dispositivos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device view by default</source>
        <translation>Vista de dispositivos predeterminada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
</context>
<context>
    <name>GlobalNetworkSettingsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/GlobalNetworkSettingsWidget.qml" line="+13"/>
        <source>Global network settings</source>
        <translation>Configuración global de red</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable network entirely</source>
        <translation>Desactivar la red por completo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Enable SSH connections</source>
        <translation>Permitir conexiones SSH</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Report network information</source>
        <translation>Incluir información de red en el informe</translation>
    </message>
</context>
<context>
    <name>HardwareTestsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/HardwareTestsWidget.qml" line="+36"/>
        <source>Hardware test settings</source>
        <translation>Configuración de las pruebas de hardware</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>BIOS logo</source>
        <translation>Logotipo de la BIOS</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full size</source>
        <translation>Tamaño completo</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Motherboard</source>
        <translation>Placa base</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Optional IP addresses to ping</source>
        <translation>Direcciones IP opcionales para ping</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter optional IP addresses to ping separated by a space</source>
        <translation>Introduzca las direcciones IP opcionales para ping separadas por un espacio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Optical drive</source>
        <translation>Unidad óptica</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+69"/>
        <source>Write</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+69"/>
        <source>Read</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Blank</source>
        <translation>Borrado del disco</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PC speaker</source>
        <translation>Altavoz del PC</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pointer device</source>
        <translation>Dispositivo señalador</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SIM presence</source>
        <translation>Presencia de SIM</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Speaker</source>
        <translation>Altavoz</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Touchscreen</source>
        <translation>Pantalla táctil</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>USB ports</source>
        <translation>Puertos USB</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Webcam</source>
        <translation>Cámara web</translation>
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
        <translation>Herramienta de configuración de %1 | %2</translation>
    </message>
</context>
<context>
    <name>HybridDBSerializationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/HybridDBSerializationWidget.qml" line="+6"/>
        <source>List of hybrid drives</source>
        <translation>Lista de unidades híbridas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files</source>
        <translation>Archivos de texto</translation>
    </message>
</context>
<context>
    <name>ImageInformationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ImageInformationWidget.qml" line="+9"/>
        <source>Image information</source>
        <translation>Información de la imagen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Product version</source>
        <translation>Versión del producto</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Licensed to</source>
        <translation>Con licencia para</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Usage description</source>
        <translation>Descripción del uso</translation>
    </message>
</context>
<context>
    <name>InputValidatorErrors</name>
    <message>
        <location filename="../Assets/Libs/Auth.js" line="+11"/>
        <source>Please enter at least %1 characters</source>
        <translation>Introduzca al menos %1 caracteres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter no more than %1 characters</source>
        <translation>Introduzca como máximo %1 caracteres</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Password should be left empty for empty username</source>
        <translation>La contraseña debe quedar vacía si el nombre de usuario está vacío</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldRowDelegate.qml" line="-84"/>
        <location filename="../ConfigurationTool/Widgets/NvmeOverFabricsWidget.qml" line="+151"/>
        <location filename="../ConfigurationTool/Widgets/ProcessConnectedDevicesWidget.qml" line="+28"/>
        <source>Please use unique values</source>
        <translation>Utilice valores únicos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Widgets/WorkflowEmbeddedWidget.qml" line="+84"/>
        <location filename="../Assets/Libs/Common.js" line="+19"/>
        <source>This field is required</source>
        <translation>Este campo es obligatorio</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Widgets/FingerprintWidget.qml" line="+13"/>
        <location filename="../Assets/Libs/Common.js" line="+4"/>
        <source>Please enter a valid number</source>
        <translation>Introduzca un número válido</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../Assets/Libs/Common.js" line="+8"/>
        <source>Please enter a value between %1 and %2</source>
        <translation>Introduzca un valor entre %1 y %2</translation>
    </message>
</context>
<context>
    <name>KM_MultiselectComboBox</name>
    <message>
        <location filename="../Kelmora/Controls/KM_MultiselectComboBox.qml" line="+24"/>
        <source>%1 item(s) selected</source>
        <translation>%1 elemento(s) seleccionado(s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No item selected</source>
        <translation>Ningún elemento seleccionado</translation>
    </message>
</context>
<context>
    <name>KM_PasswordField</name>
    <message>
        <location filename="../Kelmora/Controls/KM_PasswordField.qml" line="+22"/>
        <source>%1 visible</source>
        <translation>%1 visible</translation>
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
        <translation>Chino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English (United Kingdom)</source>
        <translation>Inglés (Reino Unido)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>English (United States)</source>
        <translation>Inglés (Estados Unidos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French (Canada)</source>
        <translation>Francés (Canadá)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French (Switzerland)</source>
        <translation>Francés (Suiza)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German (Switzerland)</source>
        <translation>Alemán (Suiza)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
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
        <translation>Japonés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norwegian</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese (Brazil)</source>
        <translation>Portugués (Brasil)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish (Latin American)</source>
        <translation>Español (Latinoamérica)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
</context>
<context>
    <name>LocalizationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/LocalizationWidget.qml" line="+10"/>
        <source>Localization settings</source>
        <translation>Configuración regional</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Keyboard layout</source>
        <translation>Distribución del teclado</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>UTC offset</source>
        <translation>Diferencia con UTC</translation>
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
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Embedded</source>
        <translation>Integrada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>External</source>
        <translation>Externa</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hostname / IP</source>
        <translation>Nombre de host / IP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>Introduzca un nombre de host o una dirección IPv4 válidos</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>https</source>
        <translation>https</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Timeout (seconds)</source>
        <translation>Tiempo de espera (segundos)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Do not validate the remote certificate</source>
        <translation>No validar el certificado remoto</translation>
    </message>
</context>
<context>
    <name>NetworkProxyWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkProxyWidget.qml" line="+15"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>Introduzca un nombre de host o una dirección IPv4 válidos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hostname / IP</source>
        <translation>Nombre de host / IP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>NetworkSecurityWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkSecurityWidget.qml" line="+21"/>
        <source>IEEE 802.1x authentication</source>
        <translation>Autenticación IEEE 802.1X</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>CA certificate</source>
        <translation>Certificado de CA</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CA certificate filename</source>
        <translation>Nombre de archivo del certificado de CA</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Image contains no CA certificate</source>
        <translation>La imagen no contiene ningún certificado de CA</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+56"/>
        <source>Upload</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+56"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Identity</source>
        <translation>Identidad</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Private key and user certificate</source>
        <translation>Clave privada y certificado de usuario</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Image contains no private key and user certificate</source>
        <translation>La imagen no contiene clave privada ni certificado de usuario</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Private key password</source>
        <translation>Contraseña de la clave privada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+10"/>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+10"/>
        <source>Certificate files</source>
        <translation>Archivos de certificado</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+10"/>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>NetworkShareWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkShareWidget.qml" line="+22"/>
        <source>Network share</source>
        <translation>Recurso compartido de red</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hostname / IP</source>
        <translation>Nombre de host / IP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>Introduzca un nombre de host o una dirección IPv4 válidos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
</context>
<context>
    <name>NetworkingWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkingWidget.qml" line="+21"/>
        <source>Networking</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wired enabled</source>
        <translation>Red cableada activada</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>dhcp</source>
        <translation>dhcp</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Interface selection</source>
        <translation>Selección de interfaz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First suitable interface</source>
        <translation>Primera interfaz adecuada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loop until connect to TLV</source>
        <translation>Repetir hasta conectar con TLV</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Subnet mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Default gateway</source>
        <translation>Puerta de enlace predeterminada</translation>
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
        <translation>No se pudo cargar una imagen válida de Kelmora Skorvane desde %1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="+178"/>
        <source>insufficient file permissions</source>
        <translation>permisos de archivo insuficientes</translation>
    </message>
    <message>
        <location filename="../app/session/ImageTasks.cpp" line="+13"/>
        <source>Failed loading a valid Kelmora Skorvane image from %1</source>
        <translation>No se pudo cargar una imagen válida de Kelmora Skorvane desde %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Loading image...</source>
        <translation>Cargando imagen...</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="-66"/>
        <source>Kelmora Skorvane images prior to 6.10.0 are no longer supported</source>
        <translation>Las imágenes de Kelmora Skorvane anteriores a la versión 6.10.0 ya no son compatibles</translation>
    </message>
    <message>
        <location filename="../app/session/ImageTasks.cpp" line="+60"/>
        <source>Successfully loaded a Kelmora Skorvane image from %1</source>
        <translation>Imagen de Kelmora Skorvane cargada correctamente desde %1</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Failed to save Kelmora Skorvane image to %1 (%2)</source>
        <translation>No se pudo guardar la imagen de Kelmora Skorvane en %1 (%2)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Saving image...</source>
        <translation>Guardando imagen...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The image has been successfully saved as %1</source>
        <translation>La imagen se ha guardado correctamente como %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The image file is no longer there: another program deleted or moved it after it was loaded.</source>
        <translation>El archivo de imagen ya no está: otro programa lo eliminó o lo movió después de cargarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file lies in a shared folder where only its owner may replace it.</source>
        <translation>El archivo está en una carpeta compartida donde solo su propietario puede reemplazarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chosen file is a symbolic link to a file that does not exist.</source>
        <translation>El archivo elegido es un enlace simbólico a un archivo que no existe.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed saving the image!</source>
        <translation>¡No se pudo guardar la imagen!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed saving the image! Imported data have exceeded the maximum size limit.</source>
        <translation>¡No se pudo guardar la imagen! Los datos importados superan el tamaño máximo permitido.</translation>
    </message>
    <message>
        <location filename="../app/exchange/BootParametersExchange.cpp" line="+90"/>
        <source>Failed to import boot parameters from %1</source>
        <translation>No se pudieron importar los parámetros de arranque desde %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Boot parameters have been successfully imported from %1</source>
        <translation>Los parámetros de arranque se han importado correctamente desde %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed to export boot parameters to %1 (%2)</source>
        <translation>No se pudieron exportar los parámetros de arranque a %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Boot parameters have been successfully exported to %1</source>
        <translation>Los parámetros de arranque se han exportado correctamente a %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/CertificateExchange.cpp" line="+37"/>
        <source>Failed to load network certificate from %1 (%2)</source>
        <translation>No se pudo cargar el certificado de red desde %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to export network certificate to %1 (%2)</source>
        <translation>No se pudo exportar el certificado de red a %1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unsupported certificate format</source>
        <translation>formato de certificado no compatible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the image has no room for it</source>
        <translation>no cabe en la imagen</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Invalid network certificate file size (%1 bytes)! No more than %2 bytes are expected.</source>
        <translation>¡Tamaño de archivo de certificado de red no válido (%1 bytes)! Se esperan como máximo %2 bytes.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+35"/>
        <source>Successfully loaded a network certificate from %1</source>
        <translation>Certificado de red cargado correctamente desde %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the image holds no such certificate</source>
        <translation>la imagen no contiene ese certificado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully exported a network certificate to %1</source>
        <translation>Certificado de red exportado correctamente a %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="+21"/>
        <source>the link leads to no file</source>
        <translation>el enlace no lleva a ningún archivo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a symbolic link</source>
        <translation>%1 es un enlace simbólico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>there is not enough free space on the disk</source>
        <translation>no hay suficiente espacio libre en el disco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another program changed %1 during the export</source>
        <translation>otro programa modificó %1 durante la exportación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file system refused the write</source>
        <translation>el sistema de archivos rechazó la escritura</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>it contains a section marker of the image</source>
        <translation>contiene un marcador de sección de la imagen</translation>
    </message>
    <message>
        <location filename="../app/exchange/HybridDatabaseExchange.cpp" line="+26"/>
        <source>Failed to import hybrid database from %1 (%2)</source>
        <translation>No se pudo importar la base de datos de unidades híbridas desde %1 (%2)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Invalid hybrid database file size (%1 bytes)! No more than %2 bytes are expected.</source>
        <translation>¡Tamaño de archivo de la base de datos de unidades híbridas no válido (%1 bytes)! Se esperan como máximo %2 bytes.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Successfully loaded a hybrid database from %1</source>
        <translation>Base de datos de unidades híbridas cargada correctamente desde %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to export a hybrid database to %1 (%2)</source>
        <translation>No se pudo exportar la base de datos de unidades híbridas a %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Successfully exported a hybrid database to %1</source>
        <translation>Base de datos de unidades híbridas exportada correctamente a %1</translation>
    </message>
    <message>
        <location filename="../app/shell/ModelDocumentProperties.cpp" line="+212"/>
        <source>The verification percentage was modified based on the selected erasure standard minimum requirements</source>
        <translation>El porcentaje de verificación se ha ajustado a los requisitos mínimos del estándar de borrado seleccionado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The verification percentage was set to the selected erasure standard default value</source>
        <translation>El porcentaje de verificación se ha establecido en el valor predeterminado del estándar de borrado seleccionado</translation>
    </message>
    <message>
        <location filename="../app/exchange/PreferencesExchange.cpp" line="+33"/>
        <source>Failed to import configuration from %1 (%2)</source>
        <translation>No se pudo importar la configuración desde %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to export configuration to %1 (%2)</source>
        <translation>No se pudo exportar la configuración a %1 (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the configuration is too large for the image</source>
        <translation>la configuración es demasiado grande para la imagen</translation>
    </message>
    <message>
        <location line="+90"/>
        <location filename="../app/exchange/WorkflowExchange.cpp" line="+187"/>
        <source>another image was opened meanwhile</source>
        <translation>mientras tanto se abrió otra imagen</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Configuration has been successfully imported from %1</source>
        <translation>La configuración se ha importado correctamente desde %1</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>The file %1 contains no Kelmora Skorvane configuration!</source>
        <translation>¡El archivo %1 no contiene ninguna configuración de Kelmora Skorvane!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed importing configuration: integrity compromised!</source>
        <translation>No se pudo importar la configuración: ¡integridad comprometida!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Importing preferences from a different version of Kelmora Skorvane is not allowed!</source>
        <translation>¡No se permite importar preferencias de otra versión de Kelmora Skorvane!</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Configuration has been successfully exported to %1</source>
        <translation>La configuración se ha exportado correctamente a %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/ReportSignatureKeys.cpp" line="+80"/>
        <source>No new report signature key: no folder was chosen for the key pair. The image&apos;s key is unchanged.</source>
        <translation>No hay nueva clave de firma de informes: no se eligió ninguna carpeta para el par de claves. La clave de la imagen no cambia.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report signature key generation failed</source>
        <translation>No se pudo generar la clave de firma de informes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No new report signature key: the key pair could not be written to %1 (%2). The image&apos;s key is unchanged.</source>
        <translation>No hay nueva clave de firma de informes: no se pudo escribir el par de claves en %1 (%2). La clave de la imagen no cambia.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The key file is invalid and cannot be uploaded!</source>
        <translation>¡El archivo de clave no es válido y no se puede cargar!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unsupported key size (%1 bits)! Allowed size is between %2 and %3 bits.</source>
        <translation>¡Tamaño de clave no compatible (%1 bits)! El tamaño permitido está entre %2 y %3 bits.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Successfully loaded a signing key from %1</source>
        <translation>Clave de firma cargada correctamente desde %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Successfully exported the report signature key pair to %1</source>
        <translation>El par de claves de la firma de informes se exportó correctamente a %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+15"/>
        <source>Report signature export failed</source>
        <translation>No se pudo exportar la firma de informes</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Failed to export the report signature key pair to %1 (%2)</source>
        <translation>No se pudo exportar el par de claves de la firma de informes a %1 (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Failed to export the report signature key to %1 (%2)</source>
        <translation>No se pudo exportar la clave de firma de informes a %1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/exchange/WorkflowExchange.cpp" line="-159"/>
        <source>Invalid workflow file %1 (%2)</source>
        <translation>Archivo de flujo de trabajo no válido %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import a workflow file from %1 (%2)</source>
        <translation>No se pudo importar un archivo de flujo de trabajo desde %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to export a workflow file</source>
        <translation>No se pudo exportar un archivo de flujo de trabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is no JSON document</source>
        <translation>no es un documento JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it names no workflow</source>
        <translation>no indica el nombre de ningún flujo de trabajo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the image cannot keep a workflow of that name</source>
        <translation>la imagen no puede guardar un flujo de trabajo con ese nombre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is larger than the image can hold</source>
        <translation>es más grande de lo que la imagen puede contener</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>the image keeps no workflows</source>
        <translation>la imagen no guarda flujos de trabajo</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Successfully imported a workflow file from %1</source>
        <translation>Archivo de flujo de trabajo importado correctamente desde %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not able to export multiple workflows at the same time</source>
        <translation>No se pueden exportar varios flujos de trabajo a la vez</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed to export a workflow file to %1 (%2)</source>
        <translation>No se pudo exportar un archivo de flujo de trabajo a %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Successfully exported a workflow file to %1</source>
        <translation>Archivo de flujo de trabajo exportado correctamente a %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="-15"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../app/exchange/StoredNames.cpp" line="+56"/>
        <source>its name holds a character the image cannot keep</source>
        <translation>su nombre contiene un carácter que la imagen no puede guardar</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>its name is too long for the image</source>
        <translation>su nombre es demasiado largo para la imagen</translation>
    </message>
    <message>
        <location filename="../app/session/ImageTasks.cpp" line="-49"/>
        <source>There is not enough free space on the disk.</source>
        <translation>No hay suficiente espacio libre en el disco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large for this file system.</source>
        <translation>El archivo es demasiado grande para este sistema de archivos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A text holds a marker that the image reserves for its own use.</source>
        <translation>Un texto contiene un marcador que la imagen reserva para su propio uso.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A text is too long for its place in the image.</source>
        <translation>Un texto es demasiado largo para su lugar en la imagen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The image file was changed by another program after it was loaded.</source>
        <translation>Otro programa modificó el archivo de imagen después de cargarlo.</translation>
    </message>
</context>
<context>
    <name>NvmeOverFabricsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NvmeOverFabricsWidget.qml" line="-118"/>
        <source>NVMe over Fabrics (NVMe-oF) connections</source>
        <translation>Conexiones NVMe over Fabrics (NVMe-oF)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target IP</source>
        <translation>IP de destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target Port</source>
        <translation>Puerto de destino</translation>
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
        <translation>Introduzca un nombre de host o una dirección IPv4 válidos</translation>
    </message>
</context>
<context>
    <name>OperatorWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/OperatorWidget.qml" line="+5"/>
        <source>Operator details</source>
        <translation>Datos del operador</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erasure provider</source>
        <translation>Proveedor del borrado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erasure technician</source>
        <translation>Técnico de borrado</translation>
    </message>
</context>
<context>
    <name>PreferencesSerializationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/PreferencesSerializationWidget.qml" line="+6"/>
        <source>Configuration import/export</source>
        <translation>Importación/exportación de la configuración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XML files</source>
        <translation>Archivos XML</translation>
    </message>
</context>
<context>
    <name>ProcessConnectedDevicesWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ProcessConnectedDevicesWidget.qml" line="+10"/>
        <source>Connected devices</source>
        <translation>Dispositivos conectados</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Report per connected device</source>
        <translation>Un informe por dispositivo conectado</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hotplug</source>
        <translation>Conexión en caliente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Timeout (seconds)</source>
        <translation>Tiempo de espera (segundos)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Chromebook support</source>
        <translation>Compatibilidad con Chromebook</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTTP port</source>
        <translation>Puerto HTTP</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>HTTPS port</source>
        <translation>Puerto HTTPS</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>NVMe over Fabrics (NVMe-oF) support</source>
        <translation>Compatibilidad con NVMe over Fabrics (NVMe-oF)</translation>
    </message>
</context>
<context>
    <name>ProcessOptionWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ProcessOptionWidget.qml" line="+37"/>
        <source>Process options</source>
        <translation>Opciones del proceso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Automatic report backup</source>
        <translation>Copia de seguridad automática de informes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lock the screensaver</source>
        <translation>Bloquear el protector de pantalla</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Post-process action</source>
        <translation>Acción posterior al proceso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restart, after process</source>
        <translation>Reiniciar tras el proceso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restart, after successful process</source>
        <translation>Reiniciar tras un proceso correcto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shutdown, after process</source>
        <translation>Apagar tras el proceso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shutdown, after successful process</source>
        <translation>Apagar tras un proceso correcto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Process control</source>
        <translation>Control del proceso</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remote monitoring</source>
        <translation>Supervisión remota</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto connect</source>
        <translation>Conexión automática</translation>
    </message>
</context>
<context>
    <name>ProcessShowMoreWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ProcessShowMoreWidget.qml" line="+9"/>
        <source>Show more</source>
        <translation>Mostrar más</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show drive partitions</source>
        <translation>Mostrar las particiones de las unidades</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show removable flash devices</source>
        <translation>Mostrar los dispositivos flash extraíbles</translation>
    </message>
</context>
<context>
    <name>ProcessTypes</name>
    <message>
        <location filename="../app/shell/ProductTables.cpp" line="+9"/>
        <source>Workflow</source>
        <translation>Flujo de trabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semi-automatic</source>
        <translation>Semiautomático</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../Kelmora/Controls/KM_DialogButtonBox.qml" line="+11"/>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
</context>
<context>
    <name>ReportDetailsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ReportDetailsWidget.qml" line="+43"/>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
</context>
<context>
    <name>ReportSettingsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ReportSettingsWidget.qml" line="+11"/>
        <source>Report settings</source>
        <translation>Configuración de informes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Report format by default</source>
        <translation>Formato de informe predeterminado</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Report view by default</source>
        <translation>Vista de informe predeterminada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Advanced</source>
        <translation>Avanzada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Locked</source>
        <translation>Bloqueada</translation>
    </message>
</context>
<context>
    <name>ReportSignatureKeyWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ReportSignatureKeyWidget.qml" line="+18"/>
        <source>Report digital signature key</source>
        <translation>Clave de firma digital de informes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Custom key label</source>
        <translation>Etiqueta de la clave personalizada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Image contains no custom key</source>
        <translation>La imagen no contiene ninguna clave personalizada</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>enter label</source>
        <translation>introducir etiqueta</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Upload</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
<context>
    <name>ScreensaverWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ScreensaverWidget.qml" line="+12"/>
        <source>Screensaver settings</source>
        <translation>Configuración del protector de pantalla</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Timeout (seconds)</source>
        <translation>Tiempo de espera (segundos)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Notification of exceptions</source>
        <translation>Notificación de excepciones</translation>
    </message>
</context>
<context>
    <name>SecurityControllerWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityControllerWidget.qml" line="+15"/>
        <source>Storage controller options</source>
        <translation>Opciones de la controladora de almacenamiento</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logical disk (RAID)</source>
        <translation>Disco lógico (RAID)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reconfigure controller mode</source>
        <translation>Reconfigurar el modo de la controladora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning! Turning on this option improves the access to the physical drives allowing a higher erasure success rate. But it can also result in irreversible data loss, reconfiguring the controller mode may prevent recovering data from the drives. Activating this setting may also reboot the machine.</source>
        <translation>¡Advertencia! Esta opción mejora el acceso a las unidades físicas y permite una mayor tasa de éxito del borrado. Pero también puede provocar una pérdida de datos irreversible: tras reconfigurar el modo de la controladora, es posible que no se puedan recuperar los datos de las unidades. Activar este ajuste también puede reiniciar el equipo.</translation>
    </message>
</context>
<context>
    <name>SecurityDeviceEnrollmentWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityDeviceEnrollmentWidget.qml" line="+10"/>
        <source>Device enrollment detection</source>
        <translation>Detección de inscripción de dispositivos</translation>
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
        <translation>Configuración de formato</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Format drive after erasure</source>
        <translation>Formatear la unidad tras el borrado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File system type</source>
        <translation>Tipo de sistema de archivos</translation>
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
        <translation>Advertencia: el umbral de errores de escritura sirve para detener el borrado si se detectan errores de escritura. Si se producen errores de escritura, el borrado fallará tanto si el umbral está activado como si no: el umbral solo permite que el borrado falle rápidamente. Si se desactiva el umbral (o se fijan valores altos), los borrados pueden durar días enteros y fallar al final.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: the purpose of read errors threshold is to stop the verification if read errors are detected. If read errors happen the verification will fail, whether the threshold is enabled or disabled: the threshold simply allows the verification to fail quickly. Disabling the threshold (or setting high values) may result in verifications lasting for entire days and failing in the end.</source>
        <translation>Advertencia: el umbral de errores de lectura sirve para detener la verificación si se detectan errores de lectura. Si se producen errores de lectura, la verificación fallará tanto si el umbral está activado como si no: el umbral solo permite que la verificación falle rápidamente. Si se desactiva el umbral (o se fijan valores altos), las verificaciones pueden durar días enteros y fallar al final.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Security options</source>
        <translation>Opciones de seguridad</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Fail threshold</source>
        <translation>Umbral de error</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Verification standard</source>
        <translation>Estándar de verificación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Erasure standard</source>
        <translation>Estándar de borrado</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Overwriting pattern type</source>
        <translation>Tipo de patrón de sobrescritura</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aperiodic random</source>
        <translation>Aleatorio aperiódico</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Action if erasure is not possible</source>
        <translation>Acción si no es posible el borrado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interrupt process</source>
        <translation>Interrumpir el proceso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue process and report failure</source>
        <translation>Continuar el proceso e informar del error</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enforce Kelmora SSD method on SSDs</source>
        <translation>Forzar el método SSD de Kelmora en las SSD</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enable fallback from NIST Purge to NIST Clear</source>
        <translation>Permitir el paso de NIST Purge a NIST Clear</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use WRITE SAME command</source>
        <translation>Usar el comando WRITE SAME</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fail process if write errors</source>
        <translation>Dar el proceso por fallido si hay errores de escritura</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fail process if read errors</source>
        <translation>Dar el proceso por fallido si hay errores de lectura</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove hidden areas</source>
        <translation>Eliminar áreas ocultas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Erase remapped sectors</source>
        <translation>Borrar sectores reasignados</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Fail erasure if the number is too high</source>
        <translation>Dar el borrado por fallido si el número es demasiado alto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fail erasure if unsuccessful</source>
        <translation>Dar el borrado por fallido si no se completa</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fail process if the speed is too low</source>
        <translation>Dar el proceso por fallido si la velocidad es demasiado baja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(MB/s)</source>
        <translation>(MB/s)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fail process by timeout (hours)</source>
        <translation>Dar el proceso por fallido tras un tiempo límite (horas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Be mindful that activating this setting can result in bricked drives if the process times out during a firmware-based erasure command.</source>
        <translation>Tenga en cuenta que activar este ajuste puede dejar inservibles las unidades si se agota el tiempo durante un comando de borrado por firmware.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Execute self-tests on drives</source>
        <translation>Ejecutar autopruebas en las unidades</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Short</source>
        <translation>Corta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conveyance</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Extended</source>
        <translation>Extendida</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fail process if unsuccessful</source>
        <translation>Dar el proceso por fallido si no se completa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Verification level</source>
        <translation>Nivel de verificación</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Simultaneous operations limit</source>
        <translation>Límite de operaciones simultáneas</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disable block SID authentication</source>
        <translation>Desactivar la autenticación Block SID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning! Turning on this option can result in a machine reboot before the user disables the Block SID Authentication.</source>
        <translation>¡Advertencia! Esta opción puede provocar un reinicio del equipo antes de que el usuario desactive la autenticación Block SID.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Preserve recovery partition</source>
        <translation>Conservar la partición de recuperación</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Resume erasure if interrupted</source>
        <translation>Reanudar el borrado si se interrumpe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lock the verification settings</source>
        <translation>Bloquear la configuración de verificación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lock the erasure settings</source>
        <translation>Bloquear la configuración de borrado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Estimate the remaining drive life</source>
        <translation>Estimar la vida útil restante de la unidad</translation>
    </message>
</context>
<context>
    <name>SecurityPowerWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityPowerWidget.qml" line="+9"/>
        <source>Power saving settings</source>
        <translation>Configuración de ahorro de energía</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spin down idle disks</source>
        <translation>Detener los discos inactivos</translation>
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
        <translation>Borrar el TPM al iniciar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Turning on this option can result in irreversible data damage, a cleared TPM may prevent recovering data from the drive, be careful! This can also result in a machine reboot.</source>
        <translation>Advertencia: esta opción puede dañar los datos de forma irreversible, ya que un TPM borrado puede impedir recuperar los datos de la unidad. ¡Tenga cuidado! También puede provocar un reinicio del equipo.</translation>
    </message>
</context>
<context>
    <name>SoundWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SoundWidget.qml" line="+9"/>
        <source>Sound settings</source>
        <translation>Configuración de sonido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>UserInterfaceWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/UserInterfaceWidget.qml" line="+11"/>
        <source>User interface settings</source>
        <translation>Configuración de la interfaz de usuario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scaling</source>
        <translation>Escala</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected scaling may not necessarily be applied, it depends on the display resolution of the machine.</source>
        <translation>Es posible que la escala seleccionada no se aplique; depende de la resolución de pantalla del equipo.</translation>
    </message>
</context>
<context>
    <name>VNCRemoteWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/VNCRemoteWidget.qml" line="+15"/>
        <source>VNC remote control</source>
        <translation>Control remoto VNC</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mode</source>
        <translation>Modo</translation>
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
        <translation>Nombre de host / IP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>Introduzca un nombre de host o una dirección IPv4 válidos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>VerifSkipSectorWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/VerifSkipSectorWidget.qml" line="+37"/>
        <source>Sector ranges to exclude from verification</source>
        <translation>Intervalos de sectores excluidos de la verificación</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Asset report takes sectors 0 - 199
Fingerprint report uses by default sector 200</source>
        <translation>El informe de inventario ocupa los sectores 0-199
El informe de huella usa por defecto el sector 200</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Counting from the end of the drive</source>
        <translation>Contando desde el final de la unidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counting from the beginning of the drive</source>
        <translation>Contando desde el principio de la unidad</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Range start must be closer to disk start than the range end</source>
        <translation>El inicio del intervalo debe estar más cerca del principio del disco que el final del intervalo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range end must be closer to disk end than the range start</source>
        <translation>El final del intervalo debe estar más cerca del final del disco que el inicio del intervalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The range overlaps with another range</source>
        <translation>El intervalo se solapa con otro intervalo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>First sector of range</source>
        <translation>Primer sector del intervalo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Last sector of range</source>
        <translation>Último sector del intervalo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
</context>
<context>
    <name>VerificationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/VerificationWidget.qml" line="+12"/>
        <source>Verification settings</source>
        <translation>Configuración de verificación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select drives randomly</source>
        <translation>Seleccionar unidades aleatoriamente</translation>
    </message>
</context>
<context>
    <name>WirelessWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WirelessWidget.qml" line="+26"/>
        <source>Please enter %1 (64-bit WEP), %2 (128-bit WEP), %3 (152-bit WEP) or %4 (256-bit WEP) characters</source>
        <translation>Introduzca %1 (WEP de 64 bits), %2 (WEP de 128 bits), %3 (WEP de 152 bits) o %4 (WEP de 256 bits) caracteres</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter between %1 and %2 characters</source>
        <translation>Introduzca entre %1 y %2 caracteres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wireless</source>
        <translation>Red inalámbrica</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wireless enabled</source>
        <translation>Red inalámbrica activada</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Encryption type</source>
        <translation>Tipo de cifrado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hidden SSID</source>
        <translation>SSID oculto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wlan SSID</source>
        <translation>SSID de la WLAN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>WorkflowEmbeddedWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowEmbeddedWidget.qml" line="-58"/>
        <source>Embedded workflow</source>
        <translation>Flujo de trabajo integrado</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Workflows</source>
        <translation>Flujos de trabajo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import from file</source>
        <translation>Importar desde archivo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export to file</source>
        <translation>Exportar a archivo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Main workflow</source>
        <translation>Flujo de trabajo principal</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Text files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
</context>
<context>
    <name>WorkflowExternalWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowExternalWidget.qml" line="+17"/>
        <source>External workflow</source>
        <translation>Flujo de trabajo externo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Load default workflow</source>
        <translation>Cargar el flujo de trabajo predeterminado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load workflow by name</source>
        <translation>Cargar el flujo de trabajo por nombre</translation>
    </message>
</context>
<context>
    <name>WorkflowListWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowListWidget.qml" line="+30"/>
        <source>Workflow name</source>
        <translation>Nombre del flujo de trabajo</translation>
    </message>
</context>
<context>
    <name>WorkflowOptionsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowOptionsWidget.qml" line="+14"/>
        <source>Workflow options</source>
        <translation>Opciones del flujo de trabajo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Workflow container</source>
        <translation>Contenedor del flujo de trabajo</translation>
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
        <translation>Herramienta de configuración de Kelmora Quenlow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelmora Skorvane Configuration Tool</source>
        <translation>Herramienta de configuración de Kelmora Skorvane</translation>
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
        <translation>Imagen ISO</translation>
    </message>
</context>
</TS>
