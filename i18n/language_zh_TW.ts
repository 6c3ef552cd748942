<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AccessibilityWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/AccessibilityWidget.qml" line="+11"/>
        <source>Accessibility</source>
        <translation>無障礙</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Screen reader</source>
        <translation>螢幕閱讀器</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Speaking rate</source>
        <translation>語速</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Key echo</source>
        <translation>按鍵回音</translation>
    </message>
</context>
<context>
    <name>AssetReportWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/AssetReportWidget.qml" line="+9"/>
        <source>Asset report settings</source>
        <translation>資產報告設定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write asset report</source>
        <translation>寫入資產報告</translation>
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
        <translation>開機參數</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import from folder</source>
        <translation>從資料夾匯入</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export to folder</source>
        <translation>匯出至資料夾</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load from folder</source>
        <translation>從資料夾載入</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save to folder</source>
        <translation>儲存至資料夾</translation>
    </message>
</context>
<context>
    <name>BootingParamsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/BootingParamsWidget.qml" line="+13"/>
        <source>Boot options</source>
        <translation>開機選項</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preset</source>
        <translation>預設集</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Command line</source>
        <translation>命令列</translation>
    </message>
</context>
<context>
    <name>ButtonsPanel</name>
    <message>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+60"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTUnsavedChangesPopup.qml" line="+53"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Process</source>
        <translation>流程</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Workflow</source>
        <translation>工作流程</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+15"/>
        <source>Security</source>
        <translation>安全性</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Verification</source>
        <translation>驗證</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+8"/>
        <source>Hardware tests</source>
        <translation>硬體測試</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+8"/>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTUnsavedChangesPopup.qml" line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+6"/>
        <source>Custom fields</source>
        <translation>自訂欄位</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+9"/>
        <source>Communication</source>
        <translation>通訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Networking</source>
        <translation>網路</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>OS</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Debug</source>
        <translation>偵錯</translation>
    </message>
</context>
<context>
    <name>CDEjectionWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CDEjectionWidget.qml" line="+10"/>
        <source>CD ejection</source>
        <translation>光碟退出</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>After boot-up</source>
        <translation>開機完成後</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>After completed erasure</source>
        <translation>抹除完成後</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>After report sending/saving</source>
        <translation>傳送/儲存報告後</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>At shutdown</source>
        <translation>關機時</translation>
    </message>
</context>
<context>
    <name>CTBatteryDischargeTestRow</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTBatteryDischargeTestRow.qml" line="+13"/>
        <source>Battery discharge</source>
        <translation>電池放電</translation>
    </message>
</context>
<context>
    <name>CTBatteryTestRow</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTBatteryTestRow.qml" line="+12"/>
        <source>Battery capacity</source>
        <translation>電池容量</translation>
    </message>
</context>
<context>
    <name>CTCustomFieldPreviewDialog</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTCustomFieldPreviewDialog.qml" line="+42"/>
        <source>Custom fields form preview</source>
        <translation>自訂欄位表單預覽</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Per drive fields</source>
        <translation>各磁碟機的欄位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global fields</source>
        <translation>全域欄位</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Close preview</source>
        <translation>關閉預覽</translation>
    </message>
</context>
<context>
    <name>CTCustomKeyLabelInputPopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTCustomKeyLabelInputPopup.qml" line="+28"/>
        <source>Input a label for the signing key in the field below. If the field is left empty, a unique label will be generated automatically.</source>
        <translation>請在下方欄位中輸入簽章金鑰的標籤。如果留空，將自動產生唯一的標籤。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>CTDuplicateFilePopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTDuplicateFilePopup.qml" line="+34"/>
        <source>Replacing workflow &quot;%1&quot;?</source>
        <translation>要取代工作流程「%1」嗎？</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another workflow with the same name already exists. Replacing it will overwrite its content.</source>
        <translation>已有同名的工作流程。取代將會覆寫其內容。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
</context>
<context>
    <name>CTEncryptedTextField</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTEncryptedTextField.qml" line="+16"/>
        <source>encrypted data</source>
        <translation>已加密資料</translation>
    </message>
</context>
<context>
    <name>CTErasureStandardListPopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTErasureStandardListPopup.qml" line="+46"/>
        <source>Configure verification standards</source>
        <translation>設定驗證標準</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Configure erasure standards</source>
        <translation>設定抹除標準</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>CTHardwareTestTable</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTHardwareTestTable.qml" line="+58"/>
        <source>Select hardware tests</source>
        <translation>選取硬體測試</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Required</source>
        <translation>必要</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pass thresholds</source>
        <translation>通過臨界值</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
</context>
<context>
    <name>CTHelpButton</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTHelpButton.qml" line="+8"/>
        <source>Help</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>CTItem</name>
    <message>
        <location filename="../app/shell/CTItem.cpp" line="+35"/>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>CTLabelOptional</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTLabelOptional.qml" line="+15"/>
        <source>Optional</source>
        <translation>選用</translation>
    </message>
</context>
<context>
    <name>CTLoadFileDialog</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTLoadFileDialog.qml" line="+7"/>
        <source>Select Kelmora Skorvane ISO Image</source>
        <translation>選取 Kelmora Skorvane ISO 映像檔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISO files</source>
        <translation>ISO 檔案</translation>
    </message>
</context>
<context>
    <name>CTProceedDialogRows</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTProceedDialogRows.qml" line="+29"/>
        <source>Yes, proceed</source>
        <translation>是，繼續</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No, skip</source>
        <translation>否，略過</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Timeout (seconds)</source>
        <translation>逾時（秒）</translation>
    </message>
