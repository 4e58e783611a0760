// The units calculator: its template over UnitsCalculatorForm, and the
// scrolling of its content (model/scroll_state.h) when the window is made
// smaller than it opened.

#include "calculators/units_calculator_window.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <optional>
#include <utility>

#include "calculators/units_calculator_form.h"
#include "model/scroll_state.h"
#include "model/window_placement.h"
#include "platform/tool_window.h"
#include "shell/program_state.h"
#include "ui_metricdialog.h"

namespace kettrel {

namespace {

// The content widget of the template keeps the size it opened with and is
// moved under the window by the scroll state; the window's own scroll bars
// lie over its right and bottom edges. Sizes here are the window's inside:
// the frame is the window system's and plays no part in the scrolling.
class UnitsCalculatorWindow final : public ToolWindow, private ScrollHost {
public:
    UnitsCalculatorWindow(const WindowContext& context, std::function<void()> closed)
        : ToolWindow(context, std::move(closed)),
          form_(context.state.unitsCalculator, context.state.liveSettings)
    {
        Ui::MetricDialog ui;
        ui.setupUi(this);
        content_ = ui.content;
        content_->adjustSize();
        content_->move(0, 0);
        resize(content_->size());
        for (const ScrollBar which : {ScrollBar::Horizontal, ScrollBar::Vertical}) {
            QScrollBar* bar = new QScrollBar(
                which == ScrollBar::Horizontal ? Qt::Horizontal : Qt::Vertical, this);
            bar->setObjectName(which == ScrollBar::Horizontal ? QStringLiteral("horizontalScrollBar")
                                                              : QStringLiteral("verticalScrollBar"));
            bar->setSingleStep(1);
            bar->hide();
            connect(bar, &QScrollBar::actionTriggered, this, [this, which](int action) { BarAction(which, action); });
            (which == ScrollBar::Horizontal ? horizontal_ : vertical_) = bar;
        }
        // The state goes with the window, whatever closes it.
        connect(this, &QDialog::finished, this, [this] { scroll_.reset(); });
        Bind(form_, kSlotMetricDialog);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        ToolWindow::showEvent(event);
        // Made once the window stands at its opening size: the size notices
        // before it change nothing, and the window never grows past it.
        if (!scroll_ && !event->spontaneous()) {
            scroll_.emplace();
            InitScrollState(*this, *scroll_);
            setMaximumSize(size());
        }
    }

    void resizeEvent(QResizeEvent* event) override
    {
        ToolWindow::resizeEvent(event);
        PlaceBars();
        if (scroll_ && !isMinimized())
            ScrollOnSize(*this, *scroll_, isMaximized() ? kSizeMaximized : kSizeRestored);
    }

    void changeEvent(QEvent* event) override
    {
        ToolWindow::changeEvent(event);
        if (event->type() != QEvent::WindowStateChange || !scroll_)
            return;
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if (isMinimized())
            ScrollOnSize(*this, *scroll_, kSizeMinimized);
        else if ((change->oldState() & Qt::WindowMinimized) != 0)
            ScrollOnSize(*this, *scroll_, kSizeRestored);
    }

    // The wheel over the content turns pages; the fields' arrows ignore it.
    void wheelEvent(QWheelEvent* event) override
    {
        if (scroll_)
            ScrollOnWheel(*this, *scroll_, event->angleDelta().y());
        event->accept();
    }

private:
    // ---- ScrollHost
    WindowRect ClientRect() override { return {0, 0, width(), height()}; }
    WindowRect WindowRectangle() override
    {
        const QRect r = geometry();
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    int32_t VerticalBarWidth() override { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this); }
    int32_t HorizontalBarHeight() override { return VerticalBarWidth(); }
    void ResizeWindow(int32_t width, int32_t height) override { resize(width, height); }
    void HideScrollBar(ScrollBar which) override
    {
        Bar(which)->hide();
        PlaceBars();
    }
    void ShowScrollBar(ScrollBar which, int32_t maximum, int32_t page, int32_t position) override
    {
        QScrollBar* bar = Bar(which);
        bar->setRange(0, std::max(0, maximum - page));
        bar->setPageStep(page);
        bar->setSliderPosition(position);
        bar->setEnabled(maximum > page);
        bar->show();
        PlaceBars();
    }
    void SetScrollPosition(ScrollBar which, int32_t position) override { Bar(which)->setSliderPosition(position); }
    void ScrollContent(int32_t dx, int32_t dy) override { content_->move(content_->pos() + QPoint(dx, dy)); }
    void UpdateNow() override { update(); }

    QScrollBar* Bar(ScrollBar which) const { return which == ScrollBar::Horizontal ? horizontal_ : vertical_; }

    // The bars along the right and bottom edges, above the content.
    void PlaceBars()
    {
        const int extent = VerticalBarWidth();
        const bool both = !horizontal_->isHidden() && !vertical_->isHidden();
        vertical_->setGeometry(width() - extent, 0, extent, height() - (both ? extent : 0));
        horizontal_->setGeometry(0, height() - extent, width() - (both ? extent : 0), extent);
        vertical_->raise();
        horizontal_->raise();
    }

    // A request of one of the window's own bars. The bar shows the position
    // the scroll state keeps, also where the state did not move.
    void BarAction(ScrollBar which, int action)
    {
        if (!scroll_)
            return;
        QScrollBar* bar = Bar(which);
        int code = -1;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: code = kScrollLineUp; break;
        case QAbstractSlider::SliderSingleStepAdd: code = kScrollLineDown; break;
        case QAbstractSlider::SliderPageStepSub: code = kScrollPageUp; break;
        case QAbstractSlider::SliderPageStepAdd: code = kScrollPageDown; break;
        case QAbstractSlider::SliderMove: code = kScrollThumbTrack; break;
        default: break;
        }
        if (which == ScrollBar::Horizontal)
            ScrollHorizontal(*this, *scroll_, code, bar->sliderPosition());
        else
            ScrollVertical(*this, *scroll_, code, bar->sliderPosition());
        bar->setSliderPosition(which == ScrollBar::Horizontal ? scroll_->horizontalPosition
                                                              : scroll_->verticalPosition);
    }

    UnitsCalculatorForm form_;
    QWidget* content_ = nullptr;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    // While the window is open.
    std::optional<ScrollState> scroll_;
};

}  // namespace

QWidget* CreateUnitsCalculatorWindow(const WindowContext& context, std::function<void()> closed)
{
    return new UnitsCalculatorWindow(context, std::move(closed));
}

}  // namespace kettrel
