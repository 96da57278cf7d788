import Velquin

DesignTableScreen {
    gridName: "dg"
    secondGridName: "dg1"
    logic: StormDrainageStackFlowLogic {
    }
}
