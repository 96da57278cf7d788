import Velquin

// Drain sizing on the code's table: code, part and slope, the DFU load, the load into one branch
// interval of a taller stack and the water closets, over every size with the smallest that
// carries the load marked.
SizingScreen {
    sizing: DrainSizingLogic {
    }
}
