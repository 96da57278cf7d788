#include "crosschecks.h"

#include "core/codesizing.h"
#include "core/darcyweisbach.h"
#include "core/drainage.h"
#include "core/fuelgas.h"
#include "core/hazenwilliams.h"
#include "core/hotwatermultiplier.h"
#include "core/numtext.h"
#include "core/pipeflow.h"
#include "core/pipevolume.h"
#include "core/rounding.h"
#include "core/scfmtoacfm.h"
#include "core/sizing.h"
#include "core/temperatureequivalencies.h"
#include "data/sqlite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <span>
#include <stdexcept>

namespace velquin::checks {

namespace {

using core::UnitSystem;

constexpr double kSevenTwentyFourths = 0.29167; // the listed fill ratio 7/24

const std::string kIfgc = "International Fuel Gas Code 2018, Table ";
const std::string kLeaders = "UPC leader table (IAPMO 2000, Table 10.2: pipes 7/24 full), as reproduced in "
                             "Texas A&M AgriLife B-6240, Rainwater Harvesting: System Planning";
const std::string kNist = "The defining conversion, as NIST SP 811 lists it (reproduced in published unit "
                          "conversion tables): ";
const std::string kScfmTable = "Engineering ToolBox, Vacuum and Measurement of Flow, SCFM to ACFM table";

double gasCapacity(double inlet, double drop, double idIn, double lengthFt)
{
    const auto rows = core::gasCapacityTable(UnitSystem::Us, core::Gas::Natural,
                                             core::gasPressuresShown(UnitSystem::Us, inlet, drop), idIn);
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [lengthFt](const core::GasCapacityRow& r) { return r.distance == lengthFt; });
    if (row == rows.end())
        throw std::logic_error("no gas table row at this length");
    return row->capacity;
}

double scfmFactor(double absoluteInHg, double temperatureF)
{
    const auto rows = core::scfmToAcfmRows();
    const auto row = std::find_if(rows.begin(), rows.end(), [absoluteInHg](const core::ScfmRow& r) {
        return std::fabs(r.absoluteInHg - absoluteInHg) < 1e-9;
    });
    const auto column = std::find(core::kAirTemperaturesF.begin(), core::kAirTemperaturesF.end(), temperatureF);
    if (row == rows.end() || column == core::kAirTemperaturesF.end())
        throw std::logic_error("no SCFM to ACFM cell");
    return row->factor[std::size_t(column - core::kAirTemperaturesF.begin())];
}

const core::TemperatureRow& temperatureRow(double fahrenheit)
{
    static const auto rows = core::temperatureEquivalencyRows();
    const auto row = std::find_if(rows.begin(), rows.end(), [fahrenheit](const core::TemperatureRow& r) {
        return std::fabs(r.fahrenheit - fahrenheit) < 1e-6;
    });
    if (row == rows.end())
        throw std::logic_error("no temperature row");
    return *row;
}

} // namespace

const std::vector<std::string>& checkedTables()
{
    static const std::vector<std::string> tables = [] {
        std::vector<std::string> names;
#define VELQUIN_TABLE(name, logic, screen, databaseTable, basisHeading, description, taskWords)                        \
    if (*basisHeading)                                                                                                 \
        names.emplace_back(name);
#include "logic/designtables.def"
#undef VELQUIN_TABLE
        return names;
    }();
    return tables;
}

