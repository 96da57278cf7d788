#pragma once
// QML names of the C++ types the views use; the types themselves know nothing of QML.
// Each design table's logic is named in the generated designtabletypes.h, from the registry.

#include "Packages/ORLIXValues.h"
#include "logic/menulogic.h"
#include "logic/pipeflowtablelogic.h"
#include "logic/savedcalculations.h"
#include "logic/sizinglogic.h"

#include <QAbstractItemModel>
#include <QtQml/qqml.h>

// The models' common base, which the Qt Quick modules of Qt 6.4 do not describe to the tools.
struct QAbstractItemModelForeign {
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};

struct ORLIXValuesForeign {
    Q_GADGET
    QML_FOREIGN(velquin::ORLIXValues)
    QML_NAMED_ELEMENT(ORLIXValues)
};

struct MenuLogicForeign {
    Q_GADGET
    QML_FOREIGN(velquin::logic::MenuLogic)
    QML_NAMED_ELEMENT(MenuLogic)
};

struct ScreenLogicForeign {
    Q_GADGET
    QML_FOREIGN(velquin::logic::ScreenLogic)
    QML_NAMED_ELEMENT(ScreenLogic)
    QML_UNCREATABLE("each screen makes its own logic")
};

struct RecordListModelForeign {
    Q_GADGET
    QML_FOREIGN(velquin::logic::RecordListModel)
    QML_NAMED_ELEMENT(RecordListModel)
    QML_UNCREATABLE("lists belong to a screen's logic")
};

struct ResultTableModelForeign {
    Q_GADGET
    QML_FOREIGN(velquin::logic::ResultTableModel)
    QML_NAMED_ELEMENT(ResultTableModel)
    QML_UNCREATABLE("grids belong to a screen's logic")
};

struct ChartModelForeign {
    Q_GADGET
    QML_FOREIGN(velquin::logic::ChartModel)
    QML_NAMED_ELEMENT(ChartModel)
    QML_UNCREATABLE("charts belong to a screen's logic")
};

struct ScreenInputForeign {
    Q_GADGET
    QML_FOREIGN(velquin::logic::ScreenInput)
    QML_NAMED_ELEMENT(ScreenInput)
    QML_UNCREATABLE("inputs belong to a screen's logic")
};

struct ChoiceForeign {
    Q_GADGET
    QML_FOREIGN(velquin::logic::Choice)
    QML_NAMED_ELEMENT(Choice)
    QML_UNCREATABLE("choices belong to a screen's logic")
};

struct FieldForeign {
    Q_GADGET
    QML_FOREIGN(velquin::logic::Field)
    QML_NAMED_ELEMENT(Field)
    QML_UNCREATABLE("fields belong to a screen's logic")
};

struct GridCaptionForeign {
    Q_GADGET
    QML_FOREIGN(velquin::logic::GridCaption)
    QML_NAMED_ELEMENT(GridCaption)
    QML_UNCREATABLE("grid captions belong to a screen's logic")
};

struct PipeFlowTableLogicForeign {
    Q_GADGET
    QML_FOREIGN(velquin::logic::PipeFlowTableLogic)
    QML_NAMED_ELEMENT(PipeFlowTableLogic)
    QML_UNCREATABLE("the water-flow screens make their own logic")
};

struct SizingLogicForeign {
    Q_GADGET
    QML_FOREIGN(velquin::logic::SizingLogic)
    QML_NAMED_ELEMENT(SizingLogic)
    QML_UNCREATABLE("each sizing screen makes its own logic")
};

struct SavedListModelForeign {
    Q_GADGET
    QML_FOREIGN(velquin::logic::SavedListModel)
    QML_NAMED_ELEMENT(SavedListModel)
    QML_UNCREATABLE("the list belongs to UserData")
};
