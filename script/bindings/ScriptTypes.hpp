#pragma once
// The value types that scripts see, with the member layouts the registration derives their flags from.
// Types that exist only for scripts (the named-parameter holders and the call markers) are defined here too.
#include "script/bindings/LineStyleTypes.hpp"
#include "script/bindings/Registration.hpp"
#include "script/containers/ScriptOptional.hpp"
#include "zlv/Audio.hpp"
#include "zlv/Bezier2.hpp"
#include "zlv/Bezier3.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Circular.hpp"
#include "zlv/Color.hpp"
#include "zlv/Date.hpp"
#include "zlv/Duration.hpp"
#include "zlv/DynamicTexture.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/FloatRect.hpp"
#include "zlv/INI.hpp"
#include "zlv/Icon.hpp"
#include "zlv/Input.hpp"
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Mat3x2.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/TextReader.hpp"
#include "zlv/TextStyle.hpp"
#include "zlv/TextWriter.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedCircle.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Shape2D.hpp"
#include "zlv/Spline2D.hpp"
#include "zlv/Stopwatch.hpp"
#include "zlv/TextureFormat.hpp"
#include "zlv/VideoTexture.hpp"
#include "zlv/Timer.hpp"
#include "zlv/Triangle.hpp"
#include "zlv/Wave.hpp"
#include "zlv/XInput.hpp"

namespace zlv::ScriptBinding
{
	// Named parameters: the markers `Arg::topLeft`, `Arg::center`, `Arg::sampleRate` and the holders their calls
	// and assignments make, which other groups take to tell overloads apart.
	namespace Arg
	{
		struct topLeft_Vec2
		{
			Vec2 value;
		};

		struct center_Vec2
		{
			Vec2 value;
		};

		struct sampleRate_uint32
		{
			uint32 value = 0;
		};

		// The markers hold nothing; their calls and assignments make the holders and leave the marker unchanged.
		struct topLeft_
		{
			[[nodiscard]] topLeft_Vec2 opAssign(const Vec2 v) const { return topLeft_Vec2{v}; }
			[[nodiscard]] topLeft_Vec2 opCall(const double x, const double y) const { return topLeft_Vec2{Vec2{x, y}}; }
			[[nodiscard]] topLeft_Vec2 opCall(const Vec2 v) const { return topLeft_Vec2{v}; }
		};

		struct center_
		{
			[[nodiscard]] center_Vec2 opAssign(const Vec2 v) const { return center_Vec2{v}; }
			[[nodiscard]] center_Vec2 opCall(const double x, const double y) const { return center_Vec2{Vec2{x, y}}; }
			[[nodiscard]] center_Vec2 opCall(const Vec2 v) const { return center_Vec2{v}; }
		};

		struct sampleRate_
		{
			[[nodiscard]] sampleRate_uint32 opAssign(const uint32 value) const { return sampleRate_uint32{value}; }
			[[nodiscard]] sampleRate_uint32 opCall(const uint32 value) const { return sampleRate_uint32{value}; }
		};
	}

	// The objects behind `Print` and `Say` in scripts: markers whose members start a buffer.
	struct Print_impl
	{
	};

	struct Say_impl
	{
	};

	// char32 as its own script type (the registration needs a class or primitive type to size).
	using ScriptChar32 = char32;
}

namespace zlv::ScriptBinding
{
	template <>
	struct ScriptLayout<Arg::topLeft_> : Members<>
	{
	};
	template <>
	struct ScriptLayout<Arg::center_> : Members<>
	{
	};
	template <>
	struct ScriptLayout<Arg::sampleRate_> : Members<>
	{
	};
	template <>
	struct ScriptLayout<Print_impl> : Members<>
	{
	};
	template <>
	struct ScriptLayout<Say_impl> : Members<>
	{
	};
	template <>
	struct ScriptLayout<XInput_helper> : Members<>
	{
	};
	// None_t in scripts is ScriptNone, one zero byte (the engine's None_t is an empty class).
	template <>
	struct ScriptLayout<ScriptNone> : Members<&ScriptNone::zero>
	{
	};
	template <>
	struct ScriptLayout<AudioFileStreaming> : Members<>
	{
	};

	// One owning pointer, private. With a destructor of its own the class travels through memory, so no member kind
	// is claimed for it.
	template <>
	struct ScriptLayout<Polygon>
	{
		static constexpr bool described = true;
		static constexpr ScalarKinds kinds{};
		template <class T>
		static constexpr bool Matches()
		{
			return (sizeof(T) == sizeof(void*)) && !std::is_trivially_destructible_v<T>;
		}
	};

