#pragma once
// The help pages: which page of the help folder answers each help topic
// number, where the help folder is, and what is shown when a page cannot be.
//
// The pages are plain HTML files in resources/help/, installed into "help/"
// of the program folder. Every Help button names its window's topic number;
// the table below maps it to a page whose <title> is the table's title.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shell/program_folder.h"

namespace kettrel {

struct HelpTopic {
    int32_t topic;
    std::string_view page;   // file name inside the help folder
    std::string_view title;  // the page's title
};

// Every topic number a window or menu command of the program opens, in
// ascending order.
std::span<const HelpTopic> HelpTopics();

// The entry of a topic number, or null when there is no page for it.
const HelpTopic* FindHelpTopic(int32_t topic);

// The page listing every help page, opened by Help > Contents.
inline constexpr std::string_view kHelpContentsPage = "index.html";

// The two topics of the Help menu and the refractometer submenu.
inline constexpr int32_t kTutorialsHelpTopic = 20000;
inline constexpr int32_t kRefractometerOverviewHelpTopic = 12005;

// The sub-folder of the program folder that holds the help pages.
inline constexpr std::string_view kHelpFolderName = "help";

// Where the program looks for its help: the help folder inside the program
// folder, ending in '/'. (The program folder ends in '/'; empty means the
// current folder.)
std::string HelpFilePath(const std::string& programFolder);

// What the help window shows in place of a page it cannot show: a short
// HTML page saying why, with a link to the contents page.
std::string UnknownHelpTopicNotice(int32_t topic);
std::string MissingHelpPageNotice(std::string_view page, const std::string& helpFolder);

// Copies every file of `sourceFolder` (the help sources) into the help folder
// of `programFolder`, creating the folder when needed and never replacing a
// file that is there. The result lists what it created; on a failure it says
// what failed, and the copying stops there.
PrepareResult InstallHelpPages(const std::string& programFolder, const std::string& sourceFolder);

}  // namespace kettrel
