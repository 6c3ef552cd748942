<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AccessibilityWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/AccessibilityWidget.qml" line="+11"/>
        <source>Accessibility</source>
        <translation>접근성</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Screen reader</source>
        <translation>화면 읽기 프로그램</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Speaking rate</source>
        <translation>말하기 속도</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Key echo</source>
        <translation>키 입력 에코</translation>
    </message>
</context>
<context>
    <name>AssetReportWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/AssetReportWidget.qml" line="+9"/>
        <source>Asset report settings</source>
        <translation>자산 보고서 설정</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write asset report</source>
        <translation>자산 보고서 쓰기</translation>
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
        <translation>부팅 매개변수</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import from folder</source>
        <translation>폴더에서 가져오기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export to folder</source>
        <translation>폴더로 내보내기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load from folder</source>
        <translation>폴더에서 불러오기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save to folder</source>
        <translation>폴더에 저장</translation>
    </message>
</context>
<context>
    <name>BootingParamsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/BootingParamsWidget.qml" line="+13"/>
        <source>Boot options</source>
        <translation>부팅 옵션</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preset</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Command line</source>
        <translation>명령줄</translation>
    </message>
</context>
<context>
    <name>ButtonsPanel</name>
    <message>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+60"/>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTUnsavedChangesPopup.qml" line="+53"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Process</source>
        <translation>프로세스</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Workflow</source>
        <translation>워크플로</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+15"/>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Verification</source>
        <translation>검증</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+8"/>
        <source>Hardware tests</source>
        <translation>하드웨어 테스트</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+8"/>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTUnsavedChangesPopup.qml" line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+6"/>
        <source>Custom fields</source>
        <translation>사용자 지정 필드</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+9"/>
        <source>Communication</source>
        <translation>통신</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>Networking</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Panels/ButtonsPanel.qml" line="+7"/>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Debug</source>
        <translation>디버그</translation>
    </message>
</context>
<context>
    <name>CDEjectionWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CDEjectionWidget.qml" line="+10"/>
        <source>CD ejection</source>
        <translation>CD 꺼내기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>After boot-up</source>
        <translation>부팅 후</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>After completed erasure</source>
        <translation>삭제 완료 후</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>After report sending/saving</source>
        <translation>보고서 전송/저장 후</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>At shutdown</source>
        <translation>시스템 종료 시</translation>
    </message>
</context>
<context>
    <name>CTBatteryDischargeTestRow</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTBatteryDischargeTestRow.qml" line="+13"/>
        <source>Battery discharge</source>
        <translation>배터리 방전</translation>
    </message>
</context>
<context>
    <name>CTBatteryTestRow</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTBatteryTestRow.qml" line="+12"/>
        <source>Battery capacity</source>
        <translation>배터리 용량</translation>
    </message>
</context>
<context>
    <name>CTCustomFieldPreviewDialog</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTCustomFieldPreviewDialog.qml" line="+42"/>
        <source>Custom fields form preview</source>
        <translation>사용자 지정 필드 양식 미리 보기</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Per drive fields</source>
        <translation>드라이브별 필드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global fields</source>
        <translation>공통 필드</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Close preview</source>
        <translation>미리 보기 닫기</translation>
    </message>
</context>
<context>
    <name>CTCustomKeyLabelInputPopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTCustomKeyLabelInputPopup.qml" line="+28"/>
        <source>Input a label for the signing key in the field below. If the field is left empty, a unique label will be generated automatically.</source>
        <translation>아래 필드에 서명 키의 레이블을 입력하세요. 필드를 비워 두면 고유한 레이블이 자동으로 생성됩니다.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>CTDuplicateFilePopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTDuplicateFilePopup.qml" line="+34"/>
        <source>Replacing workflow &quot;%1&quot;?</source>
        <translation>워크플로 &quot;%1&quot;을(를) 바꾸시겠습니까?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another workflow with the same name already exists. Replacing it will overwrite its content.</source>
        <translation>같은 이름의 워크플로가 이미 있습니다. 바꾸면 기존 내용을 덮어씁니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
</context>
<context>
    <name>CTEncryptedTextField</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTEncryptedTextField.qml" line="+16"/>
        <source>encrypted data</source>
        <translation>암호화된 데이터</translation>
    </message>
</context>
<context>
    <name>CTErasureStandardListPopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTErasureStandardListPopup.qml" line="+46"/>
        <source>Configure verification standards</source>
        <translation>검증 표준 구성</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Configure erasure standards</source>
        <translation>삭제 표준 구성</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>CTHardwareTestTable</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTHardwareTestTable.qml" line="+58"/>
        <source>Select hardware tests</source>
        <translation>하드웨어 테스트 선택</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Required</source>
        <translation>필수</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pass thresholds</source>
        <translation>통과 임계값</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
</context>
<context>
    <name>CTHelpButton</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTHelpButton.qml" line="+8"/>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>CTItem</name>
    <message>
        <location filename="../app/shell/CTItem.cpp" line="+35"/>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
</context>
<context>
    <name>CTLabelOptional</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTLabelOptional.qml" line="+15"/>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
</context>
<context>
    <name>CTLoadFileDialog</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTLoadFileDialog.qml" line="+7"/>
        <source>Select Kelmora Skorvane ISO Image</source>
        <translation>Kelmora Skorvane ISO 이미지 선택</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISO files</source>
        <translation>ISO 파일</translation>
    </message>
</context>
<context>
    <name>CTProceedDialogRows</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTProceedDialogRows.qml" line="+29"/>
        <source>Yes, proceed</source>
        <translation>예, 계속합니다</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No, skip</source>
        <translation>아니요, 건너뜁니다</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Timeout (seconds)</source>
        <translation>시간 제한(초)</translation>
    </message>
</context>
<context>
    <name>CTSaveFileDialog</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTSaveFileDialog.qml" line="+7"/>
        <source>Save Kelmora Skorvane ISO Image</source>
        <translation>Kelmora Skorvane ISO 이미지 저장</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISO files</source>
        <translation>ISO 파일</translation>
    </message>
