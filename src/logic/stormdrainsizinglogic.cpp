#include "logic/stormdrainsizinglogic.h"

#include "core/numtext.h"
#include "core/rainfall.h"
#include "core/sizing.h"
#include "logic/drainagecommon.h"
#include "logic/inputrules.h"
#include "logic/readhelpers.h"

#include <cmath>

namespace velquin::logic {

namespace {

// The codes' leader tables are computed at 7/24 full; the storm tables' second slope.
constexpr int kLeaderFillIndex = 6;
constexpr int kDefaultSlopeIndex = 1;
const QString kRateAsTyped = QStringLiteral("Rate as typed");

// Roof area of a screen just opened.
const QString kDefaultAreaUs = QStringLiteral("2500");
const QString kDefaultAreaSi = QStringLiteral("250");

QString defaultRate(core::UnitSystem units)
{
    return units == core::UnitSystem::Si ? QStringLiteral("100") : QStringLiteral("4");
}

std::vector<data::Record> cityEntries()
{
    std::vector<data::Record> out;
    data::Record typed;
    typed.set("label", kRateAsTyped.toStdString());
    out.push_back(std::move(typed));
    for (const core::CityRainfall& c : core::cityRainfallRates()) {
        data::Record r;
        r.set("label", std::string(c.city) + ", " + c.state);
        r.set("in", c.inchesPerHour);
        r.set("mm", c.millimetresPerHour);
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace

StormDrainSizingLogic::StormDrainSizingLogic(QObject* parent)
    : SizingLogic(QStringLiteral("Size Storm Drain"),
                  {{"sz0", "NominalSize", QStringLiteral("Nominal Size")},
                   {"sz1", "ID", {}},
                   {"sz2", "flow", {}},
                   {"sz3", "area", {}},
                   {"sz4", "serves", QStringLiteral("Serves Roof")}},
                  parent)
{
    m_units.setRecords(unitSystemEntries("label"), 1);
    m_conduits.setRecords(sizing::labelEntries({"Vertical leader", "Horizontal drain"}), 0);
    m_ratios.setRecords(drainage::ratioA(), kLeaderFillIndex);
    m_cities.setRecords(cityEntries(), 0);
    addChoice({"units", "units", "unit system (default us)", "Unit System:"}, m_units, [this] { unitsChanged(); },
              Choice::Repick::Runs, {"si", "us"});
    addChoice({"conduit", "conduit", "a vertical leader or a horizontal drain (default leader)", "Conduit:"},
              m_conduits, [this] { setConduit(m_conduits.currentIndex()); }, Choice::Repick::Runs, {"leader", "drain"});
    addChoice({"material", "material", "pipe material", "Available Pipes:"}, m_materials, [this] { compute(); });
    addChoice({"fillRatio", "fill-ratio", "a leader's fill ratio as listed (default 7/24)", "Fill Ratio:"}, m_ratios,
              [this] { setConduit(0); });
    addChoice({"slope", "slope", "a drain's slope as listed (default 1/8 inch/ft, 1 %)", "Slope:"}, m_slopes,
              [this] { setConduit(1); });
    addChoice({"city", "city", "a city of the rainfall page, for its rate", "Rainfall Rate of:"}, m_cities,
              [this] { cityPicked(); });
    addField(
        {"rate", "rate", "rainfall rate, in/h or mm/h (default 4 in/h, 100 mm/h)", "Rainfall Rate:"},
        defaultRate(core::UnitSystem::Us), [this] { rateTyped(); },
        rangeRules([this] { return core::inputranges::kRainfall.in(units()); }));
    addField(
        {"area", "area", "roof area served, sq. ft or sq. m (default 2500 sq. ft, 250 sq. m)", "Roof Area:"},
        kDefaultAreaUs, [this] { compute(); }, rangeRules([this] { return core::inputranges::kRoofArea.in(units()); }));
    addGrid(QStringLiteral("sizes"), *sizes());
    addExclusiveOptions({QStringLiteral("fill-ratio"), QStringLiteral("slope")});
    setScreenOrder({u"units", u"material", u"conduit"});
    setWideInputs({u"units", u"material", u"city"});
    choice(u"slope").setShown(false);
    unitsChanged();
}

void StormDrainSizingLogic::create()
{
    m_materials.setRecords(drainage::readOfferedMaterials(database()), 0);
    compute();
}

void StormDrainSizingLogic::unitsChanged()
{
    const core::UnitSystem u = units();
    const bool si = u == core::UnitSystem::Si;
    m_slopes.setRecords(si ? drainage::pitchmetric() : drainage::pitchimperial(), kDefaultSlopeIndex);
    choice(u"slope").setCaption(si ? QStringLiteral("Slope (%):") : QStringLiteral("Slope (inch/ft):"));
    Field& rate = field(u"rate");
    if (m_cities.currentIndex() > 0)
        rate.setText(numberText(data::fieldNumber(*m_cities.current(), si ? "mm" : "in")));
    else if (u != m_shownUnits)
        followDefault(rate, si, defaultRate(core::UnitSystem::Us), defaultRate(core::UnitSystem::Si));
    if (u != m_shownUnits)
        followDefault(field(u"area"), si, kDefaultAreaUs, kDefaultAreaSi);
    m_shownUnits = u;
    rate.setUnit(si ? QStringLiteral("mm/h") : QStringLiteral("in/h"));
    field(u"area").setUnit(drainage::areaUnit(u));
    sizes()->setHeader(1, drainage::diameterHeader(u));
    sizes()->setHeader(2, drainage::flowHeader(u));
    compute();
}

void StormDrainSizingLogic::setConduit(int index)
{
    m_conduits.setCurrentIndex(index == 1 ? 1 : 0);
    if (const bool leader = index != 1; leader != m_leader) {
        m_leader = leader;
        choice(u"fillRatio").setShown(leader);
        choice(u"slope").setShown(!leader);
        emit conduitChanged();
    }
    compute();
}

void StormDrainSizingLogic::cityPicked()
{
    if (m_cities.currentIndex() > 0) {
        const bool si = units() == core::UnitSystem::Si;
        field(u"rate").setText(numberText(data::fieldNumber(*m_cities.current(), si ? "mm" : "in")));
    }
    compute();
}

void StormDrainSizingLogic::rateTyped()
{
    // A typed rate is no city's.
    m_cities.setCurrentIndex(0);
    compute();
}

void StormDrainSizingLogic::compute()
{
    // Without figures until a sizing succeeds, so that none stays from inputs since changed.
    if (leader())
        setBasis(QStringLiteral("storm-stack"),
                 QStringLiteral("vertical leader, Q = 27.88 r^(5/3) D^(8/3); roof area at the rainfall rate"));
    else
        setBasis(QStringLiteral("storm-horizontal"),
                 QStringLiteral("horizontal drain, Manning full flow; roof area at the rainfall rate"));
    if (!m_materials.hasCurrent())
        return showNothing(QStringLiteral("No pipe to size"));
    if (showInvalidField())
        return;
    const core::UnitSystem u = units();
    const bool si = u == core::UnitSystem::Si;
    const std::vector<data::Record> read =
        drainage::readSizes(database(), m_materials, drainage::SizeColumns::WithRoughness);
    if (read.empty() || !m_ratios.hasCurrent() || !m_slopes.hasCurrent())
        return showNothing(QStringLiteral("No pipe to size"));

    std::vector<core::StormPipe> pipes;
    for (const data::Record& row : read) {
        // A size whose numbers the formula cannot take is noted as damage and gives no figures.
        const drainage::SizeCheck check = drainage::checkSize(*this, row, m_materials, u,
                                                              leader() ? drainage::SizeColumns::WithoutRoughness
                                                                       : drainage::SizeColumns::WithRoughness);
        pipes.push_back(
            {check.computable ? data::fieldNumber(row, "ID") : std::nan(""), data::fieldNumber(row, "COF")});
    }
    const double rate = *sizing::positiveNumber(field(u"rate").text());
    const double roof = *sizing::positiveNumber(field(u"area").text());
    const QString rateText = numberText(rate) + u' ' + field(u"rate").unit();
    core::StormSizing sized;
    QString condition;
    if (leader()) {
        const double ratio = data::fieldNumber(*m_ratios.current(), "val");
        sized = core::sizeStormLeader(u, pipes, ratio, rate, roof);
        condition = QStringLiteral("at %1 full").arg(m_ratios.currentText());
        setBasis(QStringLiteral("storm-stack"),
                 QStringLiteral("vertical leader, Q = 27.88 r^(5/3) D^(8/3) at %1 full%2; roof area at %3")
                     .arg(m_ratios.currentText(),
                          m_ratios.currentIndex() == kLeaderFillIndex
                              ? QStringLiteral(" as in the codes' leader tables")
                              : QStringLiteral(", not the 7/24 of the codes' leader tables"),
                          rateText));
    } else {
        const double listed = data::fieldNumber(*m_slopes.current(), "val");
        const core::Slope slope = si ? core::Slope::fromPercent(listed) : core::Slope::fromInchesPerFoot(listed);
        sized = core::sizeStormDrain(u, pipes, slope, rate, roof);
        const QString slopeText = m_slopes.currentText() + (si ? QStringLiteral(" %") : QStringLiteral(" inch/ft"));
        condition = QStringLiteral("at %1").arg(slopeText);
        setBasis(QStringLiteral("storm-horizontal"),
                 QStringLiteral("horizontal drain, Manning full flow at %1, n of the material; roof area at %2")
                     .arg(slopeText, rateText));
    }
    sizes()->setHeader(3, QStringLiteral("Roof area at %1 (%2)").arg(rateText, drainage::areaUnit(u)));

    std::vector<data::Record> rows;
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        data::Record row = drainage::capacityRow(read[i], u);
        row.set("flow", sized.rows[i].flow);
        row.set("area", sized.rows[i].area);
        row.set("serves", std::string(sized.rows[i].passes ? "yes" : "no"));
        rows.push_back(std::move(row));
    }
    showSizes(std::move(rows), sized.pick, QStringLiteral("No size of this material serves the roof"), condition);
}

} // namespace velquin::logic
