// The generic entries that read their arguments off the script's stack, in an engine of their own: arguments of
// every width arrive in their places, values come back, and the library's generic object is the one they read in
// place (were it laid out otherwise, every call would still work, asking the interface, but at its old cost).
#include <gtest/gtest.h>
#include <cstddef>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <angelscript.h>
#include "script/bindings/StackGeneric.hpp"

namespace zlv::test::StackGenericTests
{
	namespace
	{
		using namespace AngelScript;
		using namespace ScriptBinding;

		// Doubles as the script's value type and as the C++ reference: a test calls the same
		// method on both sides and compares the results exactly. A single integer keeps it plain
		// enough to be registered without a destructor.
		struct Probe
		{
			int32 a = 0;

			// The arguments folded so that each one's place shows.
			[[nodiscard]] double fold(const int32 i, const double d, const Probe& p, const bool b, const int64 l) const
			{
				// Each term lands in its own decimal range, so swapped or shifted arguments change
				// the sum. With a = 3 and arguments -2, 0.25, Probe{5}, true, 4000 the terms are
				// 3000000 - 20000 + 25 + 50 + 1 + 4 = 2980060 + 20 - 20, that is 2980060.
				return a * 1e6 + i * 1e4 + d * 100 + p.a * 10 + (b ? 1 : 0) + static_cast<double>(l) * 1e-3;
			}

			[[nodiscard]] Probe plus(const Probe& p) const { return Probe{a + p.a}; }
		};

		// Free functions and wrappers that take the object last, as the row builder binds them.
		double Mix(const double a, const int32 b, const float c, const Probe& p) noexcept
		{
			// The weights keep the four sources apart: 1.5, -7, 0.25 and Probe{3} give 1500 - 70 +
			// 0.25 + 0.03 = 1430.28.
			return a * 1000 + b * 10 + c + p.a * 0.01;
		}

		// Takes the object by pointer where Widened takes it by reference, so both forms of a
		// trailing object parameter go through StackGenericObjectLast.
		Probe Scaled(const int32 k, const Probe* self)
		{
			return Probe{self->a * k};
		}

		int64 Widened(const int64 add, const Probe& self)
		{
			return add + self.a;
		}

		// The result reaches the script only through the two references. They have to lead to the
		// script's own variables; references to copies would leave the caller's values as they
		// were.
		void Swap(int32& a, int32& b)
		{
			std::swap(a, b);
		}

		// char32 is a number in C++ but an object type to scripts: passed as a pointer, returned in the stack's slot.
		char32 Lower(const uint32 c)
		{
			// Only A to Z move: 0x41 becomes 0x61 and 0x5A becomes 0x7A, while 0x61 lies outside
			// the range and comes back unchanged.
			return static_cast<char32>(((U'A' <= c) && (c <= U'Z')) ? (c + 32) : c);
		}

		char32 Char32Plus(const uint32 n, const char32& self)
		{
			return static_cast<char32>(static_cast<uint32>(self) + n);
		}

		uint32 Char32Code(const char32& self)
		{
			return static_cast<uint32>(self);
		}

		// The char32 stands between two plain numbers on purpose: if its place were taken as one
		// word instead of a pointer's width, the argument after it would be read from the wrong
		// offset. For 3, U'd' (100) and 7 the sum is 30000000 + 100000 + 7 = 30100007.
		double Placed(const uint32 before, const char32 c, const uint32 after)
		{
			return before * 1e7 + static_cast<uint32>(c) * 1000.0 + after;
		}

		// Results of the checks leave the callbacks through globals like this one, since a generic
		// callback has no fixture to write to. A test has to clear the flag before the script
		// runs, or a value left by an earlier call would count.
		bool g_inPlaceOnStack = false;

		void CheckFieldsOnStack(asIScriptGeneric* generic)
		{
			g_inPlaceOnStack = StackGeneric::FieldsAnswer<true, StackGeneric::Returned::OnStack>(generic);
			// The return location is raw storage of the declared type, so the object is
			// constructed there with placement new. The 11 lets the caller see that this very
			// object came back.
			new (generic->GetAddressOfReturnLocation()) Probe{11};
		}

		// A call whose first argument is an object passed by value: the fields still answer, and the copy of the
		// block made from the interface (for a library laid out otherwise) holds what the block holds.
		bool g_objectFirstInPlace = false;
		bool g_copySame = false;

