#pragma once
// SizeWater: every size of one pipe type and schedule of hw at a design flow, with its velocity
// and friction loss by Hazen-Williams or Darcy-Weisbach as those design tables compute them,
// the limit it breaks, and the smallest size within the velocity and loss limits marked.

#include "core/pipeflow.h"
#include "core/sizing.h"
#include "logic/hwpipelists.h"
#include "logic/sizinglogic.h"

namespace velquin::logic {

// The water sizing screens pick a pipe type of hw and one of its options or schedules over all its
// sizes (HwPipeLists::readTypeSchedules), the schedules' records carrying the field "type".
inline const QString kWaterScheduleField = QStringLiteral("type");

// Every size of the chosen pipe type and schedule, sized for flow: the grid's rows (size,
// velocity, loss, limit broken) and the pick. A row whose numbers the formula cannot take is
// noted as damage and passes no limit. ok is false when no size could be read.
struct WaterSizes {
    bool ok = false;
    std::vector<data::Record> rows;
    int pick = -1;
};
WaterSizes sizeWaterPipes(const ScreenLogic& logic, const HwPipeLists& pipe, core::WaterMethod method,
                          core::UnitSystem units, double flow, const core::WaterLimits& limits);

class WaterPipeSizingLogic : public velquin::logic::SizingLogic {
    Q_OBJECT
    Q_PROPERTY(velquin::logic::Choice* method READ methodChoice CONSTANT)
    Q_PROPERTY(velquin::logic::Choice* units READ unitsChoice CONSTANT)
    Q_PROPERTY(velquin::logic::Choice* pipeType READ pipeTypeChoice CONSTANT)
    Q_PROPERTY(velquin::logic::Choice* schedule READ scheduleChoice CONSTANT)
    Q_PROPERTY(velquin::logic::Field* flow READ flowField CONSTANT)
    Q_PROPERTY(velquin::logic::Field* maxVelocity READ maxVelocityField CONSTANT)
    Q_PROPERTY(velquin::logic::Field* maxLoss READ maxLossField CONSTANT)

public:
    explicit WaterPipeSizingLogic(QObject* parent = nullptr);

    Choice* methodChoice() const { return &choice(u"method"); }
    Choice* unitsChoice() const { return &choice(u"units"); }
    Choice* pipeTypeChoice() const { return &choice(u"pipeType"); }
    Choice* scheduleChoice() const { return &choice(u"schedule"); }
    Field* flowField() const { return &field(u"flow"); }
    Field* maxVelocityField() const { return &field(u"maxVelocity"); }
    Field* maxLossField() const { return &field(u"maxLoss"); }

    core::UnitSystem units() const { return core::unitSystemOfIndex(m_units.currentIndex()); }
    core::WaterMethod method() const
    {
        return m_methods.currentIndex() == 1 ? core::WaterMethod::DarcyWeisbach : core::WaterMethod::HazenWilliams;
    }

    void create() override;

private:
    void unitsChanged();
    void compute();

    RecordListModel m_methods{QStringLiteral("label")};
    RecordListModel m_units{QStringLiteral("label")};
    HwPipeLists m_pipe{kWaterScheduleField};
    core::UnitSystem m_shownUnits = core::UnitSystem::Us;
};

} // namespace velquin::logic
