/*
 * Builds the script's random functions in a single table and applies it once at the end. Families
 * that exist for every number type are generated from a type list and a text pattern, while draws
 * of durations, colours, points and vectors are written out one by one. Both kinds share script
 * names such as Random, so the argument types of a call decide which function runs.
 */
#include "core/random/RandomDraws.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/TypeRows.hpp"

// Random numbers in scripts, drawn from the calling thread's default generator. Reseed and Random() are the
// engine's own; every other function computes its value here, each attempt of each draw taking one 64-bit output,
// so that a seed gives the same values in every build. Degenerate intervals return their fallback without drawing.
// The draws are small and called in loops: their arguments are read straight off the script's argument block.
namespace zlv::ScriptBinding
{
	namespace ScriptRandom
	{
		using namespace ::zlv::RandomDraws;

		// A three-component draw, each component a value or a (min, max) range.
		template <class X, class Y, class Z>
		[[nodiscard]] Row Vec3Row(const char* declaration)
		{
			// The cast selects the instance whose parameters fit the three components. X, Y and Z
			// have to follow the order of the declaration: Vec3Row<double, Vec2, double> belongs
			// to (value, yMinMax, value), so `RandomVec3(1.0, Vec2(2, 3), 4.0)` fixes x at 1 and z
			// at 4 and draws only y, between 2 and 3.
			return Function<static_cast<Vec3 (*)(ArgumentOf<X>, ArgumentOf<Y>, ArgumentOf<Z>)>(&RandomVec3Of<X, Y, Z>)>(declaration);
		}
	}

