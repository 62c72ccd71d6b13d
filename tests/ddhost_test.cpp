// The inspector's number parsing and its exit codes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "package_library.h"
#include "reference_host.h"

#if !defined(_WIN32)
#  include <sys/wait.h>
#endif

namespace {

// Each accepted case is checked for both its kind and its value, so an integer that came back as a
// double would fail even when the numbers agree. Each rejected text must yield an empty optional
// rather than a clamped or partial value.
TEST(NumberParsing, DecimalIntegersWithin32BitsAndFiniteDecimalFloats)
{
    using K = CDDCommonVariant::Kind;
    // One accepted input with the kind and value the parser should produce.
    struct Case {
        const char* text;
        K kind;
        double value;  // an int's value, or the double
    };
    // Integers are taken in the range -2147483648 to 4294967295. Values above INT32_MAX wrap to
    // their 32-bit pattern: 2147483648 becomes -2147483648, and 4294967295 (all 32 bits set)
    // becomes -1. Any text with a point or an exponent is a Double, which is why 99999999999.0 is
    // accepted while the bare 99999999999 below is rejected.
    const Case accepted[] = {
        {"0", K::Int, 0},
        {"010", K::Int, 10},  // leading zeros are decimal
        {"08", K::Int, 8},
        {"+5", K::Int, 5},
        {"-7", K::Int, -7},
        {"2147483647", K::Int, 2147483647},
        {"-2147483648", K::Int, -2147483648.0},
        {"2147483648", K::Int, -2147483648.0},  // unsigned 32-bit values keep their bits
        {"4294967295", K::Int, -1},
        {"1.5", K::Double, 1.5},
        {"-0.25", K::Double, -0.25},
        {".5", K::Double, 0.5},
        {"2.", K::Double, 2.0},
        {"1e3", K::Double, 1000.0},
        {"1E+11", K::Double, 1e11},
        {"-1.5e-3", K::Double, -1.5e-3},
        {"99999999999.0", K::Double, 99999999999.0},
    };
    // Each case is traced by its text, so a failure names the input that caused it.
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.text);
        const std::optional<CDDCommonVariant> v = parseNumber(c.text);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->kind(), c.kind);
        // Integer cases are compared through getDouble as well. Every 32-bit int converts to a
        // double exactly, so this equality is exact.
        EXPECT_EQ(v->getDouble(), c.value);
    }
    // Rejected inputs are empty or sign-only text, a lone point, an exponent with no digits, hex
    // or binary prefixes, separators, surrounding spaces, nan and inf in any spelling, and
    // exponents past the double range. The list also includes integers outside both ranges:
    // 4294967296 is one past the unsigned maximum and -2147483649 is one below INT32_MIN.
    for (const char* text : {"", "+", "-", ".", "e5", "1e", "1e+", "0x1", "0X1F", "0b1", "1,5", "1.2.3", " 1", "1 ",
                             "1_000", "nan", "NaN", "-nan", "inf", "-inf", "infinity", "1e999", "-1e999",
                             "4294967296", "-2147483649", "99999999999", "12345678901234567890123", "five", "1x"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseNumber(text).has_value());
    }
}

// parseInteger keeps the integer rule of parseNumber, including the unsigned wrap, but refuses
// every float form, even those like 1e3 that name a whole number.
TEST(NumberParsing, IntegersByTheSameRule)
{
    struct Case {
        const char* text;
        int value;
    };
    for (const Case& c : {Case{"0", 0}, Case{"010", 10}, Case{"-2147483648", INT32_MIN}, Case{"2147483647", INT32_MAX},
                          Case{"4294967295", -1}, Case{"+7", 7}})
        EXPECT_EQ(parseInteger(c.text), std::optional<int>(c.value)) << c.text;
    // Beyond the integer range or in any float form, the result is empty, not a rounded or
    // truncated int.
    for (const char* text : {"", "1.5", "1e3", ".5", "0x10", "4294967296", "-2147483649", " 1", "nan"})
        EXPECT_FALSE(parseInteger(text).has_value()) << text;
}

#if !defined(_WIN32)

// exitCode stays at -1 when the process could not be started or did not exit normally, which the
// tests below treat as non-zero.
struct Outcome {
    int exitCode = -1;
    std::string output;  // standard output and error
};

