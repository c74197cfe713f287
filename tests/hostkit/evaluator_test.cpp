// The expression evaluator: precedence, functions, variables, and every kind of failure.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "host/evaluator.h"
#include "hostkit/expression.h"

namespace glb::hostkit {
namespace {

std::array<double, 100> Variables() {
  std::array<double, 100> vars{};
  vars[0] = 0.5;
  vars[1] = 10;
  vars[2] = 4;
  vars[3] = 0;
  vars[5] = std::numeric_limits<double>::quiet_NaN();
  vars[6] = std::numeric_limits<double>::infinity();
  vars[99] = 7;
  return vars;
}

struct ValueCase {
  std::wstring text;
  double expected;
};

class EvaluatesTo : public ::testing::TestWithParam<ValueCase> {};

TEST_P(EvaluatesTo, Value) {
  const ValueCase& c = GetParam();
  double value = -1;
  ASSERT_EQ(EvaluateExpression(c.text, Variables(), value), ExpressionError::kNone);
  EXPECT_NEAR(value, c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected)));
}

INSTANTIATE_TEST_SUITE_P(Precedence, EvaluatesTo,
                         ::testing::Values(ValueCase{L"1+2*3", 7}, ValueCase{L"(1+2)*3", 9},
                                           ValueCase{L"10-4-3", 3}, ValueCase{L"100/10/5", 2},
                                           ValueCase{L"2^3^2", 512}, ValueCase{L"-2^2", -4},
                                           ValueCase{L"(-2)^2", 4}, ValueCase{L"2^-1", 0.5},
                                           ValueCase{L"-2^-2", -0.25}, ValueCase{L"2*3^2", 18},
                                           ValueCase{L"-3*-2", 6}, ValueCase{L"+5", 5},
                                           ValueCase{L"--5", 5}, ValueCase{L"1-+-1", 2},
                                           ValueCase{L"2*(3+(4-1))", 12}, ValueCase{L"8/2*4", 16}));

INSTANTIATE_TEST_SUITE_P(
    Numbers, EvaluatesTo,
    ::testing::Values(ValueCase{L"42", 42}, ValueCase{L"2.5e-3*1E3", 2.5}, ValueCase{L".5+5.", 5.5},
                      ValueCase{L"1e+2", 100}, ValueCase{L"0.1+0.2", 0.1 + 0.2},
                      ValueCase{L"12345678901234567890", 12345678901234567890.0},
                      ValueCase{L"0.000000000000000000000000001", 1e-27}, ValueCase{L"1e-400", 0},
                      ValueCase{L"123e-500*2", 0},
                      ValueCase{L"0." + std::wstring(400, L'0') + L"1", 0},
                      ValueCase{L"0.00001e310", 1e305}, ValueCase{L"2e-99999999999999999999", 0}));

INSTANTIATE_TEST_SUITE_P(Variables, EvaluatesTo,
                         ::testing::Values(ValueCase{L"d[1]*0.5+d[2]/2", 7},
                                           ValueCase{L" d[1] * 0.5 + d[2] / 2 ", 7},
                                           ValueCase{L"a[1]+D[2]", 14}, ValueCase{L"d[ 99 ]", 7},
                                           ValueCase{L"d [0]", 0.5}, ValueCase{L"d[099]", 7},
                                           ValueCase{L"d[3]", 0}, ValueCase{L"d[1]\t+\t1", 11},
                                           ValueCase{L"d[1]\r\n", 10}, ValueCase{L"d[-0]", 0.5}));