</context>
<context>
    <name>CTTableHeaderSortButton</name>
    <message>
        <location filename="../ConfigurationTool/Controls/CTTableHeaderSortButton.qml" line="+60"/>
        <source>Click to sort column in descending order</source>
        <translation>클릭하면 열을 내림차순으로 정렬합니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to sort column in ascending order</source>
        <translation>클릭하면 열을 오름차순으로 정렬합니다</translation>
    </message>
</context>
<context>
    <name>CTUnsavedChangesPopup</name>
    <message>
        <location filename="../ConfigurationTool/Dialogs/CTUnsavedChangesPopup.qml" line="-9"/>
        <source>The image cannot be saved while it is being loaded or saved.</source>
        <translation>이미지를 불러오거나 저장하는 동안에는 저장할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The image cannot be saved while these pages hold invalid settings: %1</source>
        <translation>다음 페이지에 잘못된 설정이 있어 이미지를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Save the changes to &quot;%1&quot;?</source>
        <translation>&quot;%1&quot;의 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The image has changes that are not saved yet. Unless you save them, they are lost.</source>
        <translation>이미지에 아직 저장되지 않은 변경 내용이 있습니다. 저장하지 않으면 변경 내용이 손실됩니다.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>ChromebookHardwareTestsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ChromebookHardwareTestsWidget.qml" line="+24"/>
        <source>Chromebook hardware test settings</source>
        <translation>Chromebook 하드웨어 테스트 설정</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Pointer device</source>
        <translation>포인팅 장치</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Webcam</source>
        <translation>웹캠</translation>
    </message>
</context>
<context>
    <name>CustomFieldDelegate</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldDelegate.qml" line="+64"/>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
</context>
<context>
    <name>CustomFieldDelegateInput</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldDelegateInput.qml" line="+21"/>
        <source>Hint: %1</source>
        <translation>힌트: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Regular expression: %1</source>
        <translation>정규식: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid regular expression: %1</source>
        <translation>잘못된 정규식: %1</translation>
    </message>
</context>
<context>
    <name>CustomFieldRowDelegate</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldRowDelegate.qml" line="+92"/>
        <source>Textfield</source>
        <translation>텍스트 필드</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Droplist</source>
        <translation>드롭다운 목록</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multidroplist</source>
        <translation>다중 선택 드롭다운 목록</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Default value must not be empty</source>
        <translation>기본값은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Edit the values</source>
        <translation>값 편집</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview the dropdown</source>
        <translation>드롭다운 미리 보기</translation>
    </message>
</context>
<context>
    <name>CustomFieldView</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldView.qml" line="+130"/>
        <source>No custom fields configured.</source>
        <translation>구성된 사용자 지정 필드가 없습니다.</translation>
    </message>
</context>
<context>
    <name>CustomFieldsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldsWidget.qml" line="+66"/>
        <source>Custom fields</source>
        <translation>사용자 지정 필드</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Check how the operator
will see the form</source>
        <translation>운영자에게 표시될
양식 확인</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field name</source>
        <translation>필드 이름</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Values</source>
        <translation>값</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Required</source>
        <translation>필수</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Per
connected
device</source>
        <translation>연결된
장치
별</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Locked</source>
        <translation>잠금</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regular expression</source>
        <translation>정규식</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hint</source>
        <translation>힌트</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Separate values with a comma.
Set the default value by adding a
&quot;~&quot; directly after it e.g. first value,
second value~,third value</source>
        <translation>값은 쉼표로 구분합니다.
기본값을 지정하려면 값 바로 뒤에
&quot;~&quot;를 붙입니다. 예: 첫 번째 값,
두 번째 값~,세 번째 값</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show in Custom Fields Editor (Velt Workflow)</source>
        <translation>사용자 지정 필드 편집기(Velt Workflow)에 표시</translation>
    </message>
</context>
<context>
    <name>CustomerWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomerWidget.qml" line="+5"/>
        <source>Customer details</source>
        <translation>고객 정보</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Customer name</source>
        <translation>고객 이름</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Customer location</source>
        <translation>고객 위치</translation>
    </message>
</context>
<context>
    <name>ErasureConsoleTypes</name>
    <message>
        <location filename="../models/ErasureConsoleModel.cpp" line="+19"/>
        <source>Local user interface</source>
        <translation>로컬 사용자 인터페이스</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelmora Management Console remote</source>
        <translation>Kelmora Management Console 원격</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Job specification</source>
        <translation>작업 명세</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Combined (Management Console and Local UI)</source>
        <translation>통합(Management Console 및 로컬 UI)</translation>
    </message>
</context>
<context>
    <name>FileImportExportBox</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/FileImportExportBox.qml" line="+30"/>
        <source>Import from file</source>
        <translation>파일에서 가져오기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export to file</source>
        <translation>파일로 내보내기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save file</source>
        <translation>파일 저장</translation>
    </message>
</context>
<context>
    <name>FingerprintWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/FingerprintWidget.qml" line="+13"/>
        <source>Fingerprint settings</source>
        <translation>핑거프린트 설정</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write fingerprint</source>
        <translation>핑거프린트 쓰기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Location (sector)</source>
        <translation>위치(섹터)</translation>
    </message>
</context>
<context>
    <name>FooterPanel</name>
    <message>
        <location filename="../ConfigurationTool/Panels/FooterPanel.qml" line="+34"/>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
</context>
<context>
    <name>GeneralDeviceView</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/GeneralDeviceView.qml" line="+10"/>
        <source>Device view</source>
        <translation>장치 보기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device view by default</source>
        <translation>기본 장치 보기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grid</source>
        <translation>그리드</translation>
    </message>
</context>
<context>
    <name>GlobalNetworkSettingsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/GlobalNetworkSettingsWidget.qml" line="+13"/>
        <source>Global network settings</source>
        <translation>전역 네트워크 설정</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable network entirely</source>
        <translation>네트워크 완전히 사용 안 함</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Enable SSH connections</source>
        <translation>SSH 연결 허용</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Report network information</source>
        <translation>네트워크 정보 보고</translation>
    </message>
