import QtQuick 2.14
import "qrc:/Assets/Libs/Common.js" as CTCommon

CTTextField {
    id: control

    property bool multiple: false

    validator: RegularExpressionValidator {
        regularExpression: control.multiple ? CTCommon.getMultipleIPAddressRegExp()
                                             : CTCommon.getIPAddressRegExp()
    }
}
