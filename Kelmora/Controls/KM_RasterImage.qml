import QtQuick 2.14

Image {
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
}
