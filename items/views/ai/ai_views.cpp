// The manufacturer views of the four analog-input blocks: one description
// (ai_view.h), four sets of data. Everything that sets one view apart stands
// here: its ids, and the texts that keep the first view's name.
#include "views/ai/ai_view.h"
#include "views/views.h"

namespace {

// The header of every analog-input view.
constexpr FbViewHeaderData aiHeader(const FbViewHeaderIds& ids)
{
    return {
        .ids = ids,
        .numberOfViewsLabel = "|en|NUMBER OF VIEWS",
        .tagDefault = textValue("ANALOG INPUT BLOCK"),
        .targetModeDefault = intValue(8),  // AUTO
        .permittedClass = bit(9) | bit(14),
        .normalClass = bit(9) | bit(14),
    };
}

// The labels of the output value and its status name the first view in every view.
constexpr const char* kOutValueLabel = "|en|AI 1 - OUT VALUE";
constexpr const char* kOutStatusLabel = "|en|AI 1 - OUT STATUS";

// The alarm records: the HI_ALM record's Unacknowledge field carries the
// alarm-state label; every time stamp is read only.
#define AI_VIEW_ALARMS(P)                                                                \
    {                                                                                    \
        {FB_VIEW_ALARM_IDS(P, HI_HI_ALM), "|en|UNACKNOWLEDGE", readOnly()},              \
        {FB_VIEW_ALARM_IDS(P, HI_ALM), "|en|ALARM STATE", readOnly()},                   \
        {FB_VIEW_ALARM_IDS(P, LO_ALM), "|en|UNACKNOWLEDGE", readOnly()},                 \
        {FB_VIEW_ALARM_IDS(P, LO_LO_ALM), "|en|UNACKNOWLEDGE", readOnly()},              \
    }

constexpr AiViewData kAiView1{
    .header = aiHeader(FB_VIEW_HEADER_IDS(AI1_)),
    .ids = AI_VIEW_IDS(AI1_),
    .outValueLabel = kOutValueLabel,
    .outStatusLabel = kOutStatusLabel,
    .alarms = AI_VIEW_ALARMS(AI1_),
};
constexpr AiViewData kAiView2{
    .header = aiHeader(FB_VIEW_HEADER_IDS(AI2_)),
    .ids = AI_VIEW_IDS(AI2_),
    .outValueLabel = kOutValueLabel,
    .outStatusLabel = kOutStatusLabel,
    .alarms = AI_VIEW_ALARMS(AI2_),
};
constexpr AiViewData kAiView3{
    .header = aiHeader(FB_VIEW_HEADER_IDS(AI3_)),
    .ids = AI_VIEW_IDS(AI3_),
    .outValueLabel = kOutValueLabel,
    .outStatusLabel = kOutStatusLabel,
    .alarms = AI_VIEW_ALARMS(AI3_),
};
constexpr AiViewData kAiView4{
    .header = aiHeader(FB_VIEW_HEADER_IDS(AI4_)),
    .ids = AI_VIEW_IDS(AI4_),
    .outValueLabel = kOutValueLabel,
    .outStatusLabel = kOutStatusLabel,
    .alarms = AI_VIEW_ALARMS(AI4_),
};

}  // namespace

void registerAiViewsSection(AttributeTableWriter& w)
{
    ai_view::registerView<kAiView1>(w);
    ai_view::registerView<kAiView2>(w);
    ai_view::registerView<kAiView3>(w);
    ai_view::registerView<kAiView4>(w);
}
