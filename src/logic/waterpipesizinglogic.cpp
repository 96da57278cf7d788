#include "logic/waterpipesizinglogic.h"

#include "core/numtext.h"
#include "logic/inputrules.h"
#include "logic/readhelpers.h"

#include <cmath>

namespace velquin::logic {

namespace {

// Design flow of a screen just opened: 100 gpm, or about as much in lpm.
const QString kDefaultFlowUs = QStringLiteral("100");
const QString kDefaultFlowSi = QStringLiteral("400");

QString defaultVelocity(core::UnitSystem units)
{
    return numberText(units == core::UnitSystem::Si ? core::kDefaultMaxVelocityMps : core::kDefaultMaxVelocityFps);
}

} // namespace

WaterPipeSizingLogic::WaterPipeSizingLogic(QObject* parent)
    : SizingLogic(QStringLiteral("Size Water Pipe"),
                  {{"sz0", "size", {}},
                   {"sz1", "velo", {}},
                   {"sz2", "loss", {}},
                   {"sz3", "breaks", QStringLiteral("Limit Broken")}},
                  parent)
{
    m_methods.setRecords(sizing::labelEntries({"Hazen-Williams", "Darcy-Weisbach"}), 0);
    m_units.setRecords(unitSystemEntries("label"), 1);
    addChoice({"method", "method", "friction formula (default hazen-williams)", "Method:"}, m_methods,
              [this] { compute(); }, Choice::Repick::Runs, {"hazen-williams", "darcy-weisbach"});
    addChoice({"units", "units", "unit system (default us)", "Unit System:"}, m_units, [this] { unitsChanged(); },
              Choice::Repick::Runs, {"si", "us"});
    addChoice({"pipeType", "pipe-type", "pipe type", "Pipe Type:"}, m_pipe.types, [this] {
        m_pipe.readTypeSchedules(database());
        compute();
    });
    addChoice({"schedule", "schedule", "option or schedule of the pipe type", "Option/Schedule:"}, m_pipe.schedules,
              [this] { compute(); });
    addField(
        {"flow", "flow", "design flow (default 100 gpm, 400 lpm)", "Design Flow:"}, kDefaultFlowUs,
        [this] { compute(); }, rangeRules([this] { return core::inputranges::kWaterFlow.in(units()); }));
    addField(
        {"maxVelocity", "max-velocity", "velocity limit, empty for none (default 8 ft/s, 2.4 m/s)", "Velocity Limit:"},
        defaultVelocity(core::UnitSystem::Us), [this] { compute(); },
        rangeRules([this] { return core::inputranges::kVelocityLimit.in(units()); }, Empty::NoLimit));
    addField(
        {"maxLoss", "max-loss", "pressure loss limit per 100 ft or 100 m, empty for none (default none)",
         "Loss Limit:"},
        QString(), [this] { compute(); },
        rangeRules([this] { return core::inputranges::kLossLimit.in(units()); }, Empty::NoLimit));
    addGrid(QStringLiteral("sizes"), *sizes());
    setScreenOrder({u"units", u"pipeType", u"method", u"schedule"});
    setWideInputs({u"units", u"pipeType"});
    unitsChanged();
}

void WaterPipeSizingLogic::create()
{
    m_pipe.readTypes(database());
    m_pipe.readTypeSchedules(database());
    compute();
}

void WaterPipeSizingLogic::unitsChanged()
{
    const core::UnitSystem u = units();
    const bool si = u == core::UnitSystem::Si;
    Field& velocity = field(u"maxVelocity");
    if (u != m_shownUnits) {
        followDefault(field(u"flow"), si, kDefaultFlowUs, kDefaultFlowSi);
        followDefault(velocity, si, defaultVelocity(core::UnitSystem::Us), defaultVelocity(core::UnitSystem::Si));
    }
    m_shownUnits = u;
    field(u"flow").setUnit(si ? QStringLiteral("lpm") : QStringLiteral("gpm"));
    velocity.setUnit(si ? QStringLiteral("m/s") : QStringLiteral("ft/s"));
    field(u"maxLoss").setUnit(si ? QStringLiteral("kPa/100 m") : QStringLiteral("psi/100 ft"));
    ResultTableModel& grid = *sizes();
    grid.setHeader(0, si ? QStringLiteral("Nominal Size (mm)") : QStringLiteral("Nominal Size (inch)"));
    grid.setHeader(1, si ? QStringLiteral("Velocity (m/sec)") : QStringLiteral("Velocity (ft/sec)"));
    grid.setHeader(2, si ? QStringLiteral("Pressure Loss (kPa/100 m)") : QStringLiteral("Pressure Loss (psi/100 ft)"));
    compute();
}

WaterSizes sizeWaterPipes(const ScreenLogic& logic, const HwPipeLists& pipe, core::WaterMethod method,
                          core::UnitSystem units, double flow, const core::WaterLimits& limits)
{
    if (!pipe.typeAndScheduleChosen())
        return {};
    const auto [type, schedule] = pipe.typeScheduleKeys();
    const data::QueryResult read = logic.database().list(
        "SELECT size, MetricSize, ID, MetricID, hwr, COF FROM hw WHERE PipeType = ?1 AND type = ?2 ORDER BY ID",
        {type, schedule});
    if (!read.ok || read.rows.empty())
        return {};

    const bool si = units == core::UnitSystem::Si;
    const char* coefficientColumn = method == core::WaterMethod::HazenWilliams ? "hwr" : "COF";
    const core::Bounds coefficientBounds =
        method == core::WaterMethod::HazenWilliams ? core::pipebounds::kHazenC : core::pipebounds::kDarcyF;
    const std::string pipeName =
        pipe.types.currentText().toStdString() + ' ' + pipe.schedules.currentText().toStdString();
    std::vector<core::WaterPipe> candidates;
    for (const data::Record& row : read.rows) {
        // A row whose numbers the formula cannot take is noted as damage and shows no figures.
        const std::string rowName = pipeName + ' ' + data::fieldText(row, si ? "MetricSize" : "size");
        const bool sound = logic.plausibleNumbers(row, "hw", rowName,
                                                  {{coefficientColumn, coefficientColumn, coefficientBounds},
                                                   {"ID", "ID", core::pipebounds::kBoreIn},
                                                   {"MetricID", "MetricID", core::pipebounds::kBoreMm}});
        const double coefficient = sound ? data::fieldNumber(row, coefficientColumn) : std::nan("");
        candidates.push_back({coefficient, data::fieldNumber(row, "ID"), data::fieldNumber(row, "MetricID")});
    }
    const core::WaterSizing sized = core::sizeWater(method, units, candidates, flow, limits);

    WaterSizes out{true, {}, sized.pick};
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const data::Record& pipe = read.rows[i];
        const core::WaterSizingRow& r = sized.rows[i];
        const char* broken = r.overVelocity ? (r.overLoss ? "both" : "velocity") : (r.overLoss ? "loss" : "none");
        data::Record row;
        row.set("size", valueOf(pipe, si ? "MetricSize" : "size"));
        row.set("velo", r.velocity);
        row.set("loss", r.lossPer100);
        row.set("breaks", std::string(broken));
        out.rows.push_back(std::move(row));
    }
    return out;
}

