// The host's registration as a whole: it initialises silently, declares every type with the size and flags of the
// engine type behind it, and a rejected row stops the initialisation naming that row.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/CameraTypes.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/TriangleIndexTypes.hpp"
#include "script/script/CScript.hpp"
#include "zlv/Error.hpp"
#include "zlv/Graphics2D.hpp"
#include "zlv/LicenseManager.hpp"
#include "zlv/SimpleGUI.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/DynamicTexture.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/VideoTexture.hpp"
#include "zlv/TexturedCircle.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"

namespace zlv::ConformanceTests
{
	namespace
	{
		using namespace AngelScript;
		using namespace ScriptBinding;

		// What the engine is expected to report for one type. Reference types have size 0 here,
		// because scripts hold them by handle and the engine never allocates them by size.
		struct DeclaredType
		{
			int size;
			asDWORD flags;
		};

		// What the members are made of, written out here independently of the layouts the registration uses.
		constexpr asDWORD Ints = asOBJ_APP_CLASS_ALLINTS;
		// This flag and the one for integers tell AngelScript which registers the native calling
		// convention may use for a value, so a wrong kind can corrupt arguments and return values
		// without any message.
		constexpr asDWORD Floats = asOBJ_APP_CLASS_ALLFLOATS;
		// For types with mixed members or none that count as either kind; no extra flag is added.
		constexpr asDWORD Neither = 0;

		// A plain value takes whole 4-byte words in scripts (the engine copies it word by word).
		template <class T>
		DeclaredType Pod(const asDWORD kind)
		{
			// Rounds up to a multiple of four: an empty struct of 1 byte gives (1 + 3) / 4 * 4 =
			// 4, and 8 bytes stay 8. asGetTypeTraits adds the flags for the constructor,
			// destructor, assignment and copy constructor that C++ reports for T.
			return {static_cast<int>((sizeof(T) + 3) / 4 * 4),
			        asDWORD{asOBJ_VALUE} | asDWORD{asOBJ_POD} | asGetTypeTraits<T>() | kind};
		}

		template <class T>
		DeclaredType Value(const asDWORD kind = Neither)
		{
			// Without asOBJ_POD the script engine must call the registered behaviours to copy and
			// destroy the value, so the size is the exact C++ size and is not rounded.
			return {static_cast<int>(sizeof(T)), asDWORD{asOBJ_VALUE} | asGetTypeTraits<T>() | kind};
		}

