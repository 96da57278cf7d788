import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velquin

// Stack flow design table: unit system, material and fill ratio, and the capacity grid.
DesignTableScreen {
    id: screen
    logic: StackFlowDesignTableLogic {
    }

    gridHeader: Label {
        Layout.fillWidth: true
        text: "Stack capacity at the chosen fill ratio:"
        wrapMode: Text.WordWrap
        color: Theme.textMuted
        font.pixelSize: Theme.captionSize(screen.tablet)
    }
}
