// The water profile chart window: the "Water Profile Graph" template over
// WaterChartForm, with the chart painted on the window itself above its
// buttons, as large as its JPEG image.

#include "water/water_chart_window.h"

#include <QPainter>

#include <optional>
#include <utility>

#include "platform/modeless_form_dialog.h"
#include "platform/qimage_canvas.h"
#include "shell/program_state.h"
#include "ui_watergraphdialog.h"
#include "water/water_chart_form.h"

namespace kettrel {

namespace {

class WaterChartWindow final : public ModelessFormDialog, private WaterChartPorts {
public:
    WaterChartWindow(const WindowContext& context, const WaterChemistry& work, QWidget* opener,
                     std::function<void()> closed)
        : ModelessFormDialog(context, opener,
                             [closed = std::move(closed)](bool) {
                                 if (closed)
                                     closed();
                             }),
          form_(work, context.state, context.prompts, *this, context.state.liveSettings)
    {
        Ui::WaterGraphDialog().setupUi(this);
        // The picture above the buttons has the size of the JPEG image.
        setFixedSize(kWaterChartClientSize.width, kWaterChartClientSize.height);
        Bind(form_, std::nullopt);
    }

protected:
    // The picture only: the buttons below it keep the window's background.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPainterCanvas picture(painter);
        form_.Paint(picture, kWaterChartPictureSize);
    }

private:
    void RepaintChart() override { update(); }
    SurfaceWindow& ChartSurface() override { return picture_; }

    HiddenSurfaceWindow picture_{kWaterChartPictureSize};
    WaterChartForm form_;
};

}  // namespace

QWidget* CreateWaterChartWindow(const WindowContext& context, const WaterChemistry& work, QWidget* opener,
                                std::function<void()> closed)
{
    return new WaterChartWindow(context, work, opener, std::move(closed));
}

}  // namespace kettrel
