// Scripts that raise at depth, recurse without end, grow a String without bound or sort with a slow callback: each
// ends as a script exception (or a clean abort or suspension), and the next script still runs in the same process.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>
#include "ScriptTestHost.hpp"
#include "script/containers/ScriptArray.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	using namespace AngelScript;

	namespace
	{
		// The process that ran the case is alive and runs a further script.
		void ExpectNextScriptRuns()
		{
			// The text is put together by an append at run time, so a pass needs the String
			// binding to work after the failures, not just a script that compiles.
			EXPECT_EQ(test::RunBody(U"String", U"String s = \"still\"; s += \" running\"; return s;"), U"still running");
		}

		// std::to_string gives narrow text while the script code and the expected results are
		// String, so numbers spliced into either pass through here.
		String Text(const std::string& utf8)
		{
			return TextCodec::FromUTF8(utf8);
		}

		// Derived and Other are siblings under Base, so cast<Derived> on a Base@ that holds an
		// Other gives a null handle. The scripts use this to reach a null access that the compiler
		// can't foresee.
		constexpr const char32* Classes = U"class Base { int b = 1; }\n"
		                                  U"class Derived : Base { int d = 2; }\n"
		                                  U"class Other : Base {}\n";
	}

	TEST(HostileScript, ANullAccessWhileAConcatenationTemporaryIsAliveEndsAsItsException)
	{
		const String functions = String{Classes} +
		                         U"String B(bool v) { return v ? \"true, on the heap\" : \"false, on the heap\"; }\n"
		                         U"String I(int64 v) { return \"a number\"; }\n"
		                         U"String Concat() { Base@ b = Other(); Derived@ d = cast<Derived>(b);"
		                         U" return B(d is null) + \" \" + I(d.d); }\n";
		// The rounds repeat in one process so that damage left by one unwinding has a later script
		// to show up in.
		for (int round = 0; round < 3; ++round)
		{
			// Here the expression stands in main itself, so the exception leaves from the
			// outermost script frame.
			EXPECT_EQ(test::RunScript(String{Classes} +
			                          U"String B(bool v) { return v ? \"true, on the heap\" : \"false, on the heap\"; }\n"
			                          U"String I(int64 v) { return \"a number\"; }\n"
			                          U"String main() { Base@ b = Other(); Derived@ d = cast<Derived>(b);"
			                          U" return B(d is null) + \" \" + I(d.d); }"),
			          U"exception: Null pointer access");
			// The same expression one call down: the unwinding has to pass through the Concat
			// frame before it ends main.
			EXPECT_EQ(test::RunScript(functions + U"String main() { return Concat(); }"), U"exception: Null pointer access");
		}
		// The count comes back as text, and 500 means that each of the 500 calls raised and was
		// caught. A single uncaught raise would give exception text instead of a number.
		EXPECT_EQ(test::RunScript(functions + U"int main() { int n = 0; for (int i = 0; i < 500; i++) {"
		                                      U" try { Concat(); } catch { n++; } } return n; }"),
		          U"500");
		ExpectNextScriptRuns();
	}

	TEST(HostileScript, AnExceptionCaughtTwoThousandTimesThreeFramesDownLeavesTheProcessWhole)
	{
		// Each catch used to leave the arguments of the call below the try on the catching frame's stack; the size of
		// the arrays made on the way down does not matter.
		const String code = U"int Allocating(int n) { Array<int> big(4096); big[0] = n; if (n == 0) ParseInt32(\"unwind\");"
		                    U" return Allocating(n - 1) + big[0]; }\n"
		                    U"int main() { int caught = 0; for (int i = 0; i < 2000; i++) { try { Allocating(3); }"
		                    U" catch { caught++; } } return caught; }";
		// Allocating(3) calls itself with 2, 1 and 0, and the frame with n == 0 raises because
		// "unwind" is no number. That raise is also what ends the recursion, and it leaves four
		// frames, each with its own array, to unwind.
		EXPECT_EQ(test::RunScript(code), U"2000");
		ExpectNextScriptRuns();
	}

	// One way to raise, as script source. The statement is pasted both into Raise and, when text
	// is null, straight into main, so it has to compile in either as the body of an int function.
	struct RaiseCase
	{
		// Becomes the suffix of the test's name, so it may hold only characters that are valid
		// there, and it labels failures.
		const char32* name;
		const char32* raise;  // a statement that raises
		const char32* text;   // the exception's text when uncaught; null: the text the statement gives in main
	};

	class RaisingAtDepth : public ::testing::TestWithParam<RaiseCase>
	{
	};

	// First settles which text the raise should give, then for each depth runs one script that
	// catches it 1500 times and one that lets it escape. The escaping text must be the same at
	// every depth.
	TEST_P(RaisingAtDepth, IsCaughtAnyNumberOfTimesAtAnyDepthAndEndsAsItsTextUncaught)
	{
		const RaiseCase c = GetParam();
		// Each Raise frame owns a String and an Array<String> while it waits for the call below,
		// so unwinding has objects to release at every level. Raise(2, ...) goes through depths 2,
		// 1 and 0 and executes the raising statement in the third frame.
		const String functions =
		    String{Classes} +
		    U"int zero = 0;\n"
		    U"int Raise(int depth, const String&in text) { String here = text + \"level\"; Array<String> keep = {here};"
		    U" if (depth == 0) { " + String{c.raise} + U" } return Raise(depth - 1, here) + int(keep.size()); }\n"
		    U"int Sum(int a, int b, int c) { return a + b + c; }\n";
		// With a null text the statement runs directly in main first, and whatever that reports
		// becomes the expected text. This avoids repeating a bound function's message here.
		const String text = (c.text != nullptr) ? String{U"exception: "} + c.text
		                                        : test::RunScript(functions + U"int main() { " + String{c.raise} + U" }");
		// Guards the measured text: if the statement had returned normally or failed in another
		// way, the comparisons below would be made against a meaningless value.
		ASSERT_TRUE(text.starts_with(U"exception: ")) << TextCodec::ToUTF8(text);
		// Depth 0 raises in the first Raise frame, with no recursion between it and the caller;
		// depth 40 puts 41 Raise frames on the stack.
		for (const int depth : {0, 1, 2, 5, 40})
		{
			const String depthText = Text(std::to_string(depth));
			// Caught inside an argument list too: arguments of an outer call are pushed when the exception comes.
			const String caught = functions + U"int main() { int n = 0; for (int i = 0; i < 1500; i++) {"
			                                  U" try { Sum(1, i, Raise(" + depthText + U", \"level \")); } catch { n++; } }"
			                                  U" return n; }";
			EXPECT_EQ(test::RunScript(caught), U"1500") << TextCodec::ToUTF8(String{c.name}) << " at depth " << depth;
			const String uncaught = functions + U"int main() { return Raise(" + depthText + U", \"level \"); }";
			EXPECT_EQ(test::RunScript(uncaught), text)
			    << TextCodec::ToUTF8(String{c.name}) << " at depth " << depth;
		}
		ExpectNextScriptRuns();
	}

	// The statements lean on what the test declares around them: NullHandle needs the classes, and
	// DivisionByZero needs the global zero, a variable that leaves the division to run time.
	INSTANTIATE_TEST_SUITE_P(
	    Kinds, RaisingAtDepth,
	    ::testing::Values(
	        RaiseCase{U"NullHandle", U"Base@ b = Other(); Derived@ d = cast<Derived>(b); return d.d;", U"Null pointer access"},
	        RaiseCase{U"DivisionByZero", U"return 7 / zero;", U"Divide by zero"},
	        RaiseCase{U"IndexOutOfBounds", U"Array<int> a; return a[3];", U"Index out of bounds"},
	        RaiseCase{U"BoundFunction", U"return ParseInt32(\"unwind\");", nullptr},
	        RaiseCase{U"StringIndex", U"String s; char32 c = s[0]; return 0;", U"Out of range"}),
	    [](const auto& info) { return TextCodec::ToUTF8(String{info.param.name}); });

	TEST(HostileScript, TheStackLimitsAreSet)
	{
		asIScriptEngine* engine = Script::GetEngine();
		// The stack size is in bytes, so this is 16 MiB, or 16,777,216. Spread over 100,000 calls
		// that is about 167 bytes a frame; larger frames run into this limit before the call count
		// below.
		EXPECT_EQ(engine->GetEngineProperty(asEP_MAX_STACK_SIZE), asPWORD{16} << 20);
		// Bounds the number of nested calls. The recursion tests depend on it: Depth(90000) must
		// fit under it.
		EXPECT_EQ(engine->GetEngineProperty(asEP_MAX_CALL_STACK_SIZE), 100'000u);
	}

	TEST(HostileScript, DeepRecursionRunsAndEndlessRecursionEndsAsAStackOverflow)
	{
		// The addition happens after the inner call returns, so all frames are alive at the
		// bottom, and a result equal to n shows that each one returned in turn.
		const String depth = U"int Depth(int n) { if (n == 0) return 0; return 1 + Depth(n - 1); }\n";
		EXPECT_EQ(test::RunScript(depth + U"int main() { return Depth(10000); }"), U"10000");
		// n runs from 90000 down to 0, which is 90,001 Depth frames plus main, still below the
		// limit of 100,000 calls.
		EXPECT_EQ(test::RunScript(depth + U"int main() { return Depth(90000); }"), U"90000");
		// A frame with String locals is larger: still far past ten thousand.
		EXPECT_EQ(test::RunScript(U"int Words(int n, String s) { String t = s + \"x\"; if (n == 0) return 0;"
		                          U" return 1 + Words(n - 1, t.substr(0, 4)); }\n"
		                          U"int main() { return Words(20000, \"a\"); }"),
		          U"20000");

		// There is no end condition, so only a stack limit can stop it.
		const String endless = U"int Endless(int n) { return Endless(n + 1) + 1; }\n";
		EXPECT_EQ(test::RunScript(endless + U"int main() { return Endless(0); }"), U"exception: Stack overflow");
		EXPECT_EQ(test::RunScript(U"int Big(int n) { String a, b, c, d, e, f, g, h; return Big(n + 1); }\n"
		                          U"int main() { return Big(0); }"),
		          U"exception: Stack overflow");
		// Caught, again and again.
		EXPECT_EQ(test::RunScript(endless + U"int main() { int n = 0; for (int i = 0; i < 20; i++) {"
		                                    U" try { Endless(0); } catch { n++; } } return n; }"),
		          U"20");
		ExpectNextScriptRuns();
	}

	TEST(HostileScript, AStringStopsGrowingAtItsCapWithAClearException)
	{
		// 2 to the power 26, which is 67,108,864 characters.
		constexpr uint64 Cap = uint64{1} << 26;
		// The message names the size that was asked for, here 134,217,728, because the refused
		// step is the doubling of a string already at the cap.
		const String tooLarge = Text("exception: Too large string size (" + std::to_string(Cap * 2) +
		                             " characters; the limit is " + std::to_string(Cap) + ")");
		// Doubling reaches the cap exactly, then the next doubling is refused before its allocation.
		EXPECT_EQ(test::RunBody(U"int", U"String s = \"x\"; for (int i = 0; i < 40; i++) { s += s; } return 0;"), tooLarge);
		// A single jump to the largest 32-bit size must be refused as well, and the message must
		// show that size unwrapped.
		EXPECT_EQ(test::RunBody(U"int", U"String s; s.resize(4294967295); return 0;"),
		          Text("exception: Too large string size (4294967295 characters; the limit is " + std::to_string(Cap) + ")"));

		// At the cap every way of growing raises, shrinking does not, and the text is kept.
		const String atCap = U"String s = \"x\"; for (int i = 0; i < 26; i++) { s += s; }"
		                     U" int refused = 0;"
		                     U" try { s += \"y\"; } catch { refused++; }"
		                     U" try { String t = s + \"y\"; } catch { refused++; }"
		                     U" try { s.insert(0, \"y\"); } catch { refused++; }"
		                     U" try { s.push_back(65); } catch { refused++; }"
		                     U" try { s.push_front(65); } catch { refused++; }"
		                     U" try { s << 65; } catch { refused++; }"
		                     U" try { s.resize(s.size() + 1); } catch { refused++; }"
		                     U" s.resize(s.size()); uint kept = s.size(); s.resize(3);"
		                     U" return int64(refused) * 1000000000 + (kept == 67108864 ? 1 : 0) * 1000 + int(s.size());";
		// The result packs three facts into one number: 7 refusals times 1,000,000,000, then 1000
		// because the size was still 67108864 after them, then the final size 3. The refusals
		// alone exceed 32 bits, hence int64. The resize to the current size stands outside any
		// try, so a raise there would end the script with exception text.
		EXPECT_EQ(test::RunBody(U"int64", atCap), U"7000001003");
		ExpectNextScriptRuns();
	}

	namespace
	{
		// The order the selection sort gives: at each position the first of the least remaining elements (by key)
		// is swapped in.
		std::vector<int64> SelectionSorted(std::vector<int64> values, const size_t start, const size_t end,
		                                   const bool descending)
		{
			// Dividing by 1000 drops the tag, so 2000 and 2001 are equal here, and their order in
			// the result depends on the algorithm alone.
			const auto before = [&](const int64 a, const int64 b) {
				return descending ? ((a / 1000) > (b / 1000)) : ((a / 1000) < (b / 1000));
			};
			// Written as i + 1 < end rather than i < end - 1, which would wrap for an unsigned end
			// of 0.
			for (size_t i = start; i + 1 < end; ++i)
			{
				size_t best = i;
				for (size_t j = i + 1; j < end; ++j)
				{
					// The comparison is strict, so among equal keys the earliest one stays the
					// best.
					if (before(values[j], values[best]))
					{
						best = j;
					}
				}
				// The swap can carry an element past its equals: {2000, 2001, 1002} becomes {1002,
				// 2001, 2000}. A stable sort would give {1002, 2000, 2001}, so the two are told
				// apart by the tags.
				std::swap(values[i], values[best]);
			}
			return values;
		}

		// One array and the range of it to sort. The range covers count elements from start and is
		// cut off at the end of the array, so count may be larger than what remains.
		struct SortCase
		{
			const char* name;
			std::vector<int64> values;  // key * 1000 + a tag that tells equal keys apart
			uint32 start;
			uint32 count;
			bool descending;
		};

		// The tag is the element's starting index: the keys {2, 2, 1} give 2000, 2001 and 1002.
		std::vector<int64> Tagged(const std::vector<int>& keys)
		{
			std::vector<int64> values;
			for (size_t i = 0; i < keys.size(); ++i)
			{
				values.push_back(int64{keys[i]} * 1000 + static_cast<int64>(i));
			}
			return values;
		}

		// Keys lie from 0 to range - 1, so range must be positive. The engine's sequence is fixed
		// by the standard for a given seed, and plain modulo keeps it so, whereas the results of
		// the standard distributions differ between libraries.
		std::vector<int> RandomKeys(const size_t count, const int range, const unsigned seed)
		{
			std::mt19937 random{seed};
			std::vector<int> keys(count);
			for (int& key : keys)
			{
				key = static_cast<int>(random() % static_cast<unsigned>(range));
			}
			return keys;
		}
	}

	class CallbackSort : public ::testing::TestWithParam<SortCase>
	{
	};

	// Sorts in a script whose callback counts its own calls in a global, reads the array and the
	// counter back from the module's memory, and checks the order against SelectionSorted and the
	// counter against an n log n bound.
	TEST_P(CallbackSort, GivesTheSelectionSortsOrderWithFewCallbacks)
	{
		const SortCase c = GetParam();
		std::string list;
		for (const int64 value : c.values)
		{
			list += (list.empty() ? "" : ", ") + std::to_string(value);
		}
		// Descending order swaps the operator in the callback instead of reversing an ascending
		// result, which would also reverse the equal keys.
		const std::string comparison = c.descending ? ">" : "<";
		const String code = Text(
		    "int calls = 0;\n"
		    "Array<int64> a = {" + list + "};\n"
		    "void main() { a.sort(function(x, y) { calls++; return (x / 1000) " + comparison + " (y / 1000); }, " +
		    std::to_string(c.start) + ", " + std::to_string(c.count) + "); }");
		const ScriptID id = Script::CreateFromCode(code);
		ASSERT_TRUE(Script::Compiled(id));
		EXPECT_EQ(test::RunMain(id), U"");
		asIScriptModule* module = Script::GetModule(id)->module;
		// Both addresses point into the module's globals and are good only while the script is
		// held, so the elements are copied into result before the release.
		const auto* sorted = static_cast<const CScriptArray*>(module->GetAddressOfGlobalVar(module->GetGlobalVarIndexByName("a")));
		const int32 calls = *static_cast<const int32*>(module->GetAddressOfGlobalVar(module->GetGlobalVarIndexByName("calls")));
		ASSERT_EQ(sorted->size(), c.values.size());
		std::vector<int64> result;
		for (uint32 i = 0; i < sorted->size(); ++i)
		{
			// The element comes back as an untyped address, so the cast has to match the
			// Array<int64> declared in the script.
			result.push_back(*static_cast<const int64*>(sorted->opIndex(i)));
		}
		Script::Release(id);

		// The sum is made in 64 bits: 7 + 4294967295 would wrap to 6 in 32 bits, whereas here it
		// is 4294967302 and gets cut to the 50 elements there are.
		const size_t end = std::min<uint64>(uint64{c.start} + c.count, c.values.size());
		EXPECT_EQ(result, SelectionSorted(c.values, c.start, end, c.descending));
		const uint64 n = end - c.start;
		uint64 log2 = 0;
		// Finds the smallest power of two that is not below n, so log2 is the logarithm rounded
		// up: 9 for 300 elements, 0 for one.
		while ((uint64{1} << log2) < n)
		{
			++log2;
		}
		// For 300 elements this allows 300 * 9 + 300 = 3000 callbacks, while a plain selection
		// sort would make 300 * 299 / 2 = 44,850.
		EXPECT_LE(static_cast<uint64>(calls), n * log2 + n) << "callbacks for " << n << " elements";
	}
	INSTANTIATE_TEST_SUITE_P(
	    Orders, CallbackSort,
	    ::testing::Values(SortCase{"TiesSwappedOutOfPlace", Tagged({2, 2, 1}), 0, 3, false},
	                      SortCase{"AllEqual", Tagged({5, 5, 5, 5, 5, 5}), 0, 6, false},
	                      SortCase{"Reversed", Tagged({6, 5, 4, 3, 2, 1, 0}), 0, 7, false},
	                      SortCase{"ManyTies", Tagged(RandomKeys(300, 7, 1)), 0, 300, false},
	                      SortCase{"ManyTiesDescending", Tagged(RandomKeys(300, 7, 2)), 0, 300, true},
	                      SortCase{"FewTies", Tagged(RandomKeys(2000, 100000, 3)), 0, 2000, false},
	                      SortCase{"Range", Tagged(RandomKeys(50, 5, 4)), 10, 25, false},
	                      SortCase{"RangeToTheEnd", Tagged(RandomKeys(50, 5, 5)), 7, 4294967295u, true}),
	    [](const auto& info) { return std::string{info.param.name}; });

	namespace
	{
		// Runs `main` of `code` with a line callback that requests an abort or a suspension after `after` calls
		// (the callback also runs on entry to every script function, the comparison callbacks included).
		struct Interruption
		{
			asIScriptContext* context = nullptr;
			int calls = 0;
			int after = 0;
			bool suspend = false;
			// Stays -1 until the request is made, then counts the callbacks that still arrive
			// after it.
			int callsAfterRequest = -1;
		};

		void CountLines(asIScriptContext* context, Interruption* state)
		{
			++state->calls;
			// Checked before the request below, so the call that makes the request is not counted
			// itself.
			if (state->callsAfterRequest >= 0)
			{
				++state->callsAfterRequest;
			}
			// Equality rather than >= makes the request happen once. A resumed script can run on
			// with the callback still installed.
			if (state->calls == state->after)
			{
				state->callsAfterRequest = 0;
				state->suspend ? context->Suspend() : context->Abort();
			}
		}
	}

	TEST(HostileScript, ACallbackSortStopsAtAnAbortAndTheArrayStaysAsItWas)
	{
		// The array is a global so that it outlives the aborted main and first can read it. As
		// 7919 and 50000 share no factor, the fill holds each number from 0 to 49999 once,
		// starting with 0 and 7919.
		const ScriptID id = Script::CreateFromCode(
		    U"Array<int> a(50000);\n"
		    U"int main() { for (uint i = 0; i < a.size(); i++) { a[i] = int((i * 7919) % 50000); }\n"
		    U" a.sort(function(x, y) { return x < y; }); return 1; }\n"
		    U"int first() { return a[0] * 100000 + a[1]; }");
		ASSERT_TRUE(Script::Compiled(id));
		asIScriptContext* context = Script::GetModule(id)->context;
		Interruption state{.context = context, .after = 2000};
		context->SetLineCallback(asFUNCTION(CountLines), &state, asCALL_CDECL);
		ASSERT_GE(context->Prepare(Script::GetFunction(id, U"main")), 0);
		EXPECT_EQ(context->Execute(), asEXECUTION_ABORTED);
		// The callback holds a pointer to the local state, so it must be gone before this function
		// returns.
		context->ClearLineCallback();
		// A count of -1, meaning no request at all, would pass here too; the check for
		// asEXECUTION_ABORTED above rules that out.
		EXPECT_LE(state.callsAfterRequest, 2) << "callbacks ran on after the abort";
		// Nothing moved: the elements are where the script put them.
		ASSERT_GE(context->Prepare(Script::GetFunction(id, U"first")), 0);
		ASSERT_EQ(context->Execute(), asEXECUTION_FINISHED);
		// Once sorted, the array would begin with 0 and 1 and first would return 1, so 7919 shows
		// that the order is unchanged.
		EXPECT_EQ(static_cast<int32>(context->GetReturnDWord()), 0 * 100000 + 7919);
		context->Unprepare();
		Script::Release(id);
		ExpectNextScriptRuns();
	}

	TEST(HostileScript, ACallbackSortSuspendedSuspendsTheScriptRightAfterTheSort)
	{
		// The fill is a permutation of 0 to 2999, so after a correct sort each element equals its
		// index, which main checks itself. The global after records whether the statement behind
		// the sort has run.
		const ScriptID id = Script::CreateFromCode(
		    U"int after = 0;\n"
		    U"bool main() { Array<int> a(3000); for (uint i = 0; i < a.size(); i++) { a[i] = int((i * 7919) % 3000); }\n"
		    U" a.sort(function(x, y) { return x < y; }); after = 1;\n"
		    U" for (uint i = 0; i < a.size(); i++) { if (a[i] != int(i)) return false; } return true; }");
		ASSERT_TRUE(Script::Compiled(id));
		asIScriptContext* context = Script::GetModule(id)->context;
		Interruption state{.context = context, .after = 500, .suspend = true};
		context->SetLineCallback(asFUNCTION(CountLines), &state, asCALL_CDECL);
		ASSERT_GE(context->Prepare(Script::GetFunction(id, U"main")), 0);
		EXPECT_EQ(context->Execute(), asEXECUTION_SUSPENDED);
		// Suspended in main, after the sort returned and before the next statement.
		EXPECT_EQ(context->GetCallstackSize(), 1u);
		EXPECT_EQ(String{TextCodec::FromUTF8(context->GetFunction()->GetName())}, U"main");
		asIScriptModule* module = Script::GetModule(id)->module;
		const int afterIndex = module->GetGlobalVarIndexByName("after");
		EXPECT_EQ(*static_cast<int32*>(module->GetAddressOfGlobalVar(afterIndex)), 0);
		// Executing a suspended context again without Prepare resumes it where it stopped. The
		// call count is already past 500, so no second suspension is requested.
		EXPECT_EQ(context->Execute(), asEXECUTION_FINISHED);
		// A script bool is returned as a byte, and it is nonzero only if main found each element
		// in its place.
		EXPECT_NE(context->GetReturnByte(), 0) << "the sort finished before the suspension";
		context->ClearLineCallback();
		context->Unprepare();
		Script::Release(id);
		ExpectNextScriptRuns();
	}
}
