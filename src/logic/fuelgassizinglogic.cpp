#include "logic/fuelgassizinglogic.h"

#include "core/numtext.h"
#include "core/rounding.h"
#include "logic/gascodetable.h"
#include "logic/inputrules.h"
#include "logic/readhelpers.h"

#include <cmath>

namespace velquin::logic {

namespace {

// A converted load as shown: two decimals.
QString shownFlow(double flow)
{
    return numberText(core::roundTo(flow, 2));
}

// The load and the longest length of a screen just opened, in US and in SI units.
const QString kLoadUs = QStringLiteral("150");
const QString kLoadSi = QStringLiteral("4");
const QString kHeatUs = QStringLiteral("150000");
const QString kHeatSi = QStringLiteral("40");
const QString kLengthUs = QStringLiteral("100");
const QString kLengthSi = QStringLiteral("30");

QString gasName(core::Gas gas)
{
    return gas == core::Gas::Natural ? QStringLiteral("Natural gas") : QStringLiteral("Propane");
}

QString heatingValueText(core::Gas gas, core::UnitSystem units)
{
    return numberText(core::gasHeatingValue(gas, units))
           + (units == core::UnitSystem::Si ? QStringLiteral(" MJ/m³") : QStringLiteral(" Btu/ft³"));
}

} // namespace

FuelGasSizingLogic::FuelGasSizingLogic(QObject* parent)
    : SizingLogic(QStringLiteral("Size Fuel Gas Pipe"),
                  {{"sz0", "NominalSize", {}},
                   {"sz1", "ID", QStringLiteral("Inside diameter (inch)")},
                   {"sz2", "capacity", {}},
                   {"sz3", "meets", QStringLiteral("Carries Load")}},
                  parent)
{
    m_units.setRecords(unitSystemEntries("label"), 1);
    m_gas.setRecords(sizing::labelEntries({"Natural Gas", "Propane"}), 0);
    m_loadAs.setRecords(sizing::labelEntries({"Gas flow", "Heat input"}), 0);
    addChoice({"units", "units", "unit system (default us)", "Unit System:"}, m_units, [this] { unitsChanged(); },
              Choice::Repick::Runs, {"si", "us"});
    addChoice({"gas", "gas", "gas (default natural)", "Gas Type:"}, m_gas,
              [this] {
                  loadUnitsChanged();
                  compute();
              },
              Choice::Repick::Runs, {"natural", "propane"});
    addField(
        {"inlet", "inlet", "inlet pressure, kPa or psi (default 0.5)", "Inlet Pressure:"}, QStringLiteral("0.5"),
        [this] {
            rebuildDrops(true);
            compute();
        },
        rangeRules([this] { return core::inputranges::kGasInlet.in(units()); }));
    addChoice({"pipeType", "pipe-type", "pipe material", "Available Pipe:"}, m_pipes, [this] {
        readTypes();
        compute();
    });
    addChoice({"type", "type", "type within the material", "Pipe Type:"}, m_types, [this] { compute(); });
    addChoice({"drop", "drop", "allowable pressure drop", "Pressure drop(inch of Water Column)"}, m_drops,
              [this] { compute(); });
    addChoice({"loadAs", "load-as", "the load as a gas flow or a heat input (default flow)", "Load As:"}, m_loadAs,
              [this] {
                  // The opening load as a heat input: 150 000 Btu/h, 40 kW.
                  const bool si = units() == core::UnitSystem::Si;
                  Field& load = field(u"load");
                  if (loadIsHeat() && load.text() == (si ? kLoadSi : kLoadUs))
                      load.setText(si ? kHeatSi : kHeatUs);
                  else if (!loadIsHeat() && load.text() == (si ? kHeatSi : kHeatUs))
                      load.setText(si ? kLoadSi : kLoadUs);
                  loadUnitsChanged();
                  compute();
              },
              Choice::Repick::Runs, {"flow", "heat"});
    addField(
        {"load", "load", "the load: cfh or m³/h, or Btu/h or kW (default 150 cfh, 4 m³/h)", "Load:"}, kLoadUs,
        [this] { compute(); }, rangeRules([this] {
            return (loadIsHeat() ? core::inputranges::kGasHeat : core::inputranges::kGasFlow).in(units());
        }));
    addField(
        {"length", "length", "longest length to the farthest outlet, ft or m (default 100 ft, 30 m)",
         "Longest Length:"},
        kLengthUs, [this] { compute(); }, rangeRules([this] { return core::inputranges::kGasLength.in(units()); }));
    addGrid(QStringLiteral("sizes"), *sizes());
    setScreenOrder({u"units", u"gas", u"inlet", u"pipeType", u"drop", u"type", u"length", u"loadAs", u"load"});
    setWideInputs({u"units", u"pipeType", u"drop"});
    unitsChanged();
}

void FuelGasSizingLogic::create()
{
    readPipeTypes();
    compute();
}

void FuelGasSizingLogic::unitsChanged()
{
    const bool si = units() == core::UnitSystem::Si;
    if (units() != m_shownUnits) {
        if (loadIsHeat())
            followDefault(field(u"load"), si, kHeatUs, kHeatSi);
        else
            followDefault(field(u"load"), si, kLoadUs, kLoadSi);
        followDefault(field(u"length"), si, kLengthUs, kLengthSi);
        m_shownUnits = units();
    }
    field(u"inlet").setUnit(si ? QStringLiteral("kPa") : QStringLiteral("psi"));
    field(u"length").setUnit(si ? QStringLiteral("m") : QStringLiteral("ft"));
    sizes()->setHeader(0, si ? QStringLiteral("Nominal Size (mm)") : QStringLiteral("Nominal Size (inch)"));
    rebuildDrops(false);
    loadUnitsChanged();
    if (m_pipes.hasCurrent())
        readTypes();
    compute();
}

void FuelGasSizingLogic::readPipeTypes()
{
    // LIKE compares ASCII letters without regard to case; the fuel gas table offers no CSST.
    m_pipes.setRecords(rowsOf(database().list("SELECT DISTINCT PipeType FROM ng WHERE PipeType NOT LIKE ?1",
                                              {data::Value(std::string("%Corrugated%"))})),
                       0);
    readTypes();
}

void FuelGasSizingLogic::readTypes()
{
    if (!m_pipes.hasCurrent()) {
        m_types.clear();
        return;
    }
    m_types.setRecords(rowsOf(database().list("SELECT DISTINCT type FROM ng WHERE PipeType = ?1 ORDER BY typechar",
                                              {*m_pipes.current()->find("PipeType")})),
                       0);
}

void FuelGasSizingLogic::rebuildDrops(bool keepSelection)
{
    const core::UnitSystem u = units();
    const core::PressureDrops list = core::pressureDrops(u, core::readNumber(field(u"inlet").text().toStdString()));
    const bool sameUnit = list.highPressure == m_dropsHighPressure;
    const double kept = keepSelection && sameUnit && m_drops.hasCurrent()
                            ? data::fieldNumber(*m_drops.current(), "drop")
                            : std::nan("");
    std::vector<data::Record> records;
    int index = 0;
    for (double d : list.drops) {
        if (d == kept)
            index = int(records.size());
        data::Record r;
        r.set("drop", d);
        records.push_back(std::move(r));
    }
    m_drops.setRecords(std::move(records), list.drops.empty() ? -1 : index);
    m_dropsHighPressure = list.highPressure;
    const bool si = u == core::UnitSystem::Si;
    if (list.highPressure)
        choice(u"drop").setCaption(si ? QStringLiteral("Pressure drop(kPa)") : QStringLiteral("Pressure drop(psi)"));
    else
        choice(u"drop").setCaption(si ? QStringLiteral("Pressure drop(mm of Water Column)")
                                      : QStringLiteral("Pressure drop(inch of Water Column)"));
}

void FuelGasSizingLogic::loadUnitsChanged()
{
    const bool si = units() == core::UnitSystem::Si;
    const QString flowUnit = si ? QStringLiteral("m³/h") : QStringLiteral("cfh");
    const QString heatUnit = si ? QStringLiteral("kW") : QStringLiteral("Btu/h");
    field(u"load").setUnit(loadIsHeat() ? heatUnit : flowUnit);
}

void FuelGasSizingLogic::compute()
{
    const core::UnitSystem u = units();
    const core::Gas g = gas();
    const QString flowUnit = u == core::UnitSystem::Si ? QStringLiteral("m³/h") : QStringLiteral("cfh");
    setLoadNote(gasName(g) + QStringLiteral(" at ") + heatingValueText(g, u));
    sizes()->setHeader(2, QStringLiteral("Capacity (%1)").arg(flowUnit));
    // Without figures until a sizing succeeds, so that none stays from inputs since changed.
    setBasis(QStringLiteral("fuel-gas"),
             QStringLiteral("longest length method, capacities at the first run at or above the longest"));
    if (!m_pipes.hasCurrent() || !m_types.hasCurrent())
        return showNothing(QStringLiteral("No pipe to size"));
    if (showInvalidField())
        return;
    if (!m_drops.hasCurrent())
        return showNothing(QStringLiteral("No pressure drop is offered below this inlet pressure"));

    const double inlet = *sizing::positiveNumber(field(u"inlet").text());
    const double entered = *sizing::positiveNumber(field(u"load").text());
    const double load = loadIsHeat() ? core::gasFlowOfInput(g, u, entered) : entered;
    if (loadIsHeat())
        setLoadNote(gasName(g) + QStringLiteral(" at ") + heatingValueText(g, u) + QStringLiteral(": ")
                    + numberText(entered) + u' ' + field(u"load").unit() + QStringLiteral(" is ") + shownFlow(load)
                    + u' ' + flowUnit);
    const double length = *sizing::positiveNumber(field(u"length").text());
    const core::GasPressures pressures =
        core::gasPressuresShown(u, inlet, data::fieldNumber(*m_drops.current(), "drop"));

    const bool si = u == core::UnitSystem::Si;
    const data::QueryResult read = database().list(
        si ? "SELECT MetricSize AS NominalSize, ID FROM ng WHERE PipeType = ?1 AND type = ?2 ORDER BY ID"
           : "SELECT NominalSize, ID FROM ng WHERE PipeType = ?1 AND type = ?2 ORDER BY ID",
        {*m_pipes.current()->find("PipeType"), *m_types.current()->find("type")});
    if (!read.ok || read.rows.empty())
        return showNothing(QStringLiteral("No pipe to size"));
    std::vector<double> bores;
    const std::string pipeName = m_pipes.currentText().toStdString() + ' ' + m_types.currentText().toStdString();
    for (const data::Record& row : read.rows) {
        // A bore the formula cannot take is noted as damage and gives no capacity.
        const std::string rowName = pipeName + ' ' + data::fieldText(row, "NominalSize");
        bores.push_back(plausibleNumbers(row, "ng", rowName, {{"ID", "ID", core::pipebounds::kBoreIn}})
                            ? data::fieldNumber(row, "ID")
                            : std::nan(""));
    }
    const GasCodeTable code =
        readGasCodeTable(*this, *m_pipes.current()->find("PipeType"), u, g, pressures, read.rows, bores);
    const core::GasSizing sized =
        core::sizeGas(u, g, pressures, bores, load, length, code.name.isEmpty() ? nullptr : &code.capacities);
    const QString lengthUnit = field(u"length").unit();
    if (sized.beyondTable()) {
        return showNothing(QStringLiteral("The longest length is beyond the table, whose last run is %1 %2")
                               .arg(numberText(core::gasTableLength(u, core::kGasRows - 1)), lengthUnit));
    }
    sizes()->setHeader(
        2, QStringLiteral("Capacity at %1 %2 (%3)").arg(numberText(sized.tabulatedLength), lengthUnit, flowUnit));
    std::vector<data::Record> rows;
    QStringList fromEquation;
    bool anyFromCode = false;
    for (std::size_t i = 0; i < bores.size(); ++i) {
        data::Record row;
        row.set("NominalSize", valueOf(read.rows[i], "NominalSize"));
        row.set("ID", bores[i]);
        row.set("capacity", sized.rows[i].capacity);
        row.set("meets", std::string(sized.rows[i].passes ? "yes" : "no"));
        rows.push_back(std::move(row));
        anyFromCode = anyFromCode || sized.rows[i].fromCode;
        if (!sized.rows[i].fromCode)
            fromEquation << QString::fromStdString(data::fieldText(read.rows[i], "NominalSize"));
    }
    const QString at = numberText(sized.tabulatedLength) + u' ' + lengthUnit;
    const QString equation =
        QStringLiteral("NFPA 54 %1 equation")
            .arg(pressures.highPressure() ? QStringLiteral("high-pressure") : QStringLiteral("low-pressure"));
    QString capacities;
    if (anyFromCode && fromEquation.isEmpty())
        capacities = QStringLiteral("%1 capacities at %2").arg(code.name, at);
    else if (anyFromCode)
        capacities = QStringLiteral("%1 capacities at %2, the %3 for %4, which the code table does not list")
                         .arg(code.name, at, equation, fromEquation.join(QStringLiteral(", ")));
    else if (sized.beyondCodeRows)
        capacities = QStringLiteral("%1 at %2: %3 was read only to %4 %5")
                         .arg(equation, at, code.name, numberText(code.capacities.lengthsFt.back()), lengthUnit);
    else
        capacities = QStringLiteral("%1 at %2, no code table %3").arg(equation, at, code.missing);
    setBasis(QStringLiteral("fuel-gas"),
             QStringLiteral("longest length method, %1; load %2 %3 of %4")
                 .arg(capacities, shownFlow(load), flowUnit,
                      gasName(g).toLower() + QStringLiteral(" at ") + heatingValueText(g, u)));
    showSizes(std::move(rows), sized.pick, QStringLiteral("No size of this pipe carries the load"));
}

void FuelGasSizingLogic::setLoadNote(const QString& note)
{
    if (note == m_loadNote)
        return;
    m_loadNote = note;
    emit loadNoteChanged();
}

} // namespace velquin::logic
