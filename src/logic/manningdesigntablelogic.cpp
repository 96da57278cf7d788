#include "logic/manningdesigntablelogic.h"

#include "core/drainage.h"
#include "logic/drainagecommon.h"

namespace velquin::logic {

namespace {

constexpr const char* kMaterialsSql = "SELECT DISTINCT material FROM manning";
constexpr const char* kTypesSql = "SELECT DISTINCT type FROM manning WHERE material = ?1";
constexpr const char* kPipesSiSql =
    "SELECT MetricSize AS NominalSize, COF, ID, MetricID FROM manning WHERE material = ?1 AND type = ?2";
constexpr const char* kPipesUsSql =
    "SELECT NominalSize, COF, ID, MetricID FROM manning WHERE material = ?1 AND type = ?2";

// Slope lists, entries shown by `label`: US inches of fall per foot as numbers (mpitch), SI
// metres per metre as the texts the screen lists (mpitch1).
std::vector<data::Record> mpitch()
{
    std::vector<data::Record> out;
    for (double p : {0.0625, 0.125, 0.25, 0.375, 0.5}) {
        data::Record r;
        r.set("label", p);
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<data::Record> mpitch1()
{
    std::vector<data::Record> out;
    for (const char* p : {"0.00521", "0.01042", "0.02083", "0.03125", "0.04167"}) {
        data::Record r;
        r.set("label", std::string(p));
        out.push_back(std::move(r));
    }
    return out;
}

const data::Value* selected(const RecordListModel& list, const char* field)
{
    return list.current() ? list.current()->find(field) : nullptr;
}

// Row panel captions, each padded to 20 characters, in grid column order.
const char* const kPanelCaptions[] = {
    "Nominal Size:", "Inside Diameter:", "Full Flow Velocity:", "Full Flow:", "Half Flow Velocity:", "Half Flow:"};

} // namespace

ManningDesignTableLogic::ManningDesignTableLogic(QObject* parent)
    : ScreenLogic(QStringLiteral("Manning Design Table"), parent)
    , m_units(new RecordListModel(QStringLiteral("label"), this))
    , m_pitch(new RecordListModel(QStringLiteral("label"), this))
    , m_material(new RecordListModel(QStringLiteral("material"), this))
    , m_type(new RecordListModel(QStringLiteral("type"), this))
    , m_results(new ResultTableModel({{"gc0", "NominalSize", {}},
                                      {"gc1", "ID", {}},
                                      {"gc2", "velo", {}},
                                      {"gc3", "flow", {}},
                                      {"gc4", "hvelo", {}},
                                      {"gc5", "hflow", {}}},
                                     this))
{
    m_units->setRecords(unitSystemEntries("label"), drainage::kOpeningUnitIndex);
    addChoice({"ddlUnits", "units", "unit system: si or us", "Unit System:"}, *m_units,
              [this] {
                  mopenDB();
                  mgettype();
                  calculatemanning();
              },
              Choice::Repick::Ignored, {"si", "us"});
    addChoice(
        {"dgPitch", "slope", "slope (pitch) as listed", "Slope:"}, *m_pitch, [this] { calculatemanning(); },
        Choice::Repick::Ignored);
    addChoice(
        {"dgMaterial", "material", "pipe material", "Pipe Material:"}, *m_material,
        [this] {
            mgettype();
            calculatemanning();
        },
        Choice::Repick::Ignored);
    addChoice(
        {"dgType", "type", "pipe type of the material", "Pipe Type:"}, *m_type, [this] { calculatemanning(); },
        Choice::Repick::Ignored);
    // The pipe first, as the summary line names it; the command line keeps its own order.
    setScreenOrder({u"ddlUnits", u"dgMaterial", u"dgType", u"dgPitch"});
    addGrid(QStringLiteral("results"), *m_results);
    // Flow against the inside diameter, whose header carries the unit in both systems.
    addChart(*m_results,
             {.xColumn = 1, .yColumns = {3, 5}, .x = {{}, 1}, .y = {QStringLiteral("Flow"), 3}, .detailColumns = {0}});
    setBasis(QStringLiteral("manning"), QStringLiteral("Manning, full pipe, n of each material from the database"));
}

void ManningDesignTableLogic::create()
{
    mopenDB();
    mgettype();
    calculatemanning();
}

void ManningDesignTableLogic::dgResultsPicked(int row)
{
    if (row < 0 || row >= m_results->rows())
        return;
    m_results->setSelectedRow(row);
    QString text;
    for (int c = 0; c < m_results->columns(); ++c)
        text += QString::fromUtf8(kPanelCaptions[c]).leftJustified(20) + m_results->cellText(row, c) + u'\n';
    if (text != m_result) {
        m_result = text;
        emit lblResultChanged();
    }
}

void ManningDesignTableLogic::changepitch()
{
    m_type->clear();
    m_results->clear();
    m_material->clear();
    m_pitch->clear();
    const bool si = m_units->currentIndex() == 0;
    m_pitch->setRecords(si ? mpitch1() : mpitch(), 0);
    static const char* const kSi[] = {"Nominal Size (mm)", "Inside Diameter(mm)",     "Full Flow Velocity(m/s)",
                                      "Full Flow (lpm)",   "Half Flow Velocity(m/s)", "Half Flow (lpm)"};
    static const char* const kUs[] = {"Nominal Size (inch)", "Inside Diameter(inch)",    "Full Flow Velocity(ft/s)",
                                      "Full Flow (gpm)",     "Half Flow Velocity(ft/s)", "Half Flow (gpm)"};
    for (int c = 0; c < m_results->columns(); ++c)
        m_results->setHeader(c, QString::fromUtf8(si ? kSi[c] : kUs[c]));
    m_results->clear();
}

void ManningDesignTableLogic::mopenDB()
{
    changepitch();
    m_material->setRecords(database().list(kMaterialsSql).rows, 0);
}

void ManningDesignTableLogic::mgettype()
{
    m_results->clear();
    const data::Value* material = selected(*m_material, "material");
    if (!material) {
        m_type->clear();
        return;
    }
    m_type->setRecords(database().list(kTypesSql, {*material}).rows, 0);
}

void ManningDesignTableLogic::calculatemanning()
{
    const data::Value* material = selected(*m_material, "material");
    const data::Value* type = selected(*m_type, "type");
    if (!material) {
        showMessage(QStringLiteral("Please select piping material"));
        return;
    }
    if (!type) {
        showMessage(QStringLiteral("Please select pipe type"));
        return;
    }
    if (!m_pitch->hasCurrent()) {
        showMessage(QStringLiteral("Please select pitch"));
        return;
    }
    const core::UnitSystem units = drainage::unitSystem(*m_units);
    const bool si = units == core::UnitSystem::Si;
    const double listed = data::fieldNumber(*m_pitch->current(), "label");
    const core::Slope pitch = si ? core::Slope::fromRatio(listed) : core::Slope::fromInchesPerFoot(listed);
    const auto pipes = database().list(si ? kPipesSiSql : kPipesUsSql, {*material, *type}).rows;

    std::vector<data::Record> rows;
    rows.reserve(pipes.size());
    for (const data::Record& pipe : pipes) {
        // Both unit systems compute with the inch diameter; SI rows show MetricID. A row whose
        // bore or n is no positive number shows "-" where those are needed.
        const double diameter = data::fieldNumber(pipe, "ID");
        const std::string rowName = m_material->currentText().toStdString() + ' ' + m_type->currentText().toStdString()
                                    + ' ' + data::fieldText(pipe, "NominalSize");
        const bool computable =
            plausibleNumbers(pipe, "manning", rowName,
                             {{"ID", "ID", core::pipebounds::kBoreIn}, {"COF", "COF", core::pipebounds::kManningN}});
        const bool shown =
            si ? plausibleNumbers(pipe, "manning", rowName, {{"MetricID", "MetricID", core::pipebounds::kBoreMm}})
               : diameter > 0;
        data::Record row;
        const data::Value* size = pipe.find("NominalSize");
        row.set("NominalSize", size ? *size : data::Value{});
        if (!shown)
            row.set("ID", data::Value{});
        else
            row.set("ID", si ? *pipe.find("MetricID") : data::Value(diameter));
        if (computable) {
            const core::ManningRow result = core::manningRow(diameter, data::fieldNumber(pipe, "COF"), pitch, units);
            row.set("velo", result.velocity);
            row.set("flow", result.flow);
            row.set("hvelo", result.velocity);
            row.set("hflow", result.halfFlow);
        } else {
            for (const char* field : {"velo", "flow", "hvelo", "hflow"})
                row.set(field, data::Value{});
        }
        rows.push_back(std::move(row));
    }
    m_results->setRows(std::move(rows));

    const QString current =
        QStringList{m_units->currentText(), m_material->currentText(), m_type->currentText(), m_pitch->currentText()}
            .join(QLatin1String(", "));
    if (current != m_current) {
        m_current = current;
        emit lblCurrentChanged();
    }
}

} // namespace velquin::logic
