#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptRandom.hpp"

// Random numbers in scripts, drawn from the calling thread's default generator. Reseed and Random() are the
// engine's own; every other function computes its value here, each attempt of each draw taking one 64-bit output,
// so that a seed gives the same values in every build. Degenerate intervals return their fallback without drawing.
// Every row goes through the generic calling convention: the draws are small and called in loops, and the library's
// generic call costs well under half of its native x86-64 call.
namespace zlv::ScriptBinding
{
#define ZLV_RANDOM_TWO(NAME, DRAW, T) GlobalFunction(#T " " NAME "(" #T ", " #T ")", GenericFunction<static_cast<T (*)(T, T)>(&ScriptRandom::DRAW<T>)>(), asCALL_GENERIC)
#define ZLV_RANDOM_FAMILY(NAME, DRAW)                                                                                  \
	ZLV_RANDOM_TWO(NAME, DRAW, uint8), ZLV_RANDOM_TWO(NAME, DRAW, uint16), ZLV_RANDOM_TWO(NAME, DRAW, uint32),         \
	    ZLV_RANDOM_TWO(NAME, DRAW, uint64), ZLV_RANDOM_TWO(NAME, DRAW, int8), ZLV_RANDOM_TWO(NAME, DRAW, int16),       \
	    ZLV_RANDOM_TWO(NAME, DRAW, int32), ZLV_RANDOM_TWO(NAME, DRAW, int64), ZLV_RANDOM_TWO(NAME, DRAW, float),       \
	    ZLV_RANDOM_TWO(NAME, DRAW, double)
#define ZLV_RANDOM_ONE(T) GlobalFunction(#T " Random(" #T ")", GenericFunction<static_cast<T (*)(T)>(&ScriptRandom::DrawUpTo<T>)>(), asCALL_GENERIC)
#define ZLV_RANDOM_FULL(T, NAME) GlobalFunction(#T " " NAME "()", GenericFunction<static_cast<T (*)()>(&ScriptRandom::Full<T>)>(), asCALL_GENERIC)