		// Every object type the host declares, by its script declaration. A group that declares a type adds it here.
		std::map<std::string, DeclaredType> ExpectedTypes()
		{
			// The keys must match the engine's declaration text exactly, including the namespace
			// and the template parameter, as in "Arg::center_" or "Array<T>". Sizes given as plain
			// numbers, such as 24 for Font, depend on the pointer size and standard library, so
			// check them first when porting to another platform.
			return {
			    {"Arg::topLeft_", Pod<Arg::topLeft_>(Neither)},
			    {"Arg::center_", Pod<Arg::center_>(Neither)},
			    {"Arg::sampleRate_", Pod<Arg::sampleRate_>(Neither)},
			    {"Arg::topLeft_Vec2", Pod<Arg::topLeft_Vec2>(Floats)},
			    {"Arg::center_Vec2", Pod<Arg::center_Vec2>(Floats)},
			    {"Arg::sampleRate_uint32", Pod<Arg::sampleRate_uint32>(Ints)},
			    {"Print_impl", Pod<Print_impl>(Neither)},
			    {"Say_impl", Pod<Say_impl>(Neither)},
			    {"XInput_helper", Pod<XInput_helper>(Neither)},
			    {"Duration", Pod<Duration>(Floats)},
			    {"ColorF", Pod<ColorF>(Floats)},
			    {"HSV", Pod<HSV>(Floats)},
			    {"Float2", Pod<Float2>(Floats)},
			    {"Vec2", Pod<Vec2>(Floats)},
			    {"Float3", Pod<Float3>(Floats)},
			    {"Vec3", Pod<Vec3>(Floats)},
			    {"Float4", Pod<Float4>(Floats)},
			    {"Vec4", Pod<Vec4>(Floats)},
			    {"Circular", Pod<Circular>(Floats)},
			    {"OffsetCircular", Pod<OffsetCircular>(Floats)},
			    {"Mat3x2", Pod<Mat3x2>(Floats)},
			    {"Bezier2", Pod<Bezier2>(Floats)},
			    {"Bezier3", Pod<Bezier3>(Floats)},
			    {"Line", Pod<Line>(Floats)},
			    {"RectF", Pod<RectF>(Floats)},
			    {"Circle", Pod<Circle>(Floats)},
			    {"Ellipse", Pod<Ellipse>(Floats)},
			    {"Triangle", Pod<Triangle>(Floats)},
			    {"Quad", Pod<Quad>(Floats)},
			    {"RoundRect", Pod<RoundRect>(Floats)},
			    {"FloatRect", Pod<FloatRect>(Floats)},
			    {"WaveSample", Pod<WaveSample>(Floats)},
			    {"XInputVibration", Pod<XInputVibration>(Floats)},
			    {"None_t", Pod<ScriptNone>(Ints)},
			    {"Date", Pod<Date>(Ints)},
			    {"DateTime", Pod<DateTime>(Ints)},
			    {"Color", Pod<Color>(Ints)},
			    {"Point", Pod<Point>(Ints)},
			    {"TriangleIndex", Pod<ScriptTriangleIndex>(Ints)},
			    {"Rect", Pod<Rect>(Ints)},
			    {"Input", Pod<Input>(Ints)},
			    {"TextureFormat", Pod<TextureFormat>(Ints)},
			    {"Icon", Pod<Icon>(Ints)},
			    {"AudioFileStreaming", Pod<AudioFileStreaming>(Neither)},
			    {"char32", Pod<char32>(Neither)},
			    {"String", Value<String>()},
			    {"TextReader", Value<TextReader>()},
			    {"TextWriter", Value<TextWriter>()},
			    {"INI", Value<INI>()},
			    {"Optional<T>", Value<ScriptOptional>(asOBJ_TEMPLATE)},
			    {"Array<T>", {0, asOBJ_REF | asOBJ_GC | asOBJ_TEMPLATE}},
			    {"Grid<T>", {0, asOBJ_REF | asOBJ_GC | asOBJ_TEMPLATE}},
			    {"XInput_impl", Pod<XInput_impl>(Neither)},
			    {"PrintBuffer", {0, asOBJ_REF}},
			    {"SayBuffer", {0, asOBJ_REF}},
			    {"Stopwatch", Value<Stopwatch>()},
			    {"VariableSpeedStopwatch", Value<VariableSpeedStopwatch>()},
			    {"Timer", Value<Timer>(asOBJ_APP_CLASS_CONSTRUCTOR)},
			    {"MillisecClock", Value<MillisecClock>(Ints)},
			    {"MicrosecClock", Value<MicrosecClock>(Ints)},
			    {"RDTSCClock", Value<RDTSCClock>(Ints)},
			    {"Polygon", Value<Polygon>()},
			    {"LineString", Value<LineString>()},
			    {"Spline2D", Value<Spline2D>()},
			    {"Shape2D", Value<Shape2D>()},
			    {"LineStyle", Value<ScriptLineStyle>()},
			    {"LineStyleParameters", Value<ScriptLineStyleParameters>()},
			    {"TextEditState", Value<TextEditState>()},
			    {"LicenseInfo", Value<LicenseInfo>()},
			    {"TextWriterBuffer", {0, asOBJ_REF}},
			    {"Wave", Value<Wave>()},
			    {"Audio", Value<Audio>()},
			    {"Image", Value<Image>()},
			    {"Texture", Value<Texture>()},
			    {"TextureRegion", Value<TextureRegion>()},
			    {"TexturedQuad", Value<TexturedQuad>()},
			    {"TexturedCircle", Value<TexturedCircle>()},
			    {"TexturedRoundRect", Value<TexturedRoundRect>()},
			    {"DynamicTexture", Value<DynamicTexture>()},
			    // The font handle (its table pointer and shared id), with all four class behaviours.
			    {"Font", {24, asOBJ_VALUE | asOBJ_APP_CLASS_CDAK}},
			    // Three Float4 and a one-byte kind.
			    {"TextStyle", Value<TextStyle>(Neither)},
			    {"VideoTexture", Value<VideoTexture>()},
			    // The code points of one emoji (a String), with all four class behaviours.
			    {"Emoji", {32, asOBJ_VALUE | asOBJ_APP_CLASS_CDAK}},
			    // The font handle, the text and its glyph array, with all four class behaviours.
			    {"DrawableText", {80, asOBJ_VALUE | asOBJ_APP_CLASS_CDAK}},
			    {"ScopedViewport2D", Value<ScopedViewport2D>()},
			    {"Transformer2D", {0, asOBJ_REF | asOBJ_SCOPED}},
			    // Nine doubles of the script's own, with a constructor giving the defaults.
			    {"Camera2DParameters", Pod<ScriptCamera2DParameters>(Neither)},
			    {"Camera2D", Value<Camera2D>()},
			};
		}

