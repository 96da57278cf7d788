import QtQuick
import Velquin

// A save dialog made on its first use: a screen does not pay, as it opens, for dialogs it may
// never show (each lists its folder through a model with a thread of its own). name is the
// dialog's object name.
Loader {
    id: loader
    property string name
    property string title
    property string suffix
    property string kind
    property bool tablet: false
    signal chosen(url file)

    function ask(file) {
        active = true;
        (item as SaveDialog).ask(file);
    }

    active: false
    sourceComponent: SaveDialog {
        objectName: loader.name // qmllint disable unqualified
        title: loader.title // qmllint disable unqualified
        suffix: loader.suffix // qmllint disable unqualified
        kind: loader.kind // qmllint disable unqualified
        tablet: loader.tablet // qmllint disable unqualified
        onChosen: file => loader.chosen(file)
    }
}