INSTANTIATE_TEST_SUITE_P(
    Functions, EvaluatesTo,
    ::testing::Values(
        ValueCase{L"sin(30)", 0.5}, ValueCase{L"cos(60)", 0.5},
        ValueCase{L"tan(30)", 1 / std::sqrt(3.0)}, ValueCase{L"tan(-135)", 1},
        ValueCase{L"asin(0.5)", 30}, ValueCase{L"acos(-1)", 180}, ValueCase{L"atan(1)", 45},
        ValueCase{L"atan2(1; -1)", 135}, ValueCase{L"atan2(-1;0)", -90}, ValueCase{L"sqrt(16)", 4},
        ValueCase{L"abs(-3)", 3}, ValueCase{L"exp(0)", 1}, ValueCase{L"ln(exp(2))", 2},
        ValueCase{L"log(1000)", 3}, ValueCase{L"floor(-2.5)", -3}, ValueCase{L"ceil(-2.5)", -2},
        ValueCase{L"round(2.5)", 3}, ValueCase{L"round(-2.5)", -3}, ValueCase{L"int(-2.7)", -2},
        ValueCase{L"int(2.7)", 2}, ValueCase{L"min(3; 1; 2)", 1}, ValueCase{L"max(3;d[1])", 10},
        ValueCase{L"max(-1;-2)", -1}, ValueCase{L"pi", std::numbers::pi},
        ValueCase{L"PI*2", 2 * std::numbers::pi}, ValueCase{L"Sqrt(4)", 2},
        ValueCase{L"sqrt(d[1]^2+d[2]^2)", std::sqrt(116.0)},
        ValueCase{L"d[1]*tan(30)/2", 10 * std::tan(std::numbers::pi / 6) / 2}));

// Quarter turns are exact, not merely close.
TEST(Evaluator, QuarterTurnsAreExact) {
  struct {
    const wchar_t* text;
    double expected;
  } cases[] = {{L"sin(90)", 1},   {L"sin(180)", 0},   {L"sin(-270)", 1},    {L"cos(90)", 0},
               {L"cos(180)", -1}, {L"cos(720)", 1},   {L"tan(45)", 1},      {L"tan(180)", 0},
               {L"asin(1)", 90},  {L"acos(0.5)", 60}, {L"atan2(0;-1)", 180}};
  for (const auto& c : cases) {
    double value = -1;
    ASSERT_EQ(EvaluateExpression(c.text, Variables(), value), ExpressionError::kNone) << c.text;
    EXPECT_EQ(value, c.expected) << c.text;
  }
}

struct FailureCase {
  std::wstring text;
  ExpressionError error;
};

class FailsWith : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailsWith, ErrorAndValueUnchanged) {
  const FailureCase& c = GetParam();
  double value = 42.5;
  EXPECT_EQ(EvaluateExpression(c.text, Variables(), value), c.error);
  EXPECT_EQ(value, 42.5);
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, FailsWith,
    ::testing::Values(
        FailureCase{L"", ExpressionError::kSyntax}, FailureCase{L"   ", ExpressionError::kSyntax},
        FailureCase{L"1+", ExpressionError::kSyntax}, FailureCase{L"*2", ExpressionError::kSyntax},
        FailureCase{L"(1+2", ExpressionError::kSyntax},
        FailureCase{L"1+2)", ExpressionError::kSyntax},
        FailureCase{L"1,5", ExpressionError::kSyntax},
        FailureCase{L"min(1,2)", ExpressionError::kSyntax},
        FailureCase{L"sin 30", ExpressionError::kSyntax},
        FailureCase{L"sin()", ExpressionError::kSyntax},
        FailureCase{L"atan2(1)", ExpressionError::kSyntax},
        FailureCase{L"atan2(1;2;3)", ExpressionError::kSyntax},
        FailureCase{L"sqrt(1;2)", ExpressionError::kSyntax},
        FailureCase{L"min(1)", ExpressionError::kSyntax},
        FailureCase{L"d[1.5]", ExpressionError::kSyntax},
        FailureCase{L"d[]", ExpressionError::kSyntax},
        FailureCase{L"d[1", ExpressionError::kSyntax},
        FailureCase{L"1 2", ExpressionError::kSyntax}, FailureCase{L"2e", ExpressionError::kSyntax},
        FailureCase{L"1..2", ExpressionError::kSyntax},
        FailureCase{L"pi(1)", ExpressionError::kSyntax},
        FailureCase{L"3!", ExpressionError::kSyntax},
        FailureCase{L"\uFF11", ExpressionError::kSyntax},  // a full-width digit
        FailureCase{std::wstring(L"1\0+1", 4), ExpressionError::kSyntax},
        FailureCase{L"2(3)", ExpressionError::kSyntax}));

INSTANTIATE_TEST_SUITE_P(UnknownName, FailsWith,
                         ::testing::Values(FailureCase{L"x", ExpressionError::kUnknownName},
                                           FailureCase{L"e", ExpressionError::kUnknownName},
                                           FailureCase{L"d", ExpressionError::kUnknownName},
                                           FailureCase{L"d1", ExpressionError::kUnknownName},
                                           FailureCase{L"foo(1)", ExpressionError::kUnknownName},
                                           FailureCase{L"sinh(1)", ExpressionError::kUnknownName},
                                           FailureCase{L"1+verylongname(1)",
                                                       ExpressionError::kUnknownName}));