		void CheckObjectFirst(asIScriptGeneric* generic)
		{
			g_objectFirstInPlace = StackGeneric::FieldsAnswer<true, StackGeneric::Returned::InRegister>(generic);
			StackGeneric::BlockCopy<Probe, int32, double> copy;
			// Fills the copy through the interface, one argument per index, in the order of the
			// type list. The list has to match the registered declaration, objectFirst(Probe, int,
			// double), since the offsets follow from it.
			StackGeneric::CopyBlock<Probe, int32, double>(generic, copy.bytes, std::index_sequence_for<Probe, int32, double>{});
			// Takes the address of the argument block straight out of the generic object, at the
			// offset GenericFields gives it, to have the library's own bytes to compare with.
			const auto* block = *reinterpret_cast<unsigned char* const*>(reinterpret_cast<const unsigned char*>(generic) +
			                                                             offsetof(StackGeneric::GenericFields, arguments));
			// Twenty bytes in 4-byte words: the object passed by value is a pointer of two words,
			// the int takes one and the double two. This counts on 8-byte pointers.
			g_copySame = (std::memcmp(copy.bytes, block, 4 * (2 + 1 + 2)) == 0);
			const Probe p = StackGeneric::Read<Probe>(copy.bytes);
			// The offsets follow from the same widths: the int starts after the 8-byte pointer and
			// the double at 12, which is not a multiple of 8. Probe{4}, -3 and 0.5 give 400 - 3 +
			// 0.5 = 397.5.
			const double result = p.a * 100 + StackGeneric::Read<int32>(copy.bytes + 8) + StackGeneric::Read<double>(copy.bytes + 12);
			std::memcpy(generic->GetAddressOfReturnLocation(), &result, sizeof(result));
		}

		bool g_inPlace = false;
		bool g_inPlaceNoArguments = false;

		void CheckFields(asIScriptGeneric* generic)
		{
			g_inPlace = StackGeneric::FieldsAnswer<true, true>(generic);
		}

		void CheckFieldsNoArguments(asIScriptGeneric* generic)
		{
			// Asks with the argument flag off, as a call without arguments has no block to check.
			// The 7 written next shows the test that the callback really ran.
			g_inPlaceNoArguments = StackGeneric::FieldsAnswer<false, true>(generic);
			*static_cast<int32*>(generic->GetAddressOfReturnLocation()) = 7;
		}

