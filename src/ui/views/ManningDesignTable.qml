import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velquin

// Manning design table: unit system, slope, material and type; above the grid (beside it in
// landscape) the summary line and, once a row is tapped, that row's values.
DesignTableScreen {
    id: screen
    logic: ManningDesignTableLogic {
        id: manning
    }
    // Six columns: on a phone they fit only set tighter, and beside narrower inputs.
    compactGrid: true
    sideShare: 0.36
    onRowTapped: row => manning.dgResultsPicked(row)

    gridHeader: [
        Label {
            objectName: "lblCurrent"
            Layout.fillWidth: true
            text: manning.lblCurrent
            wrapMode: Text.WordWrap
            font.bold: true
            font.pixelSize: Theme.captionSize(screen.tablet)
        },
        // The tapped row's values; the captions are padded, so a fixed-pitch font lines them up.
        TextArea {
            id: lblResult
            objectName: "lblResult"
            Layout.fillWidth: true
            // No room at all until a row is tapped.
            visible: text !== ""
            // Six lines; the text's closing line break adds none.
            Layout.preferredHeight: panelMetrics.height * 6 + topPadding + bottomPadding
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.NoWrap
            font.family: "monospace"
            font.pixelSize: Theme.captionSize(screen.tablet)
            text: manning.lblResult
            FontMetrics {
                id: panelMetrics
                font: lblResult.font
            }
        }
    ]
}
