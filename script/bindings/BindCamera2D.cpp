/*
 * Gives scripts the 2D camera, a plain record of its parameters and the flags that choose its
 * controls. The engine's parameter record also holds callbacks, so scripts get a flat record of
 * doubles whose last field remembers the control set, and the camera's constructor rebuilds the
 * engine's record from it. Each camera wrapper first brings the object to an aligned place,
 * through CameraReading for const members and HeldCamera for those that change it, and then calls
 * the engine. The three Bind functions register the record, the flags and the camera, and the
 * camera's rows name the other two types.
 */
#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/CameraTypes.hpp"
#include "script/bindings/EnumArguments.hpp"
#include "script/bindings/ImageHeld.hpp"
#include "script/bindings/ClassRows.hpp"
#include "zlv/Graphics2D.hpp"

// Camera2D, its parameter record and its control flags. A Camera2D lives in a script frame (4-byte steps): const
// members run on a reading of its bytes at an aligned place, the others on the camera moved there and moved back.
namespace zlv::ScriptBinding
{
	namespace
	{
		using HeldCamera = HeldValue<Camera2D>;

		// Eight doubles and six callbacks are the whole engine record. If the engine gains a
		// field, the build stops here, and the copying in ScriptParametersOf and in the record
		// constructor of the camera has to be extended with it.
		static_assert(sizeof(Camera2DParameters) == 8 * sizeof(double) + 6 * sizeof(std::function<bool()>));
		// A camera needs 8-byte alignment while a script frame advances in steps of 4, which is
		// why no wrapper below calls a member on self directly.
		static_assert((sizeof(Camera2D) > sizeof(Camera2DParameters)) && (alignof(Camera2D) == 8));
		// Standard layout is what makes the offsetof values in BindCamera2DParameters well
		// defined.
		static_assert(std::is_standard_layout_v<ScriptCamera2DParameters> && (alignof(ScriptCamera2DParameters) == 8));

		// Every combination of the four flags is a control set.
		[[nodiscard]] bool CameraControlFits(const int32 control, const char* function)
		{
			return EnumArgumentFits(control, CameraControl::Default, function, "CameraControl");
		}

		// The control set goes through uint8 into a double, which holds each value from 0 to 255
		// exactly, so ControlOfRecord gets back the same flags: 5 is stored as 5.0 and read as 5.
		// The engine's callbacks are not carried over.
		[[nodiscard]] ScriptCamera2DParameters ScriptParametersOf(const Camera2DParameters& p, const CameraControl control)
		{
			return ScriptCamera2DParameters{p.minScale,           p.maxScale,           p.scaleSmoothTime,
			                                p.positionSmoothTime, p.wheelScaleFactor,   p.grabSpeedFactor,
			                                p.controlScaleFactor, p.controlSpeedFactor, static_cast<double>(static_cast<uint8>(control))};
		}

		void Camera2DParameters_DefaultConstruct(void* memory)
		{
			new (memory) ScriptCamera2DParameters{};
		}

		// A script enum arrives as a plain 32-bit integer and may hold a number that is no control
		// set, so it is checked before the cast. On failure a default record is returned, since
		// the call still has to yield a value.
		ScriptCamera2DParameters Camera2DParameters_Make(const int32 control)
		{
			if (!CameraControlFits(control, "Camera2DParameters::Make"))
			{
				return ScriptCamera2DParameters{};
			}
			const auto c = static_cast<CameraControl>(control);
			// The control is passed twice: once so that the engine picks the numbers for it, and
			// once to be stored in the record, because the engine's result does not give it back.
			return ScriptParametersOf(Camera2DParameters::Make(c), c);
		}

		// This and the three presets after it go through Make with a fixed control, so that every
		// record made by these functions has its ninth field filled in the same way.
		ScriptCamera2DParameters Camera2DParameters_Default()
		{
			return Camera2DParameters_Make(static_cast<int32>(CameraControl::Default));
		}

		ScriptCamera2DParameters Camera2DParameters_MouseOnly()
		{
			return Camera2DParameters_Make(static_cast<int32>(CameraControl::Mouse));
		}

		ScriptCamera2DParameters Camera2DParameters_KeyboardOnly()
		{
			return Camera2DParameters_Make(static_cast<int32>(CameraControl::Keyboard));
		}

