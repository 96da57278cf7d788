#pragma once
// The body of the basis-and-checks page, filled from its template: a section for each checked
// design table, the navigation over every section, and the tables of cross-checks, sizing
// examples and code-table departures, each figure computed by the calculation core.

#include <string>
#include <vector>

namespace velquin::checks {

// A design table with a section of its own, as the registry and its screen describe it.
struct BasisTable {
    std::string name;        // the section's id: the command-line name
    std::string heading;     // the section's heading
    std::string description; // what the table computes, from the registry
    std::string basis;       // the line under the screen's table: its equation and constants
};

// Fills the template body. Markers:
//   <!--count:checked-->  the number of checked tables in words (any number of times)
//   <!--tables-->...<!--/tables-->  once: the region of the tables' own texts, each opened by
//       <!--table:NAME-->; it becomes the tables' sections in the order of tables, each its
//       heading, its text (without one: its description and basis line) and its checks
//   <!--navigation-->  once: a list entry linking each section heading with an id, in order
//   <!--sizing-->, <!--codetables-->  once each: the sizing examples, the code-table departures
// Throws std::runtime_error naming the fault: a marker missing or repeated, a text of no listed
// table or given twice, a listed table without checks or checks of no listed table.
std::string fillBasisBody(std::string body, const std::vector<BasisTable>& tables, const std::string& database);

} // namespace velquin::checks
