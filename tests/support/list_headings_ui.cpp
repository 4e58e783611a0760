#include "support/list_headings_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/controls.h"
#include "platform/tab_list_box.h"

namespace kettrel::testing {

namespace {

bool Differs(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 90;
}

// Where the heading's text goes, in the heading's own coordinates.
QRect TextRoom(QWidget& heading)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&heading)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    return heading.contentsRect();
}

QString TextOf(QWidget& heading)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&heading))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(&heading))
        return label->text();
    return {};
}

}  // namespace

std::vector<QWidget*> HeadingsWithIds(QWidget* window, std::span<const int> ids)
{
    std::vector<QWidget*> headings;
    for (const int id : ids)
        headings.push_back(FindControl(window, id));
    return headings;
}

std::vector<QWidget*> HeadingsNamed(QWidget* window, const QStringList& names)
{
    std::vector<QWidget*> headings;
    for (const QString& name : names)
        headings.push_back(window->findChild<QWidget*>(name));
    return headings;
}

std::vector<int> PaintedColumnStarts(QWidget* window, TabListBox* list, int columns)
{
    QStringList pieces;
    for (int i = 0; i < columns; ++i)
        pieces << QStringLiteral("W");
    list->InsertLine(0, pieces.join(QLatin1Char('\t')).toStdString());
    list->doItemsLayout();
    list->scrollToTop();
    // Black on white: the screen colours of a test may be anything.
    const QPalette colours = list->palette();
    QPalette blackOnWhite = colours;
    blackOnWhite.setColor(QPalette::Text, Qt::black);
    blackOnWhite.setColor(QPalette::Base, Qt::white);
    list->setPalette(blackOnWhite);
    const QImage image = window->grab().toImage();
    const QRect row = list->visualItemRect(list->item(0)).translated(list->viewport()->mapTo(window, QPoint()));
    list->DeleteLine(0);
    list->setPalette(colours);

    // The row's right end holds no text: its colour is the background.
    const int right = list->viewport()->mapTo(window, QPoint(list->viewport()->width(), 0)).x() - 2;
    const QRgb background = image.pixel(right, row.center().y());
    const auto inked = [&](int x) {
        for (int y = row.top() + 1; y < row.bottom(); ++y) {
            if (Differs(image.pixel(x, y), background))
                return true;
        }
        return false;
    };
    // Each W is one run of inked pixel columns.
    std::vector<int> starts;
    bool inRun = false;
    for (int x = std::max(row.left(), 0); x < right; ++x) {
        const bool ink = inked(x);
        if (ink && !inRun)
            starts.push_back(x);
        inRun = ink;
    }
    return starts;
}

void ExpectHeadingsOverColumns(QWidget* window, TabListBox* list, const std::vector<QWidget*>& headings,
                               const QString& what)
{
    // Text changes and moves are laid out from the event loop.
    QApplication::sendPostedEvents();
    if (window->layout() != nullptr)
        window->layout()->activate();
    QApplication::sendPostedEvents();

    const int count = static_cast<int>(headings.size());
    const std::vector<int> columns = PaintedColumnStarts(window, list, count);
    ASSERT_EQ(static_cast<int>(columns.size()), count) << what.toStdString() << ": every column is painted";
    std::vector<std::pair<int, int>> texts;  // the x span of each heading's text, in the window
    for (int i = 0; i < count; ++i) {
        QWidget* heading = headings[static_cast<std::size_t>(i)];
        ASSERT_NE(heading, nullptr) << what.toStdString() << " heading " << i;
        const QString text = TextOf(*heading);
        const std::string name = what.toStdString() + " heading \"" + text.toStdString() + "\"";
        const int left = heading->mapTo(window, QPoint()).x();
        EXPECT_NEAR(left, columns[static_cast<std::size_t>(i)], 3) << name;

        const QRect room = TextRoom(*heading);
        const QRect needed = QFontMetrics(heading->font())
                                 .boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::TextShowMnemonic, text);
        EXPECT_GE(room.width(), needed.width()) << name << ": its text is cut";
        EXPECT_GE(room.height(), needed.height()) << name << ": its lines are cut";
        // A button centres its text, a label starts it at its left.
        const int textLeft = qobject_cast<QAbstractButton*>(heading) != nullptr
                                 ? room.left() + (room.width() - needed.width()) / 2
                                 : room.left();
        texts.emplace_back(left + textLeft, left + textLeft + needed.width());
    }
    // No text runs into another heading's text (they stand a few pixels
    // apart), nor lies under a button drawn over it.
    constexpr int kApart = 2;
    for (int i = 0; i < count; ++i) {
        QWidget* heading = headings[static_cast<std::size_t>(i)];
        for (int j = 0; j < count; ++j) {
            QWidget* other = headings[static_cast<std::size_t>(j)];
            if (j == i)
                continue;
            const auto [from, to] = texts[static_cast<std::size_t>(i)];
            const auto [otherFrom, otherTo] = texts[static_cast<std::size_t>(j)];
            EXPECT_TRUE(to + kApart <= otherFrom || otherTo + kApart <= from)
                << what.toStdString() << ": the texts of headings " << i << " and " << j << " run into each other";
            const QObjectList& stack = heading->parentWidget()->children();
            const int otherLeft = other->mapTo(window, QPoint()).x();
            if (qobject_cast<QAbstractButton*>(other) != nullptr && other->parentWidget() == heading->parentWidget()
                && stack.indexOf(other) > stack.indexOf(heading)) {
                EXPECT_TRUE(to <= otherLeft || otherLeft + other->width() <= from)
                    << what.toStdString() << ": heading " << j << " covers the text of heading " << i;
            }
        }
    }
}

}  // namespace kettrel::testing
