import Velquin

DesignTableScreen {
    gridName: "dgh"
    secondGridName: "dgh1"
    logic: StormDrainageHorizontalFlowLogic {
    }
}
