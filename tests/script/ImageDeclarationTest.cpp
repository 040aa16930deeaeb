// The Image declarations in registration order, the Image methods first compared as a whole (nothing registered
// after them), and the painting members every shape type gets last.
#include <gtest/gtest.h>
#include <cctype>
#include <string>
#include <utility>
#include <vector>
#include <angelscript.h>
#include "ScriptTestHost.hpp"
#include "ShapeDeclarations.hpp"
#include "zlv/Script.hpp"

namespace zlv::test::ImageDeclarationTests
{
	namespace
	{
		using namespace ShapeDeclarations;

		// Constructors in the order they are registered, spelled with the script aliases size_t
		// and int32; AsEngineWrites turns these into the engine's names before the comparison. The
		// constructors that take one argument are explicit, except the copy constructor, so a
		// number, point or path does not silently become an image. A new constructor has to be
		// entered at the place where it is registered.
		const std::vector<std::string> ImageConstructors = {
		    "void f()",
		    "void f(const Image& in)",
		    "void f(size_t size) explicit",
		    "void f(size_t size, const Color& in)",
		    "void f(const Point& in) explicit",
		    "void f(const Point& in, const Color& in)",
		    "void f(size_t w, size_t h)",
		    "void f(size_t w, size_t h, const Color& in)",
		    "void f(const String& in) explicit",
		    "void f(const String& in, const String& in)",
		    "void f(const Color& in, const String& in)",
		    "void f(const Emoji& in) explicit",
		    "void f(const Icon& in, int32)",
		};
		// The methods in index order. The length of this list is also the expected method count,
		// so a method added to Image makes the test fail until it is entered here at its place.
		// Most effects come in pairs: negate() changes the image and returns a reference to it,
		// while negated() is const and returns a new image. The painting methods are const as
		// well, because they write to the image passed as inout and not to their own. Default
		// arguments are part of the text, so changing a default counts as a changed declaration.
		const std::vector<std::string> ImageMethods = {
		    "Image& opAssign(const Image& in)",
		    "int32 width() const",
		    "int32 height() const",
		    "Point size() const",
		    "uint32 stride() const",
		    "uint32 num_pixels() const",
		    "size_t size_bytes() const",
		    "bool isEmpty() const",
		    "bool opImplConv() const",
		    "void shrink_to_fit()",
		    "void clear()",
		    "void release()",
		    "void swap(Image& inout)",
		    "Image cloned() const",
		    "Color& opIndex(uint32 x, uint32 y)",
		    "const Color& opIndex(uint32 x, uint32 y) const",
		    "Color& opIndex(const Point& in)",
		    "const Color& opIndex(const Point& in) const",
		    "void fill(Color)",
		    "void resize(size_t x, size_t y)",
		    "void resize(Point)",
		    "void resize(size_t x, size_t y, const Color& in)",
		    "void resize(Point, Color)",
		    "void resizeRows(size_t, Color)",
		    "Image clipped(const Rect& in) const",
		    "Image clipped(int32 x, int32 y, int32 w, int32 h) const",
		    "Image clipped(const Point& in pos, int32 w, int32 h) const",
		    "Image clipped(int32 x, int32 y, const Point& in size) const",
		    "Image clipped(const Point& in pos, const Point& in size) const",
		    "Image squareClipped() const",
		    "Image& RGBAtoBGRA()",
		    "bool save(const String& in, ImageFormat format = ImageFormat::Unspecified) const",
		    "bool saveWithDialog() const",
		    "Image& negate()",
		    "Image negated() const",
		    "Image& grayscale()",
		    "Image grayscaled() const",
		    "Image& sepia()",
		    "Image sepiaed() const",
		    "Image& posterize(int32)",
		    "Image posterized(int32) const",
		    "Image& brighten(int32)",
		    "Image brightened(int32) const",
		    "Image& mirror()",
		    "Image mirrored() const",
		    "Image& flip()",
		    "Image flipped() const",
		    "Image& rotate90()",
		    "Image rotated90() const",
		    "Image& rotate180()",
		    "Image rotated180() const",
		    "Image& rotate270()",
		    "Image rotated270() const",
		    "Image& gammaCorrect(double)",
		    "Image gammaCorrected(double) const",
		    "Image& threshold(uint8, bool invertColor = InvertColor::No)",
		    "Image thresholded(uint8, bool invertColor = InvertColor::No) const",
		    "Image& threshold_Otsu(bool invertColor = InvertColor::No)",
		    "Image thresholded_Otsu(bool invertColor = InvertColor::No) const",
		    "Image& adaptiveThreshold(AdaptiveThresholdMethod method, int32 blockSize, double c, bool invertColor = InvertColor::No)",
		    "Image adaptiveThresholded(AdaptiveThresholdMethod method, int32 blockSize, double c, bool invertColor = InvertColor::No) const",
		    "Image& mosaic(int32)",
		    "Image& mosaic(int32, int32)",
		    "Image mosaiced(int32) const",
		    "Image mosaiced(int32, int32) const",
		    "Image& spread(int32)",
		    "Image& spread(int32, int32)",
		    "Image spreaded(int32) const",
		    "Image spreaded(int32, int32) const",
		    "Image& blur(int32, BorderType borderType = BorderType::Reflect_101)",
		    "Image& blur(int32, int32, BorderType borderType = BorderType::Reflect_101)",
		    "Image blurred(int32, BorderType borderType = BorderType::Reflect_101) const",
		    "Image blurred(int32, int32, BorderType borderType = BorderType::Reflect_101) const",
		    "Image& medianBlur(int32)",
		    "Image medianBlurred(int32) const",
		    "Image& gaussianBlur(int32, BorderType borderType = BorderType::Reflect_101)",
		    "Image& gaussianBlur(int32, int32, BorderType borderType = BorderType::Reflect_101)",
		    "Image gaussianBlurred(int32, BorderType borderType = BorderType::Reflect_101) const",
		    "Image gaussianBlurred(int32, int32, BorderType borderType = BorderType::Reflect_101) const",
		    "Image& bilateralFilter(int32 d, double sigmaColor, double sigmaSpace, BorderType borderType = BorderType::Reflect_101)",
		    "Image bilateralFiltered(int32 d, double sigmaColor, double sigmaSpace, BorderType borderType = BorderType::Reflect_101) const",
		    "Image& dilate(int32 iterations = 1)",
		    "Image dilated(int32 iterations = 1) const",
		    "Image& erode(int32 iterations = 1)",
		    "Image eroded(int32 iterations = 1) const",
		    "Image& floodFill(const Point& in, const Color& in, FloodFillConnectivity connectivity = FloodFillConnectivity::Value4, int32 lowerDifference = 0, int32 upperDifference = 0)",
		    "Image floodFilled(const Point& in, const Color& in, FloodFillConnectivity connectivity = FloodFillConnectivity::Value4, int32 lowerDifference = 0, int32 upperDifference = 0) const",
		    "Image& scale(int32 width, int32 height, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto)",
		    "Image scaled(int32 width, int32 height, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const",
		    "Image& scale(const Point& in, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto)",
		    "Image scaled(const Point& in, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const",
		    "Image& scale(double scaling, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto)",
		    "Image scaled(double scaling, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const",
		    "Image& fit(int32 width, int32 height, bool allowScaleUp = AllowScaleUp::Yes, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto)",
		    "Image fitted(int32 width, int32 height, bool allowScaleUp = AllowScaleUp::Yes, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const",
		    "Image& fit(const Point& in, bool allowScaleUp = AllowScaleUp::Yes, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto)",
		    "Image fitted(const Point& in, bool allowScaleUp = AllowScaleUp::Yes, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const",
		    "Image& border(int32, const Color& in = Palette::White)",
		    "Image bordered(int32, const Color& in = Palette::White) const",
		    "Image& border(int32 top, int32 right, int32 bottom, int32 left, const Color& in = Palette::White)",
		    "Image bordered(int32 top, int32 right, int32 bottom, int32 left, const Color& in = Palette::White) const",
		    "Image warpAffine(const Mat3x2& in, const Color& in = Color(0, 0)) const",
		    "Image rotated(double, const Color& in = Color(0, 0)) const",
		    "Image warpPerspective(const Quad& in, const Color& in = Color(0, 0)) const",
		    "void paint(Image& inout, int32, int32, const Color& in = Palette::White) const",
		    "void paint(Image& inout, const Point& in, const Color& in = Palette::White) const",
		    "void stamp(Image& inout, int32, int32, const Color& in = Palette::White) const",
		    "void stamp(Image& inout, const Point& in, const Color& in = Palette::White) const",
		    "void overwrite(Image& inout, int32, int32) const",
		    "void overwrite(Image& inout, Point) const",
		    "void paintAt(Image& inout, int32, int32, const Color& in = Palette::White) const",
		    "void paintAt(Image& inout, const Point& in, const Color& in = Palette::White) const",
		    "void stampAt(Image& inout, int32, int32, const Color& in = Palette::White) const",
		    "void stampAt(Image& inout, const Point& in, const Color& in = Palette::White) const",
		    "void overwriteAt(Image& inout, int32, int32) const",
		    "void overwriteAt(Image& inout, Point) const",
		    "Polygon alphaToPolygon(uint32 threshold = 160, bool allowHoles = AllowHoles::Yes) const",
		    "Polygon alphaToPolygonCentered(uint32 threshold = 160, bool allowHoles = AllowHoles::Yes) const",
		    "Polygon grayscaleToPolygon(uint32 threshold = 160, bool allowHoles = AllowHoles::Yes) const",
		    "Polygon grayscaleToPolygonCentered(uint32 threshold = 160, bool allowHoles = AllowHoles::Yes) const",
		};
		// For each shape, the methods expected at the very end of its list, in order. The number
		// of entries decides how many methods are read from the end: two for Point, eight for
		// Line. A method registered on a shape after these would shift that window and fail the
		// comparison, even with the painting methods unchanged. They return a const reference to
		// the shape type and take the image as inout, so the target is changed and the shape is
		// not.
		const std::vector<std::pair<std::string, std::vector<std::string>>> ShapePainting = {
		    {"Point", {
		              "const Point& paint(Image& inout, const Color& in) const",
		              "const Point& overwrite(Image& inout, const Color& in) const",
		          }},
		    {"Line", {
		              "const Line& paint(Image& inout, const Color& in) const",
		              "const Line& paint(Image& inout, int32, const Color& in) const",
		              "const Line& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		              "const Line& overwrite(Image& inout, int32, const Color& in, bool antialiased = Antialiased::Yes) const",
		              "const Line& paintArrow(Image& inout, double, const Vec2& in, const Color& in) const",
		              "const Line& overwriteArrow(Image& inout, double, const Vec2& in, const Color& in) const",
		              "const Line& paintDoubleHeadedArrow(Image& inout, double, const Vec2& in, const Color& in) const",
		              "const Line& overwriteDoubleHeadedArrow(Image& inout, double, const Vec2& in, const Color& in) const",
		          }},
		    {"Rect", {
		              "const Rect& paint(Image& inout, const Color& in) const",
		              "const Rect& overwrite(Image& inout, const Color& in) const",
		              "const Rect& paintFrame(Image& inout, int32, int32, const Color& in) const",
		              "const Rect& overwriteFrame(Image& inout, int32, int32, const Color& in) const",
		          }},
		    {"RectF", {
		              "const RectF& paint(Image& inout, const Color& in) const",
		              "const RectF& overwrite(Image& inout, const Color& in) const",
		              "const RectF& paintFrame(Image& inout, int32, int32, const Color& in) const",
		              "const RectF& overwriteFrame(Image& inout, int32, int32, const Color& in) const",
		          }},
		    {"Circle", {
		              "const Circle& paint(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		              "const Circle& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		              "const Circle& paintFrame(Image& inout, double, double, const Color& in, bool antialiased = Antialiased::Yes) const",
		              "const Circle& overwriteFrame(Image& inout, double, double, const Color& in, bool antialiased = Antialiased::Yes) const",
		          }},
		    {"Ellipse", {
		              "const Ellipse& paint(Image& inout, const Color& in) const",
		              "const Ellipse& overwrite(Image& inout, const Color& in) const",
		          }},
		    {"Triangle", {
		              "const Triangle& paint(Image& inout, const Color& in) const",
		              "const Triangle& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		              "const Triangle& paintFrame(Image& inout, int32, const Color& in) const",
		              "const Triangle& overwriteFrame(Image& inout, int32, const Color& in, bool antialiased = Antialiased::Yes) const",
		          }},
		    {"Quad", {
		              "const Quad& paint(Image& inout, const Color& in) const",
		              "const Quad& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		              "const Quad& paintFrame(Image& inout, int32, const Color& in) const",
		              "const Quad& overwriteFrame(Image& inout, int32, const Color& in, bool antialiased = Antialiased::Yes) const",
		          }},
		    {"RoundRect", {
		              "const RoundRect& paint(Image& inout, const Color& in) const",
		              "const RoundRect& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		              "const RoundRect& paintFrame(Image& inout, int32, int32, const Color& in) const",
		              "const RoundRect& overwriteFrame(Image& inout, int32, int32, const Color& in, bool antialiased = Antialiased::Yes) const",
		          }},
		    {"Polygon", {
		              "const Polygon& paint(Image& inout, const Color& in) const",
		              "const Polygon& paint(Image& inout, double, double, const Color& in) const",
		              "const Polygon& paint(Image& inout, const Vec2& in, const Color& in) const",
		              "const Polygon& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		              "const Polygon& overwrite(Image& inout, double, double, const Color& in, bool antialiased = Antialiased::Yes) const",
		              "const Polygon& overwrite(Image& inout, const Vec2& in, const Color& in, bool antialiased = Antialiased::Yes) const",
		          }},
		    {"LineString", {
		              "const LineString& paint(Image& inout, const Color& in) const",
		              "const LineString& paint(Image& inout, int32, const Color& in) const",
		              "const LineString& paintClosed(Image& inout, const Color& in) const",
		              "const LineString& paintClosed(Image& inout, int32, const Color& in) const",
		              "const LineString& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		              "const LineString& overwrite(Image& inout, int32, const Color& in, bool antialiased = Antialiased::Yes) const",
		              "const LineString& overwriteClosed(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		              "const LineString& overwriteClosed(Image& inout, int32, const Color& in, bool antialiased = Antialiased::Yes) const",
		          }},
		};
	}

