import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Widgets 1.0

ScrollablePage {
    id: page

    VerificationWidget { parentFlickable: page }
    VerifSkipSectorWidget { parentFlickable: page }
}