		// The order counts, because the list is compared as a whole with the engine's enums by
		// index. A new enum has to go in at the place where it is registered, not just at the end.
		const std::vector<std::string> ExpectedEnums = {
		    "TextEncoding",       "OpenMode",          "SpecialFolder",         "CopyOption",
		    "WindowStyle",        "CursorStyle",       "ResizeMode",            "TextInputMode",
		    "LanguageCode",       "TextureDesc",       "TexturePixelFormat",    "FontStyle",
		    "Typeface",           "FontMethod",        "ImageFormat",           "AdaptiveThresholdMethod",
		    "BorderType",         "FloodFillConnectivity", "InterpolationAlgorithm", "AudioFormat",
		    "GMInstrument",       "PianoKey",          "MixBus",                "CameraControl",
		    // Registered by their groups, inside their namespaces.
		    "Target",
		};

		// Only gives the bad row a valid address, so that the unknown type name is the one thing
		// wrong with it.
		int g_broken = 0;

		// A test-only group whose one row names a type nobody declared.
		void BindBadRow(asIScriptEngine* engine)
		{
			const Row rows[] = {
			    GlobalProperty("const NoSuchType broken", &g_broken),
			};
			// Takes the same path as the real groups, so the failure is reported just as it would
			// be for them.
			Apply(engine, rows);
		}
	}

	TEST(ScriptConformance, InitialisesWithoutAnyMessage)
	{
		CScript script;
		script.init();
		EXPECT_TRUE(script.isInitialized());
		// Warnings and notes count too: any text the engine produced during registration makes
		// this fail.
		EXPECT_EQ(script.retrieveMessages(), Array<String>{});
		EXPECT_EQ(script.tableSize(), 1u) << "the null script";
	}

