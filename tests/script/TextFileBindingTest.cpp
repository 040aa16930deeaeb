// TextEncoding, OpenMode, TextReader and TextWriter in scripts: files written in C++ read by a script and files a
// script writes read back in C++, byte for byte against the engine's own reader and writer.
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <string>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "zlv/Color.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Format.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/TextReader.hpp"
#include "zlv/TextWriter.hpp"

namespace zlv::test::TextFileBindingTests
{
	namespace
	{
		using ScriptTestText::FileBytes;
		using ScriptTestText::Literal;
		using ScriptTestText::Text;

		// A std::string rather than a bare literal, so that + joins it to the text after it.
		// Written in one literal, a following "a" or "b" would be taken into the last hex escape.
		const std::string BOM = "\xEF\xBB\xBF";

		// The lines the engine's reader gives for a file, joined by "|".
		String ReadLinesInCpp(const String& path, const Optional<TextEncoding>& encoding = none)
		{
			// With none the encoding is found from the file itself; a given value is used as
			// named.
			TextReader reader{path, encoding};
			String joined;
			String line;
			bool first = true;
			while (reader.readLine(line))
			{
				// The separator goes before each line except the first, so three blank lines give
				// "||". A flag is used because joined is still empty after a blank first line. A
				// file without lines and a file with one blank line both give an empty string.
				joined += (first ? U"" : U"|") + line;
				first = false;
			}
			return joined;
		}

		// The same loop in a script, through the optional-returning readLine.
		String ReadLinesInScript(const String& path, const std::string& encodingArgument = "")
		{
			// The argument is pasted into the script source as it stands, so it must bring its own
			// leading comma, as in ", TextEncoding::UTF16LE". The script has to join lines exactly
			// as ReadLinesInCpp does, since the two results are compared. The loop tests
			// has_value, so a blank line does not end it.
			return RunBody(U"String", Text("TextReader r(" + Literal(path) + encodingArgument +
			                               "); String joined; bool first = true;"
			                               " for (Optional<String> line = r.readLine(); line.has_value(); line = r.readLine())"
			                               " { if (!first) joined += \"|\"; joined += line.value(); first = false; }"
			                               " return joined;"));
		}
	}

