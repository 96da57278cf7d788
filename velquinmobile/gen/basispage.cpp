// Fills the basis-and-checks page body from its template.
//
//   basispage <body template> <output body> <reference database>
//
// Each design table the registry gives a section heading gets its section, with the table's
// text from the template, its description and basis line where the template has none, and its
// cross-checks, each figure computed by the calculation core (basisbody.h lists the markers).
// The build stops on a fault of the template or of the checks.

#include "basistables.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: basispage <body template> <output body> <reference database>\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot read the template");
        std::ostringstream text;
        text << in.rdbuf();
        const std::string body =
            velquin::checks::fillBasisBody(text.str(), velquin::checks::registryBasisTables(), argv[3]);
        const std::filesystem::path output = argv[2];
        const std::filesystem::path temporary = output.string() + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << body;
            if (!out.flush())
                throw std::runtime_error("cannot write " + temporary.string());
        }
        std::filesystem::rename(temporary, output);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