</context>
<context>
    <name>HardwareTestsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/HardwareTestsWidget.qml" line="+36"/>
        <source>Hardware test settings</source>
        <translation>하드웨어 테스트 설정</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>BIOS logo</source>
        <translation>BIOS 로고</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Compact</source>
        <translation>컴팩트</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full size</source>
        <translation>풀 사이즈</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Motherboard</source>
        <translation>메인보드</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Optional IP addresses to ping</source>
        <translation>ping을 보낼 추가 IP 주소</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter optional IP addresses to ping separated by a space</source>
        <translation>ping을 보낼 추가 IP 주소를 공백으로 구분하여 입력하세요</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Optical drive</source>
        <translation>광학 드라이브</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+69"/>
        <source>Write</source>
        <translation>쓰기</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+69"/>
        <source>Read</source>
        <translation>읽기</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Blank</source>
        <translation>블랭크</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PC speaker</source>
        <translation>PC 스피커</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pointer device</source>
        <translation>포인팅 장치</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SIM presence</source>
        <translation>SIM 유무</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Speaker</source>
        <translation>스피커</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Touchscreen</source>
        <translation>터치스크린</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>USB ports</source>
        <translation>USB 포트</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Webcam</source>
        <translation>웹캠</translation>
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
        <translation>%1 구성 도구 | %2</translation>
    </message>
</context>
<context>
    <name>HybridDBSerializationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/HybridDBSerializationWidget.qml" line="+6"/>
        <source>List of hybrid drives</source>
        <translation>하이브리드 드라이브 목록</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files</source>
        <translation>텍스트 파일</translation>
    </message>
</context>
<context>
    <name>ImageInformationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ImageInformationWidget.qml" line="+9"/>
        <source>Image information</source>
        <translation>이미지 정보</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Product version</source>
        <translation>제품 버전</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Licensed to</source>
        <translation>라이선스 대상</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Usage description</source>
        <translation>사용 설명</translation>
    </message>
</context>
<context>
    <name>InputValidatorErrors</name>
    <message>
        <location filename="../Assets/Libs/Auth.js" line="+11"/>
        <source>Please enter at least %1 characters</source>
        <translation>%1자 이상 입력하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter no more than %1 characters</source>
        <translation>%1자 이하로 입력하세요</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Password should be left empty for empty username</source>
        <translation>사용자 이름이 비어 있으면 비밀번호도 비워 두어야 합니다</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Widgets/CustomFieldRowDelegate.qml" line="-84"/>
        <location filename="../ConfigurationTool/Widgets/NvmeOverFabricsWidget.qml" line="+151"/>
        <location filename="../ConfigurationTool/Widgets/ProcessConnectedDevicesWidget.qml" line="+28"/>
        <source>Please use unique values</source>
        <translation>고유한 값을 사용하세요</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ConfigurationTool/Widgets/WorkflowEmbeddedWidget.qml" line="+84"/>
        <location filename="../Assets/Libs/Common.js" line="+19"/>
        <source>This field is required</source>
        <translation>필수 입력 항목입니다</translation>
    </message>
    <message>
        <location filename="../ConfigurationTool/Widgets/FingerprintWidget.qml" line="+13"/>
        <location filename="../Assets/Libs/Common.js" line="+4"/>
        <source>Please enter a valid number</source>
        <translation>올바른 숫자를 입력하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../Assets/Libs/Common.js" line="+8"/>
        <source>Please enter a value between %1 and %2</source>
        <translation>%1에서 %2 사이의 값을 입력하세요</translation>
    </message>
</context>
<context>
    <name>KM_MultiselectComboBox</name>
    <message>
        <location filename="../Kelmora/Controls/KM_MultiselectComboBox.qml" line="+24"/>
        <source>%1 item(s) selected</source>
        <translation>%1개 항목 선택됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No item selected</source>
        <translation>선택한 항목 없음</translation>
    </message>
</context>
<context>
    <name>KM_PasswordField</name>
    <message>
        <location filename="../Kelmora/Controls/KM_PasswordField.qml" line="+22"/>
        <source>%1 visible</source>
        <translation>%1 표시</translation>
    </message>
</context>
<context>
    <name>KeyboardLayouts</name>
    <message>
        <location filename="../app/shell/ProductTables.cpp" line="+26"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+12"/>
        <source>Belgian</source>
        <translation>벨기에</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Danish</source>
        <translation>덴마크어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English (United Kingdom)</source>
        <translation>영어(영국)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>English (United States)</source>
        <translation>영어(미국)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>Finnish</source>
        <translation>핀란드어</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French (Canada)</source>
        <translation>프랑스어(캐나다)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French (Switzerland)</source>
        <translation>프랑스어(스위스)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German (Switzerland)</source>
        <translation>독일어(스위스)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian</source>
        <translation>헝가리어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../models/KeyboardTestModel.cpp" line="+1"/>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norwegian</source>
        <translation>노르웨이어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese (Brazil)</source>
        <translation>포르투갈어(브라질)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish (Latin American)</source>
        <translation>스페인어(라틴 아메리카)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak</source>
        <translation>슬로바키아어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swedish</source>
        <translation>스웨덴어</translation>
    </message>
</context>
<context>
    <name>LocalizationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/LocalizationWidget.qml" line="+10"/>
        <source>Localization settings</source>
        <translation>지역화 설정</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Keyboard layout</source>
        <translation>키보드 레이아웃</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>UTC offset</source>
        <translation>UTC 오프셋</translation>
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
        <translation>모드</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Embedded</source>
        <translation>내장</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>External</source>
        <translation>외부</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hostname / IP</source>
        <translation>호스트 이름 / IP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>올바른 호스트 이름 또는 IPv4 주소를 입력하세요</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>https</source>
        <translation>https</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Timeout (seconds)</source>
        <translation>시간 제한(초)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Do not validate the remote certificate</source>
        <translation>원격 인증서를 검증하지 않음</translation>
    </message>
</context>
<context>
    <name>NetworkProxyWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkProxyWidget.qml" line="+15"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>올바른 호스트 이름 또는 IPv4 주소를 입력하세요</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hostname / IP</source>
        <translation>호스트 이름 / IP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
