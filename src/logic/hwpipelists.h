#pragma once
// The pipe a screen picks from table hw: type, then nominal size, then option or schedule, each
// list read for the entries chosen before it. Sizes are those of the unit system shown (size in
// inches, MetricSize in mm). A screen that lists every size of one schedule picks type, then
// schedule. The screens that offer either pick share these lists and queries.

#include "core/units.h"
#include "data/referencedatabase.h"
#include "logic/recordlistmodel.h"

#include <array>
#include <span>
#include <string>

namespace velquin::logic {

class HwPipeLists {
public:
    // scheduleField names the field the schedules' records carry the schedule in.
    explicit HwPipeLists(const QString& scheduleField = QStringLiteral("type2"))
        : schedules(scheduleField)
    {}

    RecordListModel types{QStringLiteral("PipeType")};
    RecordListModel sizes{QStringLiteral("size1")};
    RecordListModel schedules;

    // Each list from the database, its first entry selected; a list whose choices before it
    // are not all made is emptied.
    void readTypes(const data::ReferenceDatabase& db);
    void readSizes(const data::ReferenceDatabase& db, core::UnitSystem units);
    void readSchedules(const data::ReferenceDatabase& db, core::UnitSystem units);
    // Every schedule of the chosen type, whatever its size; the sizes list is not read.
    void readTypeSchedules(const data::ReferenceDatabase& db);

    bool complete() const { return types.hasCurrent() && sizes.hasCurrent() && schedules.hasCurrent(); }
    bool typeAndScheduleChosen() const { return types.hasCurrent() && schedules.hasCurrent(); }
    // The chosen type, size and schedule, bound in that order as ?1, ?2 and ?3 of a query
    // "... WHERE PipeType = ?1 AND <sizeColumn> = ?2 AND type = ?3"; complete() first.
    std::array<data::Value, 3> keys() const;
    // The chosen type and schedule, as ?1 and ?2 of "... WHERE PipeType = ?1 AND type = ?2";
    // typeAndScheduleChosen() first.
    std::array<data::Value, 2> typeScheduleKeys() const;
    // The selected keys as one text naming the row: "Copper 1/2 Type K".
    static std::string keyText(std::span<const data::Value> keys);
    static const char* sizeColumn(core::UnitSystem units)
    {
        return units == core::UnitSystem::Si ? "MetricSize" : "size";
    }

private:
    std::string scheduleField() const { return schedules.displayField().toStdString(); }
};

} // namespace velquin::logic