		ScriptCamera2DParameters Camera2DParameters_NoControl()
		{
			return Camera2DParameters_Make(static_cast<int32>(CameraControl::None_));
		}

		// The ninth field names the controls by truncation. A number that names none of the flag sets (negative, 16
		// or more, not a number) would be an undefined conversion or a flag the engine does not know: no controls.
		[[nodiscard]] CameraControl ControlOfRecord(const double field)
		{
			// The comparisons are negated on purpose: not-a-number fails both of them and so ends
			// up here, while a plain field < 0.0 || field >= 16.0 would let it through to the
			// cast. -0.5 and 16.0 also give no controls.
			if (!(field >= 0.0) || !(field < 16.0))
			{
				return CameraControl::None_;
			}
			// Only values from 0 up to just under 16 get here, so the result fits uint8: 15.9
			// becomes 15 and 0.7 becomes 0.
			return static_cast<CameraControl>(static_cast<uint8>(std::trunc(field)));
		}

		void Camera2D_DefaultConstruct(void* memory)
		{
			// The camera is built as an ordinary, aligned temporary and then relocated, because
			// memory may be a place in a script frame where a Camera2D cannot be constructed
			// directly.
			RelocateInto(memory, Camera2D{});
		}

		void Camera2D_CopyConstruct(const Camera2D& other, void* memory)
		{
			// The source may be off its alignment too, so it is read through an aligned reading,
			// and the new camera is made from that by copy construction.
			const CameraReading source{&other};
			RelocateInto(memory, Camera2D{source.get()});
		}

		void Camera2D_Construct(const Vec2 center, const double scale, const int32 control, void* memory)
		{
			// An out-of-range control raises; the value is still built (with the defaults) so that it can be destroyed.
			const CameraControl c = CameraControlFits(control, "Camera2D") ? static_cast<CameraControl>(control) : CameraControl::Default;
			RelocateInto(memory, Camera2D{center, scale, c});
		}

		// The overload for a parameter record. The control overload above shares its name, so the
		// rows in BindCamera2D pick each one by its full signature.
		void Camera2D_Construct(const Vec2 center, const double scale, const ScriptCamera2DParameters& record, void* memory)
		{
			ScriptCamera2DParameters p;
			// The record is copied bytewise to an aligned local first; reading its doubles through
			// the reference could touch them off their alignment.
			std::memcpy(&p, &record, sizeof(ScriptCamera2DParameters));
			// Starting from Make gives the engine's record the callbacks that fit the control set;
			// the eight assignments then replace the numbers with the script's. A MouseOnly record
			// whose maxScale was set to 8 thus keeps the mouse controls and gets 8 as its limit.
			Camera2DParameters engineParameters = Camera2DParameters::Make(ControlOfRecord(p.cameraControl));
			engineParameters.minScale = p.minScale;
			engineParameters.maxScale = p.maxScale;
			engineParameters.scaleSmoothTime = p.scaleSmoothTime;
			engineParameters.positionSmoothTime = p.positionSmoothTime;
			engineParameters.wheelScaleFactor = p.wheelScaleFactor;
			engineParameters.grabSpeedFactor = p.grabSpeedFactor;
			engineParameters.controlScaleFactor = p.controlScaleFactor;
			engineParameters.controlSpeedFactor = p.controlSpeedFactor;
			RelocateInto(memory, Camera2D{center, scale, engineParameters});
		}

		void Camera2D_Destruct(void* memory)
		{
			// The destructor must not run on a misaligned object, so the bytes are moved to an
			// aligned store and the camera is destroyed there. std::launder is needed because the
			// store was declared as an array of bytes, not as a Camera2D.
			alignas(Camera2D) unsigned char store[sizeof(Camera2D)];
			std::memcpy(store, memory, sizeof(Camera2D));
			std::launder(reinterpret_cast<Camera2D*>(store))->~Camera2D();
		}

		// The member of the script's camera at the offset `member` has in the aligned reading.
		const Vec2& CameraMemberInPlace(const Camera2D* home, const CameraReading& reading, const Vec2& member)
		{
			// The member must lie inside the camera that the reading holds, or the distance means
			// nothing. If it sits 16 bytes into the reading, the result is the address 16 bytes
			// into the script's camera.
			const auto offset =
			    reinterpret_cast<const unsigned char*>(&member) - reinterpret_cast<const unsigned char*>(&reading.get());
			return *reinterpret_cast<const Vec2*>(reinterpret_cast<const unsigned char*>(home) + offset);
		}