		// Every test gets an engine of its own: SetUp registers the whole interface, Run builds
		// and runs one script at a time, and TearDown drops the engine with its modules.
		class StackGenericEngine : public ::testing::Test
		{
		protected:
			void SetUp() override
			{
				m_engine = asCreateScriptEngine();
				ASSERT_NE(m_engine, nullptr);
				// As the engine's host has it: `int& inout` in a declaration.
				m_engine->SetEngineProperty(asEP_ALLOW_UNSAFE_REFERENCES, 1);
				// A type has to be registered before any declaration that names it, so this comes
				// ahead of the methods and functions below. Registration calls answer with a
				// negative code on failure, hence the checks against 0, and the first failure ends
				// the setup.
				ASSERT_GE(m_engine->RegisterObjectType("Probe", sizeof(Probe),
				                                       asOBJ_VALUE | asOBJ_POD | asGetTypeTraits<Probe>() |
				                                           asOBJ_APP_CLASS_ALLINTS),
				          0);
				ASSERT_GE(m_engine->RegisterObjectProperty("Probe", "int a", asOFFSET(Probe, a)), 0);
				ASSERT_GE(m_engine->RegisterObjectBehaviour("Probe", asBEHAVE_CONSTRUCT, "void f(int)",
				                                            StackGenericConstructor<Probe, int32>(), asCALL_GENERIC),
				          0);
				// With asCALL_GENERIC the engine sees only a callback and cannot compare the
				// declaration with the C++ signature. The declared types and the template's member
				// pointer type have to be kept in step by hand, const included.
				ASSERT_GE(m_engine->RegisterObjectMethod(
				              "Probe", "double fold(int, double, const Probe& in, bool, int64) const",
				              StackGenericMethod<double (Probe::*)(int32, double, const Probe&, bool, int64) const,
				                                 &Probe::fold>(),
				              asCALL_GENERIC),
				          0);
				ASSERT_GE(m_engine->RegisterObjectMethod("Probe", "Probe plus(const Probe& in) const",
				                                         StackGenericMethod<Probe (Probe::*)(const Probe&) const, &Probe::plus>(),
				                                         asCALL_GENERIC),
				          0);
				ASSERT_GE(m_engine->RegisterObjectMethod("Probe", "Probe scaled(int) const",
				                                         StackGenericObjectLast<Probe (*)(int32, const Probe*), &Scaled>(),
				                                         asCALL_GENERIC),
				          0);
				ASSERT_GE(m_engine->RegisterObjectMethod("Probe", "int64 widened(int64) const",
				                                         StackGenericObjectLast<int64 (*)(int64, const Probe&), &Widened>(),
				                                         asCALL_GENERIC),
				          0);
				ASSERT_GE(m_engine->RegisterGlobalFunction(
				              "double mix(double, int, float, const Probe& in)",
				              StackGenericFunction<double (*)(double, int32, float, const Probe&) noexcept, &Mix>(),
				              asCALL_GENERIC),
				          0);
				// Accepted only because unsafe references were allowed beforehand; otherwise the
				// engine refuses `inout` references to primitives.
				ASSERT_GE(m_engine->RegisterGlobalFunction("void swap(int& inout, int& inout)",
				                                           StackGenericFunction<void (*)(int32&, int32&), &Swap>(),
				                                           asCALL_GENERIC),
				          0);
				ASSERT_GE(m_engine->RegisterObjectType("char32", sizeof(char32), asOBJ_VALUE | asOBJ_POD | asOBJ_APP_PRIMITIVE),
				          0);
				ASSERT_GE(m_engine->RegisterObjectMethod("char32", "char32 opAdd(uint) const",
				                                         StackGenericObjectLast<char32 (*)(uint32, const char32&), &Char32Plus>(),
				                                         asCALL_GENERIC),
				          0);
				ASSERT_GE(m_engine->RegisterObjectMethod("char32", "uint opImplConv() const",
				                                         StackGenericObjectLast<uint32 (*)(const char32&), &Char32Code>(),
				                                         asCALL_GENERIC),
				          0);
				ASSERT_GE(m_engine->RegisterGlobalFunction("char32 lower(uint)",
				                                           StackGenericFunction<char32 (*)(uint32), &Lower>(), asCALL_GENERIC),
				          0);
				ASSERT_GE(m_engine->RegisterGlobalFunction("double placed(uint, char32, uint)",
				                                           StackGenericFunction<double (*)(uint32, char32, uint32), &Placed>(),
				                                           asCALL_GENERIC),
				          0);
				// This and the other check functions are registered as bare callbacks, without a
				// StackGeneric wrapper, so that they receive the generic object itself and can
				// inspect it.
				ASSERT_GE(m_engine->RegisterGlobalFunction("Probe checkOnStack(int)", asFUNCTION(CheckFieldsOnStack),
				                                           asCALL_GENERIC),
				          0);
				ASSERT_GE(m_engine->RegisterGlobalFunction("void check(int, double)", asFUNCTION(CheckFields), asCALL_GENERIC),
				          0);
				ASSERT_GE(m_engine->RegisterGlobalFunction("double objectFirst(Probe, int, double)",
				                                           asFUNCTION(CheckObjectFirst), asCALL_GENERIC),
				          0);
				ASSERT_GE(m_engine->RegisterGlobalFunction("int checkNone()", asFUNCTION(CheckFieldsNoArguments),
				                                           asCALL_GENERIC),
				          0);
			}

			void TearDown() override { m_engine->ShutDownAndRelease(); }

			// Runs `double main()` of the code.
			double Run(const std::string& code)
			{
				// Replaces the module of the same name left by the previous run, so the scripts of
				// a table can each define main.
				asIScriptModule* module = m_engine->GetModule("test", asGM_ALWAYS_CREATE);
				EXPECT_GE(module->AddScriptSection("test", code.c_str()), 0);
				EXPECT_GE(module->Build(), 0) << code;
				asIScriptFunction* main = module->GetFunctionByDecl("double main()");
				// A failed build leaves no main to run. The ASSERT macros cannot be used here, as
				// they return without a value, so the failure is recorded by hand and 0 is
				// returned.
				if (main == nullptr)
				{
					ADD_FAILURE() << code;
					return 0;
				}
				asIScriptContext* context = m_engine->CreateContext();
				EXPECT_GE(context->Prepare(main), 0);
				EXPECT_EQ(context->Execute(), asEXECUTION_FINISHED) << code;
				const double result = context->GetReturnDouble();
				// The result has to be taken out before this, since the context owns the place
				// where it is held.
				context->Release();
				return result;
			}

