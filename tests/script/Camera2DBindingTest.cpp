// Camera2D, Camera2DParameters and CameraControl in scripts, each compared with the same computation on the engine's
// camera, and their declarations in registration order.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "DeclarationChecks.hpp"
#include "VectorScriptTest.hpp"
#include "zlv/Camera2D.hpp"
#include "zlv/Cursor.hpp"
#include "zlv/Graphics2D.hpp"
#include "zlv/Rect.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::Camera2DBindingTests
{
	namespace
	{
		// A camera one int32 into the frame, so that it lies off its C++ alignment at least once in each body.
		constexpr const char* Prelude = "Camera2D Made() { int32 pad = 1; Camera2D c(Vec2(0, 0), 2); return c; }\n";

		// The body is a bare pointer, so the text behind it has to live until ExpectCases returns.
		// A string built inside the argument list does, because temporaries last to the end of the
		// full expression.
		struct Case
		{
			const char* body; // ends by returning a value of the case's type
			String expected;
		};

		// T and the script type name have to describe the same type: T chooses how the result is
		// read, the name becomes the return type of Run.
		template <class T>
		void ExpectCases(const std::string& type, const std::vector<Case>& cases)
		{
			for (const Case& c : cases)
			{
				// The pad in front of the body shifts the script's locals by one int32, so cameras
				// declared in the body are tried off their C++ alignment, as the one in Made is.
				const std::string code = std::string{Prelude} + type + " Run() { int32 pad = 1; " + c.body + " }\n";
				// The choice is made at compile time, so the value reader is not instantiated for
				// double, which has a reader of its own.
				if constexpr (std::is_same_v<T, double>)
				{
					EXPECT_EQ(EvaluateScalar(type, "Run()", code), c.expected) << c.body;
				}
				else
				{
					EXPECT_EQ(EvaluateValue<T>(type, "Run()", code), c.expected) << c.body;
				}
			}
		}

		TEST(Camera2DBinding, RegionAndMatrixFollowTheEngine)
		{
			// The calls without an argument fall back on the render target's size, so the expected
			// values have to use that size and not a fixed one.
			const Point target = Graphics2D::GetRenderTargetSize();
			const Camera2D shifted{Vec2{3, 4}, 1.5};
			// At scale 2 a view of 800 by 600 shows 400 by 300 units, which centred on the origin
			// starts at (-200, -150). The odd size 801 by 599 has halves that are not whole, and
			// there the engine's result is taken.
			ExpectCases<RectF>("RectF", {
			    {"return Camera2D(Vec2(0, 0), 2).getRegion(Point(800, 600));", ValueText(RectF{-200, -150, 400, 300})},
			    {"return Made().getRegion(Point(800, 600));", ValueText(RectF{-200, -150, 400, 300})},
			    {"Camera2D c(Vec2(3, 4), 1.5); return c.getRegion(Point(801, 599));",
			     ValueText(shifted.getRegion(Point{801, 599}))},
			    {"Camera2D c(Vec2(3, 4), 1.5); return c.getRegion();", ValueText(shifted.getRegion(target))},
			});
			// The matrix scales by 2 and moves the centre to the middle of the view, so (0, 0)
			// lands on (400, 300).
			ExpectCases<Mat3x2>("Mat3x2", {
			    {"return Camera2D(Vec2(0, 0), 2).getMat3x2(Point(800, 600));", ValueText(Mat3x2{2, 0, 0, 2, 400, 300})},
			    {"Camera2D c(Vec2(3, 4), 1.5); return c.getMat3x2(Point(801, 599));",
			     ValueText(shifted.getMat3x2(Point{801, 599}))},
			    {"Camera2D c(Vec2(3, 4), 1.5); return c.getMat3x2();", ValueText(shifted.getMat3x2(target))},
			});
		}

		TEST(Camera2DBinding, StateChangesFollowTheEngine)
		{
			// setCenter moves the centre away from the target at (0, 0), so the update has a
			// distance to close and the result lies on the way back.
			Camera2D pulled{Vec2{0, 0}, 2};
			pulled.setCenter(Vec2{100, 0});
			pulled.update(1.0 / 60, Vec2{800, 600});
			// Two updates in a row also compare what the first one leaves behind for the second; a
			// single step would not show a difference there.
			Camera2D zoomed{Vec2{0, 0}, 1};
			zoomed.setTargetScale(4);
			zoomed.update(1.0 / 60, Vec2{800, 600});
			zoomed.update(1.0 / 60, Vec2{800, 600});
			// Uses another time step and another scene size, so that neither can be a fixed number
			// in the binding.
			Camera2D followed{Vec2{0, 0}, 1};
			followed.setTargetCenter(Vec2{50, -20});
			followed.update(1.0 / 30, Vec2{640, 480});
			// Time step and scene size are written out in the scripts. Left to their defaults they
			// would come from the running scene, and the result would change from run to run.
			ExpectCases<Vec2>("Vec2", {
			    {"return Made().getCenter();", ValueText(Vec2{0, 0})},
			    {"return Camera2D(Vec2(5, 6)).getTargetCenter();", ValueText(Vec2{5, 6})},
			    {"Camera2D c; return c.getCenter();", ValueText(Camera2D{}.getCenter())},
			    // setCenter leaves the target, towards which update pulls the centre back.
			    {"Camera2D c(Vec2(0, 0), 2); c.setCenter(Vec2(100, 0)); c.update(1.0 / 60, Vec2(800, 600)); "
			     "return c.getCenter();",
			     ValueText(pulled.getCenter())},
			    {"Camera2D c(Vec2(0, 0), 2); c.setCenter(Vec2(100, 0)); return c.getTargetCenter();", ValueText(Vec2{0, 0})},
			    {"Camera2D c; c.setTargetCenter(Vec2(50, -20)); c.update(1.0 / 30, Vec2(640, 480)); return c.getCenter();",
			     ValueText(followed.getCenter())},
			    // jumpTo moves both; update leaves them in place.
			    {"Camera2D c; c.jumpTo(Vec2(1, 2), 3); c.update(1.0 / 60, Vec2(800, 600)); return c.getCenter();",
			     ValueText(Vec2{1, 2})},
			    {"Camera2D c; c.jumpTo(Vec2(1, 2), 3); c.update(1.0 / 60, Vec2(800, 600)); return c.getTargetCenter();",
			     ValueText(Vec2{1, 2})},
			    // The copy carries the whole state.
			    {"Camera2D a(Vec2(1, 2), 3); a.setTargetCenter(Vec2(7, 8)); Camera2D b(a); return b.getTargetCenter();",
			     ValueText(Vec2{7, 8})},
			    {"Camera2D a(Vec2(1, 2), 3); Camera2D b(a); a.setCenter(Vec2(9, 9)); return b.getCenter();",
			     ValueText(Vec2{1, 2})},
			});
			// Where two scales are returned in one number, the first counts tens: 13 is a target
			// still at 1 beside a scale of 3, and 33 shows that jumpTo also replaced the target of
			// 1000. In the array case 61 means that the copy kept 6 after the source was set to 1;
			// shared elements would give 11.
			ExpectCases<double>("double", {
			    {"return Made().getScale();", ScriptText(2.0)},
			    {"Camera2D c; return c.getScale() + c.getTargetScale();", ScriptText(2.0)},
			    {"Camera2D c; c.setScale(3); return c.getTargetScale() * 10 + c.getScale();", ScriptText(13.0)},
			    // The target scale is not clamped.
			    {"Camera2D c; c.setTargetScale(1000); return c.getTargetScale();", ScriptText(1000.0)},
			    {"Camera2D c; c.setTargetScale(1.0 / 1024); return c.getTargetScale();", ScriptText(1.0 / 1024)},
			    {"Camera2D c; c.setTargetScale(4); c.update(1.0 / 60, Vec2(800, 600)); c.update(1.0 / 60, Vec2(800, 600)); "
			     "return c.getScale();",
			     ScriptText(zoomed.getScale())},
			    {"Camera2D c; c.setTargetScale(1000); c.jumpTo(Vec2(1, 2), 3); c.update(1.0 / 60, Vec2(800, 600)); "
			     "return c.getScale() * 10 + c.getTargetScale();",
			     ScriptText(33.0)},
			    {"Camera2D a(Vec2(1, 2), 3); a.setTargetScale(5); Camera2D b(a); return b.getTargetScale();", ScriptText(5.0)},
			// Cameras as array elements.
			    {"Array<Camera2D> cs(3); cs[1].jumpTo(Vec2(4, 4), 6); return cs[1].getScale() + cs[2].getScale();",
			     ScriptText(7.0)},
			    // Cameras have no assignment, so containers copy them by construction: the copies keep their state.
			    {"Array<Camera2D> cs(2); cs[1].jumpTo(Vec2(4, 4), 6); Array<Camera2D> ds = cs; cs[1].setScale(1); "
			     "return ds[1].getScale() * 10 + ds[0].getScale();",
			     ScriptText(61.0)},
			    {"Array<Camera2D> cs; cs.push_back(Camera2D(Vec2(0, 0), 5)); Array<Camera2D> ds(1); ds = cs; "
			     "return ds[0].getScale();",
			     ScriptText(5.0)},
			    {"Optional<Camera2D> o = Camera2D(Vec2(0, 0), 3); Optional<Camera2D> p = o; return p.value().getScale();",
			     ScriptText(3.0)},
			});
			// A void body that runs to its end gives an empty text, so this shows that the calls
			// with default arguments neither fail to compile nor raise.
			EXPECT_EQ(RunBody(U"void", U"Camera2D c; c.draw(); c.draw(ColorF(1, 0, 0, 1)); c.update();"), U"");
			// An out-of-range control raises.
			EXPECT_EQ(RunBody(U"void", U"Camera2D c(Vec2(0, 0), 1, CameraControl(16));"),
			          U"exception: Camera2D: 16 is not a CameraControl value");
		}

		TEST(Camera2DBinding, ParametersFollowTheEngine)
		{
			// Names and values are matched by position with the values array in the loop, so a
			// field has to be added at the same place in both, and the loop's bound of 8 raised
			// with them.
			const char* fields[] = {"minScale",         "maxScale",        "scaleSmoothTime",    "positionSmoothTime",
			                        "wheelScaleFactor", "grabSpeedFactor", "controlScaleFactor", "controlSpeedFactor"};
			// Pairs each way of making the record in a script with the control it should stand
			// for.
			const struct
			{
				const char* script;
				CameraControl control;
			} makers[] = {
			    {"Camera2DParameters()", CameraControl::Default},
			    {"Camera2DParameters::Default()", CameraControl::Default},
			    {"Camera2DParameters::MouseOnly()", CameraControl::Mouse},
			    {"Camera2DParameters::KeyboardOnly()", CameraControl::Keyboard},
			    {"Camera2DParameters::NoControl()", CameraControl::None_},
			    {"Camera2DParameters::Make(CameraControl::Wheel)", CameraControl::Wheel},
			    {"Camera2DParameters::Make(CameraControl::RightClick)", CameraControl::RightClick},
			};
			for (const auto& m : makers)
			{
				// The C++ side goes through Make even where the script calls a named function, so
				// MouseOnly(), for example, is held to the result of Make with Mouse.
				const Camera2DParameters p = Camera2DParameters::Make(m.control);
				const double values[] = {p.minScale,         p.maxScale,        p.scaleSmoothTime,    p.positionSmoothTime,
				                         p.wheelScaleFactor, p.grabSpeedFactor, p.controlScaleFactor, p.controlSpeedFactor};
				for (size_t i = 0; i < 8; ++i)
				{
					EXPECT_EQ(EvaluateScalar("double", std::string{m.script} + "." + fields[i]), ScriptText(values[i]))
					    << m.script << " " << fields[i];
				}
			}
			// The mouse controls are off by neutral factors.
			EXPECT_EQ(EvaluateScalar("double", "Camera2DParameters::NoControl().wheelScaleFactor"), ScriptText(1.0));
			EXPECT_EQ(EvaluateScalar("double", "Camera2DParameters::NoControl().grabSpeedFactor"), ScriptText(0.0));

			// Single controls are bits, and the groups are their sums: Keyboard is 1 + 2 = 3,
			// Mouse is 4 + 8 = 12 and Default is 3 + 12 = 15.
			const struct
			{
				const char* name;
				int64 value;
			} controls[] = {{"None_", 0}, {"WASDKeys", 1}, {"UpDownKeys", 2}, {"RightClick", 4},
			                {"Wheel", 8}, {"Keyboard", 3}, {"Mouse", 12},     {"Default", 15}};
			for (const auto& c : controls)
			{
				EXPECT_EQ(EvaluateScalar("int32", std::string{"CameraControl::"} + c.name), ScriptText(c.value)) << c.name;
			}
			// 16 is the first bit beyond Default, so it contains no known control.
			EXPECT_EQ(RunBody(U"void", U"Camera2DParameters p = Camera2DParameters::Make(CameraControl(16));"),
			          U"exception: Camera2DParameters::Make: 16 is not a CameraControl value");
			// -1 has every bit set, the known ones included, and must be refused all the same;
			// testing for a known bit would not be enough.
			EXPECT_EQ(RunBody(U"void", U"Camera2DParameters p = Camera2DParameters::Make(CameraControl(-1));"),
			          U"exception: Camera2DParameters::Make: -1 is not a CameraControl value");
			// Nine doubles, the ninth out of the scripts' reach.
			EXPECT_TRUE(RunBody(U"void", U"Camera2DParameters p; double c = p.cameraControl;").starts_with(U"compile error:"));

			// A record changed after MouseOnly() gives the camera its numbers: the smoothing of the centre and the
			// scale follows the changed times.
			Camera2DParameters engine = Camera2DParameters::Make(CameraControl::Mouse);
			engine.positionSmoothTime = 0.5;
			// The script writes this as 1.0 / 20. That division rounds to the same double as the
			// literal 0.05, so both cameras get identical times.
			engine.scaleSmoothTime = 0.05;
			Camera2D camera{Vec2{0, 0}, 1, engine};
			camera.setTargetCenter(Vec2{100, 0});
			camera.setTargetScale(2);
			camera.update(1.0 / 60, Vec2{800, 600});
			// Repeats the C++ steps above in the same order and ends in a space, so that each case
			// can add its own return.
			const std::string record = "Camera2DParameters p = Camera2DParameters::MouseOnly(); p.positionSmoothTime = 0.5; "
			                           "p.scaleSmoothTime = 1.0 / 20; Camera2D c(Vec2(0, 0), 1, p); "
			                           "c.setTargetCenter(Vec2(100, 0)); c.setTargetScale(2); c.update(1.0 / 60, Vec2(800, 600)); ";
			// The joined strings are temporaries that live until this call has ended, which is as
			// long as the cases need their pointers.
			ExpectCases<double>("double", {
			    {(record + "return c.getCenter().x;").c_str(), ScriptText(camera.getCenter().x)},
			    {(record + "return c.getScale();").c_str(), ScriptText(camera.getScale())},
			});
			// Takes the same step with unchanged times, as a contrast to the camera above.
			Camera2D defaults{Vec2{0, 0}, 1, CameraControl::Default};
			defaults.setTargetCenter(Vec2{100, 0});
			defaults.update(1.0 / 60, Vec2{800, 600});
			// If the changed times had no effect, the two comparisons above would pass even for a
			// binding that dropped the record; the different centre rules that out.
			EXPECT_NE(camera.getCenter().x, defaults.getCenter().x);
		}

		TEST(Camera2DBinding, TransformerHoldsForItsScope)
		{
			// Both transforms are global state, so they are noted before any script runs and
			// compared again at the end.
			const Mat3x2 before = Graphics2D::GetCameraTransform();
			const Mat3x2 cursorBefore = Cursor::GetCameraTransform();
			const Camera2D camera{Vec2{30, 40}, 2};
			// The transformer combines the camera's matrix with the transform already in force, so
			// the expected value is a product. Its order matters as soon as the earlier transform
			// is not the identity.
			const Mat3x2 pushed = camera.getMat3x2(Graphics2D::GetRenderTargetSize()) * before;
			// In the first case t is still alive while the return value is computed, so the pushed
			// transform is seen. In the second the inner block has ended and the old one must be
			// back. The third copies the matrix out before the block ends. The last builds the
			// transformer by hand from the same matrix and has to give the same result.
			ExpectCases<Mat3x2>("Mat3x2", {
			    {"Camera2D c(Vec2(30, 40), 2); auto t = c.createTransformer(); return Graphics2D::GetCameraTransform();",
			     ValueText(pushed)},
			    {"Camera2D c(Vec2(30, 40), 2); { auto t = c.createTransformer(); } return Graphics2D::GetCameraTransform();",
			     ValueText(before)},
			    {"Camera2D c(Vec2(30, 40), 2); Mat3x2 m; { auto t = c.createTransformer(); m = Graphics2D::GetCameraTransform(); } "
			     "return m;",
			     ValueText(pushed)},
			    {"Camera2D c(Vec2(30, 40), 2); Transformer2D t(c.getMat3x2(), Transformer2D::Target::PushCamera); "
			     "return Graphics2D::GetCameraTransform();",
			     ValueText(pushed)},
			});
			// Read from C++ after the scripts have ended: the transformers that lived until the
			// return must have undone their change as well.
			EXPECT_EQ(Graphics2D::GetCameraTransform(), before);
			EXPECT_EQ(Cursor::GetCameraTransform(), cursorBefore);
			// Neither the transformer nor the camera can be assigned.
			EXPECT_TRUE(RunBody(U"void", U"Camera2D c; Transformer2D t = c.createTransformer();").starts_with(U"compile error:"));
			// Cameras can be copied by construction but not assigned, so this has to be refused
			// when it is compiled.
			EXPECT_TRUE(RunBody(U"void", U"Camera2D a; Camera2D b; a = b;").starts_with(U"compile error:"));
		}

		TEST(Camera2DBinding, DeclarationsInRegistrationOrder)
		{
			using DeclarationChecks::ExpectDeclarations;
			// The lists stand for properties, constructors, methods and the functions in the
			// type's namespace; an empty one says that the type has none of that kind to list.
			// Constructors are written as void f with their parameters.
			ExpectDeclarations("Camera2DParameters",
			                   {"double minScale", "double maxScale", "double scaleSmoothTime", "double positionSmoothTime",
			                    "double wheelScaleFactor", "double grabSpeedFactor", "double controlScaleFactor",
			                    "double controlSpeedFactor"},
			                   {"void f()"}, {},
			                   {"Camera2DParameters Make(CameraControl)", "Camera2DParameters Default()",
			                    "Camera2DParameters MouseOnly()", "Camera2DParameters KeyboardOnly()",
			                    "Camera2DParameters NoControl()"});
			// Three of the constructors are explicit and the one taking a parameter record is not.
			// No assignment operator is listed, which agrees with the refused a = b in the test
			// before.
			ExpectDeclarations(
			    "Camera2D", {},
			    {"void f()", "void f(const Camera2D& in) explicit",
			     "void f(Vec2 center, double scale = 1.0, CameraControl cameraControl = CameraControl::Default) explicit",
			     "void f(Vec2 center, double scale, const Camera2DParameters& in)"},
			    {"Transformer2D@ createTransformer() const", "void setCenter(Vec2)", "const Vec2& getCenter() const",
			     "void setScale(double)", "double getScale() const",
			     "RectF getRegion(Point renderTargetSize = Graphics2D::GetRenderTargetSize()) const",
			     "Mat3x2 getMat3x2(Point renderTargetSize = Graphics2D::GetRenderTargetSize()) const",
			     "void setTargetCenter(Vec2)", "const Vec2& getTargetCenter() const", "void setTargetScale(double)",
			     "double getTargetScale() const", "void jumpTo(Vec2 center, double scale)",
			     "void update(double deltaTime = Scene::DeltaTime(), Vec2 sceneSize = Graphics2D::GetRenderTargetSize())",
			     "void draw(const ColorF& in color = Palette::White) const"},
			    {});
			const AngelScript::asITypeInfo* camera = Script::GetEngine()->GetTypeInfoByName("Camera2D");
			ASSERT_NE(camera, nullptr);
			// Equals the number of methods listed above, so a method registered without a line in
			// the list is noticed here.
			EXPECT_EQ(camera->GetMethodCount(), 14u);
			const AngelScript::asITypeInfo* control = Script::GetEngine()->GetTypeInfoByName("CameraControl");
			ASSERT_NE(control, nullptr);
			std::vector<std::string> names;
			// Passing null for the value asks for the name alone; the numbers are compared in the
			// parameters test.
			for (AngelScript::asUINT i = 0; i < control->GetEnumValueCount(); ++i)
			{
				names.push_back(control->GetEnumValueByIndex(i, nullptr));
			}
			// The order is that of registration and not of value: Keyboard is 3 but comes after
			// Wheel, which is 8.
			EXPECT_EQ(names, (std::vector<std::string>{"None_", "WASDKeys", "UpDownKeys", "RightClick", "Wheel", "Keyboard",
			                                           "Mouse", "Default"}));
		}
	}
}
