#pragma once
// Measuring a heading row over a tab list box as the window shows it: where
// the list paints each column (a line of one letter per column is drawn into
// an image and its ink found), and whether each heading stands there and
// shows its whole text.

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class QWidget;

namespace kettrel {
class TabListBox;
}

namespace kettrel::testing {

// The headings with these control ids, or these object names, in order.
std::vector<QWidget*> HeadingsWithIds(QWidget* window, std::span<const int> ids);
std::vector<QWidget*> HeadingsNamed(QWidget* window, const QStringList& names);

// The x (in the window) of the first ink of each of the first `columns`
// columns as the list paints them; the list is left as it was.
std::vector<int> PaintedColumnStarts(QWidget* window, TabListBox* list, int columns);

// Lets the window lay itself out as the event loop would, then checks each
// heading: it starts within 3 pixels of where its column's ink starts, its
// text fits it on every line, stands apart from the other headings' texts
// and is not covered by another heading.
// `what` names the window in the failure messages.
void ExpectHeadingsOverColumns(QWidget* window, TabListBox* list, const std::vector<QWidget*>& headings,
                               const QString& what);

}  // namespace kettrel::testing
