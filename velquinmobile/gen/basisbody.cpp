#include "basisbody.h"

#include "crosschecks.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace velquin::checks {

namespace {

std::string escaped(const std::string& text)
{
    std::string out;
    for (const char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

std::string withUnit(const std::string& figure, const std::string& unit)
{
    return unit.empty() ? figure : figure + " " + escaped(unit);
}

std::string difference(const CrossCheck& check)
{
    const double percent = differencePercent(check);
    std::string text = formatFigure(percent, 1);
    if (text == "-0.0")
        text = "0.0";
    if (text.front() == '-')
        text = "\u2212" + text.substr(1);
    else if (text != "0.0")
        text = "+" + text;
    return text + " %";
}

std::string checkTable(const std::vector<CrossCheck>& checks)
{
    std::ostringstream out;
    out << "<div class=\"scroll\"><table class=\"checks\">\n"
           "<thead><tr><th>Published case</th><th class=\"n\">Published</th><th>Source</th>"
           "<th class=\"n\">App</th><th class=\"n\">Difference</th></tr></thead>\n<tbody>\n";
    for (const CrossCheck& check : checks) {
        const std::string notConfirmed = kNotConfirmed;
        const std::string source = confirmed(check) ? escaped(check.source)
                                                    : "<i>" + escaped(notConfirmed) + "</i>"
                                                          + escaped(check.source.substr(notConfirmed.size()))
                                                          + "; no public copy of it could be read";
        out << "<tr data-check=\"" << escaped(check.key) << "\"><td>" << escaped(check.caseText)
            << "</td><td class=\"n\">"
            << withUnit(formatFigure(check.published,
                                     check.publishedDecimals < 0 ? check.decimals : check.publishedDecimals),
                        check.unit)
            << "</td><td>" << source << "</td><td class=\"n\" data-app=\"" << escaped(check.key) << "\">"
            << withUnit(formatFigure(check.app, check.decimals), check.unit) << "</td><td class=\"n\">"
            << difference(check) << "</td></tr>\n";
    }
    out << "</tbody></table></div>";
    return out.str();
}

// The count of tables as prose writes it.
std::string countWord(std::size_t n)
{
    static const char* const words[] = {"no",       "one",      "two",      "three",   "four",    "five",
                                        "six",      "seven",    "eight",    "nine",    "ten",     "eleven",
                                        "twelve",   "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
                                        "eighteen", "nineteen", "twenty"};
    return n < std::size(words) ? words[n] : std::to_string(n);
}

// A nominal size or a figure as a number: "1 1/4" is 1.25, "3.71 ft/s" 3.71.
double sizeValue(const std::string& text)
{
    double whole = 0, numerator = 0, denominator = 0;
    if (std::sscanf(text.c_str(), "%lf %lf/%lf", &whole, &numerator, &denominator) == 3 && denominator > 0)
        return whole + numerator / denominator;
    if (std::sscanf(text.c_str(), "%lf/%lf", &numerator, &denominator) == 2 && denominator > 0)
        return numerator / denominator;
    return std::strtod(text.c_str(), nullptr);
}

std::string sizingTable(const std::vector<SizingCheck>& checks)
{
    std::ostringstream out;
    out << "<div class=\"scroll\"><table class=\"checks\">\n"
           "<thead><tr><th>Published case</th><th class=\"n\">Published</th><th>Source</th>"
           "<th class=\"n\">App</th><th>Agreement</th></tr></thead>\n<tbody>\n";
    for (const SizingCheck& check : checks) {
        const double published = sizeValue(check.published), app = sizeValue(check.app);
        const std::string agreement = check.app == check.published ? "same"
                                      : app > published            ? "larger (safe side)"
                                                                   : "smaller";
        out << "<tr data-check=\"" << escaped(check.key) << "\"><td>" << escaped(check.caseText)
            << "</td><td class=\"n\">" << escaped(check.published) << "</td><td>" << escaped(check.source)
            << "</td><td class=\"n\" data-app=\"" << escaped(check.key) << "\">" << escaped(check.app) << "</td><td>"
            << agreement << "</td></tr>\n";
    }
    out << "</tbody></table></div>";
    return out.str();
}

std::string signedPercent(double percent)
{
    std::string text = formatFigure(percent, 1);
    if (text == "-0.0" || text == "0.0")
        return "0.0 %";
    return (text.front() == '-' ? "\u2212" + text.substr(1) : "+" + text) + " %";
}

std::string departureTable(const std::vector<CodeTableDeparture>& departures)
{
    std::ostringstream out;
    out << "<div class=\"scroll\"><table class=\"checks\">\n"
           "<thead><tr><th>IFGC 2018 table</th><th>Pipe</th><th>Inlet, drop</th><th class=\"n\">Lengths read</th>"
           "<th class=\"n\">Cells</th><th class=\"n\">Equation above the code</th>"
           "<th class=\"n\">Equation against the code</th></tr></thead>\n<tbody>\n";
    for (const CodeTableDeparture& d : departures) {
        out << "<tr data-code-table=\"" << escaped(d.table) << "\"><td>" << escaped(d.table) << "</td><td>"
            << escaped(d.pipe) << "</td><td>" << escaped(d.pressure) << "</td><td class=\"n\">"
            << formatFigure(d.firstFt, 0) << "\u2013" << formatFigure(d.lastFt, 0) << " ft</td><td class=\"n\">"
            << d.cells << "</td><td class=\"n\">" << d.above << " of " << d.cells << "</td><td class=\"n\">"
            << signedPercent(d.lowestPercent) << " to " << signedPercent(d.highestPercent) << "</td></tr>\n";
    }
    out << "</tbody></table></div>";
    return out.str();
}

// Replaces the one marker with the html; the build stops when it is missing or repeated.
void replaceOnce(std::string& body, const std::string& marker, const std::string& html)
{
    const std::size_t at = body.find(marker);
    if (at == std::string::npos || body.find(marker, at + marker.size()) != std::string::npos)
        throw std::runtime_error("the page needs exactly one " + marker);
    body.replace(at, marker.size(), html);
}

std::string trimmed(const std::string& text)
{
    const auto space = [](unsigned char ch) { return std::isspace(ch) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), space);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), space).base();
    return first < last ? std::string(first, last) : std::string();
}

