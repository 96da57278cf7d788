import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velquin

// Hot water multiplier: unit system as two radio buttons, hot-water temperature, and the grid of
// mixing fractions.
DesignTableScreen {
    // Two short inputs: a narrow column beside the grid leaves the eleven columns their room,
    // set tighter where they need it.
    sideShare: tablet ? 0.3 : 0.42
    compactGrid: true
    logic: DHWMultiplierLogic {
    }
    inputDelegates: ({
            "radiogroup1": unitButtons
        })

    // The unit system's choice as one button per system, US customary first (entry 1 of the
    // choice's list; SI is entry 0); the second button goes under the first where the row is
    // too narrow for both.
    Component {
        id: unitButtons
        Flow {
            id: buttons
            required property Choice choice
            Layout.fillWidth: true
            spacing: 8
            ButtonGroup {
                id: radiogroup1
                objectName: "radiogroup1"
            }
            VRadioButton {
                id: radImperial
                objectName: "radImperial"
                text: "US customary (°F)"
                ButtonGroup.group: radiogroup1
                checked: buttons.choice.list.currentIndex === 1
                onClicked: buttons.choice.pick(1)
            }
            VRadioButton {
                id: radMetric
                objectName: "radMetric"
                text: "SI (°C)"
                ButtonGroup.group: radiogroup1
                checked: buttons.choice.list.currentIndex === 0
                onClicked: buttons.choice.pick(0)
            }
        }
    }
}
