#pragma once
// Base of every design-table screen's logic: title and layout state, the reference database,
// the screen's inputs and grids, the queue of modal messages the view shows one after the other,
// and the damage the reference data showed, told once.

#include "core/layoutstate.h"
#include "core/pipebounds.h"
#include "data/referencedatabase.h"
#include "logic/chartmodel.h"
#include "logic/screeninputs.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <initializer_list>
#include <string>
#include <vector>

namespace velquin::logic {

class ScreenLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString layoutState READ layoutState NOTIFY layoutStateChanged)
    Q_PROPERTY(bool tablet READ tablet NOTIFY layoutStateChanged)
    // Messages waiting to be shown; the first one is on screen until acknowledged.
    Q_PROPERTY(QStringList messages READ messages NOTIFY messagesChanged)
    // Some field holds a text the table cannot use: the grid does not show the table of the
    // texts as typed (it keeps the last one, or the one the screen's reading of the text gives).
    Q_PROPERTY(bool stale READ stale NOTIFY staleChanged)
    // The notice of damaged reference data ("" while none was seen); it is queued as a message
    // once, and replaces the selection prompts an empty list would raise.
    Q_PROPERTY(QString damage READ damage NOTIFY damageChanged)
    // The line under the table naming its equation and constants, and the section of the
    // basis-and-checks page that explains them.
    Q_PROPERTY(QString basis READ basis NOTIFY basisChanged)
    Q_PROPERTY(QString basisSection READ basisSection NOTIFY basisChanged)
    // The reference database file; the view gives the installed one before the creation steps.
    Q_PROPERTY(QString databaseFile READ databaseFileText WRITE setDatabaseFileText)
    // The chart of the screen's grid; none where a chart would add nothing to the table.
    Q_PROPERTY(velquin::logic::ChartModel* chart READ chart CONSTANT)
    // The inputs in the screen's order (screenOrder()) and the first result grid, as the generic
    // screens lay them out.
    Q_PROPERTY(QVariantList screenInputs READ screenInputObjects CONSTANT)
    Q_PROPERTY(velquin::logic::ResultTableModel* firstGrid READ firstGrid CONSTANT)
    // A second result grid and the caption line above it, where the table has one (else null).
    Q_PROPERTY(velquin::logic::ResultTableModel* secondGrid READ secondGrid CONSTANT)
    Q_PROPERTY(velquin::logic::GridCaption* secondGridCaption READ secondGridCaption CONSTANT)
    // The current values of the inputs shown, on one line in the screen's order ("Steel · 1/2 in ·
    // 5 gpm"), for the folded inputs a tap opens.
    Q_PROPERTY(QString inputSummary READ inputSummary NOTIFY inputSummaryChanged)

