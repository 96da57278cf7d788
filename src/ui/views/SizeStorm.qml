import Velquin

// Storm leader or drain sizing: unit system, leader or drain and material, the leader's fill
// ratio or the drain's slope, the rainfall rate (typed or a city's) and the roof area, over the
// grid of every size with the smallest that serves the roof marked.
SizingScreen {
    sizing: StormDrainSizingLogic {
    }
}
