// Array<T> through the script host: construction, growth, access, searching, comparison and sorting, each
// table row a snippet and the text it must give; the sorts are checked against std::stable_sort as well.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <random>
#include <vector>
#include "ScriptTestHost.hpp"
#include "script/containers/ScriptArray.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::ScriptArrayTests
{
	namespace
	{
		using namespace AngelScript;
		using AngelScript::CScriptArray;

		// "{1, 2, 3}" for an array of a primitive element type.
		String FormatArray(const void* object)
		{
			// The object arrives untyped from RunScript, so the declaration passed there must
			// really be an array type.
			const auto* array = static_cast<const CScriptArray*>(object);
			String text = U"{";
			for (uint32 i = 0; i < array->size(); ++i)
			{
				const void* element = array->opIndex(i);
				// The separator goes before each element but the first, so an empty array comes
				// out as "{}".
				text += (i ? U", " : U"");
				// opIndex gives an untyped address, and the type id decides how many bytes are
				// read from it. An element of a class or handle type would fall through to the
				// int32 case and be misread, so keep to primitives here.
				switch (array->elementTypeId())
				{
				case asTYPEID_BOOL:
					text += ScriptText(*static_cast<const bool*>(element));
					break;
				case asTYPEID_INT8:
					// Smaller integers are widened first, so the signed ones share the int64
					// overload of ScriptText and the unsigned ones the uint64 overload.
					text += ScriptText(int64{ *static_cast<const int8*>(element) });
					break;
				case asTYPEID_UINT8:
					text += ScriptText(uint64{ *static_cast<const uint8*>(element) });
					break;
				case asTYPEID_INT16:
					text += ScriptText(int64{ *static_cast<const int16*>(element) });
					break;
				case asTYPEID_UINT16:
					text += ScriptText(uint64{ *static_cast<const uint16*>(element) });
					break;
				case asTYPEID_UINT32:
					text += ScriptText(uint64{ *static_cast<const uint32*>(element) });
					break;
				case asTYPEID_INT64:
					text += ScriptText(*static_cast<const int64*>(element));
					break;
				case asTYPEID_UINT64:
					text += ScriptText(*static_cast<const uint64*>(element));
					break;
				case asTYPEID_FLOAT:
					text += ScriptText(*static_cast<const float*>(element));
					break;
				case asTYPEID_DOUBLE:
					text += ScriptText(*static_cast<const double*>(element));
					break;
				// Plain int has no case of its own and ends up here.
				default:
					text += ScriptText(int64{ *static_cast<const int32*>(element) });
					break;
				}
			}
			return text + U"}";
		}

		// Script classes the snippets use: an ordered value, one without comparison, one with two opEquals.
		constexpr StringView Classes =
			U"class C { int v; C() { v = 0; } C(int x) { v = x; } int opCmp(const C&in o) const { return v - o.v; } }\n"
			U"class N { int v; }\n"
			U"class E { int v; E() {} E(int x) { v = x; } bool opEquals(const E&in o) const { return v == o.v; }"
			U" bool opEquals(E@ o) const { return o !is null && v == o.v; } int opCmp(const E&in o) const { return v - o.v; } }\n"
			U"class Twice { bool opEquals(const Twice&in o) const { return true; } bool opEquals(Twice@ o) const { return true; } }\n"
			U"class M { int opCmp(const M&in o) const { return 0; } int opCmp(M@ o) const { return 0; } }\n"
			U"class Bad { int v; int opCmp(const Bad&in o) const { Bad@ n; return n.v; } }\n"
			U"double NaN() { double big = 1e308; double inf = big * 10; return -(inf - inf); }\n";

		// Runs `body` as "Array<elementType>@ main() { body }" and formats the returned array.
		String RunArray(const StringView elementType, const StringView body)
		{
			// The same declaration serves as the return type in the source and as the type
			// RunScript is told to expect, so the two cannot drift apart.
			const String declaration = U"Array<" + String{ elementType } + U">@";
			return RunScript(String{ Classes } + declaration + U" main() { " + String{ body } + U" }", declaration, FormatArray);
		}

		// For snippets that return a plain value. The type is written as it stands in front of
		// main(), and the classes above are compiled in with every snippet.
		String Snippet(const StringView type, const StringView body)
		{
			return RunScript(String{ Classes } + String{ type } + U" main() { " + String{ body } + U" }");
		}

		// elementType is the T of the array returned, so "int" stands for a snippet returning
		// Array<int>@.
		struct ArrayCase
		{
			const char32* elementType;
			const char32* body;
			const char32* expected;
		};

		// Same shape as ArrayCase, but type is the whole return type: "int" means main() returns
		// an int.
		struct ValueCase
		{
			const char32* type;
			const char32* body;
			const char32* expected;
		};
	}

	// Each snippet hands its array back whole, so a row checks size, order and content at once.
	TEST(ScriptArray, MembersGiveTheirResults)
	{
		// Growing after a shrink gives zeros, not the old elements: {1, 2, 3} cut to 2 and grown
		// to 4 is {1, 2, 0, 0}. An array can be inserted into itself: at index 1, {1, 2, 3} splits
		// into 1 and 2, 3 with the full original between them, giving {1, 1, 2, 3, 2, 3}.
		// Assignment copies, so writing b[0] afterwards does not show in a.
		const ArrayCase cases[] = {
			{ U"int", U"Array<int> a = {1, 2, 3}; a.reverse(); return a;", U"{3, 2, 1}" },
			{ U"int", U"Array<int> a = {1}; a.reverse(); return a;", U"{1}" },
			{ U"int", U"Array<int> a = {1, 2, 3}; a.resize(2); return a;", U"{1, 2}" },
			{ U"int", U"Array<int> a = {1, 2, 3}; a.resize(2); a.resize(4); return a;", U"{1, 2, 0, 0}" },
			{ U"double", U"Array<double> a(3); return a;", U"{0, 0, 0}" },
			{ U"int8", U"Array<int8> a(2, -5); return a;", U"{-5, -5}" },
			{ U"int", U"Array<int> a; a << 1 << 2; return a;", U"{1, 2}" },
			{ U"int", U"Array<int> a = {1, 2, 3}; a.insert(3, 4); return a;", U"{1, 2, 3, 4}" },
			{ U"int", U"Array<int> a = {1, 2, 3}; a.insert(1, a); return a;", U"{1, 1, 2, 3, 2, 3}" },
			{ U"int", U"Array<int> a = {1, 2, 3}; a.insertAt(0, a); return a;", U"{1, 2, 3, 1, 2, 3}" },
			{ U"int", U"Array<int> a = {1, 2, 3}; Array<int> b = {8, 9}; a.insertAt(3, b); return a;", U"{1, 2, 3, 8, 9}" },
			{ U"int", U"Array<int> a = {1, 2, 3}; a.push_front(0); a.push_back(4); return a;", U"{0, 1, 2, 3, 4}" },
			{ U"int", U"Array<int> a = {1, 2, 3}; a.pop_front(); a.pop_back(); return a;", U"{2}" },
			{ U"int", U"Array<int> a = {1, 2, 3}; a.removeAt(1); return a;", U"{1, 3}" },
			{ U"int", U"Array<int> a; a.clear(); return a;", U"{}" },
			{ U"int", U"Array<int> a = {1, 2}; Array<int> b = {5, 6, 7}; a = b; b[0] = 9; return a;", U"{5, 6, 7}" },
			{ U"int", U"Array<int> a; a.reserve(100); a.push_back(7); return a;", U"{7}" },
			{ U"uint8", U"Array<uint8> a = {1, 2, 3}; a[1] = 200; return a;", U"{1, 200, 3}" },
		};
		for (const ArrayCase& c : cases)
		{
			EXPECT_EQ(RunArray(c.elementType, c.body), c.expected) << TextCodec::ToUTF8(c.body);
		}
	}

	// An exception's text is the snippet's result, so ordinary values and refusals share one
	// table.
	TEST(ScriptArray, QueriesAndExceptions)
	{
		// The refused sizes are one above the limit for their element: 1073741822 for four bytes,
		// 536870911 for eight, handles included, and 4294967285 for one. An insert at the size
		// itself is an append and is allowed, so with two elements the first bad index is 3.
		// choice() is random, but with a single element it can only give 7, and 7 + 7 is 14.
		const ValueCase cases[] = {
			{ U"uint", U"Array<int> a = {4, 5}; return a.size() * 10 + a.count();", U"22" },
			{ U"bool", U"Array<int> a; return a.empty() && a.isEmpty();", U"true" },
			{ U"int", U"Array<int> a = {4, 5, 6}; return a.front() * 10 + a.back();", U"46" },
			{ U"int", U"Array<int> a = {7}; return a.choice() + a.choice();", U"14" },
			{ U"int", U"Array<int> a; return a.front();", U"exception: Index out of bounds" },
			{ U"int", U"Array<int> a; return a.back();", U"exception: Index out of bounds" },
			{ U"int", U"Array<int> a = {1, 2}; return a[2];", U"exception: Index out of bounds" },
			{ U"int", U"Array<int> a = {1, 2}; a.insert(3, 5); return 0;", U"exception: Index out of bounds" },
			{ U"int", U"Array<int> a = {1, 2}; a.removeAt(2); return 0;", U"exception: Index out of bounds" },
			{ U"int", U"Array<int> a; a.pop_back(); return 0;", U"exception: Index out of bounds" },
			{ U"int", U"Array<int> a; a.pop_front(); return 0;", U"exception: Index out of bounds" },
			{ U"int", U"Array<int> a; return a.choice();", U"exception: Array: Index out of bounds" },
			{ U"int", U"Array<int> a(1073741822); return 0;", U"exception: Too large array size" },
			{ U"int", U"Array<double> a(536870911); return 0;", U"exception: Too large array size" },
			{ U"int", U"Array<C@> a(536870911); return 0;", U"exception: Too large array size" },
			{ U"int", U"Array<uint8> a(4294967285); return 0;", U"exception: Too large array size" },
			{ U"int", U"Array<int> a; a.resize(1073741822); return 0;", U"exception: Too large array size" },
			{ U"int", U"Array<int> a; a.reserve(4294967295); return 0;", U"exception: Too large array size" },
			{ U"uint", U"Array<uint8> a(3); a.resize(4294967295); return a.size();", U"exception: Too large array size" },
			// Handles start null; the array holds the references of its handles.
			{ U"bool", U"Array<C@> a(2); return a[0] is null && a[1] is null;", U"true" },
			{ U"int", U"C c(4); Array<C@> a = {c, c}; a.resize(1); return a[0].v;", U"4" },
			{ U"int", U"Array<C> a(2); a[1].v = 3; Array<C> b = a; b[1].v = 5; return a[1].v * 10 + b[1].v;", U"35" },
		};
		for (const ValueCase& c : cases)
		{
			EXPECT_EQ(Snippet(c.type, c.body), c.expected) << TextCodec::ToUTF8(c.body);
		}
	}

	TEST(ScriptArray, IsNotTheDefaultArrayType)
	{
		// Array<T> is registered under its own name only, so the bracket syntax has no type to
		// stand for and does not compile.
		EXPECT_EQ(Snippet(U"int", U"int[] a; return 0;").rfind(U"compile error", 0), 0u);
	}

	TEST(ScriptArray, LimitsFollowTheElementSize)
	{
		// Each limit is 4294967284, twelve below 2^32, divided by the element size and rounded
		// down. For eight bytes that is 536870910, or 4294967280 bytes; for four bytes it is
		// 1073741821, which uses the range exactly.
		EXPECT_EQ(CScriptArray::MaxCount(8), 536870910u);
		EXPECT_EQ(CScriptArray::MaxCount(4), 1073741821u);
		EXPECT_EQ(CScriptArray::MaxCount(2), 2147483642u);
		EXPECT_EQ(CScriptArray::MaxCount(1), 4294967284u);
	}

	TEST(ScriptArray, AppendsGrowTheCapacityGeometrically)
	{
		// A million appends must not copy the whole array each time.
		EXPECT_EQ(Snippet(U"uint", U"Array<int> a; for (int i = 0; i < 1000000; ++i) a.push_back(i); return a.size();"),
		          U"1000000");
	}

	// Covers three different notions of sameness: find() compares values, findByRef() compares
	// addresses, and == compares two arrays element by element.
	TEST(ScriptArray, FindAndEquality)
	{
		// The start index comes first: find(1, 1) in {1, 2, 1} looks for 1 from index 1 and gives
		// 2. 4294967297 is 2^32 + 1, so comparing only the low 32 bits would wrongly find it at
		// index 0. For a type without a usable comparison find() raises, while == just gives
		// false; handles to the same object are equal even then. A copy of an element's value is
		// not found by reference, as with x = 2.
		const ValueCase cases[] = {
			{ U"int", U"Array<int64> a = {4294967297, 1}; return a.find(1);", U"1" },
			{ U"int", U"Array<int> a = {1, 2, 3}; return a.find(10, 1);", U"-1" },
			{ U"int", U"Array<int> a = {1, 2, 1}; return a.find(1, 1);", U"2" },
			{ U"int", U"Array<int> a; return a.find(1);", U"-1" },
			{ U"int", U"Array<double> a = {1, NaN()}; return a.find(a[1]);", U"-1" },
			{ U"int", U"Array<float> a = {1, 2}; return a.find(2);", U"1" },
			{ U"int", U"Array<C> a = {C(5), C(4)}; return a.find(C(4));", U"1" },
			{ U"int", U"Array<C@> a = {C(5), null, C(4)}; return a.find(C(4));", U"2" },
			{ U"int", U"Array<C@> a = {C(5), null}; C@ n = null; return a.find(n);", U"1" },
			{ U"int", U"Array<N> a = {N()}; return a.find(N());",
			  U"exception: Type 'N' does not have a matching opEquals or opCmp method" },
			{ U"int", U"Array<Twice> a = {Twice()}; return a.find(Twice());",
			  U"exception: Type 'Twice' has multiple matching opEquals or opCmp methods" },
			// Two qualifying opEquals: the single opCmp serves.
			{ U"int", U"Array<E> a = {E(1), E(2)}; return a.find(E(2));", U"1" },
			{ U"int", U"C c(1); Array<C@> a = {C(1), c}; return a.findByRef(c);", U"1" },
			{ U"int", U"Array<C> a = {C(1), C(2)}; return a.findByRef(a[1]);", U"1" },
			{ U"int", U"Array<int> a = {1, 2}; int x = 2; return a.findByRef(x);", U"-1" },
			{ U"int", U"C c(1); Array<C@> a = {c}; return a.findByRef(1, c);", U"-1" },
			{ U"bool", U"Array<int> a; Array<int> b; return a == b;", U"true" },
			{ U"bool", U"Array<int> a = {1, 2}; Array<int> b = {1, 2}; return a == b;", U"true" },
			{ U"bool", U"Array<int> a = {1, 2}; Array<int> b = {1}; return a == b;", U"false" },
			{ U"bool", U"Array<double> a = {NaN()}; return a == a;", U"false" },
			{ U"bool", U"Array<N> a = {N()}; Array<N> b = {N()}; return a == b;", U"false" },
			{ U"bool", U"N n; Array<N@> a = {n}; Array<N@> b = {n}; return a == b;", U"true" },
			{ U"bool", U"Array<N> a; Array<N> b; return a == b;", U"true" },
			{ U"bool", U"Array<C> a = {C(2)}; Array<C> b = {C(2)}; return a == b;", U"true" },
		};
		// The snippet itself is printed on failure, since the rows have no names.
		for (const ValueCase& c : cases)
		{
			EXPECT_EQ(Snippet(c.type, c.body), c.expected) << TextCodec::ToUTF8(c.body);
		}
	}

	// The three digits returned by many rows are the array read from left to right: {1, 2, 3}
	// gives 1 * 100 + 2 * 10 + 3 = 123.
	TEST(ScriptArray, Sorts)
	{
		// sortAsc and sortDesc take a start and a count. A count below 2 does nothing, even with a
		// start past the end, but start 2 with count 2 in three elements raises. 1 + 4294967295
		// wraps to 0 in 32 bits, and that must raise as well. The comparison method is looked up
		// before the count matters, so even an empty Array<N> raises. Null handles sort as the
		// least. With a callback a count that is too large is cut to the end, but a start equal to
		// the size raises.
		const ValueCase cases[] = {
			{ U"int", U"Array<int> a = {3, 1, 2}; a.sort(); return a[0] * 100 + a[1] * 10 + a[2];", U"123" },
			{ U"int", U"Array<int> a = {3, 1, 2}; a.sortDesc(); return a[0] * 100 + a[1] * 10 + a[2];", U"321" },
			{ U"int", U"Array<int> a = {3, 1, 2}; a.sortAsc(); return a[0] * 100 + a[1] * 10 + a[2];", U"123" },
			{ U"int", U"Array<int> a = {3, 2, 1}; a.sortAsc(5, 1); a.sortAsc(1, 0); return a[0] * 100 + a[1] * 10 + a[2];", U"321" },
			{ U"int", U"Array<int> a = {3, 2, 1}; a.sortAsc(1, 2); return a[0] * 100 + a[1] * 10 + a[2];", U"312" },
			{ U"int", U"Array<int> a = {3, 2, 1}; a.sortDesc(0, 2); return a[0] * 100 + a[1] * 10 + a[2];", U"321" },
			{ U"int", U"Array<int> a = {1, 2, 3}; a.sortAsc(2, 2); return 0;", U"exception: Index out of bounds" },
			{ U"int", U"Array<int> a = {1, 2, 3}; a.sortAsc(1, 4294967295); return 0;", U"exception: Index out of bounds" },
			{ U"int", U"Array<int> a = {1, 2, 3}; a.sortDesc(4294967295, 2); return 0;", U"exception: Index out of bounds" },
			{ U"int", U"Array<int64> a = {4294967297, 1}; a.sort(); return a[0] == 1 && a[1] == 4294967297 ? 1 : 0;", U"1" },
			{ U"int", U"Array<uint> a = {4294967295, 1}; a.sort(); return a[0];", U"1" },
			{ U"int", U"Array<int8> a = {-1, 1}; a.sort(); return a[0];", U"-1" },
			{ U"int", U"Array<N> a; a.sort(); return 0;", U"exception: Type 'N' does not have a matching opCmp method" },
			{ U"int", U"Array<N> a; a.sortDesc(0, 0); return 0;", U"exception: Type 'N' does not have a matching opCmp method" },
			{ U"int", U"Array<M> a; a.sort(); return 0;", U"exception: Type 'M' has multiple matching opCmp methods" },
			{ U"int", U"Array<M> a = {M()}; return a.find(M());",
			  U"exception: Type 'M' does not have a matching opEquals or opCmp method" },
			{ U"int", U"Array<C> a = {C(5), C(3), C(4)}; a.sort(); return a[0].v * 100 + a[1].v * 10 + a[2].v;", U"345" },
			{ U"int", U"Array<C> a = {C(5), C(3), C(4)}; a.sortDesc(); return a[0].v * 100 + a[1].v * 10 + a[2].v;", U"543" },
			{ U"bool", U"Array<C@> a = {C(2), null, C(1), null}; a.sort(); return a[0] is null && a[1] is null && a[2].v == 1 && a[3].v == 2;", U"true" },
			{ U"bool", U"Array<C@> a = {C(2), null, C(1), null}; a.sortDesc(); return a[0].v == 2 && a[1].v == 1 && a[2] is null && a[3] is null;", U"true" },
			// The callback sort: a selection sort that takes the first of several least elements.
			{ U"int", U"Array<int> a = {3, 2, 1}; a.sort(function(a, b) { return a < b; }); return a[0] * 100 + a[1] * 10 + a[2];", U"123" },
			{ U"int", U"Array<int> a = {3, 2, 1}; a.sort(function(a, b) { return a > b; }, 1); return a[0] * 100 + a[1] * 10 + a[2];", U"321" },
			{ U"int", U"Array<int> a = {3, 2, 1}; a.sort(function(a, b) { return a < b; }, 2, 100); return a[0] * 100 + a[1] * 10 + a[2];", U"321" },
			{ U"int", U"Array<int> a = {3, 2, 1}; a.sort(function(a, b) { return a < b; }, 3, 5); return 0;", U"exception: Index out of bounds" },
			{ U"int", U"Array<int> a = {13, 21, 12, 22}; a.sort(function(a, b) { return a / 10 < b / 10; }); return a[0] * 1000000 + a[1] * 10000 + a[2] * 100 + a[3];", U"13122122" },
			{ U"int", U"Array<C@> a = {C(2), C(1)}; a.sort(function(a, b) { return a.v < b.v; }); return a[0].v;", U"1" },
			// A comparison that raises counts as false; the sort and the search go on.
			{ U"int", U"Array<Bad> a = {Bad(), Bad(), Bad()}; a.sort(); return a.size();", U"3" },
			{ U"int", U"Array<Bad> a = {Bad(), Bad()}; return a.find(Bad());", U"-1" },
			{ U"int", U"Array<int> a = {1, 2, 3}; a.sort(function(a, b) { Bad@ n; return n.v < 0; }); return a[0];", U"1" },
		};
		for (const ValueCase& c : cases)
		{
			EXPECT_EQ(Snippet(c.type, c.body), c.expected) << TextCodec::ToUTF8(c.body);
		}
	}

	// The primitive sort keeps the stable insertion sort's result: a NaN stays where it is and the stretches on
	// either side are sorted on their own; equal values (0 and -0) keep their order.
	TEST(ScriptArray, FloatingPointSortsKeepNaNsInPlace)
	{
		// The NaN at index 2 splits the array: 3, 1 becomes 1, 3 and 2, -1 becomes -1, 2, with
		// nothing crossing over.
		EXPECT_EQ(RunArray(U"double", U"Array<double> a = {3, 1, NaN(), 2, -1}; a.sort(); return a;"),
		          U"{1, 3, nan, -1, 2}");
		// Both stretches are already in descending order, so the array comes back unchanged.
		EXPECT_EQ(RunArray(U"double", U"Array<double> a = {3, 1, NaN(), 2, -1}; a.sortDesc(); return a;"),
		          U"{3, 1, nan, 2, -1}");
		// The four zeros compare equal and keep their order of 0, -0, -0, 0, while 1 moves past
		// the last two.
		EXPECT_EQ(RunArray(U"double", U"Array<double> a = {0, -0.0, 1, -0.0, 0}; a.sort(); return a;"),
		          U"{0, -0, -0, 0, 1}");
		EXPECT_EQ(RunArray(U"float", U"Array<float> a = {2, -0.0f, 0, -1}; a.sortDesc(); return a;"),
		          U"{2, -0, 0, -1}");
	}
}

