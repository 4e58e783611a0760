#include "platform/list_headings.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "platform/controls.h"
#include "platform/tab_list_box.h"

namespace kettrel {

namespace {

// The width a heading takes beside its text: a button's frame and margins;
// a label's margins and, as the list keeps between a cell and the next
// column, `gap`, so that its text never touches the next heading's.
int Surround(const QWidget& heading, int gap)
{
    if (const auto* button = qobject_cast<const QPushButton*>(&heading)) {
        QStyleOptionButton option;
        option.initFrom(button);
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (button->isFlat())
            option.features |= QStyleOptionButton::Flat;
        // Measured without a text: styles give a button with one a least
        // width, which is not room its text needs.
        return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), button).width();
    }
    return heading.width() - heading.contentsRect().width() + gap;
}

QString TextOf(const QWidget& heading)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&heading))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&heading))
        return label->text();
    return {};
}

void SetTextOf(QWidget& heading, const QString& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&heading))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(&heading))
        label->setText(text);
}

int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The width that shows each line of the heading's text whole.
int NeededWidth(const QWidget& heading, int gap)
{
    return WidestLine(QFontMetrics(heading.font()), TextOf(heading)) + Surround(heading, gap);
}

// A one-line heading too wide for its column breaks at the last blank that
// lets its first line fit (at the first blank when none does), as a
// multi-line button wraps its text; headings that already hold a line break
// keep it.
void BreakToWidth(QWidget& heading, int width, int gap)
{
    const QString text = TextOf(heading);
    if (text.contains(QLatin1Char('\n')) || !text.trimmed().contains(QLatin1Char(' ')))
        return;
    const QFontMetrics metrics(heading.font());
    const int room = width - Surround(heading, gap);
    if (metrics.horizontalAdvance(text) <= room)
        return;
    // Blanks that lead the text are part of it, not places to break.
    qsizetype first = 0;
    while (text[first] == QLatin1Char(' '))
        ++first;
    qsizetype at = text.indexOf(QLatin1Char(' '), first);
    for (qsizetype next = at; next >= 0; next = text.indexOf(QLatin1Char(' '), next + 1)) {
        if (metrics.horizontalAdvance(text.left(next)) > room)
            break;
        at = next;
    }
    QString broken = text;
    broken[at] = QLatin1Char('\n');
    SetTextOf(heading, broken);
}

// A heading the template lacks keeps its column empty.
std::vector<QWidget*> ControlsOf(QWidget* window, std::span<const int> ids)
{
    std::vector<QWidget*> controls;
    for (const int id : ids)
        controls.push_back(FindControl(window, id));
    return controls;
}

}  // namespace

ListWithHeadings::ListWithHeadings(QWidget* window, TabListBox* list, std::span<const int> headings,
                                   std::span<const int> blanks, const char* headingRowName)
    : window_(window), list_(list), headingRow_(window->findChild<QWidget*>(QString::fromLatin1(headingRowName))),
      headings_(ControlsOf(window, headings)), blanks_(ControlsOf(window, blanks))
{
    Watch();
}

ListWithHeadings::ListWithHeadings(QWidget* window, TabListBox* list, const char* headingRowName)
    : window_(window), list_(list), headingRow_(window->findChild<QWidget*>(QString::fromLatin1(headingRowName)))
{
    if (headingRow_ != nullptr) {
        for (QWidget* heading : headingRow_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            headings_.push_back(heading);
    }
    Watch();
}

void ListWithHeadings::Watch()
{
    if (headingRow_ == nullptr)
        return;
    window_->installEventFilter(this);
    list_->installEventFilter(this);
    headingRow_->installEventFilter(this);
    connect(list_, &TabListBox::tabStopsChanged, this, &ListWithHeadings::LayOutHeadings);
}

bool ListWithHeadings::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched == window_)
            LayOutHeadings();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == list_ || watched == headingRow_)
            LayOutHeadings();
        break;
    // A heading whose text changed asks the row (which has no layout) to
    // lay it out again.
    case QEvent::LayoutRequest:
        if (watched == headingRow_)
            LayOutHeadings();
        break;
    default:
        break;
    }
    return false;
}

void ListWithHeadings::Show(const std::vector<std::string>& lines, uint32_t fillCount, int32_t selected)
{
    if (!loaded_ || shownFill_ != fillCount)
        Reload(lines, fillCount, selected);
    else
        list_->Select(selected);
}

void ListWithHeadings::Reload(const std::vector<std::string>& lines, uint32_t fillCount, int32_t selected)
{
    list_->setUpdatesEnabled(false);
    list_->ClearLines();
    for (const std::string& line : lines)
        list_->AddLine(line);
    list_->setUpdatesEnabled(true);
    shownFill_ = fillCount;
    loaded_ = true;
    list_->Select(selected);
}

void ListWithHeadings::LayOutHeadings()
{
    if (headingRow_ == nullptr || headings_.empty())
        return;
    // Each heading starts where its column's text starts in the list.
    const int listLeft = list_->mapTo(window_, QPoint()).x() - headingRow_->mapTo(window_, QPoint()).x();
    const int textLeft = listLeft + list_->TextLeft();
    const int listRight = listLeft + list_->width();
    const std::vector<int> starts = list_->ColumnStarts(static_cast<int>(headings_.size()));

    // Each heading spans its column, from its own start to the next; one
    // whose text does not fit breaks it, and is never narrower than its
    // text: a single word wider than its column reaches over the start of
    // the next heading.
    const int gap = list_->ColumnGap();
    std::vector<int> widths(headings_.size(), 0);
    int end = 0;
    int height = 0;
    for (std::size_t i = 0; i < headings_.size(); ++i) {
        if (headings_[i] == nullptr)
            continue;
        QWidget& heading = *headings_[i];
        if (i + 1 < headings_.size()) {
            const int column = starts[i + 1] - starts[i];
            BreakToWidth(heading, column, gap);
            widths[i] = std::max(column, NeededWidth(heading, gap));
        } else {
            widths[i] = std::max(NeededWidth(heading, gap), heading.sizeHint().width());
        }
        end = std::max(end, textLeft + starts[i] + widths[i]);
        height = std::max(height, heading.sizeHint().height());
    }
    headingRow_->setFixedHeight(height);
    // Each heading lies over the one to its right, whose text stands
    // further in.
    for (std::size_t i = headings_.size(); i-- > 0;) {
        if (headings_[i] == nullptr)
            continue;
        headings_[i]->setGeometry(textLeft + starts[i], 0, widths[i], height);
        headings_[i]->raise();
    }
    // The blank headings fill the rest of the row.
    if (blanks_.empty())
        return;
    const int rest = std::max(listRight - end, static_cast<int>(blanks_.size()));
    const int each = rest / static_cast<int>(blanks_.size());
    for (std::size_t i = 0; i < blanks_.size(); ++i) {
        if (blanks_[i] != nullptr)
            blanks_[i]->setGeometry(end + static_cast<int>(i) * each, 0, each, height);
    }
}

void ListWithHeadings::SizeAsTemplate(int widthUnits, int heightUnits)
{
    LayOutHeadings();
    // The list's default tab is 32 dialog units.
    const int width = list_->DefaultTabPixels() * widthUnits / 32;
    const int height = QFontMetrics(window_->font()).height() * heightUnits / 8;
    const QSize hint = window_->sizeHint();
    window_->resize(std::max(width, hint.width()), std::max(height, hint.height()));
}

}  // namespace kettrel