</context>
<context>
    <name>NetworkSecurityWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkSecurityWidget.qml" line="+21"/>
        <source>IEEE 802.1x authentication</source>
        <translation>IEEE 802.1x 인증</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>CA certificate</source>
        <translation>CA 인증서</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CA certificate filename</source>
        <translation>CA 인증서 파일 이름</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Image contains no CA certificate</source>
        <translation>이미지에 CA 인증서가 없습니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+56"/>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+56"/>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Identity</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Private key and user certificate</source>
        <translation>개인 키 및 사용자 인증서</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Image contains no private key and user certificate</source>
        <translation>이미지에 개인 키 및 사용자 인증서가 없습니다</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Private key password</source>
        <translation>개인 키 비밀번호</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+10"/>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+10"/>
        <source>Certificate files</source>
        <translation>인증서 파일</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+10"/>
        <source>All files</source>
        <translation>모든 파일</translation>
    </message>
</context>
<context>
    <name>NetworkShareWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkShareWidget.qml" line="+22"/>
        <source>Network share</source>
        <translation>네트워크 공유</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hostname / IP</source>
        <translation>호스트 이름 / IP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>올바른 호스트 이름 또는 IPv4 주소를 입력하세요</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Domain</source>
        <translation>도메인</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
</context>
<context>
    <name>NetworkingWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NetworkingWidget.qml" line="+21"/>
        <source>Networking</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wired enabled</source>
        <translation>유선 사용</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>dhcp</source>
        <translation>dhcp</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Interface selection</source>
        <translation>인터페이스 선택</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First suitable interface</source>
        <translation>첫 번째 적합한 인터페이스</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loop until connect to TLV</source>
        <translation>TLV에 연결될 때까지 반복</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Subnet mask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Default gateway</source>
        <translation>기본 게이트웨이</translation>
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
        <translation>%1에서 유효한 Kelmora Skorvane 이미지를 불러오지 못했습니다(%2)</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="+178"/>
        <source>insufficient file permissions</source>
        <translation>파일 권한이 부족합니다</translation>
    </message>
    <message>
        <location filename="../app/session/ImageTasks.cpp" line="+13"/>
        <source>Failed loading a valid Kelmora Skorvane image from %1</source>
        <translation>%1에서 유효한 Kelmora Skorvane 이미지를 불러오지 못했습니다</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Loading image...</source>
        <translation>이미지를 불러오는 중...</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="-66"/>
        <source>Kelmora Skorvane images prior to 6.10.0 are no longer supported</source>
        <translation>6.10.0 이전의 Kelmora Skorvane 이미지는 더 이상 지원되지 않습니다</translation>
    </message>
    <message>
        <location filename="../app/session/ImageTasks.cpp" line="+60"/>
        <source>Successfully loaded a Kelmora Skorvane image from %1</source>
        <translation>%1에서 Kelmora Skorvane 이미지를 불러왔습니다</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Failed to save Kelmora Skorvane image to %1 (%2)</source>
        <translation>Kelmora Skorvane 이미지를 %1에 저장하지 못했습니다(%2)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Saving image...</source>
        <translation>이미지를 저장하는 중...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The image has been successfully saved as %1</source>
        <translation>이미지를 %1(으)로 저장했습니다</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The image file is no longer there: another program deleted or moved it after it was loaded.</source>
        <translation>이미지 파일이 더 이상 없습니다. 불러온 후 다른 프로그램이 삭제하거나 이동했습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file lies in a shared folder where only its owner may replace it.</source>
        <translation>이 파일은 소유자만 바꿀 수 있는 공유 폴더에 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chosen file is a symbolic link to a file that does not exist.</source>
        <translation>선택한 파일은 존재하지 않는 파일을 가리키는 심볼릭 링크입니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed saving the image!</source>
        <translation>이미지를 저장하지 못했습니다!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed saving the image! Imported data have exceeded the maximum size limit.</source>
        <translation>이미지를 저장하지 못했습니다! 가져온 데이터가 최대 크기 제한을 초과했습니다.</translation>
    </message>
    <message>
        <location filename="../app/exchange/BootParametersExchange.cpp" line="+90"/>
        <source>Failed to import boot parameters from %1</source>
        <translation>%1에서 부팅 매개변수를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Boot parameters have been successfully imported from %1</source>
        <translation>%1에서 부팅 매개변수를 가져왔습니다</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed to export boot parameters to %1 (%2)</source>
        <translation>부팅 매개변수를 %1(으)로 내보내지 못했습니다 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Boot parameters have been successfully exported to %1</source>
        <translation>부팅 매개변수를 %1(으)로 내보냈습니다</translation>
    </message>
    <message>
        <location filename="../app/exchange/CertificateExchange.cpp" line="+37"/>
        <source>Failed to load network certificate from %1 (%2)</source>
        <translation>%1에서 네트워크 인증서를 불러오지 못했습니다(%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to export network certificate to %1 (%2)</source>
        <translation>네트워크 인증서를 %1(으)로 내보내지 못했습니다(%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unsupported certificate format</source>
        <translation>지원되지 않는 인증서 형식입니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the image has no room for it</source>
        <translation>이미지에 공간이 부족합니다</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Invalid network certificate file size (%1 bytes)! No more than %2 bytes are expected.</source>
        <translation>네트워크 인증서 파일 크기가 잘못되었습니다(%1바이트)! %2바이트 이하여야 합니다.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+35"/>
        <source>Successfully loaded a network certificate from %1</source>
        <translation>%1에서 네트워크 인증서를 불러왔습니다</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the image holds no such certificate</source>
        <translation>이미지에 해당 인증서가 없습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully exported a network certificate to %1</source>
        <translation>네트워크 인증서를 %1(으)로 내보냈습니다</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="+21"/>
        <source>the link leads to no file</source>
        <translation>링크가 가리키는 파일이 없습니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the folder does not exist</source>
        <translation>폴더가 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a symbolic link</source>
        <translation>%1은(는) 심볼릭 링크입니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a regular file</source>
        <translation>%1은(는) 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 belongs to another user</source>
        <translation>%1은(는) 다른 사용자의 파일입니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>there is not enough free space on the disk</source>
        <translation>디스크의 여유 공간이 부족합니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another program changed %1 during the export</source>
        <translation>내보내는 동안 다른 프로그램이 %1을(를) 변경했습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file system refused the write</source>
        <translation>파일 시스템이 쓰기를 거부했습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file cannot be read</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>it contains a section marker of the image</source>
        <translation>이미지의 섹션 마커가 포함되어 있습니다</translation>
    </message>
    <message>
        <location filename="../app/exchange/HybridDatabaseExchange.cpp" line="+26"/>
        <source>Failed to import hybrid database from %1 (%2)</source>
        <translation>%1에서 하이브리드 드라이브 데이터베이스를 가져오지 못했습니다(%2)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Invalid hybrid database file size (%1 bytes)! No more than %2 bytes are expected.</source>
        <translation>하이브리드 드라이브 데이터베이스 파일 크기가 잘못되었습니다(%1바이트)! %2바이트 이하여야 합니다.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Successfully loaded a hybrid database from %1</source>
        <translation>%1에서 하이브리드 드라이브 데이터베이스를 불러왔습니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to export a hybrid database to %1 (%2)</source>
        <translation>하이브리드 드라이브 데이터베이스를 %1(으)로 내보내지 못했습니다(%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Successfully exported a hybrid database to %1</source>
        <translation>하이브리드 드라이브 데이터베이스를 %1(으)로 내보냈습니다</translation>
    </message>
    <message>
        <location filename="../app/shell/ModelDocumentProperties.cpp" line="+212"/>
        <source>The verification percentage was modified based on the selected erasure standard minimum requirements</source>
        <translation>선택한 삭제 표준의 최소 요구 사항에 따라 검증 비율이 변경되었습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The verification percentage was set to the selected erasure standard default value</source>
        <translation>검증 비율이 선택한 삭제 표준의 기본값으로 설정되었습니다</translation>
    </message>
    <message>
        <location filename="../app/exchange/PreferencesExchange.cpp" line="+33"/>
        <source>Failed to import configuration from %1 (%2)</source>
        <translation>%1에서 구성을 가져오지 못했습니다(%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to export configuration to %1 (%2)</source>
        <translation>구성을 %1(으)로 내보내지 못했습니다(%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the configuration is too large for the image</source>
        <translation>구성이 이미지에 비해 너무 큽니다</translation>
    </message>
    <message>
        <location line="+90"/>
        <location filename="../app/exchange/WorkflowExchange.cpp" line="+187"/>
        <source>another image was opened meanwhile</source>
        <translation>그 사이에 다른 이미지가 열렸습니다</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Configuration has been successfully imported from %1</source>
        <translation>%1에서 구성을 가져왔습니다</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>The file %1 contains no Kelmora Skorvane configuration!</source>
        <translation>%1 파일에 Kelmora Skorvane 구성이 없습니다!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed importing configuration: integrity compromised!</source>
        <translation>구성을 가져오지 못했습니다. 무결성이 손상되었습니다!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Importing preferences from a different version of Kelmora Skorvane is not allowed!</source>
        <translation>다른 버전의 Kelmora Skorvane에서 구성을 가져올 수 없습니다!</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Configuration has been successfully exported to %1</source>
        <translation>구성을 %1(으)로 내보냈습니다</translation>
    </message>
    <message>
        <location filename="../app/exchange/ReportSignatureKeys.cpp" line="+80"/>
        <source>No new report signature key: no folder was chosen for the key pair. The image&apos;s key is unchanged.</source>
        <translation>새 보고서 서명 키가 없습니다: 키 쌍을 저장할 폴더를 선택하지 않았습니다. 이미지의 키는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report signature key generation failed</source>
        <translation>보고서 서명 키를 생성하지 못했습니다</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No new report signature key: the key pair could not be written to %1 (%2). The image&apos;s key is unchanged.</source>
        <translation>새 보고서 서명 키가 없습니다: 키 쌍을 %1에 쓰지 못했습니다 (%2). 이미지의 키는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The key file is invalid and cannot be uploaded!</source>
        <translation>키 파일이 잘못되어 업로드할 수 없습니다!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unsupported key size (%1 bits)! Allowed size is between %2 and %3 bits.</source>
        <translation>지원되지 않는 키 크기입니다(%1비트)! 허용되는 크기는 %2~%3비트입니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Successfully loaded a signing key from %1</source>
        <translation>%1에서 서명 키를 불러왔습니다</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Successfully exported the report signature key pair to %1</source>
        <translation>보고서 서명 키 쌍을 %1(으)로 내보냈습니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+15"/>
        <source>Report signature export failed</source>
        <translation>보고서 서명을 내보내지 못했습니다</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Failed to export the report signature key pair to %1 (%2)</source>
        <translation>보고서 서명 키 쌍을 %1(으)로 내보내지 못했습니다 (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Failed to export the report signature key to %1 (%2)</source>
        <translation>보고서 서명 키를 %1(으)로 내보내지 못했습니다 (%2)</translation>
    </message>
    <message>
        <location filename="../app/exchange/WorkflowExchange.cpp" line="-159"/>
        <source>Invalid workflow file %1 (%2)</source>
        <translation>잘못된 워크플로 파일입니다: %1(%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import a workflow file from %1 (%2)</source>
        <translation>%1에서 워크플로 파일을 가져오지 못했습니다(%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to export a workflow file</source>
        <translation>워크플로 파일을 내보내지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is no JSON document</source>
        <translation>JSON 문서가 아닙니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it names no workflow</source>
        <translation>워크플로 이름이 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the image cannot keep a workflow of that name</source>
        <translation>이미지에 해당 이름의 워크플로를 저장할 수 없습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is larger than the image can hold</source>
        <translation>이미지에 담을 수 있는 크기보다 큽니다</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>the image keeps no workflows</source>
        <translation>이 이미지는 워크플로를 저장하지 않습니다</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Successfully imported a workflow file from %1</source>
        <translation>%1에서 워크플로 파일을 가져왔습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not able to export multiple workflows at the same time</source>
        <translation>여러 워크플로를 동시에 내보낼 수 없습니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed to export a workflow file to %1 (%2)</source>
        <translation>워크플로 파일을 %1(으)로 내보내지 못했습니다(%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Successfully exported a workflow file to %1</source>
        <translation>워크플로 파일을 %1(으)로 내보냈습니다</translation>
    </message>
    <message>
        <location filename="../app/exchange/FileExchange.cpp" line="-15"/>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <location filename="../app/exchange/StoredNames.cpp" line="+56"/>
        <source>its name holds a character the image cannot keep</source>
        <translation>이름에 이미지에 저장할 수 없는 문자가 있습니다</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>its name is too long for the image</source>
        <translation>이름이 이미지에 비해 너무 깁니다</translation>
    </message>
    <message>
        <location filename="../app/session/ImageTasks.cpp" line="-49"/>
        <source>There is not enough free space on the disk.</source>
        <translation>디스크의 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large for this file system.</source>
        <translation>파일이 이 파일 시스템에 비해 너무 큽니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A text holds a marker that the image reserves for its own use.</source>
        <translation>텍스트에 이미지가 자체 용도로 예약한 마커가 포함되어 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A text is too long for its place in the image.</source>
        <translation>텍스트가 이미지 내 해당 공간에 비해 너무 깁니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The image file was changed by another program after it was loaded.</source>
        <translation>이미지 파일을 불러온 후 다른 프로그램이 파일을 변경했습니다.</translation>
    </message>
</context>
<context>
    <name>NvmeOverFabricsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/NvmeOverFabricsWidget.qml" line="-118"/>
        <source>NVMe over Fabrics (NVMe-oF) connections</source>
        <translation>NVMe over Fabrics(NVMe-oF) 연결</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target IP</source>
        <translation>대상 IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target Port</source>
        <translation>대상 포트</translation>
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
        <translation>올바른 호스트 이름 또는 IPv4 주소를 입력하세요</translation>
    </message>
</context>
<context>
    <name>OperatorWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/OperatorWidget.qml" line="+5"/>
        <source>Operator details</source>
        <translation>운영자 정보</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erasure provider</source>
        <translation>삭제 서비스 제공업체</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erasure technician</source>
        <translation>삭제 담당 기술자</translation>
    </message>
</context>
<context>
    <name>PreferencesSerializationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/PreferencesSerializationWidget.qml" line="+6"/>
        <source>Configuration import/export</source>
        <translation>구성 가져오기/내보내기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XML files</source>
        <translation>XML 파일</translation>
    </message>
</context>
<context>
    <name>ProcessConnectedDevicesWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ProcessConnectedDevicesWidget.qml" line="+10"/>
        <source>Connected devices</source>
        <translation>연결된 장치</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Report per connected device</source>
        <translation>연결된 장치별 보고서</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hotplug</source>
        <translation>핫플러그</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Timeout (seconds)</source>
        <translation>시간 제한(초)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Chromebook support</source>
        <translation>Chromebook 지원</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTTP port</source>
        <translation>HTTP 포트</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>HTTPS port</source>
        <translation>HTTPS 포트</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>NVMe over Fabrics (NVMe-oF) support</source>
        <translation>NVMe over Fabrics(NVMe-oF) 지원</translation>
    </message>
</context>
<context>
    <name>ProcessOptionWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ProcessOptionWidget.qml" line="+37"/>
        <source>Process options</source>
        <translation>프로세스 옵션</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Process</source>
        <translation>프로세스</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Automatic report backup</source>
        <translation>보고서 자동 백업</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lock the screensaver</source>
        <translation>화면 보호기 잠금</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Post-process action</source>
        <translation>프로세스 후 동작</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restart, after process</source>
        <translation>프로세스 후 다시 시작</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restart, after successful process</source>
        <translation>프로세스 성공 후 다시 시작</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shutdown, after process</source>
        <translation>프로세스 후 시스템 종료</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shutdown, after successful process</source>
        <translation>프로세스 성공 후 시스템 종료</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Process control</source>
        <translation>프로세스 제어</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remote monitoring</source>
        <translation>원격 모니터링</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto connect</source>
        <translation>자동 연결</translation>
    </message>
</context>
<context>
    <name>ProcessShowMoreWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ProcessShowMoreWidget.qml" line="+9"/>
        <source>Show more</source>
        <translation>추가 표시</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show drive partitions</source>
        <translation>드라이브 파티션 표시</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show removable flash devices</source>
        <translation>이동식 플래시 장치 표시</translation>
    </message>
</context>
<context>
    <name>ProcessTypes</name>
    <message>
        <location filename="../app/shell/ProductTables.cpp" line="+9"/>
        <source>Workflow</source>
        <translation>워크플로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semi-automatic</source>
        <translation>반자동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../Kelmora/Controls/KM_DialogButtonBox.qml" line="+11"/>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
</context>
<context>
    <name>ReportDetailsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ReportDetailsWidget.qml" line="+43"/>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
</context>
<context>
    <name>ReportSettingsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ReportSettingsWidget.qml" line="+11"/>
        <source>Report settings</source>
        <translation>보고서 설정</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Report format by default</source>
        <translation>기본 보고서 형식</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Report view by default</source>
        <translation>기본 보고서 보기</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Locked</source>
        <translation>잠금</translation>
    </message>
</context>
<context>
    <name>ReportSignatureKeyWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ReportSignatureKeyWidget.qml" line="+18"/>
        <source>Report digital signature key</source>
        <translation>보고서 디지털 서명 키</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Custom key label</source>
        <translation>사용자 지정 키 레이블</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Image contains no custom key</source>
        <translation>이미지에 사용자 지정 키가 없습니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>enter label</source>
        <translation>레이블 입력</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Generate</source>
        <translation>생성</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
</context>
<context>
    <name>ScreensaverWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/ScreensaverWidget.qml" line="+12"/>
        <source>Screensaver settings</source>
        <translation>화면 보호기 설정</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Timeout (seconds)</source>
        <translation>시간 제한(초)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Notification of exceptions</source>
        <translation>예외 알림</translation>
    </message>
</context>
<context>
    <name>SecurityControllerWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityControllerWidget.qml" line="+15"/>
        <source>Storage controller options</source>
        <translation>스토리지 컨트롤러 옵션</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logical disk (RAID)</source>
        <translation>논리 디스크(RAID)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reconfigure controller mode</source>
        <translation>컨트롤러 모드 재구성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning! Turning on this option improves the access to the physical drives allowing a higher erasure success rate. But it can also result in irreversible data loss, reconfiguring the controller mode may prevent recovering data from the drives. Activating this setting may also reboot the machine.</source>
        <translation>경고! 이 옵션을 켜면 물리 드라이브에 대한 접근성이 향상되어 삭제 성공률이 높아집니다. 그러나 컨트롤러 모드를 재구성하면 드라이브에서 데이터를 복구하지 못할 수 있으므로 되돌릴 수 없는 데이터 손실이 발생할 수도 있습니다. 또한 이 설정을 활성화하면 컴퓨터가 재부팅될 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>SecurityDeviceEnrollmentWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityDeviceEnrollmentWidget.qml" line="+10"/>
        <source>Device enrollment detection</source>
        <translation>장치 등록 감지</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Persistent software</source>
        <translation>영구 소프트웨어</translation>
    </message>
</context>
<context>
    <name>SecurityFormatWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityFormatWidget.qml" line="+10"/>
        <source>Format settings</source>
        <translation>포맷 설정</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Format drive after erasure</source>
        <translation>삭제 후 드라이브 포맷</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File system type</source>
        <translation>파일 시스템 유형</translation>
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
        <translation>경고: 쓰기 오류 임계값은 쓰기 오류가 감지되면 삭제를 중지하기 위한 것입니다. 쓰기 오류가 발생하면 임계값 사용 여부와 관계없이 삭제는 실패합니다. 임계값은 단지 삭제가 빨리 실패하도록 할 뿐입니다. 임계값을 사용하지 않거나 높은 값으로 설정하면 삭제가 며칠 동안 계속된 끝에 결국 실패할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: the purpose of read errors threshold is to stop the verification if read errors are detected. If read errors happen the verification will fail, whether the threshold is enabled or disabled: the threshold simply allows the verification to fail quickly. Disabling the threshold (or setting high values) may result in verifications lasting for entire days and failing in the end.</source>
        <translation>경고: 읽기 오류 임계값은 읽기 오류가 감지되면 검증을 중지하기 위한 것입니다. 읽기 오류가 발생하면 임계값 사용 여부와 관계없이 검증은 실패합니다. 임계값은 단지 검증이 빨리 실패하도록 할 뿐입니다. 임계값을 사용하지 않거나 높은 값으로 설정하면 검증이 며칠 동안 계속된 끝에 결국 실패할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Security options</source>
        <translation>보안 옵션</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Fail threshold</source>
        <translation>실패 임계값</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Verification standard</source>
        <translation>검증 표준</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Erasure standard</source>
        <translation>삭제 표준</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Overwriting pattern type</source>
        <translation>덮어쓰기 패턴 유형</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Static</source>
        <translation>정적</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aperiodic random</source>
        <translation>비주기적 무작위</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Action if erasure is not possible</source>
        <translation>삭제할 수 없는 경우 동작</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interrupt process</source>
        <translation>프로세스 중단</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue process and report failure</source>
        <translation>프로세스 계속 및 실패 보고</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enforce Kelmora SSD method on SSDs</source>
        <translation>SSD에 Kelmora SSD 방식 강제 적용</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enable fallback from NIST Purge to NIST Clear</source>
        <translation>NIST Purge에서 NIST Clear로 대체 허용</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use WRITE SAME command</source>
        <translation>WRITE SAME 명령 사용</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fail process if write errors</source>
        <translation>쓰기 오류 시 프로세스 실패 처리</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fail process if read errors</source>
        <translation>읽기 오류 시 프로세스 실패 처리</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove hidden areas</source>
        <translation>숨겨진 영역 제거</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Erase remapped sectors</source>
        <translation>재할당된 섹터 삭제</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Fail erasure if the number is too high</source>
        <translation>개수가 너무 많으면 삭제 실패 처리</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fail erasure if unsuccessful</source>
        <translation>성공하지 못하면 삭제 실패 처리</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fail process if the speed is too low</source>
        <translation>속도가 너무 느리면 프로세스 실패 처리</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(MB/s)</source>
        <translation>(MB/s)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fail process by timeout (hours)</source>
        <translation>시간 초과 시 프로세스 실패 처리(시간)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Be mindful that activating this setting can result in bricked drives if the process times out during a firmware-based erasure command.</source>
        <translation>펌웨어 기반 삭제 명령 실행 중에 프로세스 시간이 초과되면 드라이브를 영구적으로 사용할 수 없게 될 수 있으므로 이 설정을 활성화할 때 주의하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Execute self-tests on drives</source>
        <translation>드라이브 자체 테스트 실행</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Short</source>
        <translation>짧은 테스트</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conveyance</source>
        <translation>운송 테스트</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Extended</source>
        <translation>확장 테스트</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fail process if unsuccessful</source>
        <translation>성공하지 못하면 프로세스 실패 처리</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Verification level</source>
        <translation>검증 수준</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Simultaneous operations limit</source>
        <translation>동시 작업 수 제한</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disable block SID authentication</source>
        <translation>Block SID 인증 사용 안 함</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning! Turning on this option can result in a machine reboot before the user disables the Block SID Authentication.</source>
        <translation>경고! 이 옵션을 켜면 사용자가 Block SID 인증을 해제하기 전에 컴퓨터가 재부팅될 수 있습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Preserve recovery partition</source>
        <translation>복구 파티션 보존</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Resume erasure if interrupted</source>
        <translation>중단된 삭제 재개</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lock the verification settings</source>
        <translation>검증 설정 잠금</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lock the erasure settings</source>
        <translation>삭제 설정 잠금</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Estimate the remaining drive life</source>
        <translation>드라이브 잔여 수명 추정</translation>
    </message>
</context>
<context>
    <name>SecurityPowerWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityPowerWidget.qml" line="+9"/>
        <source>Power saving settings</source>
        <translation>절전 설정</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spin down idle disks</source>
        <translation>유휴 디스크 회전 중지</translation>
    </message>
</context>
<context>
    <name>SecurityTpmWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SecurityTpmWidget.qml" line="+10"/>
        <source>Trusted Platform Module</source>
        <translation>신뢰할 수 있는 플랫폼 모듈</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear TPM at startup</source>
        <translation>시작 시 TPM 지우기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Turning on this option can result in irreversible data damage, a cleared TPM may prevent recovering data from the drive, be careful! This can also result in a machine reboot.</source>
        <translation>경고: 이 옵션을 켜면 되돌릴 수 없는 데이터 손상이 발생할 수 있습니다. TPM을 지우면 드라이브에서 데이터를 복구하지 못할 수 있으니 주의하세요! 또한 컴퓨터가 재부팅될 수도 있습니다.</translation>
    </message>
</context>
<context>
    <name>SoundWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/SoundWidget.qml" line="+9"/>
        <source>Sound settings</source>
        <translation>사운드 설정</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
</context>
<context>
    <name>UserInterfaceWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/UserInterfaceWidget.qml" line="+11"/>
        <source>User interface settings</source>
        <translation>사용자 인터페이스 설정</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scaling</source>
        <translation>배율</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected scaling may not necessarily be applied, it depends on the display resolution of the machine.</source>
        <translation>선택한 배율은 컴퓨터의 디스플레이 해상도에 따라 적용되지 않을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>VNCRemoteWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/VNCRemoteWidget.qml" line="+15"/>
        <source>VNC remote control</source>
        <translation>VNC 원격 제어</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mode</source>
        <translation>모드</translation>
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
        <translation>호스트 이름 / IP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter valid hostname or IPv4 address</source>
        <translation>올바른 호스트 이름 또는 IPv4 주소를 입력하세요</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
</context>
<context>
    <name>VerifSkipSectorWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/VerifSkipSectorWidget.qml" line="+37"/>
        <source>Sector ranges to exclude from verification</source>
        <translation>검증에서 제외할 섹터 범위</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Asset report takes sectors 0 - 199
Fingerprint report uses by default sector 200</source>
        <translation>자산 보고서는 섹터 0~199를 사용합니다
핑거프린트 보고서는 기본적으로 섹터 200을 사용합니다</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Counting from the end of the drive</source>
        <translation>드라이브 끝에서부터 계산</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counting from the beginning of the drive</source>
        <translation>드라이브 시작에서부터 계산</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Range start must be closer to disk start than the range end</source>
        <translation>범위 시작은 범위 끝보다 디스크 시작에 더 가까워야 합니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range end must be closer to disk end than the range start</source>
        <translation>범위 끝은 범위 시작보다 디스크 끝에 더 가까워야 합니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The range overlaps with another range</source>
        <translation>범위가 다른 범위와 겹칩니다</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>First sector of range</source>
        <translation>범위의 첫 번째 섹터</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Last sector of range</source>
        <translation>범위의 마지막 섹터</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Comment</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>VerificationWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/VerificationWidget.qml" line="+12"/>
        <source>Verification settings</source>
        <translation>검증 설정</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select drives randomly</source>
        <translation>무작위로 드라이브 선택</translation>
    </message>
</context>
<context>
    <name>WirelessWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WirelessWidget.qml" line="+26"/>
        <source>Please enter %1 (64-bit WEP), %2 (128-bit WEP), %3 (152-bit WEP) or %4 (256-bit WEP) characters</source>
        <translation>%1자(64비트 WEP), %2자(128비트 WEP), %3자(152비트 WEP) 또는 %4자(256비트 WEP)를 입력하세요</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter between %1 and %2 characters</source>
        <translation>%1~%2자를 입력하세요</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wireless</source>
        <translation>무선</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wireless enabled</source>
        <translation>무선 사용</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Encryption type</source>
        <translation>암호화 유형</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hidden SSID</source>
        <translation>숨겨진 SSID</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wlan SSID</source>
        <translation>WLAN SSID</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
</context>
<context>
    <name>WorkflowEmbeddedWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowEmbeddedWidget.qml" line="-58"/>
        <source>Embedded workflow</source>
        <translation>내장 워크플로</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Workflows</source>
        <translation>워크플로</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import from file</source>
        <translation>파일에서 가져오기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export to file</source>
        <translation>파일로 내보내기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Main workflow</source>
        <translation>주 워크플로</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Text files</source>
        <translation>텍스트 파일</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Save file</source>
        <translation>파일 저장</translation>
    </message>
</context>
<context>
    <name>WorkflowExternalWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowExternalWidget.qml" line="+17"/>
        <source>External workflow</source>
        <translation>외부 워크플로</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Load default workflow</source>
        <translation>기본 워크플로 불러오기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load workflow by name</source>
        <translation>이름으로 워크플로 불러오기</translation>
    </message>
</context>
<context>
    <name>WorkflowListWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowListWidget.qml" line="+30"/>
        <source>Workflow name</source>
        <translation>워크플로 이름</translation>
    </message>
</context>
<context>
    <name>WorkflowOptionsWidget</name>
    <message>
        <location filename="../ConfigurationTool/Widgets/WorkflowOptionsWidget.qml" line="+14"/>
        <source>Workflow options</source>
        <translation>워크플로 옵션</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Workflow container</source>
        <translation>워크플로 저장 위치</translation>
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
        <translation>Kelmora Quenlow 구성 도구</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelmora Skorvane Configuration Tool</source>
        <translation>Kelmora Skorvane 구성 도구</translation>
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
        <translation>ISO 이미지</translation>
    </message>
</context>
</TS>