	TEST(TextEncodingBinding, EnumValuesAndMarkSizes)
	{
		struct Case
		{
			const char* expression;
			int64 expected;
		};
		// Most expected values are written as plain numbers, so a changed enum value fails here
		// even if script and engine change together. A script can convert any integer to the enum,
		// so the values 77 and -1, which name no encoding, must give a size of 0.
		const Case cases[] = {
		    {"int32(TextEncoding::Unknown)", 0},
		    {"int32(TextEncoding::UTF8_NO_BOM)", 1},
		    {"int32(TextEncoding::UTF8_WITH_BOM)", 2},
		    {"int32(TextEncoding::UTF16LE)", 3},
		    {"int32(TextEncoding::UTF16BE)", 4},
		    {"int32(TextEncoding::Default)", 1},
		    {"int32(OpenMode::Trunc)", 2},
		    {"int32(OpenMode::Append)", 4},
		    {"Unicode::GetBOMSize(TextEncoding::UTF8_WITH_BOM)", Unicode::GetBOMSize(TextEncoding::UTF8_WITH_BOM)},
		    {"Unicode::GetBOMSize(TextEncoding::UTF16LE)", 2},
		    {"Unicode::GetBOMSize(TextEncoding::UTF16BE)", 2},
		    {"Unicode::GetBOMSize(TextEncoding::Unknown)", 0},
		    {"Unicode::GetBOMSize(TextEncoding::UTF8_NO_BOM)", 0},
		    {"Unicode::GetBOMSize(TextEncoding(77))", 0},
		    {"Unicode::GetBOMSize(TextEncoding(-1))", 0},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Evaluate(U"int32", Text(c.expression)), ScriptText(c.expected)) << c.expression;
		}
		EXPECT_EQ(Evaluate(U"bool", U"TextEncoding::Default == TextEncoding::UTF8_NO_BOM"), U"true");
		// Enumerators need their enum's name.
		EXPECT_TRUE(RunBody(U"int32", U"TextEncoding e = UTF16LE; return int32(e);").starts_with(U"compile error"));
		EXPECT_TRUE(RunBody(U"int32", U"OpenMode m = Append; return int32(m);").starts_with(U"compile error"));
	}

	TEST(TextEncodingBinding, EncodingFromTheMarkAsInCpp)
	{
		const ScriptFiles files;
		// Covers each mark, no mark, no bytes at all, and "short.txt", which stops after two of
		// the three bytes of the UTF-8 mark.
		const std::pair<std::string, std::string> cases[] = {
		    {"plain.txt", "abc"},
		    {"bom.txt", BOM + "abc"},
		    {"le.txt", "\xFF\xFE" "a\0"},
		    {"be.txt", "\xFE\xFF\0a"},
		    {"empty.txt", ""},
		    {"short.txt", "\xEF\xBB"},
		};
		for (const auto& [name, bytes] : cases)
		{
			const String path = files.write(name, bytes);
			// Script and engine are asked about the same file, so the table holds no expected
			// encodings.
			EXPECT_EQ(Evaluate(U"int32", Text("int32(Unicode::GetTextEncoding(" + Literal(path) + "))")),
			          ScriptText(int64{static_cast<int32>(Unicode::GetTextEncoding(path))}))
			    << name;
		}
		// A missing file or a folder reads as UTF-8 without a mark, never as Unknown.
		EXPECT_EQ(Evaluate(U"int32", Text("int32(Unicode::GetTextEncoding(" + Literal(files.path("missing.txt")) + "))")), U"1");
		// An empty name gives the folder itself.
		EXPECT_EQ(Evaluate(U"int32", Text("int32(Unicode::GetTextEncoding(" + Literal(files.path("")) + "))")), U"1");
		EXPECT_EQ(Evaluate(U"int32", U"int32(Unicode::GetTextEncoding(\"\"))"), U"1");
	}

	TEST(TextReaderBinding, ReadsLinesAsTheEngineReader)
	{
		const ScriptFiles files;
		// The encoding is held twice, as script source for ReadLinesInScript and as a value for
		// ReadLinesInCpp. Both have to name the same one, or the comparison means nothing.
		struct Case
		{
			const char* name;
			std::string bytes;
			std::string encodingArgument;
			Optional<TextEncoding> encoding;
		};
		// Contents with zero bytes are given an explicit length, because a string built from a
		// plain literal ends at the first zero. "le.txt" has 8 bytes: two for the mark and two for
		// each of "a", the line feed and "b". In "bad-utf16.txt" the bytes 00 D8 form the lone
		// surrogate D800.
		const Case cases[] = {
		    {"plain.txt", "one\r\ntwo\nthree", "", none},
		    {"bom.txt", BOM + "\xC3\xA9t\xC3\xA9\nnext\n", "", none},
		    {"le.txt", std::string{"\xFF\xFE" "a\0\n\0b\0", 8}, "", none},
		    {"be.txt", std::string{"\xFE\xFF\0a\0\n\0b", 8}, "", none},
		    // Named encodings: a mark that is not there is not skipped; bytes are taken as the name says.
		    {"named-le.txt", std::string{"x\0y\0", 4}, ", TextEncoding::UTF16LE", TextEncoding::UTF16LE},
		    {"named-bom.txt", "abc", ", TextEncoding::UTF8_WITH_BOM", TextEncoding::UTF8_WITH_BOM},
		    // Malformed UTF-8 and a lone UTF-16 surrogate become U+FFFD, as the engine reads them.
		    {"bad-utf8.txt", "a\xFF\xC3(b\n\xE2\x82", "", none},
		    {"bad-utf16.txt", std::string{"\xFF\xFE\x00\xD8" "a\0", 6}, "", none},
		    {"nul.txt", std::string{"ab\0cd\nef", 8}, "", none},
		    {"empty.txt", "", "", none},
		    {"blank-lines.txt", "\n\n\n", "", none},
		};
		for (const Case& c : cases)
		{
			const String path = files.write(c.name, c.bytes);
			// The engine's reader supplies the expected text, so these rows check that both agree
			// and not what the lines are.
			EXPECT_EQ(ReadLinesInScript(path, c.encodingArgument), ReadLinesInCpp(path, c.encoding)) << c.name;
		}
	}

	TEST(TextReaderBinding, CharactersWholeTextsAndOutArguments)
	{
		const ScriptFiles files;
		// A mark, a two-byte character, a CR LF line end and a four-byte character, so that
		// reading by character, by line and as a whole each differ from reading bytes.
		const String path = files.write("chars.txt", BOM + "a\xC3\xA9\r\n\xF0\x9F\x98\x80z");
		// Put in front of the bodies below, so each script starts with a new reader at the
		// beginning of the file.
		const std::string open = "TextReader r(" + Literal(path) + ");";

		String expectedChars;
		{
			TextReader reader{path};
			// The condition tests whether the optional holds a value, not the character, so a
			// U+0000 would not stop the loop.
			while (const Optional<char32> ch = reader.readChar())
			{
				expectedChars += *ch;
			}
		}
		EXPECT_EQ(RunBody(U"String", Text(open + " String s; for (Optional<char32> c = r.readChar(); c; c = r.readChar())"
		                                          " s.push_back(c.value()); return s;")),
		          expectedChars);
		// The overload with an out argument has to deliver the same characters as the optional
		// form and end by returning false.
		EXPECT_EQ(RunBody(U"String", Text(open + " String s; char32 c; while (r.readChar(c)) s.push_back(c); return s;")),
		          expectedChars);
		EXPECT_EQ(RunBody(U"String", Text(open + " return r.readAll();")), TextReader{path}.readAll());
		// The returned bool is put in front as "1" or "0", so one comparison checks both the
		// result and the text.
		EXPECT_EQ(RunBody(U"String", Text(open + " String s; bool ok = r.readAll(s); return (ok ? \"1\" : \"0\") + s;")),
		          U"1" + TextReader{path}.readAll());
		// The second call goes on where the first stopped, and neither the CR nor the LF is left
		// in the line.
		EXPECT_EQ(RunBody(U"String", Text(open + " String s; r.readLine(s); String t; r.readLine(t); return s + \"/\" + t;")),
		          U"a\u00e9/\U0001F600z");
		// Nothing is left after readAll, so readLine returns false and also empties its argument:
		// the result is "0", not "0kept".
		EXPECT_EQ(RunBody(U"String", Text(open + " r.readAll(); String s = \"kept\"; bool ok = r.readLine(s);"
		                                          " return (ok ? \"1\" : \"0\") + s;")),
		          U"0");
		EXPECT_EQ(RunBody(U"int32", Text(open + " return int32(r.encoding());")), U"2");
		EXPECT_EQ(RunBody(U"String", Text(open + " return r.path();")), TextReader{path}.path());
		EXPECT_EQ(RunBody(U"bool", Text(open + " return r.isOpen() && bool(r);")), U"true");
		// Opening again starts from the beginning although a character was already read. With
		// UTF8_NO_BOM named, the mark is not skipped and arrives as the first character, U+FEFF.
		EXPECT_EQ(RunBody(U"String", Text(open + " r.readChar(); r.open(" + Literal(path) +
		                                          ", TextEncoding::UTF8_NO_BOM); String s; s.push_back(r.readChar().value()); return s;")),
		          U"\uFEFF");
		EXPECT_EQ(RunBody(U"String", Text("TextReader r; bool ok = r.open(" + Literal(path) +
		                                  "); return (ok ? \"1\" : \"0\") + r.readLine().value();")),
		          U"1a\u00e9");
	}

	TEST(TextReaderBinding, CopiesShareTheSourceAndItsPosition)
	{
		const ScriptFiles files;
		const String path = files.write("lines.txt", "1\n2\n3\n4\n");
		const std::string open = "TextReader a(" + Literal(path) + ");";
		EXPECT_EQ(RunBody(U"String", Text(open + " a.readLine(); TextReader b(a); String s = b.readLine().value();"
		                                          " return s + a.readLine().value() + b.readLine().value();")),
		          U"234");
		// This form constructs b as a copy, which is allowed. Closing b closes the shared source,
		// so a reports closed and reads an empty text.
		EXPECT_EQ(RunBody(U"String", Text(open + " TextReader b = a; b.close();"
		                                          " return (a.isOpen() ? \"open\" : \"closed\") + a.readAll();")),
		          U"closed");
		// No assignment between readers.
		EXPECT_TRUE(RunBody(U"bool", Text(open + " TextReader b; b = a; return b.isOpen();")).starts_with(U"compile error"));
	}

	TEST(TextReaderBinding, AMissingOrUnreadablePathLeavesAClosedReader)
	{
		const ScriptFiles files;
		const String folder = files.path("");
		// A missing file, a folder, an empty path, a missing path starting with two slashes, and a
		// file below a folder that does not exist.
		const String paths[] = {files.path("missing.txt"), folder, U"", U"//no/such/resource.txt", files.path("a/b/c.txt")};
		for (const String& path : paths)
		{
			const std::string open = "TextReader r(" + Literal(path) + ");";
			const std::string p = TextCodec::ToUTF8(path);
			// "closed" comes from isOpen and "." from the conversion to bool. The four dashes are
			// readChar, readLine, readAll(t) and readChar(c) failing; the readAll without argument
			// adds an empty text. The last close must be accepted on a reader that is not open.
			EXPECT_EQ(RunBody(U"String", Text(open + " String s = (r.isOpen() ? \"open\" : \"closed\") + (r ? \"!\" : \".\");"
			                                          " s += r.readChar().has_value() ? \"c\" : \"-\";"
			                                          " s += r.readLine().has_value() ? \"l\" : \"-\";"
			                                          " s += r.readAll(); String t; s += r.readAll(t) ? \"a\" : \"-\";"
			                                          " char32 c; s += r.readChar(c) ? \"c\" : \"-\"; r.close(); return s;")),
			          U"closed.----")
			    << p;
			// Here open itself reports the failure, on a reader that was constructed without a
			// path.
			EXPECT_EQ(RunBody(U"bool", Text("TextReader r; return r.open(" + Literal(path) + ");")), U"false") << p;
			EXPECT_EQ(RunBody(U"bool", Text("TextReader r; return r.open(" + Literal(path) + ", TextEncoding::UTF16BE);")),
			          U"false")
			    << p;
		}
		EXPECT_EQ(RunBody(U"String", U"TextReader r; return r.path() + r.readAll();"), U"");
	}

	TEST(TextWriterBinding, OneStatementWritesOneLineOnce)
	{
		const ScriptFiles files;
		const String path = files.path("out.txt");
		const std::string open = "TextWriter w(" + Literal(path) + ");";

		// The shifts of one statement collect in a buffer, and the line with its CR LF is written
		// when that buffer is destroyed. Without an encoding argument the file starts with the
		// UTF-8 mark.
		EXPECT_EQ(RunBody(U"void", Text(open + " w << \"x = \" << 1.5;")), U"");
		EXPECT_EQ(FileBytes(path), BOM + "x = 1.5\r\n");

		// Two statements give two lines. Opening the same path again truncates it, so nothing of
		// the earlier line is left.
		EXPECT_EQ(RunBody(U"void", Text(open + " w << \"a\" << 1 << \" \" << true; w << 2.0 / 3;")), U"");
		EXPECT_EQ(FileBytes(path), BOM + "a1 true\r\n0.66667\r\n");

		// The same statements in C++.
		const String cppPath = files.path("cpp.txt");
		{
			// The block destroys the writer before the bytes are compared, so its output is
			// complete by then.
			TextWriter writer{cppPath};
			writer << U"a" << 1 << U" " << true;
			writer << 2.0 / 3;
		}
		EXPECT_EQ(FileBytes(path), FileBytes(cppPath));
	}

	TEST(TextWriterBinding, ValuesShiftedInAreWrittenAsTheirTextForms)
	{
		const ScriptFiles files;
		const String path = files.path("values.txt");
		// The value is a script expression and expected is its text. Where Format is used, the
		// expectation follows the engine's own text form instead of fixed digits.
		struct Case
		{
			const char* value;
			String expected;
		};
		// Expressions with - or / need no parentheses, since both bind tighter than <<. The
		// smallest int32 is written as -2147483647 - 1 because 2147483648 does not fit an int32
		// before the minus is applied.
		const Case cases[] = {
		    {"int8(-5)", Format(int8{-5})},
		    {"uint16(65535)", Format(uint16{65535})},
		    {"-2147483647 - 1", Format(int32{-2147483647 - 1})},
		    {"uint(4000000000)", Format(uint32{4000000000u})},
		    {"int64(-9000000000)", Format(int64{-9000000000})},
		    {"uint64(18000000000000000000)", Format(uint64{18000000000000000000u})},
		    {"1.0 / 3", Format(1.0 / 3)},
		    {"float(1) / 4", Format(0.25f)},
		    {"false", U"false"},
		    {"String(\"\u00e9\")[0]", U"\u00e9"},
		    {"String(\"text\")", U"text"},
		    {"none", U"none"},
		    {"Vec2(1, 2.0 / 3)", Format(Vec2{1, 2.0 / 3})},
		    {"Point(-3, 4)", Format(Point{-3, 4})},
		    {"Color(1, 2, 3, 4)", Format(Color{1, 2, 3, 4})},
		    {"ColorF(1, 0.5, 0.25, 1)", Format(ColorF{1, 0.5, 0.25, 1})},
		    {"HSV(120, 1, 0.5)", Format(HSV{120, 1, 0.5})},
		    {"TextEncoding::UTF16LE", U"TextEncoding::UTF16LE"},
		    // Two names for one value: the one registered last.
		    {"TextEncoding::UTF8_NO_BOM", U"TextEncoding::Default"},
		    {"TextEncoding(77)", U"TextEncoding::"},
		    {"OpenMode::Append", U"OpenMode::Append"},
		    {"Array<int32> = {1, 2}", U"[Array<> value (Format not implemented)]"},
		    {"TextReader()", U"[TextReader value (Format not implemented)]"},
		    // Temporaries destroyed between two shifts of one statement.
		    {"TextReader() << TextWriter() << TextReader()",
		     U"[TextReader value (Format not implemented)][TextWriter value (Format not implemented)][TextReader value (Format not "
		     U"implemented)]"},
		};
		for (const Case& c : cases)
		{
			// The angle brackets show that the value adds nothing around itself and that the
			// buffer still takes shifts after it. Without a mark, the file is exactly the
			// bracketed text and the line end.
			std::string body = "TextWriter w(" + Literal(path) + ", TextEncoding::UTF8_NO_BOM); w << \"<\" << ";
			// An array needs a declaration before the statement, so this row's text only selects
			// the branch and labels failures. The array that is run is the one spelled out here.
			if (std::string{c.value}.starts_with("Array"))
			{
				body = "Array<int32> a = {1, 2}; " + body + "a";
			}
			else
			{
				body += c.value;
			}
			body += " << \">\";";
			// Stops the test on a script error, because the file could still hold the previous
			// row's output and would be compared for nothing.
			ASSERT_EQ(RunBody(U"void", Text(body)), U"") << c.value;
			EXPECT_EQ(Text(FileBytes(path)), U"<" + c.expected + U">\r\n") << c.value;
		}
		// A value shifted straight into the writer starts the line as well.
		EXPECT_EQ(RunBody(U"void", Text("TextWriter w(" + Literal(path) + ", TextEncoding::UTF8_NO_BOM); w << 7 << \"!\";")),
		          U"");
		EXPECT_EQ(FileBytes(path), "7!\r\n");
	}

	TEST(TextWriterBinding, EncodingsAndModesWriteTheEngineWritersBytes)
	{
		const ScriptFiles files;
		// The arguments are pasted into the script source, while mode and encoding go to the C++
		// writer. They have to describe the same call, with the defaults filled in where the
		// script leaves an argument out.
		struct Case
		{
			const char* name;
			std::string arguments;
			OpenMode mode;
			TextEncoding encoding;
		};
		const Case cases[] = {
		    {"default", "", OpenMode::Trunc, TextEncoding::UTF8_WITH_BOM},
		    {"no-bom", ", TextEncoding::UTF8_NO_BOM", OpenMode::Trunc, TextEncoding::UTF8_NO_BOM},
		    {"le", ", TextEncoding::UTF16LE", OpenMode::Trunc, TextEncoding::UTF16LE},
		    {"be", ", OpenMode::Trunc, TextEncoding::UTF16BE", OpenMode::Trunc, TextEncoding::UTF16BE},
		    {"append-le", ", OpenMode::Append, TextEncoding::UTF16LE", OpenMode::Append, TextEncoding::UTF16LE},
		    {"append", ", OpenMode::Append", OpenMode::Append, TextEncoding::UTF8_WITH_BOM},
		};
		for (const Case& c : cases)
		{
			// Each file starts as a UTF-16 LE file holding "old", so that appending shows whose mark decides.
			const String scriptPath = files.write(std::string{c.name} + "-script.txt", std::string{"\xFF\xFE" "o\0l\0d\0", 8});
			// Both files start from the same 8 bytes, so any difference afterwards comes from the
			// writers.
			const String cppPath = files.write(std::string{c.name} + "-cpp.txt", std::string{"\xFF\xFE" "o\0l\0d\0", 8});
			// The integers 0x1F600 and 0xE9 have to be written as the characters with those code
			// points, as the char32 calls in C++ do, not as digits. The text holds both a bare LF
			// and a CR LF to show that line breaks inside it are treated alike on both sides.
			const std::string body = "TextWriter w(" + Literal(scriptPath) + c.arguments +
			                         "); w.write(\"a\\nb\"); w.writeln(0x1F600); w.write(0xE9); w.writeln(\"\\r\\nz\");"
			                         " return int32(w.encoding());";
			const String result = RunBody(U"int32", Text(body));
			{
				// The scope ends the writer before the two files are compared.
				TextWriter writer{cppPath, c.mode, c.encoding};
				writer.write(U"a\nb");
				writer.writeln(U'\U0001F600');
				writer.write(U'\u00e9');
				writer.writeln(U"\r\nz");
				// Compared with the encoding the C++ writer reports, not with the one in the
				// table, since the existing file can overrule it when appending.
				EXPECT_EQ(result, ScriptText(int64{static_cast<int32>(writer.encoding())})) << c.name;
			}
			EXPECT_EQ(FileBytes(scriptPath), FileBytes(cppPath)) << c.name;
		}

		// open with an encoding only, then with a mode; clear writes the mark again.
		const String path = files.path("reopen.txt");
		// clear discards the "x" together with the first mark, so the file ends as a mark and "y":
		// FE FF 00 79.
		EXPECT_EQ(RunBody(U"bool", Text("TextWriter w; bool a = w.open(" + Literal(path) +
		                                ", TextEncoding::UTF16BE); w.write(\"x\"); w.clear(); w.write(\"y\"); return a;")),
		          U"true");
		EXPECT_EQ(FileBytes(path), std::string("\xFE\xFF\0y", 4));
		// No encoding is given, yet "z" has to be added as 00 7A, because the file is already
		// UTF-16 BE. No second mark is written between the characters.
		EXPECT_EQ(RunBody(U"bool", Text("TextWriter w; bool a = w.open(" + Literal(path) +
		                                ", OpenMode::Append); w.write(\"z\"); return a && w && w.isOpen();")),
		          U"true");
		EXPECT_EQ(FileBytes(path), std::string("\xFE\xFF\0y\0z", 6));
		// The engine keeps a file open for writing to one writer at a time: the C++ writer opens it afterwards.
		const String scriptPath = RunBody(U"String", Text("TextWriter w(" + Literal(path) + "); return w.path();"));
		// The temporary writer truncates the file again, which does no harm here because only its
		// path is looked at from now on.
		EXPECT_EQ(scriptPath, TextWriter{path}.path());
		EXPECT_EQ(scriptPath, FileSystem::FullPath(path));
	}

	TEST(TextWriterBinding, CopiesShareTheFileAndClosingOneClosesAll)
	{
		const ScriptFiles files;
		const String path = files.path("shared.txt");
		// Both writers add to one file in call order, giving "12". Closing b closes a as well, so
		// the "3" is dropped without an error.
		EXPECT_EQ(RunBody(U"String", Text("TextWriter a(" + Literal(path) +
		                                  ", TextEncoding::UTF8_NO_BOM); TextWriter b(a); b.write(\"1\"); a.write(\"2\");"
		                                  " b.close(); a.write(\"3\"); return (a.isOpen() ? \"open\" : \"closed\");")),
		          U"closed");
		EXPECT_EQ(FileBytes(path), "12");
		EXPECT_TRUE(RunBody(U"void", Text("TextWriter a; TextWriter b; b = a;")).starts_with(U"compile error"));
	}

	TEST(TextWriterBinding, BuffersWithoutAnOpenWriterWriteNothing)
	{
		const ScriptFiles files;
		// A closed writer, one closed while a buffer is pending, and the factory's own buffer.
		EXPECT_EQ(RunBody(U"String", U"TextWriter w; w << \"lost\" << 1; w.write(\"x\"); w.writeln(\"y\"); w.clear();"
		                             " return w.path() + (w ? \"open\" : \"closed\");"),
		          U"closed");
		const String path = files.path("closed-meanwhile.txt");
		// The handle keeps the buffer alive past its statement, so its line is still unwritten
		// when the writer closes. Letting go of the buffer afterwards must neither write nor
		// raise. Without a mark, the file stays completely empty.
		EXPECT_EQ(RunBody(U"void", Text("TextWriter w(" + Literal(path) +
		                                ", TextEncoding::UTF8_NO_BOM); TextWriterBuffer@ b = w << \"late\"; w.close(); @b = null;")),
		          U"");
		EXPECT_EQ(FileBytes(path), "");
		// A buffer made directly belongs to no writer. The returned 1 shows that the script got
		// past its release without an exception.
		EXPECT_EQ(RunBody(U"int32", U"TextWriterBuffer@ b = TextWriterBuffer(); b << \"nothing\" << 2; @b = null; return 1;"),
		          U"1");
	}

	TEST(TextWriterBinding, AKeptBufferOutlivesItsWriterVariable)
	{
		const ScriptFiles files;
		const String path = files.path("kept.txt");
		// Needs RunScript because a global handle has to last across two functions. w is gone when
		// start returns, so the buffer itself must keep the file open until main adds " part" and
		// sets the handle to null.
		EXPECT_EQ(RunScript(Text("TextWriterBuffer@ kept;"
		                         " void start() { TextWriter w(" + Literal(path) + ", TextEncoding::UTF8_NO_BOM);"
		                         " @kept = w << \"first\"; }"
		                         " void main() { start(); kept << \" part\"; @kept = null; }")),
		          U"");
		// A single line end, written at the release and not when the writer variable went away.
		EXPECT_EQ(FileBytes(path), "first part\r\n");
	}

	TEST(TextWriterBinding, UnwritablePathsLeaveAClosedWriter)
	{
		const ScriptFiles files;
		const String file = files.write("file.txt", "x");
		// An empty path, one starting with two slashes, one that would need a regular file to be a
		// folder, and a folder.
		const String paths[] = {U"", U"//resource.txt", file + U"/child.txt", files.path("")};
		for (const String& path : paths)
		{
			const std::string p = TextCodec::ToUTF8(path);
			// path() is appended to the state, so the bare "closed" also shows that a writer that
			// failed to open keeps no path.
			EXPECT_EQ(RunBody(U"String", Text("TextWriter w(" + Literal(path) + "); w << \"x\"; w.writeln(\"y\");"
			                                  " return (w.isOpen() ? \"open\" : \"closed\") + w.path();")),
			          U"closed")
			    << p;
			EXPECT_EQ(RunBody(U"bool", Text("TextWriter w; return w.open(" + Literal(path) + ", TextEncoding::UTF16LE);")),
			          U"false")
			    << p;
			EXPECT_EQ(RunBody(U"bool", Text("TextWriter w; return w.open(" + Literal(path) + ", OpenMode::Append);")),
			          U"false")
			    << p;
		}
		// The failed attempts to open a child of this file must leave its content as it was.
		EXPECT_EQ(FileBytes(file), "x");
	}

	TEST(TextFileBinding, AScriptsFileReadBackInCppAndACppFileReadInAScript)
	{
		const ScriptFiles files;
		const String path = files.path("round.txt");
		// Holds a character outside the basic plane, which takes a surrogate pair in UTF-16, then
		// a blank line and a last line without a line end.
		const String text = U"caf\u00e9 \U0001F600\nline two\n\nlast";
		EXPECT_EQ(RunBody(U"void", Text("TextWriter w(" + Literal(path) + ", TextEncoding::UTF16BE);"
		                                " w.write(\"caf\\u00e9 \\U0001F600\\nline two\\n\\nlast\");")),
		          U"");
		// The reader is given no encoding, so it has to find UTF-16 BE from the mark the script's
		// writer left.
		EXPECT_EQ(TextReader{path}.readAll(), text);
		EXPECT_EQ(TextReader{path}.encoding(), TextEncoding::UTF16BE);

		const String cppPath = files.path("cpp-round.txt");
		{
			TextWriter writer{cppPath, TextEncoding::UTF16LE};
			writer.write(text);
		}
		EXPECT_EQ(RunBody(U"String", Text("TextReader r(" + Literal(cppPath) + "); return r.readAll();")), text);
		// The same file read line by line; the blank line must survive as an empty part between
		// two separators.
		EXPECT_EQ(ReadLinesInScript(cppPath), ReadLinesInCpp(cppPath));
	}
}
