// The help window, offscreen: opened at topics, reused, links, contents, and
// what it shows when a topic or a page is missing.

#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>

#include "base/file_io.h"
#include "platform/help_window.h"
#include "shell/help_topics.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

// Compares file names only, so the checks do not depend on where the temporary folder lives.
QString ShownPage(const HelpWindow& window)
{
    return QFileInfo(window.Browser()->source().path()).fileName();
}

QString ShownText(const HelpWindow& window)
{
    return window.Browser()->toPlainText();
}

// A mouse click on the link with this text, as a reader clicks it.
void ClickLink(HelpWindow& window, const QString& text)
{
    // The first match of the text in the shown page is taken; an absent text fails the assertion
    // and returns.
    QTextBrowser* browser = window.Browser();
    const QTextCursor found = browser->document()->find(text);
    ASSERT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor inside(browser->document());
    // Placing the cursor one character into the match puts the click point inside the link rather
    // than on its left edge.
    inside.setPosition(found.selectionStart() + 1);
    const QPoint where = browser->cursorRect(inside).center();
    // Clicks on the viewport, the widget that receives the browser's mouse events, so the link is
    // followed as a reader's click would follow it.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, where);
}

void WritePage(const std::string& path, const std::string& title, const std::string& body)
{
    // The title goes into both <title> and <h1>; the window title checks below match it, as in
    // "Kettrel Help - Recipe Formulation".
    const std::string html = "<html><head><title>" + title + "</title></head><body><h1>" + title + "</h1>" + body +
                             "</body></html>";
    ASSERT_TRUE(WriteFileSafely(path, std::vector<uint8_t>(html.begin(), html.end())));
}

// Returns nullptr when no button has exactly this text; callers click the result directly.
QPushButton* ButtonNamed(HelpWindow& window, const QString& text)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// A help folder with three small pages of the table and the contents.
class HelpWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The pages link in a chain, index to recipe_window to carbonation, which the link tests
        // follow by clicking.
        WritePage(tmp.File("index.html"), "Contents", "<p><a href=\"recipe_window.html\">Recipe</a></p>");
        WritePage(tmp.File("recipe_window.html"), "Recipe Formulation",
                  "<p>Recipe text. <a href=\"carbonation.html\">Carbonation</a></p>");
        WritePage(tmp.File("carbonation.html"), "Carbonation Calculator", "<p>Carbonation text.</p>");
    }

    TempFolder tmp;
};