// The tables' own texts of the region between the two markers, by table name.
std::map<std::string, std::string> tableTexts(const std::string& region)
{
    const std::string open = "<!--table:";
    const std::string close = "-->";
    std::map<std::string, std::string> texts;
    std::size_t at = region.find(open);
    if (!trimmed(region.substr(0, at)).empty())
        throw std::runtime_error("text before the first <!--table:NAME--> of the tables");
    while (at != std::string::npos) {
        const std::size_t end = region.find(close, at);
        if (end == std::string::npos)
            throw std::runtime_error("unterminated table marker");
        const std::string name = region.substr(at + open.size(), end - at - open.size());
        const std::size_t next = region.find(open, end);
        const std::string text = trimmed(region.substr(end + close.size(), next - end - close.size()));
        if (!texts.emplace(name, text).second)
            throw std::runtime_error("two texts for the table " + name);
        at = next;
    }
    return texts;
}

// A table without a text of its own says what it computes and shows its screen's basis line.
std::string generatedText(const BasisTable& table)
{
    std::string description = table.description;
    if (!description.empty())
        description[0] = char(std::toupper(static_cast<unsigned char>(description[0])));
    return "<p>" + escaped(description) + ".</p>\n<div class=\"formula\">" + escaped(table.basis) + "</div>";
}

std::string sections(const std::vector<BasisTable>& tables, const std::map<std::string, std::string>& texts)
{
    std::map<std::string, std::vector<CrossCheck>> byTable;
    for (const CrossCheck& check : crossChecks()) {
        if (check.source.empty() || check.source == kNotConfirmed)
            throw std::runtime_error("a cross-check names no source: " + check.key);
        byTable[check.table].push_back(check);
    }
    const auto listed = [&tables](const std::string& name) {
        return std::any_of(tables.begin(), tables.end(), [&name](const BasisTable& t) { return t.name == name; });
    };
    for (const auto& [name, checks] : byTable) {
        if (!listed(name))
            throw std::runtime_error("checks of an unknown table: " + name);
    }
    for (const auto& [name, text] : texts) {
        if (!listed(name))
            throw std::runtime_error("a text for a table without a section: " + name);
    }
    std::string out;
    for (const BasisTable& table : tables) {
        const auto checks = byTable.find(table.name);
        if (checks == byTable.end())
            throw std::runtime_error("a checked table without checks: " + table.name);
        const auto text = texts.find(table.name);
        out += "<h2 id=\"" + escaped(table.name) + "\">" + escaped(table.heading) + "</h2>\n"
               + (text != texts.end() ? text->second : generatedText(table)) + "\n" + checkTable(checks->second)
               + "\n\n";
    }
    return out;
}

// One list entry for each <h2 id="..."> of the body, with its heading as it reads.
std::string navigation(const std::string& body)
{
    const std::string open = "<h2 id=\"";
    std::string out;
    for (std::size_t at = body.find(open); at != std::string::npos; at = body.find(open, at + 1)) {
        const std::size_t idEnd = body.find('"', at + open.size());
        const std::size_t textStart = body.find('>', idEnd);
        const std::size_t textEnd = body.find("</h2>", textStart);
        if (idEnd == std::string::npos || textStart == std::string::npos || textEnd == std::string::npos)
            throw std::runtime_error("unterminated section heading");
        out += "<li><a href=\"#" + body.substr(at + open.size(), idEnd - at - open.size()) + "\">"
               + body.substr(textStart + 1, textEnd - textStart - 1) + "</a></li>\n";
    }
    return trimmed(out);
}

} // namespace

std::string fillBasisBody(std::string body, const std::vector<BasisTable>& tables, const std::string& database)
{
    const std::string countMarker = "<!--count:checked-->";
    for (std::size_t at = body.find(countMarker); at != std::string::npos; at = body.find(countMarker, at))
        body.replace(at, countMarker.size(), countWord(tables.size()));

    const std::string open = "<!--tables-->";
    const std::string close = "<!--/tables-->";
    const std::size_t from = body.find(open);
    const std::size_t to = from == std::string::npos ? from : body.find(close, from);
    if (to == std::string::npos || body.find(open, from + 1) != std::string::npos
        || body.find(close, to + 1) != std::string::npos)
        throw std::runtime_error("the page needs exactly one " + open + " ... " + close);
    const auto texts = tableTexts(body.substr(from + open.size(), to - from - open.size()));
    body.replace(from, to + close.size() - from, trimmed(sections(tables, texts)));

    replaceOnce(body, "<!--sizing-->", sizingTable(sizingChecks()));
    replaceOnce(body, "<!--codetables-->", departureTable(codeTableDepartures(database)));
    replaceOnce(body, "<!--navigation-->", navigation(body));
    return body;
}

} // namespace velquin::checks
