#pragma once
// Vertical storm-water stacks of table sd: capacity at a fill ratio and the roof area served
// at six rainfall rates.

#include "logic/recordlistmodel.h"
#include "logic/resulttablemodel.h"
#include "logic/screenlogic.h"

namespace velquin::logic {

class StormDrainageStackFlowLogic : public velquin::logic::ScreenLogic {
    Q_OBJECT
    Q_PROPERTY(velquin::logic::Choice* unitch READ unitchChoice CONSTANT)
    Q_PROPERTY(velquin::logic::Choice* fillratio READ fillratioChoice CONSTANT)
    Q_PROPERTY(velquin::logic::Choice* pipes READ pipesChoice CONSTANT)
    Q_PROPERTY(velquin::logic::ResultTableModel* dg READ dg CONSTANT)
    Q_PROPERTY(velquin::logic::ResultTableModel* dg1 READ dg1 CONSTANT)

public:
    explicit StormDrainageStackFlowLogic(QObject* parent = nullptr);

    RecordListModel* unitch() const { return m_units; }
    RecordListModel* fillratio() const { return m_ratio; }
    RecordListModel* pipes() const { return m_pipes; }
    ResultTableModel* dg() const { return m_capacity; }
    ResultTableModel* dg1() const { return m_areas; }
    Choice* unitchChoice() const { return &choice(u"unitch"); }
    Choice* fillratioChoice() const { return &choice(u"fillratio"); }
    Choice* pipesChoice() const { return &choice(u"pipes"); }
    // Caption of the fill-ratio list (shorter in the landscape phone layout).
    QString lbSchedule() const { return choice(u"fillratio").caption(); }
    // The area unit after the roof-area grid's caption.
    QString unitarea() const { return m_areaCaption->unit(); }

    void create() override;

    // Cascade steps.
    void changeunit(); // unit-system setup: headers and area unit
    void openDB();     // setup, then the fill-ratio and material lists
    void calculateDW();

protected:
    void layoutStateApplied() override;

private:
    RecordListModel* m_units;
    RecordListModel* m_ratio;
    RecordListModel* m_pipes;
    ResultTableModel* m_capacity;
    ResultTableModel* m_areas;
    GridCaption* m_areaCaption;
};

} // namespace velquin::logic
