/*
 * Runs the two chart commands against a ChartSink. Both check the CurveChoice, put the sink in
 * single-axis mode, wrap their data in a curve source, set the axis titles, and let CurveBuilder
 * write the curves. They finish with FinishCurves, given whether X or Y error bars were seen.
 * FinishCurves must come after BuildCurves, because it drops empty series and regroups what was
 * built.
 */
#include "charts/chart_commands.h"

#include <string>

#include "charts/chart_texts.h"
#include "charts/curve_building.h"
#include "charts/curve_source.h"

namespace quillet {

namespace {

// An empty message means the choice is complete. Otherwise the error dialog shows the message, and
// the caller returns before touching the sink.
bool CheckChoice(const CurveChoice& choice, Prompter& prompter) {
  const std::string message = ChoiceMessage(choice);
  if (message.empty()) return true;
  prompter.ErrorDialog(message);
  return false;
}

}  // namespace

bool AddCurvesFromSubentry(const EditorLines& lines, const TSubInfRec& table, const CurveChoice& choice, ChartSink& sink,
                           Prompter& prompter) {
  if (!CheckChoice(choice, prompter)) return false;
  sink.UseSingleAxis();
  const IndexCurveSource source(lines, table);
  // The chart's current texts are passed in, so this table's REACTION and STATUS are appended to
  // them rather than replacing them.
  const InformationLines information =
      ExtendInformation({sink.ReactionText(), sink.StatusText()}, table.Reaction, table.Status);
  sink.SetReactionText(information.Reaction);
  sink.SetStatusText(information.Status);
  sink.SetLeftAxisTitle(ExtendAxisTitle(sink.LeftAxisTitle(), source.Heading(choice.YColumn), source.Units(choice.YColumn)));
  sink.SetBottomAxisTitle(
      ExtendAxisTitle(sink.BottomAxisTitle(), source.Heading(choice.XColumn), source.Units(choice.XColumn)));
  CurveBuilder builder(source, choice, sink);
  builder.BuildCurves();
  sink.FinishCurves(builder.Flags().HasXError, builder.Flags().HasYError);
  return true;
}

bool BuildSheetChart(const TDataSheet& sheet, const CurveChoice& choice, ChartSink& sink, Prompter& prompter) {
  if (!CheckChoice(choice, prompter)) return false;
  // Resetting the bookkeeping restarts the colours. The add path skips this, so added curves
  // continue in the next colours.
  sink.ResetCurveBookkeeping();
  sink.UseSingleAxis();
  sink.RemoveAllSeries();
  const SheetCurveSource source(sheet);
  sink.SetLeftAxisTitle(AxisTitle(source.Heading(choice.YColumn), source.Units(choice.YColumn)));
  sink.SetBottomAxisTitle(AxisTitle(source.Heading(choice.XColumn), source.Units(choice.XColumn)));
  CurveBuilder builder(source, choice, sink);
  builder.BuildCurves();
  sink.FinishCurves(builder.Flags().HasXError, builder.Flags().HasYError);
  return true;
}

}  // namespace quillet