</context>
<context>
    <name>CTSaveFileDialog</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTSaveFileDialog.qml" line="+7"/>
        <source>Save Kelmora Skorvane ISO Image</source>
        <translation>儲存 Kelmora Skorvane ISO 映像檔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISO files</source>
        <translation>ISO 檔案</translation>
    </message>
</context>
<context>
    <name>CTTableHeaderSortButton</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTTableHeaderSortButton.qml" line="+60"/>
        <source>Click to sort column in descending order</source>
        <translation>按一下以遞減順序排序此欄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to sort column in ascending order</source>
        <translation>按一下以遞增順序排序此欄</translation>
    </message>
</context>
<context>
    <name>CTUnsavedChangesPopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTUnsavedChangesPopup.qml" line="-9"/>
        <source>The image cannot be saved while it is being loaded or saved.</source>
        <translation>正在載入或儲存映像檔時無法儲存。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The image cannot be saved while these pages hold invalid settings: %1</source>
        <translation>下列頁面含有無效設定，無法儲存映像檔：%1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Save the changes to &quot;%1&quot;?</source>
        <translation>是否儲存對「%1」的變更?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The image has changes that are not saved yet. Unless you save them, they are lost.</source>
        <translation>映像檔中有尚未儲存的變更。若不儲存,這些變更將會遺失。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>ChromebookHardwareTestsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ChromebookHardwareTestsWidget.qml" line="+24"/>
        <source>Chromebook hardware test settings</source>
        <translation>Chromebook 硬體測試設定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Pointer device</source>
        <translation>指標裝置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Webcam</source>
        <translation>網路攝影機</translation>
    </message>
</context>
<context>
    <name>CustomFieldDelegate</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldDelegate.qml" line="+64"/>
        <source>Optional</source>
        <translation>選用</translation>
    </message>
</context>
<context>
    <name>CustomFieldDelegateInput</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldDelegateInput.qml" line="+21"/>
        <source>Hint: %1</source>
        <translation>提示：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Regular expression: %1</source>
        <translation>正規表示式：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid regular expression: %1</source>
        <translation>無效的正規表示式：%1</translation>
    </message>
</context>
<context>
    <name>CustomFieldRowDelegate</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldRowDelegate.qml" line="+92"/>
        <source>Textfield</source>
        <translation>文字方塊</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Droplist</source>
        <translation>下拉式清單</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multidroplist</source>
        <translation>多選下拉式清單</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Default value must not be empty</source>
        <translation>預設值不可為空白</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Edit the values</source>
        <translation>編輯值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview the dropdown</source>
        <translation>預覽下拉式清單</translation>
    </message>
</context>
<context>
    <name>CustomFieldView</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldView.qml" line="+130"/>
        <source>No custom fields configured.</source>
        <translation>尚未設定自訂欄位。</translation>
    </message>
</context>
<context>
    <name>CustomFieldsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldsWidget.qml" line="+66"/>
        <source>Custom fields</source>
        <translation>自訂欄位</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Check how the operator
will see the form</source>
        <translation>檢視操作人員
將看到的表單</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field name</source>
        <translation>欄位名稱</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Values</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Required</source>
        <translation>必填</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Per
connected
device</source>
        <translation>每個
已連接
裝置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Locked</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regular expression</source>
        <translation>正規表示式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Separate values with a comma.
Set the default value by adding a
&quot;~&quot; directly after it e.g. first value,
second value~,third value</source>
        <translation>各值之間以逗號分隔。
在某個值後面緊接一個「~」
即可將其設為預設值，例如：第一個值,
第二個值~,第三個值</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show in Custom Fields Editor (Velt Workflow)</source>
        <translation>在自訂欄位編輯器中顯示 (Velt Workflow)</translation>
    </message>
</context>
<context>
    <name>CustomerWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomerWidget.qml" line="+5"/>
        <source>Customer details</source>
        <translation>客戶詳細資料</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Customer name</source>
        <translation>客戶名稱</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Customer location</source>
        <translation>客戶地點</translation>
    </message>
</context>
<context>
    <name>ErasureConsoleTypes</name>
    <message>
        <location filename="../models/ErasureConsoleModel.cpp" line="+19"/>
        <source>Local user interface</source>
        <translation>本機使用者介面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelmora Management Console remote</source>
        <translation>Kelmora Management Console 遠端</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Job specification</source>
        <translation>作業規格</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Combined (Management Console and Local UI)</source>
        <translation>混合（Management Console 與本機介面）</translation>
    </message>
</context>
<context>
    <name>FileImportExportBox</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/FileImportExportBox.qml" line="+30"/>
        <source>Import from file</source>
        <translation>從檔案匯入</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export to file</source>
        <translation>匯出至檔案</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save file</source>
        <translation>儲存檔案</translation>
    </message>
</context>
<context>
    <name>FingerprintWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/FingerprintWidget.qml" line="+13"/>
        <source>Fingerprint settings</source>
        <translation>指紋設定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write fingerprint</source>
        <translation>寫入指紋</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Location (sector)</source>
        <translation>位置（磁區）</translation>
    </message>
</context>
<context>
    <name>FooterPanel</name>
    <message>
        <location filename="../ConfigurationTool/Panels/FooterPanel.qml" line="+34"/>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
</context>
<context>
    <name>GeneralDeviceView</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/GeneralDeviceView.qml" line="+10"/>
        <source>Device view</source>
        <translation>裝置檢視</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device view by default</source>
        <translation>預設裝置檢視</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grid</source>
        <translation>格狀</translation>
    </message>
