#pragma once
// A list box of text lines whose tab characters are laid out at tab stops
// given in dialog units (quarters of the average character width of the
// list's font). The line text itself is the data: Line() answers exactly
// what was added. The list never sorts itself.
//
// Each piece of a line is shown in its column: a piece too long for it is
// cut with an ellipsis where it is drawn, so it never pushes the pieces
// after it out of their columns. The last column takes the rest of the row.
//
// In a template: class kettrel::TabListBox (header platform/tab_list_box.h,
// extends QListWidget).

#include <QElapsedTimer>
#include <QListWidget>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace kettrel {

class TabListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TabListBox(QWidget* parent = nullptr);

    // Stops in dialog units; none: every 32 units; one: every multiple of it.
    void SetTabStops(std::vector<int> dialogUnits);
    const std::vector<int>& TabStops() const { return tabStops_; }
    // The stops in pixels for the list's present font (to align headings).
    std::vector<int> TabStopPixels() const;
    int DefaultTabPixels() const;
    // Where each of the first `count` columns starts, from the row's text
    // start, as the tabs of a line place them; and where the row's text
    // starts, in the list's own coordinates.
    std::vector<int> ColumnStarts(int count) const;
    int TextLeft() const;
    // The least room between a cell's text and the next column.
    int ColumnGap() const;

    // A piece of a line as drawn: its x from the row's text start, its width
    // and its text (cut, with an ellipsis, when the whole does not fit).
    struct ShownPiece {
        int x = 0;
        int width = 0;
        QString text;
    };
    // How a line's text is shown in the list's font across a row `width`
    // pixels wide.
    std::vector<ShownPiece> LayOutLine(const QString& text, int width) const;
    // How line `index` is shown now; empty for an index outside the list.
    std::vector<ShownPiece> ShownLine(int index) const;

    void ClearLines();
    // Appends a line; answers its index.
    int AddLine(std::string_view text);
    // Inserts before the index; -1 or past the end appends.
    int InsertLine(int index, std::string_view text);
    void DeleteLine(int index);
    int LineCount() const;
    // The line's text, empty for an index outside the list.
    std::string Line(int index) const;

    // The selected line, -1 when none. Select(-1) clears the selection; a
    // selection made by the program is not reported.
    int Selected() const;
    void Select(int index);

    // The first line after `after` (wrapping round to the top; -1 searches
    // from the top) whose whole text equals `text` ignoring case; -1 when none.
    int FindExact(std::string_view text, int after = -1) const;

    // Letters typed in quick succession find the line whose piece in
    // `column` (counted from 0) is exactly them, or else begins with them,
    // ignoring case, looking from the selected line; when no line's does, no
    // line stays selected, so that Enter picks nothing the text does not
    // name. -1, as a list starts: the letters find a line by its whole text,
    // the selection staying where it was when none begins with them.
    void SetFindColumn(int column) { findColumn_ = column; }
    void keyboardSearch(const QString& search) override;

Q_SIGNALS:
    // New tab stops: the columns moved.
    void tabStopsChanged();
    // The user selected a line (mouse or keyboard).
    void lineSelected(int index);
    // The user double-clicked a line or pressed Enter on it.
    void lineActivated(int index);

private:
    // Where the text of a row drawn in `row` goes.
    QRect TextArea(const QRect& row) const;

    std::vector<int> tabStops_;
    bool selecting_ = false;
    int findColumn_ = -1;
    QString typed_;
    QElapsedTimer lastTyped_;
    // The line chosen when the name being typed began (-1: none).
    int nameStart_ = -1;
};

}  // namespace kettrel