INSTANTIATE_TEST_SUITE_P(
    IndexOutOfRange, FailsWith,
    ::testing::Values(FailureCase{L"d[100]", ExpressionError::kIndexOutOfRange},
                      FailureCase{L"d[-1]", ExpressionError::kIndexOutOfRange},
                      FailureCase{L"d[99999999999999999999]", ExpressionError::kIndexOutOfRange}));

INSTANTIATE_TEST_SUITE_P(
    DivisionByZero, FailsWith,
    ::testing::Values(FailureCase{L"1/0", ExpressionError::kDivisionByZero},
                      FailureCase{L"1/(2-2)", ExpressionError::kDivisionByZero},
                      FailureCase{L"d[1]/d[3]", ExpressionError::kDivisionByZero},
                      FailureCase{L"0/0", ExpressionError::kDivisionByZero}));

INSTANTIATE_TEST_SUITE_P(
    NotFinite, FailsWith,
    ::testing::Values(FailureCase{L"sqrt(-1)", ExpressionError::kNotFinite},
                      FailureCase{L"ln(0)", ExpressionError::kNotFinite},
                      FailureCase{L"log(-1)", ExpressionError::kNotFinite},
                      FailureCase{L"asin(2)", ExpressionError::kNotFinite},
                      FailureCase{L"tan(90)", ExpressionError::kNotFinite},
                      FailureCase{L"tan(-270)", ExpressionError::kNotFinite},
                      FailureCase{L"1e308*10", ExpressionError::kNotFinite},
                      FailureCase{L"10^400", ExpressionError::kNotFinite},
                      FailureCase{L"(-8)^(1/3)", ExpressionError::kNotFinite},
                      FailureCase{L"0^-1", ExpressionError::kNotFinite},
                      FailureCase{L"exp(1000)", ExpressionError::kNotFinite},
                      FailureCase{L"1e400", ExpressionError::kNotFinite},
                      FailureCase{L"1" + std::wstring(400, L'0'), ExpressionError::kNotFinite},
                      FailureCase{L"0.001e312", ExpressionError::kNotFinite},
                      FailureCase{L"2e99999999999999999999", ExpressionError::kNotFinite},
                      FailureCase{L"1e308*10/1e308", ExpressionError::kNotFinite},
                      FailureCase{L"d[5]", ExpressionError::kNotFinite},
                      FailureCase{L"0*d[6]", ExpressionError::kNotFinite},
                      FailureCase{L"min(d[6]; 1)", ExpressionError::kNotFinite}));

INSTANTIATE_TEST_SUITE_P(
    TooDeep, FailsWith,
    ::testing::Values(FailureCase{std::wstring(65, L'(') + L"1" + std::wstring(65, L')'),
                                  ExpressionError::kTooDeep},
                      FailureCase{std::wstring(70, L'-') + L"1", ExpressionError::kTooDeep},
                      FailureCase{std::wstring(100000, L'('), ExpressionError::kTooDeep}));

TEST(Evaluator, NestingUpToTheCapIsFine) {
  // Each parenthesis and the number inside take one level.
  std::wstring text = std::wstring(kMaxExpressionDepth - 1, L'(') + L"3" +
                      std::wstring(kMaxExpressionDepth - 1, L')');
  double value = 0;
  EXPECT_EQ(EvaluateExpression(text, Variables(), value), ExpressionError::kNone);
  EXPECT_EQ(value, 3);
}

TEST(Evaluator, ObjectReportsOneAndZero) {
  host::Evaluator* evaluator = host::CreateEvaluator();
  std::array<double, 100> vars = Variables();
  double value = 1.25;
  EXPECT_EQ(evaluator->Evaluate(L"d[1]*0.5+d[2]/2", value, vars), 1);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(evaluator->Evaluate(L"d[1]/0", value, vars), 0);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(evaluator->Evaluate(L"d[100]", value, vars), 0);
  EXPECT_EQ(value, 7);
  evaluator->Release();
}

}  // namespace
}  // namespace glb::hostkit