			asIScriptEngine* m_engine = nullptr;
		};
	}

	TEST_F(StackGenericEngine, ArgumentsOfEveryWidthArriveInTheirPlaces)
	{
		const Probe p{3};
		const Probe q{5};
		EXPECT_EQ(Run("double main() { Probe p(3); Probe q(5); return p.fold(-2, 0.25, q, true, 4000); }"),
		          p.fold(-2, 0.25, q, true, 4000));
		EXPECT_EQ(Run("double main() { Probe p(3); return p.fold(7, -1.5, Probe(9), false, -2000); }"),
		          p.fold(7, -1.5, Probe{9}, false, -2000));
		// Objects returned by one call serve as the object of the next: -4 + 10 + 1 = 7.
		EXPECT_EQ(Run("double main() { Probe p(-4); Probe r = p.plus(Probe(10)).plus(Probe(1)); return r.a; }"), 7);
	}

	TEST_F(StackGenericEngine, TheGenericObjectIsReadInPlace)
	{
		g_inPlace = false;
		g_inPlaceNoArguments = false;
		EXPECT_EQ(Run("double main() { check(1, 2.5); return checkNone(); }"), 7);
		EXPECT_TRUE(g_inPlace);
		EXPECT_TRUE(g_inPlaceNoArguments);
	}

	TEST_F(StackGenericEngine, FreeFunctionsAndObjectLastWrappersReadTheirPlaces)
	{
		const Probe p{3};
		struct Case
		{
			const char* code;
			double expected;
		};
		// Scaling gives 3 * -5 * 2 = -30. The shift by 40 puts bits in the upper half of the
		// int64, so losing one of its two words would show; the sum still fits a double exactly.
		const Case cases[] = {
		    {"double main() { return mix(1.5, -7, 0.25f, Probe(3)); }", Mix(1.5, -7, 0.25f, p)},
		    {"double main() { Probe p(3); Probe r = p.scaled(-5).scaled(2); return r.a; }", -30},
		    {"double main() { Probe p(-4); return double(p.widened(int64(1) << 40)); }",
		     static_cast<double>(Widened(int64{1} << 40, Probe{-4}))},
		    {"double main() { int a = 1; int b = 2; swap(a, b); return a * 10 + b; }", 21},
		    // A value object is built straight in the slot the library set aside for it.
		    {"double main() { Probe r = checkOnStack(0); return r.plus(Probe(1)).a; }", 12},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Run(c.code), c.expected) << c.code;
		}
		g_objectFirstInPlace = false;
		g_copySame = false;
		EXPECT_EQ(Run("double main() { return objectFirst(Probe(4), -3, 0.5); }"), 400 - 3 + 0.5);
		EXPECT_TRUE(g_objectFirstInPlace);
		EXPECT_TRUE(g_copySame);
		// Cleared here because the checkOnStack row of the table has already set it.
		g_inPlaceOnStack = false;
		Run("double main() { return checkOnStack(5).a; }");
		EXPECT_TRUE(g_inPlaceOnStack);
	}

	TEST_F(StackGenericEngine, ANumberHeldAsAnObjectTravelsAsTheScriptsObject)
	{
		struct Case
		{
			const char* code;
			double expected;
		};
		// 0x7A + 0x10000 = 0x1007A needs more than 16 bits, so a value cut short on its way would
		// be noticed. The second row adds to the returned object directly, before it has been
		// stored in a variable.
		const Case cases[] = {
		    {"double main() { char32 c = lower(0x41); uint v = c; return v; }", 0x61},
		    {"double main() { char32 c = lower(0x61) + 1; uint v = c; return v; }", 0x62},
		    {"double main() { char32 c = lower(0x5A); uint v = c + 0x10000; return v; }", 0x1007A},
		    {"double main() { return placed(3, lower(0x44), 7); }", Placed(3, U'd', 7)},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Run(c.code), c.expected) << c.code;
		}
	}
}
