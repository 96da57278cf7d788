#include "logic/stormdrainagestackflowlogic.h"

#include "logic/drainagecommon.h"

namespace velquin::logic {

StormDrainageStackFlowLogic::StormDrainageStackFlowLogic(QObject* parent)
    : ScreenLogic(QStringLiteral("Stack Flow, Storm Drainage"), parent)
    , m_units(new RecordListModel(QStringLiteral("label"), this))
    , m_ratio(new RecordListModel(QStringLiteral("ratio"), this))
    , m_pipes(new RecordListModel(QStringLiteral("PipeType"), this))
    , m_capacity(new ResultTableModel(
          {{"dggc0", "NominalSize", "Nominal Size"}, {"dggc1", "ID", {}}, {"dggc2", "flow", {}}}, this))
    , m_areas(new ResultTableModel(drainage::roofAreaColumns(0, 1), this))
    , m_areaCaption(new GridCaption(QStringLiteral("mtx"), QStringLiteral("unitarea"), this))
{
    m_areaCaption->setText(QStringLiteral("Roof Area Coverage for the Stack in "));
    m_units->setRecords(unitSystemEntries("label"), drainage::kOpeningUnitIndex);
    setBasis(QStringLiteral("storm-stack"),
             QStringLiteral("Q = 27.88 r^(5/3) D^(8/3) at the listed fill ratio; the codes' leader tables use 7/24"));
    addChoice({"unitch", "units", "unit system: si or us", ""}, *m_units,
              [this] {
                  openDB();
                  calculateDW();
              },
              Choice::Repick::Ignored, {"si", "us"});
    addChoice(
        {"fillratio", "fill-ratio", "fill ratio as listed", "", "lbSchedule"}, *m_ratio, [this] { calculateDW(); },
        Choice::Repick::Ignored);
    addChoice(
        {"pipes", "material", "pipe material", "Available Pipes:", "lblAvailPipe"}, *m_pipes, [this] { calculateDW(); },
        Choice::Repick::Ignored);
    addGrid(QStringLiteral("capacity"), *m_capacity);
    addGrid(QStringLiteral("roofArea"), *m_areas, m_areaCaption);
    addChart(*m_capacity, {.xColumn = 1, .yColumns = {2}, .x = {{}, 1}, .y = {{}, 2}, .detailColumns = {0}});
    layoutStateApplied();
}

void StormDrainageStackFlowLogic::layoutStateApplied()
{
    const QString text = layout() == core::Layout::LandscapePhone
                             ? QStringLiteral("Ratio Area Water to Area Air:")
                             : QStringLiteral("Ratio of Area of Water to Area of Air:");
    choice(u"fillratio").setCaption(text);
}

void StormDrainageStackFlowLogic::create()
{
    openDB();
    calculateDW();
}

void StormDrainageStackFlowLogic::changeunit()
{
    m_pipes->clear();
    m_ratio->clear();
    m_capacity->clear();
    m_areas->clear();
    const core::UnitSystem units = drainage::unitSystem(*m_units);
    m_capacity->setHeader(1, drainage::diameterHeader(units));
    m_capacity->setHeader(2, drainage::flowHeader(units));
    drainage::setRateHeaders(*m_areas, units);
    m_areaCaption->setUnit(drainage::areaUnit(units));
}

void StormDrainageStackFlowLogic::openDB()
{
    changeunit();
    m_ratio->setRecords(drainage::ratioA(), 0);
    m_pipes->setRecords(drainage::readOfferedMaterials(database()), 0);
}

void StormDrainageStackFlowLogic::calculateDW()
{
    const bool noPipe = !m_pipes->hasCurrent();
    const bool noRatio = !m_ratio->hasCurrent();
    if (noPipe)
        showMessage(QStringLiteral("Please select pipe"));
    if (noRatio)
        showMessage(QStringLiteral("Please select fill ratio"));
    if (noPipe || noRatio)
        return;

    const core::UnitSystem units = drainage::unitSystem(*m_units);
    const double ratio = data::fieldNumber(*m_ratio->current(), "val");
    const auto sizes = drainage::readSizes(database(), *m_pipes, drainage::SizeColumns::WithoutRoughness);
    std::vector<data::Record> capacity;
    std::vector<data::Record> areas;
    capacity.reserve(sizes.size());
    areas.reserve(sizes.size());
    for (const data::Record& size : sizes) {
        const drainage::SizeCheck check =
            drainage::checkSize(*this, size, *m_pipes, units, drainage::SizeColumns::WithoutRoughness);
        data::Record row = drainage::capacityRow(size, units);
        if (!check.shown)
            row.set("ID", data::Value{});
        if (check.computable) {
            const core::StormStackRow result = core::stormStackRow(data::fieldNumber(size, "ID"), ratio, units);
            row.set("flow", result.flow);
            areas.push_back(drainage::roofAreaRow(size, result.areas));
        } else {
            row.set("flow", data::Value{});
            areas.push_back(drainage::roofAreaRow(size, drainage::noAreas()));
        }
        capacity.push_back(std::move(row));
    }
    m_capacity->setRows(std::move(capacity));
    m_areas->setRows(std::move(areas));
}

} // namespace velquin::logic