std::vector<CrossCheck> crossChecks()
{
    std::vector<CrossCheck> c;

    // Hazen-Williams: the table's loss and its velocity with the constant 2.4888.
    const core::FlowRow hw1 = core::hazenWilliamsRowUs({100, 1.049, 26.64}, 10);
    c.push_back({"hazen-williams", "hw-1in-10gpm-loss", "1 in Sch 40 steel (1.049 in), C = 100, 10 gpm: loss", 5.04,
                 "psi/100 ft", "Law Supply friction loss chart, 1 in Sch 40 steel pipe, C = 100", hw1.pressureLoss, 2});
    c.push_back({"hazen-williams", "hw-1in-10gpm-velocity", "The same flow: mean velocity", 3.71, "ft/s",
                 "Law Supply friction loss chart, 1 in Sch 40 steel pipe", hw1.velocity, 2});
    c.push_back(
        {"hazen-williams", "hw-2in-100gpm", "2 in Sch 40 steel (2.067 in), C = 120, 100 gpm: loss", 9.41, "psi/100 ft",
         std::string(kNotConfirmed) + "quoted as the sprinkler-calculation example of 2 in Schedule 40 at C = 120",
         core::hazenWilliamsRowUs({120, 2.067, 52.50}, 100).pressureLoss, 2});

    // Darcy-Weisbach: the table is for water; Crane's fuel oil (SG 0.815) scales its loss.
    const double waterLoss = core::darcyWeisbachRowUs(0.023, 2.067, 120).pressureLoss;
    c.push_back({"darcy-weisbach", "dw-crane-oil",
                 "Fuel oil, SG 0.815, 2 US gal/s (120 gpm) in 100 ft of 2 in Sch 40 (2.067 in), f = 0.023", 9.65, "psi",
                 "Crane Technical Paper 410, example 7-13, as worked in the fluids library documentation",
                 waterLoss * 0.815, 2});

    // Manning design table.
    c.push_back({"manning", "manning-4in-quarter", "4.000 in bore at 1/4 in/ft, n = 0.013, full", 123.3, "gpm",
                 std::string(kNotConfirmed) + "quoted from Manning full-pipe capacity tables",
                 core::manningRow(4.0, 0.013, core::Slope::fromInchesPerFoot(0.25), UnitSystem::Us).flow, 1});

    // Horizontal storm drain at the codes' n.
    c.push_back({"storm-horizontal", "storm-6in-eighth", "6.000 in drain at 1/8 in/ft, roof area at 1 in/h", 21400,
                 "ft²",
                 "Uniform Plumbing Code, Appendix D, D 3 (Sizing by Roof Area): 6 in at 1/8 in/ft, 21,400 ft² at "
                 "1 in/h",
                 core::stormDrainRow(6.0, 0.015, core::Slope::fromInchesPerFoot(0.125), UnitSystem::Us).areas[0], 0});

    // The IPC's horizontal storm table across editions: 4 in at 1/8 in/ft.
    const double fourInchDrain =
        core::stormDrainRow(4.0, 0.015, core::Slope::fromInchesPerFoot(0.125), UnitSystem::Us).flow;
    c.push_back({"storm-horizontal", "ipc-2012-4in",
                 "4.000 in drain at 1/8 in/ft: flow (IPC 2012 Table 1106.3, 2,506 ft² at 3 in/h, gpm = 0.0104 R A)",
                 78.2, "gpm",
                 std::string(kNotConfirmed) + "IPC 2012 Table 1106.3, as quoted in a public plumbing forum thread",
                 fourInchDrain, 1});
    c.push_back({"storm-horizontal", "ipc-2021-4in",
                 "4.000 in drain at 1/8 in/ft: flow (IPC 2021 Table 1106.2, in gpm)", 115, "gpm",
                 std::string(kNotConfirmed) + "IPC 2021 Table 1106.2, as quoted in a public plumbing forum thread",
                 fourInchDrain, 1, 0});

    // Vertical leaders at 7/24 full.
    const std::pair<double, double> leaders[] = {{2, 23}, {3, 67}, {4, 144}, {5, 261}, {6, 424}, {8, 913}};
    for (const auto& [size, gpm] : leaders) {
        const std::string inches = std::to_string(int(size));
        c.push_back({"storm-stack", "leader-" + inches, inches + " in leader (" + inches + ".000 in bore), 7/24 full",
                     gpm, "gpm", kLeaders, core::stackFlow(size, kSevenTwentyFourths, UnitSystem::Us), 2, 0});
    }
    c.push_back({"storm-stack", "leader-4-area", "4 in leader, 7/24 full: roof area at 1 in/h", 13840, "ft²", kLeaders,
                 core::stormStackRow(4.0, kSevenTwentyFourths, UnitSystem::Us).areas[0], 0});

    // Sanitary stacks use the same capacity equation.
    for (const auto& [size, gpm] : {leaders[1], leaders[4]}) {
        const std::string inches = std::to_string(int(size));
        c.push_back({"stack-flow", "stack-" + inches, inches + " in stack (" + inches + ".000 in bore), 7/24 full", gpm,
                     "gpm", kLeaders, core::stackFlow(size, kSevenTwentyFourths, UnitSystem::Us), 2, 0});
    }

    // Fuel gas, natural gas in 1 in Schedule 40 (1.049 in) unless stated.
    c.push_back({"fuel-gas", "gas-low-3-10", "1 in, 10 ft, drop 3.0 in w.c. (low-pressure form)", 1790, "ft³/h",
                 kIfgc + "402.4(3)", gasCapacity(0.5, 3, 1.049, 10), 0});
    c.push_back({"fuel-gas", "gas-low-6-10", "1 in, 10 ft, drop 6.0 in w.c. (low-pressure form)", 2600, "ft³/h",
                 kIfgc + "402.4(4)", gasCapacity(0.5, 6, 1.049, 10), 0});
    c.push_back({"fuel-gas", "gas-half-03-10", "1/2 in (0.622 in), 10 ft, drop 0.3 in w.c.", 131, "ft³/h",
                 std::string(kNotConfirmed) + "quoted as NFPA 54 Table 6.2.1(a)", gasCapacity(0.5, 0.3, 0.622, 10), 0});
    c.push_back({"fuel-gas", "gas-2psi-10", "1 in, 10 ft, inlet 2 psi, drop 1 psi (high-pressure form)", 5560, "ft³/h",
                 kIfgc + "402.4(5)", gasCapacity(2, 1, 1.049, 10), 0});
    c.push_back({"fuel-gas", "gas-2psi-90", "1 in, 90 ft, inlet 2 psi, drop 1 psi", 1850, "ft³/h", kIfgc + "402.4(5)",
                 gasCapacity(2, 1, 1.049, 90), 0});
    c.push_back({"fuel-gas", "gas-5psi-10", "1 in, 10 ft, inlet 5 psi, drop 3.5 psi", 11800, "ft³/h",
                 kIfgc + "402.4(7)", gasCapacity(5, 3.5, 1.049, 10), 0});
    c.push_back({"fuel-gas", "gas-5psi-90", "1 in, 90 ft, inlet 5 psi, drop 3.5 psi", 3920, "ft³/h", kIfgc + "402.4(7)",
                 gasCapacity(5, 3.5, 1.049, 90), 0});

    // SCFM to ACFM.
    c.push_back({"scfm-acfm", "scfm-15-60", "15 in Hg vacuum (14.92 in Hg absolute), 60 °F: factor", 2.01, "",
                 kScfmTable, scfmFactor(14.92, 60), 2});
    c.push_back({"scfm-acfm", "scfm-20-60", "20 in Hg vacuum (9.92 in Hg absolute), 60 °F: factor", 3.02, "",
                 kScfmTable, scfmFactor(9.92, 60), 2});
    c.push_back({"scfm-acfm", "scfm-0-90", "0 in Hg vacuum (29.92 in Hg absolute), 90 °F: factor", 1.06, "", kScfmTable,
                 scfmFactor(29.92, 90), 2});
    c.push_back({"scfm-acfm", "scfm-atm-kpa", "The atmosphere, 29.92 in Hg, in kPa", 101.42, "kPa", kScfmTable,
                 core::scfmToAcfmRows().front().absoluteKPa, 2});
    c.push_back({"scfm-acfm", "scfm-20-at-25", "20 SCFM at 25 in Hg vacuum (4.92 in Hg absolute), 60 °F", 121.6, "ACFM",
                 "Dekker Vacuum Technologies, Inlet Volume Calculations, example 1", 20 * scfmFactor(4.92, 60), 1});

    // Hot-water mixing: the table's calculation on a grid whose cold-water rows start at 40 °F.
    double hotShare = std::numeric_limits<double>::quiet_NaN();
    const core::HotWaterGrid fromForty{core::kHotWaterUs.step, 40.0};
    for (const core::HotWaterRow& row : core::hotWaterMultiplierRows(140, fromForty)) {
        for (int k = 1; k <= core::kMixColumns; ++k) {
            if (row.coldTemp == 40 && core::mixTemperature(140, fromForty.step, k) == 110)
                hotShare = row.fraction[std::size_t(k - 1)].value_or(hotShare);
        }
    }
    c.push_back({"hot-water", "mix-40-140-110", "Cold 40 °F, hot 140 °F, mixed 110 °F: share of hot water", 0.70, "",
                 "Convertools, Hot Water Mixing Calculator reference values (1 gpm to 110 °F, 40 °F cold, 140 °F "
                 "hot: 70 % hot)",
                 hotShare, 2});

    // Temperature rows lie at whole °F + 0.3; the published figure is the defining equation's.
    const core::TemperatureRow& boiling = temperatureRow(212.3);
    // Pipe volume and water weight: 100 ft of Schedule 40 steel pipe, from its bore.
    const std::string kSteelPipeTable =
        "ASHRAE Guide 1958, Chapter 26, Table 1, Dimensions and Properties of Steel Pipe";
    c.push_back({"pipe-volume", "pv-2in-gal", "100 ft of 2 in Sch 40 steel (2.067 in): volume (0.174 gal per ft)", 17.4,
                 "gal", kSteelPipeTable, core::pipeContentUs(2.067, 100).volume, 2, 1});
    c.push_back({"pipe-volume", "pv-1in-gal", "100 ft of 1 in Sch 40 steel (1.049 in): volume (0.0449 gal per ft)",
                 4.49, "gal", kSteelPipeTable, core::pipeContentUs(1.049, 100).volume, 2});
    c.push_back({"pipe-volume", "pv-1in-lb",
                 "100 ft of 1 in Sch 40 steel (1.049 in): water weight (1345 lb/h of water at 1 ft/s, over 3600 ft)",
                 1345.0 / 36, "lb",
                 "Perry's Chemical Engineers' Handbook, Table 10-22, Properties of Steel Pipe, capacity at 1 ft/s",
                 core::pipeContentUs(1.049, 100).weight, 2});

    c.push_back({"temperatures", "temp-212.3-c", "212.3 °F (the row next to boiling) in °C", (212.3 - 32) / 1.8, "°C",
                 kNist + "t/°C = (t/°F - 32)/1.8", boiling.celsius, 1, 2});
    c.push_back({"temperatures", "temp-212.3-k", "212.3 °F in kelvin", (212.3 + 459.67) / 1.8, "K",
                 kNist + "T/K = (t/°F + 459.67)/1.8", boiling.kelvin, 1, 2});
    // Sizing on the codes' tables: the worked examples of the app's code pages, each computed
    // from the rows of the code table the example reads (as the reference data holds them).
    const std::string kDfuIpc = "IPC Table 709.1 values; example of the app's IPC fixture unit page";
    c.push_back({"fixture-units", "dfu-ipc-two-groups",
                 "Two bathroom groups (1.6 gal/flush) and a domestic kitchen sink with a disposer", 12, "DFU", kDfuIpc,
                 2 * 5.0 + 2.0, 0});
    c.push_back({"fixture-units", "dfu-upc-house",
                 "Lavatory, bathtub, 1.6 gal/flush gravity-tank water closet and domestic clothes washer", 9, "DFU",
                 "UPC Table 702.1 household values; example of the app's UPC fixture unit page", 1.0 + 2.0 + 3.0 + 3.0,
                 0});

    // A ten-storey stack of 16 DFU a floor: 3 in allows 72 DFU, 4 in 500 and 90 an interval.
    const std::vector<core::DrainSize> tallStack = {{3, 72, 20, {}, {}}, {4, 500, 90, {}, {}}};
    const core::DrainSizing stack = core::sizeDrain(tallStack, {160, 16, 0, {}, 0});
    c.push_back({"size-drain", "drain-ipc-tall-stack",
                 "Stack of more than 3 branch intervals, 160 DFU, 16 DFU an interval: size", 4, "in",
                 "IPC Table 710.1(2); example of the app's IPC drainage sizing page",
                 stack.pick >= 0 ? tallStack[std::size_t(stack.pick)].inches : std::nan(""), 0});
    const std::vector<core::DrainSize> horizontal = {{2.5, 14, {}, {}, 0}, {3, 35, {}, {}, 3}, {4, 216, {}, {}, {}}};
    const core::DrainSizing branch = core::sizeDrain(horizontal, {19, {}, 3, {}, 3});
    c.push_back({"size-drain", "drain-upc-branch", "UPC horizontal branch, 19 DFU with three water closets: size", 3,
                 "in", "UPC Table 703.2 and note 4; example of the app's UPC drainage sizing page",
                 branch.pick >= 0 ? horizontal[std::size_t(branch.pick)].inches : std::nan(""), 0});

    // A 4 in stack of 160 DFU: the 320 DFU row, 120 ft of vent.
    const std::vector<core::VentCell> fourInch = {{140, 2, 27}, {140, 2.5, 65}, {140, 3, 200}, {140, 4, 750},
                                                  {320, 2, 23}, {320, 2.5, 55}, {320, 3, 170}, {320, 4, 640}};
    const core::VentSizing vent = core::sizeStackVent(fourInch, 4, 160, 120);
    c.push_back({"size-vent", "vent-ipc-4in-160", "4 in stack, 160 DFU, vent stack 120 ft long: vent size", 3, "in",
                 "IPC Table 906.1; example of the app's IPC vent stack page",
                 vent.pick >= 0 ? vent.rows[std::size_t(vent.pick)].ventInches : std::nan(""), 0});

    // 130 WSFU between the rows for 120 and 140 WSFU.
    const std::vector<core::DemandRow> tanks = {{120, 48}, {140, 52.5}};
    const std::vector<core::DemandRow> valves = {{120, 73}, {140, 77}};
    const std::string kDemand = "IPC Table E103.3(3); example of the app's Demand Estimation page";
    c.push_back({"size-supply", "demand-130-tank", "130 WSFU, mainly flush tanks: demand", 50.3, "gpm", kDemand,
                 core::interpolateDemand(tanks, 130).flow, 2, 1});
    c.push_back({"size-supply", "demand-130-valve", "130 WSFU, mainly flush valves: demand", 75, "gpm", kDemand,
                 core::interpolateDemand(valves, 130).flow, 2, 0});
    return c;
}

