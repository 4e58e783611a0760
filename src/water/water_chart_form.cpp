/*
 * Runs the water chart window's logic without the window itself. Open forgets the remembered JPEG
 * name and computes the scale from the work. Paint, the JPEG export and the printout all draw the
 * work with that one scale. Only the JPEG button and the close box are handled here; other clicks
 * go to Form.
 */
#include "water/water_chart_form.h"

namespace kettrel {

namespace {

using C = WaterChartForm::Ctrl;

}  // namespace

WaterChartForm::WaterChartForm(const WaterChemistry& work, ProgramFolders& folders, Prompts& prompts,
                               WaterChartPorts& ports, const LiveSettings& live)
    : Form(live, Frame{C::Ok, C::Cancel, 0, 0, C::Print}),
      work_(work),
      folders_(folders),
      prompts_(prompts),
      ports_(ports)
{
}

void WaterChartForm::Paint(Canvas& canvas, CanvasSize picture) const
{
    PaintWaterChart(canvas, work_, scale_, picture);
}

FormUpdate WaterChartForm::Open()
{
    jpegFileName_.clear();
    // The scale is taken only here, so later changes to the work are drawn against it until the
    // window opens again.
    scale_ = ComputeWaterChartScale(work_);
    return {};
}

FormUpdate WaterChartForm::Clicked(int ctrl)
{
    switch (ctrl) {
    case C::Jpg:
        SaveWaterChartAsJpeg(ports_.ChartSurface(), folders_, prompts_, live_.jpgQuality, jpegFileName_, work_,
                             scale_);
        return {};
    case C::CloseBox:
        return Cancel();
    default:
        return Form::Clicked(ctrl);
    }
}

void WaterChartForm::Print(PrintState& print, PrinterChooser& printers)
{
    if (PrintWaterChart(print, printers, work_, scale_))
        ports_.RepaintChart();
}

}  // namespace kettrel
