import QtQuick 2.14

CTLabel {
    indentLevel: 1
}