namespace {

// Schedule 40 steel gas pipe (ng) and storm pipe (sd), nominal size and bore.
struct Candidate {
    const char* size;
    double bore;
};
const Candidate kGasSteel[] = {{"1/2", 0.622}, {"3/4", 0.824},   {"1", 1.049}, {"1 1/4", 1.380}, {"1 1/2", 1.610},
                               {"2", 2.067},   {"2 1/2", 2.469}, {"3", 3.068}, {"4", 4.026}};
const Candidate kStormSteel[] = {{"2", 2.067}, {"2 1/2", 2.469}, {"3", 3.068},   {"4", 4.026},  {"5", 5.047},
                                 {"6", 6.065}, {"8", 7.981},     {"10", 10.020}, {"12", 11.938}};
const Candidate kStormPvc[] = {{"2", 2.067}, {"3", 3.068},   {"4", 4.026},  {"6", 6.065},
                               {"8", 7.981}, {"10", 10.020}, {"12", 11.938}};

std::string sizeOf(std::span<const Candidate> candidates, int pick)
{
    return pick < 0 || std::size_t(pick) >= candidates.size() ? std::string("none")
                                                              : std::string(candidates[std::size_t(pick)].size);
}

// The longest length method at 60 ft, 0.5 in. w.c. drop, low pressure, natural gas, steel.
std::string gasPick(double load)
{
    std::vector<double> bores;
    for (const Candidate& c : kGasSteel)
        bores.push_back(c.bore);
    const core::GasSizing sized = core::sizeGas(UnitSystem::Us, core::Gas::Natural,
                                                core::gasPressuresShown(UnitSystem::Us, 0.5, 0.5), bores, load, 60);
    return sizeOf(kGasSteel, sized.pick);
}

std::vector<std::pair<std::string, std::string>> gasInputs(double load)
{
    return {{"drop", "0.5"}, {"length", "60"}, {"load", core::formatNumber(load)}};
}

std::vector<core::StormPipe> stormPipes(std::span<const Candidate> candidates)
{
    std::vector<core::StormPipe> pipes;
    for (const Candidate& c : candidates)
        pipes.push_back({c.bore, 0.015});
    return pipes;
}

} // namespace

