import Velquin

// The capacity grid over run lengths, with a typed length brought into view.
DesignTableScreen {
    readsRecord: false
    gridName: "ndg5"
    jumpLabel: "Go to a length\u2026"
    logic: FuleGasDesignTableLogic {
    }
}
