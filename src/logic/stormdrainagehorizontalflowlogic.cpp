#include "logic/stormdrainagehorizontalflowlogic.h"

#include "logic/drainagecommon.h"

namespace velquin::logic {

StormDrainageHorizontalFlowLogic::StormDrainageHorizontalFlowLogic(QObject* parent)
    : ScreenLogic(QStringLiteral("Horizontal Flow, Storm Drainage"), parent)
    , m_units(new RecordListModel(QStringLiteral("label"), this))
    , m_pitch(new RecordListModel(QStringLiteral("pitch"), this))
    , m_pipes(new RecordListModel(QStringLiteral("PipeType"), this))
    , m_capacity(new ResultTableModel(
          {{"dghc0", "NominalSize", "Nominal Size"}, {"dghc1", "ID", {}}, {"dghc2", "flow", {}}, {"dghc3", "velo", {}}},
          this))
    ,
    // The layout's last column dg1gc6 shows the size; dg1gc0 .. dg1gc5 carry the six rates.
    m_areas(new ResultTableModel(drainage::roofAreaColumns(6, 0), this))
    , m_areaCaption(new GridCaption(QStringLiteral("mtx"), QStringLiteral("unitarea0"), this))
{
    m_units->setRecords(unitSystemEntries("label"), drainage::kOpeningUnitIndex);
    setBasis(QStringLiteral("storm-horizontal"),
             QStringLiteral("Manning, full drain, n = 0.015 as the codes' storm drain tables"));
    layoutStateApplied();
    addChoice({"unitchh", "units", "unit system: si or us", ""}, *m_units,
              [this] {
                  openDB1();
                  calculateHP();
              },
              Choice::Repick::Ignored, {"si", "us"});
    addChoice(
        {"mpitch", "slope", "slope (pitch) as listed", "Pitch:", "lbSchedule"}, *m_pitch, [this] { calculateHP(); },
        Choice::Repick::Ignored);
    addChoice(
        {"pipes1", "material", "pipe material", "Available Pipes:", "lblAvailPipe"}, *m_pipes,
        [this] { calculateHP(); }, Choice::Repick::Ignored);
    addGrid(QStringLiteral("capacity"), *m_capacity);
    addGrid(QStringLiteral("roofArea"), *m_areas, m_areaCaption);
    addChart(*m_capacity, {.xColumn = 1, .yColumns = {2}, .x = {{}, 1}, .y = {{}, 2}, .detailColumns = {0, 3}});
}

void StormDrainageHorizontalFlowLogic::layoutStateApplied()
{
    m_areaCaption->setText(layout() == core::Layout::PortraitPhone
                               ? QStringLiteral("Roof Area Coverage for the Horizontal Drain ")
                               : QStringLiteral("Roof Area Coverage for the Horizontal Drain in "));
}

void StormDrainageHorizontalFlowLogic::create()
{
    openDB1();
    calculateHP();
}

void StormDrainageHorizontalFlowLogic::changeunit1()
{
    m_pipes->clear();
    m_pitch->clear();
    m_capacity->clear();
    m_areas->clear();
    const core::UnitSystem units = drainage::unitSystem(*m_units);
    m_capacity->setHeader(1, drainage::diameterHeader(units));
    m_capacity->setHeader(2, drainage::flowHeader(units));
    m_capacity->setHeader(3, drainage::velocityHeader(units));
    drainage::setRateHeaders(*m_areas, units);
    m_areaCaption->setUnit(drainage::areaUnit(units));
    m_pitch->setRecords(units == core::UnitSystem::Si ? drainage::pitchmetric() : drainage::pitchimperial(), 0);
}

void StormDrainageHorizontalFlowLogic::openDB1()
{
    changeunit1();
    m_pipes->setRecords(drainage::readOfferedMaterials(database()), 0);
}

void StormDrainageHorizontalFlowLogic::calculateHP()
{
    const bool noPipe = !m_pipes->hasCurrent();
    const bool noPitch = !m_pitch->hasCurrent();
    if (noPipe)
        showMessage(QStringLiteral("Please select pipe"));
    if (noPitch)
        showMessage(QStringLiteral("Please select pitch"));
    if (noPipe || noPitch)
        return;

    const core::UnitSystem units = drainage::unitSystem(*m_units);
    const double listed = data::fieldNumber(*m_pitch->current(), "val");
    const core::Slope slope =
        units == core::UnitSystem::Si ? core::Slope::fromPercent(listed) : core::Slope::fromInchesPerFoot(listed);
    const auto sizes = drainage::readSizes(database(), *m_pipes, drainage::SizeColumns::WithRoughness);
    std::vector<data::Record> capacity;
    std::vector<data::Record> areas;
    capacity.reserve(sizes.size());
    areas.reserve(sizes.size());
    for (const data::Record& size : sizes) {
        const drainage::SizeCheck check =
            drainage::checkSize(*this, size, *m_pipes, units, drainage::SizeColumns::WithRoughness);
        data::Record row = drainage::capacityRow(size, units);
        if (!check.shown)
            row.set("ID", data::Value{});
        if (check.computable) {
            const core::StormDrainRow result =
                core::stormDrainRow(data::fieldNumber(size, "ID"), data::fieldNumber(size, "COF"), slope, units);
            row.set("flow", result.flow);
            row.set("velo", result.velocity);
            areas.push_back(drainage::roofAreaRow(size, result.areas));
        } else {
            row.set("flow", data::Value{});
            row.set("velo", data::Value{});
            areas.push_back(drainage::roofAreaRow(size, drainage::noAreas()));
        }
        capacity.push_back(std::move(row));
    }
    m_capacity->setRows(std::move(capacity));
    m_areas->setRows(std::move(areas));
    m_capacity->setSelectedRow(0);
    m_areas->setSelectedRow(0);
}

} // namespace velquin::logic
