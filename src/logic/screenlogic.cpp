/*
 * Keeps a screen's inputs in one list and passes their changes on as the screen's own signals. The
 * summary line, stale flag, saved values and restored values are all worked out from that list
 * when asked for, so no second copy has to be kept in step. Restoring goes through pick and edit,
 * so the cascade steps run as they do for a user. Reads of the reference data report damage back
 * here, where the first finding replaces the message queue and silences later prompts. Inputs must
 * be added before the screen order or wide rows are set, as those look controls up by name.
 */
#include "logic/screenlogic.h"

#include "core/numtext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace velquin::logic {

ScreenLogic::ScreenLogic(QString title, QObject* parent)
    : QObject(parent)
    , m_title(std::move(title))
{}

data::ReferenceDatabase ScreenLogic::database() const
{
    // Reading is const; what the answer shows about the data is this screen's to tell.
    auto* self = const_cast<ScreenLogic*>(this);
    // Each call builds a new database object on the file set at that moment. The callback holds a
    // bare pointer to this screen, so nothing that may still call it can outlive the screen.
    return data::ReferenceDatabase(m_databaseFile, [self](const data::Damage& d) { self->noteDamage(d); });
}

QString ScreenLogic::layoutState() const
{
    const std::string_view name = core::layoutName(m_layout);
    // A string_view need not end in a null character, so the size is passed along with the
    // pointer.
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

void ScreenLogic::applyLayout(core::Layout layout)
{
    const bool changed = layout != m_layout;
    m_layout = layout;
    // Runs even when the state is unchanged, so that applying the default portrait phone state for
    // the first time still sets its texts. The new state is stored before this, so an override
    // reads the current one.
    layoutStateApplied();
    if (changed)
        emit layoutStateChanged();
}

void ScreenLogic::applyLayoutState(const QString& state)
{
    const std::optional<core::Layout> layout = core::layoutNamed(state.toStdString());
    if (!layout) {
        qWarning("no layout state named \"%s\"", qPrintable(state));
        return;
    }
    applyLayout(*layout);
}

void ScreenLogic::acknowledgeMessage()
{
    if (m_messages.isEmpty())
        return;
    m_messages.removeFirst();
    emit messagesChanged();
}

Choice& ScreenLogic::addChoice(ScreenInput::Names names, RecordListModel& list, std::function<void()> step,
                               Choice::Repick repick, QStringList values)
{
    auto* choice = new Choice(std::move(names), list, std::move(step), repick, std::move(values), this);
    connect(&list, &RecordListModel::currentIndexChanged, this, &ScreenLogic::inputsChanged);
    connect(&list, &RecordListModel::currentIndexChanged, this, &ScreenLogic::inputSummaryChanged);
    // A refilled list can show another text under the same index, which the index signal alone
    // would not tell.
    connect(&list, &QAbstractItemModel::modelReset, this, &ScreenLogic::inputSummaryChanged);
    connect(choice, &Choice::unitChanged, this, &ScreenLogic::inputSummaryChanged);
    connect(choice, &ScreenInput::shownChanged, this, &ScreenLogic::inputSummaryChanged);
    // The order of the add calls is the order in which inputValues and applyInputValues go through
    // the inputs.
    m_inputs.push_back(choice);
    return *choice;
}

Field& ScreenLogic::addField(ScreenInput::Names names, QString text, std::function<void()> step, Field::Rules rules)
{
    auto* field = new Field(std::move(names), std::move(text), std::move(step), std::move(rules), this);
    connect(field, &Field::validityChanged, this, &ScreenLogic::staleChanged);
    connect(field, &Field::textChanged, this, &ScreenLogic::inputsChanged);
    connect(field, &Field::textChanged, this, &ScreenLogic::inputSummaryChanged);
    connect(field, &Field::unitChanged, this, &ScreenLogic::inputSummaryChanged);
    connect(field, &ScreenInput::shownChanged, this, &ScreenLogic::inputSummaryChanged);
    m_inputs.push_back(field);
    return *field;
}

QVariantList ScreenLogic::screenInputObjects() const
{
    QVariantList out;
    for (ScreenInput* input : screenOrder())
        out.append(QVariant::fromValue(static_cast<QObject*>(input)));
    return out;
}

QString ScreenLogic::inputSummary() const
{
    QStringList parts;
    for (const ScreenInput* input : screenOrder()) {
        // The unit system shows in the units of the values beside it.
        if (input->option() == QLatin1String("units") || !input->shown())
            continue;
        QString part;
        QString unit;
        if (const auto* choice = qobject_cast<const Choice*>(input)) {
            if (!choice->promptSelected())
                part = choice->list()->currentText();
            unit = choice->unit();
        } else if (const auto* field = qobject_cast<const Field*>(input)) {
            part = field->text();
            unit = field->unit();
        }
        // Trimmed before the test, so a field of blanks is left out whole and its unit never
        // stands alone.
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        // A text that already ends in its unit is not given it twice: "1/2 in" with unit "in"
        // stays as it is, while "5" with unit "gpm" becomes "5 gpm".
        if (!unit.isEmpty() && !part.endsWith(unit))
            part += QLatin1Char(' ') + unit;
        parts << part;
    }
    return parts.join(QStringLiteral(" \u00b7 "));
}

bool ScreenLogic::stale() const
{
    for (const ScreenInput* input : m_inputs) {
        if (const auto* field = qobject_cast<const Field*>(input); field && field->invalid())
            return true;
    }
    return false;
}

namespace {

// Finds an input by control name and type. One of the right name but the wrong type is passed
// over, so asking for a Field by a Choice's name ends in qFatal, which does not return. With
// ScreenInput as the type, either kind matches.
template <class Input>
Input& inputNamed(const std::vector<ScreenInput*>& inputs, QStringView control)
{
    for (ScreenInput* input : inputs) {
        if (input->control() == control) {
            if (auto* typed = qobject_cast<Input*>(input))
                return *typed;
        }
    }
    qFatal("screen has no %s named %s", Input::staticMetaObject.className(), qPrintable(control.toString()));
}

} // namespace

void ScreenLogic::setScreenOrder(std::initializer_list<QStringView> controls)
{
    std::vector<ScreenInput*> order;
    for (QStringView control : controls) {
        ScreenInput& input = inputNamed<ScreenInput>(m_inputs, control);
        if (std::find(order.begin(), order.end(), &input) != order.end())
            qFatal("screen order names %s twice", qPrintable(control.toString()));
        order.push_back(&input);
    }
    // With inputs a, b, c and only c named, the order becomes c, a, b. An input added after this
    // call would be missing from the screen's order, while m_inputs itself is left alone.
    for (ScreenInput* input : m_inputs) {
        if (std::find(order.begin(), order.end(), input) == order.end())
            order.push_back(input);
    }
    m_screenOrder = std::move(order);
}

void ScreenLogic::setWideInputs(std::initializer_list<QStringView> controls)
{
    for (QStringView control : controls)
        inputNamed<ScreenInput>(m_inputs, control).setWide(true);
}

Choice& ScreenLogic::choice(QStringView control) const
{
    return inputNamed<Choice>(m_inputs, control);
}

Field& ScreenLogic::field(QStringView control) const
{
    return inputNamed<Field>(m_inputs, control);
}

QVariantMap ScreenLogic::inputValues() const
{
    QVariantMap values;
    for (const ScreenInput* input : m_inputs) {
        if (const auto* c = qobject_cast<const Choice*>(input)) {
            const int index = c->list()->currentIndex();
            if (c->list()->hasCurrent())
                values.insert(c->option(), c->namedByText() ? c->list()->currentText() : c->offered().value(index));
        } else if (const auto* f = qobject_cast<const Field*>(input)) {
            values.insert(f->option(), f->text());
        }
    }
    return values;
}

void ScreenLogic::applyInputValues(const QVariantMap& values)
{
    // One input's value as the user would set it; false when it already shows it (or cannot).
    const auto apply = [&values](ScreenInput* input, bool always) {
        const auto given = values.constFind(input->option());
        if (given == values.constEnd())
            return false;
        const QString value = given->toString();
        if (auto* c = qobject_cast<Choice*>(input)) {
            const int index = c->indexOf(value);
            // The first round picks even the entry already selected, leaving it to the choice's
            // Repick whether the step runs again. The later rounds skip it, or they would never
            // settle.
            if (index < 0 || (!always && index == c->list()->currentIndex()))
                return false;
            c->pick(index);
            return true;
        }
        // A field is edited only when its text differs, in the first round too.
        if (auto* f = qobject_cast<Field*>(input); f && f->text() != value) {
            f->edit(value);
            return true;
        }
        return false;
    };
    for (ScreenInput* input : m_inputs)
        apply(input, true);
    // A later input's step may have moved an earlier one (a drain's slope picks the drain): those
    // are set again until every input shows its value, or nothing more changes.
    for (std::size_t pass = 0; pass < m_inputs.size(); ++pass) {
        bool changed = false;
        // apply stands before the || so that it runs for each input even after one has changed. If
        // B's step moved A from 1 to 3, this round sets A back to 1, and the next finds nothing to
        // do and stops. The pass limit ends the loop when two inputs keep moving each other.
        for (ScreenInput* input : m_inputs)
            changed = apply(input, false) || changed;
        if (!changed)
            break;
    }
}

void ScreenLogic::setBasis(const QString& section, const QString& text)
{
    if (section == m_basisSection && text == m_basis)
        return;
    m_basisSection = section;
    m_basis = text;
    emit basisChanged();
}

void ScreenLogic::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

void ScreenLogic::showMessage(const QString& text)
{
    // The notice stays set after the user closes its message, so prompts remain silenced from then
    // on.
    if (!m_damageNotice.isEmpty())
        return;
    m_messages.append(text);
    emit messagesChanged();
}

void ScreenLogic::tell(const QString& text)
{
    m_messages.append(text);
    emit messagesChanged();
}

void ScreenLogic::noteDamage(const data::Damage& damage)
{
    // Reading the same bad row again adds nothing.
    if (std::find(m_damages.begin(), m_damages.end(), damage) != m_damages.end())
        return;
    m_damages.push_back(damage);
    // Later findings are only recorded in the list. The notice keeps naming the first one.
    if (!m_damageNotice.isEmpty())
        return;
    m_damageNotice = QStringLiteral("The reference data is damaged: %1. Reinstall the app.")
                         .arg(QString::fromStdString(damage.where()));
    // Prompts raised before the damage showed were raised by it.
    m_messages = QStringList{m_damageNotice};
    emit damageChanged();
    emit messagesChanged();
}

bool ScreenLogic::plausibleNumbers(const data::Record& row, const char* table, const std::string& rowName,
                                   std::initializer_list<NumberField> fields) const
{
    // The loop goes on after a bad field, so one call notes each bad column of the row.
    bool ok = true;
    for (const NumberField& f : fields) {
        const double value = data::fieldNumber(row, f.field);
        if (f.bounds.holds(value))
            continue;
        ok = false;
        data::Damage d;
        d.kind = data::Damage::Kind::BadValue;
        d.file = database().file().string();
        d.table = table;
        d.row = rowName;
        d.column = f.column;
        const data::Value* v = row.find(f.field);
        // A missing field and a stored null both read as "NULL" in the message.
        const std::string shown = v && !std::holds_alternative<std::monostate>(*v) ? data::valueText(*v) : "NULL";
        // Splits the two messages: a finite positive value out of bounds is told the range, while
        // zero, negative, infinite or not-a-number values are told they are not a positive number.
        if (std::isfinite(value) && value > 0) {
            // Six digits name the figure: a stored 1e308 would otherwise print 309 of them.
            std::array<char, 32> digits{};
            // General format with six digits turns 1e308 into "1e+308", well within the buffer.
            // to_chars writes no terminating null, so the string is built from the start and end
            // pointers.
            const auto end =
                std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general, 6).ptr;
            const std::string brief(digits.data(), end);
            // An empty unit adds no stray space before the closing bracket. The pointer is read
            // without a check, so bounds without a unit need an empty string, not null.
            const std::string unit = *f.bounds.unit ? std::string(" ") + f.bounds.unit : std::string();
            d.message = "'" + brief + "' is outside the range a pipe can have (" + core::formatNumber(f.bounds.low)
                        + " to " + core::formatNumber(f.bounds.high) + unit + ")";
        } else {
            d.message = "'" + shown + "' is not a positive number";
        }
        const_cast<ScreenLogic*>(this)->noteDamage(d);
    }
    return ok;
}

} // namespace velquin::logic