	TEST(ScriptConformance, EveryTypeHasTheSizeAndFlagsOfItsEngineType)
	{
		CScript script;
		// There is no call to init() here; the test relies on getEngine() handing over an engine
		// that is already registered.
		asIScriptEngine* engine = script.getEngine();
		// A working copy: each type that is found is erased, so whatever remains after the loop
		// was expected but never declared.
		auto expected = ExpectedTypes();

		for (asUINT i = 0; i < engine->GetObjectTypeCount(); ++i)
		{
			const asITypeInfo* type = engine->GetObjectTypeByIndex(i);
			// The second argument includes the namespace. Without it the types in Arg would not
			// match their keys.
			const std::string name = engine->GetTypeDeclaration(type->GetTypeId(), true);
			const auto it = expected.find(name);
			if (it == expected.end())
			{
				// A non-fatal failure, so one run lists all the unknown types. The continue is
				// needed because `it` points at no entry here.
				ADD_FAILURE() << "declared but not listed here: " << name;
				continue;
			}
			EXPECT_EQ(static_cast<int>(type->GetSize()), it->second.size) << name;
			// The script-object bit is masked out of the reported flags, since the table never
			// lists it. The failure message prints the flags unmasked, so that bit may show up
			// there without being the cause.
			EXPECT_EQ(type->GetFlags() & ~asDWORD{asOBJ_SCRIPT_OBJECT}, it->second.flags)
			    << name << std::hex << " flags 0x" << type->GetFlags() << ", expected 0x" << it->second.flags;
			// Comes last in the loop body, because erasing invalidates `it` and the checks above
			// still read from it.
			expected.erase(it);
		}
		for (const auto& [name, type] : expected)
		{
			ADD_FAILURE() << "not declared: " << name;
		}

		std::vector<std::string> enums;
		for (asUINT i = 0; i < engine->GetEnumCount(); ++i)
		{
			// GetName gives the bare name, which is why enums registered inside a namespace appear
			// without it in the list.
			enums.push_back(engine->GetEnumByIndex(i)->GetName());
		}
		EXPECT_EQ(enums, ExpectedEnums);

		// Typedefs are looked up by position, so size_t has to be registered before GlyphIndex.
		// The ASSERT ends the test on a null pointer, which the next lines would otherwise
		// dereference.
		const asITypeInfo* sizeType = engine->GetTypedefByIndex(0);
		ASSERT_NE(sizeType, nullptr);
		EXPECT_STREQ(sizeType->GetName(), "size_t");
		EXPECT_EQ(sizeType->GetTypedefTypeId(), asTYPEID_UINT64);
		const asITypeInfo* glyphIndex = engine->GetTypedefByIndex(1);
		ASSERT_NE(glyphIndex, nullptr);
		EXPECT_STREQ(glyphIndex->GetName(), "GlyphIndex");
		EXPECT_EQ(glyphIndex->GetTypedefTypeId(), asTYPEID_UINT32);
	}

	// The flags that decide how a small value travels: the layout check derives them from the members.
	TEST(ScriptConformance, SmallValuesTravelByTheirMemberKinds)
	{
		// The static assertions are checked by the compiler, so a wrong kind stops the build
		// before any test can run.
		static_assert(MemberClassFlags<Vec2>() == asOBJ_APP_CLASS_ALLFLOATS);
		static_assert(MemberClassFlags<Point>() == asOBJ_APP_CLASS_ALLINTS);
		static_assert(MemberClassFlags<Icon>() == asOBJ_APP_CLASS_ALLINTS);
		static_assert(MemberClassFlags<Arg::topLeft_>() == 0);
		static_assert(MemberClassFlags<XInput_impl>() == 0);
		// A double and four bools: neither kind alone, and a destructor of its own so it travels through memory.
		static_assert(MemberClassFlags<ScriptLineStyleParameters>() == 0);
		// A type with a destructor of its own is not passed in registers under the usual C++ ABIs,
		// and the engine learns this from the destructor flag.
		EXPECT_NE(asGetTypeTraits<ScriptLineStyleParameters>() & asOBJ_APP_CLASS_DESTRUCTOR, 0u);
		EXPECT_NE(asGetTypeTraits<ScriptLineStyle>() & asOBJ_APP_CLASS_DESTRUCTOR, 0u);
		static_assert(MemberClassFlags<TextReader>() == 0, "a shared handle travels in memory");
		// Members must name every field. Date has more than a year and a month, so this list has
		// to be refused; otherwise a forgotten field could hide a wrong kind.
		static_assert(Members<&Date::year, &Date::month>::Matches<Date>() == false, "a member left out is caught");
		static_assert(Members<&Icon::type, &Icon::code>::Matches<Icon>(), "padding follows the ABI's rules");
		SUCCEED();
	}

