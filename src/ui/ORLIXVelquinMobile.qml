import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velquin

// The application window: the action bar with its two navigation buttons over the one stack
// of screens. Only the top screen exists; the Navigator keeps the entries below it.
ApplicationWindow {
    id: window
    width: 540
    height: 960
    visible: true
    title: "ORLIX Velquin"
    color: Theme.background
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.accent

    // A menu screen or a design screen; both have a title and a tablet flag.
    readonly property var currentScreen: stack.currentItem
    property alias stack: stack
    // Screens slide in and out; tests that walk many screens switch the slide off.
    property bool transitions: true

    readonly property bool tablet: currentScreen && currentScreen.tablet === true
    // What the top screen offers in the action bar's overflow menu (design tables: copy, save).
    readonly property var overflowActions: currentScreen && currentScreen.overflowActions ? currentScreen.overflowActions : []

    header: ToolBar {
        id: actionBar
        Material.foreground: "white"
        z: 2 // its shadow falls on the screen below
        // Fixed: the screens' layout state depends on the height left below the bar.
        height: 80
        // A plain bar: the style's own background is drawn through a shadow layer, which the
        // software renderer (offscreen screenshots) leaves blank.
        background: Rectangle {
            color: Theme.accent
            Rectangle {
                anchors.top: parent.bottom
                width: parent.width
                height: 3
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: "#40000000"
                    }
                    GradientStop {
                        position: 1
                        color: "#00000000"
                    }
                }
            }
        }
        // Back on the left and Home on the right, a finger apart: a slip does not lose the stack.
        RowLayout {
            anchors.fill: parent
            spacing: 0
            ToolButton {
                id: backButton
                objectName: "backButton"
                visible: Navigator.depth > 1
                Layout.preferredWidth: Theme.touchTarget
                Layout.preferredHeight: Theme.touchTarget
                icon.source: "images/back.svg"
                icon.width: window.tablet ? 48 : 40
                icon.height: window.tablet ? 48 : 40
                icon.color: "white"
                onClicked: window.goBack()
                Accessible.name: "Back"
                FocusFrame {
                    shown: backButton.visualFocus
                }
            }
            Label {
                objectName: "screenTitle"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: Navigator.depth > 1 ? 4 : Theme.margin
                Layout.rightMargin: 4
                text: window.currentScreen ? window.currentScreen.title : ""
                verticalAlignment: Text.AlignVCenter
                // A long title takes a second line, and shrinks (to the least text size) only as far
                // as the bar's height needs.
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.fontMinimum
                elide: Label.ElideRight
                font.pixelSize: window.tablet ? 34 : 28
                font.bold: true
                color: "white"
            }
            // The home screen empties the navigation content.
            ToolButton {
                id: homeButton
                objectName: "homeButton"
                visible: Navigator.depth > 1
                Layout.preferredWidth: Theme.touchTarget
                Layout.preferredHeight: Theme.touchTarget
                icon.source: "images/home.svg"
                icon.width: window.tablet ? 48 : 40
                icon.height: window.tablet ? 48 : 40
                icon.color: "white"
                onClicked: Navigator.popToFirst()
                Accessible.name: "Home"
                FocusFrame {
                    shown: homeButton.visualFocus
                }
            }
            // Pins the screen or page on top to the home screen, or unpins it.
            ToolButton {
                id: favouriteButton
                objectName: "favouriteButton"
                readonly property string key: window.currentScreen && window.currentScreen.placeKey ? window.currentScreen.placeKey : ""
                readonly property bool pinned: UserData.favourites.length >= 0 && UserData.isFavourite(key)
                visible: key.length > 0 && Navigator.depth > 1
                Layout.preferredWidth: Theme.touchTarget
                Layout.preferredHeight: Theme.touchTarget
                text: pinned ? "\u2605" : "\u2606"
                font.pixelSize: window.tablet ? 44 : 38
                Material.foreground: pinned ? "#FFD54F" : "white"
                onClicked: UserData.setFavourite(key, window.currentScreen.placeLabel, !pinned)
                Accessible.name: pinned ? "Unpin from home" : "Pin to home"
                FocusFrame {
                    shown: favouriteButton.visualFocus
                }
            }
            // A design table's basis and cross-checks, at the table's own section of the page.
            ToolButton {
                id: basisButton
                objectName: "basisButton"
                readonly property string section: window.currentScreen && window.currentScreen.logic ? window.currentScreen.logic.basisSection : ""
                visible: section.length > 0
                Layout.preferredWidth: Theme.touchTarget
                Layout.preferredHeight: Theme.touchTarget
                icon.source: "images/info.svg"
                icon.width: window.tablet ? 48 : 40
                icon.height: window.tablet ? 48 : 40
                icon.color: "white"
                onClicked: Navigator.push("URLView", window.currentScreen.screenData.displaySection("velquinmobile/html/BasisAndChecks.htm", section))
                Accessible.name: "Basis and checks"
                FocusFrame {
                    shown: basisButton.visualFocus
                }
            }
            // The top screen's own actions (its overflowActions), behind ⋮ when it has any.
            ToolButton {
                id: overflowButton
                objectName: "overflowButton"
                visible: window.overflowActions.length > 0
                text: "\u22EE"
                font.pixelSize: window.tablet ? 44 : 38
                font.bold: true
                Layout.preferredWidth: 72 // 48 dp at the interface's 240 DPI
                Layout.fillHeight: true
                onClicked: overflowMenu.open()
                Accessible.name: "More options"
                Menu {
                    id: overflowMenu
                    objectName: "overflowMenu"
                    y: overflowButton.height
                    x: overflowButton.width - width
                    // Drawn without the style's shadow layer, which the software renderer leaves blank.
                    background: Rectangle {
                        implicitWidth: window.tablet ? 400 : 320
                        color: Theme.background
                        border.color: Theme.divider
                        radius: 2
                    }
                    delegate: MenuItem {
                        objectName: action ? action.objectName : ""
                        implicitHeight: 72
                        font.pixelSize: Theme.fontSize(window.tablet) // qmllint disable unqualified
                    }
                    // Made afresh from the top screen's actions each time it opens.
                    onAboutToShow: {
                        while (count > 0)
                            removeItem(itemAt(0));
                        const actions = window.overflowActions;
                        for (let i = 0; i < actions.length; ++i)
                            addAction(actions[i]);
                    }
                }
            }
        }
    }

    // A thin frame around the control that has the keyboard's focus.
    component FocusFrame: Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        color: "transparent"
        border.color: "white"
        border.width: 3
        radius: 4
        property bool shown: false
        visible: shown
    }

    // Back: first through the history of the page on screen, then one screen down the stack.
    function goBack() {
        if (currentScreen && typeof currentScreen.goBack === "function" && currentScreen.goBack())
            return true;
        if (Navigator.depth > 1) {
            Navigator.pop();
            return true;
        }
        return false;
    }
    // Escape, Alt+Left and the platform's Back key go back one screen; so does Backspace, which
    // a text field with the focus keeps for itself.
    Shortcut {
        sequences: ["Esc", "Alt+Left", "Backspace", "Back"]
        onActivated: window.goBack()
    }
    // A phone's Back key closes the window when nothing takes it: leave the app only from the
    // home screen.
    onClosing: close => {
        if (Qt.platform.os === "android" && window.goBack())
            close.accepted = false;
    }

    // A screen made in steps grows here, under the stack and unseen. It is laid out only once it
    // has its data (a layout of the screen in its default state first, at the new state's size,
    // keeps stale widths in Qt 6.4's row layouts), then at the stack's size before it goes on it.
    Item {
        id: nursery
        anchors.fill: parent
        visible: window.settling !== null
        opacity: 0
        enabled: false
    }
    StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        onBusyChanged: {
            if (!busy)
                window.dropLeaving();
        }
    }

    // With makesInSteps, the top entry's screen is made in steps between frames (the
    // incubation); the screen on show stays meanwhile, and the navigator takes no tap. Otherwise,
    // and always for the first screen (there in the window's first frame), it is made at once.
    property bool makesInSteps: true
    readonly property bool opening: Navigator.opening
    // The incubation under way, held until it ends.
    property var incubator: null
    // Screens made in steps and replaced on the stack, destroyed once their slide is over (the
    // stack destroys only the screens it made itself).
    property var leaving: []
    property var madeInSteps: []

    function dropLeaving() {
        const gone = leaving;
        leaving = [];
        for (let i = 0; i < gone.length; ++i)
            gone[i].destroy();
    }

    function showCurrent(forward) {
        const props = {
            "width": stack.width,
            "height": stack.height
        };
        if (Navigator.currentData)
            props.screenData = Navigator.currentData;
        const first = stack.depth === 0;
        const transition = first || !transitions ? StackView.Immediate : forward ? StackView.PushTransition : StackView.PopTransition;
        if (first || !makesInSteps) {
            stack.replace(Navigator.screenUrl(Navigator.currentScreen), props, transition);
            return;
        }
        const component = Qt.createComponent(Navigator.screenUrl(Navigator.currentScreen));
        if (component.status !== Component.Ready) {
            console.warn("Could not make the screen", Navigator.currentScreen, component.errorString());
            return;
        }
        Navigator.opening = true;
        const made = component.incubateObject(nursery, props, Qt.Asynchronous);
        incubator = made;
        // Shown from a turn of the event loop of its own: the incubation runs inside a frame's
        // making.
        const shown = () => {
            if (made.status === Component.Loading)
                return;
            if (made.status !== Component.Ready) {
                incubator = null;
                Navigator.opening = false;
                console.warn("Could not make the screen", Navigator.currentScreen);
                return;
            }
            prepareMade(made.object, transition);
        };
        if (made.status === Component.Loading)
            made.onStatusChanged = shown;
        else
            shown();
    }
    // Given its data (a design screen's creation steps), each step in a task of its own, then
    // laid out in the nursery over two frames: its folds and wrapped lines are settled before it
    // is seen.
    property Item settling: null
    property int settlingTransition: StackView.Immediate
    property int settledFrames: 0
    property Item preparing: null
    property var preparingSteps: []
    function prepareMade(screen, transition) {
        preparing = screen;
        preparingSteps = typeof screen.creationSteps === "function" ? screen.creationSteps() : [];
        settlingTransition = transition;
        stepTimer.start();
    }
    Timer {
        id: stepTimer
        interval: 0
        onTriggered: window.nextCreationStep()
    }
    function nextCreationStep() {
        const screen = preparing;
        if (!screen)
            return;
        if (preparingSteps.length > 0) {
            const step = preparingSteps[0];
            preparingSteps = preparingSteps.slice(1);
            step();
            stepTimer.start();
            return;
        }
        preparing = null;
        settling = screen;
        settledFrames = 0;
        settleTimeout.restart();
        window.update();
    }
    onFrameSwapped: {
        if (settling && ++settledFrames === 2)
            showTimer.start();
    }
    Timer {
        id: showTimer
        interval: 0
        onTriggered: window.showMade()
    }
    // A window not drawn (hidden, minimised) shows the screen without waiting for frames.
    Timer {
        id: settleTimeout
        interval: 400
        onTriggered: window.showMade()
    }
    // Put on the stack in a task of its own; the logic's messages follow once it is there.
    function showMade() {
        const screen = settling;
        if (!screen)
            return;
        settling = null;
        settleTimeout.stop();
        showTimer.stop();
        incubator = null;
        // Made at the stack's size, which it follows from now on.
        screen.width = Qt.binding(() => stack.width);
        screen.height = Qt.binding(() => stack.height);
        const previous = stack.currentItem;
        stack.replace(screen, {}, settlingTransition);
        Navigator.opening = false;
        if (typeof screen.shown === "function")
            screen.shown();
        madeInSteps = madeInSteps.concat([screen]);
        if (previous && madeInSteps.indexOf(previous) >= 0) {
            madeInSteps = madeInSteps.filter(s => s !== previous);
            leaving = leaving.concat([previous]);
            if (!stack.busy)
                dropLeaving();
        }
    }

    Connections {
        target: Navigator
        function onCurrentChanged(forward) {
            window.showCurrent(forward);
        }
    }

    Component.onCompleted: Navigator.push("ORLIXVelquinMobileHomeView")
}
