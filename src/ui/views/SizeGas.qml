import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velquin

// Fuel gas sizing by the longest length method: the fuel gas table's unit system, gas, inlet
// pressure, pipe, type and pressure drop, then the load with the heating value it is read with
// and the longest length, over the grid of every size with the smallest that carries the load
// marked.
SizingScreen {
    id: screen
    sizing: FuelGasSizingLogic {
        id: gas
    }

    Label {
        objectName: "loadNote"
        Layout.fillWidth: true
        text: gas.loadNote
        wrapMode: Text.WordWrap
        color: Theme.textMuted
        font.pixelSize: screen.fontSize - 2
    }
}
