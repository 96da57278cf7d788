import Velquin

// SCFM to ACFM: the fixed grid of factors by absolute pressure and air temperature.
DesignTableScreen {
    gridName: "cwdg"
    compactGrid: true
    logic: VacuumSCFMtoACFMLogic {
    }
}
