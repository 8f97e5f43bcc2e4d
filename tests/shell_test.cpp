// The tool shell called directly: the clip guard and the failure path it
// leaves behind, the named options' table, and the parameters the tools share
// refused in one text that names each tool's own parameter.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "../shell/clip_failures.hpp"
#include "../shell/failure.hpp"
#include "../shell/options.hpp"
#include "../shell/parameters.hpp"
#include "tool_run.hpp"

namespace {

struct RunFailure {
    std::string message;
};

[[noreturn]] void run_handler(const char* message) { throw RunFailure{message}; }

// What a failure inside the steps became: the guard's Failure or the run's.
template <typename Steps>
std::string caught(Steps steps, bool& by_guard) {
    try {
        steps();
    } catch (const shell::Failure& f) {
        by_guard = true;
        return f.message;
    } catch (const RunFailure& f) {
        by_guard = false;
        return f.message;
    }
    ADD_FAILURE() << "no failure";
    return "";
}

// A guard turns a failure into a value and, however it is left, puts back what
// stood before it: another guard, or the run's own handler.
TEST(ShellClipFailures, CatchAFailureAndPutBackWhatStoodBefore) {
    shell::set_failure_handler(run_handler);
    bool by_guard = false;
    EXPECT_EQ(caught([] {
                  shell::ClipFailures guard;
                  shell::fail("clip %u\n", 7u);
              }, by_guard),
              "clip 7\n");
    EXPECT_TRUE(by_guard);
    EXPECT_EQ(caught([] { shell::fail("run\n"); }, by_guard), "run\n");
    EXPECT_FALSE(by_guard);
    EXPECT_EQ(caught([] {
                  shell::ClipFailures outer;
                  try {
                      shell::ClipFailures inner;
                      shell::fail("inner\n");
                  } catch (const shell::Failure&) {
                  }
                  shell::fail("outer\n");
              }, by_guard),
              "outer\n");
    EXPECT_TRUE(by_guard);
    {
        shell::ClipFailures left_plainly;
    }
    EXPECT_EQ(caught([] { shell::fail("after\n"); }, by_guard), "after\n");
    EXPECT_FALSE(by_guard);
    shell::set_failure_handler(nullptr);
}

// A file the run writes that cannot be written ends the run, guard or none.
TEST(ShellClipFailures, AFailedOutputFileEndsTheRunThroughTheGuard) {
    shell::set_failure_handler(run_handler);
    bool by_guard = true;
    EXPECT_EQ(caught([] {
                  shell::ClipFailures guard;
                  errno = 28;
                  shell::fail_run_errno("write %s %d\n", "out/a.wav");
              }, by_guard),
              "write out/a.wav 28\n");
    EXPECT_FALSE(by_guard);
    EXPECT_EQ(caught([] {
                  shell::ClipFailures guard;
                  shell::fail("clip\n");
              }, by_guard),
              "clip\n");
    EXPECT_TRUE(by_guard);
    shell::set_failure_handler(nullptr);
}

std::vector<std::string> phases;
void take_phase(const char* value) { phases.push_back(value); }
std::vector<std::string> trims;
void take_trim(const char* value) { trims.push_back(value); }

const shell::Option options[] = {{"--phase", take_phase}, {"--trim", take_trim}};

// A named option is a row: taken with its value before the parameters; a
// row's name with no value, an unknown one or one after a parameter is a
// parameter.
TEST(ShellOptions, NamedOptionsAreTakenFromTheirTableBeforeTheParameters) {
    struct Case {
        std::vector<const char*> args;
        int first;
        std::vector<std::string> phases, trims;
    };
    const Case cases[] = {
        {{"tool", "a", "b"}, 1, {}, {}},
        {{"tool", "--phase", "minimum", "a"}, 3, {"minimum"}, {}},
        {{"tool", "--trim", "5", "--phase", "linear", "a"}, 5, {"linear"}, {"5"}},
        {{"tool", "--phase", "x", "--phase", "y"}, 5, {"x", "y"}, {}},
        {{"tool", "--phase"}, 1, {}, {}},
        {{"tool", "--other", "x", "a"}, 1, {}, {}},
        {{"tool", "a", "--phase", "minimum"}, 1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.size());
        phases.clear();
        trims.clear();
        std::vector<char*> argv;
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(shell::take_named(static_cast<int>(argv.size()), argv.data(), options, 2), c.first);
        EXPECT_EQ(phases, c.phases);
        EXPECT_EQ(trims, c.trims);
    }
    std::vector<char*> argv = {const_cast<char*>("tool"), const_cast<char*>("--phase"), const_cast<char*>("x")};
    EXPECT_EQ(shell::take_named(3, argv.data(), nullptr, 0), 1);  // a tool with no table
}

std::string refusal(void (*read)(const char*, unsigned), const char* text, unsigned number) {
    try {
        shell::ClipFailures guard;
        read(text, number);
    } catch (const shell::Failure& f) {
        return f.message;
    }
    return "";
}

void rate_of(const char* text, unsigned number) { shell::read_rate(text, number); }
void width_of(const char* text, unsigned number) { shell::read_width(text, number); }

// Read as wav2rom reads its P4 and P5; refused naming the parameter asked for.
TEST(ShellParameters, RateAndWidthAreReadAsTheConverterReadsThem) {
    EXPECT_EQ(shell::read_rate(" +8000Hz", 2), 8000u);
    EXPECT_EQ(shell::read_rate("1000", 2), 1000u);
    EXPECT_EQ(shell::read_rate("44100", 2), 44100u);
    EXPECT_EQ(shell::read_width("65544", 3), 8u);
    EXPECT_EQ(shell::read_width("12", 3), 12u);
    const std::string rate = "変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps]が(1000～44100)の範囲でない ";
    const std::string width = "変換後の量子化ﾋﾞｯﾄ数が8･12･16の何れかでない ";
    EXPECT_EQ(refusal(rate_of, "999", 2), cp932(rate + "P2:999\n"));
    EXPECT_EQ(refusal(rate_of, "44101", 4), cp932(rate + "P4:44101\n"));
    EXPECT_EQ(refusal(rate_of, "-1", 4), cp932(rate + "P4:4294967295\n"));
    EXPECT_EQ(refusal(rate_of, "abc", 2), cp932(rate + "P2:0\n"));
    EXPECT_EQ(refusal(width_of, "10", 3), cp932(width + "P3:10\n"));
    EXPECT_EQ(refusal(width_of, "x", 5), cp932(width + "P5:0\n"));
    EXPECT_EQ(refusal(width_of, "65552", 5), "");  // 65536 + 16
}

}  // namespace