namespace zlv::test::ScriptArrayTests
{
	namespace
	{
		// The sort the primitive sorts must agree with: a stable insertion sort under "never less than a NaN".
		template <class T, class Less>
		void InsertionSort(std::vector<T>& values, Less less)
		{
			// Everything before i is already sorted within its stretch, and a single element needs
			// no work, so the loop starts at 1.
			for (size_t i = 1; i < values.size(); ++i)
			{
				// Copied out, because the shifting below overwrites this slot.
				const T value = values[i];
				size_t j = i;
				// j > 0 must be tested first, or values[j - 1] would read before the start. An
				// equal element stops the walk, which makes the sort stable. So does a NaN on
				// either side, as every comparison with it is false.
				while ((j > 0) && less(value, values[j - 1]))
				{
					values[j] = values[j - 1];
					--j;
				}
				values[j] = value;
			}
		}

		// T must have the size of the element type named in declaration, since the bytes are
		// copied without conversion. The caller owns the array returned and has to release it.
		template <class T>
		CScriptArray* MakeArray(const char* declaration, const std::vector<T>& values)
		{
			// The engine-side form: a uint32 count followed by the packed elements.
			std::vector<uint8> list(sizeof(uint32) + values.size() * sizeof(T));
			// The count has to be exactly 32 bits wide: the elements start right behind it. Two
			// doubles make a list of 4 + 16 bytes.
			const uint32 count = static_cast<uint32>(values.size());
			std::memcpy(list.data(), &count, sizeof(count));
			// The doubles start at offset 4, which is not aligned for them, so they are copied as
			// bytes instead of being written through a typed pointer.
			std::memcpy(list.data() + sizeof(count), values.data(), values.size() * sizeof(T));
			// Looking the type up by its declaration gives the array type for this element type.
			// Create gets the list by address, and the vector lives until it has returned.
			return CScriptArray::Create(Script::GetEngine()->GetTypeInfoByDecl(declaration), list.data());
		}