	TEST(ScriptConformance, ARejectedRowStopsInitialisationNamingIt)
	{
		// The bad step goes after the complete real order, so everything before it registers as
		// usual and the failure can come only from that one row.
		std::vector<BindFunction> steps(RegistrationOrder().begin(), RegistrationOrder().end());
		steps.push_back(&BindBadRow);
		CScript script{steps};

		try
		{
			script.init();
			// Reached only if init() returned normally. An exception of another type is not caught
			// below, and the test framework reports it as a failure.
			FAIL() << "init accepted a bad row";
		}
		catch (const EngineError& error)
		{
			// The row's own declaration has to be in the error text, so that someone adding a
			// binding can find the line at fault among all the groups.
			EXPECT_NE(error.what().find(U"const NoSuchType broken"), String::npos) << TextCodec::ToUTF8(error.what());
		}
		EXPECT_FALSE(script.isInitialized());
		// Read after the failure: the messages must survive an initialisation that was broken off.
		const Array<String> messages = script.retrieveMessages();
		ASSERT_FALSE(messages.empty()) << "the engine's own report of the rejected call";

		// Without the bad row the same host starts.
		CScript good;
		// A second host is used so that nothing left over from the failed one can affect the
		// result. It also shows that the failure left no lasting state behind in the process.
		EXPECT_NO_THROW(good.init());
	}

	TEST(ScriptConformance, RegistersAgainIntoANewEngineAfterShutdown)
	{
		CScript script;
		script.init();
		// The count is copied before the shutdown, and the engine is fetched again afterwards,
		// because a pointer kept across shutdown() would refer to the old engine.
		const asUINT types = script.getEngine()->GetObjectTypeCount();
		script.shutdown();
		EXPECT_FALSE(script.isInitialized());
		script.init();
		EXPECT_EQ(script.getEngine()->GetObjectTypeCount(), types);
		// Registering into an engine that still held the old types would be reported as name
		// conflicts, so an empty list shows that the second start was a clean one.
		EXPECT_EQ(script.retrieveMessages(), Array<String>{});
	}

	namespace
	{
		// Checks, between registration steps, that each left the global namespace current.
		std::vector<size_t> g_stepsLeavingANamespace;
		// The position in the registration order of the step being checked; CheckNamespace
		// advances it after each one.
		size_t g_stepIndex = 0;

		// Has the signature of a registration step so it can be placed between real ones. A plain
		// function pointer carries no state, which is why the results go into globals.
		void CheckNamespace(asIScriptEngine* engine)
		{
			// The global namespace is the empty string. A step that leaves another one set would
			// make the following groups register their names inside it.
			if (std::string{engine->GetDefaultNamespace()} != "")
			{
				g_stepsLeavingANamespace.push_back(g_stepIndex);
			}
			// Advances whether or not the check passed, so the recorded indices keep matching the
			// registration order.
			++g_stepIndex;
		}
	}

	TEST(ScriptConformance, EveryStepEndsInTheGlobalNamespace)
	{
		std::vector<ScriptBinding::BindFunction> steps;
		for (const ScriptBinding::BindFunction step : ScriptBinding::RegistrationOrder())
		{
			// Each real step is followed directly by a check, giving step, check, step, check, so
			// a problem is pinned on the step that caused it and not on a later one.
			steps.push_back(step);
			steps.push_back(&CheckNamespace);
		}
		// The globals outlive a test run, so both are reset here; otherwise repeating the test in
		// one process would start with old counts.
		g_stepsLeavingANamespace.clear();
		g_stepIndex = 0;
		CScript script{steps};
		script.init();
		EXPECT_TRUE(script.isInitialized());
		// Shows that the check ran once per real step. Without this, the empty list expected below
		// would also pass if no check had run at all.
		EXPECT_EQ(g_stepIndex, ScriptBinding::RegistrationOrder().size());
		EXPECT_EQ(g_stepsLeavingANamespace, std::vector<size_t>{});
	}
}