	namespace
	{
		// The engine's own names of the aliases, written before the blanks go (which would glue a parameter name on).
		[[nodiscard]] bool IdentifierChar(const char c)
		{
			// The cast is needed because isalnum is undefined for negative values, and a plain
			// char above 127 can be negative. The underscore counts as part of a name, so a word
			// is not found inside a longer name joined by one.
			return std::isalnum(static_cast<unsigned char>(c)) || (c == '_');
		}

		// Replaces from by to where it stands as a whole word, and leaves it alone inside a longer
		// name. The text is taken by value, so the caller's declaration stays as written and the
		// changed copy is returned.
		std::string ReplaceWord(std::string text, const std::string& from, const std::string& to)
		{
			// The search goes on one character after the last hit, whether or not it was replaced.
			// After a replacement that position lies within or just after the new text, so to must
			// not contain from as a whole word beyond its first character, or the loop would find
			// it again and again. None of the three replacements used below does.
			for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
			{
				const size_t after = at + from.size();
				// Both neighbours have to be checked. Looking for int32 in "uint32 x" finds it at
				// position 1, but the u before it belongs to the same name, so the hit is skipped.
				// The tests for the start and the end of the text come first and keep the index
				// from leaving the string.
				if (((at == 0) || !IdentifierChar(text[at - 1])) && ((after >= text.size()) || !IdentifierChar(text[after])))
				{
					text.replace(at, from.size(), to);
				}
			}
			return text;
		}

