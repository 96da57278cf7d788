#include "logic/fulegasdesigntablelogic.h"

#include "core/numtext.h"
#include "core/rounding.h"
#include "logic/gascodetable.h"
#include "logic/inputrules.h"
#include "logic/readhelpers.h"

#include <cmath>

namespace velquin::logic {

namespace {

QString equationBasis(bool highPressure)
{
    return highPressure ? QStringLiteral("NFPA 54 / IFGC 402.4 high-pressure equation, 530 °R")
                        : QStringLiteral("NFPA 54 / IFGC 402.4 low-pressure equation, 530 °R");
}

using core::Layout;
const QString kTabletSizeCaption = QStringLiteral("Nominal Size:");

data::Record record(const char* field, data::Value value)
{
    data::Record r;
    r.set(field, std::move(value));
    return r;
}

} // namespace

FuleGasDesignTableLogic::FuleGasDesignTableLogic(QObject* parent)
    : ScreenLogic(QStringLiteral("Fule Gas Design Table"), parent)
    , m_results(
          {{"gc0", "distance", QStringLiteral("Distance (ft)")}, {"gc1", "capacity", QStringLiteral("Capacity (cfh)")}})
{
    // Index 0 SI, 1 US customary (the screen opens in US units); index 0 natural gas, 1 propane.
    m_units.setRecords(unitSystemEntries("unit"), 1);
    m_gas.setRecords({record("gas", std::string("Natural Gas")), record("gas", std::string("Propane"))}, 0);
    m_unitch2 = &addChoice({"unitch2", "units", "unit system (default us)", "Unit System:"}, m_units,
                           [this] { nchangepitch(); }, Choice::Repick::Runs, {"si", "us"});
    m_gtype = &addChoice({"gtype", "gas", "gas (default natural)", "Gas Type:", "lblGasType"}, m_gas,
                         [this] { onfluidchange(); }, Choice::Repick::Runs, {"natural", "propane"});
    m_ipr = &addField(
        {"ipr", "inlet", "inlet pressure text, kPa or psi (default 0.5)", "Inlet Pressure:", {}, "prunit"},
        QStringLiteral("0.5"),
        [this] {
            rebuildDrops(true);
            calculateng();
        },
        rangeRules([this] { return core::inputranges::kGasInlet.in(units()); }));
    m_ipr->setUnit(QStringLiteral("psi"));
    m_ndg1 = &addChoice({"ndg1", "pipe-type", "pipe material", "Available Pipe:", "lblAvailPipe"}, m_pipes,
                        [this] { getngpipetype(); });
    m_ndg2 = &addChoice({"ndg2", "type", "type within the material", "Pipe Type:", "lblPipeType"}, m_types,
                        [this] { getpsich(); });
    m_ndg4 = &addChoice({"ndg4", "size", "nominal size", "Nominal Size (inch)", "lblNominalSize"}, m_sizes,
                        [this] { calculateng(); });
    m_ndg3 = &addChoice({"ndg3", "drop", "allowable pressure drop", {}, "lblPressureDrop"}, m_drops,
                        [this] { calculateng(); });
    addGrid(QStringLiteral("capacity"), m_results);
    addChart(m_results, {.xColumn = 0, .yColumns = {1}, .x = {{}, 0}, .y = {{}, 1}});
    setBasis(QStringLiteral("fuel-gas"), equationBasis(false));
}

void FuleGasDesignTableLogic::nchangepitch()
{
    const bool si = units() == core::UnitSystem::Si;
    m_ipr->setUnit(si ? QStringLiteral("kPa") : QStringLiteral("psi"));
    m_ndg4->setCaption(si ? QStringLiteral("Nominal Size (mm)") : QStringLiteral("Nominal Size (inch)"));
    m_ndg3->setCaption(si ? QStringLiteral("Pressure drop(kPa)") : QStringLiteral("Pressure drop(psi)"));
    m_results.setHeader(0, si ? QStringLiteral("Distance (meter)") : QStringLiteral("Distance (ft)"));
    m_results.setHeader(1, si ? QStringLiteral("Capacity (Cubic mph)") : QStringLiteral("Capacity (cfh)"));
    ngopenDB();
}

void FuleGasDesignTableLogic::ngopenDB()
{
    m_results.clear();
    // LIKE compares ASCII letters without regard to case.
    m_pipes.setRecords(rowsOf(database().list("SELECT DISTINCT PipeType FROM ng WHERE PipeType NOT LIKE ?1",
                                              {data::Value(std::string("%Corrugated%"))})),
                       0);
    getngpipetype();
}

void FuleGasDesignTableLogic::getngpipetype()
{
    if (m_pipes.hasCurrent()) {
        m_types.setRecords(rowsOf(database().list("SELECT DISTINCT type FROM ng WHERE PipeType = ?1 ORDER BY typechar",
                                                  {*m_pipes.current()->find("PipeType")})),
                           0);
    }
    updatepr();
}

void FuleGasDesignTableLogic::updatepr()
{
    rebuildDrops(false);
    getpsich();
}

void FuleGasDesignTableLogic::getpsich()
{
    if (m_pipes.hasCurrent() && m_types.hasCurrent()) {
        const char* sql =
            units() == core::UnitSystem::Si
                ? "SELECT MetricSize AS NominalSize, CoeffofFriction AS COF, ID FROM ng WHERE PipeType = ?1 AND type = "
                  "?2"
                : "SELECT NominalSize, CoeffofFriction AS COF, ID FROM ng WHERE PipeType = ?1 AND type = ?2";
        m_sizes.setRecords(
            rowsOf(database().list(sql, {*m_pipes.current()->find("PipeType"), *m_types.current()->find("type")})), 0);
    }
    calculateng();
}

void FuleGasDesignTableLogic::calculateng()
{
    // The departure from a code table is stated only beside the figures it was found for.
    setBasis(QStringLiteral("fuel-gas"), equationBasis(m_dropsHighPressure));
    if (m_ipr->text().isEmpty() || !m_pipes.hasCurrent() || !m_types.hasCurrent() || !m_drops.hasCurrent()
        || !m_sizes.hasCurrent())
        return;
    const double inlet = core::readNumber(m_ipr->text().toStdString());
    if (std::isnan(inlet))
        return;
    const char* sql = units() == core::UnitSystem::Si
                          ? "SELECT ID FROM ng WHERE PipeType = ?1 AND type = ?2 AND MetricSize = ?3"
                          : "SELECT ID FROM ng WHERE PipeType = ?1 AND type = ?2 AND NominalSize = ?3";
    const data::Value* size = m_sizes.current()->find("NominalSize");
    const data::QueryResult pipe = database().query(
        sql, {*m_pipes.current()->find("PipeType"), *m_types.current()->find("type"), size ? *size : data::Value{}});
    if (!pipe.ok || pipe.rows.empty())
        return;
    // An unfit bore gives a table of distances with "-" for every capacity.
    const std::string rowName = m_pipes.currentText().toStdString() + ' ' + m_types.currentText().toStdString() + ' '
                                + m_sizes.currentText().toStdString();
    const double diameter =
        plausibleNumbers(pipe.rows.front(), "ng", rowName, {{"ID", "ID", core::pipebounds::kBoreIn}})
            ? data::fieldNumber(pipe.rows.front(), "ID")
            : std::nan("");
    const double drop = data::fieldNumber(*m_drops.current(), "drop");
    const auto table = core::gasCapacityTable(units(), core::gasOfIndex(m_gas.currentIndex()),
                                              core::gasPressuresShown(units(), inlet, drop), diameter);
    std::vector<data::Record> rows;
    rows.reserve(table.size());
    for (const core::GasCapacityRow& r : table) {
        data::Record rec;
        rec.fields = {{"distance", r.distance}, {"capacity", r.capacity}};
        rows.push_back(std::move(rec));
    }
    m_results.setRows(std::move(rows));

    // Where the fuel gas code tabulates this pipe, size and pressure, how far the equation's
    // figures lie from the code's at the lengths read from it.
    const core::GasPressures pressures = core::gasPressuresShown(units(), inlet, drop);
    data::Record candidate;
    candidate.set("NominalSize", size ? *size : data::Value{});
    const core::Gas gas = core::gasOfIndex(m_gas.currentIndex());
    const GasCodeTable code =
        readGasCodeTable(*this, *m_pipes.current()->find("PipeType"), units(), gas, pressures, {candidate}, {diameter});
    const GasCodeDeparture departure = gasCodeDeparture(code, 0, gas, pressures, diameter);
    QString against;
    if (code.name.isEmpty() || std::isnan(departure.lowestPercent)) {
        against = QStringLiteral("; no code table %1")
                      .arg(code.noSizeCovered || !code.name.isEmpty() ? QStringLiteral("for this size") : code.missing);
    } else {
        const auto percent = [](double p) {
            const QString text = numberText(core::roundTo(std::fabs(p), 1));
            return (p < -0.05 ? QStringLiteral("\u2212") : p > 0.05 ? QStringLiteral("+") : QString()) + text;
        };
        against = QStringLiteral("; against %1 at %2\u2013%3 ft: %4 % to %5 %")
                      .arg(code.name, numberText(code.capacities.lengthsFt.front()),
                           numberText(code.capacities.lengthsFt.back()), percent(departure.lowestPercent),
                           percent(departure.highestPercent));
    }
    setBasis(QStringLiteral("fuel-gas"), equationBasis(pressures.highPressure()) + against);
}

void FuleGasDesignTableLogic::rebuildDrops(bool keepSelection)
{
    const core::UnitSystem u = units();
    const core::PressureDrops list = core::pressureDrops(u, core::readNumber(m_ipr->text().toStdString()));
    const bool sameUnit = list.highPressure == m_dropsHighPressure;
    const double kept = keepSelection && sameUnit && m_drops.hasCurrent()
                            ? data::fieldNumber(*m_drops.current(), "drop")
                            : std::nan("");
    std::vector<data::Record> records;
    records.reserve(list.drops.size());
    int index = 0;
    for (double d : list.drops) {
        if (d == kept)
            index = int(records.size());
        records.push_back(record("drop", d));
    }
    m_drops.setRecords(std::move(records), 0);
    m_drops.setCurrentIndex(index);
    m_dropsHighPressure = list.highPressure;
    setBasis(QStringLiteral("fuel-gas"), equationBasis(list.highPressure));
    const bool si = u == core::UnitSystem::Si;
    if (list.highPressure)
        m_ndg3->setCaption(si ? QStringLiteral("Pressure drop(kPa)") : QStringLiteral("Pressure drop(psi)"));
    else
        m_ndg3->setCaption(si ? QStringLiteral("Pressure drop(mm of Water Column)")
                              : QStringLiteral("Pressure drop(inch of Water Column)"));
}

void FuleGasDesignTableLogic::layoutStateApplied()
{
    const Layout state = layout();
    if (state == m_appliedState)
        return;
    const Layout left = m_appliedState;
    m_appliedState = state;
    // Leaving a tablet state undoes what entering it set (a unit change since keeps its caption).
    if (left == Layout::PortraitTablet) {
        m_ipr->setText(m_iprBeforeTablet);
        rebuildDrops(true);
    } else if (left == Layout::LandscapeTablet && m_ndg4->caption() == kTabletSizeCaption) {
        m_ndg4->setCaption(m_sizeCaptionBeforeTablet);
    }
    // The drop list and the table follow the inlet pressure shown.
    if (state == Layout::PortraitTablet) {
        m_iprBeforeTablet = m_ipr->text();
        m_ipr->setText(QStringLiteral("1"));
        rebuildDrops(true);
    } else if (state == Layout::LandscapeTablet) {
        m_sizeCaptionBeforeTablet = m_ndg4->caption();
        m_ndg4->setCaption(kTabletSizeCaption);
    }
    if (left == Layout::PortraitTablet || state == Layout::PortraitTablet)
        calculateng();
}

} // namespace velquin::logic
