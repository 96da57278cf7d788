#include "logic/hwpipelists.h"

#include "logic/readhelpers.h"

namespace velquin::logic {

void HwPipeLists::readTypes(const data::ReferenceDatabase& db)
{
    types.setRecords(rowsOf(db.list("SELECT DISTINCT PipeType FROM hw")), 0);
}

void HwPipeLists::readSizes(const data::ReferenceDatabase& db, core::UnitSystem units)
{
    if (!types.hasCurrent()) {
        sizes.clear();
        return;
    }
    const std::string sql =
        std::string("SELECT DISTINCT ") + sizeColumn(units) + " AS size1 FROM hw WHERE PipeType = ?1";
    sizes.setRecords(rowsOf(db.list(sql, {*types.current()->find("PipeType")})), 0);
}

void HwPipeLists::readSchedules(const data::ReferenceDatabase& db, core::UnitSystem units)
{
    if (!types.hasCurrent() || !sizes.hasCurrent()) {
        schedules.clear();
        return;
    }
    const std::string sql = "SELECT DISTINCT type AS " + scheduleField() + " FROM hw WHERE PipeType = ?1 AND "
                            + sizeColumn(units) + " = ?2 ORDER BY typechar";
    schedules.setRecords(rowsOf(db.list(sql, {*types.current()->find("PipeType"), *sizes.current()->find("size1")})),
                         0);
}

void HwPipeLists::readTypeSchedules(const data::ReferenceDatabase& db)
{
    if (!types.hasCurrent()) {
        schedules.clear();
        return;
    }
    const std::string sql =
        "SELECT DISTINCT type AS " + scheduleField() + " FROM hw WHERE PipeType = ?1 ORDER BY typechar";
    schedules.setRecords(rowsOf(db.list(sql, {*types.current()->find("PipeType")})), 0);
}

std::array<data::Value, 3> HwPipeLists::keys() const
{
    return {*types.current()->find("PipeType"), *sizes.current()->find("size1"),
            *schedules.current()->find(scheduleField())};
}

std::array<data::Value, 2> HwPipeLists::typeScheduleKeys() const
{
    return {*types.current()->find("PipeType"), *schedules.current()->find(scheduleField())};
}

std::string HwPipeLists::keyText(std::span<const data::Value> keys)
{
    std::string text;
    for (const data::Value& key : keys)
        text += (text.empty() ? "" : " ") + data::valueText(key);
    return text;
}

} // namespace velquin::logic