	void BindRandom(asIScriptEngine* engine)
	{
		using namespace ScriptRandom;
		using Numbers = TypeList<uint8, uint16, uint32, uint64, int8, int16, int32, int64, float, double>;
		using Integers = TypeList<uint8, uint16, uint32, uint64, int8, int16, int32, int64>;

		// Holds the generated texts and rows until the apply at the end, so it has to stay alive
		// for the whole function.
		TypeRows table;
		table.add(Function<&Reseed>("void Reseed(uint64)"));
		// The cast names the overload without arguments; Random alone would not say which one is
		// meant.
		table.add(Function<static_cast<double (*)()>(&Random)>("double Random()"));
		// One row for each of the ten number types, with {0} replaced by the type's name: int32
		// gives `int32 Random(int32, int32)`. A script's `Random(1, 6)` therefore draws an int32,
		// and `Random(1.0, 6.0)` a double.
		table.forEach(Numbers{}, [&]<class T>(const Named<T> type) {
			return Function<&DrawDefault<T>>(table.text("{0} Random({0}, {0})", type.name));
		});
		table.forEach(Numbers{}, [&]<class T>(const Named<T> type) {
			return Function<&DrawUpTo<T>>(table.text("{0} Random({0})", type.name));
		});
		// This block and the next three produce declarations of the same shape, differing only in
		// the script name. Each name has to stay with its own draw, because a swapped pair would
		// still be a valid declaration.
		table.forEach(Numbers{}, [&]<class T>(const Named<T> type) {
			return Function<&DrawOpen<T>>(table.text("{0} RandomOpen({0}, {0})", type.name));
		});
		table.forEach(Numbers{}, [&]<class T>(const Named<T> type) {
			return Function<&DrawClosed<T>>(table.text("{0} RandomClosed({0}, {0})", type.name));
		});
		table.forEach(Numbers{}, [&]<class T>(const Named<T> type) {
			return Function<&DrawOpenClosed<T>>(table.text("{0} RandomOpenClosed({0}, {0})", type.name));
		});
		table.forEach(Numbers{}, [&]<class T>(const Named<T> type) {
			return Function<&DrawClosedOpen<T>>(table.text("{0} RandomClosedOpen({0}, {0})", type.name));
		});
		table.add(Function<&RandomBool>("bool RandomBool(double p = 0.5)"));
		// The type goes into the function name here because a call without arguments leaves
		// overload resolution nothing to choose by, and `Random()` is already the double. Only the
		// eight integer types take part.
		table.forEach(Integers{}, [&]<class T>(const Named<T> type) {
			return Function<&Full<T>>(table.text("{0} Random{1}()", type.name, Capitalized(type.name)));
		});

		// Ranges travel as a Point or Vec2 whose x is the minimum and y the maximum, not as a
		// position. The seven Vec3Row lines cover each mix of values and ranges with at least one
		// range; three plain doubles go to RandomVec3UpTo instead. RandomVec3() and
		// RandomVec3onUnitSphere() are two names for one function.
		const Row rows[] = {
		    Function<&RandomDuration>("Duration Random(const Duration& in)"),
		    Function<&RandomDurationBetween>("Duration Random(const Duration& in, const Duration& in)"),
		    Function<&RandomColor>("Color RandomColor()"),
		    Function<&RandomColorIn>("Color RandomColor(const Point& in rMinMax, const Point& in gMinMax, const Point& in bMinMax)"),
		    Function<&RandomColorF>("ColorF RandomColorF()"),
		    Function<&RandomColorFIn>("ColorF RandomColorF(const Vec2& in rMinMax, const Vec2& in gMinMax, const Vec2& in bMinMax)"),
		    Function<&RandomHSV>("HSV RandomHSV()"),
		    Function<&RandomHSVIn>("HSV RandomHSV(const Vec2& in hMinMax, const Vec2& in sMinMax, const Vec2& in vMinMax)"),
		    Function<&RandomPointIn>("Point RandomPoint(const Point& in xMinMax, const Point& in yMinMax)"),
		    Function<&RandomPointInRect>("Point RandomPoint(const Rect& in)"),
		    Function<&RandomPointUpTo>("Point RandomPoint(int32 xMax, int32 yMax)"),
		    Function<&RandomVec2>("Vec2 RandomVec2()"),
		    Function<&RandomVec2Length>("Vec2 RandomVec2(double)"),
		    Function<&RandomVec2XY>("Vec2 RandomVec2(double, const Vec2& in yMinMax)"),
		    Function<&RandomVec2YX>("Vec2 RandomVec2(const Vec2& in xMinMax, double)"),
		    Function<&RandomVec2Ranges>("Vec2 RandomVec2(const Vec2& in xMinMax, const Vec2& in yMinMax)"),
		    Function<&RandomVec2UpTo>("Vec2 RandomVec2(double, double)"),
		    Function<&RandomVec2OnLine>("Vec2 RandomVec2(const Line& in)"),
		    Function<&RandomVec2InCircle>("Vec2 RandomVec2(const Circle& in)"),
		    Function<&RandomVec2InRect>("Vec2 RandomVec2(const RectF& in)"),
		    Function<&RandomVec2InTriangle>("Vec2 RandomVec2(const Triangle& in)"),
		    Function<&RandomVec2InQuad>("Vec2 RandomVec2(const Quad& in)"),
		    Function<&RandomVec3OnSphere>("Vec3 RandomVec3()"),
		    Function<&RandomVec3OnSphere>("Vec3 RandomVec3onUnitSphere()"),
		    Function<&RandomVec3InsideSphere>("Vec3 RandomVec3insideUnitSphere()"),
		    Function<&RandomVec3Length>("Vec3 RandomVec3(double)"),
		    Vec3Row<double, double, Vec2>("Vec3 RandomVec3(double, double, const Vec2& in zMinMax)"),
		    Vec3Row<double, Vec2, double>("Vec3 RandomVec3(double, const Vec2& in yMinMax, double)"),
		    Vec3Row<Vec2, double, double>("Vec3 RandomVec3(const Vec2& in xMinMax, double, double)"),
		    Vec3Row<double, Vec2, Vec2>("Vec3 RandomVec3(double, const Vec2& in yMinMax, const Vec2& in zMinMax)"),
		    Vec3Row<Vec2, double, Vec2>("Vec3 RandomVec3(const Vec2& in xMinMax, double, const Vec2& in zMinMax)"),
		    Vec3Row<Vec2, Vec2, double>("Vec3 RandomVec3(const Vec2& in xMinMax, const Vec2& in yMinMax, double)"),
		    Vec3Row<Vec2, Vec2, Vec2>("Vec3 RandomVec3(const Vec2& in xMinMax, const Vec2& in yMinMax, const Vec2& in zMinMax)"),
		    Function<&RandomVec3UpTo>("Vec3 RandomVec3(double, double, double)"),
		    Function<&RandomVec4Ranges>("Vec4 RandomVec4(const Vec2& in xMinMax, const Vec2& in yMinMax, const Vec2& in zMinMax, const Vec2& in wMinMax)"),
		    Function<&RandomVec4UpTo>("Vec4 RandomVec4(double, double, double, double)"),
		};
		// The fixed rows join the generated ones, so the Duration overloads of Random stand beside
		// the numeric ones.
		table.add(rows);
		table.apply(engine);
	}
}
