// The manufacturer views of the two totalizer blocks: one description
// (tot_view.h), two sets of data. Everything that sets one view apart stands
// here: its ids, the texts that keep the first view's name, and the class of
// the second view's unit and channel, which follows the ident-number selector.
#include "shared/ident_number_selector.h"
#include "views/tot_view.h"
#include "views/views.h"

namespace {

// The header of every totalizer view: the reserved field defaults to 0, the
// number of views carries the profile-revision label, neither the tag nor the
// target mode has a default, permitted and normal mode carry bit 14 alone.
constexpr FbViewHeaderData totHeader(const FbViewHeaderIds& ids)
{
    return {
        .ids = ids,
        .reservedDefault = intValue(0),
        .numberOfViewsLabel = "|en|PROFILE REVISION",
        .permittedClass = bit(14),
        .normalClass = bit(14),
    };
}

// The labels of the total and its status name the first totalizer in both views.
constexpr const char* kTotalLabel = "|en|SUM 1";
constexpr const char* kTotalStatusLabel = "|en|SUM 1 - STATUS";

// The alarm records: every Unacknowledge field carries its own label; the
// LO_LO_ALM record's time stamp is writable under the lock rule.
#define TOT_VIEW_ALARMS(P)                                                                  \
    {                                                                                       \
        {FB_VIEW_ALARM_IDS(P, HI_HI_ALM), "|en|UNACKNOWLEDGE", readOnly()},                 \
        {FB_VIEW_ALARM_IDS(P, HI_ALM), "|en|UNACKNOWLEDGE", readOnly()},                    \
        {FB_VIEW_ALARM_IDS(P, LO_ALM), "|en|UNACKNOWLEDGE", readOnly()},                    \
        {FB_VIEW_ALARM_IDS(P, LO_LO_ALM), "|en|UNACKNOWLEDGE", writeWhen(kLockRule)},       \
    }

constexpr TotViewData kTotView1{
    .header = totHeader(FB_VIEW_HEADER_IDS(TOT1_)),
    .ids = TOT_VIEW_IDS(TOT1_),
    .totalLabel = kTotalLabel,
    .totalStatusLabel = kTotalStatusLabel,
    .alarms = TOT_VIEW_ALARMS(TOT1_),
};
constexpr TotViewData kTotView2{
    .header = totHeader(FB_VIEW_HEADER_IDS(TOT2_)),
    .ids = TOT_VIEW_IDS(TOT2_),
    .totalLabel = kTotalLabel,
    .totalStatusLabel = kTotalStatusLabel,
    .unitAndChannelClassWhen = &kManufacturerIdentNumber,
    .alarms = TOT_VIEW_ALARMS(TOT2_),
};

}  // namespace

void registerTotalizerViewsSection(AttributeTableWriter& w)
{
    tot_view::registerView<kTotView1>(w);
    tot_view::registerView<kTotView2>(w);
}