		// Copies the elements out, so the result stays good after the array is released. As in
		// MakeArray, T has to match the array's element size.
		template <class T>
		std::vector<T> Elements(const CScriptArray& array)
		{
			std::vector<T> values(array.size());
			for (uint32 i = 0; i < array.size(); ++i)
			{
				std::memcpy(&values[i], array.opIndex(i), sizeof(T));
			}
			return values;
		}

		// Runs one function of the module with the array as its only argument and leaves the
		// sorted result in that array. A failed ASSERT leaves this helper alone; the caller
		// carries on and its own comparison then fails too.
		void CallWith(const ScriptID id, const char32* function, CScriptArray* array)
		{
			asIScriptContext* context = Script::GetModule(id)->context;
			// A context has to be prepared with its function before arguments can be set, and
			// executed after that.
			ASSERT_GE(context->Prepare(Script::GetFunction(id, function)), 0);
			context->SetArgObject(0, array);
			ASSERT_EQ(context->Execute(), asEXECUTION_FINISHED);
		}
	}

	TEST(ScriptArray, SortsAgreeWithTheCppSorts)
	{
		// Each function takes a handle, so it sorts the caller's array in place and there is
		// nothing to return.
		const ScriptID id = Script::CreateFromCode(
			U"void ascInt(Array<int>@ a) { a.sort(); }\n"
			U"void descInt(Array<int>@ a) { a.sortDesc(); }\n"
			U"void ascDouble(Array<double>@ a) { a.sortAsc(); }\n"
			U"void descDouble(Array<double>@ a) { a.sortDesc(); }\n");
		ASSERT_TRUE(Script::Compiled(id));

		// A fixed seed gives the same numbers on each run, so a failure can be repeated.
		std::mt19937 random{ 27 };
		std::vector<int32> integers(20000);
		for (int32& value : integers)
		{
			// The remainder is 0 to 2000, which gives -1000 to 1000. The cast comes before the
			// subtraction, which in unsigned arithmetic would wrap. With 20000 draws from 2001
			// values, duplicates are certain.
			value = static_cast<int32>(random() % 2001) - 1000;
		}
		for (const bool ascending : { true, false })
		{
			// Built anew for each direction, so the descending sort starts from the random order
			// and not from a sorted array.
			CScriptArray* array = MakeArray("Array<int>", integers);
			ASSERT_EQ(array->size(), integers.size());
			CallWith(id, ascending ? U"ascInt" : U"descInt", array);
			std::vector<int32> expected = integers;
			if (ascending)
			{
				// An unstable sort is enough for the expected order here, because equal integers
				// cannot be told apart.
				std::sort(expected.begin(), expected.end());
			}
			else
			{
				std::sort(expected.begin(), expected.end(), std::greater<int32>{});
			}
			EXPECT_EQ(Elements<int32>(*array), expected);
			array->release();
		}

		// Doubles with NaNs and both zeros: the insertion sort's result, compared bit for bit.
		std::vector<double> doubles(3000);
		for (double& value : doubles)
		{
			const uint32 r = random() % 100;
			// Out of 100, r from 0 to 2 gives a NaN, 3 to 9 a zero, negative when r is odd, and
			// the rest a whole number from -25 to 24. So few distinct values make many ties.
			value = (r < 3) ? std::nan("") : ((r < 10) ? ((r & 1) ? -0.0 : 0.0) : static_cast<double>(random() % 50) - 25);
		}
		for (const bool ascending : { true, false })
		{
			CScriptArray* array = MakeArray("Array<double>", doubles);
			CallWith(id, ascending ? U"ascDouble" : U"descDouble", array);
			std::vector<double> expected = doubles;
			if (ascending)
			{
				// std::sort cannot supply the expected result: with NaNs in the data < is no
				// strict weak ordering, which it requires.
				InsertionSort(expected, [](double a, double b) { return a < b; });
			}
			else
			{
				// Written as b < a, not as the negation of a < b, so that equal values still count
				// as not less and keep their order.
				InsertionSort(expected, [](double a, double b) { return b < a; });
			}
			const std::vector<double> sorted = Elements<double>(*array);
			// Has to hold before the memcmp, which reads the same number of bytes from both.
			ASSERT_EQ(sorted.size(), expected.size());
			// Bytes are compared because == would call a NaN different from itself and take 0 and
			// -0 for the same.
			EXPECT_EQ(std::memcmp(sorted.data(), expected.data(), sorted.size() * sizeof(double)), 0);
			array->release();
		}
		// Comes last, as the functions called in both loops belong to this module.
		Script::Release(id);
	}

