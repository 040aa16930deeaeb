#include <cstring>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Math.hpp"

// Interpolation in the script namespace Math: Lerp over numbers, vectors, colours and shapes, its inverse, angle
// and exponential interpolation, the linear remapping and the frame-rate independent damping (both named Damp), and
// the critically damped spring SmoothDamp, whose time step defaults to the scene's frame time at the call site.
namespace zlv::ScriptBinding
{
	namespace ScriptInterpolation
	{
		// (b - a) * t + a for each double of a type made of doubles only, in declared order.
		template <class T>
		T LerpFields(const T& a, const T& b, const double t)
		{
			static_assert(sizeof(T) % sizeof(double) == 0);
			constexpr size_t Count = sizeof(T) / sizeof(double);
			double x[Count];
			double y[Count];
			std::memcpy(x, &a, sizeof(T));
			std::memcpy(y, &b, sizeof(T));
			for (size_t i = 0; i < Count; ++i)
			{
				x[i] = (y[i] - x[i]) * t + x[i];
			}
			T result;
			std::memcpy(static_cast<void*>(&result), x, sizeof(T));
			return result;
		}

		Color LerpColor(const Color& a, const Color& b, const double t)
		{
			return a.lerp(b, t);
		}

		double Remap(const double value, const double a, const double b, const double& from, const double& to)
		{
			return Math::Damp(value, a, b, from, to);
		}

		template <class V>
		V RemapVector(const double value, const double a, const double b, const V& from, const V& to)
		{
			return Math::Damp(value, a, b, from, to);
		}

		double SmoothDampFree(const double from, const double to, double& velocity, const double smoothTime, ScriptNone,
		                      const double deltaTime)
		{
			return Math::SmoothDamp(from, to, velocity, smoothTime, none, deltaTime);
		}

		double SmoothDampLimited(const double from, const double to, double& velocity, const double smoothTime,
		                         const double maxSpeed, const double deltaTime)
		{
			return Math::SmoothDamp(from, to, velocity, smoothTime, Optional<double>{maxSpeed}, deltaTime);
		}

		template <class V>
		V SmoothDampFreeVector(const V& from, const V& to, V& velocity, const double smoothTime, ScriptNone,
		                       const double deltaTime)
		{
			return Math::SmoothDamp(from, to, velocity, smoothTime, none, deltaTime);
		}