std::vector<SizingCheck> sizingChecks()
{
    std::vector<SizingCheck> c;
    const std::string upc = "IAPMO code text, 1316.1.1 Longest Length Method (from NFPA 54 6.1.1), worked example "
                            "on Table 1316.2(1) (Schedule 40 metallic pipe, 0.5 in. w.c. drop; 60 ft to the most "
                            "remote outlet; gas of 1100 Btu/ft³), as published by UpCodes";
    // One example's outlets and sections: the case, its load in cfh and the size the source picks.
    struct GasCase {
        const char* text;
        double load;
        const char* size;
    };
    const auto addGas = [&c](const std::string& prefix, const std::string& label, const std::string& source,
                             std::initializer_list<GasCase> cases) {
        int n = 0;
        for (const GasCase& g : cases)
            c.push_back({prefix + std::to_string(++n), label + g.text, g.size, source, gasPick(g.load), "size-gas",
                         gasInputs(g.load)});
    };
    addGas("upc-gas-", "IAPMO example: ", upc,
           {{"Outlet A, 32 cfh", 32, "1/2"},
            {"Section 1 (A and B), 35 cfh", 35, "1/2"},
            {"Section 2 (A to C), 94 cfh", 94, "3/4"},
            {"Section 3 (A to D), 230 cfh", 230, "1"},
            {"Outlet B, 3 cfh", 3, "1/2"},
            {"Outlet C, 59 cfh", 59, "1/2"},
            {"Outlet D, 136 cfh", 136, "3/4"}});
    const std::string nfpa = "NFPA 54, Annex C, C.7.1 Example 1, Longest Length Method (Schedule 40 metallic "
                             "pipe, 0.5 in. w.c. drop, 60 ft, gas of 1000 Btu/ft³), as reproduced in a public copy";
    addGas("nfpa-gas-", "NFPA 54 C.7.1: ", nfpa,
           {{"Outlet A, 35 cfh", 35, "3/8"},
            {"Outlet B, 75 cfh", 75, "3/4"},
            {"Section 1 (A and B), 110 cfh", 110, "3/4"},
            {"Section 2 (C and D), 135 cfh", 135, "3/4"},
            {"Section 3 (A to D), 245 cfh", 245, "1"}});

    // Storm: the UPC's drain example on a 6.065 in steel bore, the leader table on a 4.026 in PVC bore.
    const auto drains = stormPipes(kStormSteel);
    c.push_back(
        {"storm-drain-21400",
         "Horizontal drain at 1/8 in/ft for 21,400 ft² at 1 in/h (steel Sch 40)",
         "6",
         "Uniform Plumbing Code, Appendix D, D 3: 6 in at 1/8 in/ft serves 21,400 ft² at 1 in/h",
         sizeOf(kStormSteel,
                core::sizeStormDrain(UnitSystem::Us, drains, core::Slope::fromInchesPerFoot(0.125), 1, 21400).pick),
         "size-storm",
         {{"material", "Steel Sch 40"}, {"slope", "1/8"}, {"rate", "1"}, {"area", "21400"}}});
    const auto leaders = stormPipes(kStormPvc);
    c.push_back({"storm-leader-13840",
                 "Leader 7/24 full for 13,840 ft² at 1 in/h (PVC DWV Sch 40)",
                 "4",
                 "UPC leader table (IAPMO 2000, Table 10.2: a 4 in leader serves 13,840 ft² at 1 in/h), as "
                 "reproduced in Texas A&M AgriLife B-6240",
                 sizeOf(kStormPvc, core::sizeStormLeader(UnitSystem::Us, leaders, kSevenTwentyFourths, 1, 13840).pick),
                 "size-storm",
                 {{"material", "PVC DWV Sch 40"}, {"fill-ratio", "7/24"}, {"rate", "1"}, {"area", "13840"}}});

    // Water: the velocity the sizing judges is the mean velocity, as published charts give it.
    const core::WaterPipe oneInch{120, 1.049, 26.64};
    const core::WaterSizing water =
        core::sizeWater(core::WaterMethod::HazenWilliams, UnitSystem::Us, {&oneInch, 1}, 10, {});
    c.push_back({"water-1in-10gpm", "10 gpm in 1 in Sch 40 steel (1.049 in): mean velocity", "3.71 ft/s",
                 "Law Supply friction loss chart, 1 in Sch 40 steel pipe",
                 formatFigure(water.rows[0].velocity, 2) + " ft/s"});
    return c;
}

