#include "platform/tab_list_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>

#include "model/text_encoding.h"
#include "platform/text_convert.h"
#include "shell/tab_stops.h"

namespace kettrel {

namespace {

// Average character width as dialog units count it: the mean width of the
// 52 Latin letters, rounded.
int AverageCharWidth(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return (letters / 26 + 1) / 2;
}

struct PieceLayout {
    QStringList pieces;
    std::vector<int> starts;
    std::vector<int> widths;
};

PieceLayout LayOut(const QString& text, const QFontMetrics& metrics, const std::vector<int>& stops, int interval)
{
    PieceLayout layout;
    layout.pieces = text.split(QLatin1Char('\t'));
    for (const QString& piece : layout.pieces)
        layout.widths.push_back(metrics.horizontalAdvance(piece));
    layout.starts = TabbedPieceStarts(layout.widths, stops, interval);
    return layout;
}

class TabbedDelegate : public QStyledItemDelegate {
public:
    explicit TabbedDelegate(TabListBox* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        const PieceLayout layout =
            LayOut(text, QFontMetrics(opt.font), list_->TabStopPixels(), list_->DefaultTabPixels());
        const bool selected = (opt.state & QStyle::State_Selected) != 0;
        const QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        painter->save();
        painter->setClipRect(area);
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        for (qsizetype i = 0; i < layout.pieces.size(); ++i) {
            const QRect box(area.left() + layout.starts[static_cast<std::size_t>(i)], area.top(),
                            layout.widths[static_cast<std::size_t>(i)] + 1, area.height());
            painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              layout.pieces[i]);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        const PieceLayout layout =
            LayOut(text, QFontMetrics(option.font), list_->TabStopPixels(), list_->DefaultTabPixels());
        if (!layout.starts.empty())
            size.setWidth(layout.starts.back() + layout.widths.back() + 8);
        return size;
    }

private:
    TabListBox* list_;
};

}  // namespace

TabListBox::TabListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new TabbedDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!selecting_ && row >= 0)
            Q_EMIT lineSelected(row);
    });
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Q_EMIT lineActivated(row(item)); });
}

void TabListBox::SetTabStops(std::vector<int> dialogUnits)
{
    tabStops_ = std::move(dialogUnits);
    viewport()->update();
}

std::vector<int> TabListBox::TabStopPixels() const
{
    const int average = AverageCharWidth(font());
    std::vector<int> pixels;
    pixels.reserve(tabStops_.size());
    for (const int stop : tabStops_)
        pixels.push_back(DialogUnitsToPixels(stop, average));
    return pixels;
}

int TabListBox::DefaultTabPixels() const
{
    return DialogUnitsToPixels(kDefaultTabInterval, AverageCharWidth(font()));
}

void TabListBox::ClearLines()
{
    const QSignalBlocker quiet(this);
    clear();
}

int TabListBox::AddLine(std::string_view text)
{
    addItem(ToQString(text));
    return count() - 1;
}

int TabListBox::InsertLine(int index, std::string_view text)
{
    if (index < 0 || index > count())
        index = count();
    insertItem(index, ToQString(text));
    return index;
}

void TabListBox::DeleteLine(int index)
{
    if (index < 0 || index >= count())
        return;
    const QSignalBlocker quiet(this);
    delete takeItem(index);
}

int TabListBox::LineCount() const
{
    return count();
}

std::string TabListBox::Line(int index) const
{
    const QListWidgetItem* line = item(index);
    return line != nullptr ? FromQString(line->text()) : std::string();
}

int TabListBox::Selected() const
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : row(chosen.front());
}

void TabListBox::Select(int index)
{
    selecting_ = true;
    if (index < 0 || index >= count()) {
        clearSelection();
        setCurrentRow(-1);
    } else {
        setCurrentRow(index);
        scrollToItem(item(index));
    }
    selecting_ = false;
}

int TabListBox::FindExact(std::string_view text, int after) const
{
    const int n = count();
    if (n == 0)
        return -1;
    const int start = (after < -1 || after >= n) ? -1 : after;
    for (int k = 1; k <= n; ++k) {
        const int i = (start + k) % n;
        if (EqualIgnoringCase1252(Line(i), text))
            return i;
    }
    return -1;
}

}  // namespace kettrel
