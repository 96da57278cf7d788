import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velquin

// Base of every design-table screen: the screen data, the layout-state rule, the creation
// order (sized first, then readValues, then the logic's creation steps), the modal message
// box that shows the logic's messages one after the other, and the actions of the action bar's
// overflow menu (copy and save the table; this build's platforms offer no share sheet), and the
// chart of the screen's grid, shown over the screen's content in place of the table and saved as
// PNG from that menu. The screen keeps its inputs for its next opening, saves them as a
// calculation, resets them to the defaults, and saves a PDF report of the whole table.
Page {
    id: screen
    property var screenData
    property ScreenLogic logic
    // Whether the creation steps replace the data by a fresh read of the device record.
    property bool readsRecord: true
    readonly property string layoutState: logic ? logic.layoutState : "portraitPhone"
    readonly property bool tablet: logic ? logic.tablet : false
    readonly property int fontSize: Theme.fontSize(tablet)
    // The chart is shown in place of the table.
    property bool chartShown: false

    // The screen's name in the navigator, and the action that opens the screen the catalogue
    // links to it (e.g. "Size for a load…"; empty: none).
    property string screenName
    readonly property string linkLabel: Navigator.linkLabel(screenName)

    // A screen's own entries of the action bar's overflow menu, after the table's and the chart's:
    // its layout's (gridActions) and its view's.
    property list<Action> gridActions
    property list<Action> screenActions
    // What the action bar's overflow menu offers on this screen, in order: the table's, the
    // chart's, the screen's own, then the link.
    readonly property var overflowActions: {
        const all = [copyTable, saveTable, savePdf, saveCalculation];
        if (logic && logic.chart)
            all.push(chartToggle, saveChart);
        for (let i = 0; i < gridActions.length; ++i)
            all.push(gridActions[i]);
        for (let i = 0; i < screenActions.length; ++i)
            all.push(screenActions[i]);
        if (linkLabel.length > 0)
            all.push(followLink);
        all.push(resetInputs);
        return all;
    }
    // The screen as a place the home screen lists (recent, pinned).
    readonly property string placeKey: UserData.screenKey(screenName)
    readonly property string placeLabel: logic ? logic.title.trim() : ""
    // The inputs are kept as the screen is left, unless it is reset.
    property bool keepsInputs: false

    title: logic ? logic.title : ""
    background: Rectangle {
        color: Theme.background
    }
    font.pixelSize: fontSize

    function resizeHandler() {
        if (width > 0 && height > 0 && screenData && logic)
            logic.applyLayoutState(screenData.resizeHandler(width, height));
    }
    onWidthChanged: resizeHandler()
    onHeightChanged: resizeHandler()

    // The creation steps, in order: run by the shell on a screen it makes in steps
    // (Navigator.opening), each in a task of its own, before the screen goes on the stack; else
    // all at once as the screen completes. The logic's messages wait until the screen is in view.
    Component.onCompleted: {
        if (!Navigator.opening) {
            for (const step of creationSteps())
                step();
            shown();
        }
    }
    function creationSteps() {
        return [setUp, restoreKept, applyOpened];
    }
    function shown() {
        messageBox.showNext();
    }
    // Sized, then given the device record's values (readValues) and the logic's own creation.
    function setUp() {
        screenName = Navigator.currentScreen;
        if (logic)
            logic.databaseFile = AppInfo.databaseFile;
        resizeHandler();
        if (readsRecord && screenData)
            screenData = screenData.readData(logic.layoutState);  // readValues
        logic.create();
    }
    // The user's last inputs on this screen, then those it was opened with: another screen's
    // choices (from its overflow menu) or a saved calculation.
    function restoreKept() {
        UserData.restore(logic, screenName);
    }
    function applyOpened() {
        logic.applyKeptState(Navigator.currentInputs);
        keepsInputs = true;
        UserData.noteOpened(placeKey, placeLabel);
    }
    Component.onDestruction: {
        if (keepsInputs)
            UserData.remember(logic, screenName);
    }
    Timer {
        id: keepTimer
        interval: 1000
        onTriggered: UserData.remember(screen.logic, screen.screenName)
    }

    // Where the basis line stands: under everything the screen shows (the page's footer), or in
    // an item of the screen's own layout (beside the grid in landscape, so the grid keeps the
    // height). Wrapped rather than cut.
    property Item basisSlot: null
    readonly property Item basisLine: basis
    // The slot's width, known before the layouts run: a line wrapped anew while a layout sets
    // its width would keep the height of its old lines there.
    property real basisSlotWidth: 0
    // Under everything, a long basis takes at most three lines' height and scrolls within it.
    footer: Flickable {
        id: footerBox
        visible: basis.text.length > 0 && !screen.basisSlot
        implicitHeight: screen.basisSlot ? 0 : Math.min(basis.implicitHeight, Math.ceil(3 * basisMetrics.lineSpacing) + basis.topPadding + basis.bottomPadding)
        contentHeight: basis.implicitHeight
        contentWidth: width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {
        }
        FontMetrics {
            id: basisMetrics
            font: basis.font
        }
        Label {
            id: basis
            objectName: "basis"
            parent: screen.basisSlot ? screen.basisSlot : footerBox.contentItem
            width: screen.basisSlot ? screen.basisSlotWidth : footerBox.width
            visible: text.length > 0
            text: screen.logic ? screen.logic.basis : ""
            // A long number breaks where it must rather than running off the edge.
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: Theme.textMuted
            font.pixelSize: screen.fontSize - 2
            leftPadding: screen.basisSlot ? 0 : Theme.margin
            rightPadding: screen.basisSlot ? 0 : Theme.margin
            topPadding: 4
            bottomPadding: 6
            background: Rectangle {
                color: Theme.background
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.divider
                }
            }
        }
    }

    Connections {
        target: screen.logic
        function onMessagesChanged() {
            messageBox.showNext();
        }
        function onInputsChanged() {
            if (screen.keepsInputs)
                keepTimer.restart();
        }
    }
    // Kept as well when the app leaves the foreground, where it may be stopped without notice.
    Connections {
        target: Application
        function onStateChanged() {
            if (screen.keepsInputs && Application.state !== Qt.ApplicationActive)
                UserData.remember(screen.logic, screen.screenName);
        }
    }

    Action {
        id: saveCalculation
        objectName: "saveCalculation"
        text: "Save calculation"
        onTriggered: UserData.saveCalculation(screen.logic, screen.screenName)
    }
    Action {
        id: resetInputs
        objectName: "resetInputs"
        text: "Reset to defaults"
        onTriggered: {
            keepTimer.stop();
            screen.keepsInputs = false;
            UserData.forget(screen.screenName);
            Navigator.reopen();
        }
    }
    Action {
        id: savePdf
        objectName: "savePdf"
        text: "Save as PDF\u2026"
        onTriggered: pdfSaveDialog.ask(TableActions.suggestedPdfFile(screen.logic))
    }
    LazySaveDialog {
        id: pdfSaveDialog
        name: "pdfSaveDialog"
        title: "Save as PDF"
        suffix: "pdf"
        kind: "PDF documents"
        tablet: screen.tablet
        onChosen: file => screen.savePdfTo(file)
    }
    // The report carries the chart when the chart is shown, drawn as it is on screen.
    function savePdfTo(file) {
        if (chartShown && chartView.visible && chartView.grabToImage(function (result) {
                TableActions.savePdf(screen.logic, file, result);
            }))
            return;
        TableActions.savePdf(screen.logic, file, null);
    }

    Action {
        id: copyTable
        objectName: "copyTable"
        text: "Copy table"
        onTriggered: copyNote.show(TableActions.copyTable(screen.logic))
    }
    Toast {
        id: copyNote
        objectName: "copyNote"
        fontSize: screen.fontSize
    }
    Action {
        id: followLink
        objectName: "followLink"
        text: screen.linkLabel
        // The linked screen gets its own copy of the data, as a menu's entries do.
        onTriggered: Navigator.followLink(screen.logic, screen.screenData ? screen.screenData.readData(screen.layoutState) : null)
    }
    Action {
        id: saveTable
        objectName: "saveTable"
        text: "Save as CSV\u2026"
        onTriggered: saveDialog.ask(TableActions.suggestedFile(screen.logic))
    }
    LazySaveDialog {
        id: saveDialog
        name: "saveDialog"
        title: "Save as CSV"
        suffix: "csv"
        kind: "CSV files"
        tablet: screen.tablet
        onChosen: file => TableActions.saveCsv(screen.logic, file)
    }

    Action {
        id: chartToggle
        objectName: "chartToggle"
        text: screen.chartShown ? "Show table" : "Show chart"
        onTriggered: screen.chartShown = !screen.chartShown
    }
    Action {
        id: saveChart
        objectName: "saveChart"
        text: "Save chart as PNG\u2026"
        onTriggered: chartSaveDialog.ask(ChartActions.suggestedFile(screen.logic))
    }
    LazySaveDialog {
        id: chartSaveDialog
        name: "chartSaveDialog"
        title: "Save chart as PNG"
        suffix: "png"
        kind: "PNG images"
        tablet: screen.tablet
        onChosen: file => screen.saveChartTo(file)
    }
    // The chart is drawn for the file as it is on screen, so it is shown first.
    function saveChartTo(file) {
        chartShown = true;
        const started = chartView.grabToImage(function (result) {
                ChartActions.savePng(screen.logic, result, file);
            });
        if (!started)
            ChartActions.savePng(screen.logic, null, file);
    }

    // Over the screen's content while shown; the footer's basis line stays in view.
    Rectangle {
        id: chartPane
        objectName: "chartPane"
        parent: screen.contentItem
        anchors.fill: parent
        z: 10
        visible: screen.chartShown && screen.logic !== null && screen.logic.chart !== null
        color: Theme.background
        // Taps on the pane stay off the table below.
        MouseArea {
            anchors.fill: parent
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: 4
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: "Tap the chart for a point's values"
                    color: Theme.textMuted
                    font.pixelSize: Math.max(Theme.fontMinimum, screen.fontSize - 4)
                    elide: Text.ElideRight
                }
                Button {
                    objectName: "chartTableButton"
                    text: "Table"
                    flat: true
                    font.pixelSize: screen.fontSize
                    font.capitalization: Font.MixedCase
                    Layout.minimumHeight: Theme.touchTarget
                    Layout.minimumWidth: 96
                    onClicked: screen.chartShown = false
                }
            }
            ChartView {
                id: chartView
                objectName: "chartView"
                Layout.fillWidth: true
                Layout.fillHeight: true
                // Drawn only while shown: a hidden chart does not follow each change of the table.
                chart: screen.chartShown && screen.logic ? screen.logic.chart : null
                fontSize: screen.fontSize
            }
        }
    }

    Dialog {
        id: messageBox
        objectName: "messageBox"
        modal: true
        closePolicy: Popup.NoAutoClose
        standardButtons: Dialog.Ok
        anchors.centerIn: Overlay.overlay
        width: Math.min(screen.width - 48, 560)
        // Drawn without the style's shadow layer, which the software renderer leaves blank.
        background: Rectangle {
            color: Theme.background
            radius: 4
            border.color: Theme.divider
        }
        function showNext() {
            if (!opened && screen.logic && screen.logic.messages.length > 0)
                open();
        }
        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: screen.fontSize
            text: screen.logic && screen.logic.messages.length > 0 ? screen.logic.messages[0] : ""
        }
        onClosed: screen.logic.acknowledgeMessage()
    }
}
