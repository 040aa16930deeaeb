#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptRandom.hpp"

// Random numbers in scripts, drawn from the calling thread's default generator. Reseed and Random() are the
// engine's own; every other function computes its value here, each attempt of each draw taking one 64-bit output,
// so that a seed gives the same values in every build. Degenerate intervals return their fallback without drawing.
namespace zlv::ScriptBinding
{
#define ZLV_RANDOM_TWO(NAME, DRAW, T) GlobalFunction(#T " " NAME "(" #T ", " #T ")", asFUNCTIONPR(ScriptRandom::DRAW<T>, (T, T), T))
#define ZLV_RANDOM_FAMILY(NAME, DRAW)                                                                                  \
	ZLV_RANDOM_TWO(NAME, DRAW, uint8), ZLV_RANDOM_TWO(NAME, DRAW, uint16), ZLV_RANDOM_TWO(NAME, DRAW, uint32),         \
	    ZLV_RANDOM_TWO(NAME, DRAW, uint64), ZLV_RANDOM_TWO(NAME, DRAW, int8), ZLV_RANDOM_TWO(NAME, DRAW, int16),       \
	    ZLV_RANDOM_TWO(NAME, DRAW, int32), ZLV_RANDOM_TWO(NAME, DRAW, int64), ZLV_RANDOM_TWO(NAME, DRAW, float),       \
	    ZLV_RANDOM_TWO(NAME, DRAW, double)
#define ZLV_RANDOM_ONE(T) GlobalFunction(#T " Random(" #T ")", asFUNCTIONPR(ScriptRandom::DrawUpTo<T>, (T), T))
#define ZLV_RANDOM_FULL(T, NAME) GlobalFunction(#T " " NAME "()", asFUNCTIONPR(ScriptRandom::Full<T>, (), T))

