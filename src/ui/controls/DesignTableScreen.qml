import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velquin

// Delegates and components below read this file's ids; the Qt 6.4 linter does not follow ids
// across a component boundary, so those lines carry "qmllint disable unqualified".

// A design table laid out from its logic's description: each input in the logic's order (a
// choice as its caption over a drop-down list, a field as its caption, text box and unit in one
// row), the first result grid below the inputs in portrait and to their right in landscape (on
// a landscape tablet only where the screen says so), the basis line, the actions and the chart
// of DesignScreen. The layout states' arrangement is written here once; a screen adds only what
// its table has beyond this (gridHeader above the grid, its own actions and dialogs).
DesignScreen {
    id: screen
    // Whether the grid stands to the right of the inputs on a landscape tablet too.
    property bool besideOnLandscapeTablet: true
    readonly property bool landscape: layoutState === "landscapePhone" || (layoutState === "landscapeTablet" && besideOnLandscapeTablet)
    // The grid's name in the view.
    property string gridName: "dgResults"
    // The overflow menu's entry that finds a typed value in the grid's first column (e.g. "Go to
    // a flow…"); empty: none.
    property string jumpLabel
    gridActions: jumpLabel.length > 0 ? [jumpAction] : []
    Action {
        id: jumpAction
        objectName: "jumpAction"
        text: screen.jumpLabel
        onTriggered: jumpDialog.open()
    }
    Dialog {
        id: jumpDialog
        objectName: "jumpDialog"
        modal: true
        title: screen.jumpLabel.replace("\u2026", "")
        font.pixelSize: screen.fontSize
        standardButtons: Dialog.Close
        anchors.centerIn: Overlay.overlay
        width: Math.min(screen.width - 48, 560)
        background: Rectangle {
            color: Theme.background
            radius: 4
            border.color: Theme.divider
        }
        onOpened: jumpField.forceActiveFocus()
        RowLayout {
            width: parent.width
            TextField {
                id: jumpField
                objectName: "jumpValue"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(implicitHeight, Theme.touchTarget)
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                font.pixelSize: screen.fontSize
                Accessible.name: screen.jumpLabel
                onTextEdited: resultGrid.showRow(resultGrid.model ? resultGrid.model.rowNearest(0, text) : -1)
            }
            // Read again with each new table (a unit system chosen).
            Label {
                text: resultGrid.model && resultGrid.model.rows >= 0 ? resultGrid.model.unitOf(0) : ""
                font.pixelSize: screen.fontSize
            }
        }
    }

    // Lines shown between the stale note and the grid (e.g. a legend of tinted rows).
    property alias gridHeader: header.data
    // Brings a row of the grid into view, marked (-1: none), for a value found by the view's own
    // controls.
    function showRow(row) {
        resultGrid.showRow(row);
    }

    component Caption: Label {
        color: Theme.textMuted
        font.pixelSize: screen.fontSize - 2 // qmllint disable unqualified
        Layout.topMargin: 4
    }
    // A choice: its caption over its list; the list carries the choice's control name.
    component ChoiceInput: ColumnLayout {
        id: choiceInput
        required property Choice choice
        Layout.fillWidth: true
        spacing: 2
        Caption {
            objectName: choiceInput.choice.captionControl
            text: choiceInput.choice.caption
        }
        VComboBox {
            objectName: choiceInput.choice.control
            Layout.fillWidth: true
            choice: choiceInput.choice
        }
    }
    // A field with its caption and unit; the text box carries the field's control name.
    component FieldInput: ColumnLayout {
        id: fieldInput
        required property Field field
        Layout.fillWidth: true
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: fieldInput.field.captionControl
                text: fieldInput.field.caption
                Layout.minimumWidth: implicitWidth
                Layout.preferredWidth: screen.fontSize * 7 // qmllint disable unqualified
            }
            VTextField {
                objectName: fieldInput.field.control
                Layout.fillWidth: true
                error: fieldInput.field.invalid
                field: fieldInput.field
                text: fieldInput.field.text
                onTextEdited: fieldInput.field.edit(text)
            }
            Label {
                objectName: fieldInput.field.unitControl
                text: fieldInput.field.unit
                Layout.minimumWidth: implicitWidth
                Layout.preferredWidth: screen.fontSize * 3 // qmllint disable unqualified
            }
        }
        FieldHint {
            field: fieldInput.field
            Layout.fillWidth: true
        }
    }

    Component {
        id: choiceComponent
        ChoiceInput {
        }
    }
    Component {
        id: fieldComponent
        FieldInput {
        }
    }

    // In landscape the grid stands beside the inputs and has the screen's whole height: the
    // lines above it in portrait (the legend) and the basis line stand under the inputs.
    basisSlot: landscape ? sideBasis : null
    basisSlotWidth: sideWidth
    // The columns' widths, known before the layouts run (see basisSlotWidth): the inputs' in
    // landscape, and the grid's.
    readonly property int edge: tablet ? Theme.margin : landscape ? 6 : 8
    readonly property real sideWidth: landscape ? Math.round(width * 0.42) : 0
    readonly property real gridWidth: landscape ? width - 2 * edge - sideWidth - 2 * Theme.margin : width - 2 * edge
    // The inputs' values on one line in place of the inputs, where the portrait screen cannot
    // hold both them and its answer.
    readonly property real room: contentItem.height - 2 * edge
    readonly property real answerHeight: (stale.visible ? stale.implicitHeight + 2 : 0) + (header.visible ? header.implicitHeight + 2 : 0) + resultGrid.heightFor(Theme.answerRows(layoutState))

    GridLayout {
        anchors.fill: parent
        anchors.margins: screen.edge
        columns: screen.landscape ? 2 : 1
        columnSpacing: Theme.margin * 2
        rowSpacing: 4

        ColumnLayout {
            Layout.fillWidth: !screen.landscape
            Layout.fillHeight: screen.landscape
            Layout.preferredWidth: screen.landscape ? screen.sideWidth : -1
            Layout.maximumWidth: screen.landscape ? screen.sideWidth : Infinity
            Layout.alignment: Qt.AlignTop
            spacing: 4

            FoldingInputs {
                id: inputs
                Layout.fillWidth: true
                // A table without inputs leaves the side column to the lines under them.
                Layout.fillHeight: screen.landscape && screen.logic !== null && screen.logic.screenInputs.length > 0
                folds: !screen.landscape && inputsHeight + 4 + screen.answerHeight > screen.room
                openHeight: screen.room - Theme.touchTarget - 200
                summary: screen.logic ? screen.logic.inputSummary : ""
                fontSize: screen.fontSize

                ColumnLayout {
                    id: inputColumn
                    width: inputs.availableWidth
                    spacing: 2

                    // Made here rather than by a Repeater, so that each control is a child of the
                    // screen that findChild reaches by its name.
                    Component.onCompleted: {
                        const inputs = screen.logic ? screen.logic.screenInputs : [];
                        for (let i = 0; i < inputs.length; ++i) {
                            if (inputs[i].kind === "choice")
                                choiceComponent.createObject(inputColumn, {
                                        "choice": inputs[i]
                                    });
                            else
                                fieldComponent.createObject(inputColumn, {
                                        "field": inputs[i]
                                    });
                        }
                    }
                }
            }
            LayoutSlot {
                id: sideHeader
                holds: header
            }
            LayoutSlot {
                id: sideBasis
                holds: screen.basisLine
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 2
            StaleNote {
                id: stale
                logic: screen.logic
                Layout.fillWidth: true
            }
            LayoutSlot {
                id: topHeader
                holds: header
            }
            ResultGrid {
                id: resultGrid
                objectName: screen.gridName
                Layout.fillWidth: true
                Layout.fillHeight: true
                // The grid and the lines above it share the least height the grid has alone.
                Layout.minimumHeight: 200 - (topHeader.visible ? header.implicitHeight + 2 : 0)
                fontSize: screen.fontSize
                model: screen.logic ? screen.logic.firstGrid : null
            }
        }
    }

    // Declared after the layout, so that it completes first, with the view's lines in it: Qt 6.4's
    // layouts keep the first height of a slot whose item completes after them.
    ColumnLayout {
        id: header
        parent: screen.landscape ? sideHeader : topHeader
        width: screen.landscape ? screen.sideWidth : screen.gridWidth
        visible: children.length > 0
        spacing: 2
    }
}