		void Camera2D_setCenter(const Vec2 center, Camera2D* self)
		{
			HeldCamera held{self};
			held.get().setCenter(center);
		}

		// The engine returns a reference into the reading, which ends with this function. It is
		// therefore translated to the same member of the script's own camera, which outlives the
		// call.
		const Vec2& Camera2D_getCenter(const Camera2D* self)
		{
			const CameraReading reading{self};
			return CameraMemberInPlace(self, reading, reading.get().getCenter());
		}

		void Camera2D_setScale(const double scale, Camera2D* self)
		{
			// The setters, jumpTo and update all follow this pattern: the change is made on the
			// held camera, which is moved back to the script's place afterwards.
			HeldCamera held{self};
			held.get().setScale(scale);
		}

		double Camera2D_getScale(const Camera2D* self)
		{
			const CameraReading reading{self};
			return reading.get().getScale();
		}

		// The region is returned by value, so unlike the centre it needs no translation back to
		// the script's camera.
		RectF Camera2D_getRegion(const Point renderTargetSize, const Camera2D* self)
		{
			const CameraReading reading{self};
			return reading.get().getRegion(renderTargetSize);
		}

		Mat3x2 Camera2D_getMat3x2(const Point renderTargetSize, const Camera2D* self)
		{
			const CameraReading reading{self};
			return reading.get().getMat3x2(renderTargetSize);
		}

		void Camera2D_setTargetCenter(const Vec2 center, Camera2D* self)
		{
			HeldCamera held{self};
			held.get().setTargetCenter(center);
		}

		const Vec2& Camera2D_getTargetCenter(const Camera2D* self)
		{
			const CameraReading reading{self};
			return CameraMemberInPlace(self, reading, reading.get().getTargetCenter());
		}

		void Camera2D_setTargetScale(const double scale, Camera2D* self)
		{
			HeldCamera held{self};
			held.get().setTargetScale(scale);
		}

		double Camera2D_getTargetScale(const Camera2D* self)
		{
			const CameraReading reading{self};
			return reading.get().getTargetScale();
		}

		void Camera2D_jumpTo(const Vec2 center, const double scale, Camera2D* self)
		{
			HeldCamera held{self};
			held.get().jumpTo(center, scale);
		}

		void Camera2D_update(const double deltaTime, const Vec2 sceneSize, Camera2D* self)
		{
			HeldCamera held{self};
			held.get().update(deltaTime, sceneSize);
		}

		void Camera2D_draw(const ColorF& color, const Camera2D* self)
		{
			ColorF aligned;
			// The default colour may lie in the script's frame off its alignment, so the renderer
			// gets an aligned copy.
			std::memcpy(&aligned, &color, sizeof(ColorF));
			const CameraReading reading{self};
			reading.get().draw(aligned);
		}
	}

