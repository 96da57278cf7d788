import QtQuick
import QtQuick.Layouts
import Velquin

// Temperature equivalencies: °F, °C and kelvin, 1460 rows (the grid makes cells only for the
// rows in view), under the quick converter, whose temperature brings its row into view, marked.
DesignTableScreen {
    id: screen
    gridName: "cwdg"
    logic: AppendixTemperaureEquivalenciesLogic {
        id: temperatures
    }

    gridHeader: QuickConverter {
        id: quickConverter
        Layout.fillWidth: true
        fontSize: screen.fontSize
    }
    Connections {
        target: quickConverter.logic
        function onChanged() {
            screen.showRow(temperatures.cwdg.rowNearestValue(0, quickConverter.logic.fahrenheitValue));
        }
    }
}
