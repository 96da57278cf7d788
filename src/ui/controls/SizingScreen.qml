import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velquin

// The screen design of the sizing screens: the inputs, laid out from the logic's description,
// above the grid of candidate sizes in portrait and to its left in landscape, the verdict over
// the grid and the pick marked in it; the basis line under everything, as on the design tables.
DesignScreen {
    id: screen
    required property SizingLogic sizing
    logic: sizing
    readsRecord: false
    readonly property bool landscape: layoutState.startsWith("landscape")
    // Lines a view adds under the inputs (e.g. how a load is read), folded with them.
    default property alias afterInputs: extras.data

    // The inputs stand two to a row in portrait (a wide one takes the row) and one to a row
    // beside the grid. The Qt 6.4 linter does not follow ids into a component: those lines carry
    // "qmllint disable unqualified".
    Component {
        id: choiceComponent
        InputChoice {
            fontSize: screen.fontSize // qmllint disable unqualified
            visible: choice.shown
            Layout.columnSpan: choice.wide && !screen.landscape ? 2 : 1 // qmllint disable unqualified
        }
    }
    Component {
        id: fieldComponent
        InputField {
            fontSize: screen.fontSize // qmllint disable unqualified
            visible: field.shown
            Layout.columnSpan: field.wide && !screen.landscape ? 2 : 1 // qmllint disable unqualified
        }
    }

    // In landscape the grid has the screen's whole height: the verdict stands over the inputs, the
    // basis line under them.
    basisSlot: landscape ? sideBasis : null
    basisSlotWidth: sideWidth
    // The columns' widths, known before the layouts run (see basisSlotWidth): in landscape the
    // grid takes the width its columns need, the inputs at least a third.
    readonly property int edge: tablet ? Theme.margin : landscape ? 6 : 8
    readonly property real sideWidth: landscape ? Math.round(Math.max(width / 3, Math.min(width * 0.42, width - 2 * edge - 2 * Theme.margin - sizesGrid.naturalWidth))) : 0
    readonly property real gridWidth: landscape ? width - 2 * edge - sideWidth - 2 * Theme.margin : width - 2 * edge
    // Where the portrait screen cannot hold the inputs, the verdict and the grid's answer at
    // once, the inputs fold into one line of their values.
    readonly property real room: contentItem.height - 2 * edge
    readonly property real answerHeight: verdict.implicitHeight + 4 + sizesGrid.heightFor(Theme.answerRows(layoutState))

    Label {
        id: verdict
        objectName: "verdict"
        parent: screen.landscape ? sideVerdict : topVerdict
        width: screen.landscape ? screen.sideWidth : screen.gridWidth
        text: screen.sizing.verdict
        wrapMode: Text.WordWrap
        font.pixelSize: screen.fontSize
        font.bold: true
        color: screen.sizing.pick.length > 0 ? Theme.text : Theme.error
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: screen.edge
        columns: screen.landscape ? 2 : 1
        columnSpacing: Theme.margin * 2
        rowSpacing: 4

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: !screen.landscape
            Layout.fillHeight: screen.landscape
            Layout.preferredWidth: screen.landscape ? screen.sideWidth : -1
            Layout.maximumWidth: screen.landscape ? screen.sideWidth : Infinity
            spacing: 4

            LayoutSlot {
                id: sideVerdict
                holds: verdict
            }
            FoldingInputs {
                id: inputScroll
                Layout.fillWidth: true
                Layout.fillHeight: screen.landscape
                folds: !screen.landscape && inputsHeight + 4 + screen.answerHeight > screen.room
                openHeight: screen.room - Theme.touchTarget - 200
                summary: screen.sizing.inputSummary
                fontSize: screen.fontSize

                ColumnLayout {
                    width: inputScroll.availableWidth
                    spacing: 2
                    GridLayout {
                        id: inputGrid
                        Layout.fillWidth: true
                        columns: screen.landscape ? 1 : 2
                        rowSpacing: 2
                        columnSpacing: Theme.margin

                        // Made here rather than by a Repeater, so that each control is a child of
                        // the screen that findChild reaches by its name.
                        Component.onCompleted: {
                            const inputs = screen.sizing.screenInputs;
                            for (let i = 0; i < inputs.length; ++i) {
                                if (inputs[i].kind === "choice")
                                    choiceComponent.createObject(inputGrid, {
                                            "choice": inputs[i]
                                        });
                                else
                                    fieldComponent.createObject(inputGrid, {
                                            "field": inputs[i]
                                        });
                            }
                        }
                    }
                    ColumnLayout {
                        id: extras
                        Layout.fillWidth: true
                        visible: children.length > 0
                        spacing: 2
                    }
                }
            }
            LayoutSlot {
                id: sideBasis
                holds: screen.basisLine
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 4
            LayoutSlot {
                id: topVerdict
                holds: verdict
            }
            ResultGrid {
                id: sizesGrid
                objectName: "sizes"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 200
                fontSize: screen.fontSize
                model: screen.sizing.sizes
            }
        }
    }
}
