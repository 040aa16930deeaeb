// Transformer2D in scripts: the transform in force inside and after the scopes, compared with the engine's own
// scope objects on the same transforms.
#include <gtest/gtest.h>
#include <string>
#include "VectorScriptTest.hpp"
#include "zlv/Graphics2D.hpp"
#include "zlv/Transformer2D.hpp"

namespace zlv::test::Transformer2DBindingTests
{
	namespace
	{
		// The body becomes a whole script function, so it has to end with its own return. The
		// value comes back as text and is compared with ValueText of a C++ matrix.
		String LocalAfter(const std::string& body)
		{
			return EvaluateValue<Mat3x2>("Mat3x2", "Run()", "Mat3x2 Run() { " + body + " }\n");
		}

		struct Case
		{
			const char* body; // ends by returning a Mat3x2
			Mat3x2 expected;
		};

		TEST(Transformer2DBinding, NestedPushesComposeAndRestore)
		{
			// Both starting transforms are read, not assumed to be identity, because pushed
			// results are composed with whatever is already in force.
			const Mat3x2 before = Graphics2D::GetLocalTransform();
			const Mat3x2 beforeCamera = Graphics2D::GetCameraTransform();
			Mat3x2 inner{};
			Float2 origin{};
			{
				// Both objects have to be alive when the transform is read. Leaving the block
				// destroys b and then a, which undoes the pushes in reverse.
				const Transformer2D a{Mat3x2::Translate(10, 0)};
				const Transformer2D b{Mat3x2::Translate(0, 5)};
				inner = Graphics2D::GetLocalTransform();
				origin = inner.transformPoint(Float2{0, 0});
			}
			// The origin moves by (0, 5) and then (10, 0), giving (10, 5). This holds only if the
			// transform in force at the start leaves the origin where it is.
			EXPECT_EQ(origin, (Float2{10, 5}));
			Mat3x2 scaledThenMoved{};
			{
				const Transformer2D a{Mat3x2::Translate(10, 0)};
				// Two translations give the same matrix in either order, but a scale and a
				// translation do not, so this pair exposes a wrong order of composition.
				const Transformer2D b{Mat3x2::Scale(2), Transformer2D::Target::PushLocal};
				scaledThenMoved = Graphics2D::GetLocalTransform();
			}
			Mat3x2 camera{};
			{
				const Transformer2D a{Mat3x2::Translate(3, 4), TransformCursor::No, Transformer2D::Target::SetCamera};
				camera = Graphics2D::GetCameraTransform();
			}
			// Stops here if the C++ scopes left anything behind, since the script cases below
			// would then start from another state than the one recorded.
			ASSERT_EQ(Graphics2D::GetLocalTransform(), before);

			const Case cases[] = {
			    {"Transformer2D a(Mat3x2::Translate(10, 0)); Transformer2D b(Mat3x2::Translate(0, 5)); "
			     "return Graphics2D::GetLocalTransform();",
			     inner},
			    {"{ Transformer2D a(Mat3x2::Translate(10, 0)); { Transformer2D b(Mat3x2::Translate(0, 5)); } } "
			     "return Graphics2D::GetLocalTransform();",
			     before},
			    {"Mat3x2 m; { Transformer2D a(Mat3x2::Translate(10, 0)); { Transformer2D b(Mat3x2::Translate(0, 5)); "
			     "m = Graphics2D::GetLocalTransform(); } } return m;",
			     inner},
			    {"Mat3x2 m; { Transformer2D a(Mat3x2::Translate(10, 0)); { Transformer2D b(Mat3x2::Translate(0, 5)); } "
			     "m = Graphics2D::GetLocalTransform(); } return m;",
			     Mat3x2::Translate(10, 0) * before},
			    {"Transformer2D a(Mat3x2::Translate(10, 0)); "
			     "Transformer2D b(Mat3x2::Scale(2), Transformer2D::Target::PushLocal); return Graphics2D::GetLocalTransform();",
			     scaledThenMoved},
			    {"Transformer2D a(Mat3x2::Translate(3, 4), TransformCursor::No, Transformer2D::Target::SetCamera); "
			     "return Graphics2D::GetCameraTransform();",
			     camera},
			    {"{ Transformer2D a(Mat3x2::Translate(3, 4), TransformCursor::Yes, Transformer2D::Target::SetCamera); } "
			     "return Graphics2D::GetCameraTransform();",
			     beforeCamera},
			    {"Transformer2D a(Mat3x2::Translate(10, 0), Mat3x2::Translate(1, 1)); return Graphics2D::GetLocalTransform();",
			     Mat3x2::Translate(10, 0) * before},
			    // The empty form changes nothing, now or at its release.
			    {"Transformer2D a; return Graphics2D::GetLocalTransform();", before},
			    {"{ Transformer2D a; } return Graphics2D::GetLocalTransform();", before},
			};
			// The cases share one graphics state, so a transform that one script fails to release
			// also spoils the cases after it.
			for (const Case& c : cases)
			{
				EXPECT_EQ(LocalAfter(c.body), ValueText(c.expected)) << c.body;
			}
			// Several bodies return while their objects are still in scope, so this also covers
			// release on return from a script function.
			EXPECT_EQ(Graphics2D::GetLocalTransform(), before);
			EXPECT_EQ(Graphics2D::GetCameraTransform(), beforeCamera);
		}

		TEST(Transformer2DBinding, TargetValuesAndRefusals)
		{
			const struct
			{
				const char* expression;
				int64 expected;
			} values[] = {
			    {"Transformer2D::Target::PushLocal", 0},
			    {"Transformer2D::Target::PushCamera", 1},
			    {"Transformer2D::Target::SetLocal", 2},
			    {"Transformer2D::Target::SetCamera", 3},
			};
			for (const auto& v : values)
			{
				// The enumerator is read as an int32, which pins the number behind each name.
				EXPECT_EQ(Evaluate(U"int32", TextCodec::FromUTF8(v.expression)), ScriptText(v.expected)) << v.expression;
			}

			const Mat3x2 before = Graphics2D::GetLocalTransform();
			// 4 and -1 lie just outside the range 0 to 3, and each goes through a different
			// constructor overload.
			EXPECT_EQ(RunBody(U"void", U"Transformer2D a(Mat3x2::Translate(1, 0), Transformer2D::Target(4));"),
			          U"exception: Transformer2D: 4 is not a Transformer2D::Target value");
			EXPECT_EQ(RunBody(U"void", U"Transformer2D a(Mat3x2::Translate(1, 0), Mat3x2::Identity(), Transformer2D::Target(-1));"),
			          U"exception: Transformer2D: -1 is not a Transformer2D::Target value");
			// A refused construction must not apply its matrix first; Translate(1, 0) would show
			// up here.
			EXPECT_EQ(Graphics2D::GetLocalTransform(), before);
		}

		TEST(Transformer2DBinding, OnlyAVariableHoldsOne)
		{
			// No assignment: a declaration with an initial value cannot compile, nor can a handle be kept.
			EXPECT_TRUE(RunBody(U"void", U"Transformer2D a; Transformer2D b = a;").starts_with(U"compile error:"));
			// Only the prefix is compared, which leaves the compiler free to word the rest of its
			// message.
			EXPECT_TRUE(RunBody(U"void", U"Transformer2D@ a = Transformer2D();").starts_with(U"compile error:"));
		}
	}
}
