import QtQuick
import QtQuick.Controls
import Velquin

// The delegates below name the grid, which they are handed; those lines carry
// "qmllint disable unqualified", as the Qt 6.4 linter does not follow ids into a delegate.

// A result grid over a ResultTableModel. Each column is as wide as its widest cell and its
// header (in at most two lines); when all columns fit they share the grid's width, otherwise the
// first column stays in place while the others scroll sideways under an always-shown scroll bar,
// and a column only partly in view shows no figures. Cells are made only for the rows in view;
// a tap selects a row; a long press selects it and offers to copy it.
Item {
    id: grid
    property ResultTableModel model
    property int fontSize: Theme.fontPhone
    // Where the columns do not fit, they are set tighter when that makes them all fit.
    property bool compactToFit: false
    signal rowTapped(int row)

    readonly property bool fitsWhole: sizer.totalWidth <= width
    readonly property real headerHeight: sizer.headerHeight
    readonly property real naturalWidth: sizer.totalWidth
    // The least width that shows every column whole (headers in up to three lines).
    readonly property real leastWidth: sizer.leastWidth
    readonly property int cellPixelSize: grid.fontSize
    readonly property int headerPixelSize: Math.max(Theme.fontMinimum, Math.round(grid.fontSize * 0.82))
    // The cells' font size and the room beside their text on each side, as the columns were
    // measured (smaller where a compact grid needs it).
    readonly property int shownCellPixelSize: sizer.shownCellPixelSize
    readonly property real textMargin: sizer.cellPadding / 2
    property alias frozenWidth: frozen.width
    // The grid's least height that shows the first rows whole (all of them where there are fewer).
    function heightFor(rows) {
        const n = grid.model ? Math.min(rows, grid.model.rows) : rows;
        return headerHeight + n * Theme.cellHeight + (fitsWhole ? 0 : hbar.height) + 2;
    }
    property alias scrollingTable: table

    // The family the cells' labels are set in, for measuring.
    Label {
        id: cellProbe
        visible: false
    }

    ColumnSizer {
        id: sizer
        model: grid.model
        fontFamily: cellProbe.font.family
        cellPixelSize: grid.cellPixelSize
        headerPixelSize: grid.headerPixelSize
        padding: 12
        room: grid.width
        compactToFit: grid.compactToFit
        leastCellPixelSize: Theme.fontMinimum
    }

    // Laid out again at once; while its screen is in the making (made in steps, laid out unseen)
    // its tables may still be loading their cells, and it is laid out once it is on the stack.
    property bool relayoutDue: false
    function relayout() {
        if (Navigator.opening) {
            relayoutDue = true;
            return;
        }
        frozen.forceLayout();
        table.forceLayout();
    }
    Connections {
        target: grid.relayoutDue ? Navigator : null
        function onOpeningChanged() {
            if (!Navigator.opening) {
                grid.relayoutDue = false;
                grid.relayout();
                grid.showMarkedRow();
            }
        }
    }
    // Width of a column: measured, and stretched to share the grid's width when all fit.
    function columnWidth(column) {
        if (column < 0 || column >= sizer.widths.length)
            return 0;
        const w = sizer.widths[column];
        return fitsWhole && sizer.totalWidth > 0 ? Math.floor(w * grid.width / sizer.totalWidth) : w;
    }
    // Left edge of a column in the scrolling part (which starts at the second column).
    function columnStart(column) {
        let x = 0;
        for (let c = 1; c < column; ++c)
            x += columnWidth(c);
        return x;
    }
    // The marked row (a sizing screen's pick) is brought into view whenever it changes.
    function showMarkedRow() {
        if (!Navigator.opening && grid.model && grid.model.markedRow >= 0 && grid.model.markedRow < table.rows && table.height > 0) {
            table.forceLayout();
            // From the top where the mark is in the first rows shown (a grid that has grown since
            // shows them again), else scrolled no further than the mark needs.
            if ((grid.model.markedRow + 1) * Theme.cellHeight <= table.height)
                table.contentY = table.originY;
            else
                table.positionViewAtRow(grid.model.markedRow, TableView.Contain);
        }
    }
    // Brings a row into view and selects it (a value found in the table); -1 does nothing.
    function showRow(row) {
        if (!grid.model || row < 0 || row >= table.rows)
            return;
        grid.model.selectedRow = row;
        relayout();
        table.positionViewAtRow(row, TableView.Contain);
    }
    // Once the table has laid out its rows.
    Timer {
        id: markedRowTimer
        interval: 0
        onTriggered: grid.showMarkedRow()
    }
    Connections {
        target: grid.model
        function onMarkedRowChanged() {
            markedRowTimer.restart();
        }
    }
    Component.onCompleted: markedRowTimer.restart()

    // The long-press menu of a row, at the pressed point (in the grid's coordinates).
    function offerRow(row, at) {
        rowMenu.row = row;
        rowMenu.popup(grid, at.x, at.y);
    }
    // After a sideways flick the scrolling part comes to rest on a column's left edge.
    function snap() {
        if (fitsWhole)
            return;
        let best = 0;
        for (let c = 1; c < sizer.widths.length; ++c) {
            const x = columnStart(c);
            if (Math.abs(x - table.contentX) < Math.abs(best - table.contentX))
                best = x;
        }
        table.contentX = Math.min(best, Math.max(0, table.contentWidth - table.width));
    }

    component HeaderCell: Rectangle {
        id: headerCell
        required property var model
        required property int column
        // The grid, handed in where the cell is made: an inline component sees no ids of this file.
        property var cellOwner
        property Flickable view
        readonly property bool whole: !view || (x >= view.contentX - 0.5 && x + width <= view.contentX + view.width + 0.5)
        visible: width > 0
        implicitHeight: headerCell.cellOwner.headerHeight
        implicitWidth: headerCell.cellOwner.columnWidth(headerCell.column)
        color: Theme.accent
        border.color: Theme.accentDark
        Label {
            anchors.fill: parent
            anchors.margins: Math.min(4, headerCell.cellOwner.textMargin)
            text: headerCell.model.display
            opacity: headerCell.whole ? 1 : 0
            color: "white"
            font.pixelSize: headerCell.cellOwner.headerPixelSize
            font.bold: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    component Cell: Rectangle {
        id: cell
        required property int row
        required property int column
        required property string display
        required property bool selected
        required property bool marked
        required property bool flagged
        property var cellOwner
        property Flickable view
        // A cell only partly in view shows no figures, so a cut number is never read as a value.
        readonly property bool whole: !view || (x >= view.contentX - 0.5 && x + width <= view.contentX + view.width + 0.5)
        visible: width > 0
        implicitHeight: Theme.cellHeight
        implicitWidth: cell.cellOwner.columnWidth(cell.column)
        color: cell.selected ? Theme.selection : cell.marked ? Theme.marked : cell.flagged ? Theme.flagTint : (cell.row % 2 ? Theme.surface : Theme.background)
        border.color: Theme.divider
        Accessible.role: Accessible.Cell
        Accessible.name: cell.cellOwner.model ? cell.cellOwner.model.headerText(cell.column) + ": " + cell.display : cell.display
        Label {
            anchors.fill: parent
            anchors.leftMargin: cell.cellOwner.textMargin
            anchors.rightMargin: cell.cellOwner.textMargin
            text: cell.display
            font.pixelSize: cell.cellOwner.shownCellPixelSize
            color: Theme.text
            opacity: cell.whole ? 1 : 0
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }
        // The row and the point are read before the selection changes: a change of the model
        // may lay the table out again and hand this cell to another row.
        TapHandler {
            id: tap
            onTapped: {
                const row = cell.row;
                cell.cellOwner.model.selectedRow = row;
                cell.cellOwner.rowTapped(row);
            }
            onLongPressed: {
                const row = cell.row;
                const at = cell.cellOwner.mapFromItem(null, tap.point.scenePosition);
                cell.cellOwner.model.selectedRow = row;
                cell.cellOwner.offerRow(row, at);
            }
        }
    }

    // The first column, fixed.
    HorizontalHeaderView {
        id: frozenHeader
        anchors.left: parent.left
        anchors.top: parent.top
        width: frozen.width
        height: grid.headerHeight
        syncView: frozen
        interactive: false
        clip: true
        // qmllint disable unqualified
        delegate: HeaderCell {
            cellOwner: grid
        }
        // qmllint enable unqualified
    }
    TableView {
        id: frozen
        objectName: "frozenColumn"
        anchors.left: parent.left
        anchors.top: frozenHeader.bottom
        anchors.bottom: parent.bottom
        width: grid.columnWidth(0)
        clip: true
        model: grid.model
        interactive: false
        syncView: table
        syncDirection: Qt.Vertical
        bottomMargin: table.bottomMargin
        columnWidthProvider: function (column) {
            return column === 0 ? grid.columnWidth(0) : 0;
        }
        // qmllint disable unqualified
        delegate: Cell {
            cellOwner: grid
        }
        // qmllint enable unqualified
    }

    // The other columns, scrolling sideways when they do not fit.
    HorizontalHeaderView {
        id: header
        objectName: "scrollingHeader"
        anchors.left: frozen.right
        anchors.right: parent.right
        anchors.top: parent.top
        height: grid.headerHeight
        syncView: table
        clip: true
        // qmllint disable unqualified
        delegate: HeaderCell {
            cellOwner: grid
            view: header
        }
        // qmllint enable unqualified
    }
    TableView {
        id: table
        objectName: "scrollingColumns"
        anchors.left: frozen.right
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        clip: true
        model: grid.model
        boundsBehavior: Flickable.StopAtBounds
        bottomMargin: grid.fitsWhole ? 0 : hbar.height
        columnWidthProvider: function (column) {
            return column === 0 ? 0 : grid.columnWidth(column);
        }
        onMovementEnded: grid.snap()
        onRowsChanged: markedRowTimer.restart()
        onHeightChanged: markedRowTimer.restart()
        onWidthChanged: grid.relayout()
        ScrollIndicator.vertical: ScrollIndicator {
        }
        ScrollBar.horizontal: ScrollBar {
            id: hbar
            objectName: "horizontalBar"
            policy: grid.fitsWhole ? ScrollBar.AlwaysOff : ScrollBar.AlwaysOn
            onPressedChanged: if (!pressed)
                grid.snap()
        }
        // qmllint disable unqualified
        delegate: Cell {
            cellOwner: grid
            view: table
        }
        // qmllint enable unqualified
    }

    Connections {
        target: sizer
        function onMeasured() {
            grid.relayout();
        }
    }
    onWidthChanged: relayout()

    Menu {
        id: rowMenu
        objectName: "rowMenu"
        property int row: -1
        // Drawn without the style's shadow layer, which the software renderer leaves blank.
        background: Rectangle {
            implicitWidth: 280
            color: Theme.background
            border.color: Theme.divider
            radius: 2
        }
        MenuItem {
            objectName: "copyRow"
            text: "Copy row"
            implicitHeight: Theme.touchTarget
            font.pixelSize: grid.fontSize
            onTriggered: rowCopied.show(TableActions.copyRow(grid.model, rowMenu.row))
        }
    }
    Toast {
        id: rowCopied
        objectName: "rowCopied"
        fontSize: grid.fontSize
    }
}
