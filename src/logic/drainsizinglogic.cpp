#include "logic/drainsizinglogic.h"

#include "logic/ventsizinglogic.h"

#include "logic/codetablelogic.h"
#include "logic/inputrules.h"
#include "logic/readhelpers.h"

#include <cmath>

namespace velquin::logic {

namespace {

using core::DrainCheck;

const QStringList kParts = {"branch", "stack", "tall-stack", "building-drain"};
const QStringList kSlopes = {"1/16", "1/8", "1/4", "1/2"};
constexpr double kWaterClosetDrainInches = 3.0;

Field::Rules loadRules(Empty empty = Empty::Refused)
{
    return rangeRules([] { return core::inputranges::kDrainLoad; }, empty);
}

std::optional<double> optionalNumber(const data::Record& row, std::string_view column)
{
    const double v = data::fieldNumber(row, column);
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

std::optional<int> optionalCount(const data::Record& row, std::string_view column)
{
    const std::optional<double> v = optionalNumber(row, column);
    return v ? std::optional<int>(int(*v)) : std::nullopt;
}

QString checkText(DrainCheck check, const QString& cell)
{
    switch (check) {
    case DrainCheck::Passes:
        return QStringLiteral("carries");
    case DrainCheck::NoFigure:
        return cell == QLatin1String("design") ? QStringLiteral("by design") : QStringLiteral("not allowed");
    case DrainCheck::OverLoad:
        return QStringLiteral("over load");
    case DrainCheck::OverIntervalLoad:
        return QStringLiteral("over interval load");
    case DrainCheck::OverLength:
        return QStringLiteral("too long");
    case DrainCheck::WaterClosets:
        return QStringLiteral("water closets");
    case DrainCheck::BelowMinimum:
        return QStringLiteral("below minimum");
    }
    return {};
}

// The rows of one part of a code's drain table, by ascending size.
data::QueryResult drainRows(const ScreenLogic& logic, const QString& code, const QString& part, const QString& slope)
{
    return logic.database().query(
        "SELECT size, inches, dfu, cell, length, max_wc FROM drainload "
        "WHERE code = ?1 AND part = ?2 AND slope = ?3 ORDER BY inches",
        {data::Value(code.toStdString()), data::Value(part.toStdString()), data::Value(slope.toStdString())});
}

core::DrainSize drainSizeOf(const data::Record& row)
{
    return {data::fieldNumber(row, "inches"), optionalNumber(row, "dfu"), std::nullopt, optionalNumber(row, "length"),
            optionalCount(row, "max_wc")};
}

} // namespace

DrainSizingLogic::DrainSizingLogic(QObject* parent)
    : SizingLogic(QStringLiteral("Size Drain"),
                  {{"sd0", "size", QStringLiteral("Nominal Size (inch)")},
                   {"sd1", "max", QStringLiteral("Max. Load (DFU)")},
                   {"sd2", "interval", QStringLiteral("Max. per Interval (DFU)")},
                   {"sd3", "closets", QStringLiteral("Max. Water Closets")},
                   {"sd4", "check", QStringLiteral("Result")}},
                  parent)
{
    m_codes.setRecords(codetables::codeEntries(), 0);
    m_parts.setRecords(sizing::labelEntries({"Horizontal fixture branch", "Stack, 3 branch intervals or fewer",
                                             "Stack, more than 3 branch intervals", "Building drain or sewer"}),
                       0);
    m_slopes.setRecords(sizing::labelEntries({"1/16 in/ft", "1/8 in/ft", "1/4 in/ft", "1/2 in/ft"}), 2);
    addChoice(
        {"code", "code", "plumbing code (default ipc)", "Code:"}, m_codes, [this] { compute(); },
        Choice::Repick::Ignored, codetables::kCodeValues);
    addChoice(
        {"part", "part", "part of the drainage system (default branch)", "Part:"}, m_parts, [this] { compute(); },
        Choice::Repick::Ignored, kParts);
    addChoice(
        {"slope", "slope", "slope of a building drain or sewer, in/ft (default 1/4)", "Slope:"}, m_slopes,
        [this] { compute(); }, Choice::Repick::Ignored, kSlopes);
    addField(
        {"load", "load", "drainage fixture units carried (default 20)", "Load:"}, QStringLiteral("20"),
        [this] { compute(); }, loadRules())
        .setUnit(QStringLiteral("DFU"));
    addField(
        {"intervalLoad", "interval-load",
         "a taller stack's largest load into one branch interval, DFU (needed for tall-stack)", "Load per Interval:"},
        QString(), [this] { compute(); }, loadRules(Empty::NoLimit))
        .setUnit(QStringLiteral("DFU"));
    const Field::Rules count{codetables::countNeed, codetables::countNeed};
    addField(
        {"waterClosets", "water-closets", "water closets the drain serves (default 0)", "Water Closets:"},
        QStringLiteral("0"), [this] { compute(); }, count);
    addGrid(QStringLiteral("sizes"), *sizes());
    setWideInputs({u"code", u"part"});
    setBasis(QStringLiteral("size-drain"), codetables::drainBasis(QStringLiteral("IPC"), kParts.front()));
}

void DrainSizingLogic::compute()
{
    m_inputError.clear();
    if (showInvalidField())
        return;
    const QString code = codetables::codeKey(m_codes.currentIndex());
    const QString part = kParts.value(m_parts.currentIndex());
    const QString slope = kSlopes.value(m_slopes.currentIndex());
    const bool upc = code == QLatin1String("UPC");
    const bool tall = part == QLatin1String("tall-stack");
    const bool horizontal = part == QLatin1String("branch") || part == QLatin1String("building-drain");
    setBasis(QStringLiteral("size-drain"), codetables::drainBasis(code, part));

    const double load = *sizing::positiveNumber(field(u"load").text());
    const std::optional<double> interval = sizing::limitValue(field(u"intervalLoad").text());
    const int closets = *codetables::countValue(field(u"waterClosets").text());
    if (tall && !upc && !interval) {
        m_inputError = QStringLiteral("--interval-load: needed for a stack of more than 3 branch intervals");
        return showNothing(QStringLiteral("Load per Interval: needed for a stack of more than 3 branch intervals"));
    }
    if (interval && *interval > load) {
        m_inputError = QStringLiteral("--interval-load: above the stack's whole load");
        return showNothing(QStringLiteral("Load per Interval: above the stack's whole load"));
    }
    if (upc && part == QLatin1String("building-drain") && slope != QLatin1String("1/4"))
        return showNothing(QStringLiteral("UPC Table 703.2 gives horizontal loads at 1/4 in/ft; its notes for "
                                          "other slopes were not found in a readable copy"));

    const QString tablePart = upc ? (horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical")) : part;
    const QString tableSlope = upc ? (horizontal ? QStringLiteral("1/4") : QString())
                                   : (part == QLatin1String("building-drain") ? slope : QString());
    const data::QueryResult read = drainRows(*this, code, tablePart, tableSlope);
    if (!read.ok || read.rows.empty())
        return showNothing(QStringLiteral("No drain table"));
    std::vector<core::DrainSize> candidates;
    for (const data::Record& row : read.rows)
        candidates.push_back(drainSizeOf(row));
    if (tall && !upc) {
        const data::QueryResult perInterval = drainRows(*this, code, QStringLiteral("interval"), QString());
        for (core::DrainSize& c : candidates) {
            for (const data::Record& row : rowsOf(perInterval)) {
                if (data::fieldNumber(row, "inches") == c.inches)
                    c.maxIntervalLoad = optionalNumber(row, "dfu");
            }
        }
    }
    // The screen takes no length: a vertical drain's length limit is not checked (the basis says so).
    for (core::DrainSize& c : candidates)
        c.maxLength.reset();
    const core::DrainLoad asked{load, interval, closets, std::nullopt, closets > 0 ? kWaterClosetDrainInches : 0.0};
    const core::DrainSizing sized = core::sizeDrain(candidates, asked);

    std::vector<data::Record> rows;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const data::Record& source = read.rows[i];
        const core::DrainSize& c = candidates[i];
        data::Record row;
        row.set("size", valueOf(source, "size"));
        row.set("max", c.maxLoad ? data::Value(*c.maxLoad) : data::Value{});
        row.set("interval", c.maxIntervalLoad ? data::Value(*c.maxIntervalLoad) : data::Value{});
        row.set("closets", c.maxWaterClosets ? data::Value(std::int64_t(*c.maxWaterClosets)) : data::Value{});
        row.set("check",
                checkText(sized.rows[i], QString::fromStdString(data::fieldText(source, "cell"))).toStdString());
        rows.push_back(std::move(row));
    }
    showSizes(std::move(rows), sized.pick, QStringLiteral("No size in the table carries %1 DFU").arg(numberText(load)));
}

VentSizingLogic::VentSizingLogic(QObject* parent)
    : SizingLogic(QStringLiteral("Size Vent"),
                  {{"sv0", "size", QStringLiteral("Vent Size (inch)")},
                   {"sv1", "max", QStringLiteral("Max. Load (DFU)")},
                   {"sv2", "length", QStringLiteral("Max. Length (ft)")},
                   {"sv3", "check", QStringLiteral("Result")}},
                  parent)
{
    m_codes.setRecords(codetables::codeEntries(), 0);
    addChoice(
        {"code", "code", "plumbing code (default ipc)", "Code:"}, m_codes, [this] { readDrainSizes(); },
        Choice::Repick::Ignored, codetables::kCodeValues);
    addChoice(
        {"drainSize", "drain-size", "size of the stack or drain vented, inch", "Drain Size:"}, m_drainSizes,
        [this] { compute(); }, Choice::Repick::Ignored);
    addField(
        {"load", "load", "drainage fixture units vented (default 20)", "Load:"}, QStringLiteral("20"),
        [this] { compute(); }, loadRules())
        .setUnit(QStringLiteral("DFU"));
    addField(
        {"length", "length", "developed length of the vent, ft (default 50)", "Developed Length:"},
        QStringLiteral("50"), [this] { compute(); }, rangeRules([] { return core::inputranges::kDevelopedLength; }))
        .setUnit(QStringLiteral("ft"));
    const Field::Rules count{codetables::countNeed, codetables::countNeed};
    addField(
        {"waterClosets", "water-closets", "water closets on the drain vented (default 0)", "Water Closets:"},
        QStringLiteral("0"), [this] { compute(); }, count);
    addGrid(QStringLiteral("sizes"), *sizes());
    setWideInputs({u"code"});
    setBasis(QStringLiteral("size-vent"), codetables::ventBasis(QStringLiteral("IPC")));
}

void VentSizingLogic::readDrainSizes()
{
    const bool upc = m_codes.currentIndex() == 1;
    const QString previous = m_drainSizes.currentText();
    m_drainSizes.setRecords(
        rowsOf(upc ? database().list("SELECT size FROM drainload WHERE code = 'UPC' AND part = 'vertical' "
                                     "ORDER BY inches")
                   : database().list("SELECT DISTINCT stack AS size FROM ventlength WHERE code = 'IPC' "
                                     "ORDER BY stack_in")),
        0);
    // A size the other code's table also has stays chosen; a screen just opened starts at 4 in,
    // the usual stack.
    if (const int keep = m_drainSizes.indexOfText(previous.isEmpty() ? QStringLiteral("4") : previous); keep >= 0)
        m_drainSizes.setCurrentIndex(keep);
    compute();
}

void VentSizingLogic::compute()
{
    if (showInvalidField())
        return;
    if (!m_drainSizes.hasCurrent())
        return showNothing(QStringLiteral("No drain size"));
    const QString code = codetables::codeKey(m_codes.currentIndex());
    setBasis(QStringLiteral("size-vent"), codetables::ventBasis(code));
    const double load = *sizing::positiveNumber(field(u"load").text());
    const double length = *sizing::positiveNumber(field(u"length").text());
    if (code == QLatin1String("UPC"))
        computeUpcVent(load, length, *codetables::countValue(field(u"waterClosets").text()));
    else
        computeStackVent(load, length);
}

void VentSizingLogic::computeStackVent(double load, double length)
{
    const data::QueryResult read = database().query(
        "SELECT stack_in, dfu, vent, vent_in, length FROM ventlength WHERE code = 'IPC' AND stack = ?1 "
        "ORDER BY dfu, vent_in",
        {*m_drainSizes.current()->find("size")});
    if (!read.ok || read.rows.empty())
        return showNothing(QStringLiteral("No vent table"));
    std::vector<core::VentCell> cells;
    for (const data::Record& row : read.rows)
        cells.push_back(
            {data::fieldNumber(row, "dfu"), data::fieldNumber(row, "vent_in"), optionalNumber(row, "length")});
    const double stackInches = data::fieldNumber(read.rows.front(), "stack_in");
    const core::VentSizing sized = core::sizeStackVent(cells, stackInches, load, length);
    if (!sized.rowLoad)
        return showNothing(QStringLiteral("%1 DFU is beyond the table's rows for a %2 in stack (largest %3 DFU)")
                               .arg(numberText(load), m_drainSizes.currentText(), numberText(cells.back().load)));
    std::vector<data::Record> rows;
    bool unreadBelowPick = false;
    for (std::size_t i = 0; i < sized.rows.size(); ++i) {
        const core::VentCandidate& c = sized.rows[i];
        const auto source = std::find_if(read.rows.begin(), read.rows.end(), [&](const data::Record& r) {
            return data::fieldNumber(r, "dfu") == *sized.rowLoad && data::fieldNumber(r, "vent_in") == c.ventInches;
        });
        data::Record row;
        row.set("size", valueOf(*source, "vent"));
        row.set("max", *sized.rowLoad);
        row.set("length", c.maxLength ? data::Value(*c.maxLength) : data::Value{});
        const bool small = c.ventInches < core::smallestVentInches(stackInches);
        row.set("check", std::string(c.passes       ? "carries"
                                     : !c.maxLength ? "unread"
                                     : small        ? "under half the stack"
                                                    : "too short"));
        if (!c.maxLength && (sized.pick < 0 || int(i) < sized.pick))
            unreadBelowPick = true;
        rows.push_back(std::move(row));
    }
    QString none = QStringLiteral("No vent up to 8 in reaches %1 ft; the table's 10 and 12 in vents were not read")
                       .arg(numberText(length));
    showSizes(std::move(rows), sized.pick, none);
    if (unreadBelowPick)
        setBasis(QStringLiteral("size-vent"),
                 codetables::ventBasis(QStringLiteral("IPC"))
                     + QStringLiteral("; a cell of this row could not be read in the copy checked, so the next "
                                      "size that is read is taken"));
}

void VentSizingLogic::computeUpcVent(double load, double length, int waterClosets)
{
    const data::QueryResult read = drainRows(*this, QStringLiteral("UPC"), QStringLiteral("vent"), QString());
    if (!read.ok || read.rows.empty())
        return showNothing(QStringLiteral("No vent table"));
    const QString drain = m_drainSizes.currentText();
    double drainInches = 0;
    std::vector<core::DrainSize> candidates;
    for (const data::Record& row : read.rows) {
        candidates.push_back(drainSizeOf(row));
        if (QString::fromStdString(data::fieldText(row, "size")) == drain)
            drainInches = data::fieldNumber(row, "inches");
    }
    const core::DrainLoad asked{load, std::nullopt, waterClosets, length, core::smallestVentInches(drainInches)};
    const core::DrainSizing sized = core::sizeDrain(candidates, asked);
    std::vector<data::Record> rows;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        data::Record row;
        row.set("size", valueOf(read.rows[i], "size"));
        row.set("max", candidates[i].maxLoad ? data::Value(*candidates[i].maxLoad) : data::Value{});
        row.set("length", candidates[i].maxLength ? data::Value(*candidates[i].maxLength) : data::Value{});
        row.set("check", sized.rows[i] == DrainCheck::BelowMinimum ? std::string("under half the drain")
                                                                   : checkText(sized.rows[i], {}).toStdString());
        rows.push_back(std::move(row));
    }
    showSizes(std::move(rows), sized.pick,
              QStringLiteral("No vent up to 4 in carries %1 DFU over %2 ft; the larger sizes were not read")
                  .arg(numberText(load), numberText(length)));
}

} // namespace velquin::logic
