import QtQuick 2.14
import QtQuick.Controls 2.14
import Orvik 1.0

ApplicationWindow {
    width: 1600
    height: 900
    minimumWidth: 1024
    minimumHeight: 768
    visible: true
    title: qsTr("Kelmora Skorvane Configuration Tool")
}
