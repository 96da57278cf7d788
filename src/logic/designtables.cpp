#include "logic/designtables.h"

#include "logic/designtablelogics.h"
#include "logic/menucatalog.h"

#include <algorithm>

namespace velquin::logic {

namespace {

template <class Logic>
std::unique_ptr<ScreenLogic> make()
{
    return std::make_unique<Logic>();
}

} // namespace

const std::vector<DesignTableInfo>& designTables()
{
    static const std::vector<DesignTableInfo> tables{
#define VELQUIN_TABLE(name, logic, screen, databaseTable, basisHeading, description, taskWords)                        \
    {QStringLiteral(name),                                                                                             \
     QStringLiteral(description),                                                                                      \
     QStringLiteral(screen),                                                                                           \
     QStringLiteral(databaseTable),                                                                                    \
     QStringLiteral(basisHeading),                                                                                     \
     QStringLiteral(taskWords),                                                                                        \
     make<logic>},
#include "logic/designtables.def"
#undef VELQUIN_TABLE
    };
    return tables;
}

const DesignTableInfo* findDesignTable(const QString& name)
{
    for (const DesignTableInfo& table : designTables()) {
        if (table.name == name)
            return &table;
    }
    return nullptr;
}

QVariantMap linkedInputs(const ScreenLink& link, const ScreenLogic& from)
{
    QVariantMap inputs = from.inputValues();
    if (!link.unlessOpening.empty()) {
        const auto info = std::find_if(designTables().begin(), designTables().end(),
                                       [&](const DesignTableInfo& t) { return t.screen == link.from; });
        QVariantMap opening;
        if (info != designTables().end()) {
            // A fresh screen of the same table, on the same data, shows the opening values.
            const std::unique_ptr<ScreenLogic> fresh = info->make();
            fresh->setDatabaseFileText(from.databaseFileText());
            fresh->create();
            opening = fresh->inputValues();
        }
        for (const QString& option : link.unlessOpening) {
            if (inputs.value(option) == opening.value(option))
                inputs.remove(option);
        }
    }
    // Figures the screen carries on (a fixture total as the load) stand over its inputs.
    const QVariantMap carried = from.carriedValues();
    for (auto it = carried.constBegin(); it != carried.constEnd(); ++it)
        inputs.insert(it.key(), it.value());
    for (const auto& [option, value] : link.inputs)
        inputs.insert(option, value);
    return inputs;
}

} // namespace velquin::logic
