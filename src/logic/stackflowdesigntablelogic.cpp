#include "logic/stackflowdesigntablelogic.h"

#include "logic/drainagecommon.h"

namespace velquin::logic {

StackFlowDesignTableLogic::StackFlowDesignTableLogic(QObject* parent)
    : ScreenLogic(QStringLiteral("Stack Flow Design Table"), parent)
    , m_units(new RecordListModel(QStringLiteral("label"), this))
    , m_pipes(new RecordListModel(QStringLiteral("PipeType"), this))
    , m_ratio(new RecordListModel(QStringLiteral("ratio"), this))
    , m_results(
          new ResultTableModel({{"gc0", "NominalSize", "Nominal Size"}, {"gc1", "ID", {}}, {"gc2", "flow", {}}}, this))
{
    m_units->setRecords(unitSystemEntries("label"), drainage::kOpeningUnitIndex);
    addChoice({"ddlUnits", "units", "unit system: si or us", "Unit System:"}, *m_units, [this] { changeunit(); },
              Choice::Repick::Ignored, {"si", "us"});
    addChoice(
        {"dgPipes", "material", "pipe material", "Avalable Pipes:", "lblAvailPipe"}, *m_pipes,
        [this] { calculateDW(); }, Choice::Repick::Ignored);
    addChoice(
        {"fillratio", "fill-ratio", "fill ratio as listed", "Ratio of Area of Water to Area of Air:", "lbSchedule"},
        *m_ratio, [this] { calculateDW(); }, Choice::Repick::Ignored);
    addGrid(QStringLiteral("results"), *m_results);
    addChart(*m_results, {.xColumn = 1, .yColumns = {2}, .x = {{}, 1}, .y = {{}, 2}, .detailColumns = {0}});
    setBasis(QStringLiteral("stack-flow"),
             QStringLiteral("Q = 27.88 r^(5/3) D^(8/3), stack at terminal velocity, fill ratio as listed"));
}

void StackFlowDesignTableLogic::create()
{
    openDB();
    calculateDW();
}

void StackFlowDesignTableLogic::changeunit()
{
    const core::UnitSystem units = drainage::unitSystem(*m_units);
    m_results->setHeader(1, drainage::diameterHeader(units));
    m_results->setHeader(2, drainage::flowHeader(units));
    m_results->clear();
    calculateDW();
}

void StackFlowDesignTableLogic::openDB()
{
    changeunit();
    m_ratio->setRecords(drainage::ratioA(), 0);
    m_pipes->setRecords(drainage::readOfferedMaterials(database()), 0);
}

void StackFlowDesignTableLogic::calculateDW()
{
    // An incomplete choice computes nothing and shows nothing.
    if (!m_pipes->hasCurrent() || !m_ratio->hasCurrent())
        return;
    const core::UnitSystem units = drainage::unitSystem(*m_units);
    const double ratio = data::fieldNumber(*m_ratio->current(), "val");
    const auto sizes = drainage::readSizes(database(), *m_pipes, drainage::SizeColumns::WithoutRoughness);
    std::vector<data::Record> rows;
    rows.reserve(sizes.size());
    for (const data::Record& size : sizes) {
        const drainage::SizeCheck check =
            drainage::checkSize(*this, size, *m_pipes, units, drainage::SizeColumns::WithoutRoughness);
        data::Record row = drainage::capacityRow(size, units);
        if (!check.shown)
            row.set("ID", data::Value{});
        row.set("flow", check.computable ? data::Value(core::stackFlow(data::fieldNumber(size, "ID"), ratio, units))
                                         : data::Value{});
        rows.push_back(std::move(row));
    }
    m_results->setRows(std::move(rows));
}

} // namespace velquin::logic
