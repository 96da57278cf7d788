import Velquin

// Water supply sizing: code and system, the WSFU load, the pressure budget and the developed
// length, the pipe and the velocity limit, over every size at the demand with the smallest
// within the allowable loss and the limit marked.
SizingScreen {
    sizing: SupplySizingLogic {
    }
}