</context>
<context>
    <name>GlobalNetworkSettingsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/GlobalNetworkSettingsWidget.qml" line="+13"/>
        <source>Global network settings</source>
        <translation>全域網路設定</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable network entirely</source>
        <translation>完全停用網路</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Enable SSH connections</source>
        <translation>啟用 SSH 連線</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Report network information</source>
        <translation>回報網路資訊</translation>
    </message>
</context>
<context>
    <name>HardwareTestsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/HardwareTestsWidget.qml" line="+36"/>
        <source>Hardware test settings</source>
        <translation>硬體測試設定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>BIOS logo</source>
        <translation>BIOS 標誌</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Compact</source>
        <translation>精簡型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full size</source>
        <translation>全尺寸</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Motherboard</source>
        <translation>主機板</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Optional IP addresses to ping</source>
        <translation>要 ping 的選用 IP 位址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter optional IP addresses to ping separated by a space</source>
        <translation>請輸入要 ping 的選用 IP 位址，以空格分隔</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Optical drive</source>
        <translation>光碟機</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+69"/>
        <source>Write</source>
        <translation>寫入</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+69"/>
        <source>Read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Blank</source>
        <translation>抹除光碟</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PC speaker</source>
        <translation>PC 喇叭</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pointer device</source>
        <translation>指標裝置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SIM presence</source>
        <translation>SIM 卡偵測</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Speaker</source>
        <translation>喇叭</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Touchscreen</source>
        <translation>觸控螢幕</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>USB ports</source>
        <translation>USB 連接埠</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Webcam</source>
        <translation>網路攝影機</translation>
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
        <translation>%1 設定工具 | %2</translation>
    </message>
</context>
<context>
    <name>HybridDBSerializationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/HybridDBSerializationWidget.qml" line="+6"/>
        <source>List of hybrid drives</source>
        <translation>混合式硬碟清單</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files</source>
        <translation>文字檔</translation>
    </message>
</context>
<context>
    <name>ImageInformationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ImageInformationWidget.qml" line="+9"/>
        <source>Image information</source>
        <translation>映像檔資訊</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Product version</source>
        <translation>產品版本</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Licensed to</source>
        <translation>授權給</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Usage description</source>
        <translation>用途說明</translation>
    </message>
</context>
<context>
    <name>InputValidatorErrors</name>
    <message>
        <location filename="../Assets/Libs/Auth.js" line="+11"/>
        <source>Please enter at least %1 characters</source>
        <translation>請至少輸入 %1 個字元</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter no more than %1 characters</source>
        <translation>請輸入不超過 %1 個字元</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Password should be left empty for empty username</source>
        <translation>使用者名稱為空白時，密碼也應留空</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldRowDelegate.qml" line="-84"/>
        <location filename="../ConfigurationTool/Widgets/NvmeOverFabricsWidget.qml" line="+151"/>
        <location filename="../ConfigurationTool/Widgets/ProcessConnectedDevicesWidget.qml" line="+28"/>
        <source>Please use unique values</source>
        <translation>請使用不重複的值</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Widgets/WorkflowEmbeddedWidget.qml" line="+84"/>
        <location filename="../Assets/Libs/Common.js" line="+19"/>
        <source>This field is required</source>
        <translation>此欄位為必填</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Widgets/FingerprintWidget.qml" line="+13"/>
        <location filename="../Assets/Libs/Common.js" line="+4"/>
        <source>Please enter a valid number</source>
        <translation>請輸入有效的數字</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../Assets/Libs/Common.js" line="+8"/>
        <source>Please enter a value between %1 and %2</source>
        <translation>請輸入介於 %1 和 %2 之間的值</translation>
    </message>
</context>
<context>
    <name>KM_MultiselectComboBox</name>
    <message>
        <location filename="../Kelmora/Controls/KM_MultiselectComboBox.qml" line="+24"/>
        <source>%1 item(s) selected</source>
        <translation>已選取 %1 個項目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No item selected</source>
        <translation>未選取任何項目</translation>
    </message>
</context>
<context>
    <name>KM_PasswordField</name>
    <message>
        <location filename="../Kelmora/Controls/KM_PasswordField.qml" line="+22"/>
        <source>%1 visible</source>
        <translation>%1 可見</translation>
    </message>
</context>
<context>
    <name>KeyboardLayouts</name>
    <message>
        <location filename="../app/shell/ProductTables.cpp" line="+26"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+12"/>
        <source>Belgian</source>
        <translation>比利時</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Danish</source>
        <translation>丹麥文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>荷蘭文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English (United Kingdom)</source>
        <translation>英文（英國）</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>English (United States)</source>
        <translation>英文（美國）</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>Finnish</source>
        <translation>芬蘭文</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>French</source>
        <translation>法文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French (Canada)</source>
        <translation>法文（加拿大）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French (Switzerland)</source>
        <translation>法文（瑞士）</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>German</source>
        <translation>德文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German (Switzerland)</source>
        <translation>德文（瑞士）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian</source>
        <translation>匈牙利文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>義大利文</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korean</source>
        <translation>韓文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norwegian</source>
        <translation>挪威文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>波蘭文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>葡萄牙文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese (Brazil)</source>
        <translation>葡萄牙文（巴西）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>俄文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>西班牙文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish (Latin American)</source>
        <translation>西班牙文（拉丁美洲）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak</source>
        <translation>斯洛伐克文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swedish</source>
        <translation>瑞典文</translation>
    </message>