// Runs the ddhost built beside this program.
Outcome ddhost(const std::string& args)
{
    // The directory is taken from the package library's default path. If that path holds no '/',
    // find_last_of returns npos, npos + 1 wraps to 0, and the whole string is erased, leaving the
    // bare name ddhost.
    std::string dir = PackageLibrary::defaultPath();
    dir.erase(dir.find_last_of('/') + 1);
    // The quotes keep a directory with spaces as one shell word. Redirecting 2>&1 folds error
    // messages into the captured output, so the message checks below can find text printed to
    // standard error.
    const std::string command = "'" + dir + "ddhost' " + args + " 2>&1";
    Outcome r;
    FILE* pipe = popen(command.c_str(), "r");
    // If popen fails, an Outcome with exit code -1 and empty output is returned, so message checks
    // fail instead of the test crashing.
    if (pipe == nullptr) return r;
    char buf[4096];
    // The loop reads in 4096-byte chunks until fread returns 0 at end of stream, appending only
    // the n bytes actually read.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) r.output.append(buf, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code. The code is extracted only for a normal
    // exit, and a process killed by a signal reports -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Each case must both exit non-zero and print its message somewhere in the combined output. The
// message is matched as a substring, so extra context around it is allowed.
TEST(Inspector, RunsThatFailAndBadOptionsExitNonZeroWithAMessage)
{
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"run func1_ai_OUT", "not a method: func1_ai_OUT"},
        {"run no_such_item", "unknown item: no_such_item"},
        // The reset method prompts once: no answer is a script error.
        {"run method_phys_factory_reset_device_specific", "script error"},
        {"run method_phys_factory_reset_device_specific --answer 0x1", "--answer 0x1: not a decimal number"},
        {"run method_phys_factory_reset_device_specific --answer nan", "--answer nan: not a decimal number"},
        {"run set_isOnline --abort-at 0", "--abort-at"},
        {"run set_isOnline --abort-at -1", "--abort-at"},
        {"run set_isOnline --transfers no_such_command=isOnline", "no command: no_such_command"},
        {"run set_isOnline --transfers read_phys_blk=no_such_variable", "no variable: no_such_variable"},
        {"run set_isOnline --device isOnline=010x", "--device isOnline=010x: not a decimal number"},
        {"--set isOnline=0x1 info", "--set isOnline=0x1: not a decimal number"},
        {"--set isOnline=inf info", "--set isOnline=inf: not a decimal number"},
        {"--set isOnline=99999999999 info", "--set isOnline=99999999999: not a decimal number"},
        {"bogus", "unknown command: bogus"},
    };
    // Cases run as separate processes, so no state carries over between them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome r = ddhost(c.args);
        EXPECT_NE(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

TEST(Inspector, AMethodThatRanExitsZeroWhateverItsResult)
{
    // Supplying the answer the reset method prompts for lets it run to the end. A completed run
    // exits 0 and prints a result line whatever that result is.
    const Outcome answered = ddhost("run method_phys_factory_reset_device_specific --answer 1");
    EXPECT_EQ(answered.exitCode, 0) << answered.output;
    EXPECT_NE(answered.output.find("result: "), std::string::npos);

    // A value past the 32-bit range, given as a float, is read at the limit.
    const Outcome huge = ddhost("--set isOnline=1e11 run backup_TRD9_HMISTATELOCKING");
    // 1e11 is accepted as a Double by parseNumber, and reading it back as an int gives INT32_MAX
    // (2147483647) rather than a wrapped value.
    EXPECT_EQ(huge.exitCode, 0) << huge.output;
    EXPECT_NE(huge.output.find("getInt(isOnline) = 2147483647"), std::string::npos) << huge.output;

    // A leading zero is not octal: 010 is read as ten, not eight.
    const Outcome decimal = ddhost("--set isOnline=010 run backup_TRD9_HMISTATELOCKING");
    EXPECT_EQ(decimal.exitCode, 0) << decimal.output;
    EXPECT_NE(decimal.output.find("getInt(isOnline) = 10"), std::string::npos) << decimal.output;
}

#endif

}  // namespace