		template <class V>
		V SmoothDampLimitedVector(const V& from, const V& to, V& velocity, const double smoothTime, const double maxSpeed,
		                          const double deltaTime)
		{
			return Math::SmoothDamp(from, to, velocity, smoothTime, Optional<double>{maxSpeed}, deltaTime);
		}
	}

#define ZLV_LERP_ROW(T, ENTRY) \
	GlobalFunction(#T " Lerp(const " #T "& in, const " #T "& in, double)", asFUNCTIONPR(ENTRY, (const T&, const T&, double), T))
#define ZLV_REMAP_ROW(V)                                                                                               \
	GlobalFunction(#V " Damp(double value, double a, double b, const " #V "& in, const " #V "& in)",                   \
	               asFUNCTIONPR(ScriptInterpolation::RemapVector<V>, (double, double, double, const V&, const V&), V))
#define ZLV_DAMP_ROW(V)                                                                                                \
	GlobalFunction(#V " Damp(const " #V "& in, const " #V "& in, double, double)",                                     \
	               asFUNCTIONPR(Math::Damp, (const V&, const V&, double, double), V))
#define ZLV_SMOOTH_ROWS(V)                                                                                             \
	GlobalFunction(#V " SmoothDamp(const " #V "& in from, const " #V "& in to, " #V "& inout velocity, double smoothTime, " \
	                  "None_t = unspecified, double deltaTime = Scene::DeltaTime())",                                   \
	               asFUNCTIONPR(ScriptInterpolation::SmoothDampFreeVector<V>,                                           \
	                            (const V&, const V&, V&, double, ScriptNone, double), V)),                               \
	    GlobalFunction(#V " SmoothDamp(const " #V "& in from, const " #V "& in to, " #V "& inout velocity, double smoothTime, " \
	                      "double maxSpeed, double deltaTime = Scene::DeltaTime())",                                    \
	                   asFUNCTIONPR(ScriptInterpolation::SmoothDampLimitedVector<V>,                                    \
	                                (const V&, const V&, V&, double, double, double), V))

	void BindInterpolation(asIScriptEngine* engine)
	{
		using namespace ScriptInterpolation;
		const Row rows[] = {
		    Namespace("Math"),
		    GlobalFunction("double Lerp(double, double, double)", asFUNCTIONPR(Math::Lerp, (double, double, double), double)),
		    ZLV_LERP_ROW(Vec2, LerpFields<Vec2>),
		    ZLV_LERP_ROW(Vec3, LerpFields<Vec3>),
		    ZLV_LERP_ROW(Vec4, LerpFields<Vec4>),
		    ZLV_LERP_ROW(Color, LerpColor),
		    ZLV_LERP_ROW(ColorF, LerpFields<ColorF>),
		    ZLV_LERP_ROW(HSV, LerpFields<HSV>),
		    ZLV_LERP_ROW(Line, LerpFields<Line>),
		    ZLV_LERP_ROW(RectF, LerpFields<RectF>),
		    ZLV_LERP_ROW(Circle, LerpFields<Circle>),
		    ZLV_LERP_ROW(Ellipse, LerpFields<Ellipse>),
		    ZLV_LERP_ROW(Triangle, LerpFields<Triangle>),
		    ZLV_LERP_ROW(Quad, LerpFields<Quad>),
		    GlobalFunction("double InvLerp(double, double, double)", asFUNCTIONPR(Math::InvLerp, (double, double, double), double)),
		    GlobalFunction("double Damp(double value, double a, double b, const double& in, const double& in)",
		                   asFUNCTIONPR(Remap, (double, double, double, const double&, const double&), double)),
		    ZLV_REMAP_ROW(Vec2),
		    ZLV_REMAP_ROW(Vec3),
		    ZLV_REMAP_ROW(Vec4),
		    GlobalFunction("double LerpAngle(double, double, double)", asFUNCTIONPR(Math::LerpAngle, (double, double, double), double)),
		    GlobalFunction("double Eerp(double, double, double)", asFUNCTIONPR(Math::Eerp, (double, double, double), double)),
		    GlobalFunction("double Damp(double, double, double, double)", asFUNCTIONPR(Math::Damp, (double, double, double, double), double)),
		    ZLV_DAMP_ROW(Vec2),
		    ZLV_DAMP_ROW(Vec3),
		    ZLV_DAMP_ROW(Vec4),
		    GlobalFunction("double SmoothDamp(double from, double to, double& inout velocity, double smoothTime, "
		                   "None_t = unspecified, double deltaTime = Scene::DeltaTime())",
		                   asFUNCTIONPR(SmoothDampFree, (double, double, double&, double, ScriptNone, double), double)),
		    GlobalFunction("double SmoothDamp(double from, double to, double& inout velocity, double smoothTime, "
		                   "double maxSpeed, double deltaTime = Scene::DeltaTime())",
		                   asFUNCTIONPR(SmoothDampLimited, (double, double, double&, double, double, double), double)),
		    ZLV_SMOOTH_ROWS(Vec2),
		    ZLV_SMOOTH_ROWS(Vec3),
		    ZLV_SMOOTH_ROWS(Vec4),
		    Namespace(""),
		};
		static_assert(std::size(rows) == 32 + 2, "32 functions in the namespace Math");
		Apply(engine, rows);
	}

#undef ZLV_LERP_ROW
#undef ZLV_REMAP_ROW
#undef ZLV_DAMP_ROW
#undef ZLV_SMOOTH_ROWS
}