</context>
<context>
    <name>LocalizationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/LocalizationWidget.qml" line="+10"/>
        <source>Localization settings</source>
        <translation>在地化設定</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Keyboard layout</source>
        <translation>鍵盤配置</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>UTC offset</source>
        <translation>UTC 時差</translation>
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
        <translation>模式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Embedded</source>
        <translation>內嵌</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hostname / IP</source>
        <translation>主機名稱 / IP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>請輸入有效的主機名稱或 IPv4 位址</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>https</source>
        <translation>https</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Timeout (seconds)</source>
        <translation>逾時（秒）</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Do not validate the remote certificate</source>
        <translation>不驗證遠端憑證</translation>
    </message>
</context>
<context>
    <name>NetworkProxyWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkProxyWidget.qml" line="+15"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>請輸入有效的主機名稱或 IPv4 位址</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy</source>
        <translation>代理伺服器</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hostname / IP</source>
        <translation>主機名稱 / IP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
</context>
<context>
    <name>NetworkSecurityWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkSecurityWidget.qml" line="+21"/>
        <source>IEEE 802.1x authentication</source>
        <translation>IEEE 802.1x 驗證</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Enabled</source>
        <translation>啟用</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>CA certificate</source>
        <translation>CA 憑證</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CA certificate filename</source>
        <translation>CA 憑證檔名</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Image contains no CA certificate</source>
        <translation>映像檔中沒有 CA 憑證</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+56"/>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+56"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Protocol</source>
        <translation>通訊協定</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Identity</source>
        <translation>身分</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Private key and user certificate</source>
        <translation>私密金鑰與使用者憑證</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Image contains no private key and user certificate</source>
        <translation>映像檔中沒有私密金鑰與使用者憑證</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Private key password</source>
        <translation>私密金鑰密碼</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+10"/>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+10"/>
        <source>Certificate files</source>
        <translation>憑證檔案</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+10"/>
        <source>All files</source>
        <translation>所有檔案</translation>
    </message>
</context>
<context>
    <name>NetworkShareWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkShareWidget.qml" line="+22"/>
        <source>Network share</source>
        <translation>網路共用</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hostname / IP</source>
        <translation>主機名稱 / IP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>請輸入有效的主機名稱或 IPv4 位址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Domain</source>
        <translation>網域</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Protocol</source>
        <translation>通訊協定</translation>
    </message>
