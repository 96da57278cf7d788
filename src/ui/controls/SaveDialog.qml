import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Velquin

// Where a save puts its file, at the app's own scale on every platform: the folder, with its
// folders to go into and a way up out of it, the files of the type already there, the file's
// name with its extension, and Save or Cancel. Saving over a file that is there asks first.
// ask(file) opens the dialog on the suggested file; chosen(file) names the file to write.
Dialog {
    id: dialog
    // The saved file's extension ("csv") and what such files are called ("CSV files").
    property string suffix
    property string kind
    property bool tablet: false
    readonly property int fontSize: Theme.fontSize(tablet)
    property url currentFolder
    // The file Save writes; empty while the typed name makes none.
    readonly property url selectedFile: SavePlace.fileIn(currentFolder, nameField.text, suffix)
    readonly property string nameProblem: SavePlace.nameProblem(nameField.text, suffix)
    signal chosen(url file)

    // The style's raised button is drawn through a shadow layer, which the software renderer
    // leaves blank (white text on white); a plain fill reads the same on every renderer.
    component DialogButton: Button {
        id: button
        font.capitalization: Font.MixedCase
        Layout.minimumWidth: 120
        Layout.minimumHeight: Theme.touchTarget
        Accessible.name: text
        background: Rectangle {
            radius: 4
            color: button.highlighted ? (button.down ? Theme.accentDark : Theme.accent) : (button.down ? Theme.selection : "transparent")
            opacity: button.enabled ? 1 : 0.4
        }
    }
    // The style's dim lightens the screen below in the dark theme; a dark veil reads in both.
    component Veil: Rectangle {
        color: "#8c000000"
    }

    function ask(file) {
        currentFolder = SavePlace.folderOf(file);
        nameField.text = SavePlace.nameOf(file);
        open();
    }
    // A folder tapped opens; a file tapped lends its name, to be saved over after a question.
    function pick(url, name, isFolder) {
        if (isFolder)
            currentFolder = url;
        else
            nameField.text = name;
    }
    // Save: a file that is there is replaced only once the user says so.
    function save() {
        if (nameProblem !== "")
            return;
        if (SavePlace.isFile(selectedFile))
            replaceQuestion.open();
        else
            finish();
    }
    function finish() {
        const file = selectedFile;
        close();
        chosen(file);
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 2 * Theme.margin, tablet ? 960 : 720) : 0
    height: parent ? Math.min(parent.height - 2 * Theme.margin, tablet ? 1200 : 960) : 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    Overlay.modal: Veil {
    }
    padding: Theme.margin
    topPadding: 4
    font.pixelSize: fontSize
    // Drawn without the style's shadow layer, which the software renderer leaves blank.
    background: Rectangle {
        color: Theme.background
        radius: 4
        border.color: Theme.divider
    }
    header: Label {
        objectName: "saveDialogTitle"
        text: dialog.title
        wrapMode: Text.WordWrap
        color: Theme.text
        font.pixelSize: dialog.fontSize + 2
        font.bold: true
        padding: Theme.margin
        bottomPadding: 0
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6
        // A phone's Back key closes the dialog, as Escape does; the popup takes only Escape.
        focus: true
        Keys.onBackPressed: event => {
            event.accepted = true;
            dialog.reject();
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            ToolButton {
                objectName: "upButton"
                Layout.preferredWidth: Theme.touchTarget
                Layout.preferredHeight: Theme.touchTarget
                enabled: !SavePlace.isTop(dialog.currentFolder)
                icon.source: "../images/up.svg"
                icon.width: 36
                icon.height: 36
                icon.color: enabled ? Theme.accent : Theme.divider
                Accessible.name: "Up one folder"
                onClicked: dialog.currentFolder = SavePlace.folderOf(dialog.currentFolder)
            }
            Label {
                objectName: "folderPath"
                Layout.fillWidth: true
                text: SavePlace.shownPath(dialog.currentFolder)
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                color: Theme.textMuted
                font.pixelSize: Theme.captionSize(dialog.tablet)
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: Theme.rowHeight
            color: Theme.surface
            border.color: Theme.divider
            radius: 4
            ListView {
                id: folderList
                objectName: "folderList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // Rows only as they come into view: a row made ahead in the background is cancelled
                // when the folder empties as the dialog closes, for a row the list no longer has.
                cacheBuffer: 0
                ScrollIndicator.vertical: ScrollIndicator {
                }
                // Read only while the dialog shows, so a closed dialog watches no folder.
                model: FolderListModel {
                    id: folderModel
                    folder: dialog.visible ? dialog.currentFolder : ""
                    showDirsFirst: true
                    showDotAndDotDot: false
                    nameFilters: ["*." + dialog.suffix]
                    caseSensitive: false
                    sortCaseSensitive: false
                }
                delegate: ItemDelegate {
                    id: entry
                    required property string fileName
                    required property url fileUrl
                    required property bool fileIsDir
                    width: ListView.view.width
                    implicitHeight: Math.max(Theme.rowHeight, implicitContentHeight + topPadding + bottomPadding)
                    text: fileName
                    Accessible.name: fileName
                    Accessible.description: fileIsDir ? "Folder" : "File"
                    onClicked: dialog.pick(fileUrl, fileName, fileIsDir) // qmllint disable unqualified
                    contentItem: RowLayout {
                        spacing: Theme.margin
                        Image {
                            Layout.preferredWidth: 36
                            Layout.preferredHeight: 36
                            sourceSize.width: 36
                            sourceSize.height: 36
                            source: entry.fileIsDir ? "../images/folder.svg" : "../images/file.svg"
                        }
                        Label {
                            Layout.fillWidth: true
                            text: entry.fileName
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            color: entry.fileIsDir ? Theme.text : Theme.textMuted
                            font.pixelSize: dialog.fontSize // qmllint disable unqualified
                        }
                    }
                }
            }
            Label {
                objectName: "emptyFolder"
                anchors.fill: parent
                anchors.margins: Theme.margin
                visible: folderModel.status === FolderListModel.Ready && folderList.count === 0
                text: "No folders or %1 here".arg(dialog.kind)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.textMuted
            }
        }
        Label {
            text: "File name"
            color: Theme.textMuted
            font.pixelSize: Theme.captionSize(dialog.tablet)
            Layout.topMargin: 4
        }
        // In landscape the buttons stand beside the name, leaving the folder more of the height.
        GridLayout {
            Layout.fillWidth: true
            columns: dialog.width > dialog.height ? 2 : 1
            columnSpacing: Theme.margin
            rowSpacing: 6
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                // Wrapped, so a long name shows whole; Enter saves, as no file name holds a line break.
                TextArea {
                    id: nameField
                    objectName: "fileName"
                    Layout.fillWidth: true
                    Layout.minimumHeight: Theme.touchTarget
                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                    font.pixelSize: dialog.fontSize
                    color: dialog.nameProblem !== "" ? Theme.error : Theme.text
                    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    leftPadding: 12
                    rightPadding: 12
                    background: Rectangle {
                        color: Theme.surface
                        radius: 4
                        border.color: dialog.nameProblem !== "" ? Theme.error : (nameField.activeFocus ? Theme.focus : Theme.divider)
                        border.width: dialog.nameProblem !== "" || nameField.activeFocus ? 3 : 1
                    }
                    Accessible.name: "File name"
                    Accessible.description: dialog.nameProblem
                    Keys.onReturnPressed: dialog.save()
                    Keys.onEnterPressed: dialog.save()
                }
                Label {
                    objectName: "nameHint"
                    Layout.fillWidth: true
                    visible: dialog.nameProblem !== ""
                    text: dialog.nameProblem
                    wrapMode: Text.WordWrap
                    color: Theme.error
                    font.pixelSize: Theme.captionSize(dialog.tablet)
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight | Qt.AlignTop
                spacing: Theme.margin
                DialogButton {
                    objectName: "cancelButton"
                    text: "Cancel"
                    flat: true
                    onClicked: dialog.reject()
                }
                DialogButton {
                    objectName: "saveButton"
                    text: "Save"
                    highlighted: true
                    enabled: dialog.nameProblem === ""
                    onClicked: dialog.save()
                }
            }
        }
    }

    Dialog {
        id: replaceQuestion
        objectName: "replaceQuestion"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: parent ? Math.min(parent.width - 4 * Theme.margin, 600) : 0
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        Overlay.modal: Veil {
        }
        font.pixelSize: dialog.fontSize
        background: Rectangle {
            color: Theme.background
            radius: 4
            border.color: Theme.divider
        }
        contentItem: ColumnLayout {
            spacing: Theme.margin
            focus: true
            Keys.onBackPressed: event => {
                event.accepted = true;
                replaceQuestion.reject();
            }
            Label {
                objectName: "replaceText"
                Layout.fillWidth: true
                text: "\u201C%1\u201D is already in %2. Replace it? What it holds now is lost.".arg(SavePlace.nameOf(dialog.selectedFile)).arg(SavePlace.shownPath(dialog.currentFolder))
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                color: Theme.text
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.margin
                Item {
                    Layout.fillWidth: true
                }
                DialogButton {
                    objectName: "keepButton"
                    text: "Cancel"
                    flat: true
                    onClicked: replaceQuestion.reject()
                }
                DialogButton {
                    objectName: "replaceButton"
                    text: "Replace"
                    highlighted: true
                    onClicked: {
                        replaceQuestion.close();
                        dialog.finish();
                    }
                }
            }
        }
    }
}
