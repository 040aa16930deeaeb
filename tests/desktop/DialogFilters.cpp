// The dialogs' file-type lists as data: what every preset list offers, in order, and the globs a chooser here
// matches for them. (Showing a dialog is covered by the desktop program's save-dialog scenario.)
#include <gtest/gtest.h>
#include <fnmatch.h>
#include "window/dialog/DialogFileTypes.hpp"
#include "zlv/TextCodec.hpp"

namespace
{
	using namespace zlv;

	struct Expected
	{
		const char* name;
		const char* spec;
	};

	// Compares names, specs and their order, with the UTF-32 side converted to UTF-8 so that a
	// mismatch prints readably.
	void ExpectTypes(const Array<DialogFilter>& filters, const std::vector<Expected>& expected)
	{
		const Array<detail::DialogFileType> types = detail::MakeDialogFileTypes(filters);
		// A fatal check, since the loop indexes expected by the size of types. It leaves only this
		// function, and the calling test goes on.
		ASSERT_EQ(types.size(), expected.size());
		for (size_t i = 0; i < types.size(); ++i)
		{
			EXPECT_EQ(TextCodec::ToUTF8(types[i].name), expected[i].name) << i;
			EXPECT_EQ(TextCodec::ToUTF8(types[i].spec), expected[i].spec) << i;
		}
	}

	TEST(DialogFilters, ImageOpenList)
	{
		// The first row joins the patterns of the eight rows below it in their order: 1 + 2 + 1 +
		// 1 + 1 + 1 + 1 + 4 = 12 globs.
		ExpectTypes(ImageFilters, {{"All Picture Files", "*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.tga;*.svg;*.webp;*.ppm;*.pgm;*.pbm;*.pnm"},
		                           {"PNG", "*.png"},
		                           {"JPEG", "*.jpg;*.jpeg"},
		                           {"BMP", "*.bmp"},
		                           {"GIF", "*.gif"},
		                           {"TGA", "*.tga"},
		                           {"SVG", "*.svg"},
		                           {"WebP", "*.webp"},
		                           {"PPM", "*.ppm;*.pgm;*.pbm;*.pnm"}});
	}

	TEST(DialogFilters, ImageSaveListHasSevenTypesAndNoSVG)
	{
		// Unlike the open list, this one has no joined row, so each entry names a single format.
		ExpectTypes(ImageSaveFilters, {{"PNG", "*.png"},
		                               {"JPEG", "*.jpg;*.jpeg"},
		                               {"BMP", "*.bmp"},
		                               {"GIF", "*.gif"},
		                               {"TGA", "*.tga"},
		                               {"WebP", "*.webp"},
		                               {"PPM", "*.ppm;*.pgm;*.pbm;*.pnm"}});
	}

	TEST(DialogFilters, AudioLists)
	{
		ExpectTypes(AudioFilters, {{"All Audio Files", "*.wav;*.mp3;*.m4a;*.ogg;*.opus;*.mid;*.wma;*.flac"},
		                           {"WAVE", "*.wav"},
		                           {"MP3", "*.mp3"},
		                           {"AAC", "*.m4a"},
		                           {"Ogg Vorbis", "*.ogg"},
		                           {"Opus", "*.opus"},
		                           {"MIDI", "*.mid"},
		                           {"WMA", "*.wma"},
		                           {"FLAC", "*.flac"}});
		ExpectTypes(WaveSaveFilters, {{"WAVE", "*.wav"}, {"Ogg Vorbis", "*.ogg"}});
	}

	TEST(DialogFilters, PatternlessAndEmptyPatterns)
	{
		// A filter without patterns becomes "*.*". An empty pattern keeps its place between the
		// separators, so "", "txt", "" gives ";*.txt;" rather than "*.txt".
		ExpectTypes({DialogFilter{U"Everything", {}}, DialogFilter{U"Odd", {U"", U"txt", U""}}},
		            {{"Everything", "*.*"}, {"Odd", ";*.txt;"}});
		ExpectTypes({}, {});
	}

	// The globs, run through the C library's matcher as the chooser runs them.
	TEST(DialogFilters, GlobsMatchExtensionsWithoutCase)
	{
		struct Case
		{
			const char32* spec;
			const char* file;
			bool matches;
		};
		// The table holds what plain fnmatch would not give for the raw specs: "*.*" has to accept
		// "README", which has no dot, and "*.[a]" has to take its brackets literally, matching
		// "f.[a]" but not "f.a".
		const Case cases[] = {
		    {U"*.png", "a.png", true},          {U"*.png", "A.PNG", true},        {U"*.png", "a.png.txt", false},
		    {U"*.png", "apng", false},          {U"*.jpg;*.jpeg", "b.JpEg", true}, {U"*.jpg;*.jpeg", "b.jpe", false},
		    {U"*.*", "README", true},           {U"*.*", "x.y", true},            {U";*.txt;", "n.txt", true},
		    {U";*.txt;", "n", false},           {U"*.[a]", "f.[a]", true},        {U"*.[a]", "f.a", false},
		    {U"*.ogg", "säge.OGG", true},
		};
		for (const Case& c : cases)
		{
			bool any = false;
			for (const std::string& glob : detail::GlobPatternsOf(c.spec))
			{
				// One matching glob is enough. With flags 0 fnmatch is case-sensitive, so "A.PNG"
				// can match "*.png" only if the glob itself accepts both cases.
				any = any || (fnmatch(glob.c_str(), c.file, 0) == 0);
			}
			EXPECT_EQ(any, c.matches) << TextCodec::ToUTF8(c.spec) << " " << c.file;
		}
		// Empty pieces between separators yield no glob at all, so a spec made only of separators
		// matches nothing.
		EXPECT_EQ(detail::GlobPatternsOf(U";;").size(), 0u);
	}
}
