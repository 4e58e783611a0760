#include "platform/tab_list_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>

#include <limits>

#include "base/tab_stops.h"
#include "base/text_encoding.h"
#include "platform/text_convert.h"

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
        const bool selected = (opt.state & QStyle::State_Selected) != 0;
        const QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        painter->save();
        painter->setClipRect(area);
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        for (const TabListBox::ShownPiece& piece : list_->LayOutLine(text, area.width())) {
            const QRect box(area.left() + piece.x, area.top(), piece.width + 1, area.height());
            painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, piece.text);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Wide enough to reach the last column, which takes the rest of the
        // row: a line never widens the list beyond its columns.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        const std::vector<TabListBox::ShownPiece> pieces =
            list_->LayOutLine(text, std::numeric_limits<int>::max() / 2);
        if (!pieces.empty())
            size.setWidth(pieces.back().x + AverageCharWidth(list_->font()) + 8);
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
    Q_EMIT tabStopsChanged();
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

std::vector<int> TabListBox::ColumnStarts(int count) const
{
    std::vector<int> starts;
    if (count <= 0)
        return starts;
    // A line of empty pieces: each starts at its column's tab position.
    for (const ShownPiece& piece : LayOutLine(QString(count - 1, QLatin1Char('\t')), std::numeric_limits<int>::max() / 2))
        starts.push_back(piece.x);
    return starts;
}

int TabListBox::ColumnGap() const
{
    // Half a character.
    return std::max(1, DialogUnitsToPixels(2, AverageCharWidth(font())));
}

int TabListBox::TextLeft() const
{
    // Rows span the viewport, scrolled with it.
    const QRect row(-horizontalOffset(), 0, viewport()->width(), 1);
    return viewport()->geometry().left() + TextArea(row).left();
}

QRect TabListBox::TextArea(const QRect& row) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = row;
    option.features |= QStyleOptionViewItem::HasDisplay;
    return style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
}

std::vector<TabListBox::ShownPiece> TabListBox::LayOutLine(const QString& text, int width) const
{
    const QFontMetrics metrics(font());
    const QStringList pieces = text.split(QLatin1Char('\t'));
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(pieces.size()));
    for (const QString& piece : pieces)
        widths.push_back(metrics.horizontalAdvance(piece));
    const std::vector<TabbedCell> cells =
        TabbedCells(widths, TabStopPixels(), DefaultTabPixels(), ColumnGap(), width);

    std::vector<ShownPiece> shown;
    shown.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const QString& piece = pieces[static_cast<qsizetype>(i)];
        if (widths[i] <= cells[i].room) {
            shown.push_back({cells[i].start, widths[i], piece});
        } else {
            const QString cut = metrics.elidedText(piece, Qt::ElideRight, cells[i].room);
            shown.push_back({cells[i].start, metrics.horizontalAdvance(cut), cut});
        }
    }
    return shown;
}

std::vector<TabListBox::ShownPiece> TabListBox::ShownLine(int index) const
{
    const QListWidgetItem* line = item(index);
    if (line == nullptr)
        return {};
    return LayOutLine(line->text(), TextArea(visualItemRect(line)).width());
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

void TabListBox::keyboardSearch(const QString& search)
{
    if (findColumn_ < 0) {
        QListWidget::keyboardSearch(search);
        return;
    }
    const int n = count();
    // From the line chosen, not the row the keyboard's cursor stands on: a
    // list given the keyboard with no line chosen has that on its first row.
    const int current = Selected();
    // A pause ends a name: the next letter starts another, looked for after
    // the line found, so that one letter typed again steps through the
    // lines it begins. The letters typed on are looked for again from the
    // line chosen when the name began, that line first: "Casc" typed on a
    // chosen Cascade stays on it rather than the Cascade (NZ) its first
    // letter stepped to.
    const bool fresh = search.isEmpty() || !lastTyped_.isValid() ||
                       lastTyped_.elapsed() > QApplication::keyboardInputInterval();
    lastTyped_.start();
    if (fresh)
        nameStart_ = current;
    typed_ = fresh ? search : typed_ + search;
    if (typed_.isEmpty() || n == 0)
        return;
    const int from = fresh ? current : nameStart_;
    const int first = from < 0 || from >= n ? 0 : (fresh ? from + 1 : from);
    const auto pieceOf = [this](int i) {
        return item(i)->text().section(QLatin1Char('\t'), findColumn_, findColumn_);
    };
    const auto find = [&](auto matches) {
        for (int k = 0; k < n; ++k) {
            const int i = (first + k) % n;
            if (matches(pieceOf(i)))
                return i;
        }
        return -1;
    };
    // A name typed whole is that record's, wherever a longer name that
    // begins with it stands.
    int found = find([&](const QString& piece) { return piece.compare(typed_, Qt::CaseInsensitive) == 0; });
    if (found < 0)
        found = find([&](const QString& piece) { return piece.startsWith(typed_, Qt::CaseInsensitive); });
    if (found >= 0) {
        setCurrentRow(found);
        scrollToItem(item(found));
        return;
    }
    // Nothing is named so: no line stays picked.
    clearSelection();
    setCurrentRow(-1);
    Q_EMIT lineSelected(-1);
}

}  // namespace kettrel