	template <>
	struct ScriptLayout<Vec2> : Members<&Vec2::x, &Vec2::y>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<Float2> : Members<&Float2::x, &Float2::y>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<Vec3> : Members<&Vec3::x, &Vec3::y, &Vec3::z>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<Float3> : Members<&Float3::x, &Float3::y, &Float3::z>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<Vec4> : Members<&Vec4::x, &Vec4::y, &Vec4::z, &Vec4::w>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<Float4> : Members<&Float4::x, &Float4::y, &Float4::z, &Float4::w>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	// Three Float4 and a one-byte kind: not all floats.
	template <>
	struct ScriptLayout<TextStyle>
	    : Members<&TextStyle::param, &TextStyle::outlineColor, &TextStyle::shadowColor, &TextStyle::type>
	{
	};
	template <>
	struct ScriptLayout<Point> : Members<&Point::x, &Point::y>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<Arg::topLeft_Vec2> : Members<&Arg::topLeft_Vec2::value>
	{
	};
	template <>
	struct ScriptLayout<Arg::center_Vec2> : Members<&Arg::center_Vec2::value>
	{
	};
	template <>
	struct ScriptLayout<Arg::sampleRate_uint32> : Members<&Arg::sampleRate_uint32::value>
	{
	};
	// std::chrono::duration<double>: its one private member is the count.
	template <>
	struct ScriptLayout<Duration> : StoredAs<Duration::rep>
	{
	};
	// Shared handles: a copy constructor and a destructor of their own put them in memory whenever they travel.
	template <>
	struct ScriptLayout<VideoTexture> : PassedInMemory
	{
		static constexpr CallPath calls = CallPath::Aligned;
	};
	template <>
	struct ScriptLayout<TextReader> : PassedInMemory
	{
	};
	template <>
	struct ScriptLayout<TextWriter> : PassedInMemory
	{
	};
	template <>
	struct ScriptLayout<ColorF> : Members<&ColorF::r, &ColorF::g, &ColorF::b, &ColorF::a>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<HSV> : Members<&HSV::h, &HSV::s, &HSV::v, &HSV::a>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<Color> : Members<&Color::r, &Color::g, &Color::b, &Color::a>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<Circular> : Members<&Circular::r, &Circular::theta>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<OffsetCircular> : Members<&OffsetCircular::center, &OffsetCircular::r, &OffsetCircular::theta>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<Mat3x2>
	    : Members<&Mat3x2::_11, &Mat3x2::_12, &Mat3x2::_21, &Mat3x2::_22, &Mat3x2::_31, &Mat3x2::_32>
	{
	};
	template <>
	struct ScriptLayout<Bezier2> : Members<&Bezier2::p0, &Bezier2::p1, &Bezier2::p2>
	{
		static constexpr CallPath calls = CallPath::Aligned;
	};
	template <>
	struct ScriptLayout<Bezier3> : Members<&Bezier3::p0, &Bezier3::p1, &Bezier3::p2, &Bezier3::p3>
	{
		static constexpr CallPath calls = CallPath::Aligned;
	};
	template <>
	struct ScriptLayout<Line> : Members<&Line::begin, &Line::end>
	{
		static constexpr CallPath calls = CallPath::Aligned;
	};
	template <>
	struct ScriptLayout<Rect> : Members<&Rect::x, &Rect::y, &Rect::w, &Rect::h>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<RectF> : Members<&RectF::x, &RectF::y, &RectF::w, &RectF::h>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<Circle> : Members<&Circle::x, &Circle::y, &Circle::r>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<Ellipse> : Members<&Ellipse::x, &Ellipse::y, &Ellipse::a, &Ellipse::b>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<Triangle> : Members<&Triangle::p0, &Triangle::p1, &Triangle::p2>
	{
		static constexpr CallPath calls = CallPath::Aligned;
	};
	template <>
	struct ScriptLayout<Quad> : Members<&Quad::p0, &Quad::p1, &Quad::p2, &Quad::p3>
	{
		static constexpr CallPath calls = CallPath::Aligned;
	};
	template <>
	struct ScriptLayout<RoundRect> : Members<&RoundRect::x, &RoundRect::y, &RoundRect::w, &RoundRect::h, &RoundRect::r>
	{
		static constexpr CallPath calls = CallPath::Aligned;
	};
	template <>
	struct ScriptLayout<FloatRect> : Members<&FloatRect::left, &FloatRect::top, &FloatRect::right, &FloatRect::bottom>
	{
	};
	// Every row of Wave is a wrapper that works on an aligned copy of its own: they are called straight off the
	// argument block.
	template <>
	struct ScriptLayout<Wave>
	{
		static constexpr bool described = false;
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<WaveSample> : Members<&WaveSample::left, &WaveSample::right>
	{
		static constexpr CallPath calls = CallPath::Direct;
	};
	template <>
	struct ScriptLayout<XInputVibration> : Members<&XInputVibration::leftMotor, &XInputVibration::rightMotor>
	{
	};
	template <>
	struct ScriptLayout<Date> : Members<&Date::year, &Date::month, &Date::day>
	{
	};
	template <>
	struct ScriptLayout<DateTime>
	    : Members<&DateTime::year, &DateTime::month, &DateTime::day, &DateTime::hour, &DateTime::minute,
	              &DateTime::second, &DateTime::milliseconds>
	{
	};
	// The clocks hold their start reading, private; their members need its alignment.
	template <>
	struct ScriptLayout<MillisecClock> : StoredAs<uint64>
	{
		static constexpr CallPath calls = CallPath::Aligned;
	};
	template <>
	struct ScriptLayout<MicrosecClock> : StoredAs<uint64>
	{
		static constexpr CallPath calls = CallPath::Aligned;
	};
	template <>
	struct ScriptLayout<RDTSCClock> : StoredAs<uint64>
	{
		static constexpr CallPath calls = CallPath::Aligned;
	};
	template <>
	struct ScriptLayout<TriangleIndex> : Members<&TriangleIndex::i0, &TriangleIndex::i1, &TriangleIndex::i2>
	{
	};
	// Device, code, player index and a reserved byte, all private.
	template <>
	struct ScriptLayout<Input> : StoredAs<InputDevice, uint8, uint8, uint8>
	{
		// down(), pressed() and up() run many times in every frame of a script's loop: read off the argument block a
		// call costs about 29 ns in the script engine benchmark, against about 60 through the library's native call.
		static constexpr CallPath calls = CallPath::Direct;
	};
	// One pixel-format value, private.
	template <>
	struct ScriptLayout<TextureFormat> : StoredAs<TexturePixelFormat>
	{
	};
	template <>
	struct ScriptLayout<Icon> : Members<&Icon::type, &Icon::code>
	{
	};
	template <>
	struct ScriptLayout<XInput_impl>
	    : Members<&XInput_impl::playerIndex, &XInput_impl::buttonUp, &XInput_impl::buttonDown, &XInput_impl::buttonLeft,
	              &XInput_impl::buttonRight, &XInput_impl::buttonStart, &XInput_impl::buttonMenu, &XInput_impl::buttonBack,
	              &XInput_impl::buttonView, &XInput_impl::buttonLThumb, &XInput_impl::buttonRThumb,
	              &XInput_impl::buttonLB, &XInput_impl::buttonRB, &XInput_impl::buttonA, &XInput_impl::buttonB,
	              &XInput_impl::buttonX, &XInput_impl::buttonY, &XInput_impl::leftTrigger, &XInput_impl::rightTrigger,
	              &XInput_impl::leftThumbX, &XInput_impl::leftThumbY, &XInput_impl::rightThumbX,
	              &XInput_impl::rightThumbY>
	{
	};
	// The stopwatches and the timer: more than 16 bytes, travelling in memory. Their members need their alignment and
	// their readings bring a stored count up to date.
	template <>
	struct ScriptLayout<Stopwatch>
	{
		static constexpr bool described = false;
		static constexpr CallPath calls = CallPath::Aligned;
		static constexpr bool constMembersWriteBack = true;
	};
	template <>
	struct ScriptLayout<VariableSpeedStopwatch> : ScriptLayout<Stopwatch>
	{
	};
	template <>
	struct ScriptLayout<Timer> : ScriptLayout<Stopwatch>
	{
	};
}

namespace zlv::ScriptBinding
{
	// The values that hold a shared handle (a sound, a texture): their members run on aligned views of their bytes
	// (HeldCall.hpp).
	struct HeldHandleLayout
	{
		static constexpr bool described = false;
		static constexpr CallPath calls = CallPath::Aligned;
	};
	template <>
	struct ScriptLayout<Audio> : HeldHandleLayout
	{
	};
	template <>
	struct ScriptLayout<Texture> : HeldHandleLayout
	{
	};
	template <>
	struct ScriptLayout<DynamicTexture> : HeldHandleLayout
	{
	};
	template <>
	struct ScriptLayout<TextureRegion> : HeldHandleLayout
	{
	};
	template <>
	struct ScriptLayout<TexturedQuad> : HeldHandleLayout
	{
	};
	template <>
	struct ScriptLayout<TexturedCircle> : HeldHandleLayout
	{
	};
	template <>
	struct ScriptLayout<TexturedRoundRect> : HeldHandleLayout
	{
	};
}
