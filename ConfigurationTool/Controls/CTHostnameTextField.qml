import QtQuick 2.14
import "qrc:/Assets/Libs/Common.js" as CTCommon

CTTextField {
    validator: RegularExpressionValidator { regularExpression: CTCommon.getHostnameRegExp() }
}
