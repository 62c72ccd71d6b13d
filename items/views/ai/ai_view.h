// The manufacturer view of an analog-input block, one description for the
// four blocks, made from a view's data (view_data.h; the four sets in
// ai_views.cpp). Its families of variables, in id order:
//
//   block object                                    views/fb_view.h
//   block header and modes                          views/fb_view.h
//   alarm summary and batch                         views/fb_view.h
//   output value, status and scales                 output.h
//   output scale's units index                      units_index.h
//   decimal point, linearisation, channel,
//   fail-safe and limits                            processing_and_limits.h
//   alarm records (four)                            views/fb_view.h
//   simulation and output unit text                 simulation_and_unit_text.h
//
// The families in fb_view.h are shared with the totalizer views.
#pragma once

#include "views/ai/output.h"
#include "views/ai/processing_and_limits.h"
#include "views/ai/simulation_and_unit_text.h"
#include "views/ai/units_index.h"
#include "views/ai/view_data.h"
#include "views/fb_view.h"

namespace ai_view {

template <const AiViewData& V>
void registerView(AttributeTableWriter& w)
{
    fb_view::registerHeader<V>(w);
#define AI_VIEW_ADD(P, m) w.add(m<V>);
    AI_VIEW_MEMBERS(AI_VIEW_ADD, _)
#undef AI_VIEW_ADD
    fb_view::registerAlarmRecords<V>(w);
}

}  // namespace ai_view