TEST_F(HelpWindowTest, OpensAtTheTopicAndIsBroughtBackAtTheNextOne)
{
    QtContextHelp help(tmp.Path() + "/");
    EXPECT_EQ(help.Window(), nullptr) << "made on the first request only";

    // The expectations show topic 9000 opening recipe_window.html and topic 2009 opening
    // carbonation.html.
    help.ShowTopic(9000);
    HelpWindow* window = help.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(ShownPage(*window), "recipe_window.html");
    EXPECT_TRUE(ShownText(*window).contains("Recipe text."));
    EXPECT_EQ(window->windowTitle(), "Kettrel Help - Recipe Formulation");

    // Closed, then asked again: the same window comes back at the new topic.
    window->close();
    window->showMinimized();
    help.ShowTopic(2009);
    EXPECT_EQ(help.Window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(ShownPage(*window), "carbonation.html");

    // Back and Forward step through the browser history between the two topics just shown.
    ButtonNamed(*window, "Back")->click();
    EXPECT_EQ(ShownPage(*window), "recipe_window.html");
    ButtonNamed(*window, "Forward")->click();
    EXPECT_EQ(ShownPage(*window), "carbonation.html");
}

TEST_F(HelpWindowTest, LinksAndTheContentsLeadToTheirPages)
{
    QtContextHelp help(tmp.Path() + "/");
    help.ShowContents();
    HelpWindow& window = *help.Window();
    EXPECT_EQ(ShownPage(window), "index.html");
    EXPECT_EQ(window.windowTitle(), "Kettrel Help - Contents");

    ClickLink(window, "Recipe");
    EXPECT_EQ(ShownPage(window), "recipe_window.html");
    ClickLink(window, "Carbonation");
    EXPECT_TRUE(ShownText(window).contains("Carbonation text."));

    // The Contents button returns to index.html from any page.
    ButtonNamed(window, "Contents")->click();
    EXPECT_EQ(ShownPage(window), "index.html");
}

TEST_F(HelpWindowTest, AnUnknownTopicSaysSoAndLeadsToTheContents)
{
    QtContextHelp help(tmp.Path() + "/");
    help.ShowContents();
    // Topic 4242 is not in the table, so the window shows a generated page titled "No Help Page"
    // that links to the contents.
    help.ShowTopic(4242);
    HelpWindow& window = *help.Window();
    EXPECT_TRUE(ShownText(window).contains("There is no help page for topic 4242."));
    EXPECT_EQ(window.windowTitle(), "Kettrel Help - No Help Page");

    // The contents were shown just before: the link still leads there.
    ClickLink(window, "Help contents");
    EXPECT_EQ(ShownPage(window), "index.html");
    EXPECT_TRUE(ShownText(window).contains("Recipe"));
    // Back returns to the generated page, so it is kept in the history like any loaded page.
    ButtonNamed(window, "Back")->click();
    EXPECT_TRUE(ShownText(window).contains("topic 4242"));
}

TEST_F(HelpWindowTest, AMissingPageOrFolderSaysWhereTheHelpWasLookedFor)
{
    QtContextHelp help(tmp.Path() + "/");
    // The message names both the missing page and the folder path searched, so a reader can see
    // where the help was looked for.
    help.ShowTopic(2000);  // in the table, but not in this folder
    HelpWindow& window = *help.Window();
    EXPECT_TRUE(ShownText(window).contains("The help page units.html is not in the help folder"));
    EXPECT_TRUE(ShownText(window).contains(QString::fromStdString(tmp.Path())));

    WritePage(tmp.File("broken.html"), "Broken", "<p><a href=\"no_such_page.html\">Nowhere</a></p>");
    // Loaded by setting the source directly, since no page links to it; its broken link must give
    // the same kind of message.
    window.Browser()->setSource(QUrl::fromLocalFile(QString::fromStdString(tmp.File("broken.html"))));
    ClickLink(window, "Nowhere");
    EXPECT_TRUE(ShownText(window).contains("no_such_page.html is not in the help folder"));

    // A help folder that does not exist reports index.html as missing once the contents are asked
    // for.
    QtContextHelp nowhere(tmp.File("missing/"));
    nowhere.ShowContents();
    EXPECT_TRUE(ShownText(*nowhere.Window()).contains("The help page index.html is not in the help folder"));
}

// The program's own pages, installed as the program-folder maker does: the
// window shows each topic's page under the table's title.
TEST_F(HelpWindowTest, ShowsTheProgramsPageOfEveryTopic)
{
    // Installs the program's own help pages into a program folder and asserts success before any
    // topic is shown.
    const PrepareResult installed =
        InstallHelpPages(tmp.Path() + "/program/", std::string(KETTREL_FIXTURES) + "/../../resources/help");
    ASSERT_TRUE(installed.ok) << installed.error;

    QtContextHelp help(HelpFilePath(tmp.Path() + "/program/"));
    // For every table entry, the shown file and the page's <title> must match the table's page and
    // title; the topic number is printed when they differ.
    for (const HelpTopic& topic : HelpTopics()) {
        help.ShowTopic(topic.topic);
        EXPECT_EQ(ShownPage(*help.Window()), QString::fromUtf8(topic.page.data(), topic.page.size()));
        EXPECT_EQ(help.Window()->Browser()->documentTitle(), QString::fromUtf8(topic.title.data(), topic.title.size()))
            << topic.topic;
    }
    help.ShowContents();
    EXPECT_TRUE(ShownText(*help.Window()).contains("Malt Database Maintenance"));
    EXPECT_TRUE(ShownText(*help.Window()).contains("Recipe Formulation"));
    EXPECT_TRUE(ShownText(*help.Window()).contains("Brewing Session Print and Export Options"));
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