void WaterPipeSizingLogic::compute()
{
    // Without figures until a sizing succeeds, so that none stays from inputs since changed.
    const bool hazenWilliams = method() == core::WaterMethod::HazenWilliams;
    setBasis(hazenWilliams ? QStringLiteral("hazen-williams") : QStringLiteral("darcy-weisbach"),
             (hazenWilliams ? QStringLiteral("Hazen-Williams") : QStringLiteral("Darcy-Weisbach"))
                 + QStringLiteral(" table rows at the design flow; smallest size within the limits"));
    if (!m_pipe.typeAndScheduleChosen())
        return showNothing(QStringLiteral("No pipe to size"));
    if (showInvalidField())
        return;
    const core::UnitSystem u = units();
    const bool si = u == core::UnitSystem::Si;
    const core::WaterMethod m = method();
    const double flow = *sizing::positiveNumber(field(u"flow").text());
    const core::WaterLimits limits{sizing::limitValue(field(u"maxVelocity").text()),
                                   sizing::limitValue(field(u"maxLoss").text())};
    WaterSizes sized = sizeWaterPipes(*this, m_pipe, m, u, flow, limits);
    if (!sized.ok)
        return showNothing(QStringLiteral("No pipe to size"));

    const QString flowText = numberText(flow) + u' ' + field(u"flow").unit();
    QStringList within;
    if (limits.maxVelocity)
        within << numberText(*limits.maxVelocity) + u' ' + field(u"maxVelocity").unit();
    if (limits.maxLossPer100)
        within << numberText(*limits.maxLossPer100) + u' ' + field(u"maxLoss").unit();
    const bool hw = m == core::WaterMethod::HazenWilliams;
    setBasis(hw ? QStringLiteral("hazen-williams") : QStringLiteral("darcy-weisbach"),
             (hw ? QStringLiteral("Hazen-Williams table rows at %1, C of each pipe from the database; ")
                 : QStringLiteral("Darcy-Weisbach table rows at %1, f of each pipe from the database; "))
                     .arg(flowText)
                 + (within.isEmpty() ? QStringLiteral("no limit set: the smallest size")
                                     : QStringLiteral("smallest size within ") + within.join(QStringLiteral(" and ")))
                 + (si ? QStringLiteral("; velocity is the mean velocity Q/A")
                       : QStringLiteral("; velocity is the mean velocity Q/A, 1.7 % above the design table's column "
                                        "(which divides by 2.4888)")
                             + (hw ? QString() : QStringLiteral("; loss at that velocity, 3.4 % above the table's"))));
    showSizes(std::move(sized.rows), sized.pick, QStringLiteral("No size of this pipe meets the limits"));
}

} // namespace velquin::logic
