// The two ways curves reach a chart: "OK" of "Add Curves to Chart" adds the curves of one table of
// the data-table index to the "Data Plotting" chart (AddCurvesFromSubentry), and the "Chart" page
// of "Data Chart" builds its chart again from the data table editor's sheet (BuildSheetChart).
// Both first check that both axes are chosen: otherwise the error dialog says which is missing,
// nothing is drawn and they return false.
#pragma once

#include "charts/chart_sink.h"
#include "charts/curve_choice.h"
#include "core/editor_lines.h"
#include "core/prompter.h"
#include "tables/data_index.h"
#include "tables/data_sheet.h"

namespace quillet {

// Adds to what the chart holds: the table's REACTION and STATUS texts are appended to the
// information lines, the axis titles grow by the chosen columns' titles they do not hold yet, and
// the curves come in the next colours.
bool AddCurvesFromSubentry(const EditorLines& lines, const TSubInfRec& table, const CurveChoice& choice, ChartSink& sink,
                           Prompter& prompter);

// Replaces the curves and the axis titles; the information lines stay as the editor set them.
bool BuildSheetChart(const TDataSheet& sheet, const CurveChoice& choice, ChartSink& sink, Prompter& prompter);

}  // namespace quillet
