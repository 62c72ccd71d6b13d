// What an analog-input manufacturer view is made from: its ids (the item
// names less the view's prefix) and the data that sets one view apart
// (ai_views.cpp holds the four sets). The record templates of each family of
// view variables take such a set.
#pragma once

#include "views/fb_view.h"

// clang-format off
// The members of an analog-input view besides its header and alarm records,
// the item names less the view's prefix, in the order they are registered.
#define AI_VIEW_MEMBERS(X, P) \
    X(P, OUTValue) X(P, OUTStatusQuality) X(P, OUTStatusLimit) X(P, PV_SCALEValueEU100) \
    X(P, PV_SCALEValueEU0) X(P, OUT_SCALEEU100) X(P, OUT_SCALEEU0) X(P, OUT_SCALEUnitsIndex) \
    X(P, OUT_SCALEDecimalpoint) X(P, LIN_TYPE) X(P, CHANNEL) X(P, PV_FTIME) X(P, FSAFE_TYPE) \
    X(P, FSAFE_VALUE) X(P, ALARM_HYS) X(P, HI_HI_LIM) X(P, HI_LIM) X(P, LO_LIM) X(P, LO_LO_LIM) \
    X(P, SIMULATESimulateStatusQuality) X(P, SIMULATESimulateStatusLimit) X(P, SIMULATESimulateValue) \
    X(P, SIMULATESimulateEnabled) X(P, OUT_UNIT_TEXT)

struct AiViewIds {
    AI_VIEW_MEMBERS(FB_VIEW_FIELD, _)
};
#define AI_VIEW_IDS(P) AiViewIds{AI_VIEW_MEMBERS(FB_VIEW_ID, P)}
// clang-format on

struct AiViewData {
    FbViewHeaderData header;
    AiViewIds ids;
    // The labels of the output value and of its status quality.
    const char* outValueLabel;
    const char* outStatusLabel;
    FbViewAlarmData alarms[4];
};

namespace ai_view {

using fb_view::kLocked;

}  // namespace ai_view
