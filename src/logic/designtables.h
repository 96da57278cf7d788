#pragma once
// The design tables of the registry (designtables.def): each table's name and the screen logic
// that computes it. The options, the lists and the grids come from the logic's own inputs and
// grids; the menus, the tool, the basis page and the man page all read this one list.

#include "logic/screenlogic.h"

#include <functional>
#include <memory>
#include <vector>

namespace velquin::logic {

struct DesignTableInfo {
    QString name; // e.g. "hazen-williams"
    QString description;
    // The QML view of the screen, by its name in the menus (e.g. "HazenWilliamsDesignTable").
    QString screen;
    // The reference table the screen reads (empty: computed from constants alone).
    QString databaseTable;
    // The heading of the table's section on the basis-and-checks page, with its published
    // cross-checks; empty where it has none of its own.
    QString basisHeading;
    // What a user types to find the screen by its job, comma-separated (the search index's).
    QString taskWords;
    // Makes the logic; the tool then sets its database and runs its creation steps.
    std::function<std::unique_ptr<ScreenLogic>()> make;
};

// Every table the tool offers, in the order of the help text.
const std::vector<DesignTableInfo>& designTables();
const DesignTableInfo* findDesignTable(const QString& name);

struct ScreenLink;
// The inputs a link hands from the screen `from` (shown as link.from) to its target: the screen's
// own, without those of link.unlessOpening that still show the value the screen opens with, and
// with the figures it carries (ScreenLogic::carriedValues) and the link's fixed inputs.
QVariantMap linkedInputs(const ScreenLink& link, const ScreenLogic& from);

} // namespace velquin::logic
