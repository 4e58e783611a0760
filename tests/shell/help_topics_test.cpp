/*
 * These tests hold the help topic table up against the HTML pages in resources/help of the source
 * tree. Each topic must have a page whose title matches the table, and each page must serve one
 * topic. Links must lead to pages that exist, and every page must be reachable from the contents
 * page. Topic lookup, the help folder path and the escaping in the notices are checked directly.
 * Installing must copy the pages into the program folder without replacing one that is already
 * there, and must report a source folder that is missing.
 */
#include "shell/help_topics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <queue>
#include <regex>
#include <set>
#include <string>

#include "base/file_io.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

namespace fs = std::filesystem;

// Pages are read from the source tree, not from an installed copy.
const std::string kHelpSources = std::string(KETTREL_SOURCE_DIR) + "/resources/help";

std::string ReadText(const std::string& path)
{
    const auto bytes = ReadWholeFile(path);
    // A file that cannot be read yields an empty string, so its title and links come out empty
    // instead of the test stopping.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Every help source page, by file name.
std::map<std::string, std::string> SourcePages()
{
    std::map<std::string, std::string> pages;
    // Only the folder's direct entries ending in ".html" are taken. They are keyed by bare file
    // name, which is how links and the table name them.
    for (const auto& entry : fs::directory_iterator(kHelpSources)) {
        if (entry.path().extension() == ".html")
            pages[entry.path().filename().string()] = ReadText(entry.path().string());
    }
    return pages;
}

std::string TitleOf(const std::string& html)
{
    // Matching ignores case, and only the first title counts; a title holding '<' does not match
    // and gives an empty string.
    static const std::regex title("<title>([^<]*)</title>", std::regex::icase);
    std::smatch match;
    return std::regex_search(html, match, title) ? match[1].str() : std::string();
}

std::vector<std::string> LinksOf(const std::string& html)
{
    // Only double-quoted href values are collected.
    static const std::regex href("href=\"([^\"]*)\"", std::regex::icase);
    std::vector<std::string> links;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), href); it != std::sregex_iterator(); ++it)
        links.push_back((*it)[1].str());
    return links;
}

// The titles are written as HTML: the table's "&" is "&amp;" there.
std::string AsHtml(std::string_view text)
{
    std::string out;
    for (const char c : text)
        out += c == '&' ? std::string("&amp;") : std::string(1, c);
    return out;
}

TEST(HelpTopics, EveryTopicHasItsPageWithTheTitleOfTheTable)
{
    const auto pages = SourcePages();
    std::set<std::string> pagesOfTopics;
    for (const HelpTopic& topic : HelpTopics()) {
        SCOPED_TRACE(topic.topic);
        const auto page = pages.find(std::string(topic.page));
        // This is an ASSERT because page->second below would be invalid for a missing page.
        ASSERT_NE(page, pages.end()) << topic.page << " is not in resources/help";
        EXPECT_EQ(TitleOf(page->second), AsHtml(topic.title)) << topic.page;
        // insert returns false for a name already seen, which flags a page serving two topics.
        EXPECT_TRUE(pagesOfTopics.insert(std::string(topic.page)).second) << topic.page << " serves two topics";
    }
    // The contents page is required even if no topic names it.
    ASSERT_TRUE(pages.count(std::string(kHelpContentsPage)));
    EXPECT_FALSE(TitleOf(pages.at(std::string(kHelpContentsPage))).empty());
}

// Links stay inside the help folder and lead to pages that are there, and
// every page can be reached from the contents page.
TEST(HelpTopics, LinksLeadToPagesAndTheContentsReachEveryPage)
{
    const auto pages = SourcePages();
    for (const auto& [name, html] : pages) {
        for (const std::string& link : LinksOf(html)) {
            // The fragment is cut off: "units.html#x" becomes "units.html", and "#top" becomes
            // empty, a link within the same page. Links with a folder part or a scheme are not map
            // keys, so they fail.
            const std::string target = link.substr(0, link.find('#'));
            EXPECT_TRUE(target.empty() || pages.count(target)) << name << " links to " << link;
        }
    }

    // This is a breadth-first walk from the contents page. Since insert is true only the first
    // time, each page is queued once and link cycles end.
    std::set<std::string> reached{std::string(kHelpContentsPage)};
    std::queue<std::string> next;
    next.push(std::string(kHelpContentsPage));
    while (!next.empty()) {
        const std::string name = next.front();
        next.pop();
        for (const std::string& link : LinksOf(pages.at(name))) {
            const std::string target = link.substr(0, link.find('#'));
            // The count check keeps pages.at from throwing on a link to a missing page, which the
            // loop above has already reported.
            if (pages.count(target) && reached.insert(target).second)
                next.push(target);
        }
    }
    for (const auto& [name, html] : pages)
        EXPECT_TRUE(reached.count(name)) << name << " cannot be reached from the contents";
}