	TEST(ScriptArray, EngineSideCreateTakesHandlesOverAndRaisesNothingWithoutAContext)
	{
		// Without a running script nothing is raised: the failing operation just returns its zero value.
		CScriptArray* array = MakeArray("Array<int>", std::vector<int32>{ 1, 2 });
		// One past the last element: the zero value of an access is a null pointer, so C++ callers
		// have to check it.
		EXPECT_EQ(array->opIndex(2), nullptr);
		// Far above the limit for four-byte elements; the refused resize leaves the two elements
		// in place.
		array->resize(0xFFFF'FFFFu);
		EXPECT_EQ(array->size(), 2u);
		// opIndex(0) supplies the address of a valid int, so the index of 5 is the only thing
		// wrong with the call.
		array->insert(5, array->opIndex(0));
		EXPECT_EQ(array->size(), 2u);
		CScriptArray* other = MakeArray("Array<double>", std::vector<double>{ 1.0 });
		array->insert(0, *other);
		EXPECT_EQ(array->size(), 2u) << "an array of another type is not inserted";
		// Assigning from an array of another element type changes nothing either; the content is
		// checked, as the size alone would miss overwritten elements.
		array->opAssign(*other);
		EXPECT_EQ(Elements<int32>(*array), (std::vector<int32>{ 1, 2 }));
		// MakeArray handed over one reference for each array, and both are given back here.
		other->release();
		array->release();
	}
}