	void BindRandom(asIScriptEngine* engine)
	{
		using namespace ScriptRandom;
		const Row rows[] = {
		    GlobalFunction("void Reseed(uint64)", GenericFunction<static_cast<void (*)(uint64)>(&Reseed)>(), asCALL_GENERIC),
		    GlobalFunction("double Random()", GenericFunction<static_cast<double (*)()>(&Random)>(), asCALL_GENERIC),

		    ZLV_RANDOM_FAMILY("Random", DrawDefault),
		    ZLV_RANDOM_ONE(uint8),
		    ZLV_RANDOM_ONE(uint16),
		    ZLV_RANDOM_ONE(uint32),
		    ZLV_RANDOM_ONE(uint64),
		    ZLV_RANDOM_ONE(int8),
		    ZLV_RANDOM_ONE(int16),
		    ZLV_RANDOM_ONE(int32),
		    ZLV_RANDOM_ONE(int64),
		    ZLV_RANDOM_ONE(float),
		    ZLV_RANDOM_ONE(double),
		    ZLV_RANDOM_FAMILY("RandomOpen", DrawOpen),
		    ZLV_RANDOM_FAMILY("RandomClosed", DrawClosed),
		    ZLV_RANDOM_FAMILY("RandomOpenClosed", DrawOpenClosed),
		    ZLV_RANDOM_FAMILY("RandomClosedOpen", DrawClosedOpen),

		    GlobalFunction("bool RandomBool(double p = 0.5)", GenericFunction<static_cast<bool (*)(double)>(&RandomBool)>(), asCALL_GENERIC),
		    ZLV_RANDOM_FULL(uint8, "RandomUint8"),
		    ZLV_RANDOM_FULL(uint16, "RandomUint16"),
		    ZLV_RANDOM_FULL(uint32, "RandomUint32"),
		    ZLV_RANDOM_FULL(uint64, "RandomUint64"),
		    ZLV_RANDOM_FULL(int8, "RandomInt8"),
		    ZLV_RANDOM_FULL(int16, "RandomInt16"),
		    ZLV_RANDOM_FULL(int32, "RandomInt32"),
		    ZLV_RANDOM_FULL(int64, "RandomInt64"),
		    GlobalFunction("Duration Random(const Duration& in)", GenericFunction<static_cast<Duration (*)(const Duration&)>(&RandomDuration)>(), asCALL_GENERIC),
		    GlobalFunction("Duration Random(const Duration& in, const Duration& in)",
		                   GenericFunction<static_cast<Duration (*)(const Duration&, const Duration&)>(&RandomDurationBetween)>(), asCALL_GENERIC),

		    GlobalFunction("Color RandomColor()", GenericFunction<static_cast<Color (*)()>(&RandomColor)>(), asCALL_GENERIC),
		    GlobalFunction("Color RandomColor(const Point& in rMinMax, const Point& in gMinMax, const Point& in bMinMax)",
		                   GenericFunction<static_cast<Color (*)(const Point&, const Point&, const Point&)>(&RandomColorIn)>(), asCALL_GENERIC),
		    GlobalFunction("ColorF RandomColorF()", GenericFunction<static_cast<ColorF (*)()>(&RandomColorF)>(), asCALL_GENERIC),
		    GlobalFunction("ColorF RandomColorF(const Vec2& in rMinMax, const Vec2& in gMinMax, const Vec2& in bMinMax)",
		                   GenericFunction<static_cast<ColorF (*)(const Vec2&, const Vec2&, const Vec2&)>(&RandomColorFIn)>(), asCALL_GENERIC),
		    GlobalFunction("HSV RandomHSV()", GenericFunction<static_cast<HSV (*)()>(&RandomHSV)>(), asCALL_GENERIC),
		    GlobalFunction("HSV RandomHSV(const Vec2& in hMinMax, const Vec2& in sMinMax, const Vec2& in vMinMax)",
		                   GenericFunction<static_cast<HSV (*)(const Vec2&, const Vec2&, const Vec2&)>(&RandomHSVIn)>(), asCALL_GENERIC),

		    GlobalFunction("Point RandomPoint(const Point& in xMinMax, const Point& in yMinMax)",
		                   GenericFunction<static_cast<Point (*)(const Point&, const Point&)>(&RandomPointIn)>(), asCALL_GENERIC),
		    GlobalFunction("Point RandomPoint(const Rect& in)", GenericFunction<static_cast<Point (*)(const Rect&)>(&RandomPointInRect)>(), asCALL_GENERIC),
		    GlobalFunction("Point RandomPoint(int32 xMax, int32 yMax)", GenericFunction<static_cast<Point (*)(int32, int32)>(&RandomPointUpTo)>(), asCALL_GENERIC),

		    GlobalFunction("Vec2 RandomVec2()", GenericFunction<static_cast<Vec2 (*)()>(&RandomVec2)>(), asCALL_GENERIC),
		    GlobalFunction("Vec2 RandomVec2(double)", GenericFunction<static_cast<Vec2 (*)(double)>(&RandomVec2Length)>(), asCALL_GENERIC),
		    GlobalFunction("Vec2 RandomVec2(double, const Vec2& in yMinMax)", GenericFunction<static_cast<Vec2 (*)(double, const Vec2&)>(&RandomVec2XY)>(), asCALL_GENERIC),
		    GlobalFunction("Vec2 RandomVec2(const Vec2& in xMinMax, double)", GenericFunction<static_cast<Vec2 (*)(const Vec2&, double)>(&RandomVec2YX)>(), asCALL_GENERIC),
		    GlobalFunction("Vec2 RandomVec2(const Vec2& in xMinMax, const Vec2& in yMinMax)",
		                   GenericFunction<static_cast<Vec2 (*)(const Vec2&, const Vec2&)>(&RandomVec2Ranges)>(), asCALL_GENERIC),
		    GlobalFunction("Vec2 RandomVec2(double, double)", GenericFunction<static_cast<Vec2 (*)(double, double)>(&RandomVec2UpTo)>(), asCALL_GENERIC),
		    GlobalFunction("Vec2 RandomVec2(const Line& in)", GenericFunction<static_cast<Vec2 (*)(const Line&)>(&RandomVec2OnLine)>(), asCALL_GENERIC),
		    GlobalFunction("Vec2 RandomVec2(const Circle& in)", GenericFunction<static_cast<Vec2 (*)(const Circle&)>(&RandomVec2InCircle)>(), asCALL_GENERIC),
		    GlobalFunction("Vec2 RandomVec2(const RectF& in)", GenericFunction<static_cast<Vec2 (*)(const RectF&)>(&RandomVec2InRect)>(), asCALL_GENERIC),
		    GlobalFunction("Vec2 RandomVec2(const Triangle& in)", GenericFunction<static_cast<Vec2 (*)(const Triangle&)>(&RandomVec2InTriangle)>(), asCALL_GENERIC),
		    GlobalFunction("Vec2 RandomVec2(const Quad& in)", GenericFunction<static_cast<Vec2 (*)(const Quad&)>(&RandomVec2InQuad)>(), asCALL_GENERIC),

		    GlobalFunction("Vec3 RandomVec3()", GenericFunction<static_cast<Vec3 (*)()>(&RandomVec3OnSphere)>(), asCALL_GENERIC),
		    GlobalFunction("Vec3 RandomVec3onUnitSphere()", GenericFunction<static_cast<Vec3 (*)()>(&RandomVec3OnSphere)>(), asCALL_GENERIC),
		    GlobalFunction("Vec3 RandomVec3insideUnitSphere()", GenericFunction<static_cast<Vec3 (*)()>(&RandomVec3InsideSphere)>(), asCALL_GENERIC),
		    GlobalFunction("Vec3 RandomVec3(double)", GenericFunction<static_cast<Vec3 (*)(double)>(&RandomVec3Length)>(), asCALL_GENERIC),
		    GlobalFunction("Vec3 RandomVec3(double, double, const Vec2& in zMinMax)", Vec3Entry<double, double, Vec2>(), asCALL_GENERIC),
		    GlobalFunction("Vec3 RandomVec3(double, const Vec2& in yMinMax, double)", Vec3Entry<double, Vec2, double>(), asCALL_GENERIC),
		    GlobalFunction("Vec3 RandomVec3(const Vec2& in xMinMax, double, double)", Vec3Entry<Vec2, double, double>(), asCALL_GENERIC),
		    GlobalFunction("Vec3 RandomVec3(double, const Vec2& in yMinMax, const Vec2& in zMinMax)", Vec3Entry<double, Vec2, Vec2>(), asCALL_GENERIC),
		    GlobalFunction("Vec3 RandomVec3(const Vec2& in xMinMax, double, const Vec2& in zMinMax)", Vec3Entry<Vec2, double, Vec2>(), asCALL_GENERIC),
		    GlobalFunction("Vec3 RandomVec3(const Vec2& in xMinMax, const Vec2& in yMinMax, double)", Vec3Entry<Vec2, Vec2, double>(), asCALL_GENERIC),
		    GlobalFunction("Vec3 RandomVec3(const Vec2& in xMinMax, const Vec2& in yMinMax, const Vec2& in zMinMax)",
		                   Vec3Entry<Vec2, Vec2, Vec2>(), asCALL_GENERIC),
		    GlobalFunction("Vec3 RandomVec3(double, double, double)", GenericFunction<static_cast<Vec3 (*)(double, double, double)>(&RandomVec3UpTo)>(), asCALL_GENERIC),
		    GlobalFunction("Vec4 RandomVec4(const Vec2& in xMinMax, const Vec2& in yMinMax, const Vec2& in zMinMax, const Vec2& in wMinMax)",
		                   GenericFunction<static_cast<Vec4 (*)(const Vec2&, const Vec2&, const Vec2&, const Vec2&)>(&RandomVec4Ranges)>(), asCALL_GENERIC),
		    GlobalFunction("Vec4 RandomVec4(double, double, double, double)",
		                   GenericFunction<static_cast<Vec4 (*)(double, double, double, double)>(&RandomVec4UpTo)>(), asCALL_GENERIC),
		};
		static_assert(std::size(rows) == 107);
		Apply(engine, rows);
	}

#undef ZLV_RANDOM_TWO
#undef ZLV_RANDOM_FAMILY
#undef ZLV_RANDOM_ONE
#undef ZLV_RANDOM_FULL
}
