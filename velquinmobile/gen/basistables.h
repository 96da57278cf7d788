#pragma once
// The registry's tables with a section on the basis-and-checks page, as the page's generator
// reads them: each with the basis line its screen opens with.

#include "basisbody.h"
#include "logic/designtables.h"

#include <vector>

namespace velquin::checks {

inline std::vector<BasisTable> registryBasisTables()
{
    std::vector<BasisTable> tables;
    for (const logic::DesignTableInfo& table : logic::designTables()) {
        if (!table.basisHeading.isEmpty())
            tables.push_back({table.name.toStdString(), table.basisHeading.toStdString(),
                              table.description.toStdString(), table.make()->basis().toStdString()});
    }
    return tables;
}

} // namespace velquin::checks