public:
    explicit ScreenLogic(QString title, QObject* parent = nullptr);

    QString title() const { return m_title; }
    // The layout state, and its name as the view and the shared values carry it.
    core::Layout layout() const { return m_layout; }
    QString layoutState() const;
    bool tablet() const { return core::isTablet(m_layout); }
    QStringList messages() const { return m_messages; }
    bool stale() const;
    QString damage() const { return m_damageNotice; }
    // Every distinct damage seen, in order (the command line names each).
    const std::vector<data::Damage>& damages() const { return m_damages; }
    QString basis() const { return m_basis; }
    QString basisSection() const { return m_basisSection; }

    // The reference database in the file given; with none given, no file (every read fails).
    // Damage its answers show is noted on this screen.
    data::ReferenceDatabase database() const;
    void setDatabaseFile(std::filesystem::path file) { m_databaseFile = std::move(file); }
    QString databaseFileText() const { return QString::fromStdString(m_databaseFile.string()); }
    void setDatabaseFileText(const QString& file) { m_databaseFile = file.toStdString(); }

    // Switches to a layout state and applies its texts; by name ("portraitPhone", ...) for the
    // view, where a name of no state is refused with a warning.
    void applyLayout(core::Layout layout);
    Q_INVOKABLE void applyLayoutState(const QString& state);
    // The screen's creation steps, run once its controls exist and it has been sized.
    Q_INVOKABLE virtual void create() {}
    // The message on screen was closed with OK.
    Q_INVOKABLE void acknowledgeMessage();
    // Queues what an action of the screen reports (a file saved or not), shown as every message
    // is, also while the reference data is damaged.
    void tell(const QString& text);

    // The choices and fields in the order the command line applies them, and the result grids.
    const std::vector<ScreenInput*>& inputs() const { return m_inputs; }
    // The same inputs in the order the screen shows them.
    const std::vector<ScreenInput*>& screenOrder() const { return m_screenOrder.empty() ? m_inputs : m_screenOrder; }
    const std::vector<Grid>& grids() const { return m_grids; }
    QVariantList screenInputObjects() const;
    QString inputSummary() const;
    ResultTableModel* firstGrid() const { return m_grids.empty() ? nullptr : m_grids.front().model; }
    ResultTableModel* secondGrid() const { return m_grids.size() > 1 ? m_grids[1].model : nullptr; }
    GridCaption* secondGridCaption() const { return m_grids.size() > 1 ? m_grids[1].caption : nullptr; }
    // Every input's value by its command-line option: a choice's entry as the command line
    // names it, a field's text.
    Q_INVOKABLE QVariantMap inputValues() const;
    // Sets the inputs named in values as the user would, in the screen's order, then again each
    // one a later input's step moved; options the screen lacks and entries it does not offer are
    // passed over.
    Q_INVOKABLE void applyInputValues(const QVariantMap& values);
    // What a restart and a saved calculation keep of the screen: the inputs by option, and
    // whatever else the user set on it (a screen adds its own under names no input has).
    // Applied as the user's own picks and typing, through the same cascade steps.
    Q_INVOKABLE virtual QVariantMap keptState() const { return inputValues(); }
    Q_INVOKABLE virtual void applyKeptState(const QVariantMap& state) { applyInputValues(state); }

    // Groups of command-line options that set one thing two ways; at most one of a group is given.
    const std::vector<QStringList>& exclusiveOptions() const { return m_exclusive; }
    // The input of that control name; a name the screen does not have is a programming error.
    Choice& choice(QStringView control) const;
    Field& field(QStringView control) const;
    ChartModel* chart() const { return m_chart; }
    // True when each field of a row read from table is a number within the range a pipe can
    // have (bounds: a bore, f, C or n, see core/pipebounds.h); each one that is not is noted as
    // damage of that row (rowName) and column. fields pairs the result field with its column.
    struct NumberField {
        const char* field;
        const char* column;
        core::Bounds bounds;
    };
    bool plausibleNumbers(const data::Record& row, const char* table, const std::string& rowName,
                          std::initializer_list<NumberField> fields) const;

    // What keeps the inputs as given from being used, for the command line's bad-usage exit
    // (a name the list does not hold); empty when nothing does.
    virtual QString inputError() const { return {}; }
    // Figures the screen computes beside its grids, by their json names (e.g. "total").
    virtual QVariantMap results() const { return {}; }
    // Figures a screen it links to takes as inputs, by command-line option (a total as "load").
    virtual QVariantMap carriedValues() const { return {}; }

signals:
    void titleChanged();
    void layoutStateChanged();
    void messagesChanged();
    void staleChanged();
    void damageChanged();
    void basisChanged();
    // An input's selection or text changed (by the user or by the screen's cascade).
    void inputsChanged();
    void inputSummaryChanged();

protected:
    void setTitle(const QString& title);
    // Queues a message; none while the reference data is damaged (the damage notice stands for
    // every prompt an empty list would raise).
    void showMessage(const QString& text);
    void noteDamage(const data::Damage& damage);
    void setBasis(const QString& section, const QString& text);
    // Called after the state changed; subclasses set their per-state titles and texts here.
    virtual void layoutStateApplied() {}

    // The screen's inputs and grids, made once in its constructor.
    Choice& addChoice(ScreenInput::Names names, RecordListModel& list, std::function<void()> step,
                      Choice::Repick repick = Choice::Repick::Runs, QStringList values = {});
    Field& addField(ScreenInput::Names names, QString text, std::function<void()> step, Field::Rules rules = {});
    void addGrid(QString name, ResultTableModel& model, GridCaption* caption = nullptr)
    {
        m_grids.push_back({std::move(name), &model, caption});
    }
    void addExclusiveOptions(QStringList options) { m_exclusive.push_back(std::move(options)); }
    // The screen shows its inputs in this order rather than the command line's: the controls
    // named first, the others after them in their own order. Names the screen lacks, or names
    // given twice, are a programming error.
    void setScreenOrder(std::initializer_list<QStringView> controls);
    // These inputs take a whole row where the screen sets inputs two to a row.
    void setWideInputs(std::initializer_list<QStringView> controls);
    // The chart of one of the grids, made once in the constructor.
    void addChart(ResultTableModel& grid, ChartPlan plan) { m_chart = new ChartModel(grid, std::move(plan), this); }

private:
    QString m_title;
    core::Layout m_layout = core::Layout::PortraitPhone;
    QStringList m_messages;
    QString m_damageNotice;
    std::vector<data::Damage> m_damages;
    QString m_basis;
    QString m_basisSection;
    std::filesystem::path m_databaseFile;
    std::vector<ScreenInput*> m_inputs;
    std::vector<ScreenInput*> m_screenOrder;
    std::vector<Grid> m_grids;
    std::vector<QStringList> m_exclusive;
    ChartModel* m_chart = nullptr;
};

} // namespace velquin::logic
