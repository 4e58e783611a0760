#pragma once
// What the database list windows (the pick and maintenance dialogs) share: a
// row of heading buttons laid over the columns of a tab list box, the list
// loaded from lines that the window's logic keeps, and the window sized as
// its template in dialog units.
//
// The template puts the heading buttons as children of a plain widget named
// "headingRow" directly above the list; the layout of the row is ours, so
// every heading starts where its column's text starts.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class QWidget;

namespace kettrel {

class TabListBox;

class ListWithHeadings {
public:
    // `headings` are the buttons of the columns in the order of the tab
    // stops; `blanks` the disabled buttons that fill the rest of the row.
    // A window with two lists names each list's heading row.
    ListWithHeadings(QWidget* window, TabListBox* list, std::span<const int> headings, std::span<const int> blanks,
                     const char* headingRowName = "headingRow");

    TabListBox* List() const { return list_; }

    // Loads the lines again when `fillCount` differs from the count of the
    // lines shown (the logic bumps it whenever it refills its lines), then
    // selects `selected`.
    void Show(const std::vector<std::string>& lines, uint32_t fillCount, int32_t selected);
    // Loads the lines whatever was shown.
    void Reload(const std::vector<std::string>& lines, uint32_t fillCount, int32_t selected);

    // Places the heading buttons over the columns; call it whenever the
    // window is shown or resized.
    void LayOutHeadings();

    // Gives the window the size of its template in dialog units (a quarter
    // of the list font's average character width, an eighth of the window
    // font's height), or the size its layout needs when that is larger.
    void SizeAsTemplate(int widthUnits, int heightUnits);

private:
    QWidget* window_;
    TabListBox* list_;
    QWidget* headingRow_;
    std::vector<int> headings_;
    std::vector<int> blanks_;
    uint32_t shownFill_ = 0;
    bool loaded_ = false;
};

}  // namespace kettrel
