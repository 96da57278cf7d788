// screenroutes: how the app's --route option opens each design table's screen, one a line in
// the registry's order: the screen's name, a tab and the route. Exit status 1, naming the
// screen, when no menu or link leads to one.
#include "logic/designtables.h"
#include "logic/menucatalog.h"

#include <QTextStream>

#include <algorithm>

int main()
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const std::vector<velquin::logic::ScreenRoute> routes = velquin::logic::screenRoutes();
    for (const velquin::logic::DesignTableInfo& table : velquin::logic::designTables()) {
        const auto route = std::find_if(routes.begin(), routes.end(),
                                        [&](const velquin::logic::ScreenRoute& r) { return r.screen == table.screen; });
        if (route == routes.end()) {
            err << "screenroutes: no route leads to " << table.screen << '\n';
            return 1;
        }
        out << table.screen << '\t' << route->labels.join(QLatin1Char('/')) << '\n';
    }
    return 0;
}