	void BindRandom(asIScriptEngine* engine)
	{
		using namespace ScriptRandom;
		const Row rows[] = {
		    GlobalFunction("void Reseed(uint64)", asFUNCTIONPR(Reseed, (uint64), void)),
		    GlobalFunction("double Random()", asFUNCTIONPR(Random, (), double)),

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

		    GlobalFunction("bool RandomBool(double p = 0.5)", asFUNCTIONPR(RandomBool, (double), bool)),
		    ZLV_RANDOM_FULL(uint8, "RandomUint8"),
		    ZLV_RANDOM_FULL(uint16, "RandomUint16"),
		    ZLV_RANDOM_FULL(uint32, "RandomUint32"),
		    ZLV_RANDOM_FULL(uint64, "RandomUint64"),
		    ZLV_RANDOM_FULL(int8, "RandomInt8"),
		    ZLV_RANDOM_FULL(int16, "RandomInt16"),
		    ZLV_RANDOM_FULL(int32, "RandomInt32"),
		    ZLV_RANDOM_FULL(int64, "RandomInt64"),
		    GlobalFunction("Duration Random(const Duration& in)", asFUNCTIONPR(RandomDuration, (const Duration&), Duration)),
		    GlobalFunction("Duration Random(const Duration& in, const Duration& in)",
		                   asFUNCTIONPR(RandomDurationBetween, (const Duration&, const Duration&), Duration)),

		    GlobalFunction("Color RandomColor()", asFUNCTIONPR(RandomColor, (), Color)),
		    GlobalFunction("Color RandomColor(const Point& in rMinMax, const Point& in gMinMax, const Point& in bMinMax)",
		                   asFUNCTIONPR(RandomColorIn, (const Point&, const Point&, const Point&), Color)),
		    GlobalFunction("ColorF RandomColorF()", asFUNCTIONPR(RandomColorF, (), ColorF)),
		    GlobalFunction("ColorF RandomColorF(const Vec2& in rMinMax, const Vec2& in gMinMax, const Vec2& in bMinMax)",
		                   asFUNCTIONPR(RandomColorFIn, (const Vec2&, const Vec2&, const Vec2&), ColorF)),
		    GlobalFunction("HSV RandomHSV()", asFUNCTIONPR(RandomHSV, (), HSV)),
		    GlobalFunction("HSV RandomHSV(const Vec2& in hMinMax, const Vec2& in sMinMax, const Vec2& in vMinMax)",
		                   asFUNCTIONPR(RandomHSVIn, (const Vec2&, const Vec2&, const Vec2&), HSV)),

		    GlobalFunction("Point RandomPoint(const Point& in xMinMax, const Point& in yMinMax)",
		                   asFUNCTIONPR(RandomPointIn, (const Point&, const Point&), Point)),
		    GlobalFunction("Point RandomPoint(const Rect& in)", asFUNCTIONPR(RandomPointInRect, (const Rect&), Point)),
		    GlobalFunction("Point RandomPoint(int32 xMax, int32 yMax)", asFUNCTIONPR(RandomPointUpTo, (int32, int32), Point)),

		    GlobalFunction("Vec2 RandomVec2()", asFUNCTIONPR(RandomVec2, (), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(double)", asFUNCTIONPR(RandomVec2Length, (double), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(double, const Vec2& in yMinMax)", asFUNCTIONPR(RandomVec2XY, (double, const Vec2&), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(const Vec2& in xMinMax, double)", asFUNCTIONPR(RandomVec2YX, (const Vec2&, double), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(const Vec2& in xMinMax, const Vec2& in yMinMax)",
		                   asFUNCTIONPR(RandomVec2Ranges, (const Vec2&, const Vec2&), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(double, double)", asFUNCTIONPR(RandomVec2UpTo, (double, double), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(const Line& in)", asFUNCTIONPR(RandomVec2OnLine, (const Line&), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(const Circle& in)", asFUNCTIONPR(RandomVec2InCircle, (const Circle&), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(const RectF& in)", asFUNCTIONPR(RandomVec2InRect, (const RectF&), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(const Triangle& in)", asFUNCTIONPR(RandomVec2InTriangle, (const Triangle&), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(const Quad& in)", asFUNCTIONPR(RandomVec2InQuad, (const Quad&), Vec2)),

		    GlobalFunction("Vec3 RandomVec3()", asFUNCTIONPR(RandomVec3OnSphere, (), Vec3)),
		    GlobalFunction("Vec3 RandomVec3onUnitSphere()", asFUNCTIONPR(RandomVec3OnSphere, (), Vec3)),
		    GlobalFunction("Vec3 RandomVec3insideUnitSphere()", asFUNCTIONPR(RandomVec3InsideSphere, (), Vec3)),
		    GlobalFunction("Vec3 RandomVec3(double)", asFUNCTIONPR(RandomVec3Length, (double), Vec3)),
		    GlobalFunction("Vec3 RandomVec3(double, double, const Vec2& in zMinMax)", Vec3Entry<double, double, Vec2>()),
		    GlobalFunction("Vec3 RandomVec3(double, const Vec2& in yMinMax, double)", Vec3Entry<double, Vec2, double>()),
		    GlobalFunction("Vec3 RandomVec3(const Vec2& in xMinMax, double, double)", Vec3Entry<Vec2, double, double>()),
		    GlobalFunction("Vec3 RandomVec3(double, const Vec2& in yMinMax, const Vec2& in zMinMax)", Vec3Entry<double, Vec2, Vec2>()),
		    GlobalFunction("Vec3 RandomVec3(const Vec2& in xMinMax, double, const Vec2& in zMinMax)", Vec3Entry<Vec2, double, Vec2>()),
		    GlobalFunction("Vec3 RandomVec3(const Vec2& in xMinMax, const Vec2& in yMinMax, double)", Vec3Entry<Vec2, Vec2, double>()),
		    GlobalFunction("Vec3 RandomVec3(const Vec2& in xMinMax, const Vec2& in yMinMax, const Vec2& in zMinMax)",
		                   Vec3Entry<Vec2, Vec2, Vec2>()),
		    GlobalFunction("Vec3 RandomVec3(double, double, double)", asFUNCTIONPR(RandomVec3UpTo, (double, double, double), Vec3)),
		    GlobalFunction("Vec4 RandomVec4(const Vec2& in xMinMax, const Vec2& in yMinMax, const Vec2& in zMinMax, const Vec2& in wMinMax)",
		                   asFUNCTIONPR(RandomVec4Ranges, (const Vec2&, const Vec2&, const Vec2&, const Vec2&), Vec4)),
		    GlobalFunction("Vec4 RandomVec4(double, double, double, double)",
		                   asFUNCTIONPR(RandomVec4UpTo, (double, double, double, double), Vec4)),
		};
		static_assert(std::size(rows) == 107);
		Apply(engine, rows);
	}

#undef ZLV_RANDOM_TWO
#undef ZLV_RANDOM_FAMILY
#undef ZLV_RANDOM_ONE
#undef ZLV_RANDOM_FULL
}
