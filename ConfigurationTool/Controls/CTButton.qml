import QtQuick 2.14
import Kelmora.Controls 1.0

KM_Button {
    buttonStyle: KM_Button.Primary
}
