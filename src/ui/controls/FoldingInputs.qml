import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velquin

// A screen's inputs, folded into one line of their values while the screen's height goes to its
// grid: a tap on that line opens the inputs above the grid, another folds them again. Unfolded,
// the inputs scroll where the height given cannot hold them. The content (one layout) sets its
// width to availableWidth.
ColumnLayout {
    id: inputs
    // The inputs fold (the screen cannot hold them and its answer at once).
    property bool folds: false
    // Opened from the folded line.
    property bool open: false
    property string summary
    property int fontSize: Theme.fontPhone
    // The most height the open inputs take below the folded line; beyond it they scroll.
    property real openHeight: Infinity
    readonly property bool shown: !folds || open
    // Height of the inputs laid out whole, as last measured while they were shown: hidden under
    // the folded line, their rows need not follow their content, and a fold decided on that
    // height could open and close again at once.
    property real inputsHeight: 0
    // From this item's own width, which the layout sets also while the folded inputs are hidden
    // (the hidden scroll view keeps whatever width it last had, at first none): the height the
    // fold is decided on is then that of the inputs as they would open.
    readonly property real availableWidth: width - scroll.leftPadding - scroll.rightPadding - (scroll.ScrollBar.vertical.visible ? scroll.ScrollBar.vertical.width : 0)
    default property alias content: scroll.contentData
    spacing: 2
    onFoldsChanged: open = false

    ItemDelegate {
        id: line
        objectName: "inputsSummary"
        visible: inputs.folds
        Layout.fillWidth: true
        Layout.minimumHeight: Theme.touchTarget
        leftPadding: Theme.margin
        rightPadding: Theme.margin
        Accessible.name: (inputs.open ? "Fold the inputs: " : "Change the inputs: ") + inputs.summary
        background: Rectangle {
            color: line.down ? Theme.selection : Theme.surface
            border.color: Theme.divider
            radius: 4
        }
        contentItem: RowLayout {
            spacing: Theme.margin
            Label {
                Layout.fillWidth: true
                text: inputs.summary
                wrapMode: Text.WordWrap
                color: Theme.text
                font.pixelSize: Math.max(Theme.fontMinimum, inputs.fontSize - 2)
            }
            Label {
                text: inputs.open ? "\u25b4" : "\u25be"
                color: Theme.accent
                font.pixelSize: inputs.fontSize + 6
            }
        }
        onClicked: inputs.open = !inputs.open
    }

    ScrollView {
        id: scroll
        visible: inputs.shown
        Layout.fillWidth: true
        Layout.fillHeight: !inputs.folds
        Layout.preferredHeight: inputs.folds ? Math.min(contentHeight, inputs.openHeight) : contentHeight
        contentWidth: availableWidth
        clip: true
        // Taken after the change that showed them has been handled, not within it.
        onContentHeightChanged: measureTimer.restart()
        onVisibleChanged: measureTimer.restart()
        Timer {
            id: measureTimer
            interval: 0
            onTriggered: {
                if (scroll.visible)
                    inputs.inputsHeight = scroll.contentHeight;
            }
        }
        // A bar that stays in view says that more inputs lie below the fold (not before the
        // first layout gives the view its height: the bar would fade out in the first frames).
        ScrollBar.vertical.policy: height > 0 && contentHeight > height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }
}
