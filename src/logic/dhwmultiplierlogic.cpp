#include "logic/dhwmultiplierlogic.h"

#include "core/hotwatermultiplier.h"
#include "core/numtext.h"
#include "logic/readhelpers.h"

#include <array>

namespace velquin::logic {

namespace {

const QString kPrompt = QStringLiteral("Select Temperature");

// Hot-water temperatures of each unit system; no SI entry corresponds to 170 °F.
constexpr std::array kImperialTemperatures = {110, 120, 130, 140, 150, 160, 170, 180};
constexpr std::array kMetricTemperatures = {43, 49, 54, 60, 66, 71, 82};

template <std::size_t N>
std::vector<data::Record> temperatureList(const std::array<int, N>& temperatures)
{
    std::vector<data::Record> entries;
    entries.push_back({{{"label", kPrompt.toStdString()}, {"data", std::int64_t(0)}}});
    for (int t : temperatures)
        entries.push_back({{{"label", std::int64_t(t)}, {"data", std::int64_t(t)}}});
    return entries;
}

std::vector<GridColumn> gridColumns()
{
    std::vector<GridColumn> columns{{"gc0", "tcw", "Cold Water Temp(F)"}};
    // Until a first table is computed the mixed-temperature columns are only numbered.
    for (int k = 1; k <= core::kMixColumns; ++k)
        columns.push_back(
            {QStringLiteral("gc%1").arg(k), QStringLiteral("p%1").arg(k), QStringLiteral("Mixed Temp %1").arg(k)});
    return columns;
}

} // namespace

struct DHWMultiplierLogic::Units {
    core::HotWaterGrid grid;
    QString coldHeader;
};

DHWMultiplierLogic::DHWMultiplierLogic(UnitButton initial, QObject* parent)
    : ScreenLogic(QStringLiteral("DHWMultiplier"), parent)
    , m_grid(gridColumns())
{
    m_buttons.setRecords(
        {{{{"label", std::string("SI (\u00b0C)")}}}, {{{"label", std::string("US customary (\u00b0F)")}}}},
        initial == UnitButton::Metric     ? 0
        : initial == UnitButton::Imperial ? 1
                                          : -1);
    connect(&m_buttons, &RecordListModel::currentIndexChanged, this, &DHWMultiplierLogic::unitButtonsChanged);
    // A click on a radio button, also on the one already selected, sets up the unit system.
    addChoice({"radiogroup1", "units", "unit system: si (deg C) or us (deg F, the default)"}, m_buttons,
              [this] { changeunit(); }, Choice::Repick::Runs, {"si", "us"});
    addChoice(
        {"cboHotWaterSystem", "temperature", "hot-water system temperature, an entry of the list", {}, {}, "tunit"},
        m_list, [this] { changeunit1(); }, Choice::Repick::Ignored)
        .setPrompt(kPrompt);
    addGrid(QStringLiteral("results"), m_grid);
    // One line per cold-water temperature, against the mixed temperatures heading the columns.
    ChartPlan chart{.series = ChartPlan::Series::Rows,
                    .xColumn = 0,
                    .x = {QStringLiteral("Mixed Temp"), 0},
                    .y = {QStringLiteral("Multiplier"), -1}};
    for (int k = 1; k <= core::kMixColumns; ++k)
        chart.yColumns.push_back(k);
    addChart(m_grid, std::move(chart));
    setBasis(QStringLiteral("hot-water"),
             QStringLiteral("Heat balance, hot share = (Tmix - Tcold) / (Thot - Tcold), equal specific heats"));
    layoutStateApplied();
}

void DHWMultiplierLogic::create()
{
    init();
    changeunit();
}

void DHWMultiplierLogic::init()
{
    // The shared values are re-read by the view; the list's selection is made here.
    m_list.setCurrentIndex(0);
}

void DHWMultiplierLogic::changeunit()
{
    m_grid.clear();
    if (siUnits())
        m_list.setRecords(temperatureList(kMetricTemperatures), 0);
    else
        m_list.setRecords(temperatureList(kImperialTemperatures), 0);
    const QString unit = siUnits() ? QStringLiteral("Deg C") : QStringLiteral("Deg F");
    if (unit != m_tunit) {
        m_tunit = unit;
        cboHotWaterSystemChoice()->setUnit(unit);
        emit tunitChanged();
    }
    if (siUnits())
        getsidata();
    else
        getimperialdata();
}

void DHWMultiplierLogic::changeunit1()
{
    const int index = m_list.currentIndex();
    if (siUnits()) {
        if (index > 0)
            getsidata();
    } else if (index != 0) {
        getimperialdata();
    }
}

void DHWMultiplierLogic::getsidata()
{
    tableRoutine({core::kHotWaterSi, QStringLiteral("Cold Water Temp(C)")});
}

void DHWMultiplierLogic::getimperialdata()
{
    tableRoutine({core::kHotWaterUs, QStringLiteral("Cold Water Temp(F)")});
}

void DHWMultiplierLogic::tableRoutine(const Units& units)
{
    m_grid.setHeader(0, units.coldHeader);
    // The prompt (or nothing) selected: the grid and the other headers stay as they were.
    if (m_list.currentIndex() < 1)
        return;
    const double hot = data::fieldNumber(*m_list.current(), "data");
    for (int k = 1; k <= core::kMixColumns; ++k)
        m_grid.setHeader(k, numberText(core::mixTemperature(hot, units.grid.step, k)));

    std::vector<data::Record> rows;
    for (const core::HotWaterRow& r : core::hotWaterMultiplierRows(hot, units.grid)) {
        data::Record record;
        record.set("tcw", std::int64_t(r.coldTemp));
        for (int k = 1; k <= core::kMixColumns; ++k) {
            const auto& fraction = r.fraction[std::size_t(k - 1)];
            record.set(m_grid.column(k).field.toStdString(),
                       fraction ? data::Value(*fraction) : data::Value(std::string(core::kNoValue)));
        }
        rows.push_back(std::move(record));
    }
    m_grid.setRows(std::move(rows));
}

void DHWMultiplierLogic::layoutStateApplied()
{
    const QString caption = tablet() ? QStringLiteral("Hot Water System:") : QStringLiteral("Hot Water:");
    if (caption != m_caption) {
        m_caption = caption;
        cboHotWaterSystemChoice()->setCaption(caption);
        emit hotWaterCaptionChanged();
    }
}

} // namespace velquin::logic
