#pragma once
// Horizontal storm drains of table sd: full-flow capacity and the roof area served at six
// rainfall rates.

#include "logic/recordlistmodel.h"
#include "logic/resulttablemodel.h"
#include "logic/screenlogic.h"

namespace velquin::logic {

class StormDrainageHorizontalFlowLogic : public velquin::logic::ScreenLogic {
    Q_OBJECT
    Q_PROPERTY(velquin::logic::Choice* unitchh READ unitchhChoice CONSTANT)
    Q_PROPERTY(velquin::logic::Choice* mpitch READ mpitchChoice CONSTANT)
    Q_PROPERTY(velquin::logic::Choice* pipes1 READ pipes1Choice CONSTANT)
    Q_PROPERTY(velquin::logic::ResultTableModel* dgh READ dgh CONSTANT)
    Q_PROPERTY(velquin::logic::ResultTableModel* dgh1 READ dgh1 CONSTANT)

public:
    explicit StormDrainageHorizontalFlowLogic(QObject* parent = nullptr);

    RecordListModel* unitchh() const { return m_units; }
    RecordListModel* mpitch() const { return m_pitch; }
    RecordListModel* pipes1() const { return m_pipes; }
    ResultTableModel* dgh() const { return m_capacity; }
    ResultTableModel* dgh1() const { return m_areas; }
    Choice* unitchhChoice() const { return &choice(u"unitchh"); }
    Choice* mpitchChoice() const { return &choice(u"mpitch"); }
    Choice* pipes1Choice() const { return &choice(u"pipes1"); }
    // Caption of the roof-area grid, followed on screen by the area unit unitarea0.
    QString mtx() const { return m_areaCaption->text(); }
    QString unitarea0() const { return m_areaCaption->unit(); }

    void create() override;

    // Cascade steps.
    void changeunit1(); // unit-system setup: headers, area unit, slope list
    void openDB1();     // setup, then the material list
    void calculateHP();

protected:
    void layoutStateApplied() override;

private:
    RecordListModel* m_units;
    RecordListModel* m_pitch;
    RecordListModel* m_pipes;
    ResultTableModel* m_capacity;
    ResultTableModel* m_areas;
    GridCaption* m_areaCaption;
};

} // namespace velquin::logic
