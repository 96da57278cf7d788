import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velquin

// The saved calculations, newest first: a tap opens the table with the saved inputs, computed
// afresh from the reference data; each can be renamed or deleted, and all exported as one CSV.
Page {
    id: screen
    property var screenData
    property string layoutState: "portraitPhone"
    readonly property bool tablet: layoutState.endsWith("Tablet")
    readonly property int fontSize: Theme.fontSize(tablet)
    readonly property var overflowActions: [exportAll]
    property string message: ""

    title: "Saved calculations"
    background: Rectangle {
        color: Theme.background
    }
    font.pixelSize: fontSize

    function resizeHandler() {
        if (width > 0 && height > 0 && screenData)
            layoutState = screenData.resizeHandler(width, height);
    }
    onWidthChanged: resizeHandler()
    onHeightChanged: resizeHandler()
    Component.onCompleted: {
        resizeHandler();
        UserData.saved.refresh();
    }

    function open(row) {
        Navigator.push(UserData.saved.screenAt(row), screen.screenData, UserData.saved.inputsAt(row));
    }
    function tell(text) {
        message = text;
        messageBox.open();
    }

    Action {
        id: exportAll
        objectName: "exportSaved"
        text: "Export all as CSV\u2026"
        enabled: UserData.saved.count > 0
        onTriggered: exportDialog.ask(UserData.suggestedExportFile())
    }
    LazySaveDialog {
        id: exportDialog
        name: "exportDialog"
        title: "Export all as CSV"
        suffix: "csv"
        kind: "CSV files"
        tablet: screen.tablet
        onChosen: file => screen.tell(UserData.exportCsv(file))
    }

    Label {
        objectName: "noSaved"
        visible: UserData.saved.count === 0
        anchors.fill: parent
        anchors.margins: Theme.margin * 2
        wrapMode: Text.WordWrap
        color: Theme.textMuted
        text: "No saved calculations yet. On a design table or sizing screen, choose Save calculation in \u22EE."
    }

    ListView {
        id: savedList
        objectName: "savedList"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: screen.tablet ? Math.min(parent.width, Theme.readableWidth) : parent.width
        clip: true
        model: UserData.saved
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {
        }
        delegate: ItemDelegate {
            id: entry
            required property int index
            required property string name
            required property string created
            width: ListView.view.width
            implicitHeight: Math.max(Theme.rowHeight, implicitContentHeight + topPadding + bottomPadding)
            Accessible.name: name
            onClicked: screen.open(index) // qmllint disable unqualified
            contentItem: RowLayout {
                spacing: Theme.margin
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "savedName"
                        Layout.fillWidth: true
                        text: entry.name
                        wrapMode: Text.WordWrap
                        color: Theme.text
                        font.pixelSize: screen.fontSize // qmllint disable unqualified
                    }
                    Label {
                        Layout.fillWidth: true
                        text: entry.created
                        color: Theme.textMuted
                        font.pixelSize: Theme.captionSize(screen.tablet) // qmllint disable unqualified
                    }
                }
                Button {
                    objectName: "renameSaved"
                    text: "Rename"
                    flat: true
                    font.capitalization: Font.MixedCase
                    Layout.minimumHeight: Theme.touchTarget
                    Layout.minimumWidth: Theme.touchTarget
                    onClicked: renameDialog.ask(entry.index) // qmllint disable unqualified
                }
                Button {
                    objectName: "deleteSaved"
                    text: "Delete"
                    flat: true
                    font.capitalization: Font.MixedCase
                    Layout.minimumHeight: Theme.touchTarget
                    Layout.minimumWidth: Theme.touchTarget
                    onClicked: deleteDialog.ask(entry.index) // qmllint disable unqualified
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.divider
            }
        }
    }

    component Box: Dialog {
        modal: true
        anchors.centerIn: Overlay.overlay
        width: Math.min(screen.width - 48, 640) // qmllint disable unqualified
        font.pixelSize: screen.fontSize // qmllint disable unqualified
        background: Rectangle {
            color: Theme.background
            radius: 4
            border.color: Theme.divider
        }
    }

    Box {
        id: renameDialog
        objectName: "renameDialog"
        title: "Rename"
        property int row: -1
        standardButtons: Dialog.Ok | Dialog.Cancel
        function ask(r) {
            row = r;
            nameField.text = UserData.saved.nameAt(r);
            open();
        }
        TextField {
            id: nameField
            objectName: "renameField"
            width: parent.width
            font.pixelSize: screen.fontSize
        }
        onAccepted: {
            const error = UserData.saved.rename(row, nameField.text);
            if (error.length > 0)
                screen.tell("Could not rename: " + error);
        }
    }
    Box {
        id: deleteDialog
        objectName: "deleteDialog"
        title: "Delete"
        property int row: -1
        standardButtons: Dialog.Ok | Dialog.Cancel
        function ask(r) {
            row = r;
            open();
        }
        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.text
            text: "Delete \u201C" + UserData.saved.nameAt(deleteDialog.row) + "\u201D?"
        }
        onAccepted: {
            const error = UserData.saved.remove(row);
            if (error.length > 0)
                screen.tell("Could not delete: " + error);
        }
    }
    Box {
        id: messageBox
        objectName: "messageBox"
        standardButtons: Dialog.Ok
        closePolicy: Popup.NoAutoClose
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            color: Theme.text
            text: screen.message
        }
    }
}
