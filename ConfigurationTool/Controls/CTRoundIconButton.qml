import QtQuick 2.14
import QtQuick.Controls 2.14

CTButton {
    padding: 0
    leftPadding: 0
    rightPadding: 0
    radius: height / 2
    display: AbstractButton.IconOnly
}
