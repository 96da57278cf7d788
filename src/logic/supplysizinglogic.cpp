#include "logic/supplysizinglogic.h"

#include "core/rounding.h"
#include "logic/codetablelogic.h"
#include "logic/inputrules.h"
#include "logic/readhelpers.h"
#include "logic/waterpipesizinglogic.h"

namespace velquin::logic {

namespace {

QString minimumText(bool valve)
{
    return numberText(valve ? kMinPressureFlushValvePsi : kMinPressureFlushTankPsi);
}

Field::Rules within(const core::InputRange& range)
{
    return rangeRules([range] { return range; });
}

double number(const Field& f)
{
    return core::readNumber(f.text().toStdString());
}

} // namespace

double allowableLossPer100(double streetPsi, double elevationFt, double meterLossPsi, double minimumPsi,
                           double lengthFt)
{
    return (streetPsi - kPsiPerFootOfWater * elevationFt - meterLossPsi - minimumPsi) * 100.0 / lengthFt;
}

SupplySizingLogic::SupplySizingLogic(QObject* parent)
    : SizingLogic(QStringLiteral("Size Water Supply"),
                  {{"ss0", "size", QStringLiteral("Nominal Size (inch)")},
                   {"ss1", "velo", QStringLiteral("Velocity (ft/sec)")},
                   {"ss2", "loss", QStringLiteral("Pressure Loss (psi/100 ft)")},
                   {"ss3", "breaks", QStringLiteral("Limit Broken")}},
                  parent)
{
    m_codes.setRecords(codetables::codeEntries(), 0);
    m_systems.setRecords(sizing::labelEntries({"Mainly flush tanks", "Mainly flush valves"}), 0);
    addChoice(
        {"code", "code", "plumbing code (default ipc)", "Code:"}, m_codes, [this] { compute(); },
        Choice::Repick::Ignored, codetables::kCodeValues);
    addChoice({"system", "system", "water closets on flush tanks or flush valves (default tank)", "System:"}, m_systems,
              [this] { systemChanged(); }, Choice::Repick::Ignored, {"tank", "valve"});
    using namespace core::inputranges;
    addField(
        {"load", "load", "water supply fixture units (default 100)", "Load:"}, QStringLiteral("100"),
        [this] { compute(); }, within(kSupplyLoad))
        .setUnit(QStringLiteral("WSFU"));
    addField(
        {"pressure", "pressure", "lowest street main pressure, psi (default 60)", "Street Pressure:"},
        QStringLiteral("60"), [this] { compute(); }, within(kMainPressure))
        .setUnit(QStringLiteral("psi"));
    addField(
        {"elevation", "elevation", "height of the highest fixture above the main, ft (default 0)", "Elevation:"},
        QStringLiteral("0"), [this] { compute(); }, within(kElevation))
        .setUnit(QStringLiteral("ft"));
    addField(
        {"meterLoss", "meter-loss",
         "pressure loss of the meter and backflow preventer at the demand, psi "
         "(default 0)",
         "Meter Loss:"},
        QStringLiteral("0"), [this] { compute(); }, within(kPressureAllowance))
        .setUnit(QStringLiteral("psi"));
    addField(
        {"minPressure", "min-pressure",
         "flowing pressure kept at the highest fixture, psi (default 8 with flush tanks, 15 with flush valves, "
         "IPC Appendix E Section E103.1)",
         "Minimum Pressure:"},
        minimumText(false), [this] { compute(); }, within(kPressureAllowance))
        .setUnit(QStringLiteral("psi"));
    addField(
        {"length", "length", "developed length to the highest fixture, ft (default 100)", "Developed Length:"},
        QStringLiteral("100"), [this] { compute(); }, within(kDevelopedLength))
        .setUnit(QStringLiteral("ft"));
    addChoice({"pipeType", "pipe-type", "pipe type", "Pipe Type:"}, m_pipe.types, [this] {
        m_pipe.readTypeSchedules(database());
        compute();
    });
    addChoice({"schedule", "schedule", "option or schedule of the pipe type", "Option/Schedule:"}, m_pipe.schedules,
              [this] { compute(); });
    addField(
        {"maxVelocity", "max-velocity", "velocity limit, empty for none (default 8 ft/s)", "Velocity Limit:"},
        numberText(core::kDefaultMaxVelocityFps), [this] { compute(); },
        rangeRules([] { return kVelocityLimit.us; }, Empty::NoLimit))
        .setUnit(QStringLiteral("ft/s"));
    addGrid(QStringLiteral("sizes"), *sizes());
    setWideInputs({u"code", u"pipeType"});
    setBasis(QStringLiteral("size-supply"), codetables::demandBasis(QStringLiteral("IPC")));
}

void SupplySizingLogic::create()
{
    m_pipe.readTypes(database());
    m_pipe.readTypeSchedules(database());
    compute();
}

void SupplySizingLogic::systemChanged()
{
    // The code's flowing pressure follows the system while the user has not typed another.
    Field& minimum = field(u"minPressure");
    const bool valve = m_systems.currentIndex() == 1;
    if (minimum.text() == minimumText(!valve))
        minimum.setText(minimumText(valve));
    compute();
}

void SupplySizingLogic::showNone(const QString& verdict)
{
    m_demand = 0;
    m_allowable.reset();
    showNothing(verdict);
}

void SupplySizingLogic::compute()
{
    const QString code = codetables::codeKey(m_codes.currentIndex());
    if (const QString gap = codetables::demandGap(code); !gap.isEmpty()) {
        setBasis(QStringLiteral("size-supply"), gap);
        return showNone(gap);
    }
    if (showInvalidField()) {
        m_demand = 0;
        m_allowable.reset();
        return;
    }
    const bool valve = m_systems.currentIndex() == 1;
    const double load = *sizing::positiveNumber(field(u"load").text());
    const data::QueryResult read =
        database().query("SELECT wsfu, gpm FROM demand WHERE code = ?1 AND system = ?2 ORDER BY wsfu",
                         {data::Value(code.toStdString()), data::Value(std::string(valve ? "valve" : "tank"))});
    std::vector<core::DemandRow> table;
    for (const data::Record& row : rowsOf(read))
        table.push_back({data::fieldNumber(row, "wsfu"), data::fieldNumber(row, "gpm")});
    const core::Demand demand = core::interpolateDemand(table, load);
    const QString basis = codetables::demandBasis(code)
                          + (valve ? QStringLiteral(", flush valves") : QStringLiteral(", flush tanks"))
                          + QStringLiteral("; Hazen-Williams with C and bores from the database, velocity the mean "
                                           "velocity Q/A; 0.433 psi per ft of elevation");
    setBasis(QStringLiteral("size-supply"), basis);
    if (demand.place == core::DemandPlace::BelowTable)
        return showNone(QStringLiteral("%1 WSFU is below the table's first row (%2 WSFU): size for the fixture's "
                                       "own flow")
                            .arg(numberText(load), numberText(table.front().load)));
    if (demand.place == core::DemandPlace::AboveTable)
        return showNone(QStringLiteral("%1 WSFU is beyond the table's last row (%2 WSFU)")
                            .arg(numberText(load), numberText(table.back().load)));
    if (!demand.ok())
        return showNone(QStringLiteral("No demand table"));
    m_demand = demand.flow;

    const double allowable =
        allowableLossPer100(number(field(u"pressure")), number(field(u"elevation")), number(field(u"meterLoss")),
                            number(field(u"minPressure")), number(field(u"length")));
    m_allowable = allowable;
    const QString demandText = QStringLiteral("Demand %1 gpm").arg(numberText(core::roundTo(demand.flow, 2)));
    if (!(allowable > 0)) {
        showNothing(demandText + QStringLiteral("; no pressure is left for friction"));
        return;
    }
    const core::WaterLimits limits{sizing::limitValue(field(u"maxVelocity").text()), allowable};
    WaterSizes sized =
        sizeWaterPipes(*this, m_pipe, core::WaterMethod::HazenWilliams, core::UnitSystem::Us, demand.flow, limits);
    if (!sized.ok)
        return showNothing(QStringLiteral("No pipe to size"));
    showSizes(std::move(sized.rows), sized.pick,
              demandText + QStringLiteral(": no size of this pipe meets the limits"));
    // The basis line leads with the demand and the allowable loss the sizes were checked at.
    if (picked())
        setBasis(QStringLiteral("size-supply"), QStringLiteral("%1, allowable loss %2 psi/100 ft; ")
                                                        .arg(demandText, numberText(core::roundTo(allowable, 2)))
                                                    + basis);
}

QVariantMap SupplySizingLogic::results() const
{
    return {{QStringLiteral("demand"), m_demand > 0 ? QVariant(core::roundTo(m_demand, 2)) : QVariant()},
            {QStringLiteral("allowable_loss"), m_allowable ? QVariant(core::roundTo(*m_allowable, 2)) : QVariant()}};
}

} // namespace velquin::logic
