import Velquin

// Vent sizing on the code's table: code, the size of the drain or stack vented, its DFU, the
// vent's developed length and the water closets, over every vent size with the smallest marked.
SizingScreen {
    sizing: VentSizingLogic {
    }
}
