import Velquin

// Water pipe sizing: method, unit system, pipe type and schedule, design flow and the two
// limits, over the grid of every size of that pipe with the smallest one within the limits marked.
SizingScreen {
    sizing: WaterPipeSizingLogic {
    }
}
