#pragma once

#include <gtest/gtest.h>

#include <functional>

// Runs `work` in a forked child, so that a crash inside it fails one test instead of ending the whole
// test program, and an alarm after `seconds` turns a hang into a failure instead of a stuck run. The
// child reports through its exit status only: `work` answers whether what it saw was as expected.
::testing::AssertionResult runsToEndInChild(const std::function<bool()>& work, unsigned seconds = 60);
