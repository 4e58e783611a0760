#include "platform/list_headings.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/tab_list_box.h"

namespace kettrel {

namespace {

// A one-line heading too wide for its column breaks at the last blank that
// lets its first line fit (at the first blank when none does), as a
// multi-line button wraps its text; headings that already hold a line break
// keep it.
void BreakToWidth(QAbstractButton& heading, int width)
{
    const QString text = heading.text();
    if (text.contains(QLatin1Char('\n')) || !text.contains(QLatin1Char(' ')))
        return;
    const QFontMetrics metrics(heading.font());
    // The button's frame and margins take what its text does not.
    const int room = width - (heading.sizeHint().width() - metrics.horizontalAdvance(text));
    if (metrics.horizontalAdvance(text) <= room)
        return;
    qsizetype at = text.indexOf(QLatin1Char(' '));
    for (qsizetype next = at; next >= 0; next = text.indexOf(QLatin1Char(' '), next + 1)) {
        if (metrics.horizontalAdvance(text.left(next)) > room)
            break;
        at = next;
    }
    QString broken = text;
    broken[at] = QLatin1Char('\n');
    heading.setText(broken);
}

}  // namespace

ListWithHeadings::ListWithHeadings(QWidget* window, TabListBox* list, std::span<const int> headings,
                                   std::span<const int> blanks, const char* headingRowName)
    : window_(window), list_(list), headingRow_(window->findChild<QWidget*>(QString::fromLatin1(headingRowName))),
      headings_(headings.begin(), headings.end()), blanks_(blanks.begin(), blanks.end())
{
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
    if (headingRow_ == nullptr)
        return;
    // Each heading starts where its column's text starts in the list.
    const int listLeft = list_->mapTo(window_, QPoint()).x() - headingRow_->mapTo(window_, QPoint()).x();
    const int textLeft = listLeft + list_->frameWidth();
    const int listRight = listLeft + list_->width();
    const std::vector<int> stops = list_->TabStopPixels();

    // Each heading spans its column: from its own stop to the next.
    std::vector<std::pair<int, int>> spans(headings_.size(), {0, 0});
    int end = 0;
    for (std::size_t i = 0; i < headings_.size(); ++i) {
        QWidget* button = FindControl(window_, headings_[i]);
        if (button == nullptr)
            continue;
        // A column without a stop of its own follows the one before it.
        const int left = i == 0 ? 0 : i - 1 < stops.size() ? textLeft + stops[i - 1] : end;
        const int right = i + 1 < headings_.size() && i < stops.size() ? textLeft + stops[i]
                                                                       : left + button->sizeHint().width();
        spans[i] = {left, std::max(right - left, 1)};
        end = std::max(end, left + spans[i].second);
        if (auto* heading = qobject_cast<QAbstractButton*>(button))
            BreakToWidth(*heading, spans[i].second);
    }

    int height = 0;
    for (const int id : headings_) {
        if (QWidget* button = FindControl(window_, id))
            height = std::max(height, button->sizeHint().height());
    }
    headingRow_->setFixedHeight(height);
    for (std::size_t i = 0; i < headings_.size(); ++i) {
        if (QWidget* button = FindControl(window_, headings_[i]))
            button->setGeometry(spans[i].first, 0, spans[i].second, height);
    }
    // The blank headings fill the rest of the row.
    if (blanks_.empty())
        return;
    const int rest = std::max(listRight - end, static_cast<int>(blanks_.size()));
    const int each = rest / static_cast<int>(blanks_.size());
    for (std::size_t i = 0; i < blanks_.size(); ++i) {
        if (QWidget* button = FindControl(window_, blanks_[i]))
            button->setGeometry(end + static_cast<int>(i) * each, 0, each, height);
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
