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
    // A table computed from constants alone has no inputs; with no lines above the grid either,
    // the grid has the screen to itself.
    readonly property bool hasInputs: logic !== null && logic.screenInputs.length > 0
    // The layout states that put the inputs beside the grid. Two grids stand there only where
    // they fit side by side in the width left beside the inputs; else the inputs stand above, as
    // in portrait.
    readonly property bool landscapeState: layoutState === "landscapePhone" || (layoutState === "landscapeTablet" && besideOnLandscapeTablet)
    readonly property bool landscape: (hasInputs || header.children.length > 0) && landscapeState && (!twoGrids || pairWidth <= width - 2 * edge - Math.round(width * sideShare) - 2 * Theme.margin)
    // The grid's name in the view.
    property string gridName: "dgResults"
    // The user tapped a row of the first grid (the row is selected).
    signal rowTapped(int row)
    // A grid a little too wide for its room is set tighter (padding, header lines, cell font)
    // where that shows all its columns; see ColumnSizer.compactToFit.
    property bool compactGrid: false
    // The logic's second grid, under its caption line: beside the first where the width holds
    // both whole, and in landscape, where the height is scarcer (the first whole, the second
    // scrolling sideways where it must); else under the first, the two sharing the height.
    property string secondGridName: "secondGrid"
    readonly property bool twoGrids: logic !== null && logic.secondGrid !== null
    readonly property real pairWidth: resultGrid.naturalWidth + Theme.margin + secondGrid.naturalWidth
    readonly property bool gridsBeside: twoGrids && (pairWidth <= gridWidth || width > height)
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

    // Inputs a view lays out itself, by control name (e.g. a choice as a group of buttons): each
    // Component is made in the input's place with its choice or field set. Empty: none.
    property var inputDelegates: ({})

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
            visible: text.length > 0
        }
        RowLayout {
            Layout.fillWidth: true
            VComboBox {
                objectName: choiceInput.choice.control
                Layout.fillWidth: true
                choice: choiceInput.choice
            }
            // The list's unit, where its caption does not carry one.
            Label {
                objectName: choiceInput.choice.unitControl
                visible: text.length > 0
                text: choiceInput.choice.unit
                Layout.minimumWidth: implicitWidth
            }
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
    // landscape, and the grid's. On a phone the edge is narrower where the height is scarce (in
    // landscape, and for two grids).
    readonly property int edge: tablet ? Theme.margin : landscapeState || twoGrids ? 6 : 8
    // The inputs' share of the width in landscape; a wide grid takes more of it with less.
    property real sideShare: 0.42
    readonly property real sideWidth: landscape ? Math.round(width * sideShare) : 0
    readonly property real gridWidth: landscape ? width - 2 * edge - sideWidth - 2 * Theme.margin : width - 2 * edge
    // The inputs' values on one line in place of the inputs, where the portrait screen cannot
    // hold both them and its answer.
    readonly property real room: contentItem.height - 2 * edge
    readonly property real answerHeight: (stale.visible ? stale.implicitHeight + 2 : 0) + (header.visible ? header.implicitHeight + 2 : 0) + (twoGrids ? pairHeightFor(Theme.answerRows(layoutState)) : resultGrid.heightFor(Theme.answerRows(layoutState)))
    // The least height that shows this many rows of the two grids together: half of them each
    // side by side (their rows level); stacked, the first grid's share and the rest under the
    // caption.
    function pairHeightFor(rows) {
        const half = Math.ceil(rows / 2);
        if (gridsBeside)
            return Math.max(resultGrid.heightFor(half) - resultGrid.headerHeight, secondGrid.heightFor(half) - secondGrid.headerHeight) + Math.max(resultGrid.headerHeight, screen.secondCaptionHeight + secondGrid.headerHeight);
        const first = firstGridModel ? Math.min(half, firstGridModel.rows) : half;
        return resultGrid.heightFor(first) + screen.secondCaptionHeight + secondGrid.heightFor(rows - first);
    }
    readonly property ResultTableModel firstGridModel: logic ? logic.firstGrid : null
    readonly property real secondCaptionHeight: secondCaption.caption ? secondCaption.implicitHeight : 0
    // Stacked, the first grid takes whole rows: its share of the rows the height holds (more
    // where the second grid has fewer), and the second grid the rest.
    readonly property real firstGridHeight: {
        if (!twoGrids || gridsBeside || !firstGridModel)
            return -1;
        const fixed = resultGrid.heightFor(0) + screen.secondCaptionHeight + secondGrid.heightFor(0);
        const fit = Math.max(0, Math.floor((grids.height - fixed) / Theme.cellHeight));
        const secondRows = logic.secondGrid.rows;
        return resultGrid.heightFor(Math.max(Math.ceil(fit / 2), fit - secondRows));
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: screen.edge
        columns: screen.landscape ? 2 : 1
        columnSpacing: Theme.margin * 2
        rowSpacing: 4

        ColumnLayout {
            visible: screen.hasInputs || screen.landscape
            Layout.fillWidth: !screen.landscape
            Layout.fillHeight: screen.landscape
            Layout.preferredWidth: screen.landscape ? screen.sideWidth : -1
            Layout.maximumWidth: screen.landscape ? screen.sideWidth : Infinity
            Layout.alignment: Qt.AlignTop
            spacing: 4

            FoldingInputs {
                id: inputs
                Layout.fillWidth: true
                visible: screen.hasInputs
                // A table without inputs leaves the side column to the lines under them.
                Layout.fillHeight: screen.landscape && screen.hasInputs
                folds: screen.hasInputs && !screen.landscape && inputsHeight + 4 + screen.answerHeight > screen.room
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
                            const own = screen.inputDelegates[inputs[i].control];
                            if (inputs[i].kind === "choice")
                                (own ? own : choiceComponent).createObject(inputColumn, {
                                        "choice": inputs[i]
                                    });
                            else
                                (own ? own : fieldComponent).createObject(inputColumn, {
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
            GridLayout {
                id: grids
                Layout.fillWidth: true
                Layout.fillHeight: true
                columns: screen.gridsBeside ? 2 : 1
                columnSpacing: Theme.margin
                rowSpacing: 0
                ResultGrid {
                    id: resultGrid
                    objectName: screen.gridName
                    Layout.fillWidth: !screen.gridsBeside
                    Layout.fillHeight: screen.firstGridHeight < 0
                    // Side by side, the grids share the width as their columns do; where both do not
                    // fit, the first takes what it needs (its headers in three lines at most).
                    Layout.preferredWidth: !screen.gridsBeside ? -1 : screen.pairWidth <= grids.width ? Math.floor(Math.max(naturalWidth, (grids.width - Theme.margin) * naturalWidth / screen.pairWidth)) : Math.min(naturalWidth, Math.max(leastWidth, grids.width - Theme.margin - secondGrid.naturalWidth))
                    Layout.preferredHeight: screen.firstGridHeight
                    // Side by side, its rows level with the second grid's under its caption.
                    Layout.topMargin: screen.gridsBeside ? Math.max(0, screen.secondCaptionHeight + secondGrid.headerHeight - headerHeight) : 0
                    // The grid and the lines above it share the least height the grid has alone.
                    Layout.minimumHeight: 200 - (topHeader.visible ? header.implicitHeight + 2 : 0)
                    fontSize: screen.fontSize
                    model: screen.firstGridModel
                    compactToFit: screen.compactGrid
                    onRowTapped: row => screen.rowTapped(row)
                    // The selected row stays in view when the grid gets shorter (lines above it
                    // shown for a tapped row, the inputs opened).
                    onHeightChanged: keepSelected.restart()
                    Timer {
                        id: keepSelected
                        interval: 0
                        onTriggered: {
                            if (resultGrid.model && resultGrid.model.selectedRow >= 0)
                                resultGrid.showRow(resultGrid.model.selectedRow);
                        }
                    }
                }
                ColumnLayout {
                    visible: screen.twoGrids
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 0
                    // The unit follows the caption, on the next line when the caption fills it.
                    Flow {
                        id: secondCaption
                        readonly property GridCaption caption: screen.logic ? screen.logic.secondGridCaption : null
                        Layout.fillWidth: true
                        visible: caption !== null
                        Text {
                            objectName: secondCaption.caption ? secondCaption.caption.control : ""
                            width: Math.min(implicitWidth, secondCaption.width)
                            wrapMode: Text.WordWrap
                            text: secondCaption.caption ? secondCaption.caption.text : ""
                            color: Theme.text
                            font.pixelSize: Theme.captionSize(screen.tablet)
                        }
                        Label {
                            objectName: secondCaption.caption ? secondCaption.caption.unitControl : ""
                            text: secondCaption.caption ? secondCaption.caption.unit : ""
                            font.pixelSize: Theme.captionSize(screen.tablet)
                        }
                    }
                    ResultGrid {
                        id: secondGrid
                        objectName: screen.secondGridName
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        fontSize: screen.fontSize
                        model: screen.logic ? screen.logic.secondGrid : null
                    }
                }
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
