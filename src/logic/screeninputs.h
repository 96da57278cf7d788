#pragma once
// The inputs and result grids of a design-table screen, each described once: the view binds its
// controls to them, the command-line tool derives its options from them, and tests drive them.
//
// A Choice is a drop-down (or a group of buttons) over a list: pick(i) is the user's choice and
// runs the screen's cascade step, select(i) is the screen's own and raises nothing. A Field is a
// text box: edit(text) is the user's typing and runs the step, setText(text) is the screen's.

#include "logic/recordlistmodel.h"
#include "logic/resulttablemodel.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace velquin::logic {

// What the choices and fields share: the control's name in the view, the command-line option,
// its help text and the caption shown beside the control.
class ScreenInput : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString control READ control CONSTANT)
    Q_PROPERTY(QString option READ option CONSTANT)
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)
    // "choice" or "field": which control the generic screen lays out for it.
    Q_PROPERTY(QString kind READ kind CONSTANT)
    // The names of the caption's label and of the unit's label in the view.
    Q_PROPERTY(QString captionControl READ captionControl CONSTANT)
    Q_PROPERTY(QString unitControl READ unitControl CONSTANT)
    // Where inputs stand two to a row, this one takes the whole row (a long list's entries).
    Q_PROPERTY(bool wide READ wide CONSTANT)
    // Whether the screen shows the input now: false for one that applies only while another
    // input holds some other value (a drain's slope while a leader is sized).
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    struct Names {
        QString control; // e.g. "ddlUnits"
        QString option;  // command-line name without dashes, e.g. "units"
        QString help;    // command-line help text
        QString caption = {};
        QString captionControl = {}; // e.g. "lblAvailPipe"; empty: the label has no name
        QString unitControl = {};    // e.g. "u1"; empty: the control's name and "Unit"
    };

    QString control() const { return m_names.control; }
    QString option() const { return m_names.option; }
    QString help() const { return m_names.help; }
    QString caption() const { return m_names.caption; }
    void setCaption(const QString& caption);
    virtual QString kind() const = 0;
    bool wide() const { return m_wide; }
    void setWide(bool wide) { m_wide = wide; }
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    QString captionControl() const { return m_names.captionControl; }
    QString unitControl() const
    {
        return m_names.unitControl.isEmpty() ? m_names.control + QStringLiteral("Unit") : m_names.unitControl;
    }

signals:
    void captionChanged();
    void shownChanged();

protected:
    ScreenInput(Names names, std::function<void()> step, QObject* parent);
    void runStep() const;

private:
    Names m_names;
    std::function<void()> m_step;
    bool m_wide = false;
    bool m_shown = true;
};

class Choice : public velquin::logic::ScreenInput {
    Q_OBJECT
    Q_PROPERTY(velquin::logic::RecordListModel* list READ list CONSTANT)
    // The unit shown beside the list, where the caption does not carry it (e.g. "Deg F").
    Q_PROPERTY(QString unit READ unit NOTIFY unitChanged)

public:
    // A pick of the entry already selected either runs the step again or is no change.
    enum class Repick { Runs, Ignored };

    // values, when given, names the entries on the command line in list order (e.g. "si", "us");
    // without them an entry is named by its shown text.
    Choice(Names names, RecordListModel& list, std::function<void()> step, Repick repick = Repick::Runs,
           QStringList values = {}, QObject* parent = nullptr);

    QString kind() const override { return QStringLiteral("choice"); }
    RecordListModel* list() const { return &m_list; }
    Q_INVOKABLE void pick(int index);
    void select(int index) { m_list.setCurrentIndex(index); }

    // The command line's names of the entries, and the index a name stands for (-1: none).
    // A prompt entry ("Select Temperature") is no choice: it is neither offered nor taken.
    bool namedByText() const { return m_values.isEmpty(); }
    QStringList offered() const;
    int indexOf(const QString& name) const;
    void setPrompt(const QString& text) { m_prompt = text; }
    bool promptSelected() const { return !m_prompt.isEmpty() && m_list.currentText() == m_prompt; }

    QString unit() const { return m_unit; }
    void setUnit(const QString& unit);

    // A list the command line only lists (`choices`): the value given under its option is a
    // field's (e.g. "--fixture NAME=COUNT" names an entry of the list and a count).
    bool listOnly() const { return m_listOnly; }
    void setListOnly(bool listOnly) { m_listOnly = listOnly; }

signals:
    void unitChanged();

private:
    bool m_listOnly = false;
    RecordListModel& m_list;
    Repick m_repick;
    QStringList m_values;
    QString m_unit;
    QString m_prompt;
};

// A rule answers for a text: empty when it holds, else what is needed (e.g. "a number").
using FieldRule = std::function<QString(const QString& text)>;
struct FieldRules {
    // The screen's: a text the table cannot use gets a hint (what is needed, in which unit).
    // The text is still read as the screen reads it.
    FieldRule usable = {};
    // The command line's: a value it refuses with "is not <need>".
    FieldRule strict = {};
};

class Field : public velquin::logic::ScreenInput {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString unit READ unit NOTIFY unitChanged)
    // The text is one the table cannot use; hint says what it needs. The grid keeps its last table.
    Q_PROPERTY(bool invalid READ invalid NOTIFY validityChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY validityChanged)

public:
    using Rules = FieldRules;

    Field(Names names, QString text, std::function<void()> step, Rules rules = {}, QObject* parent = nullptr);

    QString kind() const override { return QStringLiteral("field"); }
    QString text() const { return m_text; }
    QString unit() const { return m_unit; }
    bool invalid() const { return !m_hint.isEmpty(); }
    QString hint() const { return m_hint; }

    Q_INVOKABLE void edit(const QString& text);
    void setText(const QString& text);
    void setUnit(const QString& unit);

    // What the command line needs of a value that it refuses (empty: taken).
    QString refusal(const QString& value) const { return m_rules.strict ? m_rules.strict(value) : QString(); }
    // The option may be given more than once; the field's text is the values, one a line.
    bool repeatable() const { return m_repeatable; }
    void setRepeatable(bool repeatable) { m_repeatable = repeatable; }

signals:
    void textChanged();
    void unitChanged();
    void validityChanged();

private:
    void updateHint();

    QString m_text;
    QString m_unit;
    QString m_hint;
    Rules m_rules;
    bool m_repeatable = false;
};

// The line above a result grid: a caption and the unit that follows it ("Roof Area Coverage for
// the Stack in " and "sq. ft"), each shown by a label of that control name.
class GridCaption : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString control READ control CONSTANT)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString unitControl READ unitControl CONSTANT)
    Q_PROPERTY(QString unit READ unit NOTIFY changed)

public:
    GridCaption(QString control, QString unitControl, QObject* parent = nullptr);

    QString control() const { return m_control; }
    QString text() const { return m_text; }
    QString unitControl() const { return m_unitControl; }
    QString unit() const { return m_unit; }
    void setText(const QString& text);
    void setUnit(const QString& unit);

signals:
    void changed();

private:
    QString m_control;
    QString m_unitControl;
    QString m_text;
    QString m_unit;
};

// A result grid under its json name ("flow", "capacity", ...), with its columns' fields and
// headers as the model holds them, and the caption line the screen shows above it (null: none).
struct Grid {
    QString name;
    ResultTableModel* model;
    GridCaption* caption = nullptr;
};

} // namespace velquin::logic
