#pragma once
// The answer a fake file dialog gives: the next one the test queued (a path,
// or none for Cancel). A dialog the test did not expect fails it.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>

namespace kettrel::testing {

inline std::optional<std::string> NextFileAnswer(std::deque<std::optional<std::string>>& answers)
{
    EXPECT_FALSE(answers.empty()) << "a file dialog the test did not expect";
    if (answers.empty())
        return std::nullopt;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace kettrel::testing
