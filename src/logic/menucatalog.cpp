#include "logic/menucatalog.h"

#include "core/layoutstate.h"

#include <algorithm>

namespace velquin::logic {

namespace {

const QString kInternet = QStringLiteral("fbInternet");
const QString kDocument = QStringLiteral("fbDocument");
const QString kTopic = QStringLiteral("fbIcon48");

MenuEntry page(const char* label, const char* path, const QString& icon = kInternet)
{
    return {QString::fromUtf8(label), icon, EntryKind::Page,
            QStringLiteral("velquinmobile/") + QString::fromUtf8(path)};
}

MenuEntry screen(const char* label, const char* name, const QString& icon = kDocument)
{
    return {QString::fromUtf8(label), icon, EntryKind::Screen, QString::fromUtf8(name)};
}

MenuEntry menu(const char* label, const char* name)
{
    return screen(label, name, kTopic);
}

std::vector<MenuInfo> buildMenus()
{
    const QString phone = QString::fromLatin1(core::layoutName(core::Layout::PortraitPhone).data());
    const QString state1 = QStringLiteral("State1");
    return {
        {kHomeScreen,
         QStringLiteral("ORLIX Velquin"),
         phone,
         {page("About ORLIX", "html/AboutORLIX.htm"),
          page("Preface", "html/PrefaceAcknowledgement.htm"),
          menu("Manning", "Manning"),
          menu("Hazen Williams", "HazenWilliams"),
          menu("Darcy-Weisbach", "DarcyWeisbach"),
          menu("Stack Drainage Systems", "Stacks"),
          menu("Domestic Cold Water", "DomesticColdWater"),
          menu("Domestic Hot Water", "DomesticHotWater"),
          menu("Storm Drainage", "StormDrainage"),
          menu("Vacuum", "Vacuum"),
          menu("Fuel Gas", "FuelGas"),
          menu("Appendix", "Appendix"),
          {QStringLiteral("Email Support"), QStringLiteral("fbMail"), EntryKind::Mail, {}}}},
        {QStringLiteral("Manning"),
         QStringLiteral("Manning"),
         phone,
         {page("Manning Formula", "Manning/ManningEquation.htm"),
          page("About Robert Manning", "Manning/RobertManning.htm"),
          page("Manning Friction Factors", "Manning/ManningFactor.htm"), screen("Design Table", "ManningDesignTable")}},
        {QStringLiteral("HazenWilliams"),
         QStringLiteral("Hazen Williams"),
         state1,
         {page("Hazen-Williams Formula", "Hazen-Williams/HazenWEquation.htm"),
          page("Hazen-Williams Coefficient", "Hazen-Williams/HazenWFactor.htm"),
          screen("Hazen-Williams Design Table", "HazenWilliamsDesignTable")}},
        {QStringLiteral("DarcyWeisbach"),
         QStringLiteral("Darcy-Weisbach"),
         phone,
         {page("Darcy-Weisbach Formula", "assets/Darcy/DarcyWEquation.htm"),
          page("About Darcy and Weisbach", "assets/Darcy/AboutDW.htm"),
          page("Density of Liquids", "assets/Darcy/DensityofLiquidsDW.htm"),
          screen("Darcy-Weisbach Design Table", "DarcyWeisbachDesignTable")}},
        {QStringLiteral("Stacks"),
         QStringLiteral("Stack Drainage Systems"),
         state1,
         {menu("Drainage Fixture Unit Values", "DrainageFixtureUnitValues"),
          menu("Drainage and Vent Pipe Sizing", "DrainageandVentPipeSizing"),
          menu("Vent Stack and Sump Vent Sizing", "VentStackandSumpVentSizing"),
          screen("Stack Flow Design Table", "StackFlowDesignTable"), screen("Fixture Units", "FixtureUnits"),
          screen("Size Drain", "SizeDrain"), screen("Size Vent", "SizeVent")}},
        {QStringLiteral("DomesticColdWater"),
         QStringLiteral("Domestic Cold Water"),
         phone,
         {page("About", "dcw/dcw.htm"), page("AWWA Standard", "dcw/c5awwa.html"),
          page("Tank Sizing", "dcw/TankSizing.html"), page("Demand Estimation", "dcw/DemandEstimation.html"),
          page("Roughness Coefficient", "dcw/Roughness_Coefficient.html"),
          screen("Pipe Volume and Water Weight", "PipeVolumeDesignTable"), screen("Size Water Supply", "SizeSupply")}},
        {QStringLiteral("DomesticHotWater"),
         QStringLiteral("Domestic Hot Water"),
         phone,
         {page("About", "DHW/AWater.htm", kTopic), page("Fixture Temperatures", "DHW/FTWater.htm"),
          page("Demand by Fixture", "DHW/FWater.htm"), page("Demand and Use", "DHW/DWater.htm"),
          page("Water Properties", "DHW/TWater.htm"), screen("Hot Water Multiplier", "DHWMultiplier")}},
        {QStringLiteral("StormDrainage"),
         QStringLiteral("Storm Drainage"),
         state1,
         {page("Roof Drains and Pipe Sizes", "assets/StormDrainage/drainsize.htm"),
          page("Gutters and Scuppers", "assets/StormDrainage/scupper.htm"),
          page("Rainfall Rate", "assets/StormDrainage/RainFallRates.html"),
          screen("Stack Flow", "StormDrainageStackFlow"), screen("Horizontal Flow", "StormDrainageHorizontalFlow")}},
        {QStringLiteral("Vacuum"),
         QStringLiteral("Vacuum"),
         state1,
         {page("About", "assets/Vacuum/vac.htm"), page("Pressure Conversion", "assets/Vacuum/PressureConversions.html"),
          screen("SCFM to ACFM", "VacuumSCFMtoACFM"), page("Sizing", "assets/Vacuum/Sizing.html"),
          page("Velocity, Flow and Friction Loss", "assets/Vacuum/Velocity.html")}},
        {QStringLiteral("FuelGas"),
         QStringLiteral("Fuel Gas"),
         state1,
         {page("Spitzglass Formula", "assets/FuelGas/SpitzEquation.htm"),
          page("Gas Properties", "assets/FuelGas/gasprop.htm"),
          page("Natural Gas and Propane Properties", "assets/FuelGas/ngprop.htm"),
          page("Fuel Demand", "assets/FuelGas/gasdemand.htm"), screen("Design Table", "FuleGasDesignTable")}},
        {QStringLiteral("Appendix"),
         QStringLiteral("Appendix"),
         state1,
         {page("System International", "assets/Appendix/Appendix1.html"),
          page("Weights and Measures", "assets/Appendix/Appendix2.html"),
          page("Distance Equivalents", "assets/Appendix/Appendix3.html"),
          page("Periodic Table", "assets/Appendix/Appendix4.html"),
          screen("Temperature Equivalencies", "AppendixTemperaureEquivalencies")}},
        {QStringLiteral("DrainageFixtureUnitValues"),
         QStringLiteral("Drainage Fixture Unit Values"),
         state1,
         {page("Uniform Plumbing Code", "assets/Stacks/DFUUPC.htm"),
          page("International Plumbing Code", "assets/Stacks/DFUIPC.htm"),
          page("National Standard Plumbing Code", "assets/Stacks/DFUNSPC.htm")}},
        {QStringLiteral("DrainageandVentPipeSizing"),
         QStringLiteral("Drainage and Vent Pipe Sizing"),
         state1,
         {page("Uniform Plumbing Code", "assets/Stacks/DSUPC.htm"),
          page("International Plumbing Code", "assets/Stacks/DSIPC.htm"),
          page("National Standard Plumbing Code", "assets/Stacks/DSNSPC.htm")}},
        {QStringLiteral("VentStackandSumpVentSizing"),
         QStringLiteral("Vent Stack and Sump Vent Sizing"),
         state1,
         {page("International Plumbing Code", "assets/Stacks/VSIPC.htm"),
          page("National Standard Plumbing Code", "assets/Stacks/VSNSPC.htm")}},
    };
}

} // namespace

const std::vector<MenuInfo>& menus()
{
    static const std::vector<MenuInfo> all = buildMenus();
    return all;
}

const MenuInfo* findMenu(const QString& name)
{
    for (const MenuInfo& m : menus()) {
        if (m.name == name)
            return &m;
    }
    return nullptr;
}

const MenuEntry* findEntry(const QString& menuName, const QString& label)
{
    const MenuInfo* m = findMenu(menuName);
    if (!m)
        return nullptr;
    for (const MenuEntry& e : m->entries) {
        if (e.label == label)
            return &e;
    }
    return nullptr;
}

const std::vector<ScreenLink>& screenLinks()
{
    // The design tables lead to the sizing screen of their own job.
    static const QString kSize = QStringLiteral("Size for a load\u2026");
    static const std::vector<ScreenLink> links{
        {QStringLiteral("HazenWilliamsDesignTable"),
         kSize,
         QStringLiteral("SizeWater"),
         {{"method", "hazen-williams"}}},
        {QStringLiteral("DarcyWeisbachDesignTable"),
         kSize,
         QStringLiteral("SizeWater"),
         {{"method", "darcy-weisbach"}}},
        {QStringLiteral("FuleGasDesignTable"), kSize, QStringLiteral("SizeGas"), {}},
        {QStringLiteral("StormDrainageStackFlow"),
         kSize,
         QStringLiteral("SizeStorm"),
         {{"conduit", "leader"}},
         {QStringLiteral("fill-ratio")}},
        {QStringLiteral("StormDrainageHorizontalFlow"),
         kSize,
         QStringLiteral("SizeStorm"),
         {{"conduit", "drain"}},
         {QStringLiteral("slope")}},
        {QStringLiteral("FixtureUnits"),
         QStringLiteral("Size a drain for this load\u2026"),
         QStringLiteral("SizeDrain"),
         {}},
    };
    return links;
}

const ScreenLink* findLink(const QString& from)
{
    for (const ScreenLink& link : screenLinks()) {
        if (link.from == from)
            return &link;
    }
    return nullptr;
}

namespace {

void collectRoutes(const QString& menu, const QStringList& labels, std::vector<ScreenRoute>& out)
{
    out.push_back({menu, labels});
    const MenuInfo* info = findMenu(menu);
    if (!info)
        return;
    for (const MenuEntry& entry : info->entries) {
        if (entry.kind == EntryKind::Screen)
            collectRoutes(entry.target, labels + QStringList{entry.label}, out);
    }
}

} // namespace

std::vector<ScreenRoute> screenRoutes()
{
    std::vector<ScreenRoute> routes;
    collectRoutes(kHomeScreen, {}, routes);
    const auto routeTo = [&routes](const QString& screen) {
        return std::find_if(routes.begin(), routes.end(), [&](const ScreenRoute& r) { return r.screen == screen; });
    };
    for (const ScreenLink& link : screenLinks()) {
        const auto from = routeTo(link.from);
        if (from != routes.end() && routeTo(link.target) == routes.end())
            routes.push_back({link.target, from->labels + QStringList{QStringLiteral("\u22ee"), link.label}});
    }
    return routes;
}

} // namespace velquin::logic
