#pragma once
// SizeSupply: a water supply fixture-unit load turned into the demand by the code's table
// (flush tanks or flush valves), the pressure left for friction spread over the developed length
// as the allowable loss per 100 ft, and every size of a pipe of hw at that demand with its
// Hazen-Williams velocity and loss, the smallest within the velocity limit and the allowable
// loss marked.

#include "core/codesizing.h"
#include "logic/sizinglogic.h"
#include "logic/waterpipesizinglogic.h"

namespace velquin::logic {

// Pressure of a foot of water, psi: 62.4 lb/ft³ over 144 in²/ft².
inline constexpr double kPsiPerFootOfWater = 0.433;
// Flowing pressure kept at the highest fixture where the code's appendix names none other, psi.
inline constexpr double kMinPressureFlushTankPsi = 8;
inline constexpr double kMinPressureFlushValvePsi = 15;

// The pressure left for friction, per 100 ft of developed length (psi); zero or less leaves none.
double allowableLossPer100(double streetPsi, double elevationFt, double meterLossPsi, double minimumPsi,
                           double lengthFt);

class SupplySizingLogic : public velquin::logic::SizingLogic {
    Q_OBJECT
    Q_PROPERTY(velquin::logic::Choice* code READ codeChoice CONSTANT)
    Q_PROPERTY(velquin::logic::Choice* system READ systemChoice CONSTANT)
    Q_PROPERTY(velquin::logic::Field* load READ loadField CONSTANT)
    Q_PROPERTY(velquin::logic::Field* pressure READ pressureField CONSTANT)
    Q_PROPERTY(velquin::logic::Field* elevation READ elevationField CONSTANT)
    Q_PROPERTY(velquin::logic::Field* meterLoss READ meterLossField CONSTANT)
    Q_PROPERTY(velquin::logic::Field* minPressure READ minPressureField CONSTANT)
    Q_PROPERTY(velquin::logic::Field* length READ lengthField CONSTANT)
    Q_PROPERTY(velquin::logic::Field* maxVelocity READ maxVelocityField CONSTANT)
    Q_PROPERTY(velquin::logic::Choice* pipeType READ pipeTypeChoice CONSTANT)
    Q_PROPERTY(velquin::logic::Choice* schedule READ scheduleChoice CONSTANT)
    Q_PROPERTY(double demand READ demand NOTIFY resultChanged)

public:
    explicit SupplySizingLogic(QObject* parent = nullptr);

    Choice* codeChoice() const { return &choice(u"code"); }
    Choice* systemChoice() const { return &choice(u"system"); }
    Field* loadField() const { return &field(u"load"); }
    Field* pressureField() const { return &field(u"pressure"); }
    Field* elevationField() const { return &field(u"elevation"); }
    Field* meterLossField() const { return &field(u"meterLoss"); }
    Field* minPressureField() const { return &field(u"minPressure"); }
    Field* lengthField() const { return &field(u"length"); }
    Field* maxVelocityField() const { return &field(u"maxVelocity"); }
    Choice* pipeTypeChoice() const { return &choice(u"pipeType"); }
    Choice* scheduleChoice() const { return &choice(u"schedule"); }
    // The demand in gpm; 0 when the load gives none.
    double demand() const { return m_demand; }

    void create() override;
    QVariantMap results() const override;

private:
    void systemChanged();
    void compute();
    void showNone(const QString& verdict);

    RecordListModel m_codes{QStringLiteral("label")};
    RecordListModel m_systems{QStringLiteral("label")};
    HwPipeLists m_pipe{kWaterScheduleField};
    double m_demand = 0;
    std::optional<double> m_allowable;
};

} // namespace velquin::logic
