/*
 * Checks that an error object carries a message and a type name that survive formatting, copying
 * and throwing. The objects are looked at both directly and through `const Error&`, so the type
 * name has to come from the object itself and not from the static type of the reference.
 */
#include <gtest/gtest.h>
#include <stdexcept>
#include <zlv/Error.hpp>

using namespace zlv;

TEST(Error, TypesAndTextForm)
{
	const Error error{U"bad size"};
	const EngineError engine{Fmt(U"Failed to load `{}`", U"d3d11.dll")};
	const ParseError parse{String(U"ParseBool(\"x\") failed")};
	const NotImplementedError notImplemented{U""};

	EXPECT_EQ(error.type(), StringView(U"Error"));
	EXPECT_EQ(engine.type(), StringView(U"EngineError"));
	EXPECT_EQ(parse.type(), StringView(U"ParseError"));
	EXPECT_EQ(notImplemented.type(), StringView(U"NotImplementedError"));

	EXPECT_EQ(Fmt(U"{}", error), U"[Error] bad size");
	EXPECT_EQ(Fmt(U"{}", engine), U"[EngineError] Failed to load `d3d11.dll`");
	EXPECT_EQ(Fmt(U"{}", parse), U"[ParseError] ParseBool(\"x\") failed");
	EXPECT_EQ(Fmt(U"{}", Error{U""}), U"[Error] ");
	EXPECT_EQ(Fmt(U"{}", notImplemented), U"[NotImplementedError] ");

	// A formatter that went by the static type would write `[Error]` here.
	const Error& asBase = engine;
	EXPECT_EQ(Fmt(U"{}", asBase), U"[EngineError] Failed to load `d3d11.dll`");
}

TEST(Error, CopiesKeepTheMessage)
{
	String message = U"moved in";
	const EngineError original{std::move(message)};
	const EngineError copy{original};
	EXPECT_EQ(copy.message(), U"moved in");
	EXPECT_EQ(copy.what(), U"moved in");
	EXPECT_EQ(copy.type(), StringView(U"EngineError"));
}

TEST(Error, CatchingTheBaseKeepsTheSubclassName)
{
	try
	{
		throw ParseError{U"p"};
	}
	catch (const Error& e)
	{
		EXPECT_EQ(e.type(), StringView(U"ParseError"));
		EXPECT_EQ(e.message(), U"p");
	}
}

TEST(Error, IsNotAStandardException)
{
	bool caughtAsStd = false;
	bool caughtAsError = false;
	try
	{
		// The inner handler takes anything derived from std::exception, so the EngineError has to
		// pass it and reach the outer one. Code that catches only std::exception therefore does
		// not stop these errors.
		try
		{
			throw EngineError{U"e"};
		}
		catch (const std::exception&)
		{
			caughtAsStd = true;
		}
	}
	catch (const Error&)
	{
		caughtAsError = true;
	}
	EXPECT_FALSE(caughtAsStd);
	EXPECT_TRUE(caughtAsError);
}

TEST(Error, FormatWritesTheSameTextForm)
{
	const EngineError engine{U"Failed to load `d3d11.dll`"};
	const Error& asBase = engine;
	EXPECT_EQ(Format(asBase), U"[EngineError] Failed to load `d3d11.dll`");
	EXPECT_EQ(Format(U"caught ", ParseError{U"p"}, U'!'), U"caught [ParseError] p!");
	EXPECT_EQ(Format(Error{U""}), U"[Error] ");
}