	void BindCamera2DParameters(asIScriptEngine* engine)
	{
		using P = ScriptCamera2DParameters;
		// Eight of the record's nine fields become properties. The control field has none, so a
		// script chooses it through Make or one of the presets, and it then travels unseen with
		// the record.
		const ClassRows<P> parameters{"Camera2DParameters"};
		const Row rows[] = {
		    parameters.property("double minScale", offsetof(P, minScale)),
		    parameters.property("double maxScale", offsetof(P, maxScale)),
		    parameters.property("double scaleSmoothTime", offsetof(P, scaleSmoothTime)),
		    parameters.property("double positionSmoothTime", offsetof(P, positionSmoothTime)),
		    parameters.property("double wheelScaleFactor", offsetof(P, wheelScaleFactor)),
		    parameters.property("double grabSpeedFactor", offsetof(P, grabSpeedFactor)),
		    parameters.property("double controlScaleFactor", offsetof(P, controlScaleFactor)),
		    parameters.property("double controlSpeedFactor", offsetof(P, controlSpeedFactor)),
		    parameters.behaviour<&Camera2DParameters_DefaultConstruct>(asBEHAVE_CONSTRUCT, "void f()"),
		    Namespace("Camera2DParameters"),
		    Function<&Camera2DParameters_Make>("Camera2DParameters Make(CameraControl)"),
		    Function<&Camera2DParameters_Default>("Camera2DParameters Default()"),
		    Function<&Camera2DParameters_MouseOnly>("Camera2DParameters MouseOnly()"),
		    Function<&Camera2DParameters_KeyboardOnly>("Camera2DParameters KeyboardOnly()"),
		    Function<&Camera2DParameters_NoControl>("Camera2DParameters NoControl()"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}

	void BindCameraControl(asIScriptEngine* engine)
	{
		constexpr const char* E = "CameraControl";
		// The numbers come from the C++ enumerators, so a control chosen in a script has the same
		// bits when the wrappers cast it back.
		const Row rows[] = {
		    EnumValue(E, "None_", static_cast<int32>(CameraControl::None_)),
		    EnumValue(E, "WASDKeys", static_cast<int32>(CameraControl::WASDKeys)),
		    EnumValue(E, "UpDownKeys", static_cast<int32>(CameraControl::UpDownKeys)),
		    EnumValue(E, "RightClick", static_cast<int32>(CameraControl::RightClick)),
		    EnumValue(E, "Wheel", static_cast<int32>(CameraControl::Wheel)),
		    EnumValue(E, "Keyboard", static_cast<int32>(CameraControl::Keyboard)),
		    EnumValue(E, "Mouse", static_cast<int32>(CameraControl::Mouse)),
		    EnumValue(E, "Default", static_cast<int32>(CameraControl::Default)),
		};
		Apply(engine, rows);
	}

	void BindCamera2D(asIScriptEngine* engine)
	{
		const ClassRows<Camera2D> camera{"Camera2D"};
		// With two arguments, as in Camera2D(center, 2.0), the control overload is chosen, because
		// the record overload has no defaults. The defaults of getRegion, getMat3x2 and update are
		// expressions evaluated at each call, so they follow the current render target and frame
		// time.
		const Row rows[] = {
		    camera.behaviour<&Camera2D_DefaultConstruct>(asBEHAVE_CONSTRUCT, "void f()"),
		    camera.behaviour<&Camera2D_CopyConstruct>(asBEHAVE_CONSTRUCT, "void f(const Camera2D& in) explicit"),
		    camera.behaviour<void (*)(Vec2, double, int32, void*), &Camera2D_Construct>(asBEHAVE_CONSTRUCT, "void f(Vec2 center, double scale = 1.0, CameraControl cameraControl = CameraControl::Default) explicit"),
		    camera.behaviour<void (*)(Vec2, double, const ScriptCamera2DParameters&, void*), &Camera2D_Construct>(asBEHAVE_CONSTRUCT, "void f(Vec2 center, double scale, const Camera2DParameters& in)"),
		    camera.behaviour<&Camera2D_Destruct>(asBEHAVE_DESTRUCT, "void f()"),

		    camera.method<&Camera2D_setCenter>("void setCenter(Vec2)"),
		    camera.method<&Camera2D_getCenter>("const Vec2& getCenter() const"),
		    camera.method<&Camera2D_setScale>("void setScale(double)"),
		    camera.method<&Camera2D_getScale>("double getScale() const"),
		    camera.method<&Camera2D_getRegion>("RectF getRegion(Point renderTargetSize = Graphics2D::GetRenderTargetSize()) const"),
		    camera.method<&Camera2D_getMat3x2>("Mat3x2 getMat3x2(Point renderTargetSize = Graphics2D::GetRenderTargetSize()) const"),
		    camera.method<&Camera2D_setTargetCenter>("void setTargetCenter(Vec2)"),
		    camera.method<&Camera2D_getTargetCenter>("const Vec2& getTargetCenter() const"),
		    camera.method<&Camera2D_setTargetScale>("void setTargetScale(double)"),
		    camera.method<&Camera2D_getTargetScale>("double getTargetScale() const"),
		    camera.method<&Camera2D_jumpTo>("void jumpTo(Vec2 center, double scale)"),
		    camera.method<&Camera2D_update>("void update(double deltaTime = Scene::DeltaTime(), Vec2 sceneSize = Graphics2D::GetRenderTargetSize())"),
		    camera.method<&Camera2D_draw>("void draw(const ColorF& in color = Palette::White) const"),
		};
		Apply(engine, rows);
	}
}
