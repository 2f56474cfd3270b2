// The main function of every test program. Beside GoogleTest's own options it takes --file=PATH, which runs the tests
// of one source file: CTest starts one process a file, because a process start is dear under emulation.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <string_view>

namespace
{
constexpr std::string_view kFileOption = "--file=";

/// A GoogleTest filter for the tests whose source file's path ends in `file`; empty if there are none.
std::string FilterForFile(std::string_view file)
{
    std::string filter;
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    for (int i = 0; i < tests.total_test_suite_count(); ++i)
    {
        const testing::TestSuite& suite = *tests.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j)
        {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            if (std::string_view(test.file()).ends_with(file))
                filter.append(suite.name()).append(".").append(test.name()).append(":");
        }
    }
    return filter;
}
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1)
    {
        const std::string_view option = argv[1];
        const std::string filter =
            option.starts_with(kFileOption) ? FilterForFile(option.substr(kFileOption.size())) : "";
        if (filter.empty())
        {
            std::cerr << "No tests for " << option << '\n';
            return 2;
        }
        GTEST_FLAG_SET(filter, filter);
    }
    return RUN_ALL_TESTS();
}