</context>
<context>
    <name>NetworkingWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkingWidget.qml" line="+21"/>
        <source>Networking</source>
        <translation>網路</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wired enabled</source>
        <translation>啟用有線網路</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>dhcp</source>
        <translation>dhcp</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Interface selection</source>
        <translation>介面選擇</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First suitable interface</source>
        <translation>第一個合適的介面</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loop until connect to TLV</source>
        <translation>循環直到連線至 TLV</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Subnet mask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Default gateway</source>
        <translation>預設閘道</translation>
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
        <translation>無法從 %1 載入有效的 Kelmora Skorvane 映像檔（%2）</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="+178"/>
        <source>insufficient file permissions</source>
        <translation>檔案權限不足</translation>
    </message>
    <message>
        <location filename="../app/session/ImageTasks.cpp" line="+13"/>
        <source>Failed loading a valid Kelmora Skorvane image from %1</source>
        <translation>無法從 %1 載入有效的 Kelmora Skorvane 映像檔</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Loading image...</source>
        <translation>正在載入映像檔...</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="-66"/>
        <source>Kelmora Skorvane images prior to 6.10.0 are no longer supported</source>
        <translation>已不再支援 6.10.0 之前版本的 Kelmora Skorvane 映像檔</translation>
    </message>
    <message>
        <location filename="../app/session/ImageTasks.cpp" line="+60"/>
        <source>Successfully loaded a Kelmora Skorvane image from %1</source>
        <translation>已成功從 %1 載入 Kelmora Skorvane 映像檔</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Failed to save Kelmora Skorvane image to %1 (%2)</source>
        <translation>無法將 Kelmora Skorvane 映像檔儲存至 %1（%2）</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Saving image...</source>
        <translation>正在儲存映像檔...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The image has been successfully saved as %1</source>
        <translation>映像檔已成功儲存為 %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The image file is no longer there: another program deleted or moved it after it was loaded.</source>
        <translation>映像檔已不存在：載入後被其他程式刪除或移動。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file lies in a shared folder where only its owner may replace it.</source>
        <translation>此檔案位於共用資料夾中，只有其擁有者可以取代它。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chosen file is a symbolic link to a file that does not exist.</source>
        <translation>所選檔案是指向不存在之檔案的符號連結。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed saving the image!</source>
        <translation>儲存映像檔失敗！</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed saving the image! Imported data have exceeded the maximum size limit.</source>
        <translation>儲存映像檔失敗！匯入的資料超過大小上限。</translation>
    </message>
    <message>
        <location filename="../app/exchange/BootParametersExchange.cpp" line="+90"/>
        <source>Failed to import boot parameters from %1</source>
        <translation>無法從 %1 匯入開機參數</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Boot parameters have been successfully imported from %1</source>
        <translation>已成功從 %1 匯入開機參數</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed to export boot parameters to %1 (%2)</source>
        <translation>無法將開機參數匯出至 %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Boot parameters have been successfully exported to %1</source>
        <translation>已成功將開機參數匯出至 %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/CertificateExchange.cpp" line="+37"/>
        <source>Failed to load network certificate from %1 (%2)</source>
        <translation>無法從 %1 載入網路憑證（%2）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to export network certificate to %1 (%2)</source>
        <translation>無法將網路憑證匯出至 %1（%2）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unsupported certificate format</source>
        <translation>不支援的憑證格式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the image has no room for it</source>
        <translation>映像檔中沒有足夠的空間</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Invalid network certificate file size (%1 bytes)! No more than %2 bytes are expected.</source>
        <translation>網路憑證檔案大小無效（%1 位元組）！不得超過 %2 位元組。</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+35"/>
        <source>Successfully loaded a network certificate from %1</source>
        <translation>已成功從 %1 載入網路憑證</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the image holds no such certificate</source>
        <translation>映像檔中沒有此憑證</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully exported a network certificate to %1</source>
        <translation>已成功將網路憑證匯出至 %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="+21"/>
        <source>the link leads to no file</source>
        <translation>連結未指向任何檔案</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the folder does not exist</source>
        <translation>資料夾不存在</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a symbolic link</source>
        <translation>%1 是符號連結</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a regular file</source>
        <translation>%1 不是一般檔案</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 belongs to another user</source>
        <translation>%1 屬於其他使用者</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>there is not enough free space on the disk</source>
        <translation>磁碟上沒有足夠的可用空間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another program changed %1 during the export</source>
        <translation>匯出期間其他程式修改了 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file system refused the write</source>
        <translation>檔案系統拒絕了寫入</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file cannot be read</source>
        <translation>無法讀取該檔案</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>it contains a section marker of the image</source>
        <translation>其中包含映像檔的區段標記</translation>
    </message>
    <message>
        <location filename="../app/exchange/HybridDatabaseExchange.cpp" line="+26"/>
        <source>Failed to import hybrid database from %1 (%2)</source>
        <translation>無法從 %1 匯入混合式硬碟資料庫（%2）</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Invalid hybrid database file size (%1 bytes)! No more than %2 bytes are expected.</source>
        <translation>混合式硬碟資料庫檔案大小無效（%1 位元組）！不得超過 %2 位元組。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Successfully loaded a hybrid database from %1</source>
        <translation>已成功從 %1 載入混合式硬碟資料庫</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to export a hybrid database to %1 (%2)</source>
        <translation>無法將混合式硬碟資料庫匯出至 %1（%2）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Successfully exported a hybrid database to %1</source>
        <translation>已成功將混合式硬碟資料庫匯出至 %1</translation>
    </message>
    <message>
        <location filename="../app/shell/ModelDocumentProperties.cpp" line="+212"/>
        <source>The verification percentage was modified based on the selected erasure standard minimum requirements</source>
        <translation>已依據所選抹除標準的最低要求修改驗證百分比</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The verification percentage was set to the selected erasure standard default value</source>
        <translation>驗證百分比已設為所選抹除標準的預設值</translation>
    </message>
    <message>
        <location filename="../app/exchange/PreferencesExchange.cpp" line="+33"/>
        <source>Failed to import configuration from %1 (%2)</source>
        <translation>無法從 %1 匯入設定（%2）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to export configuration to %1 (%2)</source>
        <translation>無法將設定匯出至 %1（%2）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the configuration is too large for the image</source>
        <translation>設定過大，映像檔無法容納</translation>
    </message>
    <message>
        <location line="+90"/>
        <location filename="../app/exchange/WorkflowExchange.cpp" line="+187"/>
        <source>another image was opened meanwhile</source>
        <translation>在此期間開啟了另一個映像檔</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Configuration has been successfully imported from %1</source>
        <translation>已成功從 %1 匯入設定</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>The file %1 contains no Kelmora Skorvane configuration!</source>
        <translation>檔案 %1 不包含 Kelmora Skorvane 設定！</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed importing configuration: integrity compromised!</source>
        <translation>匯入設定失敗：完整性已遭破壞！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Importing preferences from a different version of Kelmora Skorvane is not allowed!</source>
        <translation>不允許從其他版本的 Kelmora Skorvane 匯入設定！</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Configuration has been successfully exported to %1</source>
        <translation>已成功將設定匯出至 %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/ReportSignatureKeys.cpp" line="+80"/>
        <source>No new report signature key: no folder was chosen for the key pair. The image&apos;s key is unchanged.</source>
        <translation>未產生新的報告簽章金鑰：未為金鑰對選取資料夾。映像檔的金鑰保持不變。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report signature key generation failed</source>
        <translation>產生報告簽章金鑰失敗</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No new report signature key: the key pair could not be written to %1 (%2). The image&apos;s key is unchanged.</source>
        <translation>未產生新的報告簽章金鑰：無法將金鑰對寫入 %1 (%2)。映像檔的金鑰保持不變。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The key file is invalid and cannot be uploaded!</source>
        <translation>金鑰檔案無效，無法上傳！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unsupported key size (%1 bits)! Allowed size is between %2 and %3 bits.</source>
        <translation>不支援的金鑰長度（%1 位元）！允許的長度為 %2 到 %3 位元。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Successfully loaded a signing key from %1</source>
        <translation>已成功從 %1 載入簽章金鑰</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Successfully exported the report signature key pair to %1</source>
        <translation>已成功將報告簽章金鑰對匯出至 %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+15"/>
        <source>Report signature export failed</source>
        <translation>匯出報告簽章失敗</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Failed to export the report signature key pair to %1 (%2)</source>
        <translation>無法將報告簽章金鑰對匯出至 %1 (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Failed to export the report signature key to %1 (%2)</source>
        <translation>無法將報告簽章金鑰匯出至 %1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/exchange/WorkflowExchange.cpp" line="-159"/>
        <source>Invalid workflow file %1 (%2)</source>
        <translation>無效的工作流程檔案 %1（%2）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import a workflow file from %1 (%2)</source>
        <translation>無法從 %1 匯入工作流程檔案（%2）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to export a workflow file</source>
        <translation>無法匯出工作流程檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is no JSON document</source>
        <translation>不是 JSON 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it names no workflow</source>
        <translation>未指定工作流程名稱</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the image cannot keep a workflow of that name</source>
        <translation>映像檔無法保存該名稱的工作流程</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is larger than the image can hold</source>
        <translation>超出映像檔可容納的大小</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>the image keeps no workflows</source>
        <translation>該映像檔不保存工作流程</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Successfully imported a workflow file from %1</source>
        <translation>已成功從 %1 匯入工作流程檔案</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not able to export multiple workflows at the same time</source>
        <translation>無法同時匯出多個工作流程</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed to export a workflow file to %1 (%2)</source>
        <translation>無法將工作流程檔案匯出至 %1（%2）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Successfully exported a workflow file to %1</source>
        <translation>已成功將工作流程檔案匯出至 %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="-15"/>
        <source>it is not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <location filename="../app/exchange/StoredNames.cpp" line="+56"/>
        <source>its name holds a character the image cannot keep</source>
        <translation>其名稱包含映像檔無法保存的字元</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>its name is too long for the image</source>
        <translation>其名稱對映像檔而言太長</translation>
    </message>
    <message>
        <location filename="../app/session/ImageTasks.cpp" line="-49"/>
        <source>There is not enough free space on the disk.</source>
        <translation>磁碟上沒有足夠的可用空間。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large for this file system.</source>
        <translation>檔案對此檔案系統而言太大。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A text holds a marker that the image reserves for its own use.</source>
        <translation>某段文字包含映像檔保留供自身使用的標記。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A text is too long for its place in the image.</source>
        <translation>某段文字對其在映像檔中的位置而言太長。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The image file was changed by another program after it was loaded.</source>
        <translation>映像檔在載入後被其他程式修改。</translation>
    </message>
</context>
<context>
    <name>NvmeOverFabricsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NvmeOverFabricsWidget.qml" line="-118"/>
        <source>NVMe over Fabrics (NVMe-oF) connections</source>
        <translation>NVMe over Fabrics (NVMe-oF) 連線</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>通訊協定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target IP</source>
        <translation>目標 IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target Port</source>
        <translation>目標連接埠</translation>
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
        <translation>請輸入有效的主機名稱或 IPv4 位址</translation>
    </message>
</context>
<context>
    <name>OperatorWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/OperatorWidget.qml" line="+5"/>
        <source>Operator details</source>
        <translation>操作人員詳細資料</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erasure provider</source>
        <translation>抹除服務提供者</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erasure technician</source>
        <translation>抹除技術人員</translation>
    </message>
</context>
<context>
    <name>PreferencesSerializationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/PreferencesSerializationWidget.qml" line="+6"/>
        <source>Configuration import/export</source>
        <translation>設定匯入/匯出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XML files</source>
        <translation>XML 檔案</translation>
    </message>
</context>
<context>
    <name>ProcessConnectedDevicesWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ProcessConnectedDevicesWidget.qml" line="+10"/>
        <source>Connected devices</source>
        <translation>已連接裝置</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Report per connected device</source>
        <translation>為每個已連接裝置產生報告</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hotplug</source>
        <translation>熱插拔</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Timeout (seconds)</source>
        <translation>逾時（秒）</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Chromebook support</source>
        <translation>Chromebook 支援</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTTP port</source>
        <translation>HTTP 連接埠</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>HTTPS port</source>
        <translation>HTTPS 連接埠</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>NVMe over Fabrics (NVMe-oF) support</source>
        <translation>NVMe over Fabrics (NVMe-oF) 支援</translation>
    </message>
</context>
<context>
    <name>ProcessOptionWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ProcessOptionWidget.qml" line="+37"/>
        <source>Process options</source>
        <translation>流程選項</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Process</source>
        <translation>流程</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Automatic report backup</source>
        <translation>自動備份報告</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lock the screensaver</source>
        <translation>鎖定螢幕保護程式</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Post-process action</source>
        <translation>流程結束後的動作</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restart, after process</source>
        <translation>流程結束後重新啟動</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restart, after successful process</source>
        <translation>流程成功後重新啟動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shutdown, after process</source>
        <translation>流程結束後關機</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shutdown, after successful process</source>
        <translation>流程成功後關機</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Process control</source>
        <translation>流程控制</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remote monitoring</source>
        <translation>遠端監控</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto connect</source>
        <translation>自動連線</translation>
    </message>
</context>
<context>
    <name>ProcessShowMoreWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ProcessShowMoreWidget.qml" line="+9"/>
        <source>Show more</source>
        <translation>顯示更多</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show drive partitions</source>
        <translation>顯示磁碟機分割區</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show removable flash devices</source>
        <translation>顯示卸除式快閃裝置</translation>
    </message>
</context>
<context>
    <name>ProcessTypes</name>
    <message>
        <location filename="../app/shell/ProductTables.cpp" line="+9"/>
        <source>Workflow</source>
        <translation>工作流程</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semi-automatic</source>
        <translation>半自動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../Kelmora/Controls/KM_DialogButtonBox.qml" line="+11"/>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
</context>
<context>
    <name>ReportDetailsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ReportDetailsWidget.qml" line="+43"/>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
</context>
<context>
    <name>ReportSettingsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ReportSettingsWidget.qml" line="+11"/>
        <source>Report settings</source>
        <translation>報告設定</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Report format by default</source>
        <translation>預設報告格式</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Report view by default</source>
        <translation>預設報告檢視</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Locked</source>
        <translation>鎖定</translation>
    </message>
</context>
<context>
    <name>ReportSignatureKeyWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ReportSignatureKeyWidget.qml" line="+18"/>
        <source>Report digital signature key</source>
        <translation>報告數位簽章金鑰</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Custom key label</source>
        <translation>自訂金鑰標籤</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Image contains no custom key</source>
        <translation>映像檔中沒有自訂金鑰</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>enter label</source>
        <translation>輸入標籤</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Generate</source>
        <translation>產生</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select folder</source>
        <translation>選取資料夾</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
</context>
<context>
    <name>ScreensaverWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ScreensaverWidget.qml" line="+12"/>
        <source>Screensaver settings</source>
        <translation>螢幕保護程式設定</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Timeout (seconds)</source>
        <translation>逾時（秒）</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Notification of exceptions</source>
        <translation>例外狀況通知</translation>
    </message>
</context>
<context>
    <name>SecurityControllerWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityControllerWidget.qml" line="+15"/>
        <source>Storage controller options</source>
        <translation>儲存控制器選項</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logical disk (RAID)</source>
        <translation>邏輯磁碟 (RAID)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reconfigure controller mode</source>
        <translation>重新設定控制器模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning! Turning on this option improves the access to the physical drives allowing a higher erasure success rate. But it can also result in irreversible data loss, reconfiguring the controller mode may prevent recovering data from the drives. Activating this setting may also reboot the machine.</source>
        <translation>警告！開啟此選項可改善對實體磁碟機的存取，進而提高抹除成功率。但這也可能導致無法復原的資料遺失：重新設定控制器模式可能使磁碟機上的資料無法復原。啟用此設定也可能使電腦重新開機。</translation>
    </message>
</context>
<context>
    <name>SecurityDeviceEnrollmentWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityDeviceEnrollmentWidget.qml" line="+10"/>
        <source>Device enrollment detection</source>
        <translation>裝置註冊偵測</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Persistent software</source>
        <translation>常駐軟體</translation>
    </message>
</context>
<context>
    <name>SecurityFormatWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityFormatWidget.qml" line="+10"/>
        <source>Format settings</source>
        <translation>格式化設定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Format drive after erasure</source>
        <translation>抹除後格式化磁碟機</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File system type</source>
        <translation>檔案系統類型</translation>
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
        <translation>警告：寫入錯誤臨界值的用途是在偵測到寫入錯誤時停止抹除。無論是否啟用此臨界值，只要發生寫入錯誤，抹除都會失敗：臨界值只是讓抹除儘早失敗。停用此臨界值（或設定較高的值）可能導致抹除持續數天，最後仍然失敗。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: the purpose of read errors threshold is to stop the verification if read errors are detected. If read errors happen the verification will fail, whether the threshold is enabled or disabled: the threshold simply allows the verification to fail quickly. Disabling the threshold (or setting high values) may result in verifications lasting for entire days and failing in the end.</source>
        <translation>警告：讀取錯誤臨界值的用途是在偵測到讀取錯誤時停止驗證。無論是否啟用此臨界值，只要發生讀取錯誤，驗證都會失敗：臨界值只是讓驗證儘早失敗。停用此臨界值（或設定較高的值）可能導致驗證持續數天，最後仍然失敗。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Security options</source>
        <translation>安全性選項</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Fail threshold</source>
        <translation>失敗臨界值</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Verification standard</source>
        <translation>驗證標準</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Erasure standard</source>
        <translation>抹除標準</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Overwriting pattern type</source>
        <translation>覆寫模式類型</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Static</source>
        <translation>靜態</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aperiodic random</source>
        <translation>非週期隨機</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pattern</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Action if erasure is not possible</source>
        <translation>無法抹除時的動作</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interrupt process</source>
        <translation>中斷流程</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue process and report failure</source>
        <translation>繼續流程並回報失敗</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enforce Kelmora SSD method on SSDs</source>
        <translation>對 SSD 強制使用 Kelmora SSD 方法</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enable fallback from NIST Purge to NIST Clear</source>
        <translation>允許從 NIST Purge 退回至 NIST Clear</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use WRITE SAME command</source>
        <translation>使用 WRITE SAME 命令</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fail process if write errors</source>
        <translation>發生寫入錯誤時流程失敗</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fail process if read errors</source>
        <translation>發生讀取錯誤時流程失敗</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove hidden areas</source>
        <translation>移除隱藏區域</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Erase remapped sectors</source>
        <translation>抹除重新對應的磁區</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Fail erasure if the number is too high</source>
        <translation>數量過多時抹除失敗</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fail erasure if unsuccessful</source>
        <translation>未成功時抹除失敗</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fail process if the speed is too low</source>
        <translation>速度過低時流程失敗</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(MB/s)</source>
        <translation>(MB/s)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fail process by timeout (hours)</source>
        <translation>逾時後流程失敗（小時）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Be mindful that activating this setting can result in bricked drives if the process times out during a firmware-based erasure command.</source>
        <translation>請注意：啟用此設定後，如果流程在執行韌體型抹除命令期間逾時，可能導致磁碟機變磚（永久損壞）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Execute self-tests on drives</source>
        <translation>在磁碟機上執行自我測試</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Short</source>
        <translation>簡短</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conveyance</source>
        <translation>運送</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Extended</source>
        <translation>延伸</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fail process if unsuccessful</source>
        <translation>未成功時流程失敗</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Verification level</source>
        <translation>驗證層級</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Simultaneous operations limit</source>
        <translation>同時作業數上限</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disable block SID authentication</source>
        <translation>停用 Block SID 驗證</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning! Turning on this option can result in a machine reboot before the user disables the Block SID Authentication.</source>
        <translation>警告！開啟此選項可能導致電腦在使用者停用 Block SID 驗證之前重新開機。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Preserve recovery partition</source>
        <translation>保留復原分割區</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Resume erasure if interrupted</source>
        <translation>中斷後繼續抹除</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lock the verification settings</source>
        <translation>鎖定驗證設定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lock the erasure settings</source>
        <translation>鎖定抹除設定</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Estimate the remaining drive life</source>
        <translation>估算磁碟機剩餘壽命</translation>
    </message>
</context>
<context>
    <name>SecurityPowerWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityPowerWidget.qml" line="+9"/>
        <source>Power saving settings</source>
        <translation>省電設定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spin down idle disks</source>
        <translation>閒置磁碟停止轉動</translation>
    </message>
</context>
<context>
    <name>SecurityTpmWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityTpmWidget.qml" line="+10"/>
        <source>Trusted Platform Module</source>
        <translation>信賴平台模組</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear TPM at startup</source>
        <translation>開機時清除 TPM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Turning on this option can result in irreversible data damage, a cleared TPM may prevent recovering data from the drive, be careful! This can also result in a machine reboot.</source>
        <translation>警告：開啟此選項可能導致無法復原的資料損壞，清除 TPM 後可能無法從磁碟機復原資料，請謹慎操作！這也可能導致電腦重新開機。</translation>
    </message>
</context>
<context>
    <name>SoundWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SoundWidget.qml" line="+9"/>
        <source>Sound settings</source>
        <translation>音效設定</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>UserInterfaceWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/UserInterfaceWidget.qml" line="+11"/>
        <source>User interface settings</source>
        <translation>使用者介面設定</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scaling</source>
        <translation>縮放</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected scaling may not necessarily be applied, it depends on the display resolution of the machine.</source>
        <translation>所選的縮放比例不一定會套用，這取決於電腦的顯示解析度。</translation>
    </message>
</context>
<context>
    <name>VNCRemoteWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/VNCRemoteWidget.qml" line="+15"/>
        <source>VNC remote control</source>
        <translation>VNC 遠端控制</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enabled</source>
        <translation>啟用</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mode</source>
        <translation>模式</translation>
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
        <translation>主機名稱 / IP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>請輸入有效的主機名稱或 IPv4 位址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
</context>
<context>
    <name>VerifSkipSectorWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/VerifSkipSectorWidget.qml" line="+37"/>
        <source>Sector ranges to exclude from verification</source>
        <translation>從驗證中排除的磁區範圍</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Asset report takes sectors 0 - 199
Fingerprint report uses by default sector 200</source>
        <translation>資產報告佔用磁區 0 - 199
指紋報告預設使用磁區 200</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Counting from the end of the drive</source>
        <translation>從磁碟機結尾開始計算</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counting from the beginning of the drive</source>
        <translation>從磁碟機開頭開始計算</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Range start must be closer to disk start than the range end</source>
        <translation>範圍起點必須比範圍終點更靠近磁碟開頭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range end must be closer to disk end than the range start</source>
        <translation>範圍終點必須比範圍起點更靠近磁碟結尾</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The range overlaps with another range</source>
        <translation>此範圍與另一個範圍重疊</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>First sector of range</source>
        <translation>範圍的第一個磁區</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Last sector of range</source>
        <translation>範圍的最後一個磁區</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Comment</source>
        <translation>註解</translation>
    </message>
</context>
<context>
    <name>VerificationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/VerificationWidget.qml" line="+12"/>
        <source>Verification settings</source>
        <translation>驗證設定</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select drives randomly</source>
        <translation>隨機選取磁碟機</translation>
    </message>
</context>
<context>
    <name>WirelessWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WirelessWidget.qml" line="+26"/>
        <source>Please enter %1 (64-bit WEP), %2 (128-bit WEP), %3 (152-bit WEP) or %4 (256-bit WEP) characters</source>
        <translation>請輸入 %1 (64 位元 WEP)、%2 (128 位元 WEP)、%3 (152 位元 WEP) 或 %4 (256 位元 WEP) 個字元</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter between %1 and %2 characters</source>
        <translation>請輸入 %1 到 %2 個字元</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wireless</source>
        <translation>無線網路</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wireless enabled</source>
        <translation>啟用無線網路</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Encryption type</source>
        <translation>加密類型</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hidden SSID</source>
        <translation>隱藏的 SSID</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wlan SSID</source>
        <translation>WLAN SSID</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
</context>
<context>
    <name>WorkflowEmbeddedWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowEmbeddedWidget.qml" line="-58"/>
        <source>Embedded workflow</source>
        <translation>內嵌工作流程</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Workflows</source>
        <translation>工作流程</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import from file</source>
        <translation>從檔案匯入</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export to file</source>
        <translation>匯出至檔案</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Main workflow</source>
        <translation>主要工作流程</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Text files</source>
        <translation>文字檔</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Save file</source>
        <translation>儲存檔案</translation>
    </message>
</context>
<context>
    <name>WorkflowExternalWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowExternalWidget.qml" line="+17"/>
        <source>External workflow</source>
        <translation>外部工作流程</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Load default workflow</source>
        <translation>載入預設工作流程</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load workflow by name</source>
        <translation>依名稱載入工作流程</translation>
    </message>
</context>
<context>
    <name>WorkflowListWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowListWidget.qml" line="+30"/>
        <source>Workflow name</source>
        <translation>工作流程名稱</translation>
    </message>
</context>
<context>
    <name>WorkflowOptionsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowOptionsWidget.qml" line="+14"/>
        <source>Workflow options</source>
        <translation>工作流程選項</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Workflow container</source>
        <translation>工作流程容器</translation>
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
        <translation>Kelmora Quenlow 設定工具</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelmora Skorvane Configuration Tool</source>
        <translation>Kelmora Skorvane 設定工具</translation>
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
        <translation>ISO 映像檔</translation>
    </message>
</context>
</TS>