TEST(HelpTopics, FindsEveryTopicAndNothingElse)
{
    for (const HelpTopic& topic : HelpTopics()) {
        const HelpTopic* found = FindHelpTopic(topic.topic);
        ASSERT_NE(found, nullptr) << topic.topic;
        EXPECT_EQ(found->page, topic.page);
    }
    for (const int32_t unknown : {0, -1, 1999, 2002, 9005, 20001, 79002, INT32_MAX, INT32_MIN})
        EXPECT_EQ(FindHelpTopic(unknown), nullptr) << unknown;

    EXPECT_EQ(FindHelpTopic(kTutorialsHelpTopic)->page, "tutorials.html");
    EXPECT_EQ(FindHelpTopic(kRefractometerOverviewHelpTopic)->page, "refractometer_overview.html");
    EXPECT_EQ(FindHelpTopic(79001)->title, "HTML Themes");
}

TEST(HelpTopics, TheHelpFolderIsInsideTheProgramFolder)
{
    // "help/" is appended to the folder as given, so an empty folder gives the relative "help/".
    EXPECT_EQ(HelpFilePath("/home/brewer/Kettrel/"), "/home/brewer/Kettrel/help/");
    EXPECT_EQ(HelpFilePath(""), "help/");
}

TEST(HelpTopics, NoticesSayWhatIsMissingAndEscapeTheFolder)
{
    const std::string unknown = UnknownHelpTopicNotice(4242);
    EXPECT_THAT(unknown, ::testing::HasSubstr("topic 4242"));
    EXPECT_THAT(unknown, ::testing::HasSubstr("href=\"index.html\""));

    const std::string missing = MissingHelpPageNotice("units.html", "/tmp/<b>&/help/");
    EXPECT_THAT(missing, ::testing::HasSubstr("units.html"));
    // Each of '<', '>' and '&' in the folder must come out as an entity, and the raw text must not
    // appear.
    EXPECT_THAT(missing, ::testing::HasSubstr("/tmp/&lt;b&gt;&amp;/help/"));
    EXPECT_THAT(missing, ::testing::Not(::testing::HasSubstr("<b>&/")));
}

TEST(HelpTopics, InstallCopiesEveryPageAndNeverReplacesOne)
{
    testing::TempFolder tmp;
    const std::string program = tmp.Path() + "/";
    ASSERT_TRUE(fs::create_directory(program + "help"));
    ASSERT_TRUE(WriteFileSafely(program + "help/units.html", std::vector<uint8_t>{'m', 'i', 'n', 'e'}));

    const PrepareResult first = InstallHelpPages(program, kHelpSources);
    ASSERT_TRUE(first.ok) << first.error;
    const auto pages = SourcePages();
    // The help folder already existed and units.html was kept, so created lists every page but
    // that one.
    EXPECT_EQ(first.created.size(), pages.size() - 1) << "every page but the one that was there";
    for (const auto& [name, html] : pages) {
        if (name != "units.html") {
            EXPECT_EQ(ReadText(program + "help/" + name), html) << name;
        }
    }
    EXPECT_EQ(ReadText(program + "help/units.html"), "mine");

    // A second install still succeeds but creates nothing.
    const PrepareResult again = InstallHelpPages(program, kHelpSources);
    EXPECT_TRUE(again.ok);
    EXPECT_TRUE(again.created.empty());
}

TEST(HelpTopics, InstallMakesTheHelpFolderAndReportsMissingSources)
{
    testing::TempFolder tmp;
    ASSERT_TRUE(fs::create_directory(tmp.File("sources")));
    ASSERT_TRUE(WriteFileSafely(tmp.File("sources/index.html"), std::vector<uint8_t>{'i'}));
    ASSERT_TRUE(WriteFileSafely(tmp.File("sources/units.html"), std::vector<uint8_t>{'u'}));

    const PrepareResult made = InstallHelpPages(tmp.File("new/"), tmp.File("sources"));
    ASSERT_TRUE(made.ok) << made.error;
    // For a new folder, created names the help folder first, then index.html and units.html.
    EXPECT_EQ(made.created, (std::vector<std::string>{tmp.File("new/help"), tmp.File("new/help/index.html"),
                                                      tmp.File("new/help/units.html")}));
    EXPECT_EQ(ReadText(tmp.File("new/help/units.html")), "u");

    const PrepareResult failed = InstallHelpPages(tmp.File("other/"), tmp.File("no-such-folder"));
    EXPECT_FALSE(failed.ok);
    EXPECT_THAT(failed.error, ::testing::HasSubstr("no-such-folder"));
    // When the sources are missing, no help folder is left behind.
    EXPECT_FALSE(fs::exists(tmp.File("other/help")));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
