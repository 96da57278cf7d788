#pragma once
// Published cases each design table is checked against, with the figure the table's own
// calculation gives for the same inputs. The basis-and-checks page is generated from this list
// at build time, so the page always shows what the core computes.

#include <string>
#include <utility>
#include <vector>

namespace velquin::checks {

struct CrossCheck {
    std::string table;          // section of the page: the design table's command-line name
    std::string key;            // stable name of the case
    std::string caseText;       // the published case, in words
    double published = 0;       // the published figure
    std::string unit;           // unit of both figures
    std::string source;         // where the published figure was read; see kNotConfirmed
    double app = 0;             // the design table's figure for the same inputs
    int decimals = 0;           // decimals the page shows the app's figure with
    int publishedDecimals = -1; // those of the published figure when they differ
};

// A source that starts so names where the figure is quoted from without a public copy of it
// having been read.
inline constexpr const char* kNotConfirmed = "Not confirmed: ";
bool confirmed(const CrossCheck& check);

// The design tables with a section of published checks: those the registry gives a heading.
const std::vector<std::string>& checkedTables();

std::vector<CrossCheck> crossChecks();

// A published sizing example and what the sizing screens give for the same inputs.
struct SizingCheck {
    std::string key;       // stable name of the case
    std::string caseText;  // the published case, in words
    std::string published; // the size (or figure) the source gives
    std::string source;
    std::string app; // the size (or figure) the sizing gives
    // The sizing table and its command-line inputs that give app as the pick (none: a figure).
    std::string sizingTable = {};
    std::vector<std::pair<std::string, std::string>> inputs = {};
};
std::vector<SizingCheck> sizingChecks();

// The fuel gas design table's equation against one of the code's capacity tables read into the
// reference database: every cell, the equation's figure for the table's own bore.
struct CodeTableDeparture {
    std::string table;    // "402.4(5)"
    std::string pipe;     // pipe type as in ng
    std::string pressure; // "below 2 psi, 0.5 in. w.c." or "2 psi, 1 psi"
    double firstFt = 0, lastFt = 0;
    int cells = 0;
    int above = 0; // cells where the equation gives more than the code
    double lowestPercent = 0, highestPercent = 0;
};
// From the table ngcap of the reference database at that path; throws when it cannot be read.
std::vector<CodeTableDeparture> codeTableDepartures(const std::string& database);

// (app - published) / published in per cent.
double differencePercent(const CrossCheck& check);

// A figure as the page prints it: rounded half up to the decimals, thousands grouped with commas.
std::string formatFigure(double value, int decimals);

} // namespace velquin::checks
