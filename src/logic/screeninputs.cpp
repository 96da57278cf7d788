#include "logic/screeninputs.h"

namespace velquin::logic {

ScreenInput::ScreenInput(Names names, std::function<void()> step, QObject* parent)
    : QObject(parent)
    , m_names(std::move(names))
    , m_step(std::move(step))
{
    setObjectName(m_names.control);
}

void ScreenInput::setCaption(const QString& caption)
{
    if (caption == m_names.caption)
        return;
    m_names.caption = caption;
    emit captionChanged();
}

void ScreenInput::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

void ScreenInput::runStep() const
{
    if (m_step)
        m_step();
}

Choice::Choice(Names names, RecordListModel& list, std::function<void()> step, Repick repick, QStringList values,
               QObject* parent)
    : ScreenInput(std::move(names), std::move(step), parent)
    , m_list(list)
    , m_repick(repick)
    , m_values(std::move(values))
{}

void Choice::pick(int index)
{
    if (m_repick == Repick::Ignored && (index < 0 || index >= m_list.count() || index == m_list.currentIndex()))
        return;
    m_list.setCurrentIndex(index);
    runStep();
}

QStringList Choice::offered() const
{
    if (!namedByText())
        return m_values;
    QStringList texts = m_list.texts();
    if (!m_prompt.isEmpty())
        texts.removeAll(m_prompt);
    return texts;
}

int Choice::indexOf(const QString& name) const
{
    if (!m_prompt.isEmpty() && name == m_prompt)
        return -1;
    return namedByText() ? m_list.indexOfText(name) : int(m_values.indexOf(name));
}

void Choice::setUnit(const QString& unit)
{
    if (unit == m_unit)
        return;
    m_unit = unit;
    emit unitChanged();
}

Field::Field(Names names, QString text, std::function<void()> step, Rules rules, QObject* parent)
    : ScreenInput(std::move(names), std::move(step), parent)
    , m_text(std::move(text))
    , m_rules(std::move(rules))
{
    updateHint();
}

void Field::edit(const QString& text)
{
    setText(text);
    runStep();
}

void Field::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    updateHint();
}

void Field::setUnit(const QString& unit)
{
    if (unit == m_unit)
        return;
    m_unit = unit;
    emit unitChanged();
    updateHint();
}

void Field::updateHint()
{
    QString hint;
    if (m_rules.usable) {
        hint = m_rules.usable(m_text);
        if (!hint.isEmpty() && !m_unit.isEmpty())
            hint = QStringLiteral("Needs %1, in %2").arg(hint, m_unit);
        else if (!hint.isEmpty())
            hint = QStringLiteral("Needs %1").arg(hint);
    }
    if (hint == m_hint)
        return;
    m_hint = hint;
    emit validityChanged();
}

GridCaption::GridCaption(QString control, QString unitControl, QObject* parent)
    : QObject(parent)
    , m_control(std::move(control))
    , m_unitControl(std::move(unitControl))
{}

void GridCaption::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit changed();
}

void GridCaption::setUnit(const QString& unit)
{
    if (unit == m_unit)
        return;
    m_unit = unit;
    emit changed();
}

} // namespace velquin::logic