		// Returns the declarations in the same order with the aliases replaced, leaving the lists
		// themselves in the form a script author would write. The order must be kept, since the
		// results are compared by position.
		std::vector<std::string> AsEngineWrites(const std::vector<std::string>& declarations)
		{
			std::vector<std::string> out;
			for (const std::string& declaration : declarations)
			{
				// The innermost call runs first: size_t becomes uint64, then uint32 becomes uint,
				// then int32 becomes int. So "void f(size_t w, size_t h)" turns into "void
				// f(uint64 w, uint64 h)", and "Color& opIndex(uint32 x, uint32 y)" into "Color&
				// opIndex(uint x, uint y)". Names such as uint8 and double are left as they are.
				out.push_back(ReplaceWord(ReplaceWord(ReplaceWord(declaration, "size_t", "uint64"), "uint32", "uint"),
				                          "int32", "int"));
			}
			return out;
		}
	}

	TEST(ImageDeclarations, RegisteredInOrderAsWritten)
	{
		TypeDeclarations d;
		d.type = "Image";
		// Both lists are converted before they are handed over, because the engine reports its own
		// type names and the aliases would never match them.
		d.constructors = AsEngineWrites(ImageConstructors);
		d.methods = AsEngineWrites(ImageMethods);
		ExpectDeclarations(d);
		// The lookup gives null for a name that is not registered, so the assertion below has to
		// stop the test before the pointer is used.
		const asITypeInfo* type = Script::GetEngine()->GetTypeInfoByName("Image");
		ASSERT_NE(type, nullptr);
		// An equal count rules out extra methods beyond the listed ones, which a comparison of the
		// listed entries alone could miss.
		EXPECT_EQ(type->GetMethodCount(), ImageMethods.size());
		// Image exposes no data members to scripts; its sides are read through methods such as
		// width() and size().
		EXPECT_EQ(type->GetPropertyCount(), 0u);
	}