std::vector<CodeTableDeparture> codeTableDepartures(const std::string& database)
{
    using data::SqliteConnection;
    SqliteConnection db(database, SqliteConnection::Mode::Immutable);
    const data::QueryResult rows =
        db.run("SELECT CodeTable, PipeType, InletPsi, PressureDrop, DropUnit, LengthFt, ID, Capacity FROM ngcap", {});
    if (!rows.ok || rows.rows.empty())
        throw std::runtime_error(database + ": no code capacities: " + rows.error);
    std::vector<CodeTableDeparture> out;
    std::map<std::string, std::size_t> index;
    for (const data::Record& r : rows.rows) {
        const std::string table = data::fieldText(r, "CodeTable");
        const bool high = data::fieldText(r, "DropUnit") == "psi";
        const double inlet = data::fieldNumber(r, "InletPsi");
        const double drop = data::fieldNumber(r, "PressureDrop");
        const core::GasPressures pressures = high ? core::GasPressures{inlet, 0, drop} : core::GasPressures{0, drop, 0};
        const double length = data::fieldNumber(r, "LengthFt");
        const double code = data::fieldNumber(r, "Capacity");
        const double equation =
            core::gasCapacityRow(UnitSystem::Us, core::Gas::Natural, pressures, data::fieldNumber(r, "ID"),
                                 core::gasTableRowAtOrAbove(UnitSystem::Us, length))
                .capacity;
        if (!std::isfinite(equation) || !(code > 0))
            throw std::runtime_error("code capacity " + table + " cannot be compared");
        const double percent = (equation - code) / code * 100;
        auto [at, added] = index.emplace(table, out.size());
        if (added) {
            CodeTableDeparture d;
            d.table = table;
            d.pipe = data::fieldText(r, "PipeType");
            d.pressure = high ? core::formatNumber(inlet) + " psi, " + core::formatNumber(drop) + " psi"
                              : "below 2 psi, " + core::formatNumber(drop) + " in. w.c.";
            d.firstFt = d.lastFt = length;
            d.lowestPercent = d.highestPercent = percent;
            out.push_back(d);
        }
        CodeTableDeparture& d = out[at->second];
        ++d.cells;
        d.above += equation > code;
        d.firstFt = std::min(d.firstFt, length);
        d.lastFt = std::max(d.lastFt, length);
        d.lowestPercent = std::min(d.lowestPercent, percent);
        d.highestPercent = std::max(d.highestPercent, percent);
    }
    return out;
}

bool confirmed(const CrossCheck& check)
{
    return check.source.rfind(kNotConfirmed, 0) != 0;
}

double differencePercent(const CrossCheck& check)
{
    return (check.app - check.published) / check.published * 100.0;
}

std::string formatFigure(double value, int decimals)
{
    if (!std::isfinite(value))
        return "-";
    const double scale = std::pow(10.0, decimals);
    const double rounded = core::roundHalfUp(std::fabs(value) * scale) / scale;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    const std::string digits = buffer;
    const std::size_t point = std::min(digits.find('.'), digits.size());
    std::string out = value < 0 && rounded != 0 ? "-" : "";
    for (std::size_t i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out + digits.substr(point);
}

} // namespace velquin::checks
