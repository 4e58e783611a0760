#pragma once
// A row of column headings laid over a tab list box: every window with a
// heading row over a list puts its headings here, so that each heading
// stands where its column starts, shows its whole text, and stays so
// whatever moves. Database list windows (the pick and maintenance dialogs)
// also load the list from the lines their logic keeps and size the window
// as its template in dialog units.
//
// The template puts the headings (buttons or labels) as children of a plain
// widget without a layout, named "headingRow", directly above the list; the
// layout of the row is ours.

#include <QObject>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class QWidget;

namespace kettrel {

class TabListBox;

class ListWithHeadings : public QObject {
public:
    // `headings` are the controls of the columns in the order of the tab
    // stops; `blanks` the disabled buttons that fill the rest of the row.
    // A window with two lists names each list's heading row.
    ListWithHeadings(QWidget* window, TabListBox* list, std::span<const int> headings, std::span<const int> blanks,
                     const char* headingRowName = "headingRow");
    // Every child of the heading row is a heading, in the order of the
    // columns.
    ListWithHeadings(QWidget* window, TabListBox* list, const char* headingRowName = "headingRow");

    TabListBox* List() const { return list_; }

    // Loads the lines again when `fillCount` differs from the count of the
    // lines shown (the logic bumps it whenever it refills its lines), then
    // selects `selected`.
    void Show(const std::vector<std::string>& lines, uint32_t fillCount, int32_t selected);
    // Loads the lines whatever was shown.
    void Reload(const std::vector<std::string>& lines, uint32_t fillCount, int32_t selected);

    // Places the headings over the columns. It runs by itself when the
    // window is shown, when the list or the row moves or is resized, when
    // the tab stops change and when a heading's text changes.
    void LayOutHeadings();

    // Gives the window the size of its template in dialog units (a quarter
    // of the list font's average character width, an eighth of the window
    // font's height), or the size its layout needs when that is larger.
    void SizeAsTemplate(int widthUnits, int heightUnits);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch();

    QWidget* window_;
    TabListBox* list_;
    QWidget* headingRow_;
    std::vector<QWidget*> headings_;
    std::vector<QWidget*> blanks_;
    uint32_t shownFill_ = 0;
    bool loaded_ = false;
};

}  // namespace kettrel