	TEST(ImageDeclarations, ShapesGetTheirPaintingMembersLast)
	{
		asIScriptEngine* engine = Script::GetEngine();
		ASSERT_NE(engine, nullptr);
		// The assertions inside the loop end the whole test, so after a type that is not
		// registered or has too few methods, the remaining shapes are not looked at. A plain
		// difference in the declarations lets the loop go on.
		for (const auto& [name, declarations] : ShapePainting)
		{
			const asITypeInfo* type = engine->GetTypeInfoByName(name.c_str());
			ASSERT_NE(type, nullptr) << name;
			// This must hold before the subtraction below: the counts are unsigned, so with fewer
			// methods than expected the start index would wrap to a huge value, and the loop would
			// read nothing.
			ASSERT_GE(type->GetMethodCount(), declarations.size()) << name;
			std::vector<std::string> got;
			std::vector<std::string> want;
			// The index of the first painting method, counted from the end. A type with 30 methods
			// and 8 expected ones starts at 22 and is read up to 29. Methods before that index are
			// not looked at here.
			const asUINT first = type->GetMethodCount() - static_cast<asUINT>(declarations.size());
			for (asUINT i = first; i < type->GetMethodCount(); ++i)
			{
				// The three flags ask for the type name, the namespace and the parameter names.
				// The text therefore holds more than the return type and the arguments, and goes
				// through Normalised so that differences in layout do not count.
				got.push_back(Normalised(type->GetMethodByIndex(i, true)->GetDeclaration(true, true, true)));
			}
			for (const std::string& declaration : declarations)
			{
				// The lists leave out the type a method belongs to, while the engine's text above
				// includes it, so the name is passed along to bring both to the same form.
				want.push_back(AsMember(name, declaration));
			}
			// Comparing the lists as a whole checks the order too: two painting methods registered
			// the other way round fail, even though both exist.
			EXPECT_EQ(got, want) << name;
		}
	}
}
