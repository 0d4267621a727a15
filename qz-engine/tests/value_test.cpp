/*
 * Checks the basic rules of a Python value: its kind name, truth, conversion to 64 bits, error
 * text and the shared box behind a container. Copies of a value point at one box with a reference
 * count and a borrow state, so a borrow taken through one blocks reads through another. The last
 * test looks up embedded files by path.
 */
#include "py/value.h"

#include <gtest/gtest.h>

#include <cmath>

#include "embed/embedded.h"

using namespace qz;

TEST(Value, KindNames) {
  EXPECT_STREQ(py_kind_name(Kind::Int), "int");
  EXPECT_STREQ(py_kind_name(Kind::BigInt), "int");
  EXPECT_STREQ(py_kind_name(Kind::None), "NoneType");
  EXPECT_STREQ(py_kind_name(Kind::Mpf), "mpf");
}

TEST(Value, Truthiness) {
  // NaN is true because it is not equal to zero, while negative zero is false; a complex number is
  // false only when both parts are zero.
  EXPECT_TRUE(py_truthy(PyValue::from_float(NAN)));
  EXPECT_FALSE(py_truthy(PyValue::from_float(-0.0)));
  EXPECT_FALSE(py_truthy(PyValue::from_complex(-0.0, 0.0)));
  EXPECT_TRUE(py_truthy(PyValue::from_complex(0.0, NAN)));
  EXPECT_FALSE(py_truthy(py_list_new({})));
  EXPECT_TRUE(py_truthy(py_list_new({PyValue::none()})));
  EXPECT_FALSE(py_truthy(py_str_new("")));
  EXPECT_FALSE(py_truthy(py_dict_new({})));
}

TEST(Value, ToI64) {
  EXPECT_EQ(py_to_i64(PyValue::from_bool(true)).value(), 1);
  EXPECT_EQ(py_to_i64(PyValue::from_float(3.0)).error(), PyError::type("an integer is required"));
  mpz_class big = mpz_class(1) << 70;
  EXPECT_EQ(py_to_i64(py_int_from_bigint(big)).error(), PyError::unsupported("an integer beyond 64 bits"));
  // -2**63 is the lowest value that fits, so it must be stored as Int, not BigInt.
  mpz_class lo = -(mpz_class(1) << 63);
  PyValue v = py_int_from_bigint(lo);
  ASSERT_TRUE(v.is(Kind::Int));
  EXPECT_EQ(py_to_i64(v).value(), INT64_MIN);
}

TEST(Value, ErrorDebugText) {
  EXPECT_EQ(py_error_debug(PyError::type("a number is required")), "Type(\"a number is required\")");
  EXPECT_EQ(py_error_debug(PyError::index_error(7)), "Index");
  EXPECT_EQ(py_error_debug(PyError::zero_division()), "ZeroDivision");
}

TEST(Value, SharingAndRelease) {
  PyValue a = py_list_new({PyValue::from_int(1)});
  PyValue b = a;
  EXPECT_EQ(a.box(), b.box());
  // Moving b into c below hands over its reference without adding one, so the end of c takes the
  // count from 2 to 1.
  EXPECT_EQ(a.box()->refs, 2u);
  { PyValue c = std::move(b); }
  EXPECT_EQ(a.box()->refs, 1u);
}

TEST(Value, BorrowConflictPanics) {
  PyValue a = py_list_new({});
  // w stays alive to the end of the test, so py_truthy meets a list that is still borrowed for
  // writing.
  WriteBorrow w(a.list().borrow);
  EXPECT_THROW(py_truthy(a), Panic);
}

TEST(Embedded, FontsAreLinkedIn) {
  auto f = embedded("fonts/DejaVuSans.ttf");
  ASSERT_TRUE(f.has_value());
  ASSERT_GT(f->size(), 100000u);
  // The explicit length is needed because the expected bytes begin with a NUL.
  EXPECT_EQ(f->substr(0, 4), std::string_view("\0\1\0\0", 4));
  EXPECT_FALSE(embedded("no/such/blob").has_value());
}
